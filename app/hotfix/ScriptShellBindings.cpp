/*
 * Lets scripts steer the application itself: the hot-fix module's update hook and events, the
 * procedure state machine, the configuration, the platform plug-in and the log. A script makes a
 * procedure with New, hands it to the machine with CreateFsmState, gives it its data and then
 * switches to it by name. From a procedure it can go on to the game player and its world. Names
 * and event ids coming from Lua pass through KindOf and EventId, which reject unknown or
 * out-of-range values before the host objects are touched.
 */
#include "app/hotfix/ScriptShellBindings.h"

#include <cstdint>
#include <limits>

extern "C" {
#include <lua.h>
}

#include "app/ProcedureManagerComponent.h"
#include "app/Procedure_Game.h"
#include "app/Procedure_GameGuide.h"
#include "app/Procedure_Main.h"
#include "app/hotfix/HotfixModule.h"
#include "app/hotfix/ScriptParts.h"
#include "app/hotfix/ScriptMessages.h"
#include "framework/DebugHandler.h"
#include "net/NetWorkManagerComponent.h"
#include "platform/script/ScriptClass.h"
#include "platform/script/ScriptObject.h"
#include "protocol/proto/room.pb.h"
#include "services/config/ConfigManagerComponent.h"
#include "services/sdk/SDKManagerComponent.h"

