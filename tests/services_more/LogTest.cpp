/*
 * Checks logging from the host console to disk and to the screen. Console entries reach a capture
 * component, which filters them by severity and passes them to its outputs; the file output writes
 * them to a text file of its own. Record batches and the in-game console window are tested
 * separately. The host console is shared by the whole process, so tests that write to it turn its
 * echo off for their duration, and the capture tests also put the log folder setting back. Log
 * files are read after their output has closed, when queued records are sure to be written.
 */
#include <gtest/gtest.h>

#include <ctime>
#include <regex>
#include <thread>

#include "framework/CorvaneException.h"
#include "platform/host/engine/Engine.h"
#include "platform/host/engine/FrameDriver.h"
#include "platform/host/input/Input.h"
#include "platform/host/scene/GameObject.h"
#include "platform/host/scene/SceneGraph.h"
#include "platform/host/engine/LogConsole.h"
#include "services/log/FileLogOutput.h"
#include "services/log/GameConsole.h"
#include "services/log/GameLog.h"
#include "services/log/LogManager.h"
#include "services/log/LogBatch.h"
#include "services/log/LogManagerComponent.h"
#include "tests/support/ProcessReset.h"
#include "tests/support/TempFolder.h"

using namespace Corvane;
using Testing::ReadText;
using Testing::TempFolder;
using Testing::WriteText;

