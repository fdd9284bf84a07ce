/*
 * Checks the log front ends, the host console behind them and the assertion helpers. Log calls end
 * in LogConsole, which passes each message to its listeners, so most tests compare what a
 * ConsoleRecorder collected, including the kind and the thread. The console tests add listeners of
 * their own to check which threads are heard and what removal guarantees. The assertion tests run
 * tables of small checks and compare the exact error text. The console is one shared instance, so
 * each test has to remove its listeners and turn the echo back on.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <stdexcept>
#include <thread>

#include "ConsoleRecorder.h"
#include "framework/AssertThat.h"
#include "framework/CorvaneException.h"
#include "framework/DebugHandler.h"
#include "framework/LogLevel.h"
#include "framework/logging/HostLog.h"

using namespace Corvane;
using Host::LogType;

TEST(DebugHandler, WritesEachLevelWithItsConsoleKindAndTheTextAsItIs) {
  ConsoleRecorder console;
  DebugHandler::Log("one");
  DebugHandler::LogDebug("two");
  DebugHandler::LogWarning("three");
  DebugHandler::LogError("four");
  DebugHandler::ILog().Fatal("five");
  DebugHandler::ILog().Info("six");
  auto records = console.Records();
  // Has to stop the test on a mismatch, because the loop below indexes the six expected entries by
  // the number of records.
  ASSERT_EQ(records.size(), 6u);
  // The console has fewer kinds than the log has levels: debug and info arrive as Message, and
  // fatal arrives as Error.
  const std::pair<const char*, LogType> expected[] = {
      {"one", LogType::Message}, {"two", LogType::Message}, {"three", LogType::Warning},
      {"four", LogType::Error},  {"five", LogType::Error},  {"six", LogType::Message}};
  for (size_t i = 0; i < records.size(); ++i) {
    EXPECT_EQ(records[i].text, expected[i].first);
    EXPECT_EQ(records[i].type, expected[i].second) << i;
  }
  EXPECT_EQ(&DebugHandler::ILog(), &DebugHandler::ILog());
}

TEST(DebugHandler, RendersObjectsOnTheCallingThread) {
  ConsoleRecorder console;
  const char* missing = nullptr;
  DebugHandler::Log(42);
  // A null C string still produces a record and must not be read as text.
  DebugHandler::Log(missing);
  DebugHandler::Log(std::string("text"));
  auto records = console.Records();
  ASSERT_EQ(records.size(), 3u);
  EXPECT_EQ(records[0].text, "42");
  EXPECT_EQ(records[1].text, "");
  EXPECT_EQ(records[2].text, "text");
}

TEST(HostLog, ExceptionFormsJoinTheTextWithoutOrWithAColon) {
  ConsoleRecorder console;
  Logging::HostLog log;
  std::runtime_error error("bad");
  // The expected text comes from the same function the log uses, so the comparisons fix only how
  // message and error are joined: Error puts them side by side, Debug sets a colon between them.
  const std::string errorText = Logging::ExceptionText(error);
  log.Error("a", error);
  log.Debug("a", error);
  log.Warn("", error);
  auto records = console.Records();
  ASSERT_EQ(records.size(), 3u);
  EXPECT_EQ(records[0].text, "a" + errorText);
  EXPECT_EQ(records[1].text, "a:" + errorText);
  EXPECT_EQ(records[2].text, errorText);
  EXPECT_NE(errorText.find("bad"), std::string::npos);
}

TEST(HostLog, ExceptionTextNamesTheInnerError) {
  CorvaneException outer("outer", std::make_exception_ptr(std::logic_error("inner")));
  const std::string text = Logging::ExceptionText(outer);
  EXPECT_NE(text.find("outer"), std::string::npos);
  EXPECT_NE(text.find("inner"), std::string::npos);
}

TEST(HostLog, FormattedFormsWriteNothing) {
  ConsoleRecorder console;
  Logging::HostLog log;
  const std::string args[] = {"x", "y"};
  // The calls cover one, two and three separate arguments, an array of arguments, and a locale in
  // front of an array.
  log.ErrorFormat("{0}", "x");
  log.DebugFormat("{0}{1}", args);
  log.InfoFormat(std::locale::classic(), "{0}", args);
  log.WarnFormat("{0}{1}", "x", "y");
  log.FatalFormat("{0}{1}{2}", "x", "y", "z");
  EXPECT_TRUE(console.Records().empty());
}

TEST(HostLog, ASwitchSilencesOnlyItsLevel) {
  ConsoleRecorder console;
  Logging::HostLog log;
  log.IsInfoEnabled(false);
  log.Info("hidden");
  log.Info("hidden", std::runtime_error("e"));
  log.Warn("shown");
  log.IsDebugEnabled(false);
  // With debug switched off, turning on asynchronous delivery must not bring its records back.
  log.IsAsync(true);
  log.Debug("hidden too");
  auto records = console.Records();
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].text, "shown");
}

TEST(HostLog, AsyncDebugArrivesFromAnotherThreadAndTheOtherLevelsStaySynchronous) {
  ConsoleRecorder console;
  Logging::HostLog log;
  log.IsAsync(true);
  log.Error("now");
  // No waiting is needed: asynchronous mode affects debug records, so the error has arrived by the
  // time its call returns.
  ASSERT_EQ(console.Records().size(), 1u);
  EXPECT_EQ(console.Records()[0].thread, std::this_thread::get_id());
  {
    std::string text = "later";
    log.Debug(text);
    text = "changed after the call";  // the record was rendered at the call
  }
  // The debug record comes at an unknown moment from another thread, so the test waits for a total
  // of two. The error arrived first, which puts the debug record at index 1.
  auto records = console.WaitFor(2);
  EXPECT_EQ(records[1].text, "later");
  EXPECT_EQ(records[1].type, LogType::Message);
  EXPECT_NE(records[1].thread, std::this_thread::get_id());
}

TEST(LogConsole, MainThreadListenersHearOnlyTheMainThread) {
  auto& console = Host::LogConsole::Instance();
  console.SetEcho(false);
  // Makes the thread running this test the main one, so the result does not depend on a thread
  // marked earlier.
  console.MarkMainThread();
  std::vector<std::string> mainHeard, allHeard;
  // Guards allHeard, whose listener is called on both threads. The other list is filled on the
  // main thread only and needs no lock.
  std::mutex lock;
  auto mainId = console.AddMainThreadListener([&](std::string_view m, std::string_view, LogType) {
    mainHeard.emplace_back(m);
  });
  auto allId = console.AddThreadedListener([&](std::string_view m, std::string_view, LogType) {
    std::lock_guard guard(lock);
    allHeard.emplace_back(m);
  });
  console.Write(LogType::Message, "main");
  // Joining at once fixes the order as main, then worker, and ends the worker's call before the
  // listeners are removed.
  std::thread([&] { console.Write(LogType::Warning, "worker"); }).join();
  console.RemoveListener(mainId);
  console.RemoveListener(allId);
  console.Write(LogType::Message, "after removal");
  console.SetEcho(true);
  EXPECT_EQ(mainHeard, std::vector<std::string>{"main"});
  EXPECT_EQ(allHeard, (std::vector<std::string>{"main", "worker"}));
}

TEST(LogConsole, AListenerMayRemoveItselfWhileItRuns) {
  auto& console = Host::LogConsole::Instance();
  console.SetEcho(false);
  int calls = 0;
  // Declared ahead of the listener because the lambda captures it by reference; it receives the
  // real id before the first Write uses it.
  Host::LogConsole::ListenerId id = 0;
  id = console.AddThreadedListener([&](std::string_view, std::string_view, LogType) {
    ++calls;
    // The removal is requested from inside the call it concerns, so RemoveListener must not wait
    // for that call to finish, or it would wait for itself. The second message then finds no
    // listener, and the count stays at 1.
    console.RemoveListener(id);
  });
  console.Write(LogType::Message, "first");
  console.Write(LogType::Message, "second");
  console.SetEcho(true);
  EXPECT_EQ(calls, 1);
}

// After RemoveListener returns, what the listener used may be freed even while other
// threads keep logging (the sanitizer builds catch a late call).
TEST(LogConsole, RemovedListenerIsNeverCalledAfterRemovalReturns) {
  auto& console = Host::LogConsole::Instance();
  console.SetEcho(false);
  std::atomic<bool> stop{false};
  std::thread worker([&] {
    while (!stop.load()) console.Write(LogType::Message, "busy");
  });
  for (int i = 0; i < 200; ++i) {
    auto counter = std::make_unique<int>(0);
    // The listener holds a bare pointer to the counter, which is freed right after the removal.
    // RemoveListener therefore has to wait for a call still running on the worker; otherwise that
    // call would write to freed memory.
    auto id = console.AddThreadedListener(
        [p = counter.get()](std::string_view, std::string_view, LogType) { ++*p; });
    // Gives the worker a chance to be inside the listener when the removal starts, and 200 rounds
    // make such a meeting likelier.
    std::this_thread::yield();
    console.RemoveListener(id);
    counter.reset();
  }
  // The worker reads this flag by reference, so it is told to stop and joined before the flag goes
  // out of scope.
  stop = true;
  worker.join();
  console.SetEcho(true);
}

// One row of the table below: a label for the failure trace, the check to run, and the exact error
// text it must give.
struct AssertCase {
  const char* name;
  std::function<void()> check;
  const char* failure;  // nullptr: passes
};

TEST(AssertThat, ChecksPassOrFailWithTheirFixedTexts) {
  std::string a = "x", b = "x";
  const char* nullText = nullptr;
  int value = 0;
  // The equality checks receive addresses, so a and b fail although their texts match. In the
  // large unsigned row, 4294967295 would turn into -1 as a 32-bit signed number and 1 would pass
  // as greater, so the values have to be compared and printed as unsigned.
  const AssertCase cases[] = {
      {"IsTrue", [] { AssertThat::IsTrue(true); }, nullptr},
      {"IsTrue fails", [] { AssertThat::IsTrue(false); }, "args is false"},
      {"IsTrue info", [] { AssertThat::IsTrue(false, "load"); }, "args is false[load]"},
      {"IsTrue null info passes", [=] { AssertThat::IsTrue(true, nullText); }, nullptr},
      {"IsFalse fails", [] { AssertThat::IsFalse(true); }, "args is true"},
      {"AreEqual distinct equal texts", [&] { AssertThat::AreEqual(&a, &b); }, "they are not equal"},
      {"AreEqual two nulls", [] { AssertThat::AreEqual(nullptr, nullptr); }, nullptr},
      {"AreEqual same", [&] { AssertThat::AreEqual(&a, &a); }, nullptr},
      {"AreNotEqual same", [&] { AssertThat::AreNotEqual(&a, &a, "i"); }, "they are equal[i]"},
      {"IsGreaterThan unsigned equal", [] { AssertThat::IsGreaterThan(5u, 5u); }, "IsGreaterThan[5-5]"},
      {"IsGreaterThan signed", [] { AssertThat::IsGreaterThan(-1, -2); }, nullptr},
      {"IsGreaterThan zero", [] { AssertThat::IsGreaterThan(0, 0); }, "IsGreaterThan[0-0]"},
      {"IsGreaterThan large unsigned", [] { AssertThat::IsGreaterThan(1u, 4294967295u); },
       "IsGreaterThan[1-4294967295]"},
      {"IsNull", [&] { AssertThat::IsNull(&value); }, "args is not null"},
      {"IsNull info", [&] { AssertThat::IsNull(&value, "p"); }, "args is not null[p]"},
      {"IsNullOrEmpty empty", [] { AssertThat::IsNullOrEmpty(""); }, nullptr},
      {"IsNullOrEmpty null", [=] { AssertThat::IsNullOrEmpty(nullText); }, nullptr},
      {"IsNullOrEmpty text", [] { AssertThat::IsNullOrEmpty("a", "t"); }, "args is not null or empty[t]"},
      {"IsNotNullOrEmpty empty", [] { AssertThat::IsNotNullOrEmpty(""); }, "string is null or empty"},
      {"IsNotNullOrEmpty null", [=] { AssertThat::IsNotNullOrEmpty(nullText); }, "string is null or empty"},
      {"IsNotNullOrEmpty text", [] { AssertThat::IsNotNullOrEmpty(std::string("a")); }, nullptr},
      {"Fail", [] { AssertThat::Fail("because"); }, "because"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (!c.failure) {
      EXPECT_NO_THROW(c.check());
      continue;
    }
    // The order of the handlers matters. ArgumentNullException comes first, so it counts as the
    // wrong kind of error even where it would also match std::runtime_error.
    try {
      c.check();
      ADD_FAILURE() << "did not throw";
    } catch (const ArgumentNullException&) {
      ADD_FAILURE() << "wrong kind of error";
    } catch (const std::runtime_error& e) {
      EXPECT_STREQ(e.what(), c.failure);
    }
  }
}

TEST(AssertThat, MissingArgumentsRaiseArgumentNullWithTheParameterName) {
  const char* nullText = nullptr;
  std::shared_ptr<int> empty;
  // A null info raises its own error in place of the failed check's text. The table in the
  // previous test passes the same null with a true condition and expects no error, so info is
  // examined only once the check has failed.
  const std::pair<std::function<void()>, const char*> cases[] = {
      {[&] { AssertThat::IsNotNull(empty); }, "args is null"},
      {[&] { AssertThat::IsNotNull(nullptr, "end point"); }, "args is null[end point]"},
      {[&] { AssertThat::IsTrue(false, nullText); }, "info is null"},
      {[&] { AssertThat::FormatInfo(nullText); }, "info is null"},
  };
  for (const auto& [check, param] : cases) {
    try {
      check();
      ADD_FAILURE() << param << ": did not throw";
    } catch (const ArgumentNullException& e) {
      EXPECT_EQ(e.ParamName(), param);
    }
  }
  int value = 0;
  EXPECT_NO_THROW(AssertThat::IsNotNull(&value));
  // Pins the number behind the last level checked here, so that reordering or inserting levels
  // before it is noticed.
  EXPECT_EQ(static_cast<int>(LogLevel::Fatal), 4);
}
