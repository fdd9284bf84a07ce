#pragma once
// A C++ stand-in for the hot-fix module's part after start-up, until the script
// host loads the real module: it changes to Procedure_Main and plays one match
// through Procedure_Game. Online it finds the match through the lobby (300, the
// confirmation 304 answered by 305, the room 400), connects the frame-server link,
// constructs, adds and loads the game procedure, reports the game over to the frame
// server (410), uploads the replay when the server answers (411, then 308 to the
// lobby) and, when the lobby confirms (309), changes back to Procedure_Main and
// removes the game procedure. Offline it plays the given start data through the
// offline player and ends at the game over.
//
// It receives the worlds' events as their hot-fix sink; the real module takes its
// place behind the same sink.
#include <cstdio>
#include <functional>
#include <optional>
#include <string>

#include "app/ProcedureBase.h"
#include "lockstep/IHotFixEventSink.h"
#include "net/NetWorkManagerBase.h"
#include "platform/host/scene/Component.h"
#include "protocol/proto/room.pb.h"

namespace Corvane::Client {

class HotFixStandIn : public Host::Component, public IHotFixEventSink {
 public:
  struct Match {
    bool offline = false;
    StartGame_Data start;  // offline: the match; online: what the lobby is asked for
    std::string account = "device-standin";
  };

  void Configure(Match match, std::FILE* out, std::function<void(const std::string&)> onProcedure);
  // Called by the login procedure once start-up is done.
  void Begin(GameMain::ProcedureOwner& fsm);

  void SendEvent_ToHotFix(uint32_t eventId, const GameOver_Data* sender) override;

  bool Finished() const { return m_Finished; }
  const std::string& Failure() const { return m_Failure; }
  const std::optional<GameOver_Data>& Result() const { return m_Result; }
  uint32_t Turns() const { return m_Turns; }
  bool ReplayUploaded() const { return m_ReplayUploaded; }

 protected:
  void Update() override;
  void OnDestroy() override;

 private:
  enum class Step { Idle, WaitLobby, Matching, Playing, GameOver, Reported, Uploading, Done };
  void StartMatch(int serverType, const GameMain::Msg::RoomData& room, const StartGame_Data& start);
  void Finish();
  void Fail(const std::string& why);
  void ChangeTo(const std::string& name);
  void RemoveLobbyHandlers();

  Match m_Match;
  std::FILE* m_Out = stdout;
  std::function<void(const std::string&)> m_OnProcedure;
  GameMain::ProcedureOwner* m_Fsm = nullptr;
  Step m_Step = Step::Idle;
  std::optional<GameMain::Msg::CreateRoom_Req> m_Room;
  std::optional<GameOver_Data> m_Result;
  bool m_GameOverAnswered = false, m_ReplayUploaded = false, m_Finished = false, m_LinkDropReported = false;
  uint32_t m_Turns = 0;
  std::string m_Failure;
  NetWorkManagerBase::MsgAction m_On304, m_On400, m_On309, m_On411, m_On408;
};

}  // namespace Corvane::Client
