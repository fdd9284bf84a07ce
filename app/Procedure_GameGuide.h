#pragma once
// A guided practice match: a tutorial world played by the offline player, and
// nothing else (no handlers, no bundle or collector changes).
#include <cstdint>
#include <functional>
#include <map>
#include <memory>

#include "app/ProcedureBase.h"
#include "lockstep/AlonePlayer.h"

namespace GameMain {

class Procedure_GameGuide : public ProcedureBase {
 public:
  using HotFixAction = std::function<void(void*, void*)>;

  void OnInit(ProcedureOwner* /*fsm*/) override {}
  void OnUpdate(ProcedureOwner* fsm, float elapseSeconds, float realElapseSeconds) override;
  void OnDestroy(ProcedureOwner* fsm) override;

  // False when the tutorial world did not load.
  bool Load(const Corvane::StartGame_Data& data);
  // Throws on a second handler for the same id.
  void AddHotFixEvent(int id, HotFixAction handler);
  Corvane::AlonePlayer* GamePlayer() const { return m_GamePlayer.get(); }
  const Corvane::StartGame_Data& Cache_StartGame_Data() const { return m_Cache_StartGame_Data; }

 private:
  std::unique_ptr<Corvane::AlonePlayer> m_GamePlayer;
  Corvane::StartGame_Data m_Cache_StartGame_Data;
  std::map<uint32_t, HotFixAction> m_Dict_HotFixEvents;
};

}  // namespace GameMain
