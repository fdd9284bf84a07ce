/*
 * Writes protobuf messages to streams or byte vectors and reads them back, into a new message
 * chosen by descriptor or into one the caller holds. Each read ends in Merge, and failures surface
 * as exceptions.
 */
#include "framework/ProtoBufUtils_3.h"

#include <google/protobuf/io/coded_stream.h>
#include <google/protobuf/message.h>

#include <iterator>
#include <limits>
#include <stdexcept>
#include <string>

namespace Corvane {

void ProtoBufUtils_3::Serialize(const Message& message, std::ostream& stream) {
  const std::string bytes = message.SerializeAsString();
  stream.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Flushing first lets an error of a buffered write reach the stream state tested next.
  stream.flush();
  if (!stream) throw std::runtime_error("Serialize: the stream refused " + message.GetTypeName());
}

std::vector<uint8_t> ProtoBufUtils_3::Serialize(const Message& obj) {
  std::vector<uint8_t> bytes(obj.ByteSizeLong());
  if (!bytes.empty() && !obj.SerializeToArray(bytes.data(), static_cast<int>(bytes.size()))) {
    throw std::runtime_error("Serialize failed: " + obj.GetTypeName());
  }
  return bytes;
}

void ProtoBufUtils_3::Merge(Message& message, std::span<const uint8_t> bytes) {
  // CodedInputStream takes an int size, so larger input is refused before the cast could change
  // its value.
  if (bytes.size() > static_cast<size_t>(std::numeric_limits<int>::max())) {
    throw InvalidProtocolBufferException("Message too large: " + message.GetTypeName());
  }
  google::protobuf::io::CodedInputStream input(bytes.data(), static_cast<int>(bytes.size()));
  // Merging can succeed yet stop early at an end-group tag, hence the second test. Fields read
  // before a failure stay in the message.
  if (!message.MergeFromCodedStream(&input) || !input.ConsumedEntireMessage()) {
    throw InvalidProtocolBufferException("Protocol message could not be parsed: " + message.GetTypeName());
  }
}

std::unique_ptr<ProtoBufUtils_3::Message> ProtoBufUtils_3::New(const Descriptor* type) {
  if (!type) throw std::invalid_argument("Deserialize: no message type");
  // The factory owns the prototype; New() on it makes the separate instance handed to the caller.
  const Message* prototype = google::protobuf::MessageFactory::generated_factory()->GetPrototype(type);
  if (!prototype) throw std::invalid_argument("Deserialize: no generated type " + type->full_name());
  return std::unique_ptr<Message>(prototype->New());
}

namespace {
// The stream's bytes from its position to its end; the position is restored.
std::vector<uint8_t> Remaining(std::istream& stream) {
  const auto start = stream.tellg();
  if (start < 0) throw std::runtime_error("Deserialize: the stream has no position");
  std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
  // seekg fails while the fail bit is set, so the flags are cleared before going back.
  stream.clear();
  stream.seekg(start);
  return bytes;
}
}  // namespace

std::unique_ptr<ProtoBufUtils_3::Message> ProtoBufUtils_3::Deserialize(const Descriptor* type,
                                                                        std::istream& stream) {
  // Made before the stream is read, so an unknown type throws with the stream untouched.
  auto message = New(type);
  Merge(*message, Remaining(stream));
  return message;
}

ProtoBufUtils_3::Message& ProtoBufUtils_3::Deserialize(Message& message, std::istream& stream) {
  // Fields already set are kept unless the input overwrites them, and repeated fields grow: [1, 2]
  // merged with [3] gives [1, 2, 3].
  Merge(message, Remaining(stream));
  return message;
}

std::unique_ptr<ProtoBufUtils_3::Message> ProtoBufUtils_3::Deserialize(const Descriptor* type,
                                                                        std::span<const uint8_t> bytes,
                                                                        int index, int count) {
  // Adding as size_t avoids int overflow. With 10 bytes, index 4 and count 6 pass, while count 7
  // throws.
  if (index < 0 || count < 0 || static_cast<size_t>(index) + static_cast<size_t>(count) > bytes.size()) {
    throw std::out_of_range("Deserialize: range outside the bytes");
  }
  auto message = New(type);
  Merge(*message, bytes.subspan(static_cast<size_t>(index), static_cast<size_t>(count)));
  return message;
}

}  // namespace Corvane
