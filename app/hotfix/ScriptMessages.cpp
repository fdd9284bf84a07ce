/*
 * Builds the script classes of protobuf messages at run time from their descriptors, with no code
 * per message type. Register walks a catalog of the schemas' descriptors, and DefineMessage turns
 * each field into a property and each repeated field into a list class of its own. Nested messages
 * are handed out as references that are resolved from their parent, with separate paths for
 * reading and writing. Scalars pass through PushScalar and WriteScalar, while assigning or adding
 * a whole message copies it.
 */
#include "app/hotfix/ScriptMessages.h"

#include <cctype>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <vector>

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

#include "platform/script/ScriptClass.h"
#include "platform/script/ScriptObject.h"
#include "protocol/Reflection.h"

namespace GameMain {

namespace pb = google::protobuf;
using Corvane::Script::Access;
using Corvane::Script::ObjectRef;
using Corvane::Script::ScriptCall;
using Corvane::Script::ScriptClass;
using Corvane::Script::ScriptHost;
using FD = pb::FieldDescriptor;

namespace {

// Of tests for this prefix before it casts an object's pointer to a message. List classes start
// with "list:" instead, so a list is refused there although its pointer also leads to a message.
const char* const kMessagePrefix = "msg:";

// The full name keeps two types apart when different schemas use the same short name.
std::string ClassKey(const pb::Descriptor* d) { return kMessagePrefix + d->full_name(); }
// One class per field, not per element type, because the handlers of a list capture the field they
// work on.
std::string ListKey(const FD* f) { return "list:" + f->full_name(); }
// The cast holds only for a pointer that was a pb::Message* when it became void*, as in Own; one
// converted from another type in the hierarchy might have a different address.
pb::Message& AsMessage(void* p) { return *static_cast<pb::Message*>(p); }
const pb::Message& AsConstMessage(const void* p) { return *static_cast<const pb::Message*>(p); }

// What a read of a part resolves to: the part itself, which may be protobuf's
// shared default instance, so the pointer is only ever read through (the class's
// getters take it as const).
void* ForReading(const pb::Message& part) { return const_cast<pb::Message*>(&part); }

// Every message type of the schemas by full name, and by short name where no two
// schemas share it.
struct Catalog {
  std::vector<const pb::Descriptor*> all;
  std::map<std::string, const pb::Descriptor*> byName;

