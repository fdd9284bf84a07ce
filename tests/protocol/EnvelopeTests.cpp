// The envelope: building frames, checking received ones, lazy decoding and who
// owns the body.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/CorvaneException.h"
#include "framework/EventMsgPool.h"
#include "protocol/MessageCommon.h"
#include "protocol/Messages.h"
#include "protocol/MsgBase.h"
#include "tests/protocol/Hex.h"

namespace {

using namespace Corvane;
using namespace GameMain::Msg;
using ProtocolTest::Bytes;
using ProtocolTest::Hex;

std::vector<uint8_t> FrameOf(uint32_t id, const google::protobuf::Message& body) {
  return MsgBase::CreateMsgBaseBytes(id, body);
}

TEST(SteamBuffer, WritesAppendOrOverwriteAtThePositionAndReadsStopAtTheEnd) {
  SteamBuffer stream(512);
  stream.WriteUInt32(0x04030201);
  stream.Write(Bytes("AA BB CC"));
  EXPECT_EQ(Hex(stream.Bytes()), "01 02 03 04 AA BB CC");
  stream.SetPosition(1);
  stream.Write(Bytes("EE"));  // overwrites in place
  EXPECT_EQ(Hex(stream.Bytes()), "01 EE 03 04 AA BB CC");
  stream.SetPosition(100);  // clamped to the end
  EXPECT_EQ(stream.Position(), 7u);

  stream.SetPosition(4);
  uint32_t value = 0;
  EXPECT_FALSE(stream.ReadUInt32(value));  // only 3 bytes left: nothing read
  EXPECT_EQ(stream.Position(), 4u);
  EXPECT_EQ(Hex(stream.ReadToEnd()), "AA BB CC");
  EXPECT_EQ(stream.Position(), 7u);

  stream.ResetStream();
  EXPECT_EQ(stream.Length(), 0u);
  EXPECT_GE(stream.Capacity(), 512u);  // the capacity stays for the next frame
}

TEST(MsgBase, RecordWithDefaultsMakesAnEightByteFrameThatChecksAndDecodes) {
  auto msg = MsgBase::CreateMsgBase(NetMsgEnum::GetTime_Req, GetTime_Req());
  EXPECT_EQ(Hex(msg->Serialize()), "66 00 00 00 00 00 00 00");

  auto received = MsgBase::Create();
  ASSERT_TRUE(received->CheckMsgHead(msg->Serialize()));
  auto body = received->Deserialize<GetTime_Req>();
  ASSERT_TRUE(body);
  EXPECT_TRUE(MessageCommon::Equals(*body, GetTime_Req()));
}

TEST(MsgBase, FramesCarryIdAndBodyLengthLittleEndian) {
  Command_Msg cmd;
  cmd.mutable_m_cmd()->set_command_type(102);
  cmd.mutable_m_cmd()->set_command_sender(5);
  cmd.mutable_m_cmd()->set_f_x(1.0f);
  cmd.mutable_m_cmd()->set_f_y(2.0f);
  EXPECT_EQ(Hex(FrameOf(500, cmd)).substr(0, 23), "F4 01 00 00 10 00 00 00");

  GameReady_Req ready;
  ready.set_m_percent(100);
  EXPECT_EQ(Hex(FrameOf(406, ready)), "96 01 00 00 02 00 00 00 08 64");
  EXPECT_EQ(Hex(FrameOf(501, GetNextFrame_Req())), "F5 01 00 00 00 00 00 00");
}

struct FrameCheckCase {
  const char* name;
  std::vector<uint8_t> bytes;
  bool accepted;
  bool headLoaded;
  uint32_t id, length;
};

TEST(MsgBase, FrameCheckAcceptsExactlyHeadPlusDeclaredLength) {
  std::vector<uint8_t> twenty = Bytes("F6 01 00 00 0C 00 00 00");
  twenty.resize(20, 0x08);
  std::vector<uint8_t> twentyOne = twenty;
  twentyOne.push_back(0);
  std::vector<uint8_t> tooLong(MsgHead::MaxFrameLength + 1);
  const uint32_t bigLength = MsgHead::MaxBodyLength + 1;
  for (int i = 0; i < 4; ++i) tooLong[4 + i] = static_cast<uint8_t>(bigLength >> (8 * i));

  const FrameCheckCase cases[] = {
      {"empty", {}, false, false, 0, 0},
      {"7 bytes", Bytes("01 02 03 04 05 06 07"), false, false, 0, 0},
      {"8 bytes claiming 1", Bytes("64 00 00 00 01 00 00 00"), false, true, 100, 1},
      {"8 bytes claiming 0", Bytes("64 00 00 00 00 00 00 00"), true, true, 100, 0},
      {"20 bytes claiming 12", twenty, true, true, 502, 12},
      {"21 bytes claiming 12", twentyOne, false, true, 502, 12},
      {"length that wraps 32 bits", Bytes("64 00 00 00 F8 FF FF FF"), false, true, 100, 0xFFFFFFF8u},
      {"over the frame limit", tooLong, false, false, 0, 0},
  };
  for (const FrameCheckCase& c : cases) {
    auto msg = MsgBase::Create();
    msg->MsgHead().m_msgid = 0xAAAA;
    msg->MsgHead().m_lengh = 0xBBBB;
    EXPECT_EQ(msg->CheckMsgHead(c.bytes), c.accepted) << c.name;
    EXPECT_EQ(msg->MsgHead().m_msgid, c.headLoaded ? c.id : 0xAAAAu) << c.name;
    EXPECT_EQ(msg->MsgHead().m_lengh, c.headLoaded ? c.length : 0xBBBBu) << c.name;
    if (c.accepted) {
      EXPECT_EQ(msg->Stream().Position(), MsgHead::Length) << c.name;
    }
  }
}

TEST(MsgBase, EncodesOnceAndEncodesAgainOnlyAfterGetStream) {
  auto body = std::make_shared<GetNextFrame_Req>();
  body->set_m_curframeid(300);
  auto msg = MsgBase::CreateMsgBase(NetMsgEnum::GetNextFrame_Req, body);
  const auto first = msg->Serialize();
  body->set_m_curframeid(1);  // the frame was built at creation
  EXPECT_EQ(msg->Serialize(), first);
  EXPECT_EQ(Hex(msg->Serialize()), "F5 01 00 00 03 00 00 00 08 AC 02");

  EXPECT_EQ(msg->GetStream(), first);
  auto other = std::make_shared<GetNextFrame_Req>();
  other->set_m_curframeid(7);
  EXPECT_EQ(Hex(msg->Serialize(NetMsgEnum::GetNextFrame_Req, other)),
            "F5 01 00 00 02 00 00 00 08 07");
}

TEST(MsgBase, DecodesLazilyOnceAndOnlyAsTheClassAskedFirst) {
  GetNextFrame_Res res;
  res.add_m_list_frame()->set_frame_id(7);
  auto msg = MsgBase::Create();
  ASSERT_TRUE(msg->CheckMsgHead(FrameOf(502, res)));
  EXPECT_EQ(msg->MsgBody(), nullptr);

  msg->Stream().SetPosition(3);  // decoding reads the bytes after the head regardless
  auto first = msg->Deserialize<GetNextFrame_Res>();
  ASSERT_TRUE(first);
  EXPECT_EQ(first->m_list_frame(0).frame_id(), 7u);
  EXPECT_EQ(msg->Deserialize<GetNextFrame_Res>().get(), first.get());
  EXPECT_EQ(msg->Deserialize<Ping_Msg>(), nullptr);
}

TEST(MsgBase, AKeptBodyOutlivesTheEnvelopeAndIsNeverReused) {
  GetNextFrame_Res two;
  two.add_m_list_frame()->set_frame_id(1);
  two.add_m_list_frame()->set_frame_id(2);
  GetNextFrame_Res one;
  one.add_m_list_frame()->set_frame_id(9);

  std::shared_ptr<GetNextFrame_Res> kept;
  {
    auto msg = MsgBase::Create();
    ASSERT_TRUE(msg->CheckMsgHead(FrameOf(502, two)));
    kept = msg->Deserialize<GetNextFrame_Res>();
  }
  for (int round = 0; round < 3; ++round) {
    auto msg = MsgBase::Create();
    ASSERT_TRUE(msg->CheckMsgHead(FrameOf(502, one)));
    auto body = msg->Deserialize<GetNextFrame_Res>();
    ASSERT_TRUE(body);
    EXPECT_NE(body.get(), kept.get());
    ASSERT_EQ(body->m_list_frame_size(), 1);  // nothing left over from earlier frames
    EXPECT_EQ(body->m_list_frame(0).frame_id(), 9u);
  }
  ASSERT_EQ(kept->m_list_frame_size(), 2);
  EXPECT_EQ(kept->m_list_frame(1).frame_id(), 2u);
}

TEST(MsgBase, MalformedBodyGivesNullAndNeverThrows) {
  const std::vector<std::vector<uint8_t>> frames = {
      Bytes("F6 01 00 00 02 00 00 00 0A 05"),        // sub-record runs past the end
      Bytes("F6 01 00 00 01 00 00 00 08"),           // truncated varint
      Bytes("F6 01 00 00 02 00 00 00 07 00"),        // wire type 7 does not exist
      Bytes("64 00 00 00 0B 00 00 00 08 FF FF FF FF FF FF FF FF FF FF"),  // 11-byte varint
  };
  for (const auto& frame : frames) {
    auto msg = MsgBase::Create();
    ASSERT_TRUE(msg->CheckMsgHead(frame)) << Hex(frame);
    const uint32_t id = msg->MsgHead().m_msgid;
    const auto type = id == 100 ? MessageType::Of<Ping_Msg>() : MessageType::Of<GetNextFrame_Res>();
    EXPECT_FALSE(msg->Deserialize(type)) << Hex(frame);
    EXPECT_EQ(msg->MsgBody(), nullptr);
    EXPECT_FALSE(msg->Deserialize(type));  // tried again, fails again
  }
}

TEST(MsgBase, RecycledEnvelopeKeepsItsOldHeadButNoBody) {
  MsgBase* first = nullptr;
  {
    auto msg = MsgBase::CreateMsgBase(NetMsgEnum::GameReady_Req, GameReady_Req());
    first = msg.get();
  }
  auto again = MsgBase::Create();
  ASSERT_EQ(again.get(), first);  // the pool hands back the newest free envelope
  EXPECT_EQ(again->MsgHead().m_msgid, 406u);
  EXPECT_EQ(again->MsgHead().m_lengh, 0u);
  EXPECT_EQ(again->MsgBody(), nullptr);
  EXPECT_EQ(again->Stream().Length(), 0u);
}

TEST(MsgBase, EnvelopesWithoutABodyAreRefusedWhereTheyAreMade) {
  EXPECT_THROW(MsgBase::CreateMsgBase(500, std::shared_ptr<Command_Msg>()), CorvaneException);
  EXPECT_THROW(MsgBase::CreateMsgBase_NoAlloc(500, std::shared_ptr<Command_Msg>()),
               CorvaneException);
  EXPECT_THROW(MsgBase::CreateMsgBase_NoAlloc(500, MessagePool::Handle<Command_Msg>()),
               CorvaneException);
}

TEST(MsgBase, OversizedBodyIsRefusedWhenEncoding) {
  Mail_Msg mail;
  mail.set_m_str_title(std::string(MsgHead::MaxBodyLength, 'a'));
  EXPECT_THROW(MsgBase::CreateMsgBase(2004, mail), CorvaneException);
}

TEST(MsgBase, NoAllocEnvelopeIsEncodedBySerializeAndByGetStream) {
  auto req = MessagePool::Instance().Fetch<GetNextFrame_Req>();
  req->set_m_curframeid(300);
  auto msg = MsgBase::CreateMsgBase_NoAlloc(NetMsgEnum::GetNextFrame_Req, std::move(req));
  EXPECT_FALSE(msg->IsEncoded());
  EXPECT_EQ(Hex(msg->GetStream()), "F5 01 00 00 03 00 00 00 08 AC 02");

  auto ping = MessagePool::Instance().Fetch<Ping_Msg>();
  ping->set_time(1);
  auto viaWorker = MsgBase::CreateMsgBase_NoAlloc(NetMsgEnum::Ping_Msg, std::move(ping));
  EXPECT_EQ(Hex(viaWorker->SerializeView()), "64 00 00 00 02 00 00 00 08 01");
}

TEST(MsgBase, PooledBodyGoesBackWithTheEnvelopeButACallersBodyNever) {
  MessagePool& pool = MessagePool::Instance();
  const int msgsBefore = pool.GetPoolCount<Command_Msg>();
  const int cmdsBefore = pool.GetPoolCount<Command>();
  {
    auto body = pool.Fetch<Command_Msg>();
    auto cmd = pool.Fetch<Command>();
    body->set_allocated_m_cmd(cmd.release());
    auto msg = MsgBase::CreateMsgBase_NoAlloc(NetMsgEnum::Command_Msg, std::move(body));
    msg->SerializeView();
  }
  // Kept while the stack held 16 or fewer.
  const auto grown = [](int before) { return before <= 16 ? before + 1 : before; };
  EXPECT_EQ(pool.GetPoolCount<Command_Msg>(), grown(msgsBefore));
  EXPECT_EQ(pool.GetPoolCount<Command>(), grown(cmdsBefore));
  auto back = pool.Fetch<Command_Msg>();
  EXPECT_FALSE(back->has_m_cmd());  // the command went back on its own

  auto mine = std::make_shared<Command_Msg>();
  mine->mutable_m_cmd()->set_command_type(101);
  const int afterFetch = pool.GetPoolCount<Command_Msg>();
  { auto msg = MsgBase::CreateMsgBase_NoAlloc(NetMsgEnum::Command_Msg, mine); }
  EXPECT_EQ(pool.GetPoolCount<Command_Msg>(), afterFetch);
  EXPECT_EQ(mine.use_count(), 1);
  EXPECT_EQ(mine->m_cmd().command_type(), 101);
}

TEST(MsgBase, BytesOnlyCreationReturnsItsEnvelopeToThePool) {
  MessagePool& pool = MessagePool::Instance();
  { auto warm = MsgBase::Create(); }
  const int before = pool.GetPoolCount<MsgBase>();
  ASSERT_GE(before, 1);
  const auto bytes = MsgBase::CreateMsgBaseBytes(NetMsgEnum::GameStart_Res, GameStart_Res());
  EXPECT_EQ(Hex(bytes), "99 01 00 00 00 00 00 00");
  EXPECT_EQ(pool.GetPoolCount<MsgBase>(), before);  // fetched one, gave it back
}

TEST(MsgBase, InvalidUtf8IsRepairedOnTheWayOut) {
  auto player = std::make_shared<GamePlayerData>();
  player->set_name("a\xFF" "b");
  auto msg = MsgBase::CreateMsgBase(1, player);
  EXPECT_EQ(player->name(), "a\xFF" "b");  // the caller's record is left as it was

  auto received = MsgBase::Create();
  ASSERT_TRUE(received->CheckMsgHead(msg->Serialize()));
  auto decoded = received->Deserialize<GamePlayerData>();
  ASSERT_TRUE(decoded);
  EXPECT_EQ(decoded->name(), "a\xEF\xBF\xBD" "b");
}

// An envelope remembers a class that holds no text and skips the check for it; a
// record with text through the same reused envelope is still repaired every time.
TEST(MsgBase, ReusedEnvelopeRepairsTextWhateverItEncodedBefore) {
  for (int round = 0; round < 3; ++round) {
    { auto plain = MsgBase::CreateMsgBase(NetMsgEnum::GetNextFrame_Req, GetNextFrame_Req()); }
    auto player = std::make_shared<GamePlayerData>();
    player->set_name("a\xFF");
    auto msg = MsgBase::CreateMsgBase(1, player);
    const auto frame = msg->GetStreamView();
    GamePlayerData sent;
    ASSERT_TRUE(sent.ParseFromArray(frame.data() + MsgHead::Length,
                                    static_cast<int>(frame.size() - MsgHead::Length)));
    EXPECT_EQ(sent.name(), "a\xEF\xBF\xBD") << "round " << round;
  }
}

// A received 201 frame around the body's bytes.
std::vector<uint8_t> LoginAnswerFrame(std::string_view bodyHex) {
  const std::vector<uint8_t> body = Bytes(bodyHex);
  std::vector<uint8_t> frame = Bytes("C9 00 00 00");
  for (int shift = 0; shift < 32; shift += 8) frame.push_back(static_cast<uint8_t>(body.size() >> shift));
  frame.insert(frame.end(), body.begin(), body.end());
  return frame;
}

// A body whose strings hold invalid UTF-8 reads with U+FFFD in their place, as the
// servers' runtime reads it; only a body broken in its structure is refused.
TEST(MsgBase, ReceivedBadUtf8ReadsAsReplacementAndOnlyABrokenBodyIsRefused) {
  const std::string fffd = "\xEF\xBF\xBD";
  struct Case {
    const char* name;
    const char* body;  // a Login_Res: 1 m_result, 2 m_UserData_Msg {1 Id, 2 Name}
    bool decoded;
    std::string userName;
  } cases[] = {
      {"one bad byte in the name", "08 01 12 06 08 07 12 02 61 FF", true, "a" + fffd},
      {"a sequence cut short at the end", "12 03 12 01 E2", true, fffd},
      {"valid text is left as it is", "12 05 12 03 E2 82 AC", true, "\xE2\x82\xAC"},
      {"a truncated body", "08 01 12 06 08 07 12 02 61", false, ""},
      {"a string running past its record", "08 01 12 06 08 07 12 03 61 FF", false, ""},
      {"bad text in a body that is broken too", "12 04 12 02 61 FF 08", false, ""},
  };
  for (const Case& c : cases) {
    auto msg = MsgBase::Create();
    ASSERT_TRUE(msg->CheckMsgHead(LoginAnswerFrame(c.body))) << c.name;
    auto answer = msg->Deserialize<Login_Res>();
    ASSERT_EQ(answer != nullptr, c.decoded) << c.name;
    if (!answer) continue;
    EXPECT_EQ(Hex(std::string_view(answer->m_userdata_msg().name())), Hex(std::string_view(c.userName)))
        << c.name;
  }
  auto msg = MsgBase::Create();
  ASSERT_TRUE(msg->CheckMsgHead(LoginAnswerFrame("08 01 12 06 08 07 12 02 61 FF")));
  auto answer = msg->Deserialize<Login_Res>();
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->m_result(), 1);
  EXPECT_EQ(answer->m_userdata_msg().id(), 7u);
}

}  // namespace

