/*
 * Holds what the link managers share: the check timer, the message handlers and the ping
 * measurement. Init resets the link state and registers handlers that call back into this object;
 * Update drives the timer. A ping's echo ends in Ping_Msg_Act, which works out the delay from the
 * time the ping carried.
 */
#include "net/NetWorkManagerBase.h"

#include "protocol/Messages.h"

namespace Corvane {

NetWorkManagerBase::NetWorkManagerBase(const MonotonicClock& clock) : m_Clock(clock) {}

int64_t NetWorkManagerBase::NowTicks() const {
  using Ticks = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;
  return std::chrono::duration_cast<Ticks>(m_Clock.Now()).count();
}

void NetWorkManagerBase::Update(float elapseSeconds, float /*realElapseSeconds*/) {
  m_Ut_Login.OnUpdate(elapseSeconds, nullptr, nullptr);
}

bool NetWorkManagerBase::Init() {
  m_Account.clear();
  m_IsAutoPing = false;
  m_IsAutoConnect = false;
  m_LastActiveTime = std::chrono::system_clock::now();
  // A derived manager sets its real interval after this call, as KcpNetWorkManager::Init does.
  m_Ut_Login.Init(0);
  m_Evt_MsgPool.AddEvent(ToId(NetMsgEnum::Ping_Msg), MsgAction(this, [this](MsgBase* m, void* p) { Ping_Msg_Act(m, p); }));
  // The call is virtual, so a derived class's override handles the message.
  m_Evt_MsgPool.AddEvent(ToId(NetMsgEnum::ReConnect_Msg),
                         MsgAction(this, [this](MsgBase* m, void* p) { ReConnect_Msg_Act(m, p); }));
  return CorvaneModule::Init();
}

void NetWorkManagerBase::StopAutoConnect() {
  m_IsAutoPing = false;
  m_IsAutoConnect = false;
}

void NetWorkManagerBase::Ping_Msg_Act(MsgBase* msg, void* /*param*/) {
  if (msg == nullptr) return;
  const auto* ping = msg->Body<GameMain::Msg::Ping_Msg>();
  // Without a parsed ping body, the delay and the last active time stay unchanged.
  if (!ping) return;
  const int64_t elapsed = NowTicks() - ping->time();
  // 10,000 ticks per millisecond; the fraction is dropped and a future Time gives 0.
  const int64_t ms = elapsed > 0 ? elapsed / 10'000 : 0;
  // An echo 255,000 ticks old gives 25 ms. The cap stops a huge value from wrapping in 32 bits.
  m_GameDelay.SetValue(static_cast<uint32_t>(std::min<int64_t>(ms, UINT32_MAX)));
  m_LastActiveTime = std::chrono::system_clock::now();
}

}  // namespace Corvane
