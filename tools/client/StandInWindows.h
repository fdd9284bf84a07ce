#pragma once
// The alert window of start-up, before the UI exists: it prints what it shows and
// keeps it, so a start-up failure is seen in the road's output.
#include <cstdio>
#include <string>
#include <vector>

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

// The stand-in's window, one line, until the UI is up.
std::string Dump(const PrintingAlertWindow& alert);

}  // namespace Corvane::Client
