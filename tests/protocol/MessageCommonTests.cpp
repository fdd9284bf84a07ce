// Behaviour every record shares: naming, equality, hashing, cloning, merging,
// unknown fields, open enumerations, packed lists and the diagnostic text.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "framework/ArgumentNullException.h"
#include "protocol/MessageCommon.h"
#include "protocol/Messages.h"
#include "tests/protocol/Hex.h"

namespace {

using namespace Corvane;
using namespace GameMain::Msg;
using ProtocolTest::Bytes;
using ProtocolTest::Hex;

template <class T>
T Parse(const char* hex) {
  const auto bytes = Bytes(hex);
  T record;
  // A failed parse marks the test as failed but does not stop it, so the caller still receives a
  // record. The hex text in the message tells which table entry was at fault.
  EXPECT_TRUE(record.ParseFromArray(bytes.data(), static_cast<int>(bytes.size()))) << hex;
  return record;
}

TEST(MessageCommon, PropertyAndEnumValueNamesFollowTheGeneratorRules) {
  const std::pair<const char*, const char*> properties[] = {
      {"Command_Type", "CommandType"}, {"F_X", "FX"},
      {"m_Ls_GamePlayerData", "MLsGamePlayerData"}, {"m_cmd", "MCmd"},
      {"time", "Time"}, {"m_t_daliybox", "MTDaliybox"},
      {"m_str_Announcement", "MStrAnnouncement"}, {"End_FrameId", "EndFrameId"},
  };
  // Underscores vanish and the letter after each one is capitalised, as is the first:
  // "m_t_daliybox" gives "MTDaliybox". Capitals already inside a part stay.
  for (auto [field, property] : properties) EXPECT_EQ(MessageCommon::PropertyName(field), property);

  // Unlike property names, a capital that follows another capital is lowered: "AI_Player" gives
  // "AiPlayer" and "EVictory" gives "Evictory". The B of "DailyBox" follows a small letter and
  // survives.
  const std::tuple<const char*, const char*, const char*> values[] = {
      {"PlayerType", "Main_Player", "MainPlayer"}, {"PlayerType", "AI_Player", "AiPlayer"},
      {"ERoomState", "E_InGame", "EInGame"},       {"EGame_Result", "EVictory", "Evictory"},
      {"EGame_Result", "EDrops", "Edrops"},        {"GiftBoxType", "DailyBox", "DailyBox"},
      {"Color", "COLOR_RED", "Red"},  // a leading part equal to the enumeration's name goes
  };
  for (auto [enumName, value, expected] : values)
    EXPECT_EQ(MessageCommon::EnumValueName(enumName, value), expected) << value;
}

TEST(MessageCommon, EqualityComparesFloatsByTheirBits) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  Command a, b;
  a.set_f_x(nan);
  b.set_f_x(nan);
  // An ordinary float comparison would call NaN unequal to itself, and a record holding one would
  // then differ from its own copy. Equal records must also hash alike, hence the second check.
  EXPECT_TRUE(MessageCommon::Equals(a, b));
  EXPECT_EQ(MessageCommon::GetHashCode(a), MessageCommon::GetHashCode(b));

  a.set_f_x(0.0f);
  b.set_f_x(-0.0f);
  // The two zeros compare equal as numbers but differ in the sign bit. Positive zero has the bits
  // of an unset field, so the record holding it still equals a fresh one.
  EXPECT_FALSE(MessageCommon::Equals(a, b));
  EXPECT_TRUE(MessageCommon::Equals(a, Command()));
}

TEST(MessageCommon, NegativeZeroRoundTripsBitForBit) {
  // The runtime writes -0.0 (it compares bits, not values), so a command decoded
  // from a recording equals the one recorded.
  Command cmd;
  cmd.set_f_y(-0.0f);
  // Tag 25 is field 4 with the four-byte wire type (4 * 8 + 5 = 37 = 0x25). The value follows in
  // little-endian order, so the closing 80 is the byte that carries the sign.
  EXPECT_EQ(Hex(cmd.SerializeAsString()), "25 00 00 00 80");
  Command back = Parse<Command>("25 00 00 00 80");
  // Comparing with -0.0f would prove nothing here, since +0.0f passes that test as well; the sign
  // bit has to be read directly.
  EXPECT_TRUE(std::signbit(back.f_y()));
  EXPECT_TRUE(MessageCommon::Equals(cmd, back));
}

