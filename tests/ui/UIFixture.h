#pragma once
// A UI on the sample content: the UI root of data/Resources with its five layers,
// the tables loaded from the built-in resources, the windows wired into their
// seams, interface sounds and hot-fix events recorded.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "framework/ModuleRegistry.h"
#include "lockstep/IHotFixEventSink.h"
#include "lockstep/TriggerManagerComponent.h"
#include "net/NetWorkManagerComponent.h"
#include "platform/host/assets/Resources.h"
#include "platform/host/engine/Engine.h"
#include "platform/host/engine/FrameDriver.h"
#include "platform/host/tween/TweenManager.h"
#include "platform/host/scene/ComponentRegistry.h"
#include "platform/host/ui/EventSystem.h"
#include "services/config/ConfigManagerComponent.h"
#include "services/resources/ResourcesManagerComponent.h"
#include "services/scene/SceneObjectUtility.h"
#include "tests/net_tcp/LoopbackListener.h"
#include "tests/support/ProcessReset.h"
#include "ui/UIComponents.h"
#include "ui/UIManagerComponent.h"
#include "ui/UIWiring.h"

namespace Corvane::Testing {

struct HotFixEvents : IHotFixEventSink {
  std::vector<uint32_t> ids;
  void SendEvent_ToHotFix(uint32_t id, const GameOver_Data*) override { ids.push_back(id); }
};

class UIFixture : public ::testing::Test {
 public:
  static constexpr float Frame = 1.0f / 30.0f;

  ProcessReset reset;
  Host::Engine engine;
  HotFixEvents hotFix;
  std::vector<int> sounds;
  UIManagerComponent* ui = nullptr;

  void SetUp() override {
    engine.GetDisplay().SetResolution(1280, 720, false);
    const char* source = std::getenv("CORVANE_SOURCE_DIR");
    Host::Resources::SetRoot(std::string(source ? source : ".") + "/data/Resources");
    TriggerManagerComponent::Instance();
    ResourcesManagerComponent::Instance()->ResourcesManagerMoudle()->Init();
    ASSERT_TRUE(ConfigManagerComponent::Instance()->ReLoadTable());
    ui = &UIWiring::CreateUIRoot();
    UIWiring::Install(*ui, &hotFix);
    ui->SetSoundPlayer([this](int id) { sounds.push_back(id); });
  }

  // Rendered frames: components, routines, tweens, then the UI module's tick.
  void Frames(int n, float seconds = Frame) {
    for (int i = 0; i < n; ++i) {
      engine.Driver().Step(seconds);
      ui->OnUpdate(seconds, seconds);
    }
  }
  void Seconds(float s) { Frames(static_cast<int>(s / Frame + 0.5f)); }
  Host::EventSystem& Events() { return *Host::EventSystem::Current(); }
  TcpNetWorkManager& Tcp() { return *NetWorkManagerComponent::Instance()->TcpNetWorkManager(); }
  KcpNetWorkManager& Kcp() { return *NetWorkManagerComponent::Instance()->KcpNetWorkManager(); }
  // The world point of a window part's centre, for pointer events.
  static Host::Vector2 CentreOf(const Host::GameObject& go) {
    const Host::UIRect r = go.GetComponent<Host::RectTransform>()->WorldRect();
    return {(r.xMin + r.xMax) / 2, (r.yMin + r.yMax) / 2};
  }
};

// The lobby link connected to a loopback listener, for as long as it lives.
class LobbyUp {
 public:
  explicit LobbyUp(TcpNetWorkManager& tcp) : m_Tcp(tcp) {
    m_Config->ServerIp = "127.0.0.1";
    m_Config->ServerPort = std::to_string(m_Listener.Port());
    tcp.SetGameConfigSource([this] { return m_Config; });
    tcp.Init();
    tcp.StartAutoConnect();
    m_Listener.Accept();
    Connected = WaitUntil([&] { return tcp.TcpPeer()->IsConnected(); });
  }
  ~LobbyUp() { m_Tcp.Shutdown(); }
  bool Connected = false;

 private:
  TcpNetWorkManager& m_Tcp;
  LoopbackListener m_Listener;
  std::shared_ptr<GameConfig> m_Config = std::make_shared<GameConfig>();
};

}  // namespace Corvane::Testing
