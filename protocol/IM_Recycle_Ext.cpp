#include "protocol/IM_Recycle_Ext.h"

#include <typeinfo>

#include "protocol/MessagePool.h"
#include "protocol/proto/common.pb.h"
#include "protocol/proto/lockstep.pb.h"

namespace Corvane {

bool IM_Recycle_Ext::IsRecyclable(const google::protobuf::Message& record) {
  const std::type_info& type = typeid(record);
  return type == typeid(GameMain::Msg::Command) || type == typeid(GameMain::Msg::Command_Msg) ||
         type == typeid(GameMain::Msg::Ping_Msg) ||
         type == typeid(GameMain::Msg::GetNextFrame_Req);
}

void IM_Recycle_Ext::Recycle(std::unique_ptr<google::protobuf::Message> record) {
  if (record && IsRecyclable(*record)) MessagePool::Instance().Recycle(record.release());
}

}  // namespace Corvane
