#pragma once
// The host-side singleton through which everybody reaches the two link managers.
// Created by the start-up chain, it fetches both modules from the registry (TCP
// first), which creates them on first request.
#include "framework/Singleton.h"
#include "net/KcpNetWorkManager.h"
#include "net/TcpNetWorkManager.h"

namespace Corvane {

class NetWorkManagerComponent : public Singleton<NetWorkManagerComponent> {
 public:
  Corvane::TcpNetWorkManager* TcpNetWorkManager();
  Corvane::KcpNetWorkManager* KcpNetWorkManager();

 protected:
  void Awake() override;

 private:
  Corvane::TcpNetWorkManager* m_TcpNetWorkManager = nullptr;
  Corvane::KcpNetWorkManager* m_KcpNetWorkManager = nullptr;
};

}  // namespace Corvane
