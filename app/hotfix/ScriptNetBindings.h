#pragma once
// The network side as the hot-fix module sees it: the two link managers and their
// event pools (a handler gets the received envelope, valid for the call), the
// envelope (made from a message, sent by handing it over, decoded into a copy),
// the message ids and the id generator.
#include "platform/script/ScriptHost.h"

namespace GameMain {

struct ScriptNetBindings {
  static void Register(Corvane::Script::ScriptHost& host);
};

}  // namespace GameMain
