#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "framework/CorvaneException.h"
#include "framework/JsonUtils.h"
#include "platform/host/engine/Engine.h"
#include "platform/host/engine/FrameDriver.h"
#include "platform/host/engine/LogConsole.h"
#include "services/download/HttpDownloadPackage.h"
#include "services/download/PackageFileName.h"
#include "services/download/PackageVerifier.h"
#include "PackageServer.h"
#include "TempFolder.h"

using namespace Corvane;

namespace {

const char* kConfig = "PackageConfig.txt";

std::string ConfigJson(const std::vector<std::pair<std::string, std::string>>& files, int versionCode = 2) {
  nlohmann::ordered_json j{{"VersionName", "1.0." + std::to_string(versionCode)}, {"VersionCode", versionCode}};
  j["LSPackageItem"] = nlohmann::ordered_json::array();
  for (const auto& [name, md5] : files) j["LSPackageItem"].push_back({{"FileName", name}, {"MD5", md5}});
  return j.dump();
}

class Download : public ::testing::Test {
 protected:
  Host::Engine engine;
  TempFolder data{"download"};
  PackageServer server;

  void SetUp() override { Host::LogConsole::Instance().SetEcho(false); }
  void TearDown() override { Host::LogConsole::Instance().SetEcho(true); }

  std::unique_ptr<HttpDownloadPackage> Package() {
    return std::make_unique<HttpDownloadPackage>(server.BaseUrl(), kConfig, server.PublicKey(), data.path);
  }
  // Runs frames until the download ends either way (a guard against a hang only).
  void RunToEnd(HttpDownloadPackage& package) {
    const auto guard = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!package.HasFinished() && !package.HasFailed() && std::chrono::steady_clock::now() < guard) {
      engine.Driver().Step(0.016f);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    engine.Driver().Step(0.016f);
  }
  std::string Stored(const std::string& name) const { return TempFolder::Read(data.path / name); }
  void Store(const std::string& name, const std::string& body) const { TempFolder::Write(data.path / name, body); }
  bool Exists(const std::string& name) const { return std::filesystem::exists(data.path / name); }
};

}  // namespace

