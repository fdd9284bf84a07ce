#include "lockstep/PlayerInput.h"

#include "lockstep/ECommand.h"
#include "lockstep/WorldBase.h"

namespace Corvane {
namespace {
const IInputDevice*& DefaultDevice() {
  static const IInputDevice* device = nullptr;
  return device;
}
}  // namespace

PlayerInput::PlayerInput(WorldBase* world, const IInputDevice* device) : m_Wb(world), m_Device(device) {}

void PlayerInput::SetDevice(const IInputDevice* device) { DefaultDevice() = device; }

const IInputDevice* PlayerInput::Device() const { return m_Device != nullptr ? m_Device : DefaultDevice(); }

bool PlayerInput::Init() {
  m_List_ISendCommand.clear();
  return CBehaviour::Init();
}

bool PlayerInput::Shut() {
  m_List_ISendCommand.clear();
  return CBehaviour::Shut();
}

void PlayerInput::SendCommand(const Command& cmd) {
  for (auto* sender : m_List_ISendCommand) sender->SendCommand(cmd);
}

bool PlayerInput::GetSender(int& sender) const {
  if (m_Wb == nullptr || !m_Wb->MainGamePlayerData()) return false;
  sender = static_cast<int>(m_Wb->MainGamePlayerId());
  return true;
}

void KeyBoardInput::Update(float /*scaled*/, float /*unscaled*/) {
  const IInputDevice* device = Device();
  int sender = 0;
  if (device == nullptr || !GetSender(sender)) return;
  struct Key { char key; float button; };
  static constexpr Key kKeys[] = {{'A', 97}, {'S', 98}, {'C', 99}, {'D', 100}};
  for (const auto& k : kKeys) {
    if (device->GetKeyDown(k.key)) {
      PooledCommand cmd = CommandCommon::CreateCommand(EC_KeyBoard_Down, sender);
      cmd->set_f_x(k.button);
      SendCommand(*cmd);
    }
    if (device->GetKeyUp(k.key)) {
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

bool TouchInput::ReadTouch(TouchPhase& phase) {
  const IInputDevice* device = Device();
  if (device == nullptr || device->TouchCount() == 0) return false;
  const standin::Touch touch = device->GetTouch(0);
  m_V3Now = device->ScreenToWorldPoint(touch.x, touch.y, 0);
  phase = touch.phase;
  return true;
}

void TouchInput::SendPoint(int type, int sender) {
  PooledCommand cmd = CommandCommon::CreateCommand(type, sender);
  CommandCommon::SetValues(*cmd, m_V3Now.x, m_V3Now.y, m_V3Now.z);
  SendCommand(*cmd);
}

void TouchInput::Update(float /*scaled*/, float /*unscaled*/) {
  int sender = 0;
  TouchPhase phase{};
  if (!GetSender(sender) || !ReadTouch(phase)) return;
  switch (phase) {
    case TouchPhase::Began:
      SendPoint(EC_TouchDown, sender);
      break;
    case TouchPhase::Moved:
    case TouchPhase::Stationary:
      if (m_V3Now.x != m_V3Last.x || m_V3Now.y != m_V3Last.y || m_V3Now.z != m_V3Last.z) {
        m_V3Last = m_V3Now;
        SendPoint(EC_TouchMove, sender);
      }
      break;
    case TouchPhase::Ended:
    case TouchPhase::Canceled:
      SendPoint(EC_TouchUp, sender);
      break;
  }
}

void TapInput::Update(float /*scaled*/, float /*unscaled*/) {
  int sender = 0;
  TouchPhase phase{};
  if (!GetSender(sender) || !ReadTouch(phase)) return;
  if (phase == TouchPhase::Began) SendPoint(EC_TouchDown, sender);
  if (phase == TouchPhase::Ended || phase == TouchPhase::Canceled) SendPoint(EC_TouchUp, sender);
}

}  // namespace Corvane
