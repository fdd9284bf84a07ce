#pragma once
// The host-side singleton of the table registry; loads every registered table.
#include "framework/Singleton.h"
#include "services/tables/TableManager.h"

namespace Corvane {

class TableManagerComponent : public Singleton<TableManagerComponent> {
 public:
  Corvane::TableManager* TableManager();
  // Parses every registered table not loaded yet from its text asset.
  void LoadAllTable();

 protected:
  // Throws "TableManager NULL " when the registry gives no module.
  void Awake() override;

 private:
  Corvane::TableManager* m_tbm = nullptr;
};

}  // namespace Corvane
