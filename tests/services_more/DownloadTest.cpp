/*
 * Runs package downloads against a test server and checks what they leave in a temporary data
 * folder. A test puts files and a signed config on the server, starts an HttpDownloadPackage and
 * lets RunToEnd step the engine until it finishes or fails. The config lists files with their MD5;
 * the package fetches those that differ, and PackageVerifier checks the stored copies again when
 * they are read. A failed download must leave the stored files as they were. Other tests take file
 * names, version codes, the pace rule and a single item on their own.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <thread>
#include <tuple>
#include <vector>

#include "framework/CorvaneException.h"
#include "framework/JsonUtils.h"
#include "platform/host/engine/Engine.h"
#include "platform/host/engine/FrameDriver.h"
#include "platform/host/engine/LogConsole.h"
#include "services/download/HttpDownloadPackage.h"
#include "services/download/PackageFileName.h"
#include "services/download/PackageStore.h"
#include "services/download/PackageVerifier.h"
#include "services/download/TransferPace.h"
#include "PackageServer.h"
#include "tests/support/TempFolder.h"

using namespace Corvane;
using Corvane::Testing::TempFolder;

namespace {

const char* kConfig = "PackageConfig.txt";

// Uses ordered_json so that the keys keep the order written here. The text is signed as it stands
// and later compared with the stored file, so its bytes matter. The version code also makes the
// name: 2 gives 1.0.2.
std::string ConfigJson(const std::vector<std::pair<std::string, std::string>>& files, int versionCode = 2) {
  nlohmann::ordered_json j{{"VersionName", "1.0." + std::to_string(versionCode)}, {"VersionCode", versionCode}};
  j["LSPackageItem"] = nlohmann::ordered_json::array();
  for (const auto& [name, md5] : files) j["LSPackageItem"].push_back({{"FileName", name}, {"MD5", md5}});
  return j.dump();
}

// Engine, folder and server outlive the packages under test, since those are locals of the test
// bodies.
class Download : public ::testing::Test {
 protected:
  Host::Engine engine;
  TempFolder data{"download"};
  PackageServer server;

  // Many downloads here fail on purpose, so the log's echo is off during a test. The console is
  // one instance for the process, and without TearDown the echo would stay off for other tests as
  // well.
  void SetUp() override { Host::LogConsole::Instance().SetEcho(false); }
  void TearDown() override { Host::LogConsole::Instance().SetEcho(true); }

  std::unique_ptr<HttpDownloadPackage> Package(const DownloadLimits& limits = {}) {
    return std::make_unique<HttpDownloadPackage>(server.BaseUrl(), kConfig, server.PublicKey(), data.Path(), limits);
  }
  // Runs frames until the download ends either way (a guard against a hang only).
  void RunToEnd(HttpDownloadPackage& package) {
    const auto guard = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    // Both end states are polled, since a failed download leaves HasFinished false. A turn gives
    // the engine one 16 ms frame and then sleeps 1 ms of real time, which leaves the processor to
    // the transfer.
    while (!package.HasFinished() && !package.HasFailed() && std::chrono::steady_clock::now() < guard) {
      engine.Driver().Step(0.016f);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // One more frame after the end is seen, so that work put off to the next frame is done before
    // the test looks.
    engine.Driver().Step(0.016f);
  }
  std::string Stored(const std::string& name) const { return Testing::ReadText(data.Path() / name); }
  void Store(const std::string& name, const std::string& body) const { Testing::WriteText(data.Path() / name, body); }
  bool Exists(const std::string& name) const { return std::filesystem::exists(data.Path() / name); }
  // Every file and folder under the data folder, with the content of the files.
  std::map<std::string, std::string> Listing() const {
    // Relative names in a sorted map let two listings be compared with ==. Folders count as
    // entries, so even an empty folder left behind is noticed.
    std::map<std::string, std::string> all;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(data.Path())) {
      const auto name = entry.path().lexically_relative(data.Path()).string();
      all[name] = entry.is_regular_file() ? Testing::ReadText(entry.path()) : "<folder>";
    }
    return all;
  }
  // Reads through the verifier and not straight from disk, so content comes back only if the
  // stored config, its signature and the file's MD5 agree. Reading can also complete a marked
  // switch to a staged package, so this call may change the folder.
  std::string VerifiedFile(const std::string& name) const {
    const auto bytes = PackageVerifier::ReadVerifiedFile(data.Path(), kConfig, server.PublicKey(), name);
    return bytes ? std::string(bytes->begin(), bytes->end()) : "<refused>";
  }
  // Downloads a package of old versions of the files and checks it is stored.
  void StoreOldPackage() {
    server.Put("HotFix.dll", "old script");
    server.Put("Bundle.ab", "old bundle");
    server.PutSignedConfig(kConfig, ConfigJson({{"HotFix.dll", PackageServer::Md5("old script")},
                                                {"Bundle.ab", PackageServer::Md5("old bundle")}}, 1));
    auto package = Package();
    package->StartDownload();
    RunToEnd(*package);
    // An ASSERT in a helper ends only the helper; the calling test goes on after a failure here.
    ASSERT_TRUE(package->HasFinished()) << package->FailureMessage();
    ASSERT_EQ(VerifiedFile("HotFix.dll"), "old script");
  }
};

}  // namespace

TEST(PackageFileNames, OnlyPlainRelativeNamesResolveInsideTheFolder) {
  // The zero byte needs the explicit length 3, since a plain literal would end after the a. A name
  // with .. is refused even where it would stay inside, as in a/.. for the folder itself. The
  // private folder is refused at any depth, but .corvane-downloads with its extra s is accepted,
  // so whole path parts are compared and not beginnings.
  const struct {
    std::string name;
    bool ok;
  } cases[] = {
      {"HotFix.dll", true}, {"Bundles/ui.ab", true}, {"", false}, {"/etc/passwd", false},
      {"../x", false}, {"a/../../x", false}, {"a/..", false}, {"./x", false}, {"a//b", false},
      {"a\\b", false}, {std::string("a\0b", 3), false}, {"C:x", false}, {"a/", false},
      {".corvane-download/temp/x.temp", false}, {"Sub/.corvane-download", false}, {".corvane-downloads", true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(PackageFileName::IsPlainRelative(c.name), c.ok) << c.name;
    // Resolve must refuse exactly what IsPlainRelative refuses, so a caller can rely on the empty
    // optional alone.
    const auto resolved = PackageFileName::Resolve("/data/app", c.name);
    EXPECT_EQ(resolved.has_value(), c.ok) << c.name;
    if (resolved) {
      EXPECT_EQ(*resolved, std::filesystem::path("/data/app") / c.name);
    }
  }
}

// Found by fuzz_package_config: -9 was read as version 4294967287, and a negative
// fraction was cast into the unsigned field (undefined behaviour).
TEST(PackageConfigs, AVersionCodeThatIsNotAWhole32BitNumberIsRefused) {
  // The code goes into the JSON as raw text, so a case can be a number, null or a quoted string.
  auto read = [](const std::string& code) {
    return JsonUtils::JsonDeserialize_String<PackageConfig, nlohmann::ordered_json>(
               R"({"VersionName":"1","VersionCode":)" + code + R"(,"LSPackageItem":[]})")
        .VersionCode;
  };
  EXPECT_EQ(read("0"), 0u);
  EXPECT_EQ(read("4294967295"), 4294967295u);
  // Written as a fraction but whole in value, so it is accepted; 2.5 below is not. The upper limit
  // is inclusive: 4294967295 passes and 4294967296 is refused.
  EXPECT_EQ(read("3.0"), 3u);
  for (const char* bad : {"-9", "-1.5", "4294967296", "2.5", "null", "\"7\""}) {
    EXPECT_THROW(read(bad), CorvaneException) << bad;
  }
  // An absent key is not the same as null: it leaves the version at 0, while the null above
  // throws.
  const auto none = JsonUtils::JsonDeserialize_String<PackageConfig, nlohmann::ordered_json>(R"({"VersionName":"1"})");
  EXPECT_EQ(none.VersionCode, 0u);
}

TEST_F(Download, AllFilesCurrentGivesNoItemsAndFinishesOnceTheConfigArrived) {
  // The stored copy already has the MD5 that the config lists, so the config is fetched and the
  // file is not.
  Store("HotFix.dll", "script");
  server.Put("HotFix.dll", "script");
  server.PutSignedConfig(kConfig, ConfigJson({{"HotFix.dll", PackageServer::Md5("script")}}));
  auto package = Package();
  EXPECT_FALSE(package->HasFinished());
  // Before the config arrives there are no items either, but the progress must be 0 then and not
  // the 1 of a package with nothing to fetch.
  EXPECT_EQ(package->GetProcess(), 0.0f);
  int finishCalls = 0;
  package->DownFinish_Act([&] { ++finishCalls; });
  package->StartDownload();
  package->StartDownload();
  RunToEnd(*package);
  ASSERT_TRUE(package->HasFinished()) << package->FailureMessage();
  EXPECT_TRUE(package->Items().empty());
  EXPECT_EQ(package->GetProcess(), 1.0f);
  // StartDownload was called twice; one finish call and one request for the config show that the
  // second call had no effect.
  EXPECT_EQ(finishCalls, 1);
  EXPECT_EQ(server.Requests(kConfig), 1);
  EXPECT_EQ(server.Requests("HotFix.dll"), 0);
  EXPECT_EQ(package->Config().VersionCode, 2u);
}

TEST_F(Download, ChangedMissingEmptyAndUnannouncedFilesArePutInPlace) {
  const std::string hotfix = "new script", bundle(50000, 'b'), chunked = "no length announced here";
  Store("HotFix.dll", "old script");
  Store("Same.txt", "same");
  server.Put("HotFix.dll", hotfix);
  server.Put("Same.txt", "same");
  // The folder Bundles does not exist in the data folder yet, so the download has to create it.
  server.Put("Bundles/ui.ab", bundle);
  server.Put("Empty.txt", "");
  server.Put("Chunked.txt", chunked, Serve::NoLength);
  server.PutSignedConfig(kConfig, ConfigJson({{"HotFix.dll", PackageServer::Md5(hotfix)},
                                              {"Same.txt", PackageServer::Md5("same")},
                                              {"Bundles/ui.ab", PackageServer::Md5(bundle)},
                                              {"Empty.txt", PackageServer::Md5("")},
                                              {"Chunked.txt", PackageServer::Md5(chunked)}}));
  auto package = Package();
  package->StartDownload();
  RunToEnd(*package);
  ASSERT_TRUE(package->HasFinished()) << package->FailureMessage();
  // Five files are listed, and Same.txt is already current, which leaves 4.
  EXPECT_EQ(package->Items().size(), 4u);
  EXPECT_EQ(package->GetProcess(), 1.0f);
  // Empty.txt has a length of 0 and Chunked.txt announces none, so received divided by announced
  // length would not do; both must still end at 1.
  for (const auto& item : package->Items()) EXPECT_EQ(item->GetProcess(), 1.0f) << item->SrcUrl();
  EXPECT_EQ(Stored("HotFix.dll"), hotfix);
  // Compared inside EXPECT_TRUE because a mismatch in EXPECT_EQ would print 50000 characters.
  EXPECT_TRUE(Stored("Bundles/ui.ab") == bundle);
  EXPECT_EQ(Stored("Chunked.txt"), chunked);
  EXPECT_TRUE(Exists("Empty.txt"));
  EXPECT_EQ(server.Requests("Same.txt"), 0);
  EXPECT_FALSE(Exists(std::string(PackageFileName::PrivateFolder)));

  // The stored copy is checked again, against the stored signed config, before use.
  const auto bytes = PackageVerifier::ReadVerifiedFile(data.Path(), kConfig, server.PublicKey(), "HotFix.dll");
  ASSERT_TRUE(bytes.has_value());
  EXPECT_EQ(std::string(bytes->begin(), bytes->end()), hotfix);
  // From here one link of the chain is broken at a time: the content of a file, its entry in the
  // config, and the signature over the config.
  Store("HotFix.dll", "tampered");
  EXPECT_FALSE(PackageVerifier::ReadVerifiedFile(data.Path(), kConfig, server.PublicKey(), "HotFix.dll"));
  EXPECT_FALSE(PackageVerifier::ReadVerifiedFile(data.Path(), kConfig, server.PublicKey(), "Unlisted.dll"));
  Store(std::string(kConfig) + ".sig", std::string(64, 'x'));
  EXPECT_FALSE(PackageVerifier::LoadVerifiedConfig(data.Path(), kConfig, server.PublicKey()));
}

TEST_F(Download, FailuresAreSeenByTheCallerAndKeepTheStoredFiles) {
  const std::string good = "good bytes";
  struct Case {
    const char* what;
    void (*serve)(PackageServer&, const std::string& good);
    // Expected requests for HotFix.dll: MaxAttempts where the file itself goes wrong, and 0 where
    // the config is not accepted, because no file may be fetched before that.
    int fileRequests;
  };
  const Case cases[] = {
      {"md5 mismatch",
       [](PackageServer& s, const std::string& g) {
         // As long as "good bytes", so the length cannot give it away and the MD5 has to.
         s.Put("HotFix.dll", "evil bytes");
         s.PutSignedConfig(kConfig, ConfigJson({{"HotFix.dll", PackageServer::Md5(g)}}));
       },
       HttpDownloadPackage::MaxAttempts},
      {"server stops mid-file",
       [](PackageServer& s, const std::string& g) {
         s.Put("HotFix.dll", std::string(40000, 'z'), Serve::CutOff);
         s.PutSignedConfig(kConfig, ConfigJson({{"HotFix.dll", PackageServer::Md5(g)}}));
       },
       HttpDownloadPackage::MaxAttempts},
      {"http error",
       [](PackageServer& s, const std::string& g) {
         s.Put("HotFix.dll", g, Serve::Missing);
         s.PutSignedConfig(kConfig, ConfigJson({{"HotFix.dll", PackageServer::Md5(g)}}));
       },
       HttpDownloadPackage::MaxAttempts},
      {"bad signature",
       [](PackageServer& s, const std::string& g) {
         s.Put("HotFix.dll", g);
         s.PutSignedConfig(kConfig, ConfigJson({{"HotFix.dll", PackageServer::Md5(g)}}));
         // PutSignedConfig signed the text with version 2. This replaces the config alone with
         // version 3, so the signature on the server belongs to another text.
         s.Put(kConfig, ConfigJson({{"HotFix.dll", PackageServer::Md5(g)}}, 3));  // changed after signing
       },
       0},
      {"missing signature",
       [](PackageServer& s, const std::string& g) {
         s.Put("HotFix.dll", g);
         s.PutSignedConfig(kConfig, ConfigJson({{"HotFix.dll", PackageServer::Md5(g)}}));
         s.Put(std::string(kConfig) + ".sig", "", Serve::Missing);
       },
       0},
      {"unparsable config",
       [](PackageServer& s, const std::string&) { s.PutSignedConfig(kConfig, "{not json"); }, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Hides the fixture's server, so that each case starts with its request counts at 0. The
    // folder is emptied as well and gets back the two files whose survival is checked.
    PackageServer server;
    std::filesystem::remove_all(data.Path());
    Store("HotFix.dll", "old bytes");
    Store(kConfig, "old config");
    c.serve(server, good);
    HttpDownloadPackage package(server.BaseUrl(), kConfig, server.PublicKey(), data.Path());
    bool finished = false;
    package.DownFinish_Act([&] { finished = true; });
    package.StartDownload();
    RunToEnd(package);
    EXPECT_TRUE(package.HasFailed());
    EXPECT_FALSE(package.HasFinished());
    EXPECT_FALSE(finished);
    EXPECT_FALSE(package.FailureMessage().empty());
    EXPECT_EQ(Stored("HotFix.dll"), "old bytes");
    EXPECT_EQ(Stored(kConfig), "old config");
    // The two files stored before the download; a temporary file or working folder would raise the
    // count.
    EXPECT_EQ(Listing().size(), 2u) << "the download left files behind";
    EXPECT_EQ(server.Requests("HotFix.dll"), c.fileRequests);
  }
}

TEST_F(Download, AFileCutOffOnceIsFetchedAgainFromTheStart) {
  const std::string body(30000, 'q');
  server.Put("HotFix.dll", body, Serve::CutOffOnce);
  server.PutSignedConfig(kConfig, ConfigJson({{"HotFix.dll", PackageServer::Md5(body)}}));
  auto package = Package();
  package->StartDownload();
  RunToEnd(*package);
  ASSERT_TRUE(package->HasFinished()) << package->FailureMessage();
  // The first request breaks off and the second brings the whole body. Had the bytes of the first
  // try been kept in front of the second, the MD5 would not match.
  EXPECT_EQ(server.Requests("HotFix.dll"), 2);
  EXPECT_TRUE(Stored("HotFix.dll") == body);
}

TEST_F(Download, NamesLeadingOutOfTheFolderAreRefused) {
  const std::string body = "payload";
  // The server really offers these files, so a failed request cannot be the reason why they do not
  // arrive.
  for (const char* name : {"../escape.txt", "Sub/../../escape.txt", "/tmp/escape.txt", "a\\b.txt"}) server.Put(name, body);
  server.Put("Fine.txt", body);
  server.PutSignedConfig(kConfig, ConfigJson({{"../escape.txt", PackageServer::Md5(body)},
                                              {"Sub/../../escape.txt", PackageServer::Md5(body)},
                                              {"/tmp/escape.txt", PackageServer::Md5(body)},
                                              {"a\\b.txt", PackageServer::Md5(body)},
                                              {"Fine.txt", PackageServer::Md5(body)}}));
  auto package = Package();
  package->StartDownload();
  RunToEnd(*package);
  ASSERT_TRUE(package->HasFinished()) << package->FailureMessage();
  // Refused names are passed over and do not fail the download: one of the five listed entries
  // remains.
  ASSERT_EQ(package->Items().size(), 1u);
  EXPECT_EQ(Stored("Fine.txt"), body);
  // This is where ../escape.txt would land, beside the data folder.
  EXPECT_FALSE(std::filesystem::exists(data.Path().parent_path() / "escape.txt"));
  EXPECT_EQ(server.Requests("../escape.txt") + server.Requests("a\\b.txt"), 0);
}

TEST_F(Download, AnItemOnItsOwnReportsLengthsAndCallsBackOnceInPlace) {
  const std::string b(100000, 'b');
  server.Put("B.txt", b);
  HttpDownloadItem item(server.BaseUrl() + "B.txt", data.Path().string(), PackageServer::Md5(b));
  EXPECT_EQ(item.GetProcess(), 0.0f);
  // Atomic because the callback comes from another thread: this one only sleeps, and no engine
  // frame is run for an item on its own.
  std::atomic<bool> done{false};
  item.StartDownload([&](DownloadItem&) { done = true; });
  const auto guard = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (!done && std::chrono::steady_clock::now() < guard) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  // Destroy comes before the checks, so the item must still report its state and lengths
  // afterwards.
  item.Destroy();
  EXPECT_TRUE(done);
  EXPECT_TRUE(item.HasFinished());
  EXPECT_EQ(item.GetProcess(), 1.0f);
  EXPECT_EQ(item.GetLength(), static_cast<int64_t>(b.size()));
  EXPECT_EQ(item.GetCurrentLength(), static_cast<int64_t>(b.size()));
  EXPECT_TRUE(Stored("B.txt") == b);
}

TEST(TransferPaces, ARateUnderTheMinimumOverAWindowOrAPassedDeadlineStopsTheTransfer) {
  using std::chrono::milliseconds;
  using Verdict = TransferPace::Verdict;
  // Time is passed in by hand from a zero of the test's own, so no case has to wait, not even the
  // one that covers an hour.
  const std::chrono::nanoseconds t0{};
  struct Check {
    // received is the running total since the start, not the bytes since the previous check.
    int atMs;
    int64_t received;
    Verdict expected;
  };
  // In the second case nothing is judged at 999 ms, as the window is still open. At 1000 ms the
  // 100 bytes meet 100 bytes/s and a new window starts from there. At 2000 ms the total is 150, so
  // the second window brought only 50 bytes and the verdict is TooSlow.
  const struct {
    const char* what;
    // Minimum bytes per second, length of the window and, optionally, the deadline. With the first
    // two at 0 only the deadline counts.
    TransferPace::Rule rule;
    // Run in order on one TransferPace, which remembers its window and a verdict that stopped it:
    // a million bytes at 1001 ms no longer help. The late check weighs 250 bytes against the 3
    // seconds that passed, about 83 bytes/s; against a single window they would have been enough.
    std::vector<Check> checks;
  } cases[] = {
      {"no rule", {}, {{0, 0, Verdict::Go}, {3600000, 0, Verdict::Go}}},
      {"a window that kept the rate starts the next",
       {100, milliseconds(1000)},
       {{999, 0, Verdict::Go}, {1000, 100, Verdict::Go}, {1500, 100, Verdict::Go}, {2000, 150, Verdict::TooSlow}}},
      {"2 bytes/s against 100 bytes/s", {100, milliseconds(1000)}, {{1000, 2, Verdict::TooSlow}}},
      {"a late check measures the time that passed",
       {100, milliseconds(1000)},
       {{3000, 250, Verdict::TooSlow}}},
      {"once stopped, stays stopped",
       {100, milliseconds(1000)},
       {{1000, 0, Verdict::TooSlow}, {1001, 1000000, Verdict::TooSlow}}},
      {"deadline", {0, milliseconds(0), t0 + milliseconds(500)},
       {{499, 0, Verdict::Go}, {500, 0, Verdict::PastDeadline}}},
      {"deadline before rate", {100, milliseconds(100), t0 + milliseconds(100)}, {{100, 0, Verdict::PastDeadline}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TransferPace pace(c.rule, t0);
    for (const auto& check : c.checks) {
      EXPECT_EQ(pace.Check(t0 + milliseconds(check.atMs), check.received), check.expected) << check.atMs;
    }
  }
}

TEST_F(Download, LimitsOfSizeRateAndTimeFailTheDownloadAndLeaveTheFolderAsItWas) {
  const int64_t mib = 1 << 20;
  DownloadLimits small;
  small.maxFileBytes = mib;
  // One and a half MiB: two files of 1 MiB each respect the file limit but break this one
  // together.
  small.maxPackageBytes = 3 * mib / 2;
  const std::string exact(mib, 'x'), over(mib + 1, 'o'), slow(1000, 's'), paced(1000000, 'p');
  struct Case {
    const char* what;
    std::vector<std::tuple<std::string, std::string, Serve>> files;  // name, body, how
    DownloadLimits limits;
    // Otherwise a part that the failure message must contain, so a download that fails for a
    // different reason does not pass.
    const char* failure;  // nullptr: the download succeeds
  };
  DownloadLimits slowRate = small;
  // Two bytes every 50 ms are about 40 bytes/s, far below 1000, and the 200 ms window shows it
  // early. Without a rate limit the 1000-byte body would take some 25 seconds.
  slowRate.minBytesPerSecond = 1000;
  slowRate.rateWindow = std::chrono::milliseconds(200);
  DownloadLimits shortDeadline = small;
  // Both size limits go well above the 1000000-byte body, so that the 300 ms deadline is what
  // stops it.
  shortDeadline.maxFileBytes = shortDeadline.maxPackageBytes = 2 * mib;
  shortDeadline.maxDuration = std::chrono::milliseconds(300);
  const Case cases[] = {
      {"a body of exactly the file limit", {{"A.ab", exact, Serve::Whole}}, small, nullptr},
      {"an endless body without a length", {{"A.ab", "unused", Serve::Endless}}, small, "over"},
      {"an announced body over the file limit", {{"A.ab", over, Serve::Whole}}, small, "over"},
      {"files over the package limit together",
       {{"A.ab", exact, Serve::Whole}, {"B.ab", exact, Serve::Whole}}, small, "package limit"},
      {"2 bytes every 50 ms", {{"A.ab", slow, Serve::Trickle}}, slowRate, "bytes/s"},
      {"a body that outlasts the download's time", {{"A.ab", paced, Serve::Paced}}, shortDeadline, "deadline"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    PackageServer server;
    std::filesystem::remove_all(data.Path());
    Store("A.ab", "old a");
    std::vector<std::pair<std::string, std::string>> entries;
    for (const auto& [name, body, how] : c.files) {
      server.Put(name, body, how);
      // For the endless body this MD5 plays no part, as the size limit stops the transfer before
      // there is a whole file to compare.
      entries.emplace_back(name, PackageServer::Md5(body));
    }
    server.PutSignedConfig(kConfig, ConfigJson(entries));
    // Taken once the old file is in place, since a failed case must bring the folder back to
    // exactly this state.
    const auto before = Listing();
    HttpDownloadPackage package(server.BaseUrl(), kConfig, server.PublicKey(), data.Path(), c.limits);
    package.StartDownload();
    RunToEnd(package);
    if (!c.failure) {
      EXPECT_TRUE(package.HasFinished()) << package.FailureMessage();
      EXPECT_TRUE(Stored("A.ab") == exact);
      continue;
    }
    EXPECT_TRUE(package.HasFailed());
    EXPECT_FALSE(package.HasFinished());
    EXPECT_NE(package.FailureMessage().find(c.failure), std::string::npos) << package.FailureMessage();
    EXPECT_EQ(Listing(), before);
  }
}

TEST_F(Download, TemporaryFilesNeverTakeTheNameOfAStoredFile) {
  // "HotFix.dll.temp" is a package file of its own, current and untouched by the download.
  for (const bool fails : {true, false}) {
    SCOPED_TRACE(fails ? "failed download" : "download");
    PackageServer server;
    std::filesystem::remove_all(data.Path());
    // A temporary file made by adding .temp to HotFix.dll in this folder would overwrite this one,
    // and tidying up would delete it. Success and failure tidy up at different points, so both are
    // tried.
    Store("HotFix.dll.temp", "another file");
    server.Put("HotFix.dll", "new script");
    // In the failing run the config carries the MD5 of another text, so the body arrives whole and
    // is then refused.
    server.PutSignedConfig(kConfig, ConfigJson({{"HotFix.dll", PackageServer::Md5(fails ? "other" : "new script")},
                                                {"HotFix.dll.temp", PackageServer::Md5("another file")}}));
    HttpDownloadPackage package(server.BaseUrl(), kConfig, server.PublicKey(), data.Path());
    package.StartDownload();
    RunToEnd(package);
    EXPECT_EQ(package.HasFailed(), fails) << package.FailureMessage();
    EXPECT_EQ(Stored("HotFix.dll.temp"), "another file");
  }
}

TEST_F(Download, AFailedUpdateLeavesTheStoredPackageExactlyAsItWasAndLoadable) {
  StoreOldPackage();
  const auto before = Listing();
  // The new hot-fix module arrives whole; the bundle after it does not.
  server.Put("HotFix.dll", "new script");
  server.Put("Bundle.ab", "new bundle", Serve::CutOff);
  // With HotFix.dll put in place on its own, the folder would mix a new script with an old bundle,
  // and the old config would no longer match the script.
  const std::string next = ConfigJson({{"HotFix.dll", PackageServer::Md5("new script")},
                                       {"Bundle.ab", PackageServer::Md5("new bundle")}}, 2);
  server.PutSignedConfig(kConfig, next);
  auto failed = Package();
  failed->StartDownload();
  RunToEnd(*failed);
  ASSERT_TRUE(failed->HasFailed());
  // Compares names and contents together, so neither a replaced file nor a leftover working folder
  // would go unnoticed.
  EXPECT_EQ(Listing(), before);
  EXPECT_EQ(VerifiedFile("HotFix.dll"), "old script");
  EXPECT_EQ(VerifiedFile("Bundle.ab"), "old bundle");

  // Once the server is mended the next download switches to the whole new package.
  server.Put("Bundle.ab", "new bundle");
  // A new package object on the same folder; the failed one is not started again.
  auto mended = Package();
  mended->StartDownload();
  RunToEnd(*mended);
  ASSERT_TRUE(mended->HasFinished()) << mended->FailureMessage();
  EXPECT_EQ(VerifiedFile("HotFix.dll"), "new script");
  EXPECT_EQ(VerifiedFile("Bundle.ab"), "new bundle");
  EXPECT_EQ(Stored(kConfig), next);
  EXPECT_FALSE(Exists(std::string(PackageFileName::PrivateFolder)));
}

TEST_F(Download, AStagedPackageBecomesCurrentOnlyOnceItsSwitchIsMarked) {
  StoreOldPackage();
  // What a download leaves when it stops between staging and finishing the switch.
  const PackageStore store(data.Path());
  const std::string next = ConfigJson({{"HotFix.dll", PackageServer::Md5("new script")},
                                       {"Bundle.ab", PackageServer::Md5("old bundle")}}, 2);
  // Stages only what changes: the script, the config and its signature. Bundle.ab is left out
  // because the new config lists the MD5 of the copy already stored.
  const auto stage = [&] {
    Testing::WriteText(store.StagedPath("HotFix.dll"), "new script");
    Testing::WriteText(store.StagedPath(kConfig), next);
    Testing::WriteText(store.StagedPath(std::string(kConfig) + ".sig"), server.Sign(next));
  };
  stage();
  EXPECT_EQ(VerifiedFile("HotFix.dll"), "old script") << "unmarked: the stored package stays current";

  // Staged anew, since the read above is not relied on to leave unmarked files in place.
  stage();
  // The marker is empty, so its existence is what counts. It has to be written last: once it is
  // there, the switch is carried out with whatever is staged.
  Testing::WriteText(store.MarkerPath(), "");
  EXPECT_EQ(VerifiedFile("HotFix.dll"), "new script") << "marked: loading finishes the switch";
  // Never staged, and still accepted under the new config, because the stored copy matches its
  // MD5.
  EXPECT_EQ(VerifiedFile("Bundle.ab"), "old bundle");
  EXPECT_EQ(Stored(kConfig), next);
  EXPECT_FALSE(Exists(std::string(PackageFileName::PrivateFolder)));
}
