/*
 * Keeps a list of items and passes selection between them: a click on an item goes to its group,
 * which hides the rest and shows that item.
 */
#include "ui/widgets/IToggleGroup.h"

namespace Corvane {

void IToggleItem::Select_Click() {
  if (m_TogGroup != nullptr) m_TogGroup->Select_Click(*this);
}

void IToggleGroup::AddTogItem(IToggleItem& item) {
  m_Ls_Togs.push_back(&item);
  item.BeAdded(this);
}

// The chosen item is shown last, and it need not be in the list.
void IToggleGroup::Select_Click(IToggleItem& item) {
  for (IToggleItem* other : m_Ls_Togs)
    if (other != &item) other->Hide();
  item.Show();
}

// An index outside the list selects nothing.
void IToggleGroup::SetDefault(int index) {
  if (index >= 0 && index < static_cast<int>(m_Ls_Togs.size())) Select_Click(*m_Ls_Togs[static_cast<size_t>(index)]);
}

void IToggleGroup::SetTogSelect(int index) {
  // Goes through the item's virtual Select_Click, so an override runs; SetDefault calls the group
  // directly.
  if (index >= 0 && index < static_cast<int>(m_Ls_Togs.size())) m_Ls_Togs[static_cast<size_t>(index)]->Select_Click();
}

// The first selected item in the order of adding, or null when none is.
IToggleItem* IToggleGroup::GetSelectTog() const {
  for (IToggleItem* item : m_Ls_Togs)
    if (item->BSelect()) return item;
  return nullptr;
}

void IToggleGroup::RemoveAll() {
  for (IToggleItem* item : m_Ls_Togs) item->BeRemoved();
  m_Ls_Togs.clear();
}

}  // namespace Corvane
