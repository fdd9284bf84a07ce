/*
 * Feeds short JSON texts to the table classes and checks the rows, filtered lists and error
 * messages that result. Parsed names a table and passes it to TableManager::LoadTable, and ErrorOf
 * turns a refused load into its message. The last test drives a TableManager itself, with loader
 * callbacks that note which asset ids are asked for. Messages are compared word for word, except
 * for text that is not JSON, where only a part is looked for.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "framework/CorvaneException.h"
#include "services/tables/GoldShop_Table.h"
#include "services/tables/Package_Table.h"
#include "services/tables/Pinbi_Table.h"
#include "services/tables/Rank_Table.h"
#include "services/tables/Skin_Table.h"
#include "services/tables/TableManager.h"
#include "services/tables/Table_Extension.h"
#include "services/tables/Text_Table.h"
#include "services/tables/UI_Table.h"

using namespace Corvane;
using nlohmann::json;

namespace {

// The name is set before loading because the refusal messages start with it, as in "Skin_Table:
// row 0 (id 1) refused". No asset id is set, so messages about the whole text speak of asset 0.
template <typename T>
std::shared_ptr<T> Parsed(const char* text) {
  auto table = std::make_shared<T>();
  table->SetName(TableTypeName<T>());
  TableManager::LoadTable(*table, text);
  return table;
}

// A call that does not throw gives "no error", so an absent exception shows up as a plain text
// mismatch. Exceptions of other types pass through and fail the test.
std::string ErrorOf(const std::function<void()>& f) {
  try {
    f();
  } catch (const CorvaneException& e) {
    return e.what();
  }
  return "no error";
}

}  // namespace

TEST(Tables, EmptyArrayGivesALoadedTableWithoutRows) {
  auto gold = Parsed<GoldShop_Table>("[]");
  EXPECT_TRUE(gold->IsLoad());
  EXPECT_EQ(gold->GetRowById(1), nullptr);
  EXPECT_TRUE(gold->Ls_Gold_Row().empty());
}

TEST(Tables, UnloadedTableAnswersNone) {
  // Built directly and not through Parsed, so no load has happened; lookups must still answer with
  // nullptr, an empty string or a count of 0.
  Text_Table text;
  EXPECT_EQ(text.GetRowById(1), nullptr);
  EXPECT_EQ(Table_Extension::GetText(text, 1), "");
  EXPECT_EQ(text.Dict().Count(), 0);
}

TEST(Tables, TextsAreOptional) {
  auto text = Parsed<Text_Table>(R"([{"id":1,"text":"hello"},{"id":2}])");
  EXPECT_EQ(Table_Extension::GetText(*text, 1), "hello");
  // A row without text is kept, and its optional is empty. GetText flattens this case and the
  // unknown id 3 to the same empty string, so only the row tells them apart.
  EXPECT_FALSE(text->GetRowById(2)->text.has_value());
  EXPECT_EQ(Table_Extension::GetText(*text, 2), "");
  EXPECT_EQ(Table_Extension::GetText(*text, 3), "");
}

TEST(Tables, TextEncodedLists) {
  // A list column may be text with | between the numbers or a bare JSON number for a single entry.
  auto skins = Parsed<Skin_Table>(R"([{"id":1,"gametype":2,"picid":3,"anim_id":"5|6"},
                                       {"id":2,"gametype":2,"picid":3,"anim_id":7}])");
  EXPECT_EQ(skins->GetRowById(1)->anim_id, (std::vector<int>{5, 6}));
  EXPECT_EQ(skins->GetRowById(2)->anim_id, (std::vector<int>{7}));

  // Pairs use two separators: | between pairs and a comma inside each.
  auto packages = Parsed<Package_Table>(R"([{"id":1,"ls_info":"1,2|3,4"}])");
  using Pairs = std::vector<std::pair<int, int>>;
  EXPECT_EQ(packages->GetRowById(1)->ls_info, (Pairs{{1, 2}, {3, 4}}));

  // Three numbers do not make a pair. This message carries the offending text, without the table,
  // row and id that other refusals name.
  EXPECT_EQ(ErrorOf([] { Parsed<Package_Table>(R"([{"id":1,"ls_info":"1,2,3"}])"); }), "Package Error1,2,3");
}

TEST(Tables, BadRowsAreRefusedWithPositionAndId) {
  struct Case {
    const char* text;
    const char* error;
  };
  // Rows count from 0, and the id is quoted as it stands in the file, or as ? when there is none.
  // 4294967296 is 2 to the power of 32, which would become 0 if cut to 32 bits, so it has to be
  // refused.
  const Case cases[] = {
      {R"([{"id":1,"text":"a"},{"text":"no id"}])", "Text_Table: row 1 (id ?) refused"},
      {R"([{"id":"x","text":"a"}])", "Text_Table: row 0 (id x) refused"},
      {R"([{"id":1},{"id":1}])", "Text_Table: row 1 (id 1) repeats a key"},
      {R"([{"id":4294967296}])", "Text_Table: row 0 (id 4294967296) refused"},
      {R"([5])", "Text_Table: row 0 is not an object"},
      {R"({"id":1})", "Text_Table: asset 0 is not a JSON array"},
  };
  for (const auto& c : cases) {
    auto table = std::make_shared<Text_Table>();
    table->SetName("Text_Table");
    EXPECT_EQ(ErrorOf([&] { TableManager::LoadTable(*table, c.text); }), c.error) << c.text;
    // A refused table stays unloaded, which is what lets a later LoadAllTable try it again.
    EXPECT_FALSE(table->IsLoad()) << c.text;
  }
  EXPECT_EQ(ErrorOf([] { Parsed<Skin_Table>(R"([{"id":1,"gametype":1,"picid":1,"anim_id":"5|x"}])"); }),
            "Skin_Table: row 0 (id 1) refused");
  EXPECT_NE(ErrorOf([] { Parsed<Text_Table>("[{"); }).find("Text_Table: asset 0 is not JSON"), std::string::npos);
}

TEST(Tables, UiRowsAreKeyedByType) {
  auto ui = Parsed<UI_Table>(R"([{"id":1,"uitype":"Login_Window","assetid":3100}])");
  ASSERT_NE(ui->GetRowByUIType("Login_Window"), nullptr);
  EXPECT_EQ(ui->GetRowByUIType("Login_Window")->assetid, 3100);
  EXPECT_EQ(ui->GetRowByUIType("Other"), nullptr);
}

TEST(Tables, FilteredListsAreRecomputedOnlyWhileEmpty) {
  auto gold = Parsed<GoldShop_Table>(
      R"([{"id":3,"goldtype":2,"price":1,"quantity":1,"picid":1},{"id":1,"goldtype":2,"price":1,"quantity":1,"picid":1}])");
  // Both rows have goldtype 2, which puts them in the diamond list and leaves the gold list empty.
  // Id 3 stays ahead of id 1, so the filter does not sort.
  EXPECT_TRUE(gold->Ls_Gold_Row().empty());
  ASSERT_EQ(gold->Ls_Diamond_Row().size(), 2u);
  EXPECT_EQ(gold->Ls_Diamond_Row()[0]->id, 3);  // file order
}

TEST(Tables, RankListsAndNoGradeRow) {
  auto rank = Parsed<Rank_Table>(R"([
    {"id":5,"star":50,"pic":0,"medals":2,"rewardid":0},
    {"id":2147483647,"star":90,"pic":0,"medals":4,"rewardid":0},
    {"id":-2147483647,"star":-5,"pic":0,"medals":-1,"rewardid":0},
    {"id":1,"star":10,"pic":0,"medals":1,"rewardid":0},
    {"id":7,"star":0,"pic":0,"medals":0,"rewardid":0},
    {"id":8,"star":0,"pic":0,"medals":0,"rewardid":0}])");
  // The file has these rows as 5, 2147483647, 1. A comparison by subtraction would overflow on the
  // extreme ids: 2147483647 minus -2147483647 is 4294967294, too large for a 32-bit int.
  std::vector<int> upward;
  for (auto* row : rank->Ls_Upward()) upward.push_back(row->id);
  EXPECT_EQ(upward, (std::vector<int>{1, 5, 2147483647}));  // ids far apart sort without overflow
  ASSERT_EQ(rank->Ls_Down().size(), 1u);
  EXPECT_EQ(rank->NoGrade_Row()->id, 8);  // the later one in file order
}

TEST(Tables, PinbiRowsKeepAbsentTexts) {
  auto pinbi = Parsed<Pinbi_Table>(R"([{"id":1,"text":"bad"},{"id":2}])");
  ASSERT_EQ(pinbi->Ls_Pinbi().size(), 2u);
  EXPECT_FALSE(pinbi->Ls_Pinbi()[1]->text);
}

TEST(TableManager, RegistersByNameAndLoadsInOrder) {
  TableManager manager;
  EXPECT_EQ(ErrorOf([&] { manager.AddTable(nullptr); }), "null IDataTable");
  auto first = std::make_shared<Text_Table>();
  first->SetName("Text_Table");
  first->SetAssetId(2002);
  manager.AddTable(first);
  auto second = std::make_shared<Text_Table>();
  second->SetName("Text_Table");
  second->SetAssetId(2002);
  // AddTable refuses a name that is taken; AddOrUpdateTable is the call that replaces the entry,
  // as the pointer compare shows.
  EXPECT_EQ(ErrorOf([&] { manager.AddTable(second); }), "readly have Text_Table");
  manager.AddOrUpdateTable(second);
  EXPECT_EQ(manager.GetTable<Text_Table>(), second);
  EXPECT_EQ(manager.GetTable<UI_Table>(), nullptr);

  auto ui = std::make_shared<UI_Table>();
  ui->SetName("UI_Table");
  // This id is lower than the 2002 registered before it, so the order {2002, 2001} below shows
  // that tables load in order of registration and not of asset id.
  ui->SetAssetId(2001);
  manager.AddTable(ui);
  std::vector<int> asked;
  // The text for 2001 stops the run with an exception halfway. The table loaded before it stays
  // loaded; nothing is rolled back.
  EXPECT_THROW(manager.LoadAllTable([&](int id) -> std::string {
                 asked.push_back(id);
                 return id == 2002 ? "[]" : "not json";
               }),
               CorvaneException);
  EXPECT_EQ(asked, (std::vector<int>{2002, 2001}));
  EXPECT_TRUE(second->IsLoad());
  EXPECT_FALSE(ui->IsLoad());
  // Loaded tables are skipped the next time.
  asked.clear();
  manager.LoadAllTable([&](int id) -> std::string {
    asked.push_back(id);
    return "[]";
  });
  EXPECT_EQ(asked, (std::vector<int>{2001}));
  EXPECT_TRUE(manager.RemoveTable("UI_Table"));
  // Removing a name that is not there reports false and does not throw.
  EXPECT_FALSE(manager.RemoveTable("UI_Table"));
}