// The envelope's own bodies: one fetch per message, every field cleared for the
// next message, the body never in the record pool.
TEST(MsgBase, InPlaceBodyIsTheEnvelopesOwnAndComesClearedForEveryMessage) {
  MsgBase* envelope = nullptr;
  Command_Msg* firstBody = nullptr;
  {
    auto [msg, body] = MsgBase::CreateMsgBase_InPlace<Command_Msg>(NetMsgEnum::Command_Msg);
    envelope = msg.get();
    firstBody = &body;
    EXPECT_EQ(msg->MsgBody(), &body);
    EXPECT_FALSE(msg->IsEncoded());  // encoded later, like a pooled body
    Command& cmd = *body.mutable_m_cmd();
    cmd.set_command_type(103);
    cmd.set_command_sender(2);
    cmd.set_f_x(1.5f);
    EXPECT_EQ(Hex(msg->SerializeView()), "F4 01 00 00 0B 00 00 00 0A 09 08 67 10 02 1D 00 00 C0 3F");
  }
  auto [msg, body] = MsgBase::CreateMsgBase_InPlace<Command_Msg>(NetMsgEnum::Command_Msg);
  ASSERT_EQ(msg.get(), envelope);  // the newest free envelope
  EXPECT_EQ(&body, firstBody);     // and its body of that class
  ASSERT_TRUE(body.has_m_cmd());   // a command message's command stays, cleared
  EXPECT_TRUE(MessageCommon::Equals(body.m_cmd(), Command()));
  body.mutable_m_cmd()->set_f_y(-3.5f);
  Command_Msg fresh;
  fresh.mutable_m_cmd()->set_f_y(-3.5f);
  EXPECT_EQ(Hex(msg->SerializeView()), Hex(FrameOf(500, fresh)));

  // A body somebody keeps is theirs: the envelope makes another for its next message.
  std::shared_ptr<Command_Msg> kept = msg->Deserialize<Command_Msg>();
  ASSERT_EQ(kept.get(), &body);
  msg.reset();
  auto [again, next] = MsgBase::CreateMsgBase_InPlace<Command_Msg>(NetMsgEnum::Command_Msg);
  ASSERT_EQ(again.get(), envelope);
  EXPECT_NE(&next, kept.get());
  next.mutable_m_cmd()->set_f_y(1.0f);
  EXPECT_EQ(kept->m_cmd().f_y(), -3.5f);
}

