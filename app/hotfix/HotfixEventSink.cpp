#include "app/hotfix/HotfixEventSink.h"

#include <memory>

#include "app/hotfix/HotfixModule.h"
#include "app/hotfix/ScriptMessages.h"

namespace GameMain {

void HotfixEventSink::SendEvent_ToHotFix(uint32_t eventId, const Corvane::GameOver_Data* sender) {
  HotfixModule* module = HotfixModule::Instance();
  if (!module->IsLoad()) return;  // no copy for an event that is dropped anyway
  HotfixModule::Value from;
  if (sender != nullptr) from = ScriptMessages::Own(std::make_shared<Corvane::GameOver_Data>(*sender));
  module->SendEvent_ToHotFix(eventId, std::move(from));
}

}  // namespace GameMain
