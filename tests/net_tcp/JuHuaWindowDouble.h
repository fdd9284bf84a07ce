#pragma once
// A recording busy window for the lobby link tests: remembers whether it is open
// and how often it was opened and closed.
#include "net/IJuHuaWindow.h"

namespace Corvane {

class JuHuaWindowDouble : public IJuHuaWindow {
 public:
  void Open() override {
    m_IsOpen = true;
    ++m_Opened;
  }
  void Close() override {
    if (m_IsOpen) ++m_Closed;
    m_IsOpen = false;
  }
  bool IsOpen() const override { return m_IsOpen; }
  int Opened() const { return m_Opened; }
  int Closed() const { return m_Closed; }

 private:
  bool m_IsOpen = false;
  int m_Opened = 0;
  int m_Closed = 0;
};

}  // namespace Corvane