TEST(MsgBase, InPlaceBodiesNeverEnterTheRecordPoolAndDieWithTheirEnvelope) {
  MessagePool& pool = MessagePool::Instance();
  { auto warm = MsgBase::CreateMsgBase_InPlace<Command_Msg>(500); }
  const int msgs = pool.GetPoolCount<Command_Msg>();
  const int cmds = pool.GetPoolCount<Command>();
  const int envelopes = pool.GetPoolCount<MsgBase>();
  {
    // More at once than the pool keeps: the envelopes it drops free their bodies.
    std::vector<MsgBase::Handle> held;
    for (int i = 0; i < 2 * MessagePool::DefaultCapacity; ++i) {
      auto [msg, body] = MsgBase::CreateMsgBase_InPlace<Command_Msg>(500);
      body.mutable_m_cmd()->set_command_type(i);
      msg->SerializeView();
      held.push_back(std::move(msg));
    }
  }
  EXPECT_EQ(pool.GetPoolCount<Command_Msg>(), msgs);
  EXPECT_EQ(pool.GetPoolCount<Command>(), cmds);
  EXPECT_GE(pool.GetPoolCount<MsgBase>(), envelopes);
  EXPECT_LE(pool.GetPoolCount<MsgBase>(), MessagePool::DefaultCapacity + 1);
}

