/*
 * Holds what connections share: an id generated at construction, the remote end point, the
 * disposed flag and a plain pointer to the carrying service, which must outlive any use of
 * Service().
 */
#pragma once
#include <atomic>
#include <cstdint>

#include "net/ChannelType.h"
#include "net/IPEndPoint.h"
#include "net/IdGenerater.h"

namespace Corvane {

class AService;

// A connection carried by a service.
class AChannel {
 public:
  AChannel(AService& service, ChannelType type) : m_ChannelType(type), service(&service) {}
  virtual ~AChannel() = default;
  AChannel(const AChannel&) = delete;
  AChannel& operator=(const AChannel&) = delete;

  // Does not touch m_IsDisposed; a derived class has to set it.
  virtual void Dispose() {}
  virtual void Start() = 0;

  bool IsDisposed() const { return m_IsDisposed; }
  ChannelType GetChannelType() const { return m_ChannelType; }
  AService& Service() const { return *service; }

  std::int64_t Id = IdGenerater::GenerateId();
  std::uint32_t LocalConn() const { return static_cast<std::uint32_t>(Id & 0xffffffff); }
  // Replaces the whole id, not just its low half: after LocalConn(7) the upper 32 bits are zero.
  void LocalConn(std::uint32_t conn) { Id = static_cast<std::int64_t>(conn); }

  IPEndPoint RemoteEndPoint;

 protected:
  std::atomic<bool> m_IsDisposed{false};

 private:
  ChannelType m_ChannelType;
  AService* service;
};

}  // namespace Corvane
