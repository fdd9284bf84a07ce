/*
 * Builds the two-way mapping between message ids and protobuf descriptors on the first look-up and
 * answers later ones from it. The maps do not change once built, so readers on several threads
 * need no lock.
 */
#include "protocol/NetMsgRegistry.h"

#include <string>
#include <unordered_map>

#include "framework/CorvaneException.h"
#include "protocol/Reflection.h"

namespace Corvane {

namespace {

struct Tables {
  std::unordered_map<uint32_t, MessageType> byId;
  std::unordered_map<const google::protobuf::Descriptor*, uint32_t> byType;
};

const Tables& Registry() {
  // C++ runs this initialiser once even when threads arrive together. If it throws, the static
  // stays unbuilt and the next call tries again.
  static const Tables tables = [] {
    ProtocolFiles();  // makes sure every schema is linked and registered
    Tables t;
    const auto* pool = google::protobuf::DescriptorPool::generated_pool();
    for (const NetMsgEnumMember& member : kNetMsgEnumMembers) {
      // Ping_Msg becomes GameMain.Msg.Ping_Msg, so an enum member and its schema message must keep
      // the same name; renaming only one of them makes the look-ups throw.
      const auto* type = pool->FindMessageTypeByName("GameMain.Msg." + std::string(member.name));
      if (!type) throw CorvaneException("No record class for message " + std::string(member.name));
      t.byId.emplace(ToId(member.value), MessageType::FromDescriptor(type));
      // The pool holds one descriptor per message type, so the pointer itself can be the key.
      if (!t.byType.emplace(type, ToId(member.value)).second)
        throw CorvaneException("Record class with two ids: " + std::string(member.name));
    }
    return t;
  }();
  return tables;
}

}  // namespace

MessageType NetMsgRegistry::TypeOf(uint32_t id) {
  const auto& byId = Registry().byId;
  auto it = byId.find(id);
  return it == byId.end() ? MessageType() : it->second;
}

std::optional<uint32_t> NetMsgRegistry::IdOf(const google::protobuf::Descriptor* type) {
  const auto& byType = Registry().byType;
  auto it = byType.find(type);
  if (it == byType.end()) return std::nullopt;
  return it->second;
}

}  // namespace Corvane