// An envelope with its own body of class T, which must come cleared, with its
// field 1 set to 7.
template <class T>
MsgBase::Handle SevenIn(uint32_t id) {
  auto [msg, body] = MsgBase::CreateMsgBase_InPlace<T>(id);
  EXPECT_TRUE(MessageCommon::Equals(body, T())) << T::descriptor()->name();
  const auto* field = T::descriptor()->FindFieldByNumber(1);
  const auto* reflection = body.GetReflection();
  if (field->cpp_type() == google::protobuf::FieldDescriptor::CPPTYPE_INT64) reflection->SetInt64(&body, field, 7);
  if (field->cpp_type() == google::protobuf::FieldDescriptor::CPPTYPE_INT32) reflection->SetInt32(&body, field, 7);
  if (field->cpp_type() == google::protobuf::FieldDescriptor::CPPTYPE_UINT32) reflection->SetUInt32(&body, field, 7);
  return std::move(msg);
}

// One envelope reused for several classes keeps a body per class; none carries
// values over into a message of another class or of its own, also after more
// classes than it keeps bodies for made some give way.
TEST(MsgBase, ReusedEnvelopeGivesEachClassItsOwnClearedBody) {
  MsgBase* envelope = nullptr;
  { envelope = SevenIn<GetNextFrame_Req>(501).get(); }
  struct Step {
    MsgBase::Handle (*make)(uint32_t);
    uint32_t id;
    const char* frame;
  };
  const Step steps[] = {
      {SevenIn<Ping_Msg>, 100, "64 00 00 00 02 00 00 00 08 07"},
      {SevenIn<ReConnect_Msg>, 101, "65 00 00 00 02 00 00 00 08 07"},
      {SevenIn<GetTime_Req>, 102, "66 00 00 00 02 00 00 00 08 07"},
      {SevenIn<GetTime_Res>, 103, "67 00 00 00 02 00 00 00 08 07"},
      {SevenIn<GameReady_Req>, 406, "96 01 00 00 02 00 00 00 08 07"},
      {SevenIn<GameStart_Res>, 409, "99 01 00 00 02 00 00 00 08 07"},
      {SevenIn<GameOver_Res>, 411, "9B 01 00 00 02 00 00 00 08 07"},
      {SevenIn<GetNextFrame_Req>, 501, "F5 01 00 00 02 00 00 00 08 07"},
      {SevenIn<Ping_Msg>, 100, "64 00 00 00 02 00 00 00 08 07"},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.frame);
    MsgBase::Handle msg = step.make(step.id);
    ASSERT_EQ(msg.get(), envelope);
    EXPECT_EQ(Hex(msg->SerializeView()), step.frame);
  }
}

