#pragma once
// The client's online road after start-up, as the hot-fix module plays it: the login
// procedure checks the version, downloads the signed package and loads the module;
// this then presses the login window's start button once (as a player would), passes
// the worlds' events on to the module, and reads from the procedure machine and the
// log how the road goes. It is finished when the module is back in Procedure_Main
// after a match, and failed when the login stopped, the module did not load or the
// module reported a failure.
#include <cstdio>
#include <functional>
#include <optional>
#include <string>

#include "app/ProcedureBase.h"
#include "app/hotfix/HotfixEventSink.h"
#include "lockstep/IHotFixEventSink.h"
#include "platform/host/engine/LogConsole.h"
#include "protocol/proto/room.pb.h"

namespace Corvane::Client {

class HotFixRoad : public IHotFixEventSink {
 public:
  HotFixRoad(std::FILE* out, std::function<void(const std::string&)> onProcedure);
  ~HotFixRoad() override;
  HotFixRoad(const HotFixRoad&) = delete;
  HotFixRoad& operator=(const HotFixRoad&) = delete;

  // The login procedure has been entered on fsm.
  void Begin(GameMain::ProcedureOwner& fsm) { m_Fsm = &fsm; }
  // Once per rendered frame, between the frames' updates.
  void Frame();

  // The worlds' events: noted for the road, then passed on to the module.
  void SendEvent_ToHotFix(uint32_t eventId, const GameOver_Data* sender) override;

  bool Finished() const { return m_Finished || !m_Failure.empty(); }
  const std::string& Failure() const { return m_Failure; }
  const std::optional<GameOver_Data>& Result() const { return m_Result; }
  uint32_t Turns() const { return m_Turns; }
  // The lobby confirmed the replay upload (309), as the module logs it.
  bool ReplayStored() const { return m_ReplayStored; }

 private:
  void PressStart();
  void WatchProcedure();

  std::FILE* m_Out;
  std::function<void(const std::string&)> m_OnProcedure;
  GameMain::HotfixEventSink m_Module;
  GameMain::ProcedureOwner* m_Fsm = nullptr;
  Host::LogConsole::ListenerId m_Log = 0;
  bool m_Pressed = false, m_Played = false, m_Finished = false, m_ReplayStored = false;
  std::string m_Current;
  std::optional<GameOver_Data> m_Result;
  uint32_t m_Turns = 0;
  std::string m_Failure;
};

}  // namespace Corvane::Client
