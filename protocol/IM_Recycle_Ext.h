#pragma once
// Null-safe recycling of objects that may or may not be pooled.
#include <google/protobuf/message.h>

#include <memory>

#include "protocol/IM_Recycle.h"

namespace Corvane {

class IM_Recycle_Ext {
 public:
  IM_Recycle_Ext() = delete;

  // Recycle of a pooled object; a null object is ignored.
  static void Recycle(IM_Recycle* obj) {
    if (obj) obj->Recycle();
  }

  // The four records that go back to the pool after a KCP send: Command,
  // Command_Msg, Ping_Msg and GetNextFrame_Req.
  static bool IsRecyclable(const google::protobuf::Message& record);

  // Takes the record: a recyclable one returns to MessagePool, any other is freed.
  static void Recycle(std::unique_ptr<google::protobuf::Message> record);
};

}  // namespace Corvane
