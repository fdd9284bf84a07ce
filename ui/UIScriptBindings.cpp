/*
 * Turns script calls into calls on the UI manager, the layer component, windows and ping texts.
 * Install hands Register to the hot-fix module's bindings, and Register defines the script classes
 * on the host it is given. A bound lambda reads its arguments from the ScriptCall, acts on the
 * native object, and returns what a push gives or 0 when it has no result. Windows go out through
 * PushWindow and come back as arguments through WindowArg; the two share one set of class keys and
 * must change together.
 */
#include "ui/UIScriptBindings.h"

#include <cstdint>
#include <string>

#include "app/hotfix/ScriptHelper.h"
#include "app/hotfix/ScriptParts.h"
#include "platform/host/scene/GameObject.h"
#include "platform/script/ScriptClass.h"
#include "platform/script/ScriptHost.h"
#include "ui/UILayerManagerComponent.h"
#include "ui/UIManagerComponent.h"
#include "ui/UIWindowBase.h"
#include "ui/windows/AlertText_Window.h"
#include "ui/windows/Loading_Window.h"
#include "ui/windows/UIPingText.h"

namespace Corvane {

using GameMain::PushHandle;
using Script::ObjectRef;
using Script::ScriptCall;
using Script::ScriptClass;
using Script::ScriptHost;

namespace {

// A window, found through its scene-object handle at every access (a destroyed
// window reads as gone), as the class of its kind where the kind has members of
// its own, else as UIBase.
int PushWindow(ScriptCall& c, UIWindowBase* window) {
  // Each branch passes the pointer in its derived type, because WindowArg later casts the stored
  // pointer back to the type that belongs to the key. A window class that gets script members of
  // its own needs a branch here, one in WindowArg and a DefineWindow call with the same key; until
  // then it goes out as UIBase.
  if (auto* loading = dynamic_cast<Loading_Window*>(window)) return PushHandle(c, "Loading_Window", loading);
  if (auto* alert = dynamic_cast<AlertText_Window*>(window)) return PushHandle(c, "AlertText_Window", alert);
  return PushHandle(c, "UIBase", window);
}

// The window of argument i, whatever class it was pushed as.
UIWindowBase& WindowArg(ScriptCall& c, int i) {
  Script::ScriptObject& o = c.Object(i);
  const std::string& key = o.Class().Key();
  void* p = o.Require(Script::Access::Write);
  // A void pointer may only be cast back to the type it was made from, so the key picks the class
  // first and the conversion to UIWindowBase follows from there. A cast straight to UIWindowBase
  // could give a wrong address for a class with several bases.
  if (key == "Loading_Window") return *static_cast<Loading_Window*>(p);
  if (key == "AlertText_Window") return *static_cast<AlertText_Window*>(p);
  if (key == "UIBase") return *static_cast<UIWindowBase*>(p);
  // Arguments count from 0 in the code but from 1 in the message, so i = 0 is reported as argument
  // 1. No return follows: the function relies on Fail not coming back.
  c.Fail("argument " + std::to_string(i + 1) + " must be a window (got " + o.Class().Name() + ")");
}

// What every window class has (UIBase's members) and what finds parts under it.
template <class T>
ScriptClass& DefineWindow(ScriptHost& host, const char* key) {
  // The class is returned so that the caller can chain the members of its own kind onto these
  // shared ones.
  return host.DefineClass(key, key)
      .template ReadMethod<T>("GetActive", [](ScriptCall& c, const T& w) { return c.Push(w.GetActive()); })
      .template Method<T>("GetComponentInChildren", [](ScriptCall& c, T& w) {
        const std::string type = c.String(0);
        // UIPingText is the one type accepted. Another component type needs its own test and push
        // here, and a DefineClass under the key it is pushed with.
        if (type != "UIPingText") c.Fail("no component type named '" + type + "' is bound");
        return PushHandle(c, "UIPingText", w.GetGameObject().template GetComponentInChildren<UIPingText>(true));
      });
}

void RegisterManager(ScriptHost& host) {
  host.AddStatic("UIManagerComponent", "Instance", [](ScriptCall& c) {
    // The reference carries a lookup of the singleton instead of a pointer to the manager.
    return c.Push(ObjectRef::Resolve("UIManagerComponent", [] { return static_cast<void*>(UIManagerComponent::Instance()); }));
  });
  host.DefineClass("UIManagerComponent", "UIManagerComponent")
      .Method<UIManagerComponent>("OpenInstanceUIWindow",
                                  [](ScriptCall& c, UIManagerComponent& ui) {
                                    const std::string name = c.String(0);
                                    const int32_t type = c.Int32(1);
                                    // A script has only the name, so the attach function must come
                                    // from the classes added with RegisterWindowClass. An unknown
                                    // name fails here, before a window is made.
                                    const UIManagerComponent::Attach* attach = ui.WindowClass(name);
                                    if (attach == nullptr) c.Fail("no window class named '" + name + "'");
                                    return PushWindow(c, ui.OpenInstanceUIWindow(name, type, *attach));
                                  })
      .Method<UIManagerComponent>("CloseUIWindow",
                                  [](ScriptCall& c, UIManagerComponent& ui) {
                                    ui.CloseUIWindow(c.String(0));
                                    return 0;
                                  })
      .Method<UIManagerComponent>("GetUI",
                                  [](ScriptCall& c, UIManagerComponent& ui) { return PushWindow(c, ui.GetUI(c.String(0))); })
      .Method<UIManagerComponent>("CloseAllUI",
                                  [](ScriptCall&, UIManagerComponent& ui) {
                                    ui.CloseAllUI();
                                    return 0;
                                  })
      .Method<UIManagerComponent>("DestroyUI",
                                  [](ScriptCall& c, UIManagerComponent& ui) {
                                    // GetUI gives the last registered window of the name, so with
                                    // two instances one call destroys the newer and leaves the
                                    // other. A name without a window is ignored.
                                    if (UIWindowBase* window = ui.GetUI(c.String(0))) ui.DestroyUI(*window);
                                    return 0;
                                  })
      .Property<UIManagerComponent>("UILayerManagerCom", [](ScriptCall& c, UIManagerComponent& ui) {
        return PushHandle(c, "UILayerManagerComponent", ui.UILayerManagerCom());
      });
  // SetLayer(window) places a window by its own type; SetLayer(type, window) by the
  // number given.
  host.DefineClass("UILayerManagerComponent", "UILayerManagerComponent")
      .Method<UILayerManagerComponent>("SetLayer", [](ScriptCall& c, UILayerManagerComponent& layers) {
        if (c.Count() < 2) {
          layers.SetLayer(WindowArg(c, 0));
        } else {
          // With two arguments the number comes first, and the layer component receives the
          // window's scene object rather than the window, so the window's own type plays no part
          // in this call.
          const int32_t type = c.Int32(0);
          layers.SetLayer(type, WindowArg(c, 1).GetGameObject());
        }
        return 0;
      });
}

void RegisterWindows(ScriptHost& host) {
  // UIBase adds nothing to the shared members; it is the class for windows that PushWindow knows
  // no closer kind for.
  DefineWindow<UIWindowBase>(host, "UIBase");
  DefineWindow<Loading_Window>(host, "Loading_Window")
      .Method<Loading_Window>("SetPercent",
                              [](ScriptCall& c, Loading_Window& w) {
                                w.SetPercent(static_cast<float>(c.Number(0)));
                                return 0;
                              })
      .Method<Loading_Window>("SetPercent_Action",
                              [](ScriptCall& c, Loading_Window& w) {
                                // C++ leaves the evaluation order of call arguments open. Reading
                                // the target into a local first fixes the order, so the first
                                // script argument is checked before the second.
                                const double target = c.Number(0);
                                w.SetPercent_Action(static_cast<float>(target), static_cast<float>(c.Number(1)));
                                return 0;
                              })
      .ReadMethod<Loading_Window>("HasFinish", [](ScriptCall& c, const Loading_Window& w) { return c.Push(w.HasFinish()); })
      .Method<Loading_Window>("SetDesText", [](ScriptCall& c, Loading_Window& w) {
        w.SetDesText(c.Int32(0));
        return 0;
      });
  DefineWindow<AlertText_Window>(host, "AlertText_Window")
      .Method<AlertText_Window>("AlertAct",
                                [](ScriptCall& c, AlertText_Window& w) {
                                  // By text id or with the message itself.
                                  if (c.IsString(0)) {
                                    w.AlertAct(c.String(0));
                                  } else {
                                    w.AlertAct(c.Int32(0));
                                  }
                                  return 0;
                                })
      .Method<AlertText_Window>("AlertCodeAct", [](ScriptCall& c, AlertText_Window& w) {
        // Read ahead of the call for the same reason as in SetPercent_Action: the first argument
        // is taken before the second.
        const int32_t text = c.Int32(0);
        w.AlertCodeAct(text, c.Int32(1));
        return 0;
      });
  host.DefineClass("UIPingText", "UIPingText").Method<UIPingText>("SetPing", [](ScriptCall& c, UIPingText& p) {
    const int64_t ms = c.Integer(0);
    // The range is checked on the 64-bit value, before the narrowing cast: 4294967295 still
    // passes, while 4294967296 would wrap to 0 and -1 would become 4294967295.
    if (ms < 0 || ms > UINT32_MAX) c.Fail("the ping " + std::to_string(ms) + " is out of range");
    p.SetPing(static_cast<uint32_t>(ms));
    return 0;
  });
}

}  // namespace

void UIScriptBindings::Install() { GameMain::ScriptHelper::AddBindings(&UIScriptBindings::Register); }

// The classes refer to one another by key, and only when a bound call runs, so both groups have to
// be defined before a script uses either.
void UIScriptBindings::Register(ScriptHost& host) {
  RegisterManager(host);
  RegisterWindows(host);
}

}  // namespace Corvane
