/*
 * Publishes the game's services to Lua as classes with properties and methods. Each group starts
 * from a static Instance that gives a reference to the singleton, and the script walks from there
 * to the parts it needs. Parts are pushed as children that are looked up again through their
 * parent, and scene objects go out through handles, so no reference carries a raw address. The
 * handlers themselves only convert arguments and results and leave the work to the service.
 */
#include "app/hotfix/ScriptServiceBindings.h"

#include <string>

#include "app/hotfix/ScriptParts.h"
#include "lockstep/TriggerManagerComponent.h"
#include "platform/script/ScriptClass.h"
#include "services/common/GameCommon.h"
#include "services/effects/EffectManagerComponent.h"
#include "services/resources/TableManagerComponent.h"
#include "services/settings/SettingComponent.h"
#include "services/sound/SoundManagerComponent.h"

namespace GameMain {

using Corvane::Script::ObjectRef;
using Corvane::Script::ScriptCall;
using Corvane::Script::ScriptHost;

namespace {

// The tables the script reads by name, each as its own class with its rows.
void RegisterTables(ScriptHost& host) {
  using Corvane::TableManager;
  using Corvane::TableManagerComponent;
  using Corvane::Text_Row;
  using Corvane::Text_Table;
  host.AddStatic("TableManagerComponent", "Instance",
                 [](ScriptCall& c) { return c.Push(SingletonRef<TableManagerComponent>("TableManagerComponent")); });
  host.DefineClass("TableManagerComponent", "TableManagerComponent")
      .Property<TableManagerComponent>("TableManager", [](ScriptCall& c, TableManagerComponent& tmc) {
        // PushPart runs this lambda once now, to answer nil for a missing manager, and keeps it in
        // the child reference, which runs it again on the parent when the script uses the part.
        // The lambda must therefore not capture c or tmc, which are good only for this call.
        return PushPart(c, "TableManager", tmc, [](TableManagerComponent& t) { return t.TableManager(); });
      });
  host.DefineClass("TableManager", "TableManager").Method<TableManager>("GetTable", [](ScriptCall& c, TableManager& tm) {
    const std::string name = c.String(0);
    // Text_Table is the one table with a class defined here, so any other name is an error rather
    // than nil. A script that does get nil knows that the name was right and the table is not
    // there at the moment. Binding another table takes a branch here and a class with its row
    // class below.
    if (name != "Text_Table") c.Fail("no table named '" + name + "' is bound");
    return PushPart(c, "Text_Table", tm, [](TableManager& t) { return t.GetTable<Text_Table>().get(); });
  });
  host.DefineClass("Text_Table", "Text_Table").ReadMethod<Text_Table>("GetRowById", [](ScriptCall& c, const Text_Table& t) {
    const int32_t id = c.Int32(0);
    // An unknown id gives nil at once. For a known one the reference keeps the id, not the row's
    // address: GetRowById(12) captures 12 and looks it up in the table again when the script reads
    // id or text.
    if (t.GetRowById(id) == nullptr) return c.PushNil();
    return c.Push(c.Self().Ref().Child("Text_Row", [id](void* p) -> void* { return static_cast<Text_Table*>(p)->GetRowById(id); }));
  });
  // A row without text reads as nil, which a script can tell from an empty string.
  host.DefineClass("Text_Row", "Text_Row")
      .Property<Text_Row>("id", [](ScriptCall& c, Text_Row& r) { return c.Push(int64_t{r.id}); })
      .Property<Text_Row>("text", [](ScriptCall& c, Text_Row& r) { return r.text ? c.Push(*r.text) : c.PushNil(); });
}

// Writing a flag changes the settings object in place and nothing more: the setters do not call
// SaveSettingData. A script that wants its changes saved calls that itself, once after the last
// write, and gets its result back.
void RegisterSettings(ScriptHost& host) {
  using Corvane::SettingComponent;
  using Corvane::SettingData;
  host.AddStatic("SettingComponent", "Instance",
                 [](ScriptCall& c) { return c.Push(SingletonRef<SettingComponent>("SettingComponent")); });
  host.DefineClass("SettingComponent", "SettingComponent")
      .Property<SettingComponent>("SettingData",
                                  [](ScriptCall& c, SettingComponent& s) {
                                    // The address of a reference is never null, so the nil branch
                                    // of PushPart is not taken here and a script needs no check
                                    // for it.
                                    return PushPart(c, "SettingData", s, [](SettingComponent& p) { return &p.GetSettingData(); });
                                  })
      .Method<SettingComponent>("SaveSettingData", [](ScriptCall& c, SettingComponent& s) { return c.Push(s.SaveSettingData()); });
  host.DefineClass("SettingData", "SettingData")
      .Property<SettingData>(
          "m_BStop_BkMusic", [](ScriptCall& c, SettingData& d) { return c.Push(d.m_BStop_BkMusic); },
          [](ScriptCall& c, SettingData& d) { d.m_BStop_BkMusic = c.Boolean(0); })
      .Property<SettingData>(
          "m_BStop_SoundEft", [](ScriptCall& c, SettingData& d) { return c.Push(d.m_BStop_SoundEft); },
          [](ScriptCall& c, SettingData& d) { d.m_BStop_SoundEft = c.Boolean(0); });
}

// The channels and the effect cache go out through PushHandle rather than PushPart. A script may
// hold on to a channel for a while, and then the handle to that very object decides whether it
// still exists, not a new question to the manager.
void RegisterSound(ScriptHost& host) {
  using Corvane::SoundChannel;
  using Corvane::SoundEft_Cache;
  using Corvane::SoundManagerComponent;
  host.AddStatic("SoundManagerComponent", "Instance",
                 [](ScriptCall& c) { return c.Push(SingletonRef<SoundManagerComponent>("SoundManagerComponent")); });
  host.DefineClass("SoundManagerComponent", "SoundManagerComponent")
      .Property<SoundManagerComponent>(
          "SoundChannel_BK", [](ScriptCall& c, SoundManagerComponent& m) { return PushHandle(c, "SoundChannel", &m.SoundChannel_BK()); })
      .Property<SoundManagerComponent>(
          "SoundChannel_VOICE",
          [](ScriptCall& c, SoundManagerComponent& m) { return PushHandle(c, "SoundChannel", &m.SoundChannel_VOICE()); })
      .Property<SoundManagerComponent>("SoundEft_Cache", [](ScriptCall& c, SoundManagerComponent& m) {
        return PushHandle(c, "SoundEft_Cache", &m.SoundEft_Cache());
      });
  host.DefineClass("SoundEft_Cache", "SoundEft_Cache").Method<SoundEft_Cache>("PlayOneShot", [](ScriptCall& c, SoundEft_Cache& s) {
    // PlayOneShot may return no channel, and PushHandle turns that into nil, so a script has to
    // check the result before it sets Pitch or calls Stop on it.
    return PushHandle(c, "SoundChannel", s.PlayOneShot(c.Int32(0)));
  });
  // Pitch and BStop use the same C++ name for reading and writing, told apart by the argument. A
  // Lua number is a double and the pitch is passed on as a float, so a written 0.1 arrives as
  // about 0.10000000149; scripts should not compare a pitch for exact equality.
  host.DefineClass("SoundChannel", "SoundChannel")
      .Method<SoundChannel>("Play",
                            [](ScriptCall& c, SoundChannel& s) {
                              s.Play(c.Int32(0), c.Boolean(1));
                              return 0;
                            })
      .Method<SoundChannel>("Stop",
                            [](ScriptCall&, SoundChannel& s) {
                              s.Stop();
                              return 0;
                            })
      .Property<SoundChannel>(
          "Pitch", [](ScriptCall& c, SoundChannel& s) { return c.Push(double{s.Pitch()}); },
          [](ScriptCall& c, SoundChannel& s) { s.Pitch(static_cast<float>(c.Number(0))); })
      .Property<SoundChannel>(
          "BStop", [](ScriptCall& c, SoundChannel& s) { return c.Push(s.BStop()); },
          [](ScriptCall& c, SoundChannel& s) { s.BStop(c.Boolean(0)); });
}

void RegisterEffectsAndCommon(ScriptHost& host) {
  using Corvane::EffectManagerComponent;
  using Corvane::GameCommon;
  host.AddStatic("EffectManagerComponent", "Instance",
                 [](ScriptCall& c) { return c.Push(SingletonRef<EffectManagerComponent>("EffectManagerComponent")); });
  host.DefineClass("EffectManagerComponent", "EffectManagerComponent")
      .Method<EffectManagerComponent>("Vibrate", [](ScriptCall&, EffectManagerComponent& e) {
        e.Vibrate();
        return 0;
      });

  host.AddStatic("GameCommon", "Instance", [](ScriptCall& c) {
    // GameCommon::Instance() returns a reference, while SingletonRef expects a pointer, so the
    // reference is resolved here by hand from the address.
    return c.Push(ObjectRef::Resolve("GameCommon", [] { return static_cast<void*>(&GameCommon::Instance()); }));
  });
  // Results wrapped in int64_t{} reach Lua as numbers; the braces refuse to compile if the
  // conversion could lose a value. This matters for CanUseName: in Lua the number 0 counts as
  // true, so a script must compare the result with a number instead of testing it directly. The
  // GetDefault functions called on the class itself are still bound as methods, so a script calls
  // them on the instance like the rest.
  host.DefineClass("GameCommon", "GameCommon")
      .Method<GameCommon>("AlertText",
                          [](ScriptCall& c, GameCommon& g) {
                            // By text id or with the message itself.
                            if (c.IsString(0)) {
                              g.AlertText(c.String(0));
                            } else {
                              g.AlertText(c.Int32(0));
                            }
                            return 0;
                          })
      .Method<GameCommon>("AlertTextCode",
                          [](ScriptCall& c, GameCommon& g) {
                            g.AlertTextCode(c.Int32(0), c.Int32(1));
                            return 0;
                          })
      .Method<GameCommon>("CanUseName", [](ScriptCall& c, GameCommon& g) { return c.Push(int64_t{g.CanUseName(c.String(0))}); })
      .Method<GameCommon>("GetRndName", [](ScriptCall& c, GameCommon& g) { return c.Push(g.GetRndName()); })
      .Method<GameCommon>("GetSmallGameName",
                          [](ScriptCall& c, GameCommon& g) { return c.Push(g.GetSmallGameName(c.Int32(0))); })
      .Method<GameCommon>("GetMatchingName", [](ScriptCall& c, GameCommon& g) { return c.Push(g.GetMatchingName(c.Int32(0))); })
      .Method<GameCommon>("GetDefaultHeadIcon", [](ScriptCall& c, GameCommon& g) { return c.Push(int64_t{g.GetDefaultHeadIcon()}); })
      .Method<GameCommon>("GetDefaultBorder", [](ScriptCall& c, GameCommon& g) { return c.Push(int64_t{g.GetDefaultBorder()}); })
      .Method<GameCommon>("GetDefaultGameType",
                          [](ScriptCall& c, GameCommon&) { return c.Push(int64_t{GameCommon::GetDefaultGameType()}); })
      .Method<GameCommon>("GetDefaultMatchingType",
                          [](ScriptCall& c, GameCommon&) { return c.Push(int64_t{GameCommon::GetDefaultMatchingType()}); })
      .Method<GameCommon>("GetDefaultPwd", [](ScriptCall& c, GameCommon&) { return c.Push(GameCommon::GetDefaultPwd()); });
}

// Triggers on the global scheduler with a script function as the action: it gets the
// seconds the trigger counted (0 for a frame trigger). The trigger itself is not
// handed out: it is recycled once it has fired.
void RegisterTriggers(ScriptHost& host) {
  using Corvane::TriggerManager;
  using Corvane::TriggerManagerComponent;
  using Root = Corvane::TimeTriggerRoot<TriggerManager>;
  host.AddStatic("TriggerManagerComponent", "Instance",
                 [](ScriptCall& c) { return c.Push(SingletonRef<TriggerManagerComponent>("TriggerManagerComponent")); });
  host.DefineClass("TriggerManagerComponent", "TriggerManagerComponent")
      .Property<TriggerManagerComponent>("TriggerManager", [](ScriptCall& c, TriggerManagerComponent& t) {
        return PushPart(c, "TriggerManager", t, [](TriggerManagerComponent& p) { return &p.TriggerManager(); });
      });
  host.DefineClass("TriggerManager", "TriggerManager")
      .Property<TriggerManager>("TimeTriggerRoot", [](ScriptCall& c, TriggerManager& t) {
        // The string must match the key given to DefineClass below, template brackets included.
        // The plain TimeTriggerRoot there is a separate, second name and would not do as a key
        // here.
        return PushPart(c, "TimeTriggerRoot<TriggerManager>", t, [](TriggerManager& p) { return &p.TimeTriggerRoot(); });
      });
  // Argument i is turned into a function while the script's call is still running, and only that
  // function is captured. The trigger can fire long after the call has returned, so c must not be
  // captured or used inside the returned action.
  auto action = [](ScriptCall& c, int i) -> Corvane::TriggerAction {
    return [fn = c.Function(i)](const Corvane::TriggerFire& fire) { fn->Call({double{fire.Seconds}}); };
  };
  // Both handlers take a copy of the action lambda. It is a local of RegisterTriggers and is gone
  // when that returns, while the handlers stay with the host and run later.
  host.DefineClass("TimeTriggerRoot<TriggerManager>", "TimeTriggerRoot")
      .Method<Root>("StartTmTg",
                    [action](ScriptCall& c, Root& root) {
                      const double seconds = c.Number(0);
                      // The arguments are evaluated before StartTmTg is entered, so the trigger is
                      // created only once its action exists.
                      root.StartTmTg(static_cast<float>(seconds), action(c, 1));
                      return 0;
                    })
      .Method<Root>("StartFmTg", [action](ScriptCall& c, Root& root) {
        const int32_t frames = c.Int32(0);
        root.StartFmTg(frames, action(c, 1));
        return 0;
      });
}

}  // namespace

// Each group defines its own classes and refers to none of another group, so a new service can be
// added as one more group and one more call.
void ScriptServiceBindings::Register(ScriptHost& host) {
  RegisterTables(host);
  RegisterSettings(host);
  RegisterSound(host);
  RegisterEffectsAndCommon(host);
  RegisterTriggers(host);
}

}  // namespace GameMain
