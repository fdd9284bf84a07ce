#pragma once
// Test doubles of what surrounds the engine: input devices driven by a script, the
// KCP link, and a world host that records what the world asked it to play.
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "lockstep/IWorldHost.h"
#include "lockstep/KcpSendCommand.h"
#include "lockstep/PlayerInput.h"

namespace Corvane::Testing {

// Per rendered frame: which keys went down or up, and the first touch if any.
class ScriptedInput : public IInputDevice {
 public:
  struct FrameInput {
    std::set<char> down, up;
    bool hasTouch = false;
    standin::Touch touch;
  };
  std::map<int, FrameInput> script;
  int frame = 0;

  bool GetKeyDown(char key) const override { return Current().down.count(key) > 0; }
  bool GetKeyUp(char key) const override { return Current().up.count(key) > 0; }
  int TouchCount() const override { return Current().hasTouch ? 1 : 0; }
  standin::Touch GetTouch(int) const override { return Current().touch; }
  // World point = screen point / 100, so tests can read back what they scripted.
  WorldPoint ScreenToWorldPoint(float x, float y, float) const override { return {x / 100, y / 100, 0}; }

  void Touch(int at, float x, float y, TouchPhase phase) {
    script[at].hasTouch = true;
    script[at].touch = {x, y, phase};
  }

 private:
  const FrameInput& Current() const {
    static const FrameInput none;
    auto it = script.find(frame);
    return it == script.end() ? none : it->second;
  }
};

class FakeKcpPeer : public IKcpCommandPeer {
 public:
  struct Sent {
    uint32_t id;
    std::unique_ptr<google::protobuf::Message> body;
  };
  std::vector<Sent> sent;
  bool connected = true;

  void KcpSend(uint32_t msgId, std::unique_ptr<google::protobuf::Message> body) override {
    sent.push_back({msgId, std::move(body)});
  }
  bool IsChannelConnected() const override { return connected; }
  int CountOf(uint32_t id) const {
    int n = 0;
    for (const auto& s : sent) n += s.id == id;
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
  ISoundChannel* PlayOneShot(int assetId) override {
    if (brokenAssets.count(assetId)) throw std::runtime_error("Asset id " + std::to_string(assetId));
    if (missingClips.count(assetId)) return nullptr;
    calls.push_back("sound " + std::to_string(assetId));
    return &channels[assetId];
  }
  void PlayAnimEft(int assetId, float, float, float, const char* animation) override {
    calls.push_back("anim " + std::to_string(assetId) + " " + animation);
  }
  void SendEvent_ToHotFix(uint32_t id, const GameOver_Data* sender) override { events.push_back({id, sender}); }
};

}  // namespace Corvane::Testing
