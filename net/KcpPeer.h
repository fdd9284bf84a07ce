#pragma once
// The client's end of the frame-server link: a client-mode KService, its one channel
// and the worker "Thread_Update" that ticks them every millisecond. Envelopes cross
// between the main thread and the worker through two switch queues.
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>

#include "framework/CThread.h"
#include "framework/MonotonicClock.h"
#include "net/IPEndPoint.h"
#include "net/KChannel.h"
#include "net/KService.h"
#include "net/SwitchQueue.h"
#include "protocol/MsgBase.h"

namespace Corvane {

class KcpPeer {
 public:
  using ReceiveAction = std::function<void(MsgBase&)>;

  // The clock of the service each Init makes; it must outlive the peer.
  explicit KcpPeer(const MonotonicClock& clock = MonotonicClock::Steady());
  ~KcpPeer();
  KcpPeer(const KcpPeer&) = delete;
  KcpPeer& operator=(const KcpPeer&) = delete;

  // Makes the service and starts the worker; a second call starts afresh.
  void Init();
  // Does nothing while the current channel is still known to the service (connecting,
  // connected); replaces one that timed out.
  void Connect(const IPEndPoint& remote);
  // Takes the envelope; dropped (and recycled) when there is no channel. Any thread.
  void KcpSend(MsgBase::Handle msg);
  void DisConnect();
  // Hands every received envelope to Act_Receive, in arrival order. Main thread.
  void UpdateRecvMainThread();
  // Stops and joins the worker, then disposes the service (a FIN per channel).
  void Dispose();

  std::shared_ptr<Corvane::KChannel> KChannel() const;
  Corvane::KService* KService() const { return m_KService.get(); }
  // False once the worker stopped on an error or the peer was disposed.
  bool IsRunning() const { return m_ThreadUpdate && m_ThreadUpdate->Running(); }

  // Called on the main thread for each received envelope, which is recycled after
  // it returns: keep the parsed body, not the envelope.
  ReceiveAction Act_Receive;

 private:
  void ThreadUpdate();
  void OnKcpMessage(std::vector<char>&& bytes);

  const MonotonicClock& m_Clock;
  std::unique_ptr<Corvane::KService> m_KService;
  SwitchQueue<MsgBase::Handle> m_SendQueue{1024};
  SwitchQueue<MsgBase::Handle> m_RecvQueue{1024};
  std::shared_ptr<Corvane::KChannel> m_KChannel;
  std::atomic<bool> m_HasChannel{false};
  // Held by the worker for its whole tick and by Connect, DisConnect and Dispose.
  mutable std::mutex m_TickLock;
  // Made afresh by each Init: a framework thread that stopped on an error stays used.
  std::unique_ptr<CThread> m_ThreadUpdate;
};

}  // namespace Corvane
