// The per-turn message cycles of a match against raw protobuf on the same records:
// - send: an envelope from the pool with its own body, filled in place, encoded,
//   recycled;
// - receive: check the frame, decode into a reused record, fire by id to a listener
//   that reads the lent body, recycle;
// and the encode and decode time of a full-length replay record. The floors do
// only what a cycle of this API must do beyond raw protobuf (one envelope fetched
// and recycled, the head, the envelope's copy of a received frame, the firing),
// without the envelope's code.
// Each cycle reports its heap allocations per iteration after warm-up. The ratios
// to raw protobuf are printed twice: of the medians of the repeated benchmarks, and
// from each cycle paired with raw protobuf in alternating blocks of one benchmark.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "bench/common/AllocCounter.h"
#include "bench/common/MedianRatios.h"
#include "bench/common/PairedRatio.h"
#include "framework/EventMsgPool.h"
#include "protocol/Messages.h"
#include "protocol/MsgBase.h"
#include "protocol/MsgMap.h"

namespace {

using namespace Corvane;
using namespace GameMain::Msg;

void FillCommand(Command& cmd, int i) {
  cmd.set_command_type(103);
  cmd.set_command_sender(1 + (i & 1));
  cmd.set_f_x(1.25f + static_cast<float>(i & 7));
  cmd.set_f_y(-3.5f);
  cmd.set_f_z(0.0f);
}

template <class Cycle>
void RunWithAllocCount(benchmark::State& state, Cycle&& cycle) {
  for (int i = 0; i < 64; ++i) cycle(i);  // warm the pool and the buffers
  const long long before = BenchAlloc::Count();
  int i = 0;
  for (auto _ : state) cycle(i++);
  state.counters["allocs/iter"] =
      static_cast<double>(BenchAlloc::Count() - before) / static_cast<double>(state.iterations());
}

// The cycles, each one call per message, shared by the single benchmarks and the
// paired ratios below.
struct SendCommandCycle {
  void operator()(int i) {
    auto [msg, body] = MsgBase::CreateMsgBase_InPlace<Command_Msg>(NetMsgEnum::Command_Msg);
    FillCommand(*body.mutable_m_cmd(), i);
    benchmark::DoNotOptimize(msg->SerializeView().data());
  }
};

struct RawCommandCycle {
  Command_Msg body;
  uint8_t frame[64];
  void operator()(int i) {
    FillCommand(*body.mutable_m_cmd(), i);
    const int size = static_cast<int>(body.ByteSizeLong());
    body.SerializeToArray(frame, size);
    benchmark::DoNotOptimize(frame);
  }
};

struct SendFrameRequestCycle {
  void operator()(int i) {
    auto [msg, req] = MsgBase::CreateMsgBase_InPlace<GetNextFrame_Req>(NetMsgEnum::GetNextFrame_Req);
    req.set_m_curframeid(static_cast<uint32_t>(1000 + i));
    benchmark::DoNotOptimize(msg->SerializeView().data());
  }
};

struct RawFrameRequestCycle {
  GetNextFrame_Req req;
  uint8_t frame[16];
  void operator()(int i) {
    req.set_m_curframeid(static_cast<uint32_t>(1000 + i));
    const int size = static_cast<int>(req.ByteSizeLong());
    req.SerializeToArray(frame, size);
    benchmark::DoNotOptimize(frame);
  }
};

// The floor of a send cycle: what it must do beyond raw protobuf whatever the
// envelope's own code costs. One envelope is fetched and recycled (its body is
// filled in place: here a reused record stands for it), and the head is written
// before the body.
void EncodeWithHead(const google::protobuf::Message& body, uint32_t id, uint8_t* frame) {
  MsgHead head;
  head.m_msgid = id;
  head.m_lengh = static_cast<uint32_t>(body.ByteSizeLong());
  head.WriteTo(frame);
  body.SerializeWithCachedSizesToArray(frame + MsgHead::Length);
}

struct FloorCommandCycle {
  Command_Msg body;
  uint8_t frame[64];
  void operator()(int i) {
    auto msg = MsgBase::Create();
    FillCommand(*body.mutable_m_cmd(), i);
    EncodeWithHead(body, ToId(NetMsgEnum::Command_Msg), frame);
    benchmark::DoNotOptimize(frame);
    benchmark::DoNotOptimize(msg.get());
  }
};

struct FloorFrameRequestCycle {
  GetNextFrame_Req req;
  uint8_t frame[16];
  void operator()(int i) {
    auto msg = MsgBase::Create();
    req.set_m_curframeid(static_cast<uint32_t>(1000 + i));
    EncodeWithHead(req, ToId(NetMsgEnum::GetNextFrame_Req), frame);
    benchmark::DoNotOptimize(frame);
    benchmark::DoNotOptimize(msg.get());
  }
};

std::vector<uint8_t> FrameAnswerFrame(int commands) {
  GetNextFrame_Res res;
  Frame* frame = res.add_m_list_frame();
  frame->set_frame_id(4321);
  for (int i = 0; i < commands; ++i) FillCommand(*frame->add_commands(), i);
  return MsgBase::CreateMsgBaseBytes(NetMsgEnum::GetNextFrame_Res, res);
}

uint32_t g_lastFrame = 0;
void OnFrameAnswer(MsgBase* msg, void*) {
  if (auto* res = msg->Body<GetNextFrame_Res>()) g_lastFrame = res->m_list_frame(0).frame_id();
}

struct ReceiveCycle {
  explicit ReceiveCycle(int commands) : bytes(FrameAnswerFrame(commands)) {
    map.init();
    listeners.AddEvent(ToId(NetMsgEnum::GetNextFrame_Res), &OnFrameAnswer);
  }
  void operator()(int) {
    auto msg = MsgBase::Create();
    if (!msg->CheckMsgHead(bytes)) return;
    if (MessageType type = map.GetMsgType(msg->MsgHead().m_msgid)) msg->Deserialize(type);
    listeners.FireEvent(msg->MsgHead().m_msgid, msg.get(), nullptr);
  }
  const std::vector<uint8_t> bytes;
  MsgMap map;
  EventMsgPool<MsgBase*, void*> listeners;
};

struct RawReceiveCycle {
  explicit RawReceiveCycle(int commands) : bytes(FrameAnswerFrame(commands)) {}
  void operator()(int) {
    res.ParseFromArray(bytes.data() + MsgHead::Length, static_cast<int>(bytes.size() - MsgHead::Length));
    g_lastFrame = res.m_list_frame(0).frame_id();
  }
  const std::vector<uint8_t> bytes;
  GetNextFrame_Res res;
};

// The floor of a receive cycle: an envelope is fetched and recycled, takes its own
// copy of the frame, reads the head, and the body is parsed into a reused record
// and fired by id to a listener that reads it.
void OnFrameAnswerRecord(GetNextFrame_Res* res, void*) { g_lastFrame = res->m_list_frame(0).frame_id(); }

struct FloorReceiveCycle {
  explicit FloorReceiveCycle(int commands) : bytes(FrameAnswerFrame(commands)) {
    listeners.AddEvent(ToId(NetMsgEnum::GetNextFrame_Res), &OnFrameAnswerRecord);
  }
  void operator()(int) {
    auto msg = MsgBase::Create();
    msg->Stream().Write(bytes);
    MsgHead head;
    head.ReadFrom(msg->Stream().Bytes().data());
    res.ParseFromArray(msg->Stream().Bytes().data() + MsgHead::Length, static_cast<int>(head.m_lengh));
    listeners.FireEvent(head.m_msgid, &res, nullptr);
  }
  const std::vector<uint8_t> bytes;
  GetNextFrame_Res res;
  EventMsgPool<GetNextFrame_Res*, void*> listeners;
};

template <class Cycle, class... Args>
void Single(benchmark::State& state, Args... args) {
  Cycle cycle(args...);
  RunWithAllocCount(state, cycle);
}

void BM_Send_CommandMsg(benchmark::State& state) { Single<SendCommandCycle>(state); }

// One fetch and one recycle of an envelope: the pool's share of every cycle above.
void BM_Pool_FetchRecycle(benchmark::State& state) {
  RunWithAllocCount(state, [&](int) { benchmark::DoNotOptimize(MsgBase::Create().get()); });
}

void BM_Raw_CommandMsg(benchmark::State& state) { Single<RawCommandCycle>(state); }
void BM_Send_GetNextFrameReq(benchmark::State& state) { Single<SendFrameRequestCycle>(state); }
void BM_Raw_GetNextFrameReq(benchmark::State& state) { Single<RawFrameRequestCycle>(state); }
void BM_Floor_CommandMsg(benchmark::State& state) { Single<FloorCommandCycle>(state); }
void BM_Floor_GetNextFrameReq(benchmark::State& state) { Single<FloorFrameRequestCycle>(state); }
void BM_Receive_GetNextFrameRes(benchmark::State& state) {
  Single<ReceiveCycle>(state, static_cast<int>(state.range(0)));
  benchmark::DoNotOptimize(g_lastFrame);
}
void BM_Raw_GetNextFrameRes(benchmark::State& state) {
  Single<RawReceiveCycle>(state, static_cast<int>(state.range(0)));
  benchmark::DoNotOptimize(g_lastFrame);
}
void BM_Floor_GetNextFrameRes(benchmark::State& state) {
  Single<FloorReceiveCycle>(state, static_cast<int>(state.range(0)));
  benchmark::DoNotOptimize(g_lastFrame);
}

// The same cycles paired with raw protobuf in alternating blocks (PairedRatio.h):
// the ratio within one benchmark, less exposed to the machine's drift.
template <class Cycle, class Raw, class... Args>
void Paired(benchmark::State& state, Args... args) {
  Cycle cycle(args...);
  Raw raw(args...);
  BenchRatios::PairedRatio(state, cycle, raw);
  benchmark::DoNotOptimize(g_lastFrame);
}
void BM_Pair_Send_CommandMsg(benchmark::State& state) { Paired<SendCommandCycle, RawCommandCycle>(state); }
void BM_Pair_Floor_CommandMsg(benchmark::State& state) { Paired<FloorCommandCycle, RawCommandCycle>(state); }
void BM_Pair_Send_GetNextFrameReq(benchmark::State& state) {
  Paired<SendFrameRequestCycle, RawFrameRequestCycle>(state);
}
void BM_Pair_Floor_GetNextFrameReq(benchmark::State& state) {
  Paired<FloorFrameRequestCycle, RawFrameRequestCycle>(state);
}
void BM_Pair_Receive_GetNextFrameRes(benchmark::State& state) {
  Paired<ReceiveCycle, RawReceiveCycle>(state, static_cast<int>(state.range(0)));
}
void BM_Pair_Floor_GetNextFrameRes(benchmark::State& state) {
  Paired<FloorReceiveCycle, RawReceiveCycle>(state, static_cast<int>(state.range(0)));
}

// A full recording: 9,000 frames, each with two touch commands.
ReplayData FullReplay() {
  ReplayData replay;
  replay.set_end_frameid(9000);
  auto* start = replay.mutable_m_startgame_data();
  start->set_m_seed(12345);
  start->set_m_game_type(2);
  start->add_m_ls_gameplayerdata()->set_name("abc");
  start->add_m_ls_gameplayerdata()->set_name("def");
  for (int f = 1; f <= 9000; ++f) {
    Frame* frame = replay.add_list_frame();
    frame->set_frame_id(static_cast<uint32_t>(f));
    FillCommand(*frame->add_commands(), f);
    FillCommand(*frame->add_commands(), f + 1);
  }
  return replay;
}

void BM_ReplayData_Encode(benchmark::State& state) {
  SendReplayData_Req req;
  *req.mutable_m_replaydata() = FullReplay();
  auto body = std::make_shared<SendReplayData_Req>(req);
  std::size_t size = 0;
  for (auto _ : state) {
    auto msg = MsgBase::CreateMsgBase(NetMsgEnum::SendReplayData_Req, body);
    size = msg->GetStreamView().size();
  }
  state.counters["frame_bytes"] = static_cast<double>(size);
}

void BM_ReplayData_Decode(benchmark::State& state) {
  SendReplayData_Req req;
  *req.mutable_m_replaydata() = FullReplay();
  const auto bytes = MsgBase::CreateMsgBaseBytes(NetMsgEnum::SendReplayData_Req, req);
  for (auto _ : state) {
    auto msg = MsgBase::Create();
    msg->CheckMsgHead(bytes);
    auto body = msg->Deserialize<SendReplayData_Req>();
    benchmark::DoNotOptimize(body->m_replaydata().list_frame_size());
  }
}

}  // namespace

