#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "framework/CorvaneException.h"
#include "platform/host/engine/Engine.h"
#include "platform/host/engine/FrameDriver.h"
#include "platform/host/engine/LogConsole.h"
#include "services/sdk/AndroidActivityStandIn.h"
#include "services/sdk/JsonLinesAnalytics.h"
#include "services/sdk/SDKLorvik.h"
#include "services/sdk/SDKManagerComponent.h"
#include "services/sdk/SDKPC.h"
#include "tests/support/TempFolder.h"

using namespace Corvane;
using Testing::ReadText;
using Testing::TempFolder;
using Testing::WriteText;

namespace {

struct RecordingHost : ISdkBridgeHost {
  std::vector<std::string> logins;
  std::vector<uint32_t> events;
  void StartAutoLogin(const std::string& account) override { logins.push_back(account); }
  void SendEvent_ToHotFix(uint32_t id) override { events.push_back(id); }
};

// The listener holds this object's address, so the object must stay where it was made. The
// destructor unregisters it before lines is destroyed; otherwise a later log message would be
// written into a dead vector.
struct CapturedLog {
  std::vector<std::string> lines;
  Host::LogConsole::ListenerId id;
  CapturedLog() {
    id = Host::LogConsole::Instance().AddThreadedListener(
        [this](std::string_view m, std::string_view, Host::LogType) { lines.emplace_back(m); });
  }
  ~CapturedLog() { Host::LogConsole::Instance().RemoveListener(id); }
  bool Mentions(const std::string& text) const {
    for (const auto& l : lines)
      if (l.find(text) != std::string::npos) return true;
    return false;
  }
};

class Sdk : public ::testing::Test {
 protected:
  Host::Engine engine;
  TempFolder data{"sdk"};
  RecordingHost links;

  void SetUp() override {
    Host::LogConsole::Instance().SetEcho(false);
    engine.App().SetPersistentDataPath(data.Path());
  }
  void TearDown() override { Host::LogConsole::Instance().SetEcho(true); }
  // Tests that use the manager fetch it through here, so that answers reach links and the device
  // id is set before any login is asked for.
  SDKManagerComponent& Manager() {
    SDKManagerComponent& manager = *SDKManagerComponent::Instance();
    manager.SetBridgeHost(&links);
    manager.SetDeviceId("dev-42");
    return manager;
  }
};

}  // namespace

TEST_F(Sdk, TheDeviceIdFromThePhoneBecomesTheLobbyAccount) {
  // Made ahead of the manager, so that messages logged while the manager and its plugin start up
  // are searched for the app id as well.
  CapturedLog log;
  SDKManagerComponent& manager = Manager();
  manager.SetAnalyticsAppId("0123456789ABCDEF0123456789ABCDEF");
  SDKPlugin& plugin = manager.SDKPlugin();
  EXPECT_EQ(plugin.Platform(), "Lorvik");
  EXPECT_TRUE(plugin.IsInit());
  plugin.SdkGetAccount();
  EXPECT_TRUE(links.logins.empty());  // the phone answers on a later frame
  engine.Driver().Step(0.016f);
  engine.Driver().Step(0.016f);
  EXPECT_EQ(links.logins, std::vector<std::string>{"dev-42"});
  EXPECT_EQ(links.events, std::vector<uint32_t>{10});
  EXPECT_FALSE(log.Mentions("0123456789ABCDEF0123456789ABCDEF"));
}

TEST_F(Sdk, IncomingMessagesNeedTwoPartsAndOnlyADeviceIdActs) {
  SDKManagerComponent& manager = Manager();
  // Splitting at the bars gives "3|abc" two parts, and the second becomes the account. "3|" also
  // has two parts, but the second is empty, so nobody is logged in. "3" has one part and "3|a|b"
  // three, and both throw.
  const struct {
    const char* msg;
    bool throws;
    size_t logins;
  } cases[] = {
      {"3|", false, 0}, {"1|whatever", false, 0}, {"2|x", false, 0},
      {"3|a|b", true, 0}, {"3", true, 0}, {"3|abc", false, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.msg);
    // Cleared per row, so each count belongs to its own message; the last row's login is left for
    // the check after the loop.
    links.logins.clear();
    if (c.throws) {
      try {
        manager.Handle_SDKMsg(c.msg);
        ADD_FAILURE() << "no error";
      } catch (const CorvaneException& e) {
        EXPECT_EQ(std::string(e.what()), std::string("Handle_SDKMsg ") + c.msg);
      }
    } else {
      manager.Handle_SDKMsg(c.msg);
    }
    EXPECT_EQ(links.logins.size(), c.logins);
  }
  EXPECT_EQ(links.logins, std::vector<std::string>{"abc"});
}

