#pragma once
// The client's TCP link to the lobby server. Every outgoing payload is framed with
// its length (unsigned 32-bit little-endian); the incoming stream is cut back into
// payloads. "Send_Thread" and "Receive_Thread" move bytes between the socket and
// two block rings every millisecond while the link is up; the caller's Send only
// writes into the send ring, and each received payload is handed to
// OnSocketReceive on the receive thread.
//
// Socket errors are reported through OnException and end nothing by themselves:
// the owner decides to reconnect. The peer itself marks the link down when the
// server closes it or announces a frame above MaxFrameLength.
//
// The connect does not block: the send worker completes it (or times it out). A
// completion belongs to the socket it was begun on; a new Connect replaces socket,
// rings and frame buffer under both locks, so nothing of an old connection reaches
// a new one.
#include <atomic>
#include <chrono>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <vector>

#include "framework/CThread.h"
#include "framework/ListenerChain.h"
#include "framework/MonotonicClock.h"
#include "net/ByteArray.h"
#include "net/ByteBlockBuffer.h"
#include "net/EPeerState.h"
#include "net/IPEndPoint.h"
#include "protocol/MsgBase.h"

namespace Corvane {

class TcpPeer {
 public:
  static constexpr int SocketBufferSize = 8192;
  static constexpr int ISocket_TimeOut = 1000;  // ms
  static constexpr int32_t BlockSize = 4096;
  static constexpr std::size_t DefaultMaxFrameLength = 1024 * 1024;
  static constexpr std::size_t DefaultMaxSendBuffered = 4 * 1024 * 1024;
  static constexpr std::chrono::milliseconds DefaultConnectTimeOut{5000};
  // How long the workers' readiness polls wait: no more than a tick's fraction.
  static constexpr std::chrono::microseconds SocketSendPollTime{1};
  static constexpr std::chrono::microseconds SocketReceivePollTime{1};

  using Deliver = std::function<void(std::span<const uint8_t>)>;

  // The clock of the connect time-out; it must outlive the peer.
  explicit TcpPeer(const MonotonicClock& clock = MonotonicClock::Steady()) : m_Clock(clock) {}
  ~TcpPeer();
  TcpPeer(const TcpPeer&) = delete;
  TcpPeer& operator=(const TcpPeer&) = delete;

  // State EDisConnect, workers started, fresh rings.
  bool Init();
  void InitThread();
  void InitBlockBuffer();

  // "string is null or empty" for an empty address; std::invalid_argument for one
  // that is neither IPv4 nor IPv6.
  void Connect(const std::string& ip, int port);
  // Nothing while connected or connecting. A socket that cannot be made raises
  // std::runtime_error (state back to EDisConnect); a refused connect only leaves
  // the state at EDisConnect.
  void Connect(const IPEndPoint& endpoint);

  // Frames and queues the payload; false (nothing queued) while the link is down,
  // for a payload the length prefix cannot carry, or when the frame would take the
  // send ring past MaxSendBuffered. The envelope is recycled in every case.
  bool Send(MsgBase::Handle msg);
  bool Send(std::span<const uint8_t> bytes);

  // State EDisConnect only; the workers stop using the socket.
  void DisConnect();
  // Stops and joins both workers, then drops the subscribers (not OnException),
  // the rings and the socket. A second call does nothing.
  void Dispose();
  void AbortThread();

  bool IsConnected() const;
  // The current connection's socket; -1 while there is none.
  int Socket() const noexcept { return m_Socket.load(); }
  bool IsConnecting() const { return EPeerState() == Corvane::EPeerState::EConnecting; }
  Corvane::EPeerState EPeerState() const noexcept { return m_EPeerState.load(); }
  void EPeerState(Corvane::EPeerState state) noexcept { m_EPeerState.store(state); }

  // Frames above this length drop the connection instead of being buffered.
  std::size_t MaxFrameLength() const noexcept { return m_MaxFrameLength.load(); }
  void MaxFrameLength(std::size_t length) noexcept { m_MaxFrameLength.store(length); }
  // Bytes the send ring may hold: a server that stops reading makes sends fail
  // instead of memory grow. A run of refused sends is logged once.
  std::size_t MaxSendBuffered() const noexcept { return m_MaxSendBuffered.load(); }
  void MaxSendBuffered(std::size_t bytes) noexcept { m_MaxSendBuffered.store(bytes); }
  // Bytes waiting in the send ring (frames with their length prefixes).
  std::size_t SendBuffered();
  std::chrono::milliseconds ConnectTimeOut() const noexcept { return m_ConnectTimeOut.load(); }
  void ConnectTimeOut(std::chrono::milliseconds t) noexcept { m_ConnectTimeOut.store(t); }

  // Cuts whole frames off the front of buffer and hands each payload to deliver.
  // False when a length prefix exceeds maxLength (the buffer is left as it is).
  static bool Unpack(ByteArray& buffer, std::size_t maxLength, const Deliver& deliver);

  ListenerChain<> OnConnecting;
  ListenerChain<> OnConnected;
  ListenerChain<> OnDisconnected;  // kept for subscribers; never raised
  ListenerChain<const std::exception&> OnException;
  // The payload is valid during the call only: copy what you keep.
  ListenerChain<std::span<const uint8_t>> OnSocketReceive;
  ListenerChain<std::span<const uint8_t>> OnSocketSend;

  // Raise the chains above; a chain without listeners does nothing.
  void ConnectingEvent() { OnConnecting.Invoke(); }
  void ConnectedEvent() { OnConnected.Invoke(); }
  void DisconnectedEvnet() { OnDisconnected.Invoke(); }
  void SocketReceiveEvent(std::span<const uint8_t> payload) { OnSocketReceive.Invoke(payload); }
  void SocketSendEvent(std::span<const uint8_t> payload) { OnSocketSend.Invoke(payload); }

 private:
  void SendStep();
  void ReceiveStep();
  void CompleteConnect();
  void Connected();
  void MarkDown();
  void CloseSocket();
  void RaiseException(const std::exception& e);
  bool HasSendRoom(std::size_t frameLength);

  std::atomic<int> m_Socket{-1};
  std::atomic<Corvane::EPeerState> m_EPeerState{Corvane::EPeerState::EDisConnect};
  std::atomic<std::size_t> m_MaxFrameLength{DefaultMaxFrameLength};
  std::atomic<std::size_t> m_MaxSendBuffered{DefaultMaxSendBuffered};
  std::atomic<std::chrono::milliseconds> m_ConnectTimeOut{DefaultConnectTimeOut};
  const MonotonicClock& m_Clock;
  std::chrono::nanoseconds m_ConnectDeadline{};  // a reading of m_Clock, under SendLocker
  bool m_ConnectPending = false;  // under SendLocker: the current socket's connect is open
  bool m_SendRefusing = false;    // under SendLocker: a run of refused sends was logged

  std::unique_ptr<ByteBlockBuffer> m_SendBuffer;     // under SendLocker
  std::unique_ptr<ByteBlockBuffer> m_ReceiveBuffer;  // under ReceiveLocker
  std::unique_ptr<ByteArray> m_ReceiveFrameBuffer;   // under ReceiveLocker
  std::vector<uint8_t> m_ReceiveScratch;             // under ReceiveLocker

  std::unique_ptr<CThread> m_SendThread;
  std::unique_ptr<CThread> m_ReceiveThread;
  std::recursive_mutex SendLocker;
  std::recursive_mutex ReceiveLocker;
  bool m_Disposed = false;
};

}  // namespace Corvane
