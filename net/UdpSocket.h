#pragma once
// A non-blocking IPv4 datagram socket that owns its descriptor.
#include <cstddef>

#include "net/IPEndPoint.h"

namespace Corvane {

class UdpSocket {
 public:
  enum : long { WouldBlock = -1, Error = -2 };

  UdpSocket();
  ~UdpSocket();
  UdpSocket(const UdpSocket&) = delete;
  UdpSocket& operator=(const UdpSocket&) = delete;

  bool Bind(const IPEndPoint& local);
  bool IsOpen() const { return m_Fd >= 0; }
  void Close();
  IPEndPoint LocalEndPoint() const;

  // Fire and forget: the kernel copies the bytes, errors are the caller's to ignore.
  bool SendTo(const char* data, std::size_t size, const IPEndPoint& to) const;
  // The datagram's length (0 for an empty one), WouldBlock or Error.
  long ReceiveFrom(char* buffer, std::size_t size, IPEndPoint& from) const;

 private:
  int m_Fd = -1;
};

}  // namespace Corvane
