#pragma once
// Message ids and record classes, one class per id: every NetMsgEnum member names
// the record of its frame's body.
#include <google/protobuf/descriptor.h>

#include <cstdint>
#include <optional>

#include "protocol/MessageType.h"
#include "protocol/NetMsgEnum.h"

namespace Corvane {

class NetMsgRegistry {
 public:
  NetMsgRegistry() = delete;

  // The record class of an id; empty for an id that is not a member.
  static MessageType TypeOf(uint32_t id);
  static MessageType TypeOf(NetMsgEnum id) { return TypeOf(ToId(id)); }
  // The id of a record class; none for records carried only inside others.
  static std::optional<uint32_t> IdOf(const google::protobuf::Descriptor* type);
  template <class T>
  static std::optional<uint32_t> IdOf() {
    return IdOf(T::descriptor());
  }
};

}  // namespace Corvane