TEST(MsgBase, InPlaceBodiesWithTextAreRepairedAfterATextFreeClass) {
  for (int round = 0; round < 3; ++round) {
    { auto [plain, req] = MsgBase::CreateMsgBase_InPlace<GetNextFrame_Req>(NetMsgEnum::GetNextFrame_Req); }
    auto [msg, player] = MsgBase::CreateMsgBase_InPlace<GamePlayerData>(1);
    EXPECT_EQ(player.name(), "") << "round " << round;  // last round's text is gone
    player.set_name("a\xFF");
    const auto frame = msg->GetStreamView();
    GamePlayerData sent;
    ASSERT_TRUE(sent.ParseFromArray(frame.data() + MsgHead::Length,
                                    static_cast<int>(frame.size() - MsgHead::Length)));
    EXPECT_EQ(sent.name(), "a\xEF\xBF\xBD") << "round " << round;
  }
}

// A listener reads the decoded body lent for its call; the envelope keeps it, so
// the same storage holds the next frame of that class once the envelope is back.
TEST(MsgBase, LentBodyIsTheDecodedBodyForTheCallAndTheEnvelopesAfterwards) {
  EventMsgPool<MsgBase*, void*> listeners;
  std::vector<uint32_t> seen;
  const GetNextFrame_Res* lent = nullptr;
  listeners.AddEvent(502, [&](MsgBase* msg, void*) {
    const auto* res = msg->Body<GetNextFrame_Res>();
    ASSERT_NE(res, nullptr);
    EXPECT_EQ(msg->Body<Ping_Msg>(), nullptr);  // decoded as the class asked first
    EXPECT_EQ(msg->Body<GetNextFrame_Res>(), res);  // every call, the same body
    EXPECT_EQ(msg->MsgBody(), res);
    seen.push_back(res->m_list_frame(0).frame_id());
    lent = res;
  });
  const GetNextFrame_Res* first = nullptr;
  for (uint32_t frameId : {7u, 8u}) {
    GetNextFrame_Res res;
    res.add_m_list_frame()->set_frame_id(frameId);
    auto msg = MsgBase::Create();
    ASSERT_TRUE(msg->CheckMsgHead(FrameOf(502, res)));
    listeners.FireEvent(502, msg.get(), nullptr);
    if (!first) first = lent;
  }
  EXPECT_EQ(seen, (std::vector<uint32_t>{7, 8}));
  EXPECT_EQ(lent, first);  // not a body to keep: the second frame was decoded into it

  auto msg = MsgBase::Create();
  ASSERT_TRUE(msg->CheckMsgHead(Bytes("F6 01 00 00 02 00 00 00 FF FF")));
  EXPECT_EQ(msg->Body<GetNextFrame_Res>(), nullptr);  // malformed
}

