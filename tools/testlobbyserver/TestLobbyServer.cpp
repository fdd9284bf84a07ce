/*
 * Runs a scripted lobby conversation over TCP in a single poll loop. Each turn runs posted work,
 * polls, accepts and reads, then flushes the queues and expires clients. Received bytes go through
 * ReadFrom to Handle, whose replies pass through Write and WriteFrame into the client's queue and
 * leave with a later flush. A closed client is only marked by fd -1 and stays in the list until
 * the end of the turn, so loops over m_Clients remain valid. Test threads reach the worker through
 * Post, atomics and the data under m_Lock.
 */
#include "tools/testlobbyserver/TestLobbyServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <stdexcept>
#include <system_error>

#include "framework/DebugHandler.h"
#include "net/TcpPeer.h"
#include "protocol/MsgBase.h"

namespace Corvane {

using namespace GameMain::Msg;

namespace {

// Puts the length in front as four bytes, lowest first: a frame of 300 bytes starts with 44, 1, 0,
// 0. The length does not count the prefix itself.
std::vector<uint8_t> Prefixed(std::span<const uint8_t> frame) {
  const auto n = static_cast<uint32_t>(frame.size());
  std::vector<uint8_t> out{static_cast<uint8_t>(n), static_cast<uint8_t>(n >> 8), static_cast<uint8_t>(n >> 16),
                           static_cast<uint8_t>(n >> 24)};
  out.insert(out.end(), frame.begin(), frame.end());
  return out;
}

// Between the parts of a frame written in parts.
constexpr std::uint32_t kSplitGapMs = 3;

}  // namespace

TestLobbyServer::TestLobbyServer(TestLobbyServerSettings settings, const MonotonicClock& clock)
    : m_Settings(std::move(settings)), m_Clock(clock) {
  // Non-blocking, so an accept after a connection was reset in the meantime cannot hang.
  m_Listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (m_Listener < 0) throw std::system_error(errno, std::generic_category(), "TestLobbyServer socket");
  const int on = 1;
  ::setsockopt(m_Listener, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);  // never reachable from outside
  addr.sin_port = htons(static_cast<uint16_t>(m_Settings.port));
  if (::bind(m_Listener, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(m_Listener, 16) != 0) {
    // Saved first, since close may overwrite errno.
    const int err = errno;
    ::close(m_Listener);
    throw std::system_error(err, std::generic_category(), "TestLobbyServer bind");
  }
  socklen_t len = sizeof addr;
  ::getsockname(m_Listener, reinterpret_cast<sockaddr*>(&addr), &len);
  // Read back from the socket, because with port 0 the system has chosen the number.
  m_Port = ntohs(addr.sin_port);
  m_Split = m_Settings.splitFrames;
  // Started last, once the port and the split flag that the worker and callers rely on are set.
  m_Thread = std::thread([this] { Run(); });
}

TestLobbyServer::~TestLobbyServer() {
  // The worker must have ended before the listener is closed, as it polls that descriptor.
  Stop();
  ::close(m_Listener);
}

// May be called more than once: after the first join the thread is no longer joinable. The worker
// notices the flag at its next turn, so the wait is short.
void TestLobbyServer::Stop() {
  m_Stop = true;
  if (m_Thread.joinable()) m_Thread.join();
}

std::uint64_t TestLobbyServer::NowMs() const { return static_cast<std::uint64_t>(m_Clock.NowMs()); }

void TestLobbyServer::Run() {
  const std::uint64_t end = NowMs() + m_Settings.maxRunMs;
  while (!m_Stop.load() && NowMs() < end) Turn();
  // Connections are closed before m_Stopped is set, so whoever sees the server stopped also finds
  // no open connection.
  CloseAll();
  m_Stopped = true;
}

// One pass: posted work, reads and accepts, then writes and time-outs. Nothing in
// it blocks for longer than the poll.
void TestLobbyServer::Turn() {
  std::vector<std::function<void()>> work;
  {
    std::lock_guard lock(m_Lock);
    // Taken out under the lock but run without it. CloseAll, which posted work may call, locks
    // m_Lock itself and would deadlock otherwise.
    work.swap(m_Work);
  }
  for (auto& w : work) w();

  if (PollClients() > 0) {
    if (m_PollFds[0].revents & POLLIN) Accept();
    // Entry i belongs to client i - 1. This holds during the loop because Accept only appends and
    // Close does not remove; a client accepted in this turn has no entry yet and is first polled
    // in the next.
    for (std::size_t i = 1; i < m_PollFds.size(); ++i) {
      if ((m_PollFds[i].revents & (POLLIN | POLLHUP | POLLERR)) == 0) continue;
      Client& client = *m_Clients[i - 1];
      if (!ReadFrom(client)) Close(client);
    }
  }
  // The time is read anew after the reads, so no client's time stamp lies ahead of it and the
  // unsigned differences cannot wrap.
  FlushAndExpire(NowMs());
  std::erase_if(m_Clients, [](const std::unique_ptr<Client>& c) { return c->fd < 0; });
  std::lock_guard lock(m_Lock);
  m_Open = static_cast<int>(m_Clients.size());
}

// Waits for input on every socket, and for room on those with bytes due; shortly
// when a part of a frame waits out its gap.
int TestLobbyServer::PollClients() {
  const std::uint64_t now = NowMs();
  bool gap = false;
  m_PollFds.assign(1, pollfd{m_Listener, POLLIN, 0});
  for (auto& c : m_Clients) {
    const bool due = c->out.HasDue(now);
    // Something is queued but not yet due. Asking for POLLOUT then would make poll return at once,
    // over and over, until the gap had passed.
    gap = gap || (!c->out.IsEmpty() && !due);
    m_PollFds.push_back({c->fd, static_cast<short>(due ? POLLIN | POLLOUT : POLLIN), 0});
  }
  // These waits in milliseconds also limit how long posted work or a stop request goes unnoticed.
  return ::poll(m_PollFds.data(), m_PollFds.size(), gap ? 1 : 5);
}

void TestLobbyServer::Accept() {
  // Takes one connection per turn; others stay in the listen backlog, and the listener is readable
  // again on the next poll.
  const int fd = ::accept4(m_Listener, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
  if (fd < 0) return;
  // Over the limit the connection is closed at once, without a greeting, and does not count in
  // m_Connections.
  if (m_Clients.size() >= m_Settings.maxClients) {
    ::close(fd);
    return;
  }
  const int on = 1;
  ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
  m_Clients.push_back(std::make_unique<Client>(fd, m_Settings.maxQueuedBytes, NowMs()));
  ++m_Connections;
  Write(*m_Clients.back(), ToId(NetMsgEnum::NeedLogin_Msg), NeedLogin_Msg());
}

void TestLobbyServer::FlushAndExpire(std::uint64_t nowMs) {
  for (auto& c : m_Clients) {
    // Clients closed earlier in this turn are still in the list.
    if (c->fd < 0) continue;
    if (!c->out.Flush(c->fd, nowMs)) {
      Close(*c);
    } else if (c->out.IsStuck(nowMs, m_Settings.stuckMs)) {
      Drop(*c, "it takes none of its bytes");
    } else if (nowMs - c->lastReceivedMs >= m_Settings.idleMs) {
      Drop(*c, "it sends nothing");
    }
  }
}

void TestLobbyServer::Drop(Client& client, const char* why) {
  if (client.fd < 0) return;
  DebugHandler::LogWarning(std::string("TestLobbyServer dropped a client: ") + why);
  Close(client);
}

void TestLobbyServer::Close(Client& client) {
  if (client.fd >= 0) ::close(client.fd);
  // Marks the client closed, which makes a second Close harmless and keeps a descriptor number the
  // system may have reused from being closed by mistake.
  client.fd = -1;
}

// Reads at most one buffer per turn, so a busy client cannot starve the others; the rest is picked
// up by the next poll. False means the connection is to be closed.
bool TestLobbyServer::ReadFrom(Client& client) {
  uint8_t buf[4096];
  const ssize_t got = ::recv(client.fd, buf, sizeof buf, MSG_DONTWAIT);
  // Zero bytes means the peer has closed its side.
  if (got == 0) return false;
  if (got < 0) return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR;
  client.lastReceivedMs = NowMs();
  client.pending.Write(std::span<const uint8_t>(buf, static_cast<std::size_t>(got)));
  std::vector<std::vector<uint8_t>> payloads;
  const bool ok = TcpPeer::Unpack(client.pending, m_Settings.maxFrameLength,
                                  [&](std::span<const uint8_t> p) { payloads.emplace_back(p.begin(), p.end()); });
  // Handled after unpacking from copies of their own. Frames completed before a failure are still
  // answered, and only then is the connection given up.
  for (const auto& p : payloads) Handle(client, p);
  // A reply may have overflowed the queue and closed the client in the meantime.
  return ok && client.fd >= 0;
}

void TestLobbyServer::Handle(Client& client, std::span<const uint8_t> payload) {
  MsgBase::Handle msg = MsgBase::Create();
  if (!msg->CheckMsgHead(payload)) {
    DebugHandler::LogWarning("TestLobbyServer dropped a malformed frame");
    return;
  }
  const uint32_t id = msg->MsgHead().m_msgid;
  {
    std::lock_guard lock(m_Lock);
    // Recorded before the message is acted on, so ids the server does not answer are listed too.
    m_ReceivedIds.push_back(id);
  }
  switch (static_cast<NetMsgEnum>(id)) {
    case NetMsgEnum::Ping_Msg:
      WriteFrame(client, payload);  // the client's Time comes back unchanged
      break;
    case NetMsgEnum::Get_GameVersion_Req:
      // Counted over all clients together. With versionRequestsIgnored at 2, the first two
      // requests get no answer and the third does.
      if (++m_VersionRequests > m_Settings.versionRequestsIgnored) {
        Get_GameVersion_Res res;
        res.set_m_game_version(m_Settings.gameVersion);
        Write(client, ToId(NetMsgEnum::Get_GameVersion_Res), res);
      }
      break;
    case NetMsgEnum::Login_Req: {
      Login_Res res;
      res.set_m_result(1);
      if (auto req = msg->Deserialize<Login_Req>()) {
        // The account plays the next human seat, so the room it is given later
        // names it the main player.
        UserData_Msg& user = *res.mutable_m_userdata_msg();
        if (const uint32_t seat = NextHumanSeat(); seat != 0) user.set_id(seat);
        user.set_name(req->m_account());
      }
      Write(client, ToId(NetMsgEnum::Login_Res), res);
      break;
    }
    case NetMsgEnum::EnterMatching_Req: {
      auto req = msg->Deserialize<EnterMatching_Req>();
      EnterMatching_Res res;
      res.set_m_result(req ? 1 : 0);
      Write(client, ToId(NetMsgEnum::EnterMatching_Res), res);
      if (!req) break;
      client.uid = req->m_uid();
      ConfirmMatching_Req confirm;
      confirm.set_m_uid(req->m_uid());
      Write(client, ToId(NetMsgEnum::ConfirmMatching_Req), confirm);
      break;
    }
    case NetMsgEnum::ConfirmMatching_Res: {
      client.confirmed = true;
      if (auto res = msg->Deserialize<ConfirmMatching_Res>()) client.matchingType = res->m_matching_type();
      OpenRoomWhenFull();
      break;
    }
    case NetMsgEnum::MakeSettlement_Res:
      if (auto res = msg->Deserialize<MakeSettlement_Res>()) {
        std::lock_guard lock(m_Lock);
        m_Settlements.push_back(*res);
      }
      break;
    case NetMsgEnum::SendReplayData_Req: {
      auto req = msg->Deserialize<SendReplayData_Req>();
      SendReplayData_Res res;
      res.set_m_result(req ? 1 : 0);
      if (req) {
        std::lock_guard lock(m_Lock);
        m_Replays.push_back(*req);
      }
      Write(client, ToId(NetMsgEnum::SendReplayData_Res), res);
      break;
    }
    default:
      break;
  }
}

// Returns 0 when there is no human seat, and the login reply then carries no id. With seats 3
// (human), 5 (computer) and 7 (human), successive logins get 3, 7, 3.
uint32_t TestLobbyServer::NextHumanSeat() {
  std::vector<uint32_t> humans;
  for (const RoomPlayer& seat : m_Settings.roomPlayers)
    if (!seat.computer) humans.push_back(seat.id);
  if (humans.empty()) return 0;
  // After the last seat the first again, so a room of one human seat gives every
  // login the same one.
  return humans[m_Logins++ % humans.size()];
}

// Runs after each confirmation and looks only at clients still connected, so one that left no
// longer counts. A setting of 0 works like 1.
void TestLobbyServer::OpenRoomWhenFull() {
  std::vector<Client*> waiting;
  for (auto& c : m_Clients)
    if (c->fd >= 0 && c->confirmed) waiting.push_back(c.get());
  if (waiting.size() < std::max<std::size_t>(m_Settings.clientsPerRoom, 1)) return;
  for (Client* c : waiting) {
    // Cleared so that the next room needs a new confirmation from this client.
    c->confirmed = false;
    CreateRoom_Req room;
    room.set_m_result(1);
    room.set_m_server_type(m_Settings.serverType);
    room.set_m_ip(m_Settings.frameServerIp);
    room.set_m_port(m_Settings.frameServerPort);
    *room.mutable_m_startgame_data() = RoomStart(c->uid);
    room.mutable_m_startgame_data()->set_m_matching_type(c->matchingType);
    Write(*c, ToId(NetMsgEnum::CreateRoom_Req), room);
  }
}

// Each client gets its own view of the same seats. With human seats 1 and 2, uid 1 sees seat 1 as
// main and 2 as other, and uid 2 the reverse. A uid that matches no human seat sees no main
// player.
StartGame_Data TestLobbyServer::RoomStart(uint32_t uid) const {
  StartGame_Data start;
  start.set_m_seed(m_Settings.seed);
  start.set_m_game_type(m_Settings.gameType);
  for (const RoomPlayer& seat : m_Settings.roomPlayers) {
    GamePlayerData* p = start.add_m_ls_gameplayerdata();
    p->set_id(seat.id);
    p->set_m_camp(seat.camp);
    p->set_skin(seat.skin);
    p->set_m_type(seat.computer    ? GamePlayerData::AI_Player
                  : seat.id == uid ? GamePlayerData::Main_Player
                                   : GamePlayerData::Other_Player);
  }
  return start;
}

void TestLobbyServer::Write(Client& client, uint32_t id, const google::protobuf::Message& body) {
  const std::vector<uint8_t> frame = MsgBase::CreateMsgBaseBytes(id, body);
  WriteFrame(client, frame);
}

// Only queues; the bytes leave in FlushAndExpire. A closed client is skipped, so callers need not
// check.
void TestLobbyServer::WriteFrame(Client& client, std::span<const uint8_t> frame) {
  if (client.fd < 0) return;
  const std::vector<uint8_t> bytes = Prefixed(frame);
  const std::span<const uint8_t> all(bytes);
  const std::uint64_t now = NowMs();
  bool queued = false;
  if (m_Split.load() && bytes.size() >= 3) {
    // Three parts with pauses, so the client sees them in separate reads.
    const std::size_t a = 2, b = bytes.size() / 2;
    queued = client.out.Push(all.first(a), 0, now) && client.out.Push(all.subspan(a, b - a), kSplitGapMs, now) &&
             client.out.Push(all.subspan(b), kSplitGapMs, now);
  } else {
    queued = client.out.Push(all, 0, now);
  }
  // Some parts may already be queued when a later one is refused. The client would then read a
  // broken stream, so the connection cannot go on.
  if (!queued) Drop(client, "its send queue is full");
}

void TestLobbyServer::Post(std::function<void()> work) {
  std::lock_guard lock(m_Lock);
  m_Work.push_back(std::move(work));
}

void TestLobbyServer::SendToAll(uint32_t id, const google::protobuf::Message& body) {
  // The work runs later on another thread, when the caller's message may be gone, so it holds a
  // copy. It is shared because std::function needs captures that can be copied.
  std::shared_ptr<google::protobuf::Message> copy(body.New());
  copy->CopyFrom(body);
  Post([this, id, copy] {
    for (auto& c : m_Clients) Write(*c, id, *copy);
  });
}

void TestLobbyServer::SendReConnect() {
  ReConnect_Msg notice;
  SendToAll(ToId(NetMsgEnum::ReConnect_Msg), notice);
}

void TestLobbyServer::SendSettlement(int32_t result, int32_t gold, int32_t stars) {
  MakeSettlement_Req req;
  req.set_m_result(result);
  req.set_m_gold(gold);
  req.set_m_stars(stars);
  SendToAll(ToId(NetMsgEnum::MakeSettlement_Req), req);
}

void TestLobbyServer::DropConnections() {
  // Posted rather than done here, since the client list belongs to the server thread.
  Post([this] { CloseAll(); });
}

// Applies to frames queued from now on; those already in a queue keep their parts.
void TestLobbyServer::SplitFrames(bool split) { m_Split = split; }

// Must be called on the server thread and without m_Lock held, since it takes the lock at its end.
void TestLobbyServer::CloseAll() {
  for (auto& c : m_Clients) Close(*c);
  m_Clients.clear();
  std::lock_guard lock(m_Lock);
  m_Open = 0;
}

std::vector<uint32_t> TestLobbyServer::ReceivedIds() const {
  // Returns a copy made under the lock, so the caller can read it while the server goes on adding.
  std::lock_guard lock(m_Lock);
  return m_ReceivedIds;
}

std::vector<SendReplayData_Req> TestLobbyServer::Replays() const {
  std::lock_guard lock(m_Lock);
  return m_Replays;
}

std::vector<MakeSettlement_Res> TestLobbyServer::Settlements() const {
  std::lock_guard lock(m_Lock);
  return m_Settlements;
}

int TestLobbyServer::OpenConnections() const {
  std::lock_guard lock(m_Lock);
  // Refreshed at the end of each turn, so it can lag behind a connection just made or lost.
  return m_Open;
}

}  // namespace Corvane
