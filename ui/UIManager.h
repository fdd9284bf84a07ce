#pragma once
// The UI's framework module: updated with the other modules each frame, it ticks
// the UI manager component's windows, and at shutdown destroys them all. It also
// holds the two tables windows read, looked up in the table manager on first use
// and kept once found.
#include <memory>

#include "framework/CorvaneModule.h"
#include "services/tables/Text_Table.h"
#include "services/tables/UI_Table.h"

namespace Corvane {

class UIManager : public CorvaneModule {
 public:
  void Update(float elapseSeconds, float realElapseSeconds) override;
  bool Shutdown() override;

  std::shared_ptr<Corvane::UI_Table> UI_Table();
  std::shared_ptr<Corvane::Text_Table> Text_Table();

 private:
  std::shared_ptr<Corvane::UI_Table> m_ui_table;
  std::shared_ptr<Corvane::Text_Table> m_text_table;
};

}  // namespace Corvane
