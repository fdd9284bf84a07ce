#pragma once
// A protocol record class known at run time: what the receive side's parse map
// stores and what an envelope decodes a body as. Empty means "no type".
#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

#include <memory>
#include <string>
#include <typeinfo>

namespace Corvane {

class MessageType {
 public:
  MessageType() = default;

  template <class T>
  static MessageType Of() {
    return MessageType(&T::default_instance());
  }
  // The generated class of a descriptor; empty for null or an unknown descriptor.
  static MessageType FromDescriptor(const google::protobuf::Descriptor* descriptor);

  explicit operator bool() const noexcept { return m_Prototype != nullptr; }
  bool operator==(const MessageType& other) const noexcept {
    return m_Prototype == other.m_Prototype;
  }

  const google::protobuf::Descriptor* Descriptor() const {
    return m_Prototype ? m_Prototype->GetDescriptor() : nullptr;
  }
  // "Ping_Msg"; empty for no type.
  std::string Name() const { return m_Prototype ? m_Prototype->GetDescriptor()->name() : ""; }
  // True when the record is exactly of this class.
  bool IsTypeOf(const google::protobuf::Message& record) const {
    return m_Prototype && typeid(record) == typeid(*m_Prototype);
  }
  // A new, empty record of this class.
  std::unique_ptr<google::protobuf::Message> New() const {
    return std::unique_ptr<google::protobuf::Message>(m_Prototype ? m_Prototype->New() : nullptr);
  }
  const google::protobuf::Message* Prototype() const noexcept { return m_Prototype; }

 private:
  explicit MessageType(const google::protobuf::Message* prototype) : m_Prototype(prototype) {}

  const google::protobuf::Message* m_Prototype = nullptr;
};

}  // namespace Corvane
