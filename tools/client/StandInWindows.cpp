/*
 * Prints alerts and keeps them in order, in place of a real alert window; the overloads with a
 * text id build a string and pass it to the first one.
 */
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

// Shows only the latest alert, though all are kept.
std::string Dump(const PrintingAlertWindow& alert) {
  return alert.Shown().empty() ? "windows: none" : "windows: AlertText_Window(\"" + alert.Shown().back() + "\")";
}

}  // namespace Corvane::Client
