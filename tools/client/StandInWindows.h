#pragma once
// Windows that print instead of showing, wired in the UI's place: the shared alert
// window and the lobby link's busy window. Each keeps what it showed, and Dump()
// lists what is open, as the road prints at every procedure change.
#include <cstdio>
#include <string>
#include <vector>

#include "net/IJuHuaWindow.h"
#include "services/common/IAlertWindow.h"

namespace Corvane::Client {

class PrintingAlertWindow : public IAlertWindow {
 public:
  explicit PrintingAlertWindow(std::FILE* out) : m_Out(out) {}
  void AlertAct(const std::string& message) override;
  void AlertAct(int textId) override;
  void AlertCodeAct(int textId, int code) override;
  const std::vector<std::string>& Shown() const { return m_Shown; }

 private:
  std::FILE* m_Out;
  std::vector<std::string> m_Shown;
};

class PrintingBusyWindow : public IJuHuaWindow {
 public:
  void Open() override { m_Open = true; }
  void Close() override { m_Open = false; }
  bool IsOpen() const override { return m_Open; }

 private:
  bool m_Open = false;
};

// The open stand-in windows, one line.
std::string Dump(const PrintingAlertWindow& alert, const PrintingBusyWindow& busy);

}  // namespace Corvane::Client
