// Envelopes crossing between a KCP-style worker thread and the main thread, as the
// transport uses them: the worker decodes only the ids of the parse map, survives
// malformed bodies, and encodes, sends and recycles what the main thread queued.
#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "protocol/MessageCommon.h"
#include "protocol/Messages.h"
#include "protocol/MsgBase.h"
#include "protocol/MsgMap.h"

namespace {

using namespace Corvane;
using namespace GameMain::Msg;

// A locked hand-over queue between two threads (the transport's own is a switch queue).
template <class T>
class HandOver {
 public:
  void Push(T item) {
    std::lock_guard lock(m_Lock);
    m_Items.push_back(std::move(item));
    m_Ready.notify_one();
  }
  // Waits for the next item; none once closed and empty.
  std::optional<T> Pop() {
    std::unique_lock lock(m_Lock);
    m_Ready.wait(lock, [&] { return !m_Items.empty() || m_Closed; });
    if (m_Items.empty()) return std::nullopt;
    T item = std::move(m_Items.front());
    m_Items.pop_front();
    return item;
  }
  void Close() {
    std::lock_guard lock(m_Lock);
    m_Closed = true;
    m_Ready.notify_all();
  }

 private:
  std::mutex m_Lock;
  std::condition_variable m_Ready;
  std::deque<T> m_Items;
  bool m_Closed = false;
};

// The receive step of the KCP worker: one envelope per frame, dropped (and so
// recycled) when the check or a mapped decode fails.
void ReceiveOnWorker(const MsgMap& map, const std::vector<uint8_t>& frame,
                     HandOver<MsgBase::Handle>& toMain) {
  MsgBase::Handle msg = MsgBase::Create();
  if (!msg->CheckMsgHead(frame)) return;
  if (MessageType type = map.GetMsgType(msg->MsgHead().m_msgid); type && !msg->Deserialize(type))
    return;
  toMain.Push(std::move(msg));
}

std::vector<uint8_t> FrameAnswer(uint32_t frameId) {
  GetNextFrame_Res res;
  res.add_m_list_frame()->set_frame_id(frameId);
  return MsgBase::CreateMsgBaseBytes(NetMsgEnum::GetNextFrame_Res, res);
}

TEST(KcpWorkerDouble, DecodesMappedIdsOnTheWorkerAndTheRestOnTheMainThread) {
  MsgMap map;
  map.init();
  GameReady_Res ready;
  ready.set_m_percent(100);
  Command_Msg cmd;
  cmd.mutable_m_cmd()->set_command_type(100);
  Ping_Msg ping;
  ping.set_time(123);
  const std::vector<std::vector<uint8_t>> frames = {
      FrameAnswer(1),
      MsgBase::CreateMsgBaseBytes(NetMsgEnum::GameReady_Res, ready),
      {0xF6, 0x01, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x0A, 0x05},  // malformed 502
      {0x01, 0x02, 0x03},                                            // not even a head
      MsgBase::CreateMsgBaseBytes(NetMsgEnum::Ping_Msg, ping),
      MsgBase::CreateMsgBaseBytes(NetMsgEnum::Command_Msg, cmd),
      FrameAnswer(2),
  };

  HandOver<MsgBase::Handle> toMain;
  std::thread worker([&] {
    for (int round = 0; round < 50; ++round)
      for (const auto& frame : frames) ReceiveOnWorker(map, frame, toMain);
    toMain.Close();
  });

  int answers = 0, pings = 0, others = 0;
  uint32_t lastFrame = 0;
  while (auto msg = toMain.Pop()) {
    const uint32_t id = (*msg)->MsgHead().m_msgid;
    const bool decodedOnArrival = (*msg)->MsgBody() != nullptr;
    if (id == 502) {
      EXPECT_TRUE(decodedOnArrival);
      auto res = (*msg)->Deserialize<GetNextFrame_Res>();
      ASSERT_TRUE(res);
      lastFrame = res->m_list_frame(0).frame_id();
      ++answers;
    } else if (id == 100) {
      EXPECT_TRUE(decodedOnArrival);
      EXPECT_EQ((*msg)->Deserialize<Ping_Msg>()->time(), 123);
      ++pings;
    } else {
      EXPECT_FALSE(decodedOnArrival) << id;
      if (id == 407) {
        EXPECT_EQ((*msg)->Deserialize<GameReady_Res>()->m_percent(), 100);
      } else {
        EXPECT_EQ((*msg)->Deserialize<Command_Msg>()->m_cmd().command_type(), 100);
      }
      ++others;
    }
  }  // each envelope goes back to the pool right after it was handled
  worker.join();
  EXPECT_EQ(answers, 100);
  EXPECT_EQ(pings, 50);
  EXPECT_EQ(others, 100);
  EXPECT_EQ(lastFrame, 2u);
}

// Several KCP managers start while the workers of others already receive: every
// start rebuilds the shared table, and each lookup meanwhile sees a whole table.
TEST(KcpWorkerDouble, ManagersStartingWhileWorkersLookUpSeeAWholeTable) {
  MsgMap map;
  map.init();
  const MessageType answer = MessageType::Of<GetNextFrame_Res>();
  const MessageType ping = MessageType::Of<Ping_Msg>();
  std::atomic<int> wrong{0};
  std::vector<std::thread> threads;
  for (int manager = 0; manager < 2; ++manager) {
    threads.emplace_back([&] {
      for (int i = 0; i < 2000; ++i) {
        map.init();
        if (map.Dict().size() != 2u) ++wrong;
      }
    });
  }
  for (int worker = 0; worker < 2; ++worker) {
    threads.emplace_back([&] {
      for (int i = 0; i < 20000; ++i)
        if (!(map.GetMsgType(502) == answer) || !(map.GetMsgType(100) == ping) || map.GetMsgType(500))
          ++wrong;
    });
  }
  for (auto& thread : threads) thread.join();
  EXPECT_EQ(wrong.load(), 0);
}

TEST(KcpWorkerDouble, SendsQueuedEnvelopesAndRecyclesOnlyTheBodiesHandedOver) {
  MessagePool& pool = MessagePool::Instance();
  HandOver<MsgBase::Handle> toWorker;
  std::vector<std::vector<uint8_t>> sent;
  std::thread worker([&] {
    while (auto msg = toWorker.Pop()) {
      const auto frame = (*msg)->SerializeView();
      if (!frame.empty()) sent.emplace_back(frame.begin(), frame.end());
    }  // the envelope, and a pooled body with it, return to the pool here
  });

  auto mine = std::make_shared<GetNextFrame_Req>();
  mine->set_m_curframeid(9);
  for (int turn = 1; turn <= 200; ++turn) {
    auto cmd = pool.Fetch<Command>();
    cmd->set_command_type(102);
    cmd->set_command_sender(turn);
    auto body = pool.Fetch<Command_Msg>();
    body->set_allocated_m_cmd(cmd.release());
    toWorker.Push(MsgBase::CreateMsgBase_NoAlloc(NetMsgEnum::Command_Msg, std::move(body)));

    auto req = pool.Fetch<GetNextFrame_Req>();
    req->set_m_curframeid(static_cast<uint32_t>(turn));
    toWorker.Push(MsgBase::CreateMsgBase_NoAlloc(NetMsgEnum::GetNextFrame_Req, std::move(req)));
    if (turn % 50 == 0)
      toWorker.Push(MsgBase::CreateMsgBase_NoAlloc(NetMsgEnum::GetNextFrame_Req, mine));
  }
  toWorker.Close();
  worker.join();

  ASSERT_EQ(sent.size(), 404u);
  auto check = MsgBase::Create();
  ASSERT_TRUE(check->CheckMsgHead(sent[401]));
  EXPECT_EQ(check->Deserialize<Command_Msg>()->m_cmd().command_sender(), 200);
  EXPECT_EQ(mine.use_count(), 1);  // the caller's body was never pooled
  EXPECT_EQ(mine->m_curframeid(), 9u);
  EXPECT_LE(pool.GetPoolCount<Command_Msg>(), 17);
  EXPECT_GE(pool.GetPoolCount<Command>(), 1);
}

}  // namespace
