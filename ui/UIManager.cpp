/*
 * Passes the module's frame tick and shutdown on to the UI manager component, and caches the
 * tables windows read.
 */
#include "ui/UIManager.h"

#include "framework/ModuleRegistry.h"
#include "services/tables/TableManager.h"
#include "ui/UIManagerComponent.h"

namespace Corvane {

void UIManager::Update(float elapseSeconds, float realElapseSeconds) {
  UIManagerComponent::Instance()->OnUpdate(elapseSeconds, realElapseSeconds);
}

bool UIManager::Shutdown() {
  UIManagerComponent::Instance()->DestroyAllActiveUI();
  return true;
}

namespace {
template <class T>
std::shared_ptr<T> Lookup(std::shared_ptr<T>& cache) {
  // A table not found leaves the cache empty, so the next call asks again; a found one is kept
  // alive by the shared pointer.
  if (!cache) cache = ModuleRegistry::Current().GetModule<TableManager>()->GetTable<T>();
  return cache;
}
}  // namespace

std::shared_ptr<Corvane::UI_Table> UIManager::UI_Table() { return Lookup(m_ui_table); }
std::shared_ptr<Corvane::Text_Table> UIManager::Text_Table() { return Lookup(m_text_table); }

}  // namespace Corvane
