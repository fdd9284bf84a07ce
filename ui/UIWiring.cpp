/*
 * Connects the UI to the rest of the program: it builds the UI root, registers the window classes
 * by name, and hands the quality settings, alerts, lobby link and shell their ways into the UI.
 * The adapters at the top hold no window themselves; they forward to the UI manager singleton,
 * which must exist when they are used. CreateUIRoot yields the manager that Install then takes.
 * SetGameWorlds fills static hooks on window classes, so it needs no open window.
 */
#include "ui/UIWiring.h"

#include <memory>

#include "framework/CorvaneException.h"
#include "net/NetWorkManagerComponent.h"
#include "platform/host/scene/GameObjectTemplate.h"
#include "services/resources/ResourcesManagerComponent.h"
#include "services/scene/SceneObjectUtility.h"
#include "platform/host/scene/ComponentRegistry.h"
#include "services/common/GameCommon.h"
#include "services/quality/QualityManagerComponent.h"
#include "ui/UIComponents.h"
#include "ui/LoginWindows.h"
#include "ui/UIJuHuaWindow.h"
#include "ui/UIManagerComponent.h"
#include "ui/UIScriptBindings.h"
#include "ui/UIWorldWindows.h"
#include "ui/guides/CowboyUI_Guild_Window.h"
#include "ui/guides/Pelloc_Guild_Window.h"
#include "ui/hud/CowboyUI_Window.h"
#include "ui/hud/PellocUI_Window.h"
#include "ui/hud/PingPongUI_Window.h"
#include "ui/hud/RiverCrossingUI_Window.h"
#include "ui/windows/AlertText_Window.h"
#include "ui/windows/Alert_Net_Window.h"
#include "ui/windows/InGamePing_Window.h"
#include "ui/windows/JuHua_Window.h"
#include "ui/windows/Loading_Window.h"
#include "ui/windows/Login_Window.h"
#include "ui/windows/PromptUpdate_Window.h"

