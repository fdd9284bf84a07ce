#include "protocol/MessageCommon.h"

#include <google/protobuf/unknown_field_set.h>
#include <google/protobuf/util/json_util.h>

#include <bit>
#include <cctype>
#include <cstdint>
#include <functional>
#include <typeinfo>
#include <unordered_map>
#include <unordered_set>

#include "framework/ArgumentNullException.h"
#include "protocol/Reflection.h"

namespace Corvane {

namespace pb = google::protobuf;
using FD = pb::FieldDescriptor;

namespace {

std::size_t Mix(std::size_t h, std::size_t v) {
  return h ^ (v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2));
}

std::string UnknownBytes(const pb::Message& m) {
  std::string bytes;
  m.GetReflection()->GetUnknownFields(m).SerializeToString(&bytes);
  return bytes;
}

bool ElementEquals(const pb::Message& a, const pb::Message& b, const FD* f, int i) {
  const pb::Reflection* r = a.GetReflection();
  switch (f->cpp_type()) {
    case FD::CPPTYPE_INT32: return r->GetRepeatedInt32(a, f, i) == r->GetRepeatedInt32(b, f, i);
    case FD::CPPTYPE_INT64: return r->GetRepeatedInt64(a, f, i) == r->GetRepeatedInt64(b, f, i);
    case FD::CPPTYPE_UINT32: return r->GetRepeatedUInt32(a, f, i) == r->GetRepeatedUInt32(b, f, i);
    case FD::CPPTYPE_UINT64: return r->GetRepeatedUInt64(a, f, i) == r->GetRepeatedUInt64(b, f, i);
    case FD::CPPTYPE_FLOAT:
      return std::bit_cast<uint32_t>(r->GetRepeatedFloat(a, f, i)) ==
             std::bit_cast<uint32_t>(r->GetRepeatedFloat(b, f, i));
    case FD::CPPTYPE_DOUBLE:
      return std::bit_cast<uint64_t>(r->GetRepeatedDouble(a, f, i)) ==
             std::bit_cast<uint64_t>(r->GetRepeatedDouble(b, f, i));
    case FD::CPPTYPE_BOOL: return r->GetRepeatedBool(a, f, i) == r->GetRepeatedBool(b, f, i);
    case FD::CPPTYPE_ENUM:
      return r->GetRepeatedEnumValue(a, f, i) == r->GetRepeatedEnumValue(b, f, i);
    case FD::CPPTYPE_STRING: {
      std::string sa, sb;
      return r->GetRepeatedStringReference(a, f, i, &sa) == r->GetRepeatedStringReference(b, f, i, &sb);
    }
    case FD::CPPTYPE_MESSAGE:
      return MessageCommon::Equals(r->GetRepeatedMessage(a, f, i), r->GetRepeatedMessage(b, f, i));
  }
  return false;
}

bool FieldEquals(const pb::Message& a, const pb::Message& b, const FD* f) {
  const pb::Reflection* r = a.GetReflection();
  if (f->is_repeated()) {
    const int n = r->FieldSize(a, f);
    if (n != r->FieldSize(b, f)) return false;
    for (int i = 0; i < n; ++i)
      if (!ElementEquals(a, b, f, i)) return false;
    return true;
  }
  switch (f->cpp_type()) {
    case FD::CPPTYPE_INT32: return r->GetInt32(a, f) == r->GetInt32(b, f);
    case FD::CPPTYPE_INT64: return r->GetInt64(a, f) == r->GetInt64(b, f);
    case FD::CPPTYPE_UINT32: return r->GetUInt32(a, f) == r->GetUInt32(b, f);
    case FD::CPPTYPE_UINT64: return r->GetUInt64(a, f) == r->GetUInt64(b, f);
    case FD::CPPTYPE_FLOAT:
      return std::bit_cast<uint32_t>(r->GetFloat(a, f)) == std::bit_cast<uint32_t>(r->GetFloat(b, f));
    case FD::CPPTYPE_DOUBLE:
      return std::bit_cast<uint64_t>(r->GetDouble(a, f)) ==
             std::bit_cast<uint64_t>(r->GetDouble(b, f));
    case FD::CPPTYPE_BOOL: return r->GetBool(a, f) == r->GetBool(b, f);
    case FD::CPPTYPE_ENUM: return r->GetEnumValue(a, f) == r->GetEnumValue(b, f);
    case FD::CPPTYPE_STRING: {
      std::string sa, sb;
      return r->GetStringReference(a, f, &sa) == r->GetStringReference(b, f, &sb);
    }
    case FD::CPPTYPE_MESSAGE: {
      const bool ha = r->HasField(a, f), hb = r->HasField(b, f);
      if (ha != hb) return false;
      return !ha || MessageCommon::Equals(r->GetMessage(a, f), r->GetMessage(b, f));
    }
  }
  return false;
}

// Hash of a singular value, or 0 when the field holds its default (not combined).
std::size_t SingularHash(const pb::Message& m, const FD* f, bool& isDefault) {
  const pb::Reflection* r = m.GetReflection();
  isDefault = false;
  switch (f->cpp_type()) {
    case FD::CPPTYPE_INT32: { auto v = r->GetInt32(m, f); isDefault = v == 0; return std::hash<int32_t>{}(v); }
    case FD::CPPTYPE_INT64: { auto v = r->GetInt64(m, f); isDefault = v == 0; return std::hash<int64_t>{}(v); }
    case FD::CPPTYPE_UINT32: { auto v = r->GetUInt32(m, f); isDefault = v == 0; return std::hash<uint32_t>{}(v); }
    case FD::CPPTYPE_UINT64: { auto v = r->GetUInt64(m, f); isDefault = v == 0; return std::hash<uint64_t>{}(v); }
    case FD::CPPTYPE_FLOAT: { auto v = std::bit_cast<uint32_t>(r->GetFloat(m, f)); isDefault = v == 0; return std::hash<uint32_t>{}(v); }
    case FD::CPPTYPE_DOUBLE: { auto v = std::bit_cast<uint64_t>(r->GetDouble(m, f)); isDefault = v == 0; return std::hash<uint64_t>{}(v); }
    case FD::CPPTYPE_BOOL: { bool v = r->GetBool(m, f); isDefault = !v; return v ? 1 : 0; }
    case FD::CPPTYPE_ENUM: { int v = r->GetEnumValue(m, f); isDefault = v == 0; return std::hash<int>{}(v); }
    case FD::CPPTYPE_STRING: {
      std::string scratch;
      const std::string& v = r->GetStringReference(m, f, &scratch);
      isDefault = v.empty();
      return std::hash<std::string>{}(v);
    }
    case FD::CPPTYPE_MESSAGE:
      isDefault = !r->HasField(m, f);
      return isDefault ? 0 : MessageCommon::GetHashCode(r->GetMessage(m, f));
  }
  return 0;
}

std::size_t ElementHash(const pb::Message& m, const FD* f, int i) {
  const pb::Reflection* r = m.GetReflection();
  switch (f->cpp_type()) {
    case FD::CPPTYPE_INT32: return std::hash<int32_t>{}(r->GetRepeatedInt32(m, f, i));
    case FD::CPPTYPE_INT64: return std::hash<int64_t>{}(r->GetRepeatedInt64(m, f, i));
    case FD::CPPTYPE_UINT32: return std::hash<uint32_t>{}(r->GetRepeatedUInt32(m, f, i));
    case FD::CPPTYPE_UINT64: return std::hash<uint64_t>{}(r->GetRepeatedUInt64(m, f, i));
    case FD::CPPTYPE_FLOAT: return std::hash<uint32_t>{}(std::bit_cast<uint32_t>(r->GetRepeatedFloat(m, f, i)));
    case FD::CPPTYPE_DOUBLE: return std::hash<uint64_t>{}(std::bit_cast<uint64_t>(r->GetRepeatedDouble(m, f, i)));
    case FD::CPPTYPE_BOOL: return r->GetRepeatedBool(m, f, i) ? 1 : 0;
    case FD::CPPTYPE_ENUM: return std::hash<int>{}(r->GetRepeatedEnumValue(m, f, i));
    case FD::CPPTYPE_STRING: {
      std::string scratch;
      return std::hash<std::string>{}(r->GetRepeatedStringReference(m, f, i, &scratch));
    }
    case FD::CPPTYPE_MESSAGE: return MessageCommon::GetHashCode(r->GetRepeatedMessage(m, f, i));
  }
  return 0;
}

// Visits every string value below the record; the visitor returns false to stop.
template <class Record, class Visit>
bool ForEachString(Record& m, const Visit& visit);

// Record types of the game schemas that can hold text somewhere below them; worked
// out once, read without a lock afterwards.
bool MayHoldTextOf(const pb::Descriptor* type) {
  static const std::unordered_map<const pb::Descriptor*, bool> table = [] {
    std::unordered_map<const pb::Descriptor*, bool> t;
    std::function<bool(const pb::Descriptor*, std::unordered_set<const pb::Descriptor*>&)> holds =
        [&](const pb::Descriptor* d, std::unordered_set<const pb::Descriptor*>& seen) {
          if (!seen.insert(d).second) return false;
          for (int i = 0; i < d->field_count(); ++i) {
            const FD* f = d->field(i);
            if (f->cpp_type() == FD::CPPTYPE_STRING) return true;
            if (f->cpp_type() == FD::CPPTYPE_MESSAGE && holds(f->message_type(), seen)) return true;
          }
          return false;
        };
    for (FileDescriptorPtr file : ProtocolFiles()) {
      for (int i = 0; i < file->message_type_count(); ++i) {
        std::unordered_set<const pb::Descriptor*> seen;
        t[file->message_type(i)] = holds(file->message_type(i), seen);
      }
    }
    return t;
  }();
  auto it = table.find(type);
  return it == table.end() || it->second;  // unknown classes are walked
}

// Each thread encodes the same few classes over and over; the class identity is
// cheaper to get than the descriptor.
bool MayHoldText(const pb::Message& record) {
  thread_local const std::type_info* lastType = nullptr;
  thread_local bool lastResult = true;
  const std::type_info* type = &typeid(record);
  if (type == lastType) return lastResult;
  lastResult = MayHoldTextOf(record.GetDescriptor());
  lastType = type;
  return lastResult;
}

template <class Record, class Visit>
bool ForEachString(Record& m, const Visit& visit) {
  if (!MayHoldText(m)) return true;
  const pb::Descriptor* d = m.GetDescriptor();
  const pb::Reflection* r = m.GetReflection();
  for (int i = 0; i < d->field_count(); ++i) {
    const FD* f = d->field(i);
    if (f->cpp_type() == FD::CPPTYPE_STRING) {
      if (f->is_repeated()) {
        for (int k = 0; k < r->FieldSize(m, f); ++k)
          if (!visit(m, f, k)) return false;
      } else if (!visit(m, f, -1)) {
        return false;
      }
    } else if (f->cpp_type() == FD::CPPTYPE_MESSAGE) {
      if (f->is_repeated()) {
        for (int k = 0; k < r->FieldSize(m, f); ++k) {
          if constexpr (std::is_const_v<Record>) {
            if (!ForEachString(r->GetRepeatedMessage(m, f, k), visit)) return false;
          } else {
            if (!ForEachString(*r->MutableRepeatedMessage(&m, f, k), visit)) return false;
          }
        }
      } else if (r->HasField(m, f)) {
        if constexpr (std::is_const_v<Record>) {
          if (!ForEachString(r->GetMessage(m, f), visit)) return false;
        } else {
          if (!ForEachString(*r->MutableMessage(&m, f), visit)) return false;
        }
      }
    }
  }
  return true;
}

std::string StringAt(const pb::Message& m, const FD* f, int index) {
  const pb::Reflection* r = m.GetReflection();
  return index < 0 ? r->GetString(m, f) : r->GetRepeatedString(m, f, index);
}

void SetStringAt(pb::Message& m, const FD* f, int index, std::string value) {
  const pb::Reflection* r = m.GetReflection();
  if (index < 0) r->SetString(&m, f, std::move(value));
  else r->SetRepeatedString(&m, f, index, std::move(value));
}

// Length of the valid UTF-8 sequence at text[i], or 0 when none starts there.
std::size_t ValidSequenceAt(std::string_view text, std::size_t i) {
  const auto b = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char c = b(i);
  if (c < 0x80) return 1;
  std::size_t len;
  unsigned char lo = 0x80, hi = 0xBF;
  if (c >= 0xC2 && c <= 0xDF) len = 2;
  else if (c == 0xE0) { len = 3; lo = 0xA0; }
  else if (c >= 0xE1 && c <= 0xEC) len = 3;
  else if (c == 0xED) { len = 3; hi = 0x9F; }  // no surrogates
  else if (c >= 0xEE && c <= 0xEF) len = 3;
  else if (c == 0xF0) { len = 4; lo = 0x90; }
  else if (c >= 0xF1 && c <= 0xF3) len = 4;
  else if (c == 0xF4) { len = 4; hi = 0x8F; }  // nothing above U+10FFFF
  else return 0;
  if (i + 1 >= text.size() || b(i + 1) < lo || b(i + 1) > hi) return 0;
  for (std::size_t k = 2; k < len; ++k)
    if (i + k >= text.size() || b(i + k) < 0x80 || b(i + k) > 0xBF) return 0;
  return len;
}

// Bytes of the longest prefix of a valid sequence at text[i] (at least 1): the
// "maximal subpart" that one replacement character stands for.
std::size_t InvalidRunAt(std::string_view text, std::size_t i) {
  const auto b = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char c = b(i);
  std::size_t len;
  unsigned char lo = 0x80, hi = 0xBF;
  if (c >= 0xC2 && c <= 0xDF) len = 2;
  else if (c == 0xE0) { len = 3; lo = 0xA0; }
  else if (c >= 0xE1 && c <= 0xEC) len = 3;
  else if (c == 0xED) { len = 3; hi = 0x9F; }
  else if (c >= 0xEE && c <= 0xEF) len = 3;
  else if (c == 0xF0) { len = 4; lo = 0x90; }
  else if (c >= 0xF1 && c <= 0xF3) len = 4;
  else if (c == 0xF4) { len = 4; hi = 0x8F; }
  else return 1;
  std::size_t k = 1;
  if (i + k < text.size() && b(i + k) >= lo && b(i + k) <= hi) {
    ++k;
    while (k < len && i + k < text.size() && b(i + k) >= 0x80 && b(i + k) <= 0xBF) ++k;
  }
  return k;
}

// Replaces invalid UTF-8 in the string fields of an encoded record of the type,
// nested records included; false when the bytes are not well-formed wire data.
// Sets changed when a string was repaired.
bool RepairEncodedUtf8(const pb::Descriptor* type, std::string& bytes, bool& changed, int depth = 0) {
  constexpr int kMaxDepth = 100;  // the runtime's own nesting limit
  if (depth > kMaxDepth) return false;
  pb::UnknownFieldSet fields;
  if (!fields.ParseFromString(bytes)) return false;
  bool repaired = false;
  for (int i = 0; i < fields.field_count(); ++i) {
    pb::UnknownField* field = fields.mutable_field(i);
    if (field->type() != pb::UnknownField::TYPE_LENGTH_DELIMITED) continue;
    const FD* f = type->FindFieldByNumber(field->number());
    if (!f) continue;  // kept as an unknown field, which is never checked
    std::string& value = *field->mutable_length_delimited();
    if (f->type() == FD::TYPE_STRING && !MessageCommon::IsValidUtf8(value)) {
      value = MessageCommon::RepairedUtf8(value);
      repaired = true;
    } else if (f->type() == FD::TYPE_MESSAGE && MayHoldTextOf(f->message_type())) {
      if (!RepairEncodedUtf8(f->message_type(), value, repaired, depth + 1)) return false;
    }
  }
  if (!repaired) return true;
  changed = true;
  bytes.clear();
  return fields.SerializeToString(&bytes);
}

const std::unordered_set<std::string>& SecretFields() {
  static const std::unordered_set<std::string> secrets{"GameMain.Msg.EnterMatching_Req.m_pwd"};
  return secrets;
}

void MaskSecrets(pb::Message& m) {
  ForEachString(m, [](pb::Message& owner, const FD* f, int index) {
    if (MessageCommon::IsSecretField(*f) && !StringAt(owner, f, index).empty())
      SetStringAt(owner, f, index, "***");
    return true;
  });
}

}  // namespace

