#pragma once
// A stand-in world for the displays' key buttons and the guides: its main player
// is set by the test, and every command sent through it is recorded.
#include <optional>
#include <vector>

#include "lockstep/ISendCommand.h"
#include "lockstep/WorldBase.h"

namespace Corvane::Testing {

struct SentKey {
  int type = 0;
  int sender = 0;
  float key = 0.0f;
  bool operator==(const SentKey&) const = default;
};

class RecordingSender : public ISendCommand {
 public:
  std::vector<SentKey> sent;
  void SendCommand(const Command& cmd) override {
    sent.push_back({cmd.command_type(), cmd.command_sender(), cmd.f_x()});
  }
};

class HudWorld : public WorldBase {
 public:
  RecordingSender sender;
  explicit HudWorld(std::optional<uint32_t> mainId = 7) {
    if (mainId) {
      GamePlayerData main;
      main.set_id(*mainId);
      m_MainGamePlayerData = main;
    }
    m_List_ISendCommand.push_back(&sender);
  }
  const std::vector<SentKey>& Sent() const { return sender.sent; }
};

}  // namespace Corvane::Testing