namespace GameMain {

using Corvane::Script::ObjectRef;
using Corvane::Script::ScriptCall;
using Corvane::Script::ScriptHost;
using Corvane::Script::ScriptObject;
using Corvane::Script::Value;
using Machine = ProcedureManager::Machine;

namespace {

// Lua integers have 64 bits and event ids 32, and a bare cast would wrap without a word:
// 4294967296 would become 0 and reach the handlers of event 0, and -1 would become 4294967295.
uint32_t EventId(ScriptCall& c, int i) {
  const int64_t id = c.Integer(i);
  if (id < 0 || id > std::numeric_limits<uint32_t>::max()) c.Fail("the event id " + std::to_string(id) + " is out of range");
  return static_cast<uint32_t>(id);
}

// The procedures the script names, by class name.
struct ProcedureKind {
  // Also used by GetState as the class key of the reference it pushes, so it must equal the key
  // given to DefineClass.
  const char* name;
  // ChangeState and RemoveFsmState take the class as a run-time value, so they need this and not a
  // template argument.
  const Corvane::ClassInfo* cls;
  bool (*isIn)(const Machine&);
  // Null while the machine has no state of this class.
  void* (*get)(const Machine&);
};

// Ties a name known only at run time to template calls that need T at compile time. The lambdas
// capture nothing, which is what lets them convert to the plain function pointers of
// ProcedureKind. The address returned as void* has to be that of the T itself, because the
// handlers of that class cast it straight back to T.
template <class T>
ProcedureKind Kind(const char* name) {
  return {name, &Corvane::ClassOf<T>(), [](const Machine& m) { return m.IsInState<T>(); },
          [](const Machine& m) -> void* { return m.GetState<T>(); }};
}

const ProcedureKind& KindOf(ScriptCall& c, int i) {
  // Built on the first call and kept for the rest of the program, so the returned reference stays
  // valid after KindOf returns. A procedure missing from this table cannot be named in IsInState,
  // ChangeState, RemoveFsmState or GetState.
  static const ProcedureKind kinds[] = {Kind<Procedure_Main>("Procedure_Main"), Kind<Procedure_Game>("Procedure_Game"),
                                        Kind<Procedure_GameGuide>("Procedure_GameGuide")};
  const std::string name = c.String(i);
  for (const ProcedureKind& k : kinds) {
    if (name == k.name) return k;
  }
  // Fail has to leave the function by itself: there is no entry to return after it.
  c.Fail("no procedure named '" + name + "'");
}

void RegisterModule(ScriptHost& host) {
  host.AddStatic("HotfixModule", "Instance", [](ScriptCall& c) { return c.Push(SingletonRef<HotfixModule>("HotfixModule")); });
  host.DefineClass("HotfixModule", "HotfixModule")
      .Property<HotfixModule>("IsLoad", [](ScriptCall& c, HotfixModule& m) { return c.Push(m.IsLoad()); })
      .Property<HotfixModule>(
          "Update_Act",
          [](ScriptCall& c, HotfixModule& m) {
            // Goes back from the stored action to the script function behind it. The result is nil
            // when no action is set, and also when FunctionFor finds no script function for the
            // action's target.
            auto fn = m.Update_Act() ? c.Host().FunctionFor(m.Update_Act().Target()) : nullptr;
            if (!fn) return c.PushNil();
            // Puts the function itself on the Lua stack; the 1 returned next tells Lua that there
            // is one result.
            fn->Push(c.L());
            return 1;
          },
          [](ScriptCall& c, HotfixModule& m) {
            // Assigning nil from Lua clears the hook by storing an empty action, which the getter
            // then reads back as nil.
            m.Update_Act(c.IsNil(0) ? HotfixModule::UpdateAction{} : HotfixModule::MakeAction<float, float>(c.Function(0)));
          })
      .Property<HotfixModule>("EventMsgPool",
                              [](ScriptCall& c, HotfixModule& m) {
                                return PushPart(c, "EventMsgPool<object>", m,
                                                [](HotfixModule& h) { return &h.EventMsgPool(); });
                              })
      .Method<HotfixModule>("HandleEvent_ToMoudle", [](ScriptCall& c, HotfixModule& m) {
        m.HandleEvent_ToMoudle(EventId(c, 0), c.ValueAt(1), c.ValueAt(2));
        return 0;
      });
  using Pool = Corvane::EventMsgPool<Value, Value>;
  host.DefineClass("EventMsgPool<object>", "EventMsgPool")
      .Method<Pool>("AddEvent", [](ScriptCall& c, Pool& pool) {
        pool.AddEvent(EventId(c, 0), HotfixModule::MakeAction<Value, Value>(c.Function(1)));
        return 0;
      })
      .Method<Pool>("RemoveEvent", [](ScriptCall& c, Pool& pool) {
        // The action is built anew here and is not the object that AddEvent stored. A script
        // should keep the function it registered and pass that same value, since a second closure
        // with the same body can be a different function to Lua.
        pool.RemoveEvent(EventId(c, 0), HotfixModule::MakeAction<Value, Value>(c.Function(1)));
        return 0;
      });
}

void RegisterProcedures(ScriptHost& host) {
  host.AddStatic("ProcedureManagerComponent", "Instance", [](ScriptCall& c) {
    return c.Push(SingletonRef<ProcedureManagerComponent>("ProcedureManagerComponent"));
  });
  host.DefineClass("ProcedureManagerComponent", "ProcedureManagerComponent")
      .Property<ProcedureManagerComponent>("ProcedureManager", [](ScriptCall& c, ProcedureManagerComponent& pmc) {
        return PushPart(c, "ProcedureManager", pmc, [](ProcedureManagerComponent& p) { return p.ProcedureManager(); });
      });
  // IsInState is offered here and on the Fsm; both ask the same machine and give the same answer.
  host.DefineClass("ProcedureManager", "ProcedureManager")
      .Property<ProcedureManager>("Fsm",
                                  [](ScriptCall& c, ProcedureManager& pm) {
                                    return PushPart(c, "ProcedureFsm", pm, [](ProcedureManager& p) { return &p.Fsm(); });
                                  })
      .Method<ProcedureManager>("IsInState",
                                [](ScriptCall& c, ProcedureManager& pm) { return c.Push(KindOf(c, 0).isIn(pm.Fsm())); });

  host.DefineClass("ProcedureFsm", "Fsm")
      .Method<Machine>("CreateFsmState",
                       [](ScriptCall& c, Machine& fsm) {
                         ScriptObject& o = c.Object(0);
                         const std::string& key = o.Class().Key();
                         // Only an owned object carries the shared pointer that the machine needs,
                         // so this is checked before Owned() is used.
                         if (!o.Ref().IsOwned()) c.Fail("argument 1 must be a procedure made with New()");
                         std::shared_ptr<Corvane::Fsm::FsmState<ProcedureManager>> state;
                         // Owned() gives no useful static type, so the class key picks the cast.
                         // That is right only because New below stores exactly this type under
                         // this key. The cast goes to the real class first and the assignment then
                         // converts to the base, which adjusts the address where needed. A further
                         // procedure class needs a branch here, a New and an entry in KindOf.
                         if (key == "Procedure_Game") {
                           state = std::static_pointer_cast<Procedure_Game>(o.Ref().Owned());
                         } else if (key == "Procedure_GameGuide") {
                           state = std::static_pointer_cast<Procedure_GameGuide>(o.Ref().Owned());
                         } else {
                           c.Fail("argument 1 must be a procedure (got " + o.Class().Name() + ")");
                         }
                         // The move gives away only the local pointer. The script's reference
                         // still shares ownership, so the procedure lives until both the machine
                         // and the script have let go of it, and the script gets its own object
                         // back to go on with.
                         fsm.AddFsmState(std::move(state));
                         return c.Push(o.Ref());
                       })
      .Method<Machine>("ChangeState",
                       [](ScriptCall& c, Machine& fsm) {
                         fsm.ChangeState(KindOf(c, 0).cls);
                         return 0;
                       })
      .Method<Machine>("RemoveFsmState",
                       [](ScriptCall& c, Machine& fsm) {
                         fsm.RemoveFsmState(KindOf(c, 0).cls);
                         return 0;
                       })
      .Method<Machine>("GetState",
                       [](ScriptCall& c, Machine& fsm) {
                         const ProcedureKind& kind = KindOf(c, 0);
                         if (kind.get(fsm) == nullptr) return c.PushNil();
                         // The child keeps just this function pointer and runs it on the machine
                         // again when used, so a reference held by a script does not hold the
                         // address of a procedure that RemoveFsmState has since taken out.
                         auto get = kind.get;
                         return c.Push(c.Self().Ref().Child(kind.name, [get](void* p) { return get(*static_cast<Machine*>(p)); }));
                       })
      .Method<Machine>("IsInState", [](ScriptCall& c, Machine& fsm) { return c.Push(KindOf(c, 0).isIn(fsm)); });

  // Has no members and no New: a script can name this procedure, switch to it or get a reference
  // to it, but not create it or call anything on it.
  host.DefineClass("Procedure_Main", "Procedure_Main");
  host.AddStatic("Procedure_Game", "New", [](ScriptCall& c) {
    return c.Push(ObjectRef::Own("Procedure_Game", std::make_shared<Procedure_Game>()));
  });
  host.DefineClass("Procedure_Game", "Procedure_Game")
      .Property<Procedure_Game>(
          "IServer_Type", [](ScriptCall& c, Procedure_Game& p) { return c.Push(int64_t{p.IServer_Type()}); },
          [](ScriptCall& c, Procedure_Game& p) {
            const int64_t v = c.Integer(0);
            // The setter takes an int, and the check comes before the cast because 5000000000
            // would otherwise arrive as 705032704.
            if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max()) c.Fail("out of range");
            p.IServer_Type(static_cast<int>(v));
          })
      .Property<Procedure_Game>("GamePlayer",
                                [](ScriptCall& c, Procedure_Game& p) {
                                  return PushPart(c, "GamePlayer", p, [](Procedure_Game& g) { return g.GamePlayer(); });
                                })
      .Method<Procedure_Game>("SetLoadData",
                              [](ScriptCall& c, Procedure_Game& p) {
                                // The descriptor names the message type and the cast checks the
                                // C++ class. These are two things in protobuf, where a
                                // DynamicMessage can have the same descriptor without being the
                                // generated class. Cast to a reference, a mismatch throws
                                // std::bad_cast instead of giving a null pointer. Both messages
                                // are obtained before SetLoadData is called, so it does not run
                                // with only one of them.
                                const auto& room = dynamic_cast<const Msg::RoomData&>(
                                    ScriptMessages::Of(c, 0, Msg::RoomData::descriptor()));
                                const auto& start = dynamic_cast<const Corvane::StartGame_Data&>(
                                    ScriptMessages::Of(c, 1, Corvane::StartGame_Data::descriptor()));
                                p.SetLoadData(room, start);
                                return 0;
                              })
      .Method<Procedure_Game>("Load", [](ScriptCall& c, Procedure_Game& p) { return c.Push(p.Load()); })
      .Property<Procedure_Game>("LoadFailure", [](ScriptCall& c, Procedure_Game& p) { return c.Push(p.LoadFailure()); })
      .Method<Procedure_Game>("SendReplayData", [](ScriptCall& c, Procedure_Game& p) {
        const int64_t n = c.Integer(0);
        if (n < std::numeric_limits<int32_t>::min() || n > std::numeric_limits<int32_t>::max()) c.Fail("out of range");
        return c.Push(p.SendReplayData(static_cast<int>(n)));
      });

