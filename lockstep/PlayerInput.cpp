/*
 * Polls the keyboard or the first touch on each Update and turns what it finds into commands for
 * the registered senders. An update first needs an id from GetSender; without one it ends before
 * any command is made. The touch sources then go through ReadTouch, which stores the point that
 * SendPoint later puts into the command. Init and Shut both empty the sender list, so senders have
 * to be registered after Init.
 */
#include "lockstep/PlayerInput.h"

#include "lockstep/ECommand.h"
#include "lockstep/WorldBase.h"
#include "platform/host/engine/Engine.h"

namespace Corvane {

PlayerInput::PlayerInput(WorldBase* world, const Host::Input* device) : m_Wb(world), m_Device(device) {}

// Looked up on each call and not stored, so an input built without a device follows whichever host
// is current.
const Host::Input& PlayerInput::Device() const {
  return m_Device != nullptr ? *m_Device : Host::Engine::Current().GetInput();
}

bool PlayerInput::Init() {
  m_List_ISendCommand.clear();
  return CBehaviour::Init();
}

bool PlayerInput::Shut() {
  m_List_ISendCommand.clear();
  return CBehaviour::Shut();
}

// Senders are borrowed pointers, called in list order; one registered twice gets the command
// twice. The list must not change during this loop.
void PlayerInput::SendCommand(const Command& cmd) {
  for (auto* sender : m_List_ISendCommand) sender->SendCommand(cmd);
}

// Writes sender only when it returns true.
bool PlayerInput::GetSender(int& sender) const {
  if (m_Wb == nullptr || !m_Wb->MainGamePlayerData()) return false;
  sender = static_cast<int>(m_Wb->MainGamePlayerId());
  return true;
}

void KeyBoardInput::Update(float /*scaled*/, float /*unscaled*/) {
  const Host::Input& device = Device();
  int sender = 0;
  if (!GetSender(sender)) return;
  // The button numbers, not key codes: on-screen buttons send the same numbers.
  struct Key { Host::KeyCode key; float button; };
  static constexpr Key kKeys[] = {
      {Host::KeyCode::A, 97}, {Host::KeyCode::S, 98},
#ifndef NDEBUG
      // 99 ends the match for everyone (a debugging shortcut): every world still
      // handles it alike, but a release client's keys never send it.
      {Host::KeyCode::C, 99},
#endif
      {Host::KeyCode::D, 100}};
  // Commands follow the order of this table, not the order in which keys were pressed. Pressing A
  // sends EC_KeyBoard_Down with f_x 97.
  for (const auto& k : kKeys) {
    if (device.GetKeyDown(k.key)) {
      PooledCommand cmd = CommandCommon::CreateCommand(EC_KeyBoard_Down, sender);
      cmd->set_f_x(k.button);
      SendCommand(*cmd);
    }
    // Tested apart from the press, so a key that reports both in one frame sends down, then up.
    if (device.GetKeyUp(k.key)) {
      PooledCommand cmd = CommandCommon::CreateCommand(EC_KeyBoard_Up, sender);
      cmd->set_f_x(k.button);
      SendCommand(*cmd);
    }
  }
}

bool TouchInput::Init() {
  m_V3Last = {};
  m_V3Now = {};
  return PlayerInput::Init();
}

// Without a touch it returns false and leaves both phase and m_V3Now as they were.
bool TouchInput::ReadTouch(Host::TouchPhase& phase) {
  const Host::Input& device = Device();
  if (device.TouchCount() == 0) return false;
  const Host::Touch& touch = device.GetTouch(0);
  m_V3Now = device.ScreenToWorldPoint(Host::Vector3(touch.position.x, touch.position.y, 0));
  phase = touch.phase;
  return true;
}

// Sends the stored m_V3Now, so ReadTouch must have succeeded earlier in the same update.
void TouchInput::SendPoint(int type, int sender) {
  PooledCommand cmd = CommandCommon::CreateCommand(type, sender);
  CommandCommon::SetValues(*cmd, m_V3Now.x, m_V3Now.y, m_V3Now.z);
  SendCommand(*cmd);
}

void TouchInput::Update(float /*scaled*/, float /*unscaled*/) {
  int sender = 0;
  Host::TouchPhase phase{};
  if (!GetSender(sender) || !ReadTouch(phase)) return;
  switch (phase) {
    case Host::TouchPhase::Began:
      SendPoint(EC_TouchDown, sender);
      break;
    case Host::TouchPhase::Moved:
    case Host::TouchPhase::Stationary:
      // Compares with the last move sent, since neither down nor up updates m_V3Last. A finger
      // held still at a new point therefore sends one move there, then none.
      if (m_V3Now.x != m_V3Last.x || m_V3Now.y != m_V3Last.y || m_V3Now.z != m_V3Last.z) {
        m_V3Last = m_V3Now;
        SendPoint(EC_TouchMove, sender);
      }
      break;
    case Host::TouchPhase::Ended:
    case Host::TouchPhase::Canceled:
      SendPoint(EC_TouchUp, sender);
      break;
  }
}

void TapInput::Update(float /*scaled*/, float /*unscaled*/) {
  int sender = 0;
  Host::TouchPhase phase{};
  if (!GetSender(sender) || !ReadTouch(phase)) return;
  if (phase == Host::TouchPhase::Began) SendPoint(EC_TouchDown, sender);
  // ReadTouch refreshes the point in every phase, so the up carries the release point even though
  // moves are not sent.
  if (phase == Host::TouchPhase::Ended || phase == Host::TouchPhase::Canceled) SendPoint(EC_TouchUp, sender);
}

}  // namespace Corvane
