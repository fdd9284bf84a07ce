// Any text as every configuration table (2000 to 2014, and the two tables the
// registry knows but the game does not load): each loads or raises
// CorvaneException, and a loaded table holds one row per element, in file order,
// under the id the element gives exactly, with derived lists that agree.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "framework/CorvaneException.h"
#include "fuzz/FuzzCheck.h"
#include "fuzz/services/FuzzJson.h"
#include "lockstep/FrameArray_Table.h"
#include "lockstep/GameCommand_Table.h"
#include "services/tables/FreeProp_Table.h"
#include "services/tables/Gift_Table.h"
#include "services/tables/Gm_Table.h"
#include "services/tables/GoldShop_Table.h"
#include "services/tables/Head_Table.h"
#include "services/tables/Name_Table.h"
#include "services/tables/Package_Table.h"
#include "services/tables/Pic_Table.h"
#include "services/tables/Pinbi_Table.h"
#include "services/tables/PropShop_Table.h"
#include "services/tables/Prop_Table.h"
#include "services/tables/Rank_Table.h"
#include "services/tables/Skin_Table.h"
#include "services/tables/TableManager.h"
#include "services/tables/Text_Table.h"
#include "services/tables/UI_Table.h"

using namespace Corvane;

namespace {

// Turns a refusal into false, so callers can skip their checks. Only CorvaneException counts as a
// refusal; anything else thrown leaves the fuzz target and ends the run as a finding. A refused
// table must also report that it is not loaded.
bool Load(IDataTable& table, const std::string& text) {
  try {
    TableManager::LoadTable(table, text);
    return true;
  } catch (const CorvaneException&) {
    FUZZ_CHECK(!table.IsLoad());
    return false;
  }
}

// Rows of an id table: one per element, in file order, under the element's id.
template <class T>
std::unique_ptr<T> IdTable(const std::string& text, const nlohmann::json& root) {
  auto table = std::make_unique<T>();
  if (!Load(*table, text)) return nullptr;
  // The count is compared first because the loop indexes root by row number: with more rows than
  // elements, root[i] would read past the array.
  FUZZ_CHECK(static_cast<std::size_t>(table->Dict().Count()) == root.size());
  std::size_t i = 0;
  for (auto& row : table->Dict()) {
    // Int32 gives no value for a missing, fractional or out-of-range id, and an empty optional
    // equals no row.id, so a table that loads such an element fails here.
    FUZZ_CHECK(FuzzJson::Int32(root[i], "id") == row.id);
    // Comparing addresses also demands unique ids: if two rows shared id 7, the lookup could
    // return only one of them and the other would fail.
    FUZZ_CHECK(table->GetRowById(row.id) == &row);
    ++i;
  }
  return table;
}

// The lockstep tables keep rows by id: one per element, none under a made-up id.
template <class T>
std::unique_ptr<T> ByIdTable(const std::string& text, const nlohmann::json& root) {
  auto table = std::make_unique<T>();
  if (!Load(*table, text)) return nullptr;
  FUZZ_CHECK(table->Dict().size() == root.size());
  for (const auto& element : root) {
    const auto id = FuzzJson::Int32(element, "id");
    // The element's id is looked up rather than a position, so this holds in whatever order the
    // table keeps its rows.
    FUZZ_CHECK(id.has_value() && table->GetRowById(*id) != nullptr);
  }
  return table;
}

// Checks one direction only: no row in the list may break the rule. A matching row left out goes
// unnoticed, and an empty list passes.
template <class Row, class Pred>
void Filtered(const std::vector<Row*>& rows, Pred pred) {
  for (const Row* r : rows) FUZZ_CHECK(pred(*r));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  // With exceptions turned off, text that is not JSON comes back as a discarded value, tested
  // below.
  const nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
  // What the JSON reader refuses every table refuses.
  if (root.is_discarded() || !root.is_array()) {
    // One table stands for all of them here. An empty array does not come this way; it goes on to
    // every table.
    Prop_Table table;
    FUZZ_CHECK(!Load(table, text));
    return 0;
  }

  IdTable<Prop_Table>(text, root);
  IdTable<Text_Table>(text, root);
  IdTable<Pic_Table>(text, root);
  IdTable<PropShop_Table>(text, root);
  IdTable<FreeProp_Table>(text, root);
  IdTable<Gm_Table>(text, root);
  if (auto t = IdTable<Rank_Table>(text, root)) {
    const auto& up = t->Ls_Upward();
    Filtered(up, [](const Rank_Row& r) { return r.medals > 0; });
    // The order is by id, not by file: rows with ids 5 and 3, both with medals above 0, must be
    // listed as 3, 5. The strict comparison also rules out a row listed twice.
    for (std::size_t i = 1; i < up.size(); ++i) FUZZ_CHECK(up[i - 1]->id < up[i]->id);
    const auto& down = t->Ls_Down();
    Filtered(down, [](const Rank_Row& r) { return r.medals < 0; });
    for (std::size_t i = 1; i < down.size(); ++i) FUZZ_CHECK(down[i - 1]->id < down[i]->id);
    // A null result is accepted and checks nothing.
    if (const Rank_Row* none = t->NoGrade_Row()) FUZZ_CHECK(none->medals == 0);
  }
  if (auto t = IdTable<Skin_Table>(text, root)) {
    for (auto& row : t->Dict()) {
      FUZZ_CHECK(!row.anim_id.empty());
      const auto same = t->GetRowByGameType(row.gametype);
      // The search is by address, so the list must point at the table's own rows, not at copies.
      FUZZ_CHECK(std::find(same.begin(), same.end(), &row) != same.end());
    }
  }
  if (auto t = IdTable<GoldShop_Table>(text, root)) {
    Filtered(t->Ls_Gold_Row(), [](const GoldShop_Row& r) { return r.goldtype == 1; });
    Filtered(t->Ls_Diamond_Row(), [](const GoldShop_Row& r) { return r.goldtype == 2; });
  }
  IdTable<Package_Table>(text, root);
  if (auto t = IdTable<Head_Table>(text, root)) {
    Filtered(t->Ls_Head_Icon(), [](const Head_Row& r) { return r.headtype == 1; });
    Filtered(t->Ls_Head_Border(), [](const Head_Row& r) { return r.headtype == 2; });
  }
  if (auto t = IdTable<Name_Table>(text, root)) {
    for (const Name_Row* r : t->GetRowByNameType(1)) FUZZ_CHECK(r->nametype == 1);
  }
  if (auto t = IdTable<Gift_Table>(text, root)) {
    Filtered(t->Ls_Gift_Normal_Row(), [](const Gift_Row& r) { return r.gift_type == 1; });
    Filtered(t->Ls_Gift_DailyBox_Row(), [](const Gift_Row& r) { return r.gift_type == 2; });
  }
  if (auto t = IdTable<Pinbi_Table>(text, root)) FUZZ_CHECK(t->Ls_Pinbi().size() == root.size());
  {
    // Looked up by uitype instead of id, so IdTable does not fit. The uitype must be set before it
    // is dereferenced, and two rows cannot share one.
    UI_Table table;
    if (Load(table, text)) {
      FUZZ_CHECK(static_cast<std::size_t>(table.Dict().Count()) == root.size());
      for (auto& row : table.Dict()) FUZZ_CHECK(row.uitype && table.GetRowByUIType(*row.uitype) == &row);
    }
  }
  auto commands = ByIdTable<GameCommand_Table>(text, root);
  auto arrays = ByIdTable<FrameArray_Table>(text, root);
  // The cross-check needs both tables loaded from this same text. It may pass or raise
  // CorvaneException; either outcome is accepted.
  if (commands && arrays) {
    try {
      arrays->CheckGameCommands(*commands);
    } catch (const CorvaneException&) {
    }
  }
  return 0;
}
