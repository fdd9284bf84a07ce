#pragma once
// An input source: reads the host's devices once per rendered frame and hands each
// command to every sender it knows, stamped with the world's main player's id.
#include <vector>

#include "framework/CBehaviour.h"
#include "lockstep/CommandCommon.h"
#include "lockstep/ISendCommand.h"
#include "platform/host/input/Input.h"

namespace Corvane {

class WorldBase;

class PlayerInput : public CBehaviour {
 public:
  // Reads device, or the current host's input when none is given.
  explicit PlayerInput(WorldBase* world = nullptr, const Host::Input* device = nullptr);

  bool Init() override;
  bool Shut() override;
  void SendCommand(const Command& cmd);

  std::vector<ISendCommand*>& List_ISendCommand() { return m_List_ISendCommand; }
  WorldBase* Wb() const { return m_Wb; }

 protected:
  // The main player's id; false in a world without a main player, whose input is
  // ignored (there is no id to stamp on it).
  bool GetSender(int& sender) const;
  const Host::Input& Device() const;

 private:
  std::vector<ISendCommand*> m_List_ISendCommand;
  WorldBase* m_Wb;
  const Host::Input* m_Device;
};

// Keys A, S, C and D as buttons 97 to 100 (C only in debug builds): a press sends key
// down, a release key up.
class KeyBoardInput : public PlayerInput {
 public:
  using PlayerInput::PlayerInput;
  void Update(float scaled, float unscaled) override;
};

// The first touch as touch down, move (only when the point moved) and up.
class TouchInput : public PlayerInput {
 public:
  using PlayerInput::PlayerInput;
  bool Init() override;
  void Update(float scaled, float unscaled) override;

 protected:
  bool ReadTouch(Host::TouchPhase& phase);
  void SendPoint(int type, int sender);

  Host::Vector3 m_V3Last;
  Host::Vector3 m_V3Now;
};

// The first touch as touch down and up only.
class TapInput : public TouchInput {
 public:
  using TouchInput::TouchInput;
  void Update(float scaled, float unscaled) override;
};

// An input source that reads nothing.
class UIInput : public PlayerInput {
 public:
  using PlayerInput::PlayerInput;
};

}  // namespace Corvane
