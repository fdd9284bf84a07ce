#pragma once
// Test doubles of what surrounds the engine: input devices driven by a script, the
// KCP link, and a world host that records what the world asked it to play.
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "lockstep/IHotFixEventSink.h"
#include "lockstep/IWorldHost.h"
#include "lockstep/KcpSendCommand.h"
#include "lockstep/PlayerInput.h"

namespace Corvane::Testing {

// The host's input driven by a script: what happens on each rendered frame.
class ScriptedInput {
 public:
  Host::Input input;

  void Press(int at, Host::KeyCode key) { m_Script[at].push_back([key](Host::Input& in) { in.PressKey(key); }); }
  void Release(int at, Host::KeyCode key) {
    m_Script[at].push_back([key](Host::Input& in) { in.ReleaseKey(key); });
  }
  void Begin(int at, float x, float y) { m_Script[at].push_back([=](Host::Input& in) { in.BeginTouch(0, {x, y}); }); }
  void Move(int at, float x, float y) { m_Script[at].push_back([=](Host::Input& in) { in.MoveTouch(0, {x, y}); }); }
  void End(int at, float x, float y) { m_Script[at].push_back([=](Host::Input& in) { in.EndTouch(0, {x, y}); }); }
  void Cancel(int at) { m_Script[at].push_back([](Host::Input& in) { in.CancelTouch(0); }); }

  // Starts rendered frame `at`: its events become this frame's input.
  void Frame(int at) {
    for (auto& act : m_Script[at]) act(input);
    input.BeginFrame();
  }
  // The world point input sources make of a screen point.
  Host::Vector3 World(float x, float y) const { return input.ScreenToWorldPoint(Host::Vector3(x, y, 0)); }

 private:
  std::map<int, std::vector<std::function<void(Host::Input&)>>> m_Script;
};

class FakeKcpPeer : public IKcpCommandPeer {
 public:
  std::vector<MsgBase::Handle> sent;
  bool connected = true;

  void KcpSend(MsgBase::Handle msg) override { sent.push_back(std::move(msg)); }
  bool IsChannelConnected() const override { return connected; }
  int CountOf(uint32_t id) const {
    int n = 0;
    for (const auto& s : sent) n += s->MsgHead().m_msgid == id;
    return n;
  }
};

class RecordingHost : public IWorldHost {
 public:
  struct Channel : ISoundChannel {
    float pitch = 1;
    void SetPitch(float p) override { pitch = p; }
  };
  std::vector<std::string> calls;
  std::set<int> missingClips;   // listed, but no clip loads
  std::set<int> brokenAssets;   // loading throws
  std::map<int, Channel> channels;
  std::vector<std::pair<uint32_t, const GameOver_Data*>> events;

  void PlayBkMusic(int assetId, bool loop) override {
    calls.push_back("music " + std::to_string(assetId) + (loop ? " loop" : ""));
  }
  void PlayBkOneShot(int assetId) override { calls.push_back("bk sound " + std::to_string(assetId)); }
  void SetBkPitch(float pitch) override { calls.push_back("bk pitch " + std::to_string(pitch)); }
  ISoundChannel* PlayOneShot(int assetId) override {
    if (brokenAssets.count(assetId)) throw std::runtime_error("Asset id " + std::to_string(assetId));
    if (missingClips.count(assetId)) return nullptr;
    calls.push_back("sound " + std::to_string(assetId));
    return &channels[assetId];
  }
  void PlayPtcEft(int assetId, Host::Vector3, std::optional<Host::Quaternion> rotation) override {
    calls.push_back("ptc " + std::to_string(assetId) + (rotation ? " turned" : ""));
  }
  void PlayAnimEft(int assetId, Host::Vector3, std::string_view animation,
                   std::optional<Host::Quaternion> rotation) override {
    calls.push_back("anim " + std::to_string(assetId) + " " + std::string(animation) + (rotation ? " turned" : ""));
  }
  void LoadEftPool(int animAssetId, int audioAssetId) override {
    calls.push_back("pools " + std::to_string(animAssetId) + " " + std::to_string(audioAssetId));
  }
  void Vibrate() override { calls.push_back("vibrate"); }
  void SendEvent_ToHotFix(uint32_t id, const GameOver_Data* sender) override { events.push_back({id, sender}); }
};

// The hot-fix module's side: the events it was sent, with a copy of each sender.
class RecordingHotFixSink : public IHotFixEventSink {
 public:
  struct Event {
    uint32_t id;
    bool hasSender;
    GameOver_Data sender;
  };
  std::vector<Event> events;

  void SendEvent_ToHotFix(uint32_t id, const GameOver_Data* sender) override {
    events.push_back({id, sender != nullptr, sender != nullptr ? *sender : GameOver_Data()});
  }
};

}  // namespace Corvane::Testing
