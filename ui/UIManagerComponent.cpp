/*
 * Creates, finds, opens, closes, ticks and destroys windows, filed by name in a registry of
 * handles. Windows come from a UI table asset, a scene object or a built-in resource, and all
 * three ways end in MakeWindow, which attaches the class, initializes it, places it in its layer
 * and registers it. The handles do not own the windows, so lookups skip those already gone. Walks
 * over all windows use a copy of the registry, because window hooks may open or destroy others
 * meanwhile.
 */
#include "ui/UIManagerComponent.h"

#include <algorithm>
#include <exception>

#include "framework/CorvaneException.h"
#include "framework/ModuleRegistry.h"
#include "platform/host/engine/LogConsole.h"
#include "platform/host/scene/GameObjectTemplate.h"
#include "platform/host/scene/SceneGraph.h"
#include "platform/host/ui/UIDrawOrder.h"
#include "platform/host/ui/UIDump.h"
#include "services/resources/ResourcesManagerComponent.h"
#include "services/scene/SceneObjectUtility.h"
#include "services/sound/SoundManagerComponent.h"

namespace Corvane {

namespace {

void LogFailure(std::string_view name, std::string_view what) {
  Host::LogConsole::Instance().Write(Host::LogType::Error,
                                     "UIManager: window " + std::string(name) + " not created: " + std::string(what));
}

std::string TextForm(const UIWindowBase& w) { return w.GetGameObject().Name() + " (" + w.UIName() + ")"; }

}  // namespace

UIManagerComponent::UIManagerComponent() : m_EventManager(std::make_unique<Corvane::EventManager>()) {}
UIManagerComponent::~UIManagerComponent() = default;

void UIManagerComponent::Init() {
  if (m_Init) return;
  m_Init = true;
  m_UIManagerGo = &GetGameObject();
  // If the module is not there yet, the UIManager getter looks it up again later.
  m_UIManager = ModuleRegistry::Current().GetModule<Corvane::UIManager>();
  GetGameObject().DontDestroyOnLoad();
}

// ---- creation ---------------------------------------------------------------

UIWindowBase* UIManagerComponent::MakeWindow(std::string_view name, int32_t uitype, Host::GameObject& go,
                                             const Attach& attach) {
  // Handles, not plain pointers, since the attach call or a hook may destroy the object before the
  // cleanup below looks at it.
  Host::Handle<Host::GameObject> made(go);
  Host::Handle<UIWindowBase> window;
  try {
    UIWindowBase& w = attach(go);
    window = &w;
    // Has to come first: SetLayer reads the window's type and AddUI files it under its name.
    w.OnInitUI(GetUIID(), uitype, std::string(name));
    if (UILayerManagerComponent* layers = UILayerManagerCom()) layers->SetLayer(w);
    AddUI(w);
    return &w;
  } catch (const std::exception& e) {
    LogFailure(name, e.what());
  } catch (...) {
    LogFailure(name, "unknown failure");
  }
  // Nothing half made stays behind: not registered, not in the scene.
  if (UIWindowBase* w = window.Get(); w != nullptr && GetIsExits(*w)) RemoveUI(w);
  // This also destroys an object the caller passed to CreateUIWindowBySceneObject, so after a null
  // result that object must not be used.
  if (Host::GameObject* g = made.Get()) g->Graph().Destroy(*g);
  return nullptr;
}

UIWindowBase* UIManagerComponent::CreateUIWindow(std::string_view name, int32_t uitype, const Attach& attach) {
  Host::GameObject* go = nullptr;
  try {
    Corvane::UIManager* ui = UIManager();
    auto table = ui != nullptr ? ui->UI_Table() : nullptr;
    // Thrown to the catch below, so every cause of failure is logged in one place.
    if (!table) throw CorvaneException("no UI_Table");
    const UI_Row* row = table->GetRowByUIType(std::string(name));
    if (row == nullptr) throw CorvaneException("no UI_Table row");
    // Made under the manager's own node at first; MakeWindow then moves it to its layer.
    go = &SceneObjectUtility::CreateSceneObject(row->assetid, m_UIManagerGo.Get());
  } catch (const std::exception& e) {
    LogFailure(name, e.what());
    return nullptr;
  }
  return MakeWindow(name, uitype, *go, attach);
}

UIWindowBase* UIManagerComponent::CreateUIWindowBySceneObject(std::string_view name, int32_t uitype,
                                                              Host::GameObject& go, const Attach& attach) {
  go.SetActive(true);
  return MakeWindow(name, uitype, go, attach);
}

UIWindowBase* UIManagerComponent::CreateUIWindowByResources(std::string_view name, int32_t uitype,
                                                            const std::string& path, const Attach& attach) {
  Host::GameObject* go = nullptr;
  try {
    auto* rmm = ResourcesManagerComponent::Instance()->ResourcesManagerMoudle();
    auto tmpl = rmm != nullptr ? rmm->LoadResourcesAssetDirectly<Host::GameObjectTemplate>(path) : nullptr;
    if (!tmpl) throw CorvaneException("no built-in resource " + path);
    // Has no parent until MakeWindow places it; without a layer node it stays at the top of the
    // scene.
    go = &SceneObjectUtility::CreateSceneObject(*tmpl, nullptr);
  } catch (const std::exception& e) {
    LogFailure(name, e.what());
    return nullptr;
  }
  return MakeWindow(name, uitype, *go, attach);
}

UIWindowBase* UIManagerComponent::OpenUIWindow(std::string_view name, int32_t uitype, const Attach& attach) {
  // Reuses only an inactive window. While A is active, another call for the same name makes B;
  // once A is inactive, the next call takes A again.
  UIWindowBase* window = GetUI(name, false);
  if (window == nullptr) window = CreateUIWindow(name, uitype, attach);
  if (window == nullptr) return nullptr;
  // A reused window may have been opened with another type, so type and layer are set anew, the
  // type first because SetLayer reads it.
  window->SetUIType(uitype);
  if (UILayerManagerComponent* layers = UILayerManagerCom()) layers->SetLayer(*window);
  try {
    window->OnOpenUI();
  } catch (const std::exception& e) {
    // The window stays registered and is still returned when its opening hook throws.
    Host::LogConsole::Instance().Write(Host::LogType::Exception, "UIManager: opening " + std::string(name) + ": " + e.what());
  }
  return window;
}

UIWindowBase* UIManagerComponent::OpenInstanceUIWindow(std::string_view name, int32_t uitype, const Attach& attach) {
  // Takes an existing window, active or not, so a name gets no second one through this call. The
  // type matters only when none exists.
  UIWindowBase* window = GetUI(name);
  if (window == nullptr) return OpenUIWindow(name, uitype, attach);
  if (!window->GetActive()) window->OnOpenUI();
  return window;
}

const UIManagerComponent::Attach* UIManagerComponent::WindowClass(std::string_view name) const {
  for (const auto& [n, attach] : m_WindowClasses)
    if (n == name) return &attach;
  return nullptr;
}

// ---- registry ---------------------------------------------------------------

UIManagerComponent::Entry* UIManagerComponent::Find(std::string_view name) {
  // Entries keep the order in which names were first added, and Snapshot and the frame tick follow
  // it.
  for (Entry& e : m_UIs)
    if (e.first == name) return &e;
  return nullptr;
}
const UIManagerComponent::Entry* UIManagerComponent::Find(std::string_view name) const {
  return const_cast<UIManagerComponent*>(this)->Find(name);
}

UIWindowBase* UIManagerComponent::GetUI(std::string_view name) {
  Entry* e = Find(name);
  if (e == nullptr) return nullptr;
  // Searches from the back for the newest living window: with A, B and a destroyed C the answer is
  // B.
  for (auto it = e->second.rbegin(); it != e->second.rend(); ++it)
    if (UIWindowBase* w = it->Get()) return w;
  return nullptr;
}

UIWindowBase* UIManagerComponent::GetUI(std::string_view name, bool active) {
  Entry* e = Find(name);
  if (e == nullptr) return nullptr;
  // Searches from the front, so the oldest match wins, unlike the lookup without a state.
  for (const auto& h : e->second)
    if (UIWindowBase* w = h.Get(); w != nullptr && w->GetActive() == active) return w;
  return nullptr;
}

const std::vector<Host::Handle<UIWindowBase>>* UIManagerComponent::GetUIList(std::string_view name) const {
  const Entry* e = Find(name);
  // The list may hold handles of destroyed windows and may be empty; null means the name has no
  // entry.
  return e != nullptr ? &e->second : nullptr;
}

bool UIManagerComponent::GetIsExits(const UIWindowBase& window) const {
  // Searches under the window's present name, so a window renamed after AddUI is no longer found.
  const Entry* e = Find(window.UIName());
  if (e == nullptr) return false;
  return std::find(e->second.begin(), e->second.end(), Host::Handle<UIWindowBase>(const_cast<UIWindowBase*>(&window))) !=
         e->second.end();
}

void UIManagerComponent::AddUI(UIWindowBase& window) {
  Entry* e = Find(window.UIName());
  if (e == nullptr) {
    m_UIs.emplace_back(window.UIName(), std::vector<Host::Handle<UIWindowBase>>{});
    // Taken after the insertion, as the new entry did not exist before it.
    e = &m_UIs.back();
  }
  e->second.emplace_back(&window);
}

void UIManagerComponent::RemoveUI(UIWindowBase* window) {
  // A window that is not registered is an error here, which is why MakeWindow and DestroyUI ask
  // GetIsExits first.
  if (window == nullptr) throw CorvaneException("UIManager: RemoveUI error l_UI is null: !");
  Entry* e = Find(window->UIName());
  if (e == nullptr)
    throw CorvaneException("UIManager: RemoveUI error dont find UI name: ->" + window->UIName() + "<-  " + TextForm(*window));
  auto it = std::find(e->second.begin(), e->second.end(), Host::Handle<UIWindowBase>(window));
  if (it == e->second.end())
    throw CorvaneException("UIManager: RemoveUI error dont find UI: ->" + window->UIName() + "<-  " + TextForm(*window));
  // The name's entry stays even when its list becomes empty; DestroyAllActiveUI clears such
  // entries.
  e->second.erase(it);
}

// In a walk over this copy, a window destroyed meanwhile reads as null and one opened meanwhile is
// not visited.
std::vector<Host::Handle<UIWindowBase>> UIManagerComponent::Snapshot() const {
  std::vector<Host::Handle<UIWindowBase>> all;
  for (const Entry& e : m_UIs) all.insert(all.end(), e.second.begin(), e.second.end());
  return all;
}

// ---- open, close, destroy, tick ---------------------------------------------

void UIManagerComponent::CloseUIWindow(UIWindowBase& window, const Callback& callback) {
  // An inactive window gets neither the callback nor OnCloseUI, so closing twice has no further
  // effect.
  if (!window.GetActive()) return;
  // Runs before OnCloseUI, so the callback sees the window still active.
  if (callback) callback(window);
  window.OnCloseUI();
}

void UIManagerComponent::CloseUIWindow(std::string_view name, const Callback& callback) {
  // Looks at the newest living window alone; older ones of the same name stay as they are.
  if (UIWindowBase* w = GetUI(name)) CloseUIWindow(*w, callback);
}

void UIManagerComponent::CloseAllUI() {
  for (const auto& h : Snapshot())
    if (UIWindowBase* w = h.Get()) CloseUIWindow(*w);
}

// Switches the scene objects directly, without the opening and closing hooks.
void UIManagerComponent::SetAllUI(bool active) {
  for (const auto& h : Snapshot())
    if (UIWindowBase* w = h.Get()) w->SetActive(active);
}

void UIManagerComponent::DestroyUI(UIWindowBase& window) {
  // Unregistered before the hook runs, so lookups made from OnDestoryUI no longer find this
  // window. A window that was never registered is destroyed all the same.
  if (GetIsExits(window)) RemoveUI(&window);
  window.OnDestoryUI();
  Host::GameObject& go = window.GetGameObject();
  go.Graph().Destroy(go);
}

void UIManagerComponent::DestroyAllActiveUI() {
  // The same copy decides further down which handles leave the registry.
  const auto all = Snapshot();
  for (const auto& h : all) {
    UIWindowBase* w = h.Get();
    if (w == nullptr) continue;
    try {
      w->OnDestoryUI();
    } catch (...) {
      // A failing hook does not keep the others alive.
    }
    // Resolved again, because the hook may have destroyed its own window.
    if (UIWindowBase* still = h.Get()) still->GetGameObject().Graph().Destroy(still->GetGameObject());
  }
  // The walked windows leave the registry; windows their hooks opened stay.
  for (Entry& e : m_UIs)
    std::erase_if(e.second, [&](const Host::Handle<UIWindowBase>& h) {
      // Removes dead handles and the walked ones. If A and B were walked and A's hook opened C,
      // only C remains.
      return !h || std::find(all.begin(), all.end(), h) != all.end();
    });
  std::erase_if(m_UIs, [](const Entry& e) { return e.second.empty(); });
}

void UIManagerComponent::OnUpdate(float elapseSeconds, float realElapseSeconds) {
  // The active state is read at each window's turn: one closed by an earlier window in this frame
  // is skipped, and one opened now is first ticked in the next update.
  for (const auto& h : Snapshot())
    if (UIWindowBase* w = h.Get(); w != nullptr && w->GetActive()) w->OnUpdate(elapseSeconds, realElapseSeconds);
}

// ---- getters ----------------------------------------------------------------

UILayerManagerComponent* UIManagerComponent::UILayerManagerCom() {
  // Looked up on first use and again whenever the handle is empty.
  if (!m_UILayerManagerCom) m_UILayerManagerCom = GetGameObject().GetComponent<UILayerManagerComponent>();
  return m_UILayerManagerCom.Get();
}

Corvane::UIManager* UIManagerComponent::UIManager() {
  if (m_UIManager == nullptr) m_UIManager = ModuleRegistry::Current().GetModule<Corvane::UIManager>();
  return m_UIManager;
}

Host::CanvasScaler* UIManagerComponent::CanvasScaler() {
  if (!m_CanvasScaler) m_CanvasScaler = GetGameObject().GetComponent<Host::CanvasScaler>();
  return m_CanvasScaler.Get();
}

void UIManagerComponent::PlaySound(int assetId) {
  // A set m_PlaySound replaces the sound manager entirely, which is then not touched.
  if (m_PlaySound) {
    m_PlaySound(assetId);
    return;
  }
  SoundManagerComponent::Instance()->SoundEft_Cache().PlayOneShot(assetId);
}

std::string UIManagerComponent::DumpWindows() const {
  std::string out;
  // Windows are listed in the order they are drawn, and hidden canvases are left out.
  for (Host::Canvas* canvas : Host::CanvasesInDrawOrder(GetGameObject().Graph())) {
    if (!Host::IsCanvasShown(*canvas)) continue;
    const UIWindowBase* window = nullptr;
    // The window component must sit on the canvas's own object; a canvas without one is not
    // listed.
    for (const auto& c : canvas->GetGameObject().Components())
      if ((window = dynamic_cast<const UIWindowBase*>(c.get())) != nullptr) break;
    if (window == nullptr) continue;
    const Host::Transform* layer = window->GetTransform().Parent();
    // A head line reads like "window AlertText_Window type 300 layer TopBar order 5", with "-" as
    // the layer of a window without a parent; the canvas's contents follow, indented.
    out += "window " + window->UIName() + " type " + std::to_string(window->UI_Type()) + " layer " +
           (layer != nullptr ? layer->GetGameObject().Name() : std::string("-")) + " order " +
           std::to_string(canvas->SortingOrder()) + "\n";
    for (const std::string& line : Host::DescribeCanvas(*canvas)) out += "  " + line + "\n";
  }
  return out;
}

}  // namespace Corvane