  // Goes depth first, so a type is followed by the types nested in it, at any depth.
  void Collect(const pb::Descriptor* d) {
    all.push_back(d);
    for (int i = 0; i < d->nested_type_count(); ++i) Collect(d->nested_type(i));
  }
};

const Catalog& Messages() {
  static const Catalog catalog = [] {
    Catalog c;
    for (Corvane::FileDescriptorPtr file : Corvane::ProtocolFiles()) {
      for (int i = 0; i < file->message_type_count(); ++i) c.Collect(file->message_type(i));
    }
    // The counting needs a pass of its own, because a name is known to be unique only after all
    // types are seen. Two types both called Item in different packages give a count of 2, so
    // neither gets a short entry and each is found by its full name.
    std::map<std::string, int> shortCount;
    for (const pb::Descriptor* d : c.all) ++shortCount[d->name()];
    for (const pb::Descriptor* d : c.all) {
      c.byName[d->full_name()] = d;
      if (shortCount[d->name()] == 1) c.byName[d->name()] = d;
    }
    return c;
  }();
  return catalog;
}

// A reference to the index-th element of a message list of the parent, found again
// at every access (null once the list is shorter).
ObjectRef Element(const ObjectRef& parent, const FD* f, int index) {
  return parent.Child(ClassKey(f->message_type()), ObjectRef::Projection([f, index](void* p, Access access) -> void* {
    pb::Message& m = AsMessage(p);
    const pb::Reflection* r = m.GetReflection();
    // The list may have shrunk since the reference was made, and reflection must not be given an
    // index past the end. Negative indexes are not tested here: the callers pass a checked index
    // or the size minus one.
    if (index >= r->FieldSize(m, f)) return nullptr;
    if (access == Access::Read) return ForReading(r->GetRepeatedMessage(m, f, index));
    return r->MutableRepeatedMessage(&m, f, index);
  }));
}

// A reference to a singular message field of the parent. Reading through it never
// sets the field: an unset one reads as the type's default values; a write makes it.
ObjectRef Field(const ObjectRef& parent, const FD* f) {
  return parent.Child(ClassKey(f->message_type()), ObjectRef::Projection([f](void* p, Access access) -> void* {
    pb::Message& m = AsMessage(p);
    const pb::Reflection* r = m.GetReflection();
    if (access == Access::Read) return ForReading(r->GetMessage(m, f));
    return r->MutableMessage(&m, f);
  }));
}

// A property whose getter sees the message as const (it may be a default instance)
// and whose setter, if any, gets the message made for writing.
template <class G>
void ReadProperty(ScriptClass& cls, const std::string& name, G get, ScriptClass::SetterFn set = {}) {
  cls.AddProperty(
      name, [get = std::move(get)](ScriptCall& c, void* p) { return get(c, AsConstMessage(p)); }, std::move(set));
}
// The writing counterpart of ReadProperty's getter: wraps a function on a typed message into the
// untyped form that the class takes.
template <class S>
ScriptClass::SetterFn Setter(S set) {
  return [set = std::move(set)](ScriptCall& c, void* p) { set(c, AsMessage(p)); };
}

// Pushes one value as a script integer, float, boolean or string. Index -1 reads the singular
// field, 0 or more an element of a repeated one. The reflection getter must match both the field's
// type and whether it is repeated, as protobuf treats a mismatch as a fatal error.
int PushScalar(ScriptCall& c, const pb::Message& m, const FD* f, int index) {
  const pb::Reflection* r = m.GetReflection();
  const bool rep = index >= 0;
  switch (f->cpp_type()) {
    case FD::CPPTYPE_INT32:
      return c.Push(int64_t{rep ? r->GetRepeatedInt32(m, f, index) : r->GetInt32(m, f)});
    case FD::CPPTYPE_INT64:
      return c.Push(int64_t{rep ? r->GetRepeatedInt64(m, f, index) : r->GetInt64(m, f)});
    case FD::CPPTYPE_UINT32:
      return c.Push(int64_t{rep ? r->GetRepeatedUInt32(m, f, index) : r->GetUInt32(m, f)});
    case FD::CPPTYPE_UINT64: {
      const uint64_t v = rep ? r->GetRepeatedUInt64(m, f, index) : r->GetUInt64(m, f);
      // Script integers are signed 64-bit, so a value above 9223372036854775807 goes out as a
      // double and may lose its low digits: 18446744073709551615 arrives as 18446744073709551616.
      if (v <= static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) return c.Push(static_cast<int64_t>(v));
      return c.Push(static_cast<double>(v));
    }
    case FD::CPPTYPE_FLOAT:
      return c.Push(double{rep ? r->GetRepeatedFloat(m, f, index) : r->GetFloat(m, f)});
    case FD::CPPTYPE_DOUBLE:
      return c.Push(rep ? r->GetRepeatedDouble(m, f, index) : r->GetDouble(m, f));
    case FD::CPPTYPE_BOOL:
      return c.Push(rep ? r->GetRepeatedBool(m, f, index) : r->GetBool(m, f));
    case FD::CPPTYPE_ENUM:
      // The plain number is read, so a value without a declared enum name still reaches the
      // script.
      return c.Push(int64_t{rep ? r->GetRepeatedEnumValue(m, f, index) : r->GetEnumValue(m, f)});
    case FD::CPPTYPE_STRING:
      return c.Push(rep ? r->GetRepeatedString(m, f, index) : r->GetString(m, f));
    case FD::CPPTYPE_MESSAGE:
      break;
  }
  // Reached for message fields. No return follows, so this relies on Fail leaving by an exception.
  c.Fail("not a scalar field");
}

// Reads an integer and checks it, both limits included, before the caller narrows it. Without
// this, 2147483648 written to an int32 field would wrap to -2147483648 instead of failing.
int64_t IntegerIn(ScriptCall& c, int arg, const FD* f, int64_t lo, int64_t hi) {
  const int64_t v = c.Integer(arg);
  if (v < lo || v > hi) c.Fail(std::to_string(v) + " is out of range for " + f->type_name());
  return v;
}

// Writes argument arg into the field: the singular value (index -1), the element
// at index, or a new element (add).
void WriteScalar(ScriptCall& c, pb::Message& m, const FD* f, int index, bool add, int arg) {
  using L = std::numeric_limits<int32_t>;
  using U = std::numeric_limits<uint32_t>;
  const pb::Reflection* r = m.GetReflection();
  // An add comes with index -1, so rep is false for it. Each case must therefore test add first,
  // or the singular setter would run on a repeated field.
  const bool rep = index >= 0;
  switch (f->cpp_type()) {
    case FD::CPPTYPE_INT32: {
      const auto v = static_cast<int32_t>(IntegerIn(c, arg, f, L::min(), L::max()));
      if (add) r->AddInt32(&m, f, v); else if (rep) r->SetRepeatedInt32(&m, f, index, v); else r->SetInt32(&m, f, v);
      return;
    }
    case FD::CPPTYPE_ENUM: {
      // The check covers the int32 range only, not whether the enum declares the number.
      const auto v = static_cast<int32_t>(IntegerIn(c, arg, f, L::min(), L::max()));
      if (add) r->AddEnumValue(&m, f, v); else if (rep) r->SetRepeatedEnumValue(&m, f, index, v); else r->SetEnumValue(&m, f, v);
      return;
    }
    case FD::CPPTYPE_INT64: {
      const int64_t v = c.Integer(arg);
      if (add) r->AddInt64(&m, f, v); else if (rep) r->SetRepeatedInt64(&m, f, index, v); else r->SetInt64(&m, f, v);
      return;
    }
    case FD::CPPTYPE_UINT32: {
      const auto v = static_cast<uint32_t>(IntegerIn(c, arg, f, 0, U::max()));
      if (add) r->AddUInt32(&m, f, v); else if (rep) r->SetRepeatedUInt32(&m, f, index, v); else r->SetUInt32(&m, f, v);
      return;
    }
    case FD::CPPTYPE_UINT64: {
      // The upper limit is that of int64, the widest integer a script can pass, so values from
      // 2^63 up cannot be written from a script.
      const auto v = static_cast<uint64_t>(IntegerIn(c, arg, f, 0, std::numeric_limits<int64_t>::max()));
      if (add) r->AddUInt64(&m, f, v); else if (rep) r->SetRepeatedUInt64(&m, f, index, v); else r->SetUInt64(&m, f, v);
      return;
    }
    case FD::CPPTYPE_FLOAT: {
      const double d = c.Number(arg);
      // Infinity and NaN exist as floats and pass. A finite number such as 1e39 lies beyond
      // FLT_MAX (about 3.4e38), and converting it would be undefined behaviour.
      if (std::isfinite(d) && std::fabs(d) > FLT_MAX) c.Fail(std::to_string(d) + " is out of range for float");
      const auto v = static_cast<float>(d);
      if (add) r->AddFloat(&m, f, v); else if (rep) r->SetRepeatedFloat(&m, f, index, v); else r->SetFloat(&m, f, v);
      return;
    }
    case FD::CPPTYPE_DOUBLE: {
      const double v = c.Number(arg);
      if (add) r->AddDouble(&m, f, v); else if (rep) r->SetRepeatedDouble(&m, f, index, v); else r->SetDouble(&m, f, v);
      return;
    }
    case FD::CPPTYPE_BOOL: {
      const bool v = c.Boolean(arg);
      if (add) r->AddBool(&m, f, v); else if (rep) r->SetRepeatedBool(&m, f, index, v); else r->SetBool(&m, f, v);
      return;
    }
    case FD::CPPTYPE_STRING: {
      std::string v = c.String(arg);
      if (add) r->AddString(&m, f, std::move(v)); else if (rep) r->SetRepeatedString(&m, f, index, std::move(v)); else r->SetString(&m, f, std::move(v));
      return;
    }
    case FD::CPPTYPE_MESSAGE:
      break;
  }
  c.Fail("not a scalar field");
}

// Copies src into dst through a temporary, so a source inside the destination
// (or the destination itself) is read whole before dst is cleared.
void CopyInto(pb::Message& dst, const pb::Message& src) {
  // Covers a field assigned to itself, where both sides resolve to the same object.
  if (&dst == &src) return;
  std::unique_ptr<pb::Message> copy(src.New());
  copy->CopyFrom(src);
  dst.CopyFrom(*copy);
}

// Takes the index as 64 bits and compares it before the callers cast it to int; otherwise
// 4294967296 would turn into 0 and pass. With Count 3 the valid indexes are 0 to 2, and an empty
// list accepts none.
void CheckIndex(ScriptCall& c, const pb::Message& m, const FD* f, int64_t i) {
  const int n = m.GetReflection()->FieldSize(m, f);
  if (i < 0 || i >= n) c.Fail("index " + std::to_string(i) + " is out of range (Count " + std::to_string(n) + ")");
}

// Defines the class of one repeated field. Its objects point at the message that holds the field,
// not at a container, so each handler reaches the elements through the captured f.
void DefineList(ScriptHost& host, const pb::Descriptor* owner, const FD* f, const std::string& property) {
  ScriptClass& list = host.DefineClass(ListKey(f), owner->name() + "." + property);
  const bool messages = f->cpp_type() == FD::CPPTYPE_MESSAGE;
  ReadProperty(list, "Count", [f](ScriptCall& c, const pb::Message& m) {
    return c.Push(int64_t{m.GetReflection()->FieldSize(m, f)});
  });
  list.Method<pb::Message>("Add", [f, messages](ScriptCall& c, pb::Message& m) {
    const pb::Reflection* r = m.GetReflection();
    if (!messages) {
      WriteScalar(c, m, f, -1, true, 0);
      return 0;
    }
    std::shared_ptr<pb::Message> value;
    // The argument is checked and copied before the list grows, so a value of the wrong type fails
    // with the list unchanged. A nil adds an element with default values.
    if (!c.IsNil(0)) value = ScriptMessages::CopyOf(c, 0, f->message_type());
    pb::Message* added = r->AddMessage(&m, f);
    if (value) added->CopyFrom(*value);
    // The new element is the last one: adding to a list of one gives size 2 and a reference to
    // index 1. The script can fill the element through it.
    return c.Push(Element(c.Self().Ref(), f, r->FieldSize(m, f) - 1));
  });
  list.SetText([f](void* p) {
    const pb::Message& m = AsConstMessage(p);
    return "Count " + std::to_string(m.GetReflection()->FieldSize(m, f));
  });
  ScriptClass::IndexGetter get = [f, messages](ScriptCall& c, void* p, int64_t i) {
    const pb::Message& m = AsConstMessage(p);
    CheckIndex(c, m, f, i);
    // The reference stands for a position, not for a certain element: if the list changes, it
    // leads to whatever is then at that index.
    if (messages) return c.Push(Element(c.Self().Ref(), f, static_cast<int>(i)));
    return PushScalar(c, m, f, static_cast<int>(i));
  };
  // Stays empty for message lists; their elements are changed through the reference that the
  // getter returns.
  ScriptClass::IndexSetter set;
  if (!messages) {
    set = [f](ScriptCall& c, void* p, int64_t i) {
      pb::Message& m = AsMessage(p);
      CheckIndex(c, m, f, i);
      WriteScalar(c, m, f, static_cast<int>(i), false, 0);
    };
  }
  list.SetIndexer(std::move(get), std::move(set));
}

// Defines the class of one message type. Properties name the classes of their parts by key when
// they are read, so the order of definition does not matter and a type may contain itself.
void DefineMessage(ScriptHost& host, const pb::Descriptor* d) {
  ScriptClass& cls = host.DefineClass(ClassKey(d), d->name());
  for (int i = 0; i < d->field_count(); ++i) {
    const FD* f = d->field(i);
    const std::string property = ScriptMessages::PropertyName(f->name());
    if (f->is_repeated()) {
      DefineList(host, d, f, property);
      ReadProperty(cls, property, [f](ScriptCall& c, const pb::Message&) {
        // The pointer is passed on unchanged, because the list's handlers expect the message
        // itself.
        return c.Push(c.Self().Ref().Child(ListKey(f), [](void* p) { return p; }));
      });
    } else if (f->cpp_type() == FD::CPPTYPE_MESSAGE) {
      ReadProperty(
          cls, property, [f](ScriptCall& c, const pb::Message&) { return c.Push(Field(c.Self().Ref(), f)); },
          Setter([f](ScriptCall& c, pb::Message& m) {
            // Assigning nil makes the field unset, which is not the same as a set field with
            // default values.
            if (c.IsNil(0)) {
              m.GetReflection()->ClearField(&m, f);
              return;
            }
            // MutableMessage creates the field if needed, so assigning a message that holds only
            // defaults still marks it as set.
            CopyInto(*m.GetReflection()->MutableMessage(&m, f), ScriptMessages::Of(c, 0, f->message_type()));
          }));
    } else {
      ReadProperty(
          cls, property, [f](ScriptCall& c, const pb::Message& m) { return PushScalar(c, m, f, -1); },
          Setter([f](ScriptCall& c, pb::Message& m) { WriteScalar(c, m, f, -1, false, 0); }));
    }
  }
  // A field named to_string already gives a property ToString; the field then wins over this
  // method.
  if (!cls.HasMember("ToString")) {
    cls.ReadMethod<pb::Message>("ToString",
                                [](ScriptCall& c, const pb::Message& m) { return c.Push(m.ShortDebugString()); });
  }
  cls.SetText([](void* p) { return AsConstMessage(p).ShortDebugString(); });
}

}  // namespace

// Each underscore only arms the upper-casing of the next character, so leading, doubled and
// trailing ones vanish: user__id becomes UserId. A digit uses up the upper-casing without
// changing, so a_2b becomes A2b.
std::string ScriptMessages::PropertyName(const std::string& fieldName) {
  std::string out;
  bool upper = true;
  for (char ch : fieldName) {
    if (ch == '_') {
      upper = true;
      continue;
    }
    // The cast to unsigned char is required: toupper is undefined for negative values, which a
    // plain char may hold.
    out += upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(ch))) : ch;
    upper = false;
  }
  return out;
}