BENCHMARK(BM_Pool_FetchRecycle);
BENCHMARK(BM_Send_CommandMsg)->Apply(BenchRatios::Repeated);
BENCHMARK(BM_Raw_CommandMsg)->Apply(BenchRatios::Repeated);
BENCHMARK(BM_Floor_CommandMsg)->Apply(BenchRatios::Repeated);
BENCHMARK(BM_Send_GetNextFrameReq)->Apply(BenchRatios::Repeated);
BENCHMARK(BM_Raw_GetNextFrameReq)->Apply(BenchRatios::Repeated);
BENCHMARK(BM_Floor_GetNextFrameReq)->Apply(BenchRatios::Repeated);
BENCHMARK(BM_Receive_GetNextFrameRes)->Arg(1)->Arg(4)->Apply(BenchRatios::Repeated);
BENCHMARK(BM_Raw_GetNextFrameRes)->Arg(1)->Arg(4)->Apply(BenchRatios::Repeated);
BENCHMARK(BM_Floor_GetNextFrameRes)->Arg(1)->Arg(4)->Apply(BenchRatios::Repeated);
BENCHMARK(BM_Pair_Send_CommandMsg);
BENCHMARK(BM_Pair_Floor_CommandMsg);
BENCHMARK(BM_Pair_Send_GetNextFrameReq);
BENCHMARK(BM_Pair_Floor_GetNextFrameReq);
BENCHMARK(BM_Pair_Receive_GetNextFrameRes)->Arg(1)->Arg(4);
BENCHMARK(BM_Pair_Floor_GetNextFrameRes)->Arg(1)->Arg(4);
BENCHMARK(BM_ReplayData_Encode)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReplayData_Decode)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  BenchRatios::InitializeInterleaved(&argc, argv);
  BenchRatios::Reporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  std::printf("\nRatios of this run (medians):\n");
  for (const char* cycle : {"CommandMsg", "GetNextFrameReq"}) {
    const std::string send = std::string("BM_Send_") + cycle, raw = std::string("BM_Raw_") + cycle;
    reporter.PrintRatio(std::string("send ") + cycle + " / raw protobuf", send, raw);
    reporter.PrintRatio(std::string("floor of send ") + cycle + " / raw protobuf", std::string("BM_Floor_") + cycle, raw);
  }
  for (const char* n : {"1", "4"}) {
    const std::string raw = std::string("BM_Raw_GetNextFrameRes/") + n;
    reporter.PrintRatio(std::string("receive GetNextFrame_Res, ") + n + " command(s) / raw protobuf",
                        std::string("BM_Receive_GetNextFrameRes/") + n, raw);
    reporter.PrintRatio(std::string("floor of receive, ") + n + " command(s) / raw protobuf",
                        std::string("BM_Floor_GetNextFrameRes/") + n, raw);
  }
  std::printf("\nRatios of this run, paired in alternating blocks (median of the pairs):\n");
  for (const char* cycle : {"CommandMsg", "GetNextFrameReq"}) {
    reporter.PrintPaired(std::string("send ") + cycle + " / raw protobuf", std::string("BM_Pair_Send_") + cycle);
    reporter.PrintPaired(std::string("floor of send ") + cycle + " / raw protobuf",
                         std::string("BM_Pair_Floor_") + cycle);
  }
  for (const char* n : {"1", "4"}) {
    reporter.PrintPaired(std::string("receive GetNextFrame_Res, ") + n + " command(s) / raw protobuf",
                         std::string("BM_Pair_Receive_GetNextFrameRes/") + n);
    reporter.PrintPaired(std::string("floor of receive, ") + n + " command(s) / raw protobuf",
                         std::string("BM_Pair_Floor_GetNextFrameRes/") + n);
  }
  benchmark::Shutdown();
  return 0;
}
