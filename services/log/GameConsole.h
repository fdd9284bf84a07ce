#pragma once
// The debug console: keeps the main thread's log messages while enabled. Headless,
// the window is a model: its rectangle, its visibility (Escape toggles it) and the
// lines it would show, which Lines() gives with their colours.
#include <functional>
#include <string>
#include <vector>

#include "platform/host/math/Color.h"
#include "platform/host/scene/Component.h"
#include "platform/host/engine/LogConsole.h"
#include "platform/host/math/Vector2.h"
#include "services/log/ConsoleMessage.h"

namespace Corvane {

class GameConsole : public Host::Component {
 public:
  struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
  };
  struct Label {
    std::string text;
    std::string tooltip;
  };
  struct Line {
    std::string text;
    Host::Color color;
  };

  static constexpr int margin = 20;
  static constexpr int WindowId = 123456;
  static constexpr const char* WindowTitle = "Console";

  std::function<void()> onUpdateCallback;
  std::function<void()> onGUICallback;
  bool showGUI = true;
  bool scrollToBottom = true;
  bool collapse = false;
  Host::Vector2 scrollPos{};
  Rect windowRect{};
  Label clearLabel{"Clear", "Clear the contents of the console."};
  Label collapseLabel{"Collapse", "Hide repeated messages."};
  Label scrollToBottomLabel{"ScrollToBottom", "Scroll bar always at bottom"};

  GameConsole();

  void HandleLog(std::string_view message, std::string_view stackTrace, Host::LogType type);
  const std::vector<ConsoleMessage>& Entries() const { return entries; }
  void Clear() { entries.clear(); }

  // The window's content in drawing order: collapse skips an entry equal to the one
  // just before it; errors and exceptions red, warnings yellow, others white.
  std::vector<Line> ConsoleWindow() const;
  // One immediate-mode pass: nothing when hidden; else the GUI callback, then the
  // window's lines.
  std::vector<Line> OnGUI();
  // The vertical scroll position the window opens at.
  float ScrollY() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  std::vector<ConsoleMessage> entries;
  Host::LogConsole::ListenerId m_Listener = 0;
};

}  // namespace Corvane
