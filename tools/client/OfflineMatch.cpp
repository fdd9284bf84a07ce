/*
 * Plays the configured start data without any network. Begin enters and loads the game procedure,
 * the event sink notes the game over, and Update then closes the match from outside the world's
 * turn. Configure must come before Begin, which reads the start data it stored.
 */
#include "tools/client/OfflineMatch.h"

#include "app/Procedure_Game.h"
#include "app/Procedure_Main.h"

namespace Corvane::Client {

using GameMain::Procedure_Game;
using GameMain::Procedure_Main;

void OfflineMatch::Configure(StartGame_Data start, std::FILE* out, std::function<void(const std::string&)> onProcedure) {
  m_Start = std::move(start);
  m_Out = out;
  m_OnProcedure = std::move(onProcedure);
}

void OfflineMatch::ChangeTo(const std::string& name) {
  if (m_OnProcedure) m_OnProcedure(name);
}

void OfflineMatch::Begin(GameMain::ProcedureOwner& fsm) {
  m_Fsm = &fsm;
  fsm.ChangeState(&ClassOf<Procedure_Main>());
  ChangeTo("Procedure_Main");
  auto game = std::make_shared<Procedure_Game>();
  game->IServer_Type(Procedure_Game::OfflineServerType);
  // The procedure has to be on the machine before the change to it, and needs its load data before
  // Load.
  fsm.AddFsmState(game);
  fsm.ChangeState(&ClassOf<Procedure_Game>());
  ChangeTo("Procedure_Game");
  game->SetLoadData(GameMain::Msg::RoomData(), m_Start);
  std::fprintf(m_Out, "match: game type %d, seed %d, offline (AlonePlayer)\n", m_Start.m_game_type(), m_Start.m_seed());
  if (!game->Load()) {
    Fail(game->LoadFailure());
    return;
  }
  m_Step = Step::Playing;
}

void OfflineMatch::SendEvent_ToHotFix(uint32_t eventId, const GameOver_Data* sender) {
  // Events before the load has succeeded, or after the first game over, are ignored.
  if (eventId != GameOver_Msg || m_Step != Step::Playing) return;
  m_Result = sender ? *sender : GameOver_Data();
  m_Step = Step::GameOver;  // acted on between frames, never inside the world's turn
}

void OfflineMatch::Update() {
  if (m_Fsm == nullptr || m_Step != Step::GameOver) return;
  auto* game = m_Fsm->GetState<Procedure_Game>();
  // Read before Finish, which removes the game procedure that holds the player.
  m_Turns = game && game->GamePlayer() ? game->GamePlayer()->FrameCount() : 0;
  std::fprintf(m_Out, "match: game over after %u turns\n", m_Turns);
  Finish();
}

void OfflineMatch::Finish() {
  // Leaves the game procedure before removing it.
  m_Fsm->ChangeState(&ClassOf<Procedure_Main>());
  ChangeTo("Procedure_Main");
  m_Fsm->RemoveFsmState(&ClassOf<Procedure_Game>());
  m_Step = Step::Done;
  m_Finished = true;
}

void OfflineMatch::Fail(const std::string& why) {
  m_Failure = why;
  std::fprintf(m_Out, "match: failed: %s\n", why.c_str());
  m_Step = Step::Done;
  // A failed load also counts as finished; Failure() tells the two endings apart.
  m_Finished = true;
}

}  // namespace Corvane::Client
