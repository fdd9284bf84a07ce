#pragma once
// The match player: a world, a recorder and the catch-up rule. Per rendered frame it
// turns once, or twice, four times or everything pending when it lags the newest
// known frame by more than 10, 15 or 20 frames.
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "lockstep/IHotFixEventSink.h"
#include "lockstep/ISendCommand.h"
#include "lockstep/PlayerBase.h"
#include "lockstep/PlayerInput.h"
#include "lockstep/WorldBase.h"
#include "lockstep/WorldPresentationHost.h"
#include "lockstep/windows/IWorldWindows.h"

namespace Corvane {

enum class EPlaySpeedMode : int { E_Mul_1 = 0, E_Mul_2 = 1, E_Mul_4 = 2, E_CatchUp = 3 };

class GamePlayer : public PlayerBase, public ISendCommand {
 public:
  using WorldFactory = std::function<std::unique_ptr<WorldBase>()>;

  // The mode and the number of turns for a player at frameCount whose recorder's
  // newest frame is endFrameId.
  static std::pair<EPlaySpeedMode, uint32_t> CatchUp(uint32_t frameCount, uint32_t endFrameId);

  // A new world for the game type, made by the factory registered for it; none for a
  // type nobody registered.
  static std::unique_ptr<WorldBase> Create_World(int gameType);
  static void RegisterWorld(int gameType, WorldFactory factory);
  static std::unique_ptr<PlayerInput> CreatePlayerInput(WorldBase* world, int gameType);

  bool Init() override;
  bool Shut() override;
  // The catch-up rule.
  void Update(float scaled, float unscaled) override;
  using PlayerBase::Update;
  // The world step.
  void Update(float seconds) override;
  // A turn, made only while the count is below the recorder's newest frame. A
  // failure inside the turn stops the player, so no turn ever runs twice.
  void GameFrameTurn(float seconds) override;
  void HandleFrame(const Frame& frame) override;
  void SendCommand(const Command& /*cmd*/) override {}
  // Loads recorder and world with the start data; false when the world refuses. The
  // concrete players' loads replace a match loaded before (see Unload).
  virtual bool Load(const StartGame_Data& data);

  // n turns of 1/30 s each.
  void GameFrameTurn_Mul(uint32_t n);

  WorldBase* World() const { return m_WorldBase.get(); }
  // Where the worlds this player makes send the hot-fix module's events, and the
  // windows they open; none drops the events and opens nothing. Both must outlive
  // the player's world.
  void SetHotFixSink(IHotFixEventSink* sink);
  void SetWorldWindows(IWorldWindows* windows);
  // A host for the worlds this player makes in place of the running client's
  // presentation host (none, the default); it must outlive the player's world.
  void SetWorldHost(IWorldHost* host) { m_WorldHostInstead = host; }
  EPlaySpeedMode PlaySpeedMode() const { return m_PlaySpeedMode; }
  // Called after every completed turn with the world and the turn's number, for
  // tools and tests that follow a match turn by turn (hashes, logs); none by default.
  using TurnObserver = std::function<void(WorldBase&, uint32_t turn)>;
  void SetTurnObserver(TurnObserver observer) { m_TurnObserver = std::move(observer); }
  // Why the player stopped on its own (a failed load or turn); empty otherwise.
  const std::string& Failure() const { return m_Failure; }

 protected:
  void Fail(const std::string& what);
  // Before a concrete load: a match loaded earlier is shut, unless it already was, and
  // its world dropped; the player is back at count 0, stopped and without failure.
  void Unload();
  void CatchUpRule();
  // Makes the world for the game type with its presentation host and windows, or
  // fails the load.
  bool MakeWorld(int gameType);

  EPlaySpeedMode m_PlaySpeedMode = EPlaySpeedMode::E_Mul_1;
  IHotFixEventSink* m_HotFixSink = nullptr;
  IWorldWindows* m_WorldWindows = nullptr;
  TurnObserver m_TurnObserver;
  IWorldHost* m_WorldHostInstead = nullptr;
  // Declared before the world, so the world goes first.
  std::unique_ptr<WorldPresentationHost> m_WorldHost;
  std::unique_ptr<WorldBase> m_WorldBase;
  std::string m_Failure;
};

}  // namespace Corvane
