#pragma once
// The base of every game world: start data, the node tree (clock, trigger scheduler,
// players, rules, views), the input and game-command event pools, the senders its
// buttons use, its state, its seeded random source and its game-over node.
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "framework/CBehaviour.h"
#include "framework/CNodeBehaviour.h"
#include "framework/EventMsgPool.h"
#include "framework/RootBehaviour.h"
#include "lockstep/EWold_State.h"
#include "lockstep/GameCommand.h"
#include "lockstep/IHandleCommand.h"
#include "lockstep/IHandleFrame.h"
#include "lockstep/ISendCommand.h"
#include "lockstep/IWorldHost.h"
#include "lockstep/WoldTime.h"
#include "lockstep/WorldGameOverNode.h"
#include "lockstep/WorldRandom.h"
#include "lockstep/World_TimeTrigger.h"
#include "lockstep/windows/IWorldWindows.h"

namespace Corvane {

class EftCache;

class WorldBase : public CBehaviour, public IHandleFrame, public IHandleCommand {
 public:
  using InputPool = EventMsgPool<const Command*, const Frame*>;
  using GamePool = EventMsgPool<const GameCommand*, void*>;

  WorldBase();
  ~WorldBase() override;

  bool Init() override;
  virtual bool Load(const Corvane::StartGame_Data& data);
  void Update(float scaled, float unscaled) override;
  bool Shut() override;

  // Fires each command of the frame, in order, into the input pool by its type.
  // Only commands of the match's human players act.
  void HandleFrame(const Frame& frame) override;
  void HandleCommand(const Command& cmd) override;
  virtual void HandleGameCommand(const GameCommand& cmd);
  // Hands cmd to every sender of the world (the match's frame source).
  void SendCommand(const Command& cmd);

  void AddEvent_Input(uint32_t type, const InputPool::Action& act) { m_Input_MsgPool.AddEvent(type, act); }
  void AddEvent_Game(uint32_t type, const GamePool::Action& act) { m_Game_MsgPool.AddEvent(type, act); }
  void RemoveEvent_Input(uint32_t type, const InputPool::Action& act) { m_Input_MsgPool.RemoveEvent(type, act); }
  void RemoveEvent_Game(uint32_t type, const GamePool::Action& act) { m_Game_MsgPool.RemoveEvent(type, act); }

  virtual void LoadEftPool();
  // Plays a one-shot sound; a clip or asset that fails is logged and skipped.
  void PlayOneShotSafely(int assetId);
  virtual void Play_BkMusicEft_Act(const GameCommand& cmd);
  virtual void Play_SoundEft_Act(const GameCommand& cmd);
  virtual void SkeletonEft_Act(const GameCommand& cmd);
  virtual void PtcEft_Act(const GameCommand& cmd);
  virtual void GameStart_Act(const GameCommand& cmd);
  virtual void GameStart_Finish_Act(const GameCommand& cmd);
  virtual void GameOver_Act(const GameCommand& cmd);
  virtual void GameOver_Finish_Act(const GameCommand& cmd);

  // A digest of everything that decides the match (positions, lives, scores,
  // random state), the same on every client after the same turns; each game gives
  // its own. Tools and tests compare it turn by turn; 0 for a world without one.
  virtual uint64_t StateHash() { return 0; }

  EWold_State Wold_State() const { return m_EWold_State; }
  void SetWold_State(EWold_State state) { m_EWold_State = state; }
  Corvane::WoldTime* WoldTime() const { return m_WoldTime; }
  // The world's effect pools, made by each game with its tree; none before.
  virtual Corvane::EftCache* EftCache() const { return m_EftCache; }
  Corvane::WorldRandom& WorldRandom();
  Corvane::WorldGameOverNode& WorldGameOverNode();
  const std::optional<GamePlayerData>& MainGamePlayerData() const { return m_MainGamePlayerData; }
  uint32_t MainGamePlayerId() const { return m_MainGamePlayerData ? m_MainGamePlayerData->id() : 0; }
  const Corvane::StartGame_Data& StartGame_Data() const { return m_StartGame_Data; }
  bool HasSameSkin() const { return m_HasSameSkin; }
  RootBehaviour<WorldBase>& Root_Bv();
  InputPool& Input_MsgPool() { return m_Input_MsgPool; }
  GamePool& Game_MsgPool() { return m_Game_MsgPool; }
  std::vector<ISendCommand*>& List_ISendCommand() { return m_List_ISendCommand; }
  Corvane::World_TimeTrigger* World_TimeTrigger() const { return m_TimeTrigger; }
  bool IsHumanPlayer(int id) const;

  IWorldHost& Host() const { return *m_Host; }
  void SetHost(IWorldHost* host) { m_Host = host != nullptr ? host : &IWorldHost::Silent(); }
  // The windows the world opens and calls (head-up displays, ping, guides).
  IWorldWindows& Windows() const { return *m_Windows; }
  void SetWindows(IWorldWindows* windows) { m_Windows = windows != nullptr ? windows : &IWorldWindows::None(); }

  // Makes a node the world owns for as long as its tree lives and adds it under
  // parent (the root when none is given).
  template <class T, class... Args>
  T* MakeNode(CNodeBehaviour* parent, Args&&... args) {
    auto node = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = node.get();
    m_OwnedNodes.push_back(std::move(node));
    (parent != nullptr ? parent : &Root_Bv())->Add(raw);
    return raw;
  }

 protected:
  void SetWoldTime(Corvane::WoldTime* time) { m_WoldTime = time; }
  void SetWorld_TimeTrigger(Corvane::World_TimeTrigger* trigger) { m_TimeTrigger = trigger; }
  void SetEftCache(Corvane::EftCache* cache) { m_EftCache = cache; }

  EWold_State m_EWold_State = EWold_State::E_Prepare;
  Corvane::WoldTime* m_WoldTime = nullptr;
  Corvane::EftCache* m_EftCache = nullptr;
  std::unique_ptr<Corvane::WorldRandom> m_WorldRandom;
  Corvane::WorldGameOverNode* m_WorldGameOverNode = nullptr;
  std::optional<GamePlayerData> m_MainGamePlayerData;
  Corvane::StartGame_Data m_StartGame_Data;
  Corvane::World_TimeTrigger* m_TimeTrigger = nullptr;
  bool m_HasSameSkin = false;
  std::unique_ptr<RootBehaviour<WorldBase>> m_Root_Bv;
  InputPool m_Input_MsgPool;
  GamePool m_Game_MsgPool;
  std::vector<ISendCommand*> m_List_ISendCommand;

 private:
  std::vector<std::unique_ptr<CNodeBehaviour>> m_OwnedNodes;
  std::vector<uint32_t> m_HumanIds;  // sorted
  IWorldHost* m_Host = &IWorldHost::Silent();
  IWorldWindows* m_Windows = &IWorldWindows::None();
};

}  // namespace Corvane
