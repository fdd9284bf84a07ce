/*
 * Runs one offline match: Load builds a fresh player, wires it from the shell seams and starts it,
 * OnUpdate drives it, and OnDestroy shuts and frees it.
 */
#include "app/Procedure_GameGuide.h"

#include "app/ShellSeams.h"
#include "framework/CorvaneException.h"

namespace GameMain {

bool Procedure_GameGuide::Load(const Corvane::StartGame_Data& data) {
  m_Cache_StartGame_Data = data;
  // A repeated Load shuts the previous player before the new one replaces it.
  if (m_GamePlayer) m_GamePlayer->Shut();
  m_GamePlayer = std::make_unique<Corvane::AlonePlayer>();
  const ShellSeams& seams = ShellSeams::Current();
  // The seams are handed over before Init and Load, so both run with them in place.
  m_GamePlayer->SetHotFixSink(seams.hotFixSink);
  m_GamePlayer->SetWorldWindows(seams.worldWindows);
  if (seams.worldHost) m_GamePlayer->SetWorldHost(seams.worldHost);
  m_GamePlayer->Init();
  if (!m_GamePlayer->Load(data)) return false;
  m_GamePlayer->Play();
  return true;
}

void Procedure_GameGuide::AddHotFixEvent(int id, HotFixAction handler) {
  // A negative id wraps to a large key, -1 to 4294967295, while the exception text keeps the
  // signed number.
  const auto key = static_cast<uint32_t>(id);
  if (m_Dict_HotFixEvents.count(key) != 0)
    throw Corvane::CorvaneException("An item with the same key has already been added. Key: " + std::to_string(id));
  m_Dict_HotFixEvents.emplace(key, std::move(handler));
}

void Procedure_GameGuide::OnUpdate(ProcedureOwner* fsm, float elapseSeconds, float realElapseSeconds) {
  ProcedureBase::OnUpdate(fsm, elapseSeconds, realElapseSeconds);
  if (m_GamePlayer) m_GamePlayer->Update(elapseSeconds, realElapseSeconds);
}

void Procedure_GameGuide::OnDestroy(ProcedureOwner* fsm) {
  if (m_GamePlayer) {
    m_GamePlayer->Shut();
    m_GamePlayer.reset();
  }
  ProcedureBase::OnDestroy(fsm);
}

}  // namespace GameMain
