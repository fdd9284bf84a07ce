/*
 * Routes commands through two event pools: player input by command type into one, game commands
 * into the other, whose default handlers play sounds and effects through the host or report the
 * end of the match. Init empties the tree and the pools and binds those handlers, so nodes and
 * events added before it are lost. Load records the players whose frame commands are let through,
 * and Update drives the nodes through the root of the tree.
 */
#include "lockstep/WorldBase.h"

#include <algorithm>

#include "lockstep/IHotFixEventSink.h"
#include "lockstep/PresentSafely.h"

namespace Corvane {
namespace {
constexpr int kMainPlayer = 0;
constexpr int kOtherPlayer = 1;
}  // namespace

WorldBase::WorldBase() = default;

WorldBase::~WorldBase() {
  // Unlink the tree before the nodes it points to go.
  if (m_Root_Bv) m_Root_Bv->Clear();
}

RootBehaviour<WorldBase>& WorldBase::Root_Bv() {
  if (!m_Root_Bv) m_Root_Bv = std::make_unique<RootBehaviour<WorldBase>>(this);
  return *m_Root_Bv;
}

Corvane::WorldRandom& WorldBase::WorldRandom() {
  if (!m_WorldRandom) m_WorldRandom = std::make_unique<Corvane::WorldRandom>();
  return *m_WorldRandom;
}

// Only creates and owns the node; linking it under the root and running its Init, which adds the
// two player entries, are left to the caller.
Corvane::WorldGameOverNode& WorldBase::WorldGameOverNode() {
  if (m_WorldGameOverNode == nullptr) {
    auto node = std::make_unique<Corvane::WorldGameOverNode>();
    m_WorldGameOverNode = node.get();
    m_OwnedNodes.push_back(std::move(node));
  }
  return *m_WorldGameOverNode;
}

// The root object, the random source and the start data survive a repeated Init.
bool WorldBase::Init() {
  // The tree lets go of its nodes before m_OwnedNodes destroys them, and the raw pointers to them
  // are reset in between, so none is left dangling.
  Root_Bv().Clear();
  m_WoldTime = nullptr;
  m_EftCache = nullptr;
  m_TimeTrigger = nullptr;
  m_WorldGameOverNode = nullptr;
  m_OwnedNodes.clear();
  m_Input_MsgPool.Clear();
  m_Game_MsgPool.Clear();
  m_List_ISendCommand.clear();
  // Bound to the virtual handlers, so a game's override is the one called.
  const struct {
    EGameCommand_Type type;
    void (WorldBase::*act)(const GameCommand&);
  } handlers[] = {
      {EGameCommand_Type::EC_BkMusicEft, &WorldBase::Play_BkMusicEft_Act},
      {EGameCommand_Type::EC_SoundEft, &WorldBase::Play_SoundEft_Act},
      {EGameCommand_Type::EC_GameStart_Finish, &WorldBase::GameStart_Finish_Act},
      {EGameCommand_Type::EC_GameOver_Finish, &WorldBase::GameOver_Finish_Act},
      {EGameCommand_Type::EC_GameStart, &WorldBase::GameStart_Act},
      {EGameCommand_Type::EC_GameOver, &WorldBase::GameOver_Act},
      {EGameCommand_Type::EC_SkeletonEft, &WorldBase::SkeletonEft_Act},
      {EGameCommand_Type::EC_PtcEft, &WorldBase::PtcEft_Act},
  };
  for (const auto& h : handlers) {
    // Copied because h refers to the local table, which is gone once Init returns, while the
    // lambda lives on in the pool.
    auto act = h.act;
    m_Game_MsgPool.AddEvent(static_cast<uint32_t>(h.type),
                            [this, act](const GameCommand* cmd, void*) { (this->*act)(*cmd); });
  }
  m_EWold_State = EWold_State::E_Prepare;
  return true;
}

bool WorldBase::Load(const Corvane::StartGame_Data& data) {
  m_StartGame_Data = data;
  const auto& players = data.m_ls_gameplayerdata();
  // True only for exactly two players: skins 5 and 5 give true, while 5 and 7, or three players
  // all with 5, give false.
  m_HasSameSkin = players.size() == 2 && players[0].skin() == players[1].skin();
  m_MainGamePlayerData.reset();
  m_HumanIds.clear();
  for (const auto& p : players) {
    // Should several players have type 0, the last one in the list becomes the main player.
    if (p.m_type() == kMainPlayer) m_MainGamePlayerData = p;
    if (p.m_type() == kMainPlayer || p.m_type() == kOtherPlayer) m_HumanIds.push_back(p.id());
  }
  // IsHumanPlayer does a binary search, which needs the ids in order.
  std::sort(m_HumanIds.begin(), m_HumanIds.end());
  return true;
}

void WorldBase::Update(float scaled, float /*unscaled*/) { Root_Bv().Update(scaled); }

bool WorldBase::Shut() {
  Root_Bv().Shut();
  return CBehaviour::Shut();
}

bool WorldBase::IsHumanPlayer(int id) const {
  // The sign is tested before the cast, since -1 would turn into 4294967295 and could match a real
  // id.
  return id >= 0 && std::binary_search(m_HumanIds.begin(), m_HumanIds.end(), static_cast<uint32_t>(id));
}

void WorldBase::HandleFrame(const Frame& frame) {
  for (const auto& cmd : frame.commands()) {
    if (!IsHumanPlayer(cmd.command_sender())) continue;
    m_Input_MsgPool.FireEvent(static_cast<uint32_t>(cmd.command_type()), &cmd, &frame);
  }
}

// Skips the human-player check and passes a null frame, so input handlers must not count on having
// one.
void WorldBase::HandleCommand(const Command& cmd) {
  m_Input_MsgPool.FireEvent(static_cast<uint32_t>(cmd.command_type()), &cmd, nullptr);
}

void WorldBase::HandleGameCommand(const GameCommand& cmd) {
  m_Game_MsgPool.FireEvent(static_cast<uint32_t>(cmd.Command_Type), &cmd, nullptr);
}

void WorldBase::SendCommand(const Command& cmd) {
  // The list holds plain pointers, so a sender has to be taken out before it is destroyed.
  for (auto* sender : m_List_ISendCommand) sender->SendCommand(cmd);
}

void WorldBase::PlayOneShotSafely(int assetId) {
  PresentSafely("Sound", [&] { Host().PlayOneShot(assetId); });
}

void WorldBase::LoadEftPool() {
  PresentSafely("LoadEftPool", [this] { Host().LoadEftPool(4102, 6100); });
}

void WorldBase::Play_BkMusicEft_Act(const GameCommand& cmd) {
  if (cmd.ILs_Data.size() != 1) return;
  PresentSafely("BkMusic", [&] { Host().PlayBkMusic(cmd.ILs_Data[0], true); });
}

void WorldBase::Play_SoundEft_Act(const GameCommand& cmd) {
  // One asset id is required and one pitch is optional: a single float of 1.5 sets the pitch to
  // 1.5, no float leaves it alone, and two floats make the whole command ignored.
  if (cmd.ILs_Data.size() != 1 || cmd.FLs_Data.size() > 1) return;
  PresentSafely("SoundEft", [&] {
    ISoundChannel* channel = Host().PlayOneShot(cmd.ILs_Data[0]);
    // A clip that did not load plays nothing, and there is no channel to pitch.
    if (channel != nullptr && cmd.FLs_Data.size() == 1) channel->SetPitch(cmd.FLs_Data[0]);
  });
}

void WorldBase::SkeletonEft_Act(const GameCommand& cmd) {
  if (cmd.ILs_Data.size() != 1) return;
  PresentSafely("SkeletonEft", [&] { Host().PlayAnimEft(cmd.ILs_Data[0], Host::Vector3(0, 0, 0), "animation"); });
}

// These do nothing here but are already bound in Init, so a game only needs to override them.
void WorldBase::PtcEft_Act(const GameCommand& /*cmd*/) {}
void WorldBase::GameStart_Act(const GameCommand& /*cmd*/) {}
void WorldBase::GameStart_Finish_Act(const GameCommand& /*cmd*/) {}
void WorldBase::GameOver_Act(const GameCommand& /*cmd*/) {}

void WorldBase::GameOver_Finish_Act(const GameCommand& /*cmd*/) {
  // The receiver gets a pointer into the world's own node, which lasts only until the next Init or
  // the world's end.
  Host().SendEvent_ToHotFix(IHotFixEventSink::GameOver_Msg, &WorldGameOverNode().GameOver_Data());
}

}  // namespace Corvane
