/*
 * Keeps the accept handlers and calls them in the order added, on the thread that runs OnAccept.
 * There is no lock, so handlers must not be added while OnAccept is running.
 */
#pragma once
#include <functional>
#include <memory>
#include <vector>

namespace Corvane {

class AChannel;

class AService {
 public:
  using AcceptHandler = std::function<void(const std::shared_ptr<AChannel>&)>;

  virtual ~AService() = default;
  virtual void Dispose() = 0;

  bool IsDisposed() const { return m_IsDisposed; }
  void AddAcceptCallback(AcceptHandler handler) { AcceptCallback.push_back(std::move(handler)); }

 protected:
  void OnAccept(const std::shared_ptr<AChannel>& channel) {
    for (auto& handler : AcceptCallback) handler(channel);
  }

  bool m_IsDisposed = false;

 private:
  std::vector<AcceptHandler> AcceptCallback;
};

}  // namespace Corvane