// Body<T> lends whichever body the envelope carries, however it came, and only
// as its exact class; a caller's body that takes the place of an own one is the
// one lent afterwards.
TEST(MsgBase, LentBodyIsTheCarriedOneWhateverItsKind) {
  const auto frameAnswer = std::make_shared<GetNextFrame_Res>();
  frameAnswer->add_m_list_frame()->set_frame_id(41);
  struct Case {
    const char* kind;
    MsgBase::Handle (*make)(const std::shared_ptr<GetNextFrame_Res>& body);
  };
  const Case cases[] = {
      {"caller's record",
       [](const std::shared_ptr<GetNextFrame_Res>& body) {
         return MsgBase::CreateMsgBase(NetMsgEnum::GetNextFrame_Res, body);
       }},
      {"pooled body",
       [](const std::shared_ptr<GetNextFrame_Res>& body) {
         auto pooled = MessagePool::Instance().Fetch<GetNextFrame_Res>();
         pooled->CopyFrom(*body);
         return MsgBase::CreateMsgBase_NoAlloc(NetMsgEnum::GetNextFrame_Res, std::move(pooled));
       }},
      {"own body filled in place",
       [](const std::shared_ptr<GetNextFrame_Res>& body) {
         auto made = MsgBase::CreateMsgBase_InPlace<GetNextFrame_Res>(NetMsgEnum::GetNextFrame_Res);
         made.body.CopyFrom(*body);
         return std::move(made.msg);
       }},
      {"caller's record over an own body",
       [](const std::shared_ptr<GetNextFrame_Res>& body) {
         auto made = MsgBase::CreateMsgBase_InPlace<Ping_Msg>(NetMsgEnum::Ping_Msg);
         made.msg->Serialize(NetMsgEnum::GetNextFrame_Res, body);
         return std::move(made.msg);
       }},
      {"received frame",
       [](const std::shared_ptr<GetNextFrame_Res>& body) {
         auto msg = MsgBase::Create();
         EXPECT_TRUE(msg->CheckMsgHead(FrameOf(502, *body)));
         return msg;
       }},
  };
  for (const Case& c : cases) {
    auto msg = c.make(frameAnswer);
    const auto* res = msg->Body<GetNextFrame_Res>();
    ASSERT_NE(res, nullptr) << c.kind;
    EXPECT_EQ(res->m_list_frame(0).frame_id(), 41) << c.kind;
    EXPECT_EQ(msg->MsgBody(), res) << c.kind;
    EXPECT_EQ(msg->Body<Ping_Msg>(), nullptr) << c.kind;
    EXPECT_EQ(msg->Body<GetNextFrame_Res>(), res) << c.kind;
  }
}

