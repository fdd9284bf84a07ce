#pragma once
// The match driver: the procedure that is current while a match runs. It owns the
// match player (online ServerPlayer, offline AlonePlayer when the server type is 1),
// answers the frame server's start, feeds the frames the server sends into the
// player's recorder, ticks the player every rendered frame, uploads the replay over
// the lobby link when asked, and on removal unloads the four game bundles and puts
// the asset detection and the garbage collector back.
//
// Order expected from its creator: add it to the machine (OnInit), SetLoadData,
// Load, the match runs while it is current, SendReplayData if wanted, change to
// another procedure and remove this one (OnDestroy).
//
// Online, readiness (406, percent 100) is sent only when the player and its world
// loaded; a failed load sends nothing and is kept in LoadFailure(). A start (408) or
// frames (502) before Load have no match to act on and are ignored, and a replay
// upload before Load is refused.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "app/ProcedureBase.h"
#include "framework/RootBehaviour.h"
#include "lockstep/GamePlayer.h"
#include "lockstep/KcpSendCommand.h"
#include "net/NetWorkManagerBase.h"
#include "protocol/proto/room.pb.h"

namespace GameMain {

enum class PGame_St : int { EGame_Loading = 0, EGame_Playing = 1, EGame_Finish = 2 };

class Procedure_Game : public ProcedureBase {
 public:
  using MsgAction = Corvane::NetWorkManagerBase::MsgAction;
  using MsgPool = Corvane::NetWorkManagerBase::MsgPool;
  static constexpr int OfflineServerType = 1;

  // The links a match uses; by default the network managers' (KCP for the frame
  // server, TCP for the lobby). Tests give their own.
  struct Links {
    MsgPool* kcpEvents = nullptr;
    MsgPool* tcpEvents = nullptr;
    Corvane::IKcpCommandPeer* kcp = nullptr;
    std::function<bool(Corvane::MsgBase::Handle)> tcpSendLock;
    static Links FromNetworkManagers();
  };

  Procedure_Game();
  explicit Procedure_Game(Links links);
  ~Procedure_Game() override;

  void OnInit(ProcedureOwner* fsm) override;
  void OnEnter(ProcedureOwner* fsm) override { ProcedureBase::OnEnter(fsm); }
  void OnUpdate(ProcedureOwner* fsm, float elapseSeconds, float realElapseSeconds) override;
  void OnLeave(ProcedureOwner* fsm, bool isShutdown) override { ProcedureBase::OnLeave(fsm, isShutdown); }
  void OnDestroy(ProcedureOwner* fsm) override;

  virtual void SetLoadData(const GameMain::Msg::RoomData& room, const Corvane::StartGame_Data& start);
  // False when the match did not load (see LoadFailure).
  virtual bool Load();
  void LoadGameMsg(int percent);
  // False (and nothing sent) before Load.
  bool SendReplayData(int replayType);
  // Throws on a second handler for the same id.
  void AddKcpEvent(uint32_t id, const MsgAction& handler);
  void AddTcpEvent(uint32_t id, const MsgAction& handler);

  Corvane::RootBehaviour<Procedure_Game>& Root_Bv();
  PGame_St Game_St() const { return m_Game_St; }
  void Game_St(PGame_St state) { m_Game_St = state; }
  Corvane::GamePlayer* GamePlayer() const { return m_GamePlayer.get(); }
  const Corvane::StartGame_Data& Cache_StartGame_Data() const { return m_Cache_StartGame_Data; }
  void Cache_StartGame_Data(const Corvane::StartGame_Data& data) { m_Cache_StartGame_Data = data; }
  int IServer_Type() const { return m_IServer_Type; }
  void IServer_Type(int type) { m_IServer_Type = type; }
  GameMain::ProcedureManager* ProcedureManager();
  const std::string& LoadFailure() const { return m_LoadFailure; }

 private:
  void GameStart_Req_Act(Corvane::MsgBase* msg, void* param);
  void GetNextFrame_Res_Act(Corvane::MsgBase* msg, void* param);
  static void GameReady_Res_Act(Corvane::MsgBase* msg, void* param);
  Links& Net();
  void Remember(std::map<uint32_t, MsgAction>& dict, MsgPool* pool, uint32_t id, const MsgAction& handler);

  PGame_St m_Game_St = PGame_St::EGame_Loading;
  std::map<uint32_t, MsgAction> m_Dict_TcpEvents;
  std::map<uint32_t, MsgAction> m_Dict_KcpEvents;
  std::unique_ptr<Corvane::RootBehaviour<Procedure_Game>> m_Root_Bv;
  std::unique_ptr<Corvane::GamePlayer> m_GamePlayer;
  Corvane::StartGame_Data m_Cache_StartGame_Data;
  int m_IServer_Type = 0;
  bool m_HasLinks = false;
  Links m_Links;
  std::string m_LoadFailure;
};

}  // namespace GameMain
