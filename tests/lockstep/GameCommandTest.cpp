/*
 * Checks how command rows and frame arrays are read from JSON, how a row is copied through a pool,
 * and how the two tables are matched against each other. Single rows go through ParseRow as key
 * and value pairs, whole tables through ParseTable as a parsed array. Input that cannot be read is
 * expected to end in a CorvaneException, while empty list items are passed over. The last case
 * joins both tables: each is parsed on its own first, and the references are compared afterwards.
 */
#include <gtest/gtest.h>

#include <vector>

#include "lockstep/FrameArray_Table.h"
#include "lockstep/GameCommand_Table.h"

namespace Corvane {
namespace {

// Empty items vanish wherever they stand: "5,,7," gives 5 and 7, with nothing for the double or
// the trailing comma, and an empty text gives an empty list.
TEST(GameCommandTableTest, ListsSkipEmptyItems) {
  struct Case { const char* ints; const char* floats; std::vector<int> i; std::vector<float> f; };
  const std::vector<Case> cases = {
      {"5,,7,", "", {5, 7}, {}},
      {"", "0.5,,1.25", {}, {0.5f, 1.25f}},
      {"-3", "-0.0", {-3}, {-0.0f}},
  };
  for (const auto& c : cases) {
    GameCommand row;
    row.ParseRow({{"id", 1}, {"Command_Type", 100}, {"CommandSender", 0}, {"ILs_Data", c.ints},
                  {"FLs_Data", c.floats}});
    EXPECT_EQ(row.ILs_Data, c.i) << c.ints;
    EXPECT_EQ(row.FLs_Data, c.f) << c.floats;
  }
}

// Each text breaks one rule: a list item that is not a number, a number with a trailing suffix, a
// repeated id, a missing id, or a value outside the 32-bit signed range. 2147483648 is the
// smallest positive value that no longer fits.
TEST(GameCommandTableTest, MalformedRowsAndDuplicateIdsAbortTheParse) {
  const std::vector<const char*> bad = {
      R"([{"id": 1, "Command_Type": 1, "CommandSender": 0, "ILs_Data": "1,x", "FLs_Data": ""}])",
      R"([{"id": 1, "Command_Type": 1, "CommandSender": 0, "ILs_Data": "", "FLs_Data": "1.5f"}])",
      R"([{"id": 1, "Command_Type": 1, "CommandSender": 0},
          {"id": 1, "Command_Type": 2, "CommandSender": 0}])",
      R"([{"Command_Type": 1, "CommandSender": 0}])",
      // Found by fuzz_tables: read as id -1 before.
      R"([{"id": 18446744073709551615, "Command_Type": 1, "CommandSender": 0}])",
      R"([{"id": 1, "Command_Type": 9223372036854775808, "CommandSender": 0}])",
      R"([{"id": 2147483648, "Command_Type": 1, "CommandSender": 0}])",
  };
  for (const char* text : bad) {
    // A new table for each text, so IsLoad() tells about this parse alone.
    GameCommand_Table table;
    EXPECT_THROW(table.ParseTable(nlohmann::json::parse(text)), CorvaneException) << text;
    EXPECT_FALSE(table.IsLoad());
  }
}

TEST(GameCommandTableTest, CopyIsPooledAndLeavesTheRowUntouched) {
  GameCommand row;
  row.Id = 3;
  row.Command_Type = EGameCommand_Type::EC_SoundEft;
  row.CommandSender = 9;
  row.ILs_Data = {1, 2};
  row.FLs_Data = {0.5f};
  GameCommand* copy = row.Copy();
  EXPECT_EQ(copy->Id, 3);
  EXPECT_EQ(copy->Command_Type, EGameCommand_Type::EC_SoundEft);
  EXPECT_EQ(copy->CommandSender, 9);
  EXPECT_EQ(copy->ILs_Data, row.ILs_Data);
  EXPECT_EQ(copy->FLs_Data, row.FLs_Data);
  copy->Recycle();
  // Recycling clears the copy, so the row keeps its list only if the copy had its own.
  EXPECT_EQ(row.ILs_Data, (std::vector<int>{1, 2}));
  GameCommand* again = GameCommand::Create();  // the recycled one, cleared
  EXPECT_EQ(again, copy);
  EXPECT_EQ(again->Command_Type, EGameCommand_Type::EC_None);
  EXPECT_TRUE(again->ILs_Data.empty());
  again->Recycle();
}

// The text splits at "|" into "0,3", "", "20,4,1", "25,4" and "7". Only the first and the fourth
// have two parts, so two entries remain, and the others are skipped without an error.
TEST(FrameArrayTableTest, EntriesNeedExactlyTwoParts) {
  FrameArray row;
  row.ParseRow({{"id", 5}, {"Ls_GameCommand", "0,3||20,4,1|25,4|7"}});
  ASSERT_EQ(row.Ls_GameCommand.size(), 2u);
  EXPECT_EQ(row.Ls_GameCommand[0].ITriggerFrame, 0);
  EXPECT_EQ(row.Ls_GameCommand[0].IGameCommand, 3);
  EXPECT_EQ(row.Ls_GameCommand[1].ITriggerFrame, 25);
  EXPECT_EQ(row.Ls_GameCommand[1].IGameCommand, 4);
  FrameArray bad;
  // Two parts are there, so the entry is not skipped, and a part that is not a number throws.
  EXPECT_THROW(bad.ParseRow({{"id", 5}, {"Ls_GameCommand", "0,a"}}), CorvaneException);
}

TEST(FrameArrayTableTest, CrossCheckRefusesEntriesNamingMissingCommands) {
  GameCommand_Table commands;
  commands.ParseTable(nlohmann::json::parse(R"([{"id": 3, "Command_Type": 1, "CommandSender": 0}])"));
  FrameArray_Table good, bad;
  good.ParseTable(nlohmann::json::parse(R"([{"id": 0, "Ls_GameCommand": "0,3|4,3"}])"));
  // Command 8 is not in the commands table, yet parsing succeeds; the reference is judged only in
  // CheckGameCommands.
  bad.ParseTable(nlohmann::json::parse(R"([{"id": 0, "Ls_GameCommand": "0,3|4,8"}])"));
  EXPECT_NO_THROW(good.CheckGameCommands(commands));
  EXPECT_THROW(bad.CheckGameCommands(commands), CorvaneException);
}

}  // namespace
}  // namespace Corvane
