#include "tools/client/StandInWindows.h"

namespace Corvane::Client {

void PrintingAlertWindow::AlertAct(const std::string& message) {
  m_Shown.push_back(message);
  std::fprintf(m_Out, "window: AlertText_Window \"%s\"\n", message.c_str());
}

void PrintingAlertWindow::AlertAct(int textId) { AlertAct("text " + std::to_string(textId)); }

void PrintingAlertWindow::AlertCodeAct(int textId, int code) {
  AlertAct("text " + std::to_string(textId) + ", code " + std::to_string(code));
}

std::string Dump(const PrintingAlertWindow& alert, const PrintingBusyWindow& busy) {
  std::string text = "windows:";
  if (!alert.Shown().empty()) text += " AlertText_Window(\"" + alert.Shown().back() + "\")";
  if (busy.IsOpen()) text += " JuHua_Window";
  if (alert.Shown().empty() && !busy.IsOpen()) text += " none";
  return text;
}

}  // namespace Corvane::Client
