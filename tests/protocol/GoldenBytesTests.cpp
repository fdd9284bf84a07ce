// The byte examples of the protocol, one table: each record encodes to exactly the
// listed bytes, decodes from them to an equal record and encodes back unchanged.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "protocol/MessageCommon.h"
#include "protocol/Messages.h"
#include "tests/protocol/Hex.h"

namespace {

using namespace GameMain::Msg;
using ProtocolTest::Bytes;
using ProtocolTest::Hex;
using RecordPtr = std::unique_ptr<google::protobuf::Message>;

// Builds a T on the heap, lets fill change it and returns it as a Message pointer, so records of
// different types fit in one table. T has to be named at each call, because the compiler cannot
// deduce it from a lambda passed as std::function.
template <class T>
RecordPtr Make(const std::function<void(T&)>& fill) {
  auto record = std::make_unique<T>();
  fill(*record);
  return record;
}

// Coordinates left at 0 leave no trace in the encoding, since a plain number field equal to zero
// is not written: CommandOf(100, 1, 1.5f) gives only the tags 08, 10 and 1D.
Command CommandOf(int type, int sender, float x, float y = 0, float z = 0) {
  Command c;
  c.set_command_type(type);
  c.set_command_sender(sender);
  c.set_f_x(x);
  c.set_f_y(y);
  c.set_f_z(z);
  return c;
}

struct GoldenCase {
  // Also becomes part of the test name, with everything but letters and digits turned into
  // underscores. Names must stay distinct after that change: "a-b" and "a b" would clash.
  const char* name;
  // A factory rather than a finished record: ValuesIn copies the rows and a unique_ptr cannot be
  // copied. It also gives each test a fresh record.
  std::function<RecordPtr()> make;
  const char* hex;
};

// Read as 08 66 for type 102, 10 05 for sender 5, then 1D and 25 for x and y as four-byte floats,
// low byte first: 1.0f is 3F800000 and appears as 00 00 80 3F.
const char* const kTouchCommand = "08 66 10 05 1D 00 00 80 3F 25 00 00 00 40";

// A tag byte is the field number times 8 plus the wire type: 0 for a varint, 2 for length-prefixed
// data, 5 for four bytes. So 12 is field 2 with a length and 1D is field 3 as a float. A negative
// int32 is widened to 64 bits before encoding, so -1 takes ten bytes, nine FF and a final 01.
const GoldenCase kGolden[] = {
    // Common behaviour, worked on Command and Frame.
    {"command", [] { return Make<Command>([](Command& c) { c = CommandOf(100, 1, 1.5f); }); },
     "08 64 10 01 1D 00 00 C0 3F"},
    {"command with negative sender",
     [] { return Make<Command>([](Command& c) { c = CommandOf(100, -1, 1.5f); }); },
     "08 64 10 FF FF FF FF FF FF FF FF FF 01 1D 00 00 C0 3F"},
    {"command with defaults", [] { return Make<Command>([](Command&) {}); }, ""},
    {"frame with one command",
     [] {
       return Make<Frame>([](Frame& f) {
         f.set_frame_id(3);
         // The nested command encodes to 08 64, two bytes, hence the prefix 12 02.
         f.add_commands()->set_command_type(100);
       });
     },
     "08 03 12 02 08 64"},
    {"frame without commands", [] { return Make<Frame>([](Frame& f) { f.set_frame_id(3); }); },
     "08 03"},
    {"frame 0 without commands", [] { return Make<Frame>([](Frame&) {}); }, ""},
    // Lockstep messages.
    {"command message",
     [] {
       // The length 0E is 14: two bytes each for type and sender, five each for x and y. Z is 0
       // and adds nothing.
       return Make<Command_Msg>(
           [](Command_Msg& m) { *m.mutable_m_cmd() = CommandOf(102, 5, 1.0f, 2.0f); });
     },
     "0A 0E 08 66 10 05 1D 00 00 80 3F 25 00 00 00 40"},
    {"frame request 300",
     [] { return Make<GetNextFrame_Req>([](GetNextFrame_Req& m) { m.set_m_curframeid(300); }); },
     "08 AC 02"},
    {"frame request 0", [] { return Make<GetNextFrame_Req>([](GetNextFrame_Req&) {}); }, ""},
    {"frame answer",
     [] {
       return Make<GetNextFrame_Res>([](GetNextFrame_Res& m) {
         Frame* f = m.add_m_list_frame();
         // Lengths build up from the inside: the command takes 14 bytes (0E), and the frame takes
         // 2 for its id, 2 for the command's tag and length, and those 14, giving 18 (hex 12). The
         // first 12 in the row is therefore a length and the second a tag.
         f->set_frame_id(7);
         *f->add_commands() = CommandOf(102, 5, 1.0f, 2.0f);
       });
     },
     "0A 12 08 07 12 0E 08 66 10 05 1D 00 00 80 3F 25 00 00 00 40"},
    {"computer player",
     [] {
       return Make<GamePlayerData>([](GamePlayerData& p) {
         // 1001 is 7 * 128 + 105. The low seven bits go first with the continuation bit set, 69
         // becoming E9, and 07 follows.
         p.set_id(1001);
         p.set_name("abc");
         p.set_m_type(GamePlayerData_PlayerType_AI_Player);
       });
     },
     "08 E9 07 12 03 61 62 63 20 02"},
    {"main player type not written",
     [] {
       return Make<GamePlayerData>([](GamePlayerData& p) {
         p.set_id(1001);
         // This enumerator is the zero value, so even an explicit set writes nothing.
         p.set_m_type(GamePlayerData_PlayerType_Main_Player);
       });
     },
     "08 E9 07"},
    {"victory result not written",
     [] {
       return Make<GameOverPlayerData>([](GameOverPlayerData& p) {
         p.set_id(5);
         // On the wire a victory looks the same as a result that was never set. Renumbering the
         // enumeration would change what the missing field means to a reader.
         p.set_m_game_result(EVictory);
       });
     },
     "08 05"},
    {"result outside the enumeration",
     [] {
       return Make<GameOverPlayerData>([](GameOverPlayerData& p) {
         p.set_id(5);
         // The enumeration is open: a number without an enumerator is kept by the decoder and
         // written again as 10 07, not dropped or replaced.
         p.set_m_game_result(static_cast<EGame_Result>(7));
       });
     },
     "08 05 10 07"},
    // Connection messages.
    {"ping of a present-day time",
     [] { return Make<Ping_Msg>([](Ping_Msg& m) { m.set_time(638400000000000000LL); }); },
     "08 80 80 F0 C4 AE AD 83 EE 08"},
    {"ping of time 0", [] { return Make<Ping_Msg>([](Ping_Msg&) {}); }, ""},
    {"time query", [] { return Make<GetTime_Req>([](GetTime_Req&) {}); }, ""},
    // Room messages.
    {"ready 100", [] { return Make<GameReady_Req>([](GameReady_Req& m) { m.set_m_percent(100); }); },
     "08 64"},
    {"start answer", [] { return Make<GameStart_Res>([](GameStart_Res& m) { m.set_m_result(1); }); },
     "08 01"},
    {"room without start data",
     [] {
       return Make<CreateRoom_Req>([](CreateRoom_Req& m) {
         m.set_m_server_type(2);
         m.set_m_ip("ip");
         m.set_m_port("7");
       });
     },
     "10 02 1A 02 69 70 22 01 37"},
    {"room with empty start data",
     [] {
       return Make<CreateRoom_Req>([](CreateRoom_Req& m) {
         m.set_m_server_type(2);
         m.set_m_ip("ip");
         m.set_m_port("7");
         // Calling the mutable accessor is enough to make the submessage present, though nothing
         // is set in it. It adds 2A 00, a tag and a zero length, which the previous row lacks.
         m.mutable_m_startgame_data();
       });
     },
     "10 02 1A 02 69 70 22 01 37 2A 00"},
    {"entered room with idle room data",
     [] { return Make<EnterRoom_Res>([](EnterRoom_Res& m) { m.mutable_m_roomdata(); }); },
     "12 00"},
    {"entered room without room data", [] { return Make<EnterRoom_Res>([](EnterRoom_Res&) {}); },
     ""},
    // Matching messages.
    {"load-test matching",
     [] {
       return Make<EnterMatching_Req>([](EnterMatching_Req& m) {
         m.set_m_matching_type(3);
         m.set_m_game_type(1);
         m.set_m_skin(1);
       });
     },
     "10 03 18 01 20 01"},
    {"replay upload of an empty record",
     [] {
       return Make<SendReplayData_Req>([](SendReplayData_Req& m) { m.mutable_m_replaydata(); });
     },
     "12 00"},
    {"matching answer with negative time",
     [] { return Make<EnterMatching_Res>([](EnterMatching_Res& m) { m.set_m_time(-1); }); },
     "18 FF FF FF FF FF FF FF FF FF 01"},
    // Login messages.
    {"version request", [] { return Make<Get_GameVersion_Req>([](Get_GameVersion_Req&) {}); }, ""},
    {"login",
     [] {
       return Make<Login_Req>([](Login_Req& m) {
         m.set_m_account("abc");
         m.set_m_game_version(1);
       });
     },
     "0A 03 61 62 63 10 01"},
    {"login answer with empty account record",
     [] {
       return Make<Login_Res>([](Login_Res& m) {
         m.set_m_result(1);
         m.mutable_m_userdata_msg();
       });
     },
     "08 01 12 00"},
    {"need login 2", [] { return Make<NeedLogin_Msg>([](NeedLogin_Msg& m) { m.set_m_error(2); }); },
     "08 02"},
    {"need login negative",
     [] { return Make<NeedLogin_Msg>([](NeedLogin_Msg& m) { m.set_m_error(-2); }); },
     "08 FE FF FF FF FF FF FF FF FF 01"},
    {"frame-server login", [] { return Make<PLogin_Req>([](PLogin_Req& m) { m.set_m_uid("12"); }); },
     "0A 02 31 32"},
    {"frame-server login answer",
     [] { return Make<PLogin_Res>([](PLogin_Res& m) { m.set_m_uid(5); }); }, "10 05"},
    // User messages.
    {"account record",
     [] {
       return Make<UserData_Msg>([](UserData_Msg& m) {
         m.set_id(7);
         m.set_name("abc");
         m.mutable_headicon()->set_icon(3);
         // Both calls reach the same head icon, so the two values share one submessage of four
         // bytes, 22 04.
         m.mutable_headicon()->set_border(4);
       });
     },
     "08 07 12 03 61 62 63 22 04 08 03 10 04"},
    {"account record with empty head icon",
     [] { return Make<UserData_Msg>([](UserData_Msg& m) { m.mutable_headicon(); }); }, "22 00"},
    {"account of the largest id",
     [] { return Make<UserData_Msg>([](UserData_Msg& m) { m.set_id(4294967295u); }); },
     "08 FF FF FF FF 0F"},
    {"item of id -1", [] { return Make<Item_Msg>([](Item_Msg& m) { m.set_id(-1); }); },
     "08 FF FF FF FF FF FF FF FF FF 01"},
    {"box with one item",
     [] {
       return Make<Box_Msg>([](Box_Msg& m) {
         Item_Msg* item = m.add_list_items();
         item->set_id(1);
         item->set_nub(2);
       });
     },
     "1A 04 08 01 10 02"},
    {"packed game lists",
     [] {
       return Make<GameInfo_Msg>([](GameInfo_Msg& m) {
         m.add_m_rank_gt_ls(1);
         // Repeated numbers are packed: one tag, a byte length of 2, then both values, instead of
         // a tag before each value.
         m.add_m_rank_gt_ls(2);
       });
     },
     "0A 02 01 02"},
    {"daily gift box", [] { return Make<GiftBox_Reward_Req>([](GiftBox_Reward_Req&) {}); }, ""},
    {"game info request", [] { return Make<Get_GameInfo_Msg_Req>([](Get_GameInfo_Msg_Req&) {}); },
     ""},
    // Shop messages.
    {"bag request", [] { return Make<GetBag_Req>([](GetBag_Req&) {}); }, ""},
    {"bag answer",
     [] {
       return Make<GetBag_Res>([](GetBag_Res& m) {
         Bag_Msg* bag = m.mutable_m_bag_msg();
         bag->set_gold(100);
         Item_Msg* item = bag->add_list_items();
         item->set_id(1);
         // The item takes 4 bytes. The bag holds 2 for gold, 2 for the item's tag and length, and
         // those 4, which gives the outer length 08.
         item->set_nub(2);
       });
     },
     "12 08 08 64 1A 04 08 01 10 02"},
    {"bag answer with empty bag",
     [] { return Make<GetBag_Res>([](GetBag_Res& m) { m.mutable_m_bag_msg(); }); }, "12 00"},
    {"buy prop 5", [] { return Make<Buy_Prop_Req>([](Buy_Prop_Req& m) { m.set_m_propshop_id(5); }); },
     "08 05"},
    // Mail messages.
    {"mail with title",
     [] {
       return Make<Mail_Msg>([](Mail_Msg& m) {
         m.set_m_mailtype(1);
         m.set_m_str_title("abc");
       });
     },
     "08 01 12 03 61 62 63"},
    {"mail without title", [] { return Make<Mail_Msg>([](Mail_Msg& m) { m.set_m_mailtype(1); }); },
     "08 01"},
    {"mail with one item",
     [] {
       return Make<Mail_Msg>([](Mail_Msg& m) {
         m.set_m_mailtype(1);
         Item_Msg* item = m.add_list_items();
         item->set_id(1);
         item->set_nub(2);
       });
     },
     "08 01 22 04 08 01 10 02"},
    {"mailbox answer",
     [] {
       return Make<GetEmail_Res>([](GetEmail_Res& m) {
         Mail_Msg* mail = m.mutable_m_email_msg()->add_ls_mails();
         mail->set_m_mailtype(1);
         // The mail is 2 + 5 = 7 bytes, and its own tag and length make the mailbox 9, hence 12 09
         // 0A 07.
         mail->set_m_str_title("abc");
       });
     },
     "12 09 0A 07 08 01 12 03 61 62 63"},
    // Rank messages.
    {"rank stars request", [] { return Make<GetRankStar_Req>([](GetRankStar_Req&) {}); }, ""},
    {"settle time request",
     [] { return Make<GetNextRankSettleTime_Req>([](GetNextRankSettleTime_Req&) {}); }, ""},
    {"30 stars", [] { return Make<GetRankStar_Res>([](GetRankStar_Res& m) { m.set_m_stars(30); }); },
     "08 1E"},
    {"0 stars", [] { return Make<GetRankStar_Res>([](GetRankStar_Res&) {}); }, ""},
    {"-1 star", [] { return Make<GetRankStar_Res>([](GetRankStar_Res& m) { m.set_m_stars(-1); }); },
     "08 FF FF FF FF FF FF FF FF FF 01"},
    {"settle time 2^32",
     [] {
       // The value needs 33 bits, so the row fails if the field is narrowed to 32. Four 80 bytes
       // carry 28 zero bits and the last byte adds 16 * 2^28.
       return Make<GetNextRankSettleTime_Res>(
           [](GetNextRankSettleTime_Res& m) { m.set_m_time(4294967296LL); });
     },
     "08 80 80 80 80 10"},
    // Administration messages.
    {"set gold",
     [] {
       return Make<Set_Gold_Req>([](Set_Gold_Req& m) {
         m.set_m_id(7);
         m.set_m_gold_type(1);
         m.set_m_gold_nub(100);
       });
     },
     "08 07 10 01 18 64"},
    {"set negative gold",
     [] { return Make<Set_Gold_Req>([](Set_Gold_Req& m) { m.set_m_gold_nub(-1); }); },
     "18 FF FF FF FF FF FF FF FF FF 01"},
    {"add mail",
     [] {
       return Make<Add_Mail_Req>([](Add_Mail_Req& m) {
         m.set_m_id(7);
         m.mutable_m_mail_msg()->set_m_mailtype(1);
         m.mutable_m_mail_msg()->set_m_str_title("abc");
       });
     },
     "08 07 12 07 08 01 12 03 61 62 63"},
    {"gift box present with 0",
     [] {
       return Make<SetGiftBox_Reward_Req>([](SetGiftBox_Reward_Req& m) {
         m.set_m_id(7);
         // Presence alone separates this row from the next one: 12 00 is written here although the
         // gift box holds only defaults.
         m.mutable_m_giftbox();
       });
     },
     "08 07 12 00"},
    {"gift box absent",
     [] { return Make<SetGiftBox_Reward_Req>([](SetGiftBox_Reward_Req& m) { m.set_m_id(7); }); },
     "08 07"},
    {"request for user 0", [] { return Make<Set_RankStar_Req>([](Set_RankStar_Req&) {}); }, ""},
};

// Needs no state of its own; it only carries the table row to the test body.
class GoldenBytes : public ::testing::TestWithParam<GoldenCase> {};

// Runs once per row. The EXPECT checks let the later steps run after a mismatch, so one failing
// row can show several differences at once.
TEST_P(GoldenBytes, EncodesDecodesAndEncodesBackTheSameBytes) {
  const GoldenCase& c = GetParam();
  RecordPtr record = c.make();
  const std::string wire = record->SerializeAsString();
  EXPECT_EQ(Hex(wire), Hex(Bytes(c.hex))) << c.name;
  // The computed size must agree with the bytes written, because enclosing messages use such sizes
  // as their length prefixes.
  EXPECT_EQ(record->ByteSizeLong(), wire.size());

  // New creates an empty record of the same concrete type, known here only as a Message, and the
  // caller owns the result.
  RecordPtr decoded(record->New());
  // Decodes the bytes just produced, not the listed ones; the two are the same when the first
  // check holds. A failed parse ends the test, since comparing a partly filled record would tell
  // nothing.
  ASSERT_TRUE(decoded->ParseFromString(wire)) << c.name;
  EXPECT_TRUE(Corvane::MessageCommon::Equals(*record, *decoded)) << c.name;
  // Equal records have to hash alike, or hashed lookups would miss them.
  EXPECT_EQ(Corvane::MessageCommon::GetHashCode(*record),
            Corvane::MessageCommon::GetHashCode(*decoded));
  // Catches fields that were lost or altered in decoding, such as the out-of-range result 7.
  EXPECT_EQ(Hex(decoded->SerializeAsString()), Hex(wire)) << c.name;
}

// Adding a row to the table is enough to add a test.
INSTANTIATE_TEST_SUITE_P(Protocol, GoldenBytes, ::testing::ValuesIn(kGolden),
                         [](const ::testing::TestParamInfo<GoldenCase>& info) {
                           std::string name;
                           // Test names may hold only letters, digits and underscores, so "settle
                           // time 2^32" becomes settle_time_2_32. The cast matters because isalnum
                           // is undefined for negative char values.
                           for (const char* p = info.param.name; *p; ++p)
                             name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                           return name;
                         });

// Registered under the plain suite name GoldenBytes, while the table tests run as
// Protocol/GoldenBytes.
TEST(GoldenBytes, TouchCommandBytesAreTheCommandMessagePayload) {
  Command_Msg msg;
  *msg.mutable_m_cmd() = CommandOf(102, 5, 1.0f, 2.0f);
  // Encoding the inner command alone gives the bytes that follow 0A 0E in the "command message"
  // row, which ties the separate constant to the table.
  EXPECT_EQ(Hex(msg.m_cmd().SerializeAsString()), Hex(Bytes(kTouchCommand)));
}

}  // namespace
