#pragma once
// The protocol records as script objects, through protobuf reflection: one class
// per message of the ten schemas (named by the message's short name), whose fields
// are properties named by the protocol's property rule (underscores dropped, the
// first letter and each letter after an underscore upper-cased: m_Game_Version ->
// MGameVersion). Scalars are range-checked on writes, enums are integers, a
// singular message field reads as a reference into its parent that keeps the root
// alive (reading an unset one sees its defaults and leaves it unset; writing
// through it sets it), and a repeated field reads as a list with Count, Add and 0-based indexes.
// `Msg.New(name)` makes a message the script owns.
#include <memory>
#include <string>

#include <google/protobuf/message.h>

#include "platform/script/ScriptCall.h"

namespace GameMain {

struct ScriptMessages {
  static void Register(Corvane::Script::ScriptHost& host);

  // A message the script owns (what the host hands it as a copy).
  static Corvane::Script::ObjectRef Own(std::shared_ptr<google::protobuf::Message> message);
  // The message type of a short name ("Login_Req") or full name; null when none.
  static const google::protobuf::Descriptor* Find(const std::string& name);
  static std::string PropertyName(const std::string& fieldName);

  // The message of argument i (owned or a reference), resolved for reading; a
  // ScriptError when it is something else, or not of type (when given).
  static const google::protobuf::Message& Of(Corvane::Script::ScriptCall& call, int i,
                                       const google::protobuf::Descriptor* type = nullptr);
  // A copy of it that the host can keep.
  static std::shared_ptr<google::protobuf::Message> CopyOf(Corvane::Script::ScriptCall& call, int i,
                                                           const google::protobuf::Descriptor* type = nullptr);
};

}  // namespace GameMain
