/*
 * Drives many simulated KCP clients through one KService, all from the caller's Update. Start must
 * come first: until it has made the service, updating and adding clients do nothing. The clients
 * are built on that service, so they are shut before it is disposed. The test tasks do not use it
 * and can run without Start.
 */
#include "tools/loadtest/PressureMainKcp.h"

#include <algorithm>

#include "framework/PStopWatch.h"
#include "tools/loadtest/PressureWold.h"

namespace Corvane::LoadTest {

PressureMainKcp::PressureMainKcp(PKcpSettings settings, const MonotonicClock& clock)
    : m_Settings(settings), m_Clock(clock) {}

PressureMainKcp::~PressureMainKcp() { Disable(); }

void PressureMainKcp::Start() {
  PStopWatch::Instance().Open(true);
  PressureWold::Register();
  m_kservice = std::make_unique<KService>(m_Clock);
}

void PressureMainKcp::Update(float seconds) {
  if (!m_kservice) return;
  // The service is pumped before the clients, so each client's update follows the service's work
  // for the same frame.
  m_kservice->Update();
  for (auto& client : m_List_PKcp) client->Update(seconds);
}

// The client list is not cleared here, so the count and the end states can still be read after the
// run.
void PressureMainKcp::Disable() {
  // The clients' channels live in the service: they go first.
  for (auto& client : m_List_PKcp) client->Shut();
  if (m_kservice) {
    m_kservice->Dispose();
    m_kservice.reset();
  }
  for (auto& task : Ls_Task) task->Dispose();
  Ls_Task.clear();
}

void PressureMainKcp::MakeClient(uint32_t uid) {
  auto client = std::make_unique<PKcp1>(*m_kservice, m_Stats, m_Settings, m_Clock);
  client->Init();
  m_List_PKcp.push_back(std::move(client));
  m_List_PKcp.back()->StartPrs(Ips, Ports, uid);
}

void PressureMainKcp::StartKcp() {
  if (!m_kservice) return;
  // Dropped clients would otherwise keep their channels open in the shared service.
  for (auto& client : m_List_PKcp) client->Shut();
  m_List_PKcp.clear();
  const uint32_t count = std::min(Max_PKcp, MaxClients);
  for (uint32_t uid = 1; uid <= count; ++uid) MakeClient(uid);
}

void PressureMainKcp::AddKcp() {
  if (!m_kservice) return;
  const uint32_t count = std::min(Max_PKcp, MaxClients);
  // The list grows with each MakeClient, so the numbers run on: after 10 clients, adding 3 makes
  // 11, 12 and 13.
  for (uint32_t i = 0; i < count; ++i) MakeClient(static_cast<uint32_t>(m_List_PKcp.size()) + 1);
}

void PressureMainKcp::TestTask() {
  for (auto& task : Ls_Task) task->Dispose();
  Ls_Task.clear();
  const uint32_t count = std::min(Max_PKcp, MaxClients);
  for (uint32_t i = 0; i < count; ++i) {
    auto task = std::make_unique<CTask>();
    task->Init(1, [](float) { TestUpdate(); });
    Ls_Task.push_back(std::move(task));
  }
}

bool PressureMainKcp::AllGameOver() const {
  return std::all_of(m_List_PKcp.begin(), m_List_PKcp.end(),
                     [](const auto& c) { return c->m_EPKcpSt == EPKcpSt::EPGameOver; });
}

}  // namespace Corvane::LoadTest
