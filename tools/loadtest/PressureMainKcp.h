#pragma once
// The KCP load test: a shared client-mode service and any number of simulated match
// clients on it, all driven from the main thread's frame update. The tool's command
// line stands in for the on-screen row of the count field and the "StartKcp",
// "StartKcp1111" and "TestTask" buttons.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/CTask.h"
#include "net/KService.h"
#include "tools/loadtest/LoadStats.h"
#include "tools/loadtest/PKcp1.h"

namespace Corvane::LoadTest {

class PressureMainKcp {
 public:
  // The tool's bound on the clients one press makes.
  static constexpr uint32_t MaxClients = 500;

  explicit PressureMainKcp(PKcpSettings settings = {}, const MonotonicClock& clock = MonotonicClock::Steady());
  ~PressureMainKcp();

  // The component's start: the stopwatch on, the shared service made.
  void Start();
  // Once per rendered frame: the shared service, then every client in list order.
  void Update(float seconds);
  // The component's disable: every client shut before the service they use goes,
  // then the tasks. Harmless twice.
  void Disable();

  // Clients 1 to Max_PKcp in place of the ones there; those are shut first.
  void StartKcp();
  // Max_PKcp more clients, numbered on from the list's count.
  void AddKcp();
  // Max_PKcp framework tasks calling the empty TestUpdate every 1 ms on the pool.
  void TestTask();
  static void TestUpdate() {}

  std::size_t Clients() const { return m_List_PKcp.size(); }
  const std::vector<std::unique_ptr<PKcp1>>& List() const { return m_List_PKcp; }
  // Every client has ended its game (or none was made).
  bool AllGameOver() const;
  KService* Service() const { return m_kservice.get(); }
  LoadStats& Stats() { return m_Stats; }

  uint32_t Max_PKcp = 10;
  std::string Ips = "127.0.0.1";
  int32_t Ports = 2000;

 private:
  void MakeClient(uint32_t uid);

  PKcpSettings m_Settings;
  const MonotonicClock& m_Clock;
  LoadStats m_Stats;
  std::unique_ptr<KService> m_kservice;
  std::vector<std::unique_ptr<PKcp1>> m_List_PKcp;
  std::vector<std::unique_ptr<CTask>> Ls_Task;
};

}  // namespace Corvane::LoadTest
