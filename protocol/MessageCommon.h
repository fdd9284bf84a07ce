#pragma once
// Behaviour every protocol record shares, on top of protoc's classes: value
// equality and hashing, deep clone, the diagnostic text, the script-side naming of
// properties and enumeration values, and the text checks applied before encoding
// and after receiving.
#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace Corvane {

class MessageCommon {
 public:
  using Record = google::protobuf::Message;
  MessageCommon() = delete;

  // Same class and every field equal in field order, then equal unknown fields
  // (by their bytes). Floats compare by bit pattern (NaN equals the same NaN, 0.0
  // differs from -0.0); absent and present-but-empty sub-records differ.
  static bool Equals(const Record& a, const Record& b);
  // Consistent with Equals: 1 combined with every non-default singular field, every
  // list and the unknown fields.
  static std::size_t GetHashCode(const Record& record);

  template <class T>
  static std::unique_ptr<T> Clone(const T& record) {
    return std::make_unique<T>(record);  // protoc's copy is deep, unknown fields included
  }

  // The record as diagnostic JSON. Secret fields (the matching password) are
  // masked, so the text can be logged or shown.
  static std::string ToString(const Record& record);
  static bool IsSecretField(const google::protobuf::FieldDescriptor& field);

  // "Command_Type" -> "CommandType", "m_t_daliybox" -> "MTDaliybox".
  static std::string PropertyName(std::string_view fieldName);
  // "Main_Player" -> "MainPlayer", "AI_Player" -> "AiPlayer", "EVictory" -> "Evictory".
  static std::string EnumValueName(std::string_view enumName, std::string_view valueName);

  // Sets a singular string property the way script callers do: a null text raises
  // ArgumentNullException naming "value" and leaves the field as it was.
  static void SetStringProperty(Record& record, const google::protobuf::FieldDescriptor& field,
                                const char* value);

  // Whether the record's class can hold text anywhere below it (a string field of
  // its own or of a record class it nests). False means the text checks and repairs
  // below can never find anything in a record of that class.
  static bool MayHoldText(const Record& record);
  // Whether any string below the record is not valid UTF-8.
  static bool HasInvalidUtf8(const Record& record);
  // Replaces each invalid UTF-8 sequence in every string below the record by
  // U+FFFD, as the servers' runtime reads such text.
  static void RepairUtf8(Record& record);
  static bool IsValidUtf8(std::string_view text);
  // The lenient second reading of a received body the runtime refused: invalid UTF-8
  // in its strings reads as U+FFFD, as the peers' runtimes read it; false only for
  // bytes that are not a well-formed encoding of the record (the record is then left
  // partly filled).
  static bool ParseRefused(Record& record, std::span<const uint8_t> bytes);
  static std::string RepairedUtf8(std::string_view text);
};

}  // namespace Corvane
