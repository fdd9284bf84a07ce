/*
 * Plays one match as a step machine: the network handlers and the event sink mostly just note what
 * arrived, and Update acts on it and moves m_Step on. Online the steps run from WaitLobby through
 * Matching, Playing, GameOver, Reported and Uploading to Done; offline the match enters at Playing
 * and goes from GameOver straight to Done. Configure must come before Begin, which reads the match
 * it stored. A failure jumps to Done with the reason in m_Failure.
 */
#include "tools/client/HotFixStandIn.h"

#include "app/Procedure_Game.h"
#include "app/Procedure_Main.h"
#include "net/NetWorkManagerComponent.h"
#include "protocol/Messages.h"
#include "protocol/NetMsgEnum.h"

namespace Corvane::Client {

using GameMain::Procedure_Game;
using GameMain::Procedure_Main;
using namespace GameMain::Msg;

namespace {
// Both helpers dereference the component instance, so they may only be called while the network
// manager exists.
TcpNetWorkManager& Tcp() { return *NetWorkManagerComponent::Instance()->TcpNetWorkManager(); }
KcpNetWorkManager& Kcp() { return *NetWorkManagerComponent::Instance()->KcpNetWorkManager(); }
// Gives the id of the first seat marked Main_Player, or 0 when no seat is.
uint32_t MainPlayerId(const StartGame_Data& start) {
  for (const auto& p : start.m_ls_gameplayerdata())
    if (p.m_type() == GamePlayerData::Main_Player) return p.id();
  return 0;
}
}  // namespace

void HotFixStandIn::Configure(Match match, std::FILE* out, std::function<void(const std::string&)> onProcedure) {
  m_Match = std::move(match);
  m_Out = out;
  m_OnProcedure = std::move(onProcedure);
}

void HotFixStandIn::ChangeTo(const std::string& name) {
  if (m_OnProcedure) m_OnProcedure(name);
}

void HotFixStandIn::Begin(GameMain::ProcedureOwner& fsm) {
  m_Fsm = &fsm;
  fsm.ChangeState(&ClassOf<Procedure_Main>());
  ChangeTo("Procedure_Main");
  // Offline returns before any handler is registered; RemoveLobbyHandlers relies on the same flag
  // to skip the removal.
  if (m_Match.offline) {
    StartMatch(Procedure_Game::OfflineServerType, RoomData(), m_Match.start);
    return;
  }
  // Each action is kept in a member because RemoveEvent needs the same one again at the end.
  m_On304 = NetWorkManagerBase::MsgAction(this, [this](MsgBase*, void*) {
    ConfirmMatching_Res yes;
    yes.set_m_result(1);
    std::fprintf(m_Out, "lobby: matching confirmed (304 -> 305)\n");
    Tcp().SendReplyMsg(MsgBase::CreateMsgBase(NetMsgEnum::ConfirmMatching_Res, yes));
  });
  // A message that does not deserialize leaves m_Room as it was, so Matching simply goes on
  // waiting.
  m_On400 = NetWorkManagerBase::MsgAction(this, [this](MsgBase* msg, void*) {
    if (auto room = msg->Deserialize<CreateRoom_Req>()) m_Room = *room;
  });
  // A 309 that arrives in another step is ignored; it counts only while this client's own upload
  // is pending.
  m_On309 = NetWorkManagerBase::MsgAction(this, [this](MsgBase*, void*) {
    if (m_Step == Step::Uploading) m_ReplayUploaded = true;
  });
  Tcp().EventMsgPool().AddEvent(static_cast<uint32_t>(NetMsgEnum::ConfirmMatching_Req), m_On304);
  Tcp().EventMsgPool().AddEvent(static_cast<uint32_t>(NetMsgEnum::CreateRoom_Req), m_On400);
  Tcp().EventMsgPool().AddEvent(static_cast<uint32_t>(NetMsgEnum::SendReplayData_Res), m_On309);
  m_On411 = NetWorkManagerBase::MsgAction(this, [this](MsgBase*, void*) { m_GameOverAnswered = true; });
  // The frame server's messages (411, 408) come through the KCP pool, the lobby's through the TCP
  // pool. Removal has to use the same pool as registration.
  Kcp().EventMsgPool().AddEvent(static_cast<uint32_t>(NetMsgEnum::GameOver_Res), m_On411);
  // The game procedure answers the start; this only tells the road.
  m_On408 = NetWorkManagerBase::MsgAction(this, [this](MsgBase*, void*) {
    std::fprintf(m_Out, "frame server: start (408), answered (409); play begins\n");
  });
  Kcp().EventMsgPool().AddEvent(static_cast<uint32_t>(NetMsgEnum::GameStart_Req), m_On408);
  m_Step = Step::WaitLobby;
}

// The order matters: the procedure is added before the machine changes to it, and it gets its load
// data before Load runs. Both the offline and the online path come through here, with m_Fsm
// already set by Begin.
void HotFixStandIn::StartMatch(int serverType, const RoomData& room, const StartGame_Data& start) {
  auto game = std::make_shared<Procedure_Game>();
  game->IServer_Type(serverType);
  m_Fsm->AddFsmState(game);
  m_Fsm->ChangeState(&ClassOf<Procedure_Game>());
  ChangeTo("Procedure_Game");
  game->SetLoadData(room, start);
  std::fprintf(m_Out, "match: game type %d, seed %d, %s\n", start.m_game_type(), start.m_seed(),
               serverType == Procedure_Game::OfflineServerType ? "offline (AlonePlayer)" : "online (ServerPlayer)");
  if (!game->Load()) {
    Fail(game->LoadFailure());
    return;
  }
  if (serverType != Procedure_Game::OfflineServerType) std::fprintf(m_Out, "frame server: ready sent (406, 100)\n");
  // Set only after a successful load; until then SendEvent_ToHotFix ignores a game over.
  m_Step = Step::Playing;
}

void HotFixStandIn::SendEvent_ToHotFix(uint32_t eventId, const GameOver_Data* sender) {
  // A dropped link is printed once and changes no step.
  if (eventId == InGameDrops_Msg) {
    if (!m_LinkDropReported) std::fprintf(m_Out, "match: the frame-server link is down (101)\n");
    m_LinkDropReported = true;
    return;
  }
  // The step leaves Playing below, so a second game over is ignored. With a null sender m_Result
  // becomes an empty record, which lets Update dereference it without a check.
  if (eventId != GameOver_Msg || m_Step != Step::Playing) return;
  m_Result = sender ? *sender : GameOver_Data();
  m_Step = Step::GameOver;  // acted on between frames, never inside the world's turn
}

// One case runs per call, so a match needs several frames to get through its closing steps even
// when the answers are already there.
void HotFixStandIn::Update() {
  if (m_Fsm == nullptr) return;
  switch (m_Step) {
    case Step::WaitLobby:
      // The peer may be missing or still connecting; the step then stays and the test repeats next
      // frame. Moving on to Matching keeps the request from being sent twice.
      if (Tcp().TcpPeer() && Tcp().TcpPeer()->IsConnected()) {
        EnterMatching_Req enter;
        enter.set_m_uid(MainPlayerId(m_Match.start));
        enter.set_m_game_type(m_Match.start.m_game_type());
        enter.set_m_matching_type(1);
        std::fprintf(m_Out, "lobby: connected; matching (300)\n");
        Tcp().SendLockMsg(MsgBase::CreateMsgBase(NetMsgEnum::EnterMatching_Req, enter));
        m_Step = Step::Matching;
      }
      break;
    case Step::Matching:
      if (m_Room) {
        std::fprintf(m_Out, "lobby: room (400), frame server %s:%s\n", m_Room->m_ip().c_str(), m_Room->m_port().c_str());
        Kcp().StartConnect(m_Room->m_ip(), std::stoi(m_Room->m_port()), m_Match.account);
        PLogin_Req login;
        // The id comes from the room's start data, not from the configured one, which only served
        // as the request to the lobby.
        login.set_m_uid(std::to_string(MainPlayerId(m_Room->m_startgame_data())));
        Kcp().KcpSend(MsgBase::CreateMsgBase(NetMsgEnum::PLogin_Req, login));
        // Leaves the step at Playing or Done, so the same room is not entered again on the next
        // frame.
        StartMatch(0, RoomData(), m_Room->m_startgame_data());
      }
      break;
    case Step::GameOver: {
      auto* game = m_Fsm->GetState<Procedure_Game>();
      // Read while the game procedure is still on the machine; Finish removes it, and the count
      // would then be 0.
      m_Turns = game && game->GamePlayer() ? game->GamePlayer()->FrameCount() : 0;
      std::fprintf(m_Out, "match: game over after %u turns\n", m_Turns);
      if (m_Match.offline) {
        Finish();
        break;
      }
      GameOver_Req report;
      report.set_m_uid(MainPlayerId(m_Room->m_startgame_data()));
      *report.mutable_m_gameover_data() = *m_Result;
      *report.mutable_m_startgame_data() = m_Room->m_startgame_data();
      Kcp().KcpSend(MsgBase::CreateMsgBase(NetMsgEnum::GameOver_Req, report));
      std::fprintf(m_Out, "frame server: game over reported (410)\n");
      m_Step = Step::Reported;
      break;
    }
    case Step::Reported:
      if (m_GameOverAnswered) {
        std::fprintf(m_Out, "frame server: game over answered (411); replay upload (308)\n");
        auto* game = m_Fsm->GetState<Procedure_Game>();
        // The upload goes through the game procedure, which is why an online match does not call
        // Finish at the game over but waits for the 309.
        if (!game || !game->SendReplayData(1)) {
          Fail("the replay could not be uploaded");
          break;
        }
        m_Step = Step::Uploading;
      }
      break;
    case Step::Uploading:
      if (m_ReplayUploaded) {
        std::fprintf(m_Out, "lobby: replay stored (309)\n");
        Kcp().DisConnect();
        Finish();
      }
      break;
    default:
      break;
  }
}

// Changes to Procedure_Main first, so the game procedure is no longer the current state when it is
// removed.
void HotFixStandIn::Finish() {
  m_Fsm->ChangeState(&ClassOf<Procedure_Main>());
  ChangeTo("Procedure_Main");
  m_Fsm->RemoveFsmState(&ClassOf<Procedure_Game>());
  RemoveLobbyHandlers();
  m_Step = Step::Done;
  m_Finished = true;
}

// Sets m_Finished as well, so Finished() alone does not mean success; callers have to look at
// Failure() too.
void HotFixStandIn::Fail(const std::string& why) {
  m_Failure = why;
  std::fprintf(m_Out, "match: failed: %s\n", why.c_str());
  m_Step = Step::Done;
  m_Finished = true;
}

void HotFixStandIn::RemoveLobbyHandlers() {
  // Without the component instance, Tcp() and Kcp() would dereference null.
  if (m_Match.offline || !NetWorkManagerComponent::Instance()) return;
  Tcp().EventMsgPool().RemoveEvent(static_cast<uint32_t>(NetMsgEnum::ConfirmMatching_Req), m_On304);
  Tcp().EventMsgPool().RemoveEvent(static_cast<uint32_t>(NetMsgEnum::CreateRoom_Req), m_On400);
  Tcp().EventMsgPool().RemoveEvent(static_cast<uint32_t>(NetMsgEnum::SendReplayData_Res), m_On309);
  Kcp().EventMsgPool().RemoveEvent(static_cast<uint32_t>(NetMsgEnum::GameOver_Res), m_On411);
  Kcp().EventMsgPool().RemoveEvent(static_cast<uint32_t>(NetMsgEnum::GameStart_Req), m_On408);
}

void HotFixStandIn::OnDestroy() {}

}  // namespace Corvane::Client
