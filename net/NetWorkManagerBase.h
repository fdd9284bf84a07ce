#pragma once
// Base of the two link managers: handlers keyed by message id, fired on the main
// thread during the module update; a periodic link check; the measured ping delay
// and the account of the link.
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "framework/CorvaneModule.h"
#include "framework/EventMsgPool.h"
#include "framework/MonotonicClock.h"
#include "framework/UpdateTime.h"
#include "protocol/MsgBase.h"
#include "services/values/VarUInt.h"

namespace Corvane {

class NetWorkManagerBase : public CorvaneModule {
 public:
  using MsgPool = Corvane::EventMsgPool<MsgBase*, void*>;
  using MsgAction = MsgPool::Action;
  // The clock of the ping times and the link's intervals; it must outlive the manager.
  explicit NetWorkManagerBase(const MonotonicClock& clock = MonotonicClock::Steady());

  int32_t Priority() const override { return 5; }
  void Update(float elapseSeconds, float realElapseSeconds) override;
  bool Init() override;

  // The check timer's action.
  virtual void CheckPing(void* /*sender*/, void* /*param*/) {}
  virtual void ReConnect_Msg_Act(MsgBase* /*msg*/, void* /*param*/) {}
  virtual void ReConnect() {}

  MsgPool& EventMsgPool() noexcept { return m_Evt_MsgPool; }
  void StopAutoConnect();
  bool IsAutoPing() const noexcept { return m_IsAutoPing; }
  void IsAutoPing(bool on) noexcept { m_IsAutoPing = on; }
  bool IsAutoConnect() const noexcept { return m_IsAutoConnect; }
  const std::string& Account() const noexcept { return m_Account; }
  void Account(std::string account) { m_Account = std::move(account); }
  std::chrono::system_clock::time_point LastActiveTime() const noexcept { return m_LastActiveTime; }
  VarUInt& GameDelay() noexcept { return m_GameDelay; }

  // The clock in ticks of 100 ns; a ping carries it and its echo is compared with
  // it. Monotonic, so a clock change cannot fake a delay.
  int64_t NowTicks() const;
  const MonotonicClock& Clock() const noexcept { return m_Clock; }

 protected:
  void Ping_Msg_Act(MsgBase* msg, void* param);
  Corvane::UpdateTime<void*, void*>& Ut_Login() noexcept { return m_Ut_Login; }

  bool m_IsAutoPing = false;
  bool m_IsAutoConnect = false;

 private:
  MsgPool m_Evt_MsgPool;
  std::string m_Account;
  std::chrono::system_clock::time_point m_LastActiveTime{};
  VarUInt m_GameDelay{0};
  Corvane::UpdateTime<void*, void*> m_Ut_Login;
  const MonotonicClock& m_Clock;
};

}  // namespace Corvane