// A body kept with Deserialize is the caller's from then on: the envelope decodes
// the next frame elsewhere and the kept one outlives the envelope (ASan checks the
// reads below once the envelopes are gone).
TEST(MsgBase, BodyKeptBesideALentOneOutlivesItsEnvelope) {
  std::shared_ptr<GetNextFrame_Res> kept;
  {
    std::vector<MsgBase::Handle> held;
    for (uint32_t frameId : {7u, 8u}) {
      GetNextFrame_Res res;
      res.add_m_list_frame()->set_frame_id(frameId);
      auto msg = MsgBase::Create();
      ASSERT_TRUE(msg->CheckMsgHead(FrameOf(502, res)));
      const auto* lent = msg->Body<GetNextFrame_Res>();
      ASSERT_NE(lent, nullptr);
      if (!kept) kept = msg->Deserialize<GetNextFrame_Res>();
      EXPECT_EQ(kept.get(), frameId == 7 ? lent : kept.get());
      if (frameId == 7) msg.reset();  // back to the pool; the second frame takes it
      else held.push_back(std::move(msg));
    }
    for (int i = 0; i < 2 * MessagePool::DefaultCapacity; ++i) held.push_back(MsgBase::Create());
  }  // more envelopes than the pool keeps: some are destroyed here
  ASSERT_TRUE(kept);
  EXPECT_EQ(kept->m_list_frame(0).frame_id(), 7u);
}
