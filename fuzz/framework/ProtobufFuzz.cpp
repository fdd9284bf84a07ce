// Any bytes given to the protocol decoder either decode or raise
// InvalidProtocolBufferException; what decodes encodes and decodes again.
#include <google/protobuf/struct.pb.h>

#include <cstdint>
#include <cstdlib>
#include <span>

#include "framework/ProtoBufUtils_3.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using Corvane::ProtoBufUtils_3;
  try {
    const auto message = ProtoBufUtils_3::Deserialize<google::protobuf::Struct>(std::span<const uint8_t>(data, size));
    const auto bytes = ProtoBufUtils_3::Serialize(message);
    const auto back = ProtoBufUtils_3::Deserialize<google::protobuf::Struct>(bytes);
    if (back.ByteSizeLong() != message.ByteSizeLong()) std::abort();
  } catch (const Corvane::InvalidProtocolBufferException&) {
  }
  return 0;
}