TEST_F(Sdk, BridgeMessagesAreThePartsJoinedByBars) {
  EXPECT_EQ(SDKLorvik::Join({"2"}), "2");
  EXPECT_EQ(SDKLorvik::Join({"a", "b"}), "a|b");
  AndroidActivityStandIn phone("id", data.Path(), nullptr, nullptr);
  JsonLinesAnalytics analytics(data.Path());
  SDKLorvik plugin(phone, analytics, links, SDKLorvik::DefaultAnalyticsAppId);
  plugin.Send_SDKMsg({"a", "b"});
  plugin.SdkGetAccount();
  // The account request is the single part "2", so it carries no bar at all. Neither entry needs
  // an engine frame, because messages are recorded as they are sent.
  EXPECT_EQ(phone.Received(), (std::vector<std::string>{"a|b", "2"}));
}

TEST_F(Sdk, AnalyticsEventsAreJsonLinesWithoutTheAppId) {
  JsonLinesAnalytics analytics(data.Path());
  AndroidActivityStandIn phone("id", data.Path(), nullptr, nullptr);
  SDKLorvik plugin(phone, analytics, links, SDKLorvik::DefaultAnalyticsAppId);
  plugin.Init();
  EXPECT_TRUE(analytics.Launched());
  plugin.SendAnalyticsEvent("match_end", {{"game", "Cowboy"}, {"result", "win"}});
  plugin.SendAnalyticsEvent("quit", {});
  const std::string text = ReadText(analytics.FilePath());
  // One newline per event, and an event without parameters still gets its line. Init adds none, so
  // two events give exactly two.
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 2);
  const auto first = nlohmann::ordered_json::parse(text.substr(0, text.find('\n')));
  EXPECT_EQ(first["event"], "match_end");
  EXPECT_EQ(first["channel"], "Lorvik");
  EXPECT_EQ(first["account"], analytics.DeviceId());
  EXPECT_EQ(first["params"].dump(), R"({"game":"Cowboy","result":"win"})");
  EXPECT_EQ(text.find(SDKLorvik::DefaultAnalyticsAppId), std::string::npos);
  // A second object on the same folder reports the same id, so the id must come from storage and
  // not be drawn afresh per object.
  EXPECT_EQ(JsonLinesAnalytics(data.Path()).DeviceId(), analytics.DeviceId());  // kept per install
}

TEST_F(Sdk, PackagedFilesReplaceTheDestinationOnlyOnceRead) {
  WriteText(data.Path() / "Packaged/PackageConfig.txt", "packaged");
  WriteText(data.Path() / "stored.txt", "stored");
  AndroidActivityStandIn phone("id", data.Path() / "Packaged", nullptr, nullptr);
  JsonLinesAnalytics analytics(data.Path());
  SDKLorvik plugin(phone, analytics, links, SDKLorvik::DefaultAnalyticsAppId);
  EXPECT_FALSE(plugin.CopyFile_Android("Missing.txt", data.Path() / "stored.txt"));
  // A failed read must leave the old contents in place, so the destination may not be opened for
  // writing before the source has been read.
  EXPECT_EQ(ReadText(data.Path() / "stored.txt"), "stored");
  EXPECT_TRUE(plugin.CopyFile_Android("PackageConfig.txt", data.Path() / "stored.txt"));
  EXPECT_EQ(ReadText(data.Path() / "stored.txt"), "packaged");
  // The file does exist one level above the packaged folder, so the empty result comes from
  // refusing the path and not from a missing file.
  EXPECT_FALSE(plugin.LoadResData("../stored.txt").has_value());
}

TEST_F(Sdk, TheDesktopVariantLogsInWithTheConfiguredAccount) {
  SDKPC pc(links, [] { return std::optional<std::string>("desk-1"); });
  pc.Init();
  EXPECT_EQ(pc.Platform(), "PC");
  pc.SdkGetAccount();
  EXPECT_EQ(links.logins, std::vector<std::string>{"desk-1"});
  EXPECT_EQ(links.events, std::vector<uint32_t>{10});
  // Without a configured account nobody is logged in: the count stays at the one login made by the
  // first object.
  SDKPC none(links, [] { return std::optional<std::string>(); });
  none.SdkGetAccount();
  EXPECT_EQ(links.logins.size(), 1u);
}
