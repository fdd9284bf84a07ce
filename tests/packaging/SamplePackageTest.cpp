// The built sample package on the client's road: served from its folder, downloaded
// with the key of the client's settings, and the hot-fix module's files read back
// only through the verifier.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "app/hotfix/HotfixModule.h"
#include "platform/host/engine/Engine.h"
#include "platform/host/engine/FrameDriver.h"
#include "platform/host/engine/LogConsole.h"
#include "services/download/HttpDownloadPackage.h"
#include "services/download/PackageVerifier.h"
#include "tests/packaging/SamplePackage.h"
#include "tests/support/TempFolder.h"
#include "tools/packageserver/PackageHttpServer.h"

namespace {

using namespace Corvane;
using Corvane::Testing::ReadText;
using Corvane::Testing::TempFolder;
using GameMain::HotfixModule;
namespace fs = std::filesystem;

// Takes the built package along the client's whole path: a loopback server offers a folder,
// HttpDownloadPackage fetches it into a temporary data folder, and the module files are read back
// through HotfixModule's verified source. The tests then change bytes, once on the server and once
// in the data folder, and expect a refusal. The key from the client's settings is used for the
// download and for reading back.
const char* kConfig = "PackageConfig.json";

class SamplePackage : public ::testing::Test {
 protected:
  Host::Engine engine;
  TempFolder data{"sample-package"};
  PackageSignature::PublicKey key = Testing::ClientPublicKey();

  // LogConsole is one shared instance, so TearDown turns the echo on again for the tests that
  // follow.
  void SetUp() override { Host::LogConsole::Instance().SetEcho(false); }
  void TearDown() override { Host::LogConsole::Instance().SetEcho(true); }

  // Downloads from folder's server into the data folder; true when it finished.
  bool Download(const fs::path& folder) {
    // Declared before the package, so it is destroyed after it and keeps serving for as long as
    // the download object lives.
    Tools::PackageHttpServer server(folder);
    EXPECT_TRUE(server.IsRunning());
    HttpDownloadPackage package(server.BaseUrl(), kConfig, key, data.Path());
    package.StartDownload();
    // The limit ends the loop if the download neither finishes nor fails; a timeout and a failure
    // both return false.
    const auto guard = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!package.HasFinished() && !package.HasFailed() && std::chrono::steady_clock::now() < guard) {
      // No main loop runs in the test, so the frames are stepped by hand.
      engine.Driver().Step(0.016f);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return package.HasFinished();
  }
  // Gives the file's text, or the refusal as "<refused: ...>", so that tests can compare both
  // outcomes as strings.
  std::string ModuleFile(const std::string& name) {
    const auto file = HotfixModule::VerifiedPackageSource(data.Path(), kConfig, key)(name);
    return file.bytes ? std::string(file.bytes->begin(), file.bytes->end()) : "<refused: " + file.error + ">";
  }
};

TEST_F(SamplePackage, DownloadsFromTheLoopbackServerAndGivesTheModuleFilesOnlyThroughTheVerifier) {
  ASSERT_TRUE(Download(Testing::SamplePackageFolder()));
  const auto config = PackageVerifier::LoadVerifiedConfig(data.Path(), kConfig, key);
  ASSERT_TRUE(config);
  EXPECT_EQ(config->VersionCode, 2u);
  // Every listed file arrived whole: the bundles the client loads and the module.
  for (const char* name : {"Android", "ui", "common", "json", "skin", "game1", "game2", "game3", "game4", "audio",
                           HotfixModule::DllName, HotfixModule::PdbName}) {
    EXPECT_TRUE(config->Find(name)) << name;
    EXPECT_FALSE(PackageConfig::IsNeedDownLoad(*config->Find(name), data.Path())) << name;
  }
  EXPECT_EQ(ModuleFile(HotfixModule::DllName), ReadText(Testing::SourceFolder() / "data/hotfix/HotFixMain.lua"));
  const std::string pdb = ModuleFile(HotfixModule::PdbName);
  // rfind with position 0 can match only at the start, so a result of 0 means the text begins with
  // this line.
  EXPECT_EQ(pdb.rfind("chunk=HotFixMain.lua\n", 0), 0u) << pdb;
  EXPECT_NE(pdb.find("\nmap=1-"), std::string::npos) << pdb;
}

TEST_F(SamplePackage, ATamperedModuleOnTheServerIsNotStored) {
  TempFolder served{"sample-package-tampered"};
  fs::copy(Testing::SamplePackageFolder(), served.Path(), fs::copy_options::recursive);
  // The added line is valid Lua, so the refusal must come from the changed bytes and not from a
  // syntax error. The package config is copied as it was and still describes the original file.
  Testing::WriteText(served / HotfixModule::DllName,
                     ReadText(served / HotfixModule::DllName) + "\nos = nil -- changed after signing\n");
  EXPECT_FALSE(Download(served.Path()));
  EXPECT_EQ(ModuleFile(HotfixModule::DllName).rfind("<refused: HotFix.dll is not a verified file", 0), 0u);
}

TEST_F(SamplePackage, AModuleChangedAfterTheDownloadIsRefused) {
  ASSERT_TRUE(Download(Testing::SamplePackageFolder()));
  for (const char* name : {HotfixModule::DllName, HotfixModule::PdbName}) {
    const std::string original = ReadText(data / name);
    // One added space is enough to be refused.
    Testing::WriteText(data / name, original + " ");
    EXPECT_EQ(ModuleFile(name).rfind("<refused: ", 0), 0u) << name;
    // With the original bytes back, the file is accepted again: the verdict follows what is on
    // disk now.
    Testing::WriteText(data / name, original);
    EXPECT_EQ(ModuleFile(name), original) << name;
  }
}

}  // namespace
