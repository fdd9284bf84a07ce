/*
 * Resolves a descriptor to the generated factory's shared prototype, whose address serves as the
 * type's identity.
 */
#include "protocol/MessageType.h"

namespace Corvane {

MessageType MessageType::FromDescriptor(const google::protobuf::Descriptor* descriptor) {
  if (!descriptor) return {};
  return MessageType(
      google::protobuf::MessageFactory::generated_factory()->GetPrototype(descriptor));
}

}  // namespace Corvane