TEST(MessageCommon, UnknownFieldsAreKeptWrittenBackAndCompared) {
  // 08 01 sets field 1 to 1. 58 is the tag of field 11 (11 * 8 + 0 = 88 = 0x58), which this record
  // does not declare, so its value 5 must survive as an unknown field.
  auto withUnknown = Parse<GetNextFrame_Req>("08 01 58 05");
  EXPECT_EQ(withUnknown.m_curframeid(), 1u);
  EXPECT_EQ(Hex(withUnknown.SerializeAsString()), "08 01 58 05");
  GetNextFrame_Req plain;
  plain.set_m_curframeid(1);
  EXPECT_FALSE(MessageCommon::Equals(withUnknown, plain));
  EXPECT_TRUE(MessageCommon::Equals(withUnknown, *MessageCommon::Clone(withUnknown)));

  // A known number with an unexpected wire type is kept as unknown too.
  auto wrongType = Parse<GameReady_Req>("0D 01 02 03 04");
  // 0D announces field 1 as a four-byte value where a varint is expected. The property stays at
  // its default, yet the five bytes must come out unchanged.
  EXPECT_EQ(wrongType.m_percent(), 0);
  EXPECT_EQ(Hex(wrongType.SerializeAsString()), "0D 01 02 03 04");
}

TEST(MessageCommon, EnumerationsHoldValuesWithoutANameAndWriteThemBack) {
  auto result = Parse<GameOverPlayerData>("10 07");
  // The named results end at 3, so 7 has no name and must be neither rejected nor replaced by the
  // default.
  EXPECT_EQ(static_cast<int>(result.m_game_result()), 7);
  EXPECT_EQ(Hex(result.SerializeAsString()), "10 07");
  // A negative enumeration value is sign-extended to 64 bits before it is written as a varint, so
  // -1 takes ten bytes after the tag.
  auto room = Parse<RoomData>("08 FF FF FF FF FF FF FF FF FF 01");
  EXPECT_EQ(static_cast<int>(room.m_roomstate()), -1);
  auto box = Parse<GiftBox_Reward_Req>("08 05");
  EXPECT_EQ(static_cast<int>(box.m_giftbox_type()), 5);
}

TEST(MessageCommon, RepeatedIntsReadPackedAndUnpackedAndWritePacked) {
  // The same list 1, 2 in three encodings: one packed block (tag 0A, length 2), one tag 08 per
  // element, and a mixture of both. A reader has to accept each form and append in order of
  // arrival.
  const char* forms[] = {"0A 02 01 02", "08 01 08 02", "08 01 0A 01 02"};
  const int expected[][3] = {{1, 2, 0}, {1, 2, 0}, {1, 2, 0}};
  for (int i = 0; i < 3; ++i) {
    auto info = Parse<GameInfo_Msg>(forms[i]);
    // Stops the test when the list has another length, because the indexed reads below need two
    // elements.
    ASSERT_EQ(info.m_rank_gt_ls_size(), 2) << forms[i];
    EXPECT_EQ(info.m_rank_gt_ls(0), expected[i][0]);
    EXPECT_EQ(info.m_rank_gt_ls(1), expected[i][1]);
    EXPECT_EQ(Hex(info.SerializeAsString()), "0A 02 01 02");
  }
  auto all = Parse<GameInfo_Msg>("12 01 03 18 04 1A 01 05");
  EXPECT_EQ(all.m_open_gt_ls(0), 3);
  EXPECT_EQ(all.m_open_match_ls_size(), 2);
  // Field 3 arrived as a single element 4 and then as a packed block holding 5; both are joined
  // into one block of length 2 on writing.
  EXPECT_EQ(Hex(all.SerializeAsString()), "12 01 03 1A 02 04 05");
}

TEST(MessageCommon, PresentButEmptySubRecordsDifferFromAbsentOnes) {
  UserData_Msg absent, empty;
  // Calling the mutable accessor is enough to make the sub-record present, even though none of its
  // fields is set.
  empty.mutable_headicon();
  EXPECT_FALSE(MessageCommon::Equals(absent, empty));
  EXPECT_NE(Hex(absent.SerializeAsString()), Hex(empty.SerializeAsString()));

  // 12 00 is field 2 with length zero: no content, but still present.
  auto decoded = Parse<Login_Res>("08 01 12 00");
  EXPECT_TRUE(decoded.has_m_userdata_msg());
  auto bag = Parse<GetBag_Res>("");
  EXPECT_FALSE(bag.has_m_bag_msg());

  Login_Res target;
  Login_Res source;
  source.mutable_m_userdata_msg();
  // Merging must carry over presence itself, as the source's sub-record has no field values to
  // copy.
  target.MergeFrom(source);
  EXPECT_TRUE(target.has_m_userdata_msg());
}

