/*
 * Follows the online match from outside: a log listener, the event sink and a check per frame each
 * note what they see, and Finished() combines the notes. Begin has to hand over the procedure
 * machine before Frame does anything. Frame then looks for a login failure first, tries the start
 * button next and compares the current procedure with the last noted one at the end.
 */
#include "tools/client/HotFixRoad.h"

#include "app/Procedure_Game.h"
#include "app/Procedure_Login.h"
#include "app/Procedure_Main.h"
#include "app/hotfix/HotfixModule.h"
#include "ui/UIManagerComponent.h"
#include "ui/windows/Login_Window.h"

namespace Corvane::Client {

using GameMain::Procedure_Game;
using GameMain::Procedure_Main;

namespace {
// Text shorter than the prefix is not an error: substr cuts at the end, and the shorter piece
// compares unequal.
bool StartsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }
}  // namespace

HotFixRoad::HotFixRoad(std::FILE* out, std::function<void(const std::string&)> onProcedure)
    : m_Out(out), m_OnProcedure(std::move(onProcedure)) {
  // The module's own failures and the host's refusals arrive as errors in the log.
  m_Log = Host::LogConsole::Instance().AddMainThreadListener(
      [this](std::string_view message, std::string_view, Host::LogType type) {
        // Tested before the type filter below, so the line counts whatever log type it arrives
        // with.
        if (StartsWith(message, "lobby: replay stored (309)")) m_ReplayStored = true;
        if (type != Host::LogType::Error && type != Host::LogType::Exception) return;
        // The first failure is kept; later errors do not overwrite it.
        if (!m_Failure.empty()) return;
        if (StartsWith(message, "HotfixModule:") || StartsWith(message, "HotFix:") ||
            StartsWith(message, "match: failed:"))
          m_Failure = std::string(message);
      });
}

// The listener captures this, so it must not outlive the object.
HotFixRoad::~HotFixRoad() { Host::LogConsole::Instance().RemoveListener(m_Log); }

void HotFixRoad::SendEvent_ToHotFix(uint32_t eventId, const GameOver_Data* sender) {
  // Only the first game over is noted. A null sender still fills m_Result, with an empty record,
  // so the guard holds afterwards. The turns are read before the event goes on to the module,
  // which may answer by changing procedures.
  if (eventId == GameOver_Msg && !m_Result) {
    m_Result = sender ? *sender : GameOver_Data();
    auto* game = m_Fsm ? m_Fsm->GetState<Procedure_Game>() : nullptr;
    m_Turns = game && game->GamePlayer() ? game->GamePlayer()->FrameCount() : 0;
  }
  m_Module.SendEvent_ToHotFix(eventId, sender);
}

void HotFixRoad::Frame() {
  if (m_Fsm == nullptr || Finished()) return;
  if (auto* login = m_Fsm->GetState<GameMain::Procedure_Login>(); login && !login->Failure().empty()) {
    m_Failure = "the login stopped: " + login->Failure();
    return;
  }
  PressStart();
  WatchProcedure();
}

// The start button shows just before the host loads the module; the click then
// raises the login event that the module answers.
void HotFixRoad::PressStart() {
  // Tried again on later frames until both the module and the window are there; m_Pressed is set
  // only once the window is found.
  if (m_Pressed || !GameMain::HotfixModule::Instance()->IsLoad()) return;
  UIManagerComponent* ui = UIManagerComponent::Instance();
  Login_Window* window = ui ? ui->GetUI<Login_Window>() : nullptr;
  if (window == nullptr) return;
  m_Pressed = true;
  std::fprintf(m_Out, "login: the hot-fix module is loaded; start pressed (10)\n");
  window->StartClick();
}

// The module changes procedures from its own code; the road reads the machine.
void HotFixRoad::WatchProcedure() {
  auto* state = m_Fsm->CurrentState();
  std::string name;
  if (dynamic_cast<Procedure_Main*>(state)) name = "Procedure_Main";
  if (dynamic_cast<Procedure_Game*>(state)) name = "Procedure_Game";
  // Other procedures give an empty name and leave m_Current alone, so they are not reported.
  if (name.empty() || name == m_Current) return;
  m_Current = name;
  if (m_OnProcedure) m_OnProcedure(name);
  if (name == "Procedure_Game") m_Played = true;
  // The sequence Main, Game, Main finishes at the second Main; the first comes while m_Played is
  // still false.
  if (name == "Procedure_Main" && m_Played) m_Finished = true;
}

}  // namespace Corvane::Client