TEST(PackageFileNames, OnlyPlainRelativeNamesResolveInsideTheFolder) {
  const struct {
    std::string name;
    bool ok;
  } cases[] = {
      {"HotFix.dll", true}, {"Bundles/ui.ab", true}, {"", false}, {"/etc/passwd", false},
      {"../x", false}, {"a/../../x", false}, {"a/..", false}, {"./x", false}, {"a//b", false},
      {"a\\b", false}, {std::string("a\0b", 3), false}, {"C:x", false}, {"a/", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(PackageFileName::IsPlainRelative(c.name), c.ok) << c.name;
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
  auto read = [](const std::string& code) {
    return JsonUtils::JsonDeserialize_String<PackageConfig, nlohmann::ordered_json>(
               R"({"VersionName":"1","VersionCode":)" + code + R"(,"LSPackageItem":[]})")
        .VersionCode;
  };
  EXPECT_EQ(read("0"), 0u);
  EXPECT_EQ(read("4294967295"), 4294967295u);
  EXPECT_EQ(read("3.0"), 3u);
  for (const char* bad : {"-9", "-1.5", "4294967296", "2.5", "null", "\"7\""}) {
    EXPECT_THROW(read(bad), CorvaneException) << bad;
  }
  const auto none = JsonUtils::JsonDeserialize_String<PackageConfig, nlohmann::ordered_json>(R"({"VersionName":"1"})");
  EXPECT_EQ(none.VersionCode, 0u);
}

TEST_F(Download, AllFilesCurrentGivesNoItemsAndFinishesOnceTheConfigArrived) {
  Store("HotFix.dll", "script");
  server.Put("HotFix.dll", "script");
  server.PutSignedConfig(kConfig, ConfigJson({{"HotFix.dll", PackageServer::Md5("script")}}));
  auto package = Package();
  EXPECT_FALSE(package->HasFinished());
  EXPECT_EQ(package->GetProcess(), 0.0f);
  int finishCalls = 0;
  package->DownFinish_Act([&] { ++finishCalls; });
  package->StartDownload();
  package->StartDownload();
  RunToEnd(*package);
  ASSERT_TRUE(package->HasFinished()) << package->FailureMessage();
  EXPECT_TRUE(package->Items().empty());
  EXPECT_EQ(package->GetProcess(), 1.0f);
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
  EXPECT_EQ(package->Items().size(), 4u);
  EXPECT_EQ(package->GetProcess(), 1.0f);
  for (const auto& item : package->Items()) EXPECT_EQ(item->GetProcess(), 1.0f) << item->SrcUrl();
  EXPECT_EQ(Stored("HotFix.dll"), hotfix);
  EXPECT_TRUE(Stored("Bundles/ui.ab") == bundle);
  EXPECT_EQ(Stored("Chunked.txt"), chunked);
  EXPECT_TRUE(Exists("Empty.txt"));
  EXPECT_EQ(server.Requests("Same.txt"), 0);
  EXPECT_FALSE(Exists("HotFix.dll.temp"));

  // The stored copy is checked again, against the stored signed config, before use.
  const auto bytes = PackageVerifier::ReadVerifiedFile(data.path, kConfig, server.PublicKey(), "HotFix.dll");
  ASSERT_TRUE(bytes.has_value());
  EXPECT_EQ(std::string(bytes->begin(), bytes->end()), hotfix);
  Store("HotFix.dll", "tampered");
  EXPECT_FALSE(PackageVerifier::ReadVerifiedFile(data.path, kConfig, server.PublicKey(), "HotFix.dll"));
  EXPECT_FALSE(PackageVerifier::ReadVerifiedFile(data.path, kConfig, server.PublicKey(), "Unlisted.dll"));
  Store(std::string(kConfig) + ".sig", std::string(64, 'x'));
  EXPECT_FALSE(PackageVerifier::LoadVerifiedConfig(data.path, kConfig, server.PublicKey()));
}

TEST_F(Download, FailuresAreSeenByTheCallerAndKeepTheStoredFiles) {
  const std::string good = "good bytes";
  struct Case {
    const char* what;
    void (*serve)(PackageServer&, const std::string& good);
    int fileRequests;
  };
  const Case cases[] = {
      {"md5 mismatch",
       [](PackageServer& s, const std::string& g) {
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
    PackageServer server;
    std::filesystem::remove_all(data.path);
    Store("HotFix.dll", "old bytes");
    Store(kConfig, "old config");
    c.serve(server, good);
    HttpDownloadPackage package(server.BaseUrl(), kConfig, server.PublicKey(), data.path);
    bool finished = false;
    package.DownFinish_Act([&] { finished = true; });
    package.StartDownload();
    RunToEnd(package);
    EXPECT_TRUE(package.HasFailed());
    EXPECT_FALSE(package.HasFinished());
    EXPECT_FALSE(finished);
    EXPECT_FALSE(package.FailureMessage().empty());
    EXPECT_EQ(Stored("HotFix.dll"), "old bytes");
    EXPECT_FALSE(Exists("HotFix.dll.temp"));
    EXPECT_EQ(server.Requests("HotFix.dll"), c.fileRequests);
    if (c.fileRequests == 0) {
      EXPECT_EQ(Stored(kConfig), "old config");
    }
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
  EXPECT_EQ(server.Requests("HotFix.dll"), 2);
  EXPECT_TRUE(Stored("HotFix.dll") == body);
}

TEST_F(Download, NamesLeadingOutOfTheFolderAreRefused) {
  const std::string body = "payload";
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
  ASSERT_EQ(package->Items().size(), 1u);
  EXPECT_EQ(Stored("Fine.txt"), body);
  EXPECT_FALSE(std::filesystem::exists(data.path.parent_path() / "escape.txt"));
  EXPECT_EQ(server.Requests("../escape.txt") + server.Requests("a\\b.txt"), 0);
}

TEST_F(Download, AnItemOnItsOwnReportsLengthsAndCallsBackOnceInPlace) {
  const std::string b(100000, 'b');
  server.Put("B.txt", b);
  HttpDownloadItem item(server.BaseUrl() + "B.txt", data.path.string(), PackageServer::Md5(b));
  EXPECT_EQ(item.GetProcess(), 0.0f);
  std::atomic<bool> done{false};
  item.StartDownload([&](DownloadItem&) { done = true; });
  const auto guard = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (!done && std::chrono::steady_clock::now() < guard) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  item.Destroy();
  EXPECT_TRUE(done);
  EXPECT_TRUE(item.HasFinished());
  EXPECT_EQ(item.GetProcess(), 1.0f);
  EXPECT_EQ(item.GetLength(), static_cast<int64_t>(b.size()));
  EXPECT_EQ(item.GetCurrentLength(), static_cast<int64_t>(b.size()));
  EXPECT_TRUE(Stored("B.txt") == b);
}
