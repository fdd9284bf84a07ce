/*
 * Holds the selection flag in each item and a back pointer to its group, while the group lists its
 * items by plain pointer. Adding sets the back pointer and RemoveAll clears it, so an item can
 * pass clicks on only in between.
 */
#pragma once
// A plain toggle group: selecting one item hides every other and shows it. Items
// change their looks by overriding Hide and Show.
#include <vector>

#include "platform/host/scene/GameObject.h"

namespace Corvane {

class IToggleGroup;

class IToggleItem {
 public:
  explicit IToggleItem(Host::GameObject* go = nullptr) : m_Go(go) {}
  virtual ~IToggleItem() = default;

  virtual void Select_Click();
  // An override must still clear the flag, here and likewise set it in Show, or GetSelectTog
  // reports the wrong item.
  virtual void Hide() { m_BSelect = false; }
  virtual void Show() { m_BSelect = true; }
  virtual void BeAdded(IToggleGroup* group) { m_TogGroup = group; }
  virtual void BeRemoved() { m_TogGroup = nullptr; }

  bool BSelect() const { return m_BSelect; }
  // Changes the flag alone: no Hide or Show runs and the other items keep theirs.
  void BSelect(bool on) { m_BSelect = on; }
  IToggleGroup* TogGroup() const { return m_TogGroup; }
  Host::GameObject* Go() const { return m_Go; }

 protected:
  bool m_BSelect = false;
  IToggleGroup* m_TogGroup = nullptr;
  Host::GameObject* m_Go = nullptr;
};

class IToggleGroup {
 public:
  void AddTogItem(IToggleItem& item);
  void Select_Click(IToggleItem& item);
  void SetDefault(int index);
  void SetDefault(IToggleItem& item) { Select_Click(item); }
  void SetTogSelect(int index);
  IToggleItem* GetSelectTog() const;
  void RemoveAll();
  const std::vector<IToggleItem*>& Ls_Togs() const { return m_Ls_Togs; }

 private:
  // Not owned: items must outlive their place in this list.
  std::vector<IToggleItem*> m_Ls_Togs;
};

}  // namespace Corvane