const pb::Descriptor* ScriptMessages::Find(const std::string& name) {
  const auto& byName = Messages().byName;
  auto it = byName.find(name);
  return it == byName.end() ? nullptr : it->second;
}

ObjectRef ScriptMessages::Own(std::shared_ptr<pb::Message> message) {
  if (!message) return {};
  // Taken from the actual type of the message, and before the move below, which leaves message
  // null.
  const std::string key = ClassKey(message->GetDescriptor());
  // The converted pointer shares the original's control block, so the message is still destroyed
  // as the type it was created with.
  return ObjectRef::Own(key, std::shared_ptr<void>(std::move(message)));
}

const pb::Message& ScriptMessages::Of(ScriptCall& call, int i, const pb::Descriptor* type) {
  Corvane::Script::ScriptObject& o = call.Object(i);
  // Searching backwards from position 0 can match only at the very start, so this is a starts-with
  // test.
  if (o.Class().Key().rfind(kMessagePrefix, 0) != 0) {
    call.Fail("argument " + std::to_string(i + 1) + " must be a message (got " + o.Class().Name() + ")");
  }
  // Asking for read access keeps an unset field unset. The result may then be protobuf's shared
  // default instance, so it must not be written to.
  const pb::Message& m = AsConstMessage(o.Require(Access::Read));
  if (type != nullptr && m.GetDescriptor() != type) {
    call.Fail("argument " + std::to_string(i + 1) + " must be a " + type->name() + " (got " +
              m.GetDescriptor()->name() + ")");
  }
  return m;
}

std::shared_ptr<pb::Message> ScriptMessages::CopyOf(ScriptCall& call, int i, const pb::Descriptor* type) {
  const pb::Message& m = Of(call, i, type);
  std::shared_ptr<pb::Message> copy(m.New());
  copy->CopyFrom(m);
  return copy;
}

void ScriptMessages::Register(ScriptHost& host) {
  for (const pb::Descriptor* d : Messages().all) DefineMessage(host, d);
  host.AddStatic("Msg", "New", [](ScriptCall& c) {
    const std::string name = c.String(0);
    const pb::Descriptor* d = Find(name);
    if (d == nullptr) c.Fail("no message type named '" + name + "'");
    // The prototype belongs to the factory and is shared by all users of the type; New makes a
    // separate, writable message from it.
    const pb::Message* prototype = pb::MessageFactory::generated_factory()->GetPrototype(d);
    return c.Push(Own(std::shared_ptr<pb::Message>(prototype->New())));
  });
}

}  // namespace GameMain
