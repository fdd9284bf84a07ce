#pragma once
// The window manager on the UI root: it makes windows from their UI-table template,
// from an existing scene object or from a built-in resource path, keeps every live
// window in a registry keyed by window name (the short class name, also the key of
// the window's UI-table row), opens, closes and destroys them, ticks the open ones
// each frame, gives each an id and places each under its layer node by type.
//
// A creation that fails at any step destroys what it made, logs why, and gives
// none. The per-frame tick, CloseAllUI and DestroyAllUI walk a snapshot of the
// registry, so a window's hook may open or destroy windows meanwhile: windows it
// destroys are skipped, windows it opens join from the next walk. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/EventManager.h"
#include "framework/Singleton.h"
#include "platform/host/scene/Handle.h"
#include "platform/host/ui/CanvasScaler.h"
#include "services/quality/IUIManagerComponent.h"
#include "ui/GuidGen.h"
#include "ui/UILayerManagerComponent.h"
#include "ui/UIManager.h"
#include "ui/UIType.h"
#include "ui/UIWindowBase.h"

namespace Corvane {

class IHotFixEventSink;

class UIManagerComponent : public Singleton<UIManagerComponent>, public IUIManagerComponent {
 public:
  // Finds (or attaches) the window component on a new window object.
  using Attach = std::function<UIWindowBase&(Host::GameObject&)>;
  using Callback = std::function<void(UIWindowBase&)>;

  UIManagerComponent();
  ~UIManagerComponent() override;

  void Init();

  template <class T>
  static Attach AttachOf() {
    return [](Host::GameObject& go) -> UIWindowBase& {
      if (T* found = go.GetComponent<T>()) return *found;
      return go.AddComponent<T>();
    };
  }
  template <class T>
  T* CreateUIWindow(int32_t uitype) {
    return static_cast<T*>(CreateUIWindow(T::ClassName, uitype, AttachOf<T>()));
  }
  template <class T>
  T* CreateUIWindowBySceneObject(int32_t uitype, Host::GameObject& go) {
    return static_cast<T*>(CreateUIWindowBySceneObject(T::ClassName, uitype, go, AttachOf<T>()));
  }
  template <class T>
  T* CreateUIWindowByResources(int32_t uitype, const std::string& path) {
    return static_cast<T*>(CreateUIWindowByResources(T::ClassName, uitype, path, AttachOf<T>()));
  }
  template <class T>
  T* OpenUIWindow(int32_t uitype) {
    return static_cast<T*>(OpenUIWindow(T::ClassName, uitype, AttachOf<T>()));
  }
  template <class T>
  T* OpenUIWindow(int32_t uitype, int32_t sortOrder) {
    T* window = OpenUIWindow<T>(uitype);
    if (window != nullptr) window->SetSortOrder(sortOrder);
    return window;
  }
  template <class T>
  T* OpenInstanceUIWindow(int32_t uitype) {
    return static_cast<T*>(OpenInstanceUIWindow(T::ClassName, uitype, AttachOf<T>()));
  }
  template <class T>
  T* GetUI() {
    return dynamic_cast<T*>(GetUI(T::ClassName));
  }
  template <class T>
  const std::vector<Host::Handle<UIWindowBase>>* GetUIList() {
    return GetUIList(T::ClassName);
  }
  template <class T>
  void CloseUIWindow(const Callback& callback = {}) {
    CloseUIWindow(T::ClassName, callback);
  }
  template <class T>
  void SetActiveUIWindow(bool active) {
    if (UIWindowBase* w = GetUI(T::ClassName)) SetActiveUIWindow(*w, active);
  }
  template <class T>
  bool IsActive() {
    UIWindowBase* w = GetUI(T::ClassName);
    return w != nullptr && w->GetGameObject().ActiveSelf();
  }
  template <class T>
  void DestroyUI() {
    if (UIWindowBase* w = GetUI(T::ClassName)) DestroyUI(*w);
  }

  // The by-name forms; `attach` finds or adds the window class's component.
  UIWindowBase* CreateUIWindow(std::string_view name, int32_t uitype, const Attach& attach);
  UIWindowBase* CreateUIWindowBySceneObject(std::string_view name, int32_t uitype, Host::GameObject& go,
                                            const Attach& attach);
  UIWindowBase* CreateUIWindowByResources(std::string_view name, int32_t uitype, const std::string& path,
                                          const Attach& attach);
  UIWindowBase* OpenUIWindow(std::string_view name, int32_t uitype, const Attach& attach);
  UIWindowBase* OpenInstanceUIWindow(std::string_view name, int32_t uitype, const Attach& attach);