bool MessageCommon::Equals(const Record& a, const Record& b) {
  if (&a == &b) return true;
  const pb::Descriptor* d = a.GetDescriptor();
  if (d != b.GetDescriptor()) return false;
  for (int i = 0; i < d->field_count(); ++i)
    if (!FieldEquals(a, b, d->field(i))) return false;
  const auto& ua = a.GetReflection()->GetUnknownFields(a);
  const auto& ub = b.GetReflection()->GetUnknownFields(b);
  if (ua.empty() && ub.empty()) return true;
  return UnknownBytes(a) == UnknownBytes(b);
}

std::size_t MessageCommon::GetHashCode(const Record& record) {
  std::size_t h = 1;
  const pb::Descriptor* d = record.GetDescriptor();
  const pb::Reflection* r = record.GetReflection();
  for (int i = 0; i < d->field_count(); ++i) {
    const FD* f = d->field(i);
    if (f->is_repeated()) {
      std::size_t list = 17;
      for (int k = 0; k < r->FieldSize(record, f); ++k) list = list * 31 + ElementHash(record, f, k);
      h ^= Mix(static_cast<std::size_t>(f->number()), list);
      continue;
    }
    bool isDefault = false;
    const std::size_t v = SingularHash(record, f, isDefault);
    if (!isDefault) h ^= Mix(static_cast<std::size_t>(f->number()), v);
  }
  if (!r->GetUnknownFields(record).empty()) h ^= std::hash<std::string>{}(UnknownBytes(record));
  return h;
}

