/*
 * Collects log messages between OnEnable and OnDisable and turns them into coloured lines when
 * drawn. The listener appends to entries, and each visible OnGUI pass rebuilds its lines from the
 * whole list, so collapse hides repeats without deleting them.
 */
#include "services/log/GameConsole.h"

#include "platform/host/engine/Engine.h"

namespace Corvane {

GameConsole::GameConsole() {
  const Host::Display& display = Host::Engine::Current().GetDisplay();
  const float w = static_cast<float>(display.Width());
  const float h = static_cast<float>(display.Height());
  // The right half of the screen less a margin on each side: 1920 by 1080 gives x 980, y 20, width
  // 920 and height 1040.
  windowRect = {w * 0.5f + margin, margin, w * 0.5f - 2 * margin, h - 2 * margin};
}

void GameConsole::OnEnable() {
  m_Listener = Host::LogConsole::Instance().AddMainThreadListener(
      [this](std::string_view message, std::string_view stackTrace, Host::LogType type) {
        HandleLog(message, stackTrace, type);
      });
}

void GameConsole::OnDisable() {
  Host::LogConsole::Instance().RemoveListener(m_Listener);
  m_Listener = 0;
}

void GameConsole::Update() {
  if (Host::Engine::Current().GetInput().GetKeyUp(Host::KeyCode::Escape)) showGUI = !showGUI;
  if (onUpdateCallback) onUpdateCallback();
}

void GameConsole::HandleLog(std::string_view message, std::string_view stackTrace, Host::LogType type) {
  entries.push_back({std::string(message), std::string(stackTrace), type});
}

float GameConsole::ScrollY() const { return scrollToBottom ? 100.0f * static_cast<float>(entries.size()) : scrollPos.y; }

std::vector<GameConsole::Line> GameConsole::ConsoleWindow() const {
  std::vector<Line> lines;
  for (size_t i = 0; i < entries.size(); ++i) {
    const ConsoleMessage& entry = entries[i];
    // Compares with the stored neighbour and ignores the type: A, A, B, A shows as A, B, A.
    if (collapse && i > 0 && entry.message == entries[i - 1].message) continue;
    Host::Color color = Host::Color::White();
    if (entry.type == Host::LogType::Error || entry.type == Host::LogType::Exception) color = {1, 0, 0, 1};
    if (entry.type == Host::LogType::Warning) color = {1, 0.92f, 0.016f, 1};
    lines.push_back({entry.type == Host::LogType::Exception ? entry.message + " || " + entry.stackTrace : entry.message,
                     color});
  }
  return lines;
}

std::vector<GameConsole::Line> GameConsole::OnGUI() {
  if (!showGUI) return {};
  // Runs before the lines are built, so a Clear made in it shows in the same pass.
  if (onGUICallback) onGUICallback();
  return ConsoleWindow();
}

}  // namespace Corvane