  host.AddStatic("Procedure_GameGuide", "New", [](ScriptCall& c) {
    return c.Push(ObjectRef::Own("Procedure_GameGuide", std::make_shared<Procedure_GameGuide>()));
  });
  host.DefineClass("Procedure_GameGuide", "Procedure_GameGuide")
      .Method<Procedure_GameGuide>("Load",
                                   [](ScriptCall& c, Procedure_GameGuide& p) {
                                     // The start data is optional: the tutorial's own world
                                     // needs none beyond what the script chooses to give.
                                     if (c.IsNil(0)) return c.Push(p.Load(Corvane::StartGame_Data{}));
                                     const auto& start = dynamic_cast<const Corvane::StartGame_Data&>(
                                         ScriptMessages::Of(c, 0, Corvane::StartGame_Data::descriptor()));
                                     return c.Push(p.Load(start));
                                   })
      .Property<Procedure_GameGuide>("GamePlayer", [](ScriptCall& c, Procedure_GameGuide& p) {
        // The player is converted to Corvane::GamePlayer before it becomes a void*. The GamePlayer
        // handlers cast the void* back to that class, and the address of a derived object need not
        // be the address of its base.
        return PushPart(c, "GamePlayer", p,
                        [](Procedure_GameGuide& g) { return static_cast<Corvane::GamePlayer*>(g.GamePlayer()); });
      });