namespace {

// Builds a time point from local calendar fields, since the file names under test use local time.
// tm counts years from 1900 and months from 0, hence the offsets.
std::chrono::system_clock::time_point LocalTimePoint(int y, int mo, int d, int h, int mi, int s) {
  std::tm tm{};
  tm.tm_year = y - 1900;
  tm.tm_mon = mo - 1;
  tm.tm_mday = d;
  tm.tm_hour = h;
  tm.tm_min = mi;
  tm.tm_sec = s;
  // A negative value lets mktime work out whether daylight saving applies; a fixed 0 could shift
  // the hour in summer.
  tm.tm_isdst = -1;
  return std::chrono::system_clock::from_time_t(std::mktime(&tm));
}

// The file's text with every leading time stamp replaced by "T".
std::string WithoutTimes(const std::string& text) {
  // The tab is part of the match and is put back by the replacement, so expected texts can still
  // check the separator.
  static const std::regex stamp(R"(\d{4}/\d{2}/\d{2} \d{2}:\d{2}:\d{2}\t)");
  return std::regex_replace(text, stamp, "T\t");
}

// Moves on by one character after each hit, so overlapping matches count too: "aa" occurs twice in
// "aaa".
size_t Count(const std::string& text, const std::string& part) {
  size_t n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

// Makes the constructing thread the console's main thread and silences echo for the object's
// lifetime. The destructor turns echo on whatever it was before, so two of these should not be
// nested.
struct QuietConsole {
  QuietConsole() {
    Host::LogConsole::Instance().MarkMainThread();
    Host::LogConsole::Instance().SetEcho(false);
  }
  ~QuietConsole() { Host::LogConsole::Instance().SetEcho(true); }
};

}  // namespace

TEST(FileLog, ErrorsAreFramedWithTheirStackOtherLevelsAreOneLine) {
  TempFolder folder("log");
  std::filesystem::path file;
  {
    FileLogOutput output(folder.Path());
    // Copied out because the output is gone by the time the file is read.
    file = output.FullLogPath();
    output.Log({"broken", "at A\nat B", LogLevel::Error});
    output.Log({"fatal", "not written", LogLevel::Fatal});
    output.Log({"info", "", LogLevel::Info});
    output.Close();
  }
  const std::string dashes(117, '-');
  // Only the error gets the dashed frame, a blank line and its stack. The fatal record also has
  // stack text, but stays on one line without it.
  EXPECT_EQ(WithoutTimes(ReadText(file)),
            dashes + "\nT\tbroken\n\nat A\nat B\n" + dashes + "\nT\tfatal\nT\tinfo\n");
}

TEST(FileLog, NamesAreZeroPaddedAndNeverReplaceAnEarlierRun) {
  std::tm tm{};
  tm.tm_year = 2026 - 1900;
  tm.tm_mon = 2;
  tm.tm_mday = 5;
  tm.tm_hour = 7;
  tm.tm_min = 8;
  tm.tm_sec = 9;
  // Month 2 counts from 0, so it is March and prints as 03.
  EXPECT_EQ(FileLogOutput::FileNameFor(tm), "Q20260305070809");

  TempFolder folder("log");
  // 11 January and 1 November at 1:02:03 gave one unpadded name; now they differ.
  FileLogOutput january(folder.Path(), LocalTimePoint(2026, 1, 11, 1, 2, 3));
  FileLogOutput november(folder.Path(), LocalTimePoint(2026, 11, 1, 1, 2, 3));
  EXPECT_EQ(january.FullLogPath().filename(), "Q20260111010203.txt");
  EXPECT_EQ(november.FullLogPath().filename(), "Q20261101010203.txt");

  january.Log({"first run", "", LogLevel::Fatal});
  january.Close();
  // The name for this second is taken by the first run, so a -1 suffix is added and the earlier
  // text stays intact.
  FileLogOutput sameSecond(folder.Path(), LocalTimePoint(2026, 1, 11, 1, 2, 3));
  EXPECT_EQ(sameSecond.FullLogPath().filename(), "Q20260111010203-1.txt");
  EXPECT_NE(ReadText(january.FullLogPath()).find("first run"), std::string::npos);
}

TEST(FileLog, CloseWritesEverythingQueuedFromSeveralThreads) {
  TempFolder folder("log");
  FileLogOutput output(folder.Path());
  constexpr int kThreads = 3, kEach = 400;
  std::vector<std::thread> producers;
  for (int t = 0; t < kThreads; ++t) {
    producers.emplace_back([&output, t] {
      // Fatal records take one line each, so 3 threads times 400 records must give exactly 1200
      // line breaks.
      for (int i = 0; i < kEach; ++i) output.Log({"p" + std::to_string(t) + "-" + std::to_string(i), "", LogLevel::Fatal});
    });
  }
  // Producers must be done before Close, because a record logged after it is dropped, as the last
  // check shows.
  for (auto& p : producers) p.join();
  output.Close();
  // A second Close must do nothing.
  output.Close();
  output.Log({"after close", "", LogLevel::Fatal});
  const std::string text = ReadText(output.FullLogPath());
  EXPECT_EQ(Count(text, "\n"), static_cast<size_t>(kThreads * kEach));
  EXPECT_EQ(Count(text, "\tp2-399\n"), 1u);
  EXPECT_EQ(Count(text, "after close"), 0u);
}

// Records of every size, from empty to longer than a batch's chunk, come back whole
// and in order, also from a batch emptied and handed back.
TEST(LogBatch, GivesBackEveryRecordInOrderAcrossChunks) {
  // Stack lengths cycle through 0 to 39 and levels through 0 to 4, so record sizes keep changing
  // where one chunk ends and the next begins.
  std::vector<LogData> records;
  for (int i = 0; i < 3000; ++i) {
    records.push_back({"record " + std::to_string(i), std::string(static_cast<size_t>(i % 40), 't'),
                       static_cast<LogLevel>(i % 5)});
  }
  records.push_back({std::string(200000, 'x'), "huge", LogLevel::Error});
  records.push_back({"", "", LogLevel::Info});
  records.push_back({"after the huge one", "", LogLevel::Warning});

  LogBatch batch, handedBack;
  EXPECT_TRUE(batch.Empty());
  // The second round appends to storage that has been filled, read and cleared once, which would
  // expose leftovers from the first.
  for (int round = 0; round < 2; ++round) {
    for (const LogData& record : records) batch.Append(record);
    EXPECT_FALSE(batch.Empty());
    handedBack.Swap(batch);
    EXPECT_TRUE(batch.Empty());
    std::vector<LogData> read;
    // The callback receives views, so the text is copied into strings before Clear empties the
    // batch.
    handedBack.ForEach([&](LogLevel level, std::string_view log, std::string_view track) {
      read.push_back({std::string(log), std::string(track), level});
    });
    ASSERT_EQ(read.size(), records.size());
    for (size_t i = 0; i < records.size(); ++i) {
      EXPECT_EQ(read[i].Log, records[i].Log) << i;
      EXPECT_EQ(read[i].Track, records[i].Track) << i;
      EXPECT_EQ(read[i].Level, records[i].Level) << i;
    }
    handedBack.Clear();
    EXPECT_TRUE(handedBack.Empty());
    // Gives the cleared storage back to batch for the next round.
    handedBack.Swap(batch);
  }
}

TEST(FileLog, DefaultFolderIsThePersistentFolderWithoutSharedStorage) {
  // The expected folder holds only where the shared storage path is absent, so a machine that has
  // it skips the test.
  if (std::filesystem::exists(FileLogOutput::mDevicePersistentPath)) GTEST_SKIP() << "device storage present";
  EXPECT_EQ(FileLogOutput::DefaultLogFolder("/data/app"), std::filesystem::path("/data/app/Log"));
}

// Runs the capture in a fresh engine and module registry, with logs going to a temporary folder.
// Members are destroyed in reverse order, so quiet comes first to keep echo off until the engine
// is gone.
class LogCapture : public ::testing::Test {
 protected:
  QuietConsole quiet;
  Testing::ProcessReset reset;
  Host::Engine engine;
  TempFolder folder{"capture"};

