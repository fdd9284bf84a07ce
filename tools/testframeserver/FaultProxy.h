#pragma once
// A UDP relay on 127.0.0.1 between clients and an upstream server that loses,
// delays, reorders or silences datagrams on a seeded random source. Each client gets
// its own upstream socket, so the server tells them apart; a sender silent for
// senderIdleMs is forgotten, so a bounded table cannot be filled for good. Driven
// by Poll with the caller's clock, so a fake clock gives repeatable runs.
#include <cstdint>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "net/IPEndPoint.h"
#include "net/UdpSocket.h"
#include "tools/testframeserver/FaultSettings.h"

namespace Corvane {

class FaultProxy {
 public:
  explicit FaultProxy(const IPEndPoint& upstream, const FaultSettings& settings = {}, int port = 0);

  bool IsBound() const { return m_Bound; }
  IPEndPoint LocalEndPoint() const;
  void Settings(const FaultSettings& settings);
  const FaultSettings& Settings() const { return m_Settings; }
  void Poll(std::uint64_t nowMs);

  std::uint64_t Relayed() const { return m_Relayed; }
  std::uint64_t Dropped() const { return m_Dropped; }
  std::size_t Senders() const { return m_Clients.size(); }

 private:
  static constexpr std::size_t kMaxClients = 64;

  struct Client {
    IPEndPoint address;
    std::unique_ptr<UdpSocket> upstream;
    std::uint64_t lastSentMs = 0;  // its last datagram to the proxy
    std::size_t pending = 0;       // its datagrams in m_Pending, either way; it stays while any wait
  };
  struct Pending {
    Client* client;
    bool toUpstream;
    std::vector<char> bytes;
  };

  void Admit(Client& client, bool toUpstream, long length, std::uint64_t nowMs);
  Client* Sender(const IPEndPoint& from, std::uint64_t nowMs);
  void ForgetIdle(std::uint64_t nowMs);
  void Deliver(std::uint64_t nowMs);

  UdpSocket m_Socket;
  bool m_Bound = false;
  IPEndPoint m_Upstream;
  std::map<std::string, Client> m_Clients;
  FaultSettings m_Settings;
  std::mt19937 m_Rng;
  std::multimap<std::uint64_t, Pending> m_Pending;  // by due time, in arrival order
  std::vector<char> m_Buffer;
  std::uint64_t m_Relayed = 0, m_Dropped = 0;
};

}  // namespace Corvane