  // Window classes known by name, for callers that name a class without its type
  // (the worlds' window seams).
  template <class T>
  void RegisterWindowClass() {
    m_WindowClasses.emplace_back(std::string(T::ClassName), AttachOf<T>());
  }
  const Attach* WindowClass(std::string_view name) const;

  // The last registered window of the name, or none; the first whose active state
  // equals the flag, or none.
  UIWindowBase* GetUI(std::string_view name);
  UIWindowBase* GetUI(std::string_view name, bool active);
  const std::vector<Host::Handle<UIWindowBase>>* GetUIList(std::string_view name) const;
  bool GetIsExits(const UIWindowBase& window) const;
  void AddUI(UIWindowBase& window);
  // Throws with the fixed texts when the window is none or not registered.
  void RemoveUI(UIWindowBase* window);

  void CloseUIWindow(UIWindowBase& window, const Callback& callback = {});
  void CloseUIWindow(std::string_view name, const Callback& callback = {});
  void CloseAllUI();
  void SetAllUI(bool active);
  void SetActiveUIWindow(UIWindowBase& window, bool active) { window.SetActive(active); }
  void DestroyUI(UIWindowBase& window);
  void DestroyAllActiveUI();
  void DestroyAllUI() { DestroyAllActiveUI(); }

  void OnUpdate(float elapseSeconds, float realElapseSeconds);
  uint32_t GetUIID() { return m_GuidGen.GetNextGen(); }
  // Called by the quality settings when they check the screen factor; nothing to do.
  void SetUIFactor() override {}

  UILayerManagerComponent* UILayerManagerCom();
  Corvane::UIManager* UIManager();
  Corvane::EventManager& EventManager() { return *m_EventManager; }
  Host::CanvasScaler* CanvasScaler();

  // Every registered window, names in registry order, instances in registration
  // order.
  std::vector<Host::Handle<UIWindowBase>> Snapshot() const;
  // The shown windows in draw order: a header per window (class, type, layer node,
  // sort order) and its visible texts, images and active buttons.
  std::string DumpWindows() const;

  // Where the windows' interface sounds go (the sound manager's effect channels
  // unless set) and where the login window's start event goes (nowhere unless set).
  void SetSoundPlayer(std::function<void(int)> play) { m_PlaySound = std::move(play); }
  void PlaySound(int assetId);
  void SetHotFixSink(IHotFixEventSink* sink) { m_HotFixSink = sink; }
  // The app's page on the store, which the update prompt opens.
  static constexpr std::string_view DefaultStoreUrl = "https://play.google.com/store/apps/details?id=com.corvane.client";
  const std::string& StoreUrl() const { return m_StoreUrl; }
  void StoreUrl(std::string url) { m_StoreUrl = std::move(url); }
  IHotFixEventSink* HotFixSink() const { return m_HotFixSink; }

 protected:
  void Awake() override { Init(); }

 private:
  using Entry = std::pair<std::string, std::vector<Host::Handle<UIWindowBase>>>;
  Entry* Find(std::string_view name);
  const Entry* Find(std::string_view name) const;
  // Steps 4 to 8 of every creation, on a window object made by the caller; on a
  // failure the object is destroyed and the failure logged.
  UIWindowBase* MakeWindow(std::string_view name, int32_t uitype, Host::GameObject& go, const Attach& attach);

  Host::Handle<Host::GameObject> m_UIManagerGo;
  Host::Handle<UILayerManagerComponent> m_UILayerManagerCom;
  Host::Handle<Host::CanvasScaler> m_CanvasScaler;
  std::vector<Entry> m_UIs;
  std::vector<std::pair<std::string, Attach>> m_WindowClasses;
  bool m_Init = false;
  GuidGen m_GuidGen{0, 1};
  std::unique_ptr<Corvane::EventManager> m_EventManager;
  Corvane::UIManager* m_UIManager = nullptr;
  std::function<void(int)> m_PlaySound;
  IHotFixEventSink* m_HotFixSink = nullptr;
  std::string m_StoreUrl{DefaultStoreUrl};
};

}  // namespace Corvane
