#include "lockstep/GamePlayer.h"

#include <exception>
#include <map>

#include "framework/DebugHandler.h"
#include "platform/host/scene/SceneGraph.h"
#include "services/GameConstant.h"

namespace Corvane {
namespace {
std::map<int, GamePlayer::WorldFactory>& Factories() {
  static std::map<int, GamePlayer::WorldFactory> factories;
  return factories;
}
}  // namespace

std::pair<EPlaySpeedMode, uint32_t> GamePlayer::CatchUp(uint32_t frameCount, uint32_t endFrameId) {
  // 64-bit sums: a count near the top of the range must not wrap into a catch-up.
  const uint64_t f = frameCount;
  const uint64_t e = endFrameId;
  if (f + GameConstant::FrameTolerate < e)
    return {EPlaySpeedMode::E_CatchUp, static_cast<uint32_t>(e - f)};
  if (f + GameConstant::Play_Mul4_Trg < e) return {EPlaySpeedMode::E_Mul_4, GameConstant::Play_Mul_4};
  if (f + GameConstant::Play_Mul2_Trg < e) return {EPlaySpeedMode::E_Mul_2, GameConstant::Play_Mul_2};
  return {EPlaySpeedMode::E_Mul_1, GameConstant::Play_Mul_1};
}

std::unique_ptr<WorldBase> GamePlayer::Create_World(int gameType) {
  auto it = Factories().find(gameType);
  if (it == Factories().end() || !it->second) return nullptr;
  return it->second();
}

void GamePlayer::RegisterWorld(int gameType, WorldFactory factory) { Factories()[gameType] = std::move(factory); }

std::unique_ptr<PlayerInput> GamePlayer::CreatePlayerInput(WorldBase* world, int gameType) {
  if (gameType == EWold_RiverCrossing) return std::make_unique<TapInput>(world);
  if (gameType == EWold_PingPong) return std::make_unique<TouchInput>(world);
  return std::make_unique<KeyBoardInput>(world);
}

bool GamePlayer::Init() {
  m_PlaySpeedMode = EPlaySpeedMode::E_Mul_1;
  m_Failure.clear();
  return PlayerBase::Init();
}

bool GamePlayer::Shut() { return PlayerBase::Shut(); }

void GamePlayer::Fail(const std::string& what) {
  m_Failure = what;
  Stop();
  DebugHandler::LogError(what);
}

void GamePlayer::Unload() {
  if (!m_PlayerRecoder && !m_WorldBase) return;
  // The set holds the old parts by reference: shut them while they still live (a shut
  // player's set is empty already), then the load's new parts replace them.
  m_CB_Set.Shut();
  GamePlayer::Init();
  m_WorldBase.reset();
  m_WorldHost.reset();
}

void GamePlayer::SetHotFixSink(IHotFixEventSink* sink) {
  m_HotFixSink = sink;
  if (m_WorldHost) m_WorldHost->SetSink(sink);
}

void GamePlayer::SetWorldWindows(IWorldWindows* windows) {
  m_WorldWindows = windows;
  if (m_WorldBase) m_WorldBase->SetWindows(windows);
}

bool GamePlayer::MakeWorld(int gameType) {
  m_WorldBase = Create_World(gameType);
  m_WorldHost.reset();
  if (!m_WorldBase) {
    Fail("No world for game type " + std::to_string(gameType));
    return false;
  }
  if (m_WorldHostInstead == nullptr) m_WorldHost = std::make_unique<WorldPresentationHost>(*m_WorldBase, m_HotFixSink);
  m_WorldBase->SetHost(m_WorldHostInstead != nullptr ? m_WorldHostInstead : m_WorldHost.get());
  m_WorldBase->SetWindows(m_WorldWindows);
  return true;
}

bool GamePlayer::Load(const StartGame_Data& data) {
  if (!m_PlayerRecoder || !m_WorldBase) {
    Fail("Load without recorder or world");
    return false;
  }
  m_PlayerRecoder->Load(data);
  if (!m_WorldBase->Load(data)) {
    Fail("World refused the start data");
    return false;
  }
  return true;
}

void GamePlayer::Update(float seconds) {
  if (m_WorldBase) m_WorldBase->Update(seconds, seconds);
  // The turn's one collision step: after the world's node tree, before the frame's commands.
  if (m_WorldBase && Host::SceneGraph::HasCurrent()) Host::SceneGraph::Current().Collisions().Step(seconds);
}

void GamePlayer::HandleFrame(const Frame& frame) {
  if (m_WorldBase) m_WorldBase->HandleFrame(frame);
}

void GamePlayer::GameFrameTurn(float seconds) {
  // After a failed turn nothing turns again, not even manual stepping.
  if (!m_Failure.empty() || !m_PlayerRecoder || m_FrameCount >= m_PlayerRecoder->End_FrameId()) return;
  try {
    PlayerBase::GameFrameTurn(seconds);
  } catch (const std::exception& e) {
    Fail("Frame turn " + std::to_string(m_FrameCount + 1) + " failed: " + e.what());
    return;
  }
  if (m_TurnObserver && m_WorldBase) m_TurnObserver(*m_WorldBase, m_FrameCount);
}

void GamePlayer::GameFrameTurn_Mul(uint32_t n) {
  for (uint32_t i = 0; i < n; ++i) GameFrameTurn(GameConstant::DeltaTimeF);
}

void GamePlayer::CatchUpRule() {
  if (!m_PlayerRecoder) return;
  const auto [mode, turns] = CatchUp(m_FrameCount, m_PlayerRecoder->End_FrameId());
  m_PlaySpeedMode = mode;
  // A failed turn stops the player; the remaining turns of this update are not made.
  for (uint32_t i = 0; i < turns && !m_IsStop; ++i) GameFrameTurn(GameConstant::DeltaTimeF);
}

void GamePlayer::Update(float /*scaled*/, float /*unscaled*/) {
  if (m_IsStop) return;
  CatchUpRule();
}

}  // namespace Corvane
