#pragma once
// The client's offline road after start-up (--offline): no lobby match and no
// hot-fix module; it changes to Procedure_Main, plays the given start data through
// the offline player in Procedure_Game and, at the game over, changes back to
// Procedure_Main and removes the game procedure. It receives the worlds' events as
// their hot-fix sink. The online road is the hot-fix module's (HotFixRoad).
#include <cstdio>
#include <functional>
#include <optional>
#include <string>

#include "app/ProcedureBase.h"
#include "lockstep/IHotFixEventSink.h"
#include "platform/host/scene/Component.h"
#include "protocol/proto/room.pb.h"

namespace Corvane::Client {

class OfflineMatch : public Host::Component, public IHotFixEventSink {
 public:
  void Configure(StartGame_Data start, std::FILE* out, std::function<void(const std::string&)> onProcedure);
  // Called by the login step once start-up is done.
  void Begin(GameMain::ProcedureOwner& fsm);

  void SendEvent_ToHotFix(uint32_t eventId, const GameOver_Data* sender) override;

  bool Finished() const { return m_Finished; }
  const std::string& Failure() const { return m_Failure; }
  const std::optional<GameOver_Data>& Result() const { return m_Result; }
  uint32_t Turns() const { return m_Turns; }

 protected:
  void Update() override;

 private:
  enum class Step { Idle, Playing, GameOver, Done };
  void Finish();
  void Fail(const std::string& why);
  void ChangeTo(const std::string& name);

  StartGame_Data m_Start;
  std::FILE* m_Out = stdout;
  std::function<void(const std::string&)> m_OnProcedure;
  GameMain::ProcedureOwner* m_Fsm = nullptr;
  Step m_Step = Step::Idle;
  std::optional<GameOver_Data> m_Result;
  bool m_Finished = false;
  uint32_t m_Turns = 0;
  std::string m_Failure;
};

}  // namespace Corvane::Client