TEST(MessageCommon, CloneIsDeepAndMergeAppendsLists) {
  UserData_Msg user;
  user.mutable_headicon()->set_icon(3);
  user.mutable_m_dailylimitmoney()->set_m_money(9);
  user.mutable_m_giftbox()->set_m_t_daliybox(1);
  auto copy = MessageCommon::Clone(user);
  copy->mutable_headicon()->set_icon(4);
  // Had the clone shared its sub-record with the original, the change to 4 would show up here. The
  // frame below repeats the check for list elements.
  EXPECT_EQ(user.headicon().icon(), 3);
  EXPECT_EQ(copy->m_dailylimitmoney().m_money(), 9);

  Frame frame;
  frame.add_commands()->set_command_type(100);
  auto frameCopy = MessageCommon::Clone(frame);
  frameCopy->mutable_commands(0)->set_command_type(101);
  EXPECT_EQ(frame.commands(0).command_type(), 100);

  // Two mails with types 1 and 2; the merge puts the third behind them, so type 3 is expected at
  // index 2 and nothing is overwritten.
  auto box = Parse<Email_Msg>("0A 02 08 01 0A 02 08 02");
  Email_Msg more = Parse<Email_Msg>("0A 02 08 03");
  box.MergeFrom(more);
  ASSERT_EQ(box.ls_mails_size(), 3);
  EXPECT_EQ(box.ls_mails(0).m_mailtype(), 1);
  EXPECT_EQ(box.ls_mails(2).m_mailtype(), 3);
}

TEST(MessageCommon, HashFollowsEquality) {
  StartGame_Data a, b;
  a.set_m_seed(42);
  a.add_m_ls_gameplayerdata()->set_name("abc");
  b.CopyFrom(a);
  EXPECT_TRUE(MessageCommon::Equals(a, b));
  EXPECT_EQ(MessageCommon::GetHashCode(a), MessageCommon::GetHashCode(b));
  b.mutable_m_ls_gameplayerdata(0)->set_name("abd");
  EXPECT_FALSE(MessageCommon::Equals(a, b));
  // Different records may share a hash in principle; this pair shows that a name inside a list
  // element takes part in it.
  EXPECT_NE(MessageCommon::GetHashCode(a), MessageCommon::GetHashCode(b));
  // Records of different classes compare as unequal instead of raising an error.
  EXPECT_FALSE(MessageCommon::Equals(a, GameOver_Data()));
}

TEST(MessageCommon, DiagnosticTextNeverShowsTheMatchingPassword) {
  EnterMatching_Req req;
  req.set_m_game_type(1);
  req.set_m_pwd("hunter2");
  const std::string text = MessageCommon::ToString(req);
  EXPECT_EQ(text.find("hunter2"), std::string::npos) << text;
  EXPECT_NE(text.find("***"), std::string::npos) << text;
  // The masking belongs to the text alone: the record keeps the real value, which still has to be
  // sent.
  EXPECT_EQ(req.m_pwd(), "hunter2");
  EXPECT_NE(MessageCommon::ToString(Parse<Frame>("08 03")).find("3"), std::string::npos);
}

TEST(MessageCommon, NullTextIsRefusedNamingValueAndKeepsTheField) {
  Login_Req req;
  req.set_m_account("abc");
  // Descriptors know the field by its schema spelling, while the generated accessors use small
  // letters.
  const auto* field = Login_Req::descriptor()->FindFieldByName("m_Account");
  try {
    MessageCommon::SetStringProperty(req, *field, nullptr);
    FAIL() << "null accepted";
  } catch (const ArgumentNullException& e) {
    EXPECT_EQ(e.ParamName(), "value");
  }
  EXPECT_EQ(req.m_account(), "abc");
  // Empty text is a legal value, unlike null, and replaces the old content.
  MessageCommon::SetStringProperty(req, *field, "");
  EXPECT_EQ(req.m_account(), "");
}

TEST(MessageCommon, Utf8RepairReplacesEachBadSequenceOnce) {
  // A lead byte with a valid but incomplete tail is replaced once as a whole. In ED A0 80 the
  // second byte may not follow ED, so each of the three bytes is replaced separately. EF BF BD is
  // U+FFFD in UTF-8.
  const std::pair<const char*, const char*> cases[] = {
      {"abc", "abc"},
      {"\xC3\xA9", "\xC3\xA9"},
      {"a\xFF" "b", "a\xEF\xBF\xBD" "b"},
      {"\xE2\x82", "\xEF\xBF\xBD"},                  // truncated sequence: one replacement
      {"\xED\xA0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},  // a surrogate is not text
      {"\xC0\xAF", "\xEF\xBF\xBD\xEF\xBF\xBD"},      // overlong form
  };
  for (auto [in, out] : cases) {
    EXPECT_EQ(MessageCommon::RepairedUtf8(in), out) << Hex(std::string_view(in));
    // Text counts as valid exactly when repair leaves it unchanged.
    EXPECT_EQ(MessageCommon::IsValidUtf8(in), std::string_view(in) == out);
  }
  GetEmail_Res res;
  // The bad byte sits in a list element of a sub-record, so both the search and the repair must
  // descend through the nested records.
  res.mutable_m_email_msg()->add_ls_mails()->set_m_str_msg("x\x80");
  EXPECT_TRUE(MessageCommon::HasInvalidUtf8(res));
  MessageCommon::RepairUtf8(res);
  EXPECT_FALSE(MessageCommon::HasInvalidUtf8(res));
}

}  // namespace