namespace Corvane {

// ---- the seams -----------------------------------------------------------------

namespace {
UIManagerComponent& UI() { return *UIManagerComponent::Instance(); }

const UIManagerComponent::Attach* ClassOf(std::string_view name) { return UI().WindowClass(name); }
}  // namespace

IWorldWindow* UIWorldWindows::OpenInstanceUIWindow(std::string_view className, int uiType) {
  const UIManagerComponent::Attach* attach = ClassOf(className);
  // An unregistered name gives null and opens nothing. Null also comes back for a window that does
  // not implement IWorldWindow, although that one has been opened by then.
  if (attach == nullptr) return nullptr;
  return dynamic_cast<IWorldWindow*>(UI().OpenInstanceUIWindow(className, uiType, *attach));
}

void UIWorldWindows::CloseUIWindow(std::string_view className) { UI().CloseUIWindow(className); }

void UIWorldWindows::DestroyUI(std::string_view className) {
  // Destroys one window per call, the last registered of the name, and does nothing when there is
  // none.
  if (UIWindowBase* w = UI().GetUI(className)) UI().DestroyUI(*w);
}

IWorldWindow* UIWorldWindows::GetUI(std::string_view className) { return dynamic_cast<IWorldWindow*>(UI().GetUI(className)); }

void UIJuHuaWindow::Open() { UI().OpenInstanceUIWindow<JuHua_Window>(UIType::TopBar); }
void UIJuHuaWindow::Close() { UI().CloseUIWindow<JuHua_Window>(); }
// Asks the registry instead of keeping a flag, so the answer stays right when the window is closed
// or destroyed by another route, such as CloseAllUI.
bool UIJuHuaWindow::IsOpen() const { return UI().IsActive<JuHua_Window>(); }

// ---- wiring ----------------------------------------------------------------------

void UIWiring::RegisterWindows(UIManagerComponent& ui) {
  RegisterUIComponents(Host::ComponentRegistry::Instance());
  // Login_Window stands for the whole list: once it is known, the rest was added too.
  // RegisterWindowClass appends without looking for duplicates, so without this test a second call
  // would enter every class twice. The component registration above lies outside the test and runs
  // on each call.
  if (ui.WindowClass(Login_Window::ClassName) != nullptr) return;
  ui.RegisterWindowClass<Login_Window>();
  ui.RegisterWindowClass<Loading_Window>();
  ui.RegisterWindowClass<PromptUpdate_Window>();
  ui.RegisterWindowClass<Alert_Net_Window>();
  ui.RegisterWindowClass<AlertText_Window>();
  ui.RegisterWindowClass<JuHua_Window>();
  ui.RegisterWindowClass<InGamePing_Window>();
  ui.RegisterWindowClass<PellocUI_Window>();
  ui.RegisterWindowClass<CowboyUI_Window>();
  ui.RegisterWindowClass<PingPongUI_Window>();
  ui.RegisterWindowClass<RiverCrossingUI_Window>();
  ui.RegisterWindowClass<Pelloc_Guild_Window>();
  ui.RegisterWindowClass<CowboyUI_Guild_Window>();
}

UIManagerComponent& UIWiring::CreateUIRoot() {
  // Comes before the root is made from its template, because the root is expected to come out with
  // its UIManagerComponent attached.
  RegisterUIComponents(Host::ComponentRegistry::Instance());
  auto* rmm = ResourcesManagerComponent::Instance()->ResourcesManagerMoudle();
  auto tmpl = rmm->LoadResourcesAssetDirectly<Host::GameObjectTemplate>("UI/UIRoot");
  if (!tmpl) throw CorvaneException("UIWiring: no built-in resource UI/UIRoot");
  Host::GameObject& root = SceneObjectUtility::CreateSceneObject(*tmpl, nullptr);
  UIManagerComponent* ui = root.GetComponent<UIManagerComponent>();
  if (ui == nullptr) {
    // The root is already in the scene at this point, so it is taken down before the throw;
    // otherwise a failed start would leave it behind.
    root.Graph().Destroy(root);
    throw CorvaneException("UIWiring: UI/UIRoot has no UIManagerComponent");
  }
  return *ui;
}

void UIWiring::Install(UIManagerComponent& ui, IHotFixEventSink* hotFix) {
  RegisterWindows(ui);
  UIScriptBindings::Install();
  // Kept as a bare pointer, so the sink must outlive its use by the UI manager. Null is allowed
  // and means the login window's start event goes nowhere.
  ui.SetHotFixSink(hotFix);
  // The lambda looks the manager up when it is called instead of capturing ui, so it does not hold
  // on to this particular instance.
  if (auto* quality = QualityManagerComponent::Instance()->QualityManager())
    quality->SetUIManagerComponent([] { return static_cast<IUIManagerComponent*>(UIManagerComponent::Instance()); });
  // The alert window is opened when an alert asks for it, not during wiring. A failed opening
  // gives the caller null.
  GameCommon::Instance().SetAlertWindow([]() -> IAlertWindow* {
    return UIManagerComponent::Instance()->OpenInstanceUIWindow<AlertText_Window>(UIType::TopBar);
  });
  // Without a TCP manager this step is skipped and not made up later, so the manager has to exist
  // before Install for the lobby link to get its waiting window.
  if (auto* tcp = NetWorkManagerComponent::Instance()->TcpNetWorkManager())
    tcp->SetJuHuaWindow(std::make_shared<UIJuHuaWindow>());
  GameMain::ShellSeams::Current().loginWindows = &LoginWindows::Instance();
}

void UIWiring::SetGameWorlds(GameWorlds worlds) {
  // The struct came by value, so its functions can be moved out. They are stored per class, not
  // per window, and a later call replaces them for all windows of the class.
  CowboyUI_Window::SetWorldSource(std::move(worlds.cowboyWorld));
  Pelloc_Guild_Window::SetWorldSteps(std::move(worlds.pellocGuide_Prepare), std::move(worlds.pellocGuide_Guild_Mouse));
  CowboyUI_Guild_Window::SetWorldSteps(std::move(worlds.cowboyGuide_Prepare));
}

IWorldWindows& UIWiring::WorldWindows() {
  // Built on the first call and shared by all callers until the program ends. It has no state of
  // its own, so it may be fetched before the UI root exists, though not used before then.
  static UIWorldWindows windows;
  return windows;
}

}  // namespace Corvane
