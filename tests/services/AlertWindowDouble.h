#pragma once
// TEST DOUBLE of the UI's shared alert window (the real one is the UI library's
// AlertText_Window): texts by id from the text table, a message at most every
// 0.5 s of host time, shown messages recorded for the test to read.
#include <string>
#include <vector>

#include "services/common/IAlertWindow.h"
#include "services/tables/Table_Extension.h"
#include "services/tables/Text_Table.h"

namespace Corvane::Testing {

class AlertWindowDouble : public IAlertWindow {
 public:
  explicit AlertWindowDouble(const Text_Table& texts) : m_Texts(texts) {}

  double now = 0;  // host time, set by the test
  std::vector<std::string> shown;
  int opened = 0;  // times the window was asked for

  void AlertAct(const std::string& message) override {
    if (m_Last >= 0 && now - m_Last < 0.5) return;
    m_Last = now;
    shown.push_back(message);
  }
  void AlertAct(int textId) override {
    if (m_Texts.GetRowById(textId)) AlertAct(Table_Extension::GetText(m_Texts, textId));
  }
  void AlertCodeAct(int textId, int code) override {
    if (m_Texts.GetRowById(textId)) AlertAct(Table_Extension::GetText(m_Texts, textId) + std::to_string(code));
  }

 private:
  const Text_Table& m_Texts;
  double m_Last = -1;
};

}  // namespace Corvane::Testing