bool MessageCommon::IsSecretField(const google::protobuf::FieldDescriptor& field) {
  return SecretFields().count(field.full_name()) != 0;
}

std::string MessageCommon::ToString(const Record& record) {
  std::unique_ptr<Record> copy(record.New());
  copy->CopyFrom(record);
  MaskSecrets(*copy);
  RepairUtf8(*copy);
  std::string out;
  if (!pb::util::MessageToJsonString(*copy, &out).ok()) out = copy->ShortDebugString();
  return out;
}

std::string MessageCommon::PropertyName(std::string_view fieldName) {
  std::string out;
  bool capNext = true;
  for (char c : fieldName) {
    const auto u = static_cast<unsigned char>(c);
    if (std::islower(u)) {
      out += capNext ? static_cast<char>(std::toupper(u)) : c;
      capNext = false;
    } else if (std::isupper(u)) {
      out += c;
      capNext = false;
    } else if (std::isdigit(u)) {
      out += c;
      capNext = true;
    } else {
      capNext = true;  // underscores are dropped and start a new word
    }
  }
  return out;
}

std::string MessageCommon::EnumValueName(std::string_view enumName, std::string_view valueName) {
  // A leading part equal to the enumeration's own name is dropped first.
  std::string prefix;
  for (char c : enumName)
    if (c != '_') prefix += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  std::size_t matched = 0, pos = 0;
  while (pos < valueName.size() && matched < prefix.size()) {
    if (valueName[pos] == '_') { ++pos; continue; }
    if (std::tolower(static_cast<unsigned char>(valueName[pos])) != prefix[matched]) break;
    ++pos;
    ++matched;
  }
  std::string_view stripped = valueName;
  if (!prefix.empty() && matched == prefix.size()) {
    while (pos < valueName.size() && valueName[pos] == '_') ++pos;
    if (pos < valueName.size()) stripped = valueName.substr(pos);
  }

  std::string out;
  char previous = '_';
  for (char c : stripped) {
    const auto u = static_cast<unsigned char>(c);
    if (!std::isalnum(u)) {
      previous = c;
      continue;
    }
    const auto p = static_cast<unsigned char>(previous);
    if (!std::isalnum(p) || std::isdigit(p)) out += static_cast<char>(std::toupper(u));
    else if (std::islower(p)) out += c;
    else out += static_cast<char>(std::tolower(u));
    previous = c;
  }
  if (!out.empty() && std::isdigit(static_cast<unsigned char>(out[0]))) out.insert(0, "_");
  return out;
}

