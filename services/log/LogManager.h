#pragma once
// The log module: when the log switch is on, its Init adds the log capture to the
// log component's scene object.
#include "framework/CorvaneModule.h"
#include "platform/host/scene/Handle.h"
#include "services/log/GameLog.h"

namespace Corvane {

class LogManager : public CorvaneModule {
 public:
  int32_t Priority() const override { return 5; }
  void Update(float, float) override {}
  bool Init() override;

  // The entry's log switch; the application sets it before the module phases run.
  void SetEnable_Log(bool enable) { m_EnableLog = enable; }
  bool Enable_Log() const { return m_EnableLog; }

  Corvane::GameLog* GameLog() const { return m_gamelog.Get(); }

 private:
  bool m_EnableLog = false;
  Host::Handle<Corvane::GameLog> m_gamelog;
};

}  // namespace Corvane