  host.DefineClass("GamePlayer", "GamePlayer")
      .Property<Corvane::GamePlayer>("World",
                                     [](ScriptCall& c, Corvane::GamePlayer& g) {
                                       // Reads as nil while the player has no world, so a script
                                       // must check World before it goes on to WorldGameOverNode.
                                       return PushPart(c, "WorldBase", g, [](Corvane::GamePlayer& p) { return p.World(); });
                                     })
      .Property<Corvane::GamePlayer>("IsStop", [](ScriptCall& c, Corvane::GamePlayer& g) { return c.Push(g.IsStop()); })
      .Method<Corvane::GamePlayer>("Stop",
                                   [](ScriptCall&, Corvane::GamePlayer& g) {
                                     g.Stop();
                                     return 0;
                                   })
      .Property<Corvane::GamePlayer>("FrameCount",
                                     [](ScriptCall& c, Corvane::GamePlayer& g) { return c.Push(int64_t{g.FrameCount()}); });
  host.DefineClass("WorldBase", "WorldBase")
      .Property<Corvane::WorldBase>("WorldGameOverNode", [](ScriptCall& c, Corvane::WorldBase& w) {
        return PushPart(c, "WorldGameOverNode", w, [](Corvane::WorldBase& p) { return &p.WorldGameOverNode(); });
      });
  // Has no members, yet it must be defined because the property above pushes references with this
  // key. A script can hold the node or pass it on.
  host.DefineClass("WorldGameOverNode", "WorldGameOverNode");
}

void RegisterServices(ScriptHost& host) {
  using Corvane::ConfigManagerComponent;
  using Corvane::SDKManagerComponent;
  host.AddStatic("ConfigManagerComponent", "Instance", [](ScriptCall& c) {
    return c.Push(SingletonRef<ConfigManagerComponent>("ConfigManagerComponent"));
  });
  host.DefineClass("ConfigManagerComponent", "ConfigManagerComponent")
      .Property<ConfigManagerComponent>("GameConfig", [](ScriptCall& c, ConfigManagerComponent& cm) {
        // Nil while the manager holds no configuration, so Game_Version can be read only after
        // that check.
        return PushPart(c, "GameConfig", cm, [](ConfigManagerComponent& m) { return m.GetGameConfig().get(); });
      });
  host.DefineClass("GameConfig", "GameConfig")
      .Property<Corvane::GameConfig>("Game_Version",
                                     [](ScriptCall& c, Corvane::GameConfig& g) { return c.Push(int64_t{g.Game_Version}); });

  host.AddStatic("SDKManagerComponent", "Instance",
                 [](ScriptCall& c) { return c.Push(SingletonRef<SDKManagerComponent>("SDKManagerComponent")); });
  host.DefineClass("SDKManagerComponent", "SDKManagerComponent")
      .Property<SDKManagerComponent>("SDKPlugin", [](ScriptCall& c, SDKManagerComponent& sdk) {
        return PushPart(c, "SDKPlugin", sdk, [](SDKManagerComponent& s) { return &s.SDKPlugin(); });
      });
  host.DefineClass("SDKPlugin", "SDKPlugin")
      .Method<Corvane::SDKPlugin>("SdkGetAccount",
                                  [](ScriptCall& c, Corvane::SDKPlugin& plugin) {
                                    // The plug-in hands the account to the lobby link; the
                                    // script gets what the link holds afterwards.
                                    plugin.SdkGetAccount();
                                    auto* tcp = Corvane::NetWorkManagerComponent::Instance()->TcpNetWorkManager();
                                    // Without a lobby link the script gets an empty string and not
                                    // nil, so the result can be used as a string in both cases.
                                    return c.Push(tcp != nullptr ? tcp->Account() : std::string());
                                  })
      .Property<Corvane::SDKPlugin>("Platform", [](ScriptCall& c, Corvane::SDKPlugin& p) { return c.Push(p.Platform()); });
}

// A value as log text, without running any script code (no __tostring).
std::string LogText(ScriptCall& c, int i) {
  lua_State* L = c.L();
  const int index = c.Index(i);
  switch (lua_type(L, index)) {
    case LUA_TSTRING:
      return c.String(i);
    case LUA_TNUMBER: {
      // lua_tostring turns a number into a string in its stack slot, so it works on a copy and the
      // caller's argument stays a number. The text is copied into the std::string before the pop,
      // because Lua may collect its own string once it is off the stack.
      lua_pushvalue(L, index);
      std::string text = lua_tostring(L, -1);
      lua_pop(L, 1);
      return text;
    }
    case LUA_TBOOLEAN:
      return lua_toboolean(L, index) ? "true" : "false";
    // A missing argument logs the same text as nil, so Debug.Log() with nothing in it is not an
    // error.
    case LUA_TNIL:
    case LUA_TNONE:
      return "nil";
    default:
      if (ScriptObject* o = ScriptObject::At(L, index)) {
        void* p = o->Get(Corvane::Script::Access::Read);
        // A host object that no longer exists is still logged, by its class name, since a log call
        // should not fail on it. Returning here also keeps the null pointer away from the text
        // function below.
        if (p == nullptr) return o->Class().Name() + " (gone)";
        // The text function is optional and the class name stands in for it. The routine waits set
        // one: WaitForFrames(3) logs as "3.000000 frames", because the amount is held as a double.
        return o->Class().TextOf() ? o->Class().TextOf()(p) : o->Class().Name();
      }
      // Tables, functions and userdata that are not script objects show only their type name,
      // never their contents.
      return c.TypeName(i);
  }
}

void RegisterLog(ScriptHost& host) {
  // Only the first argument is logged, here and in the two below; a script with several values
  // joins them into one string first.
  host.AddStatic("Debug", "Log", [](ScriptCall& c) {
    Corvane::DebugHandler::Log(LogText(c, 0));
    return 0;
  });
  host.AddStatic("Debug", "LogWarning", [](ScriptCall& c) {
    Corvane::DebugHandler::LogWarning(LogText(c, 0));
    return 0;
  });
  host.AddStatic("Debug", "LogError", [](ScriptCall& c) {
    Corvane::DebugHandler::LogError(LogText(c, 0));
    return 0;
  });
}

}  // namespace

void ScriptShellBindings::Register(ScriptHost& host) {
  RegisterModule(host);
  RegisterProcedures(host);
  RegisterServices(host);
  RegisterLog(host);
}

}  // namespace GameMain