void MessageCommon::SetStringProperty(Record& record, const FD& field, const char* value) {
  if (!value) throw ArgumentNullException("value");
  record.GetReflection()->SetString(&record, &field, value);
}

bool MessageCommon::IsValidUtf8(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t n = ValidSequenceAt(text, i);
    if (n == 0) return false;
    i += n;
  }
  return true;
}

std::string MessageCommon::RepairedUtf8(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t n = ValidSequenceAt(text, i);
    if (n != 0) {
      out.append(text.substr(i, n));
      i += n;
    } else {
      out += "\xEF\xBF\xBD";
      i += InvalidRunAt(text, i);
    }
  }
  return out;
}

bool MessageCommon::MayHoldText(const Record& record) { return Corvane::MayHoldText(record); }

bool MessageCommon::HasInvalidUtf8(const Record& record) {
  return !ForEachString(record, [](const Record& owner, const FD* f, int index) {
    std::string scratch;
    const pb::Reflection* r = owner.GetReflection();
    const std::string& s = index < 0 ? r->GetStringReference(owner, f, &scratch)
                                     : r->GetRepeatedStringReference(owner, f, index, &scratch);
    return IsValidUtf8(s);
  });
}

bool MessageCommon::ParseRefused(Record& record, std::span<const uint8_t> bytes) {
  // The runtime refuses a whole body for one bad string; read it the way the peers
  // do instead, and still refuse a body that is broken in its structure.
  std::string repaired(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  bool changed = false;
  if (!RepairEncodedUtf8(record.GetDescriptor(), repaired, changed) || !changed) return false;
  return record.ParseFromString(repaired);
}

void MessageCommon::RepairUtf8(Record& record) {
  ForEachString(record, [](Record& owner, const FD* f, int index) {
    std::string value = StringAt(owner, f, index);
    if (!IsValidUtf8(value)) SetStringAt(owner, f, index, RepairedUtf8(value));
    return true;
  });
}

}  // namespace Corvane
