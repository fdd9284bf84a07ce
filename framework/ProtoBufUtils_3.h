#pragma once
// Encoding and decoding of proto3 messages into streams and byte arrays. Decoding
// merges into a message, so fields present in the bytes replace scalars, append to
// repeated fields and merge into sub-messages. Malformed bytes raise
// InvalidProtocolBufferException.
#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

#include <cstdint>
#include <istream>
#include <memory>
#include <ostream>
#include <span>
#include <vector>

#include "framework/InvalidProtocolBufferException.h"

namespace Corvane {

class ProtoBufUtils_3 {
 public:
  using Message = google::protobuf::Message;
  using Descriptor = google::protobuf::Descriptor;

  ProtoBufUtils_3() = delete;

  // Writes the encoding at the stream's position; the position ends after it.
  static void Serialize(const Message& message, std::ostream& stream);
  static std::vector<uint8_t> Serialize(const Message& obj);

  // Decodes the stream's bytes from its position to its end into a new message of
  // the type. The position is left where it was, so the bytes can be read again.
  static std::unique_ptr<Message> Deserialize(const Descriptor* type, std::istream& stream);
  // The same merge into the given message; returns it.
  static Message& Deserialize(Message& message, std::istream& stream);
  // A new message of the type from bytes[index .. index+count-1].
  static std::unique_ptr<Message> Deserialize(const Descriptor* type, std::span<const uint8_t> bytes,
                                              int index, int count);

  template <class T>
  static T Deserialize(std::span<const uint8_t> data) {
    T message;
    Merge(message, data);
    return message;
  }

  // Merges the bytes into the message.
  static void Merge(Message& message, std::span<const uint8_t> bytes);

 private:
  static std::unique_ptr<Message> New(const Descriptor* type);
};

}  // namespace Corvane
