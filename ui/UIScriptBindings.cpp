#include "ui/UIScriptBindings.h"

#include <cstdint>
#include <limits>
#include <string>

#include "app/hotfix/ScriptHelper.h"
#include "platform/host/scene/Handle.h"
#include "platform/script/ScriptClass.h"
#include "platform/script/ScriptHost.h"
#include "ui/UIManagerComponent.h"
#include "ui/UIWindowBase.h"

namespace Corvane {

using Script::ObjectRef;
using Script::ScriptCall;

namespace {

// A window, found through its scene-object handle at every access: a destroyed
// window reads as gone.
int PushWindow(ScriptCall& c, UIWindowBase* window) {
  if (window == nullptr) return c.PushNil();
  return c.Push(ObjectRef::Resolve("UIBase", [handle = Host::Handle<UIWindowBase>(window)] {
    return static_cast<void*>(handle.Get());
  }));
}

int32_t UITypeArg(ScriptCall& c, int i) {
  const int64_t v = c.Integer(i);
  if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max()) c.Fail("the UI type is out of range");
  return static_cast<int32_t>(v);
}

}  // namespace

void UIScriptBindings::Install() { GameMain::ScriptHelper::AddBindings(&UIScriptBindings::Register); }

void UIScriptBindings::Register(Script::ScriptHost& host) {
  host.AddStatic("UIManagerComponent", "Instance", [](ScriptCall& c) {
    return c.Push(ObjectRef::Resolve("UIManagerComponent", [] { return static_cast<void*>(UIManagerComponent::Instance()); }));
  });
  host.DefineClass("UIManagerComponent", "UIManagerComponent")
      .Method<UIManagerComponent>("OpenInstanceUIWindow",
                                  [](ScriptCall& c, UIManagerComponent& ui) {
                                    const std::string name = c.String(0);
                                    const int32_t type = UITypeArg(c, 1);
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
      .Method<UIManagerComponent>("DestroyUI", [](ScriptCall& c, UIManagerComponent& ui) {
        if (UIWindowBase* window = ui.GetUI(c.String(0))) ui.DestroyUI(*window);
        return 0;
      });
  host.DefineClass("UIBase", "UIBase").Method<UIWindowBase>("GetActive", [](ScriptCall& c, UIWindowBase& w) {
    return c.Push(w.GetActive());
  });
}

}  // namespace Corvane