  void SetUp() override { GameLog::SetLogFolder(folder.Path()); }
  // The folder is a static setting and would otherwise still point at the deleted temporary folder
  // in later tests.
  void TearDown() override { GameLog::SetLogFolder({}); }
  // A folder that was not created counts as empty, as directory_iterator would throw on it.
  static std::vector<std::filesystem::path> Files(const std::filesystem::path& dir) {
    std::vector<std::filesystem::path> files;
    if (std::filesystem::exists(dir)) {
      for (const auto& e : std::filesystem::directory_iterator(dir)) files.push_back(e.path());
    }
    return files;
  }
};

TEST_F(LogCapture, SwitchOffMeansNoCaptureAndNoFile) {
  LogManager* lm = LogManagerComponent::Instance()->LogManager();
  ASSERT_NE(lm, nullptr);
  EXPECT_EQ(lm->Priority(), 5);
  lm->Init();
  // Logging starts switched off, and Init then creates neither the capture component nor a file.
  EXPECT_EQ(lm->GameLog(), nullptr);
  EXPECT_TRUE(Files(folder.Path()).empty());
}

TEST_F(LogCapture, KeepsErrorsAndAboveOnceFromEveryThread) {
  LogManager* lm = LogManagerComponent::Instance()->LogManager();
  // Must come before Init, which decides there whether to create the capture.
  lm->SetEnable_Log(true);
  lm->Init();
  GameLog* capture = lm->GameLog();
  ASSERT_NE(capture, nullptr);
  ASSERT_NE(capture->FileOutput(), nullptr);

  Host::LogConsole& console = Host::LogConsole::Instance();
  console.Write(Host::LogType::Message, "main message");
  console.Write(Host::LogType::Warning, "main warning");
  console.Write(Host::LogType::Assertion, "main assertion");
  console.Write(Host::LogType::Error, "main error", "main stack");
  console.Write(Host::LogType::Exception, "main exception", "hidden stack");
  std::thread worker([&] {
    console.Write(Host::LogType::Error, "worker error", "worker stack");
    console.Write(Host::LogType::Message, "worker message");
  });
  worker.join();

  // Taken first, because the output goes away with the capture object destroyed on the next line.
  const auto file = static_cast<FileLogOutput*>(capture->FileOutput())->FullLogPath();
  Host::SceneGraph::Current().Destroy(capture->GetGameObject());  // closes the file log
  const std::string text = ReadText(file);
  // A count of exactly 1 also rules out an entry being delivered twice, whether it came from the
  // main thread or the worker. The exception keeps its message but loses its stack, since it is
  // logged as Fatal.
  EXPECT_EQ(Count(text, "main error\n\nmain stack\n"), 1u);
  EXPECT_EQ(Count(text, "worker error\n\nworker stack\n"), 1u);
  EXPECT_EQ(Count(text, "\tmain exception\n"), 1u);
  for (const char* dropped : {"main message", "main warning", "main assertion", "hidden stack", "worker message"}) {
    EXPECT_EQ(Count(text, dropped), 0u) << dropped;
  }
}

TEST_F(LogCapture, TheComponentTakesTheModuleOfTheCurrentRegistry) {
  // A component made by hand must still use the registry's LogManager; the module count of 1 shows
  // that it added no second one.
  LogManager* lm = Host::GameObject::Create("log").AddComponent<LogManagerComponent>().LogManager();
  EXPECT_EQ(lm, reset.Modules().GetModule<LogManager>());
  EXPECT_EQ(reset.Modules().CorvaneModules().size(), 1u);
}

TEST(Console, CollapseSkipsRepeatsOfThePreviousEntryOnly) {
  QuietConsole quiet;
  Host::Engine engine;
  auto& console = Host::GameObject::Create("console").AddComponent<GameConsole>();
  // The last A follows B, so collapsing drops only the second entry and leaves A, B, A.
  for (const char* m : {"A", "A", "B", "A"}) Host::LogConsole::Instance().Write(Host::LogType::Message, m);
  Host::LogConsole::Instance().Write(Host::LogType::Exception, "E", "trace");

  auto texts = [&] {
    std::vector<std::string> out;
    for (const auto& line : console.OnGUI()) out.push_back(line.text);
    return out;
  };
  EXPECT_EQ(texts(), (std::vector<std::string>{"A", "A", "B", "A", "E || trace"}));
  console.collapse = true;
  EXPECT_EQ(texts(), (std::vector<std::string>{"A", "B", "A", "E || trace"}));
  EXPECT_EQ(console.ConsoleWindow().back().color.r, 1.0f);
  EXPECT_EQ(console.ConsoleWindow().back().color.g, 0.0f);
  EXPECT_EQ(console.ScrollY(), 500.0f);

  console.showGUI = false;
  EXPECT_TRUE(texts().empty());
  console.SetEnabled(false);
  Host::LogConsole::Instance().Write(Host::LogType::Message, "unheard");
  // Still 5: the disabled console did not record the last message, and collapse hides repeats from
  // the view without removing them from the entries.
  EXPECT_EQ(console.Entries().size(), 5u);
}

TEST(Console, EscapeTogglesTheWindowWhichStartsVisible) {
  QuietConsole quiet;
  Host::Engine engine;
  auto& console = Host::GameObject::Create("console").AddComponent<GameConsole>();
  EXPECT_TRUE(console.showGUI);
  EXPECT_EQ(console.windowRect.x, 1920 * 0.5f + 20);
  EXPECT_EQ(console.windowRect.height, 1080 - 40.0f);
  int updates = 0;
  console.onUpdateCallback = [&] { ++updates; };
  // A press and release spread over two frames must toggle the window once, not once per frame.
  engine.GetInput().PressKey(Host::KeyCode::Escape);
  engine.Driver().Step(0.016f);
  engine.GetInput().ReleaseKey(Host::KeyCode::Escape);
  engine.Driver().Step(0.016f);
  EXPECT_FALSE(console.showGUI);
  // Pressed and released before the frame runs, yet the key press must still count.
  engine.GetInput().PressKey(Host::KeyCode::Escape);
  engine.GetInput().ReleaseKey(Host::KeyCode::Escape);
  engine.Driver().Step(0.016f);
  EXPECT_TRUE(console.showGUI);
  // One call per step, including those where the window was hidden.
  EXPECT_EQ(updates, 3);
}

TEST_F(LogCapture, WithoutAFileTheCaptureStillRunsWithNoOutput) {
  // A regular file takes the place of the parent folder, so the log folder below it cannot be
  // created.
  const auto blocked = folder.Path() / "not-a-folder";
  WriteText(blocked, "a file where the log folder should be");
  GameLog::SetLogFolder(blocked / "Log");
  auto& capture = Host::GameObject::Create("log").AddComponent<GameLog>();
  EXPECT_EQ(capture.FileOutput(), nullptr);
  // Stores records through a pointer to the test's vector, because the capture takes ownership of
  // the output itself.
  struct Memory : ILogOutput {
    std::vector<LogData>* seen;
    explicit Memory(std::vector<LogData>* s) : seen(s) {}
    void Log(const LogData& d) override { seen->push_back(d); }
    void Close() override {}
  };
  std::vector<LogData> seen;
  capture.AddOutput(std::make_unique<Memory>(&seen));
  Host::LogConsole::Instance().Write(Host::LogType::Exception, "boom", "trace");
  ASSERT_EQ(seen.size(), 1u);
  // An exception arrives as Fatal with its trace still attached; leaving the stack out is up to
  // the file output, not the capture.
  EXPECT_EQ(seen[0].Level, LogLevel::Fatal);
  EXPECT_EQ(seen[0].Track, "trace");
}
