// The schema files as the servers know them: names, imports, message order, enum
// values, the id table and the parse map of the KCP receive side.
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "protocol/Messages.h"
#include "protocol/MsgMap.h"
#include "protocol/NetMsgRegistry.h"
#include "protocol/Reflection.h"

namespace {

using namespace Corvane;
namespace pb = google::protobuf;

// One expected schema file. The descriptor is held as a function, so it is fetched when the test
// runs and not while the table is built.
struct FileCase {
  FileDescriptorPtr (*descriptor)();
  const char* name;
  std::vector<std::string> imports;
  std::vector<std::string> messages;  // in declaration order
  std::vector<std::string> enums;
};

TEST(Schema, FilesDeclareTheirMessagesInOrder) {
  // The lists are compared as whole vectors, so a missing, additional or moved entry fails the
  // test. This covers imports too: gm.proto must name mail.proto before user.proto.
  const FileCase files[] = {
      {&CommonReflection::Descriptor, "common.proto", {},
       {"Ping_Msg", "ReConnect_Msg", "GetTime_Req", "GetTime_Res"}, {}},
      {&LockstepReflection::Descriptor, "lockstep.proto", {},
       {"Command", "Frame", "GamePlayerData", "StartGame_Data", "ReplayData",
        "GameOverPlayerData", "GameOver_Data", "Command_Msg", "GetNextFrame_Req",
        "GetNextFrame_Res"},
       {"EGame_Result"}},
      {&RoomReflection::Descriptor, "room.proto", {"lockstep.proto"},
       {"CreateRoom_Req", "CreateRoom_Res", "RoomData", "EnterRoom_Req", "EnterRoom_Res",
        "NeedEnterRoom_Req", "NeedEnterRoom_Res", "GameReady_Req", "GameReady_Res",
        "GameStart_Req", "GameStart_Res", "GameOver_Req", "GameOver_Res"},
       {"ERoomState"}},
      {&MatchingReflection::Descriptor, "matching.proto", {"lockstep.proto"},
       {"EnterMatching_Req", "EnterMatching_Res", "ExitMatching_Req", "ExitMatching_Res",
        "ConfirmMatching_Req", "ConfirmMatching_Res", "MakeSettlement_Req",
        "MakeSettlement_Res", "SendReplayData_Req", "SendReplayData_Res"},
       {}},
      {&UserReflection::Descriptor, "user.proto", {},
       {"UserData_Msg", "GiftBox", "HeadIcon_Msg", "DailyLimitMoney", "Item_Msg", "Bag_Msg",
        "Box_Msg", "ChangeName_Req", "ChangeName_Res", "ChangeHead_Req", "ChangeHead_Res",
        "SetGuild_Req", "SetGuild_Res", "GiftBox_Reward_Req", "GiftBox_Reward_Res",
        "GameInfo_Msg", "Get_GameInfo_Msg_Req", "Get_GameInfo_Msg_Res"},
       {"GiftBoxType"}},
      {&LoginReflection::Descriptor, "login.proto", {"user.proto"},
       {"Login_Req", "Login_Res", "NeedLogin_Msg", "Get_GameVersion_Req", "Get_GameVersion_Res",
        "GetAnnouncement_Req", "GetAnnouncement_Res", "PLogin_Req", "PLogin_Res"},
       {}},
      {&ShopReflection::Descriptor, "shop.proto", {"user.proto"},
       {"GetBag_Req", "GetBag_Res", "Buy_Prop_Req", "Buy_Prop_Res", "Buy_Gold_Req",
        "Buy_Gold_Res"},
       {}},
      {&MailReflection::Descriptor, "mail.proto", {"user.proto"},
       {"Mail_Msg", "Email_Msg", "GetEmail_Req", "GetEmail_Res", "ReadEmail_Req",
        "ReadEmail_Res"},
       {}},
      {&RankReflection::Descriptor, "rank.proto", {},
       {"GetRankStar_Req", "GetRankStar_Res", "GetNextRankSettleTime_Req",
        "GetNextRankSettleTime_Res"},
       {}},
      {&GmReflection::Descriptor, "gm.proto", {"mail.proto", "user.proto"},
       {"Set_Gold_Req", "Set_Gold_Res", "Set_Prop_Req", "Set_Prop_Res", "Add_Mail_Req",
        "Add_Mail_Res", "Set_RankStar_Req", "Set_RankStar_Res", "SetDailyLimitMoney_Req",
        "SetDailyLimitMoney_Res", "SetUserGuide_Req", "SetUserGuide_Res",
        "SetGiftBox_Reward_Req", "SetGiftBox_Reward_Res"},
       {}},
  };
  for (const FileCase& c : files) {
    FileDescriptorPtr file = c.descriptor();
    EXPECT_EQ(file->name(), c.name);
    EXPECT_EQ(file->package(), "GameMain.Msg");
    EXPECT_EQ(file->syntax(), pb::FileDescriptor::SYNTAX_PROTO3);
    std::vector<std::string> imports, messages, enums;
    for (int i = 0; i < file->dependency_count(); ++i) imports.push_back(file->dependency(i)->name());
    for (int i = 0; i < file->message_type_count(); ++i) messages.push_back(file->message_type(i)->name());
    // Counts enumerations declared at file level. PlayerType is nested in GamePlayerData and so
    // does not appear in the lockstep.proto entry; its values are checked in the next test.
    for (int i = 0; i < file->enum_type_count(); ++i) enums.push_back(file->enum_type(i)->name());
    EXPECT_EQ(imports, c.imports) << c.name;
    EXPECT_EQ(messages, c.messages) << c.name;
    EXPECT_EQ(enums, c.enums) << c.name;
  }
}

TEST(Schema, EnumerationsHaveTheirValues) {
  // Joins all values in declaration order as "name=number ", with a space after each one, which is
  // why the expected strings end in a space. One comparison thereby covers names, numbers, order
  // and count.
  auto values = [](const pb::EnumDescriptor* e) {
    std::string out;
    for (int i = 0; i < e->value_count(); ++i)
      out += e->value(i)->name() + "=" + std::to_string(e->value(i)->number()) + " ";
    return out;
  };
  EXPECT_EQ(values(GameMain::Msg::EGame_Result_descriptor()), "EVictory=0 EFailure=1 ETie=2 EDrops=3 ");
  EXPECT_EQ(values(GameMain::Msg::GamePlayerData_PlayerType_descriptor()),
            "Main_Player=0 Other_Player=1 AI_Player=2 ");
  EXPECT_EQ(values(GameMain::Msg::ERoomState_descriptor()), "E_Idle=0 E_Ready=1 E_InGame=2 E_GameOver=3 ");
  EXPECT_EQ(values(GameMain::Msg::GiftBoxType_descriptor()), "DailyBox=0 ");
}

TEST(Schema, OnlyTheGameInfoListsAreRepeatedScalarsAndThoseArePacked) {
  for (FileDescriptorPtr file : ProtocolFiles()) {
    for (int m = 0; m < file->message_type_count(); ++m) {
      const pb::Descriptor* d = file->message_type(m);
      for (int f = 0; f < d->field_count(); ++f) {
        const pb::FieldDescriptor* field = d->field(f);
        // A tag is the field number times 8 plus the wire type, and one varint byte holds up to
        // 127. Number 15 gives at most 15 * 8 + 7 = 127, while 16 starts at 128 and would need a
        // second byte.
        EXPECT_LT(field->number(), 16) << field->full_name();  // one-byte tags throughout
        // Everything that is not a record counts here, including strings and enumerations, so a
        // repeated field of such a type in another record fails as well.
        if (field->is_repeated() && field->cpp_type() != pb::FieldDescriptor::CPPTYPE_MESSAGE) {
          EXPECT_EQ(d->name(), "GameInfo_Msg") << field->full_name();
          EXPECT_TRUE(field->is_packed()) << field->full_name();
        }
      }
    }
  }
}

TEST(NetMsgRegistry, EveryIdNamesOneRecordClassOfItsSchemaFile) {
  const std::pair<uint32_t, const char*> groups[] = {
      {100, "common.proto"}, {200, "login.proto"}, {300, "matching.proto"},
      {400, "room.proto"},   {500, "lockstep.proto"}, {600, "shop.proto"},
      {700, "user.proto"},   {800, "mail.proto"},  {900, "rank.proto"},
      {2000, "gm.proto"}};
  // Collects the class of each id, to show that no two ids lead to the same one.
  std::set<const pb::Descriptor*> seen;
  for (const NetMsgEnumMember& member : kNetMsgEnumMembers) {
    const uint32_t id = ToId(member.value);
    MessageType type = NetMsgRegistry::TypeOf(id);
    // An id without a class gives an empty type. The test stops there, since the following lines
    // use the type's name and descriptor.
    ASSERT_TRUE(type) << member.name;
    EXPECT_EQ(type.Name(), member.name);
    // insert reports false in its second part when the descriptor is already in the set, which
    // would mean a class registered under two ids.
    EXPECT_TRUE(seen.insert(type.Descriptor()).second) << member.name;
    // The table must also work backwards: the class found for an id has to lead to that same id.
    EXPECT_EQ(NetMsgRegistry::IdOf(type.Descriptor()), id);
    // Integer division cuts an id down to its hundred: 502 / 100 * 100 = 500, which belongs to
    // lockstep.proto. Ids from 2000 upwards form a single group, so they are not split by
    // hundreds.
    const uint32_t group = id >= 2000 ? 2000 : id / 100 * 100;
    for (auto [start, file] : groups) {
      if (start == group) {
        EXPECT_EQ(type.Descriptor()->file()->name(), file) << member.name;
      }
    }
  }
  // Counts distinct classes, so adding or removing an id requires this number to change as well.
  EXPECT_EQ(seen.size(), 74u);
  EXPECT_FALSE(NetMsgRegistry::TypeOf(499));
  // Some records have no id of their own. Command, for instance, is carried inside Command_Msg,
  // which does have one.
  EXPECT_FALSE(NetMsgRegistry::IdOf<GameMain::Msg::Command>());
  EXPECT_FALSE(NetMsgRegistry::IdOf<GameMain::Msg::GetAnnouncement_Req>());
  EXPECT_EQ(NetMsgRegistry::IdOf<GameMain::Msg::GetNextFrame_Res>(), 502u);
}

TEST(MsgMap, HoldsExactlyTheFrameAnswerAndThePing) {
  MsgMap map;
  // A new map is empty until init() runs, so even an id it will later hold finds nothing.
  EXPECT_FALSE(map.GetMsgType(502));
  EXPECT_TRUE(map.init());
  EXPECT_TRUE(map.init());  // rebuilt, not doubled
  EXPECT_EQ(map.Dict().size(), 2u);
  EXPECT_TRUE(map.GetMsgType(502) == MessageType::Of<GameMain::Msg::GetNextFrame_Res>());
  EXPECT_TRUE(map.GetMsgType(100) == MessageType::Of<GameMain::Msg::Ping_Msg>());
  // 500 is a registered message id, but being registered does not put it into this map; the lookup
  // gives an empty type.
  EXPECT_FALSE(map.GetMsgType(500));
  EXPECT_FALSE(map.GetMsgType(101));
  // Adding an id that is already present throws instead of replacing the entry, and the count
  // below confirms that the failed call left the table as it was.
  EXPECT_THROW(map.Add<GameMain::Msg::GetNextFrame_Res>(NetMsgEnum::GetNextFrame_Res),
               std::invalid_argument);
  EXPECT_EQ(map.Dict().size(), 2u);
  EXPECT_TRUE(MsgMap::IsEqual(502, NetMsgEnum::GetNextFrame_Res));
}

// Lookups are remembered per thread together with the table's version: no change
// of the table, and no other map, is ever answered from memory (100 and 500 also
// share a memory slot).
TEST(MsgMap, AnswersFollowEveryChangeOfTheTable) {
  const MessageType ping = MessageType::Of<GameMain::Msg::Ping_Msg>();
  // Two maps are used in turn on one thread, so an answer remembered for one would be noticed if
  // it were given for the other.
  MsgMap map, other;
  // This miss is asked for on purpose before the id is added: a remembered "not found" must not
  // hide the new entry.
  EXPECT_FALSE(map.GetMsgType(500));
  map.Add(500, ping);
  EXPECT_TRUE(map.GetMsgType(500) == ping);
  // The same id was just found in the first map, but this one never received it.
  EXPECT_FALSE(other.GetMsgType(500));
  // The id differs from the 500 remembered in the same slot, so the id itself has to be compared
  // too; otherwise this would return the type stored for 500.
  EXPECT_FALSE(map.GetMsgType(100));
  other.init();
  EXPECT_TRUE(other.GetMsgType(100) == ping);
  // Filling the other map must not affect this one, although 100 was found there a moment ago.
  EXPECT_FALSE(map.GetMsgType(100));
  map.init();  // the whole table replaced: 500 is gone
  EXPECT_TRUE(map.GetMsgType(100) == ping);
  EXPECT_FALSE(map.GetMsgType(500));
  // The lookup of 500 in between used the shared slot, so 100 has to be found again after being
  // displaced by a miss.
  EXPECT_TRUE(map.GetMsgType(100) == ping);
}

}  // namespace
