// The UI manager: layers by type, window ids and reuse, creation failures, the
// registry's errors, and walks that survive windows opened or destroyed by hooks.
#include <functional>
#include <string>

#include "platform/host/engine/LogConsole.h"
#include "tests/ui/UIFixture.h"
#include "ui/windows/AlertText_Window.h"
#include "ui/windows/JuHua_Window.h"
#include "ui/windows/Login_Window.h"

using namespace Corvane;
using namespace Corvane::Testing;

namespace {

// A window whose hooks run what the test gives them.
class Hooked_Window : public UIWindowBase {
 public:
  static constexpr std::string_view ClassName = "Hooked_Window";
  std::function<void()> onUpdate, onClose, onDestroy;
  int updates = 0, destroys = 0;
  void OnUpdate(float, float) override {
    ++updates;
    if (onUpdate) onUpdate();
  }
  void OnCloseUI() override {
    UIWindowBase::OnCloseUI();
    if (onClose) onClose();
  }
  void OnDestoryUI() override {
    ++destroys;
    UIWindowBase::OnDestoryUI();
    if (onDestroy) onDestroy();
  }
};

struct UIManagerTest : UIFixture {
  Hooked_Window& Hooked(const std::string& name = "hooked") {
    Host::GameObject& go = Host::GameObject::Create(name);
    go.AddComponent<Host::Canvas>();
    auto* w = ui->CreateUIWindowBySceneObject<Hooked_Window>(UIType::Normal, go);
    EXPECT_NE(w, nullptr);
    return *w;
  }
  std::string LayerOf(const UIWindowBase& w) { return w.GetTransform().Parent()->GetGameObject().Name(); }

  std::vector<std::string> errors;
  Host::LogConsole::ListenerId listener = Host::LogConsole::Instance().AddMainThreadListener(
      [this](std::string_view m, std::string_view, Host::LogType t) {
        if (t == Host::LogType::Error) errors.emplace_back(m);
      });
  ~UIManagerTest() override { Host::LogConsole::Instance().RemoveListener(listener); }
};

TEST_F(UIManagerTest, TheTypePicksTheLayerNodeAndTheSortOrder) {
  const std::pair<int, const char*> cases[] = {
      {0, "GameUI"}, {150, "Normal"}, {250, "Fixed"}, {305, "TopBar"}, {999, "PopUp"}};
  for (const auto& [type, layer] : cases) {
    auto* w = ui->OpenUIWindow<JuHua_Window>(type);
    ASSERT_NE(w, nullptr) << type;
    EXPECT_EQ(LayerOf(*w), layer) << type;
    EXPECT_EQ(w->SortingOrder(), type);
    EXPECT_EQ(w->Rtf()->SizeDelta(), Host::Vector2(0, 0));
  }
  // Every instance was open, so each open made another.
  EXPECT_EQ(ui->GetUIList<JuHua_Window>()->size(), 5u);
  // An explicit order overrides the type's.
  ui->CloseAllUI();
  EXPECT_EQ(ui->OpenUIWindow<JuHua_Window>(300, 42)->SortingOrder(), 42);
}

TEST_F(UIManagerTest, TheSharedInstanceIsReusedAndKeepsItsType) {
  auto* alert = ui->OpenInstanceUIWindow<AlertText_Window>(UIType::TopBar);
  ASSERT_NE(alert, nullptr);
  EXPECT_EQ(alert->UIID(), 1u);
  EXPECT_EQ(ui->OpenInstanceUIWindow<AlertText_Window>(305), alert);
  ui->CloseUIWindow<AlertText_Window>();
  EXPECT_FALSE(alert->GetActive());
  // Reopened as it was: still at 300 under the top bar.
  EXPECT_EQ(ui->OpenInstanceUIWindow<AlertText_Window>(305), alert);
  EXPECT_TRUE(alert->GetActive());
  EXPECT_EQ(alert->SortingOrder(), 300);

  // Open with every instance open makes a second; the newer one is found first.
  auto* second = ui->OpenUIWindow<AlertText_Window>(305);
  EXPECT_NE(second, alert);
  EXPECT_EQ(second->UIID(), 2u);
  EXPECT_EQ(ui->GetUI<AlertText_Window>(), second);

  ui->DestroyAllActiveUI();
  EXPECT_EQ(ui->GetUI<AlertText_Window>(), nullptr);
  auto* fresh = ui->OpenInstanceUIWindow<AlertText_Window>(UIType::TopBar);
  ASSERT_NE(fresh, nullptr);
  EXPECT_EQ(fresh->UIID(), 3u);
}

TEST_F(UIManagerTest, OpeningAnOpenWindowAgainCallsNoHook) {
  auto* busy = ui->OpenInstanceUIWindow<JuHua_Window>(UIType::TopBar);
  auto* animator = busy->GetGameObject().GetComponent<Host::Animator>();
  const int plays = animator->PlayCount();
  ui->OpenInstanceUIWindow<JuHua_Window>(UIType::TopBar);
  EXPECT_EQ(animator->PlayCount(), plays);
}

TEST_F(UIManagerTest, ClosingAClosedOrMissingWindowDoesNothing) {
  int calls = 0;
  ui->CloseUIWindow<JuHua_Window>([&](UIWindowBase&) { ++calls; });
  auto* busy = ui->OpenInstanceUIWindow<JuHua_Window>(UIType::TopBar);
  ui->CloseUIWindow<JuHua_Window>([&](UIWindowBase&) { ++calls; });
  ui->CloseUIWindow<JuHua_Window>([&](UIWindowBase&) { ++calls; });
  busy->Close();
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(ui->IsActive<JuHua_Window>());
}

TEST_F(UIManagerTest, AFailedCreationLeavesNothingBehind) {
  // No UI_Table row for the class.
  EXPECT_EQ(ui->CreateUIWindow<Hooked_Window>(UIType::Normal), nullptr);
  EXPECT_EQ(ui->GetUIList<Hooked_Window>(), nullptr);

  // A template without the window's parts: the half-made window is destroyed.
  const size_t before = engine.Graph().ObjectCount();
  errors.clear();
  EXPECT_EQ(ui->CreateUIWindowByResources<Login_Window>(UIType::Normal, "UI/JuHua_Window"), nullptr);
  engine.Graph().CollectDestroyed();
  EXPECT_EQ(engine.Graph().ObjectCount(), before);
  EXPECT_EQ(ui->GetUI<Login_Window>(), nullptr);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("Login_Window"), std::string::npos) << errors[0];
  EXPECT_NE(errors[0].find("canvas200"), std::string::npos) << errors[0];

  // An object without a canvas cannot be a window.
  Host::GameObject& bare = Host::GameObject::Create("bare");
  Host::Handle<Host::GameObject> handle(bare);
  EXPECT_EQ(ui->CreateUIWindowBySceneObject<Hooked_Window>(UIType::Normal, bare), nullptr);
  EXPECT_FALSE(handle);

  // A missing built-in resource.
  EXPECT_EQ(ui->CreateUIWindowByResources<Login_Window>(UIType::Normal, "Login/Nothing"), nullptr);
  // Ids were handed out once per creation that got as far as its init.
  EXPECT_EQ(ui->OpenInstanceUIWindow<JuHua_Window>(UIType::TopBar)->UIID(), 3u);
}

TEST_F(UIManagerTest, RemovingAnUnregisteredWindowFailsWithItsName) {
  EXPECT_THROW(
      {
        try {
          ui->RemoveUI(nullptr);
        } catch (const std::exception& e) {
          EXPECT_STREQ(e.what(), "UIManager: RemoveUI error l_UI is null: !");
          throw;
        }
      },
      std::exception);
  Hooked_Window& w = Hooked();
  ui->RemoveUI(&w);
  try {
    ui->RemoveUI(&w);
    FAIL();
  } catch (const std::exception& e) {
    EXPECT_EQ(std::string(e.what()), "UIManager: RemoveUI error dont find UI: ->Hooked_Window<-  hooked (Hooked_Window)");
  }
  w.UIName("Other_Window");
  try {
    ui->RemoveUI(&w);
    FAIL();
  } catch (const std::exception& e) {
    EXPECT_EQ(std::string(e.what()), "UIManager: RemoveUI error dont find UI name: ->Other_Window<-  hooked (Other_Window)");
  }
  // DestroyUI checks first: the hook runs and the object goes.
  Host::Handle<Host::GameObject> go(w.GetGameObject());
  ui->DestroyUI(w);
  EXPECT_FALSE(go);
}

TEST_F(UIManagerTest, OnlyOpenWindowsAreTicked) {
  Hooked_Window& open = Hooked("open");
  Hooked_Window& closed = Hooked("closed");
  closed.Close();
  Frames(3);
  EXPECT_EQ(open.updates, 3);
  EXPECT_EQ(closed.updates, 0);
}

TEST_F(UIManagerTest, HooksMayOpenAndDestroyWindowsDuringAWalk) {
  Hooked_Window& first = Hooked("first");
  Hooked_Window& second = Hooked("second");
  Host::Handle<Hooked_Window> secondHandle(second);
  // The first window's tick destroys the second and opens the busy window.
  first.onUpdate = [&] {
    if (Hooked_Window* s = secondHandle.Get()) ui->DestroyUI(*s);
    ui->OpenInstanceUIWindow<JuHua_Window>(UIType::TopBar);
  };
  ui->OnUpdate(Frame, Frame);
  EXPECT_FALSE(secondHandle);
  EXPECT_TRUE(ui->IsActive<JuHua_Window>());
  EXPECT_EQ(first.updates, 1);

  // Closing all: a close hook opens another busy window (the one open is still
  // open then); the walk closes the windows it took, the new one stays open.
  first.onClose = [&] { ui->OpenUIWindow<JuHua_Window>(UIType::TopBar); };
  ui->CloseAllUI();
  const auto* busy = ui->GetUIList<JuHua_Window>();
  ASSERT_EQ(busy->size(), 2u);
  EXPECT_FALSE((*busy)[0]->GetActive());
  EXPECT_TRUE((*busy)[1]->GetActive());

  // Destroying all: a hook that destroys another walked window and opens a new one.
  Hooked_Window& third = Hooked("third");
  Host::Handle<Hooked_Window> thirdHandle(third);
  first.onDestroy = [&] {
    if (Hooked_Window* t = thirdHandle.Get()) ui->DestroyUI(*t);
    ui->OpenUIWindow<AlertText_Window>(UIType::TopBar);
  };
  ui->DestroyAllUI();
  EXPECT_FALSE(thirdHandle);
  EXPECT_EQ(ui->GetUI<JuHua_Window>(), nullptr);
  EXPECT_EQ(ui->GetUI<Hooked_Window>(), nullptr);
  // The window opened during the walk stays, live and registered.
  ASSERT_NE(ui->GetUI<AlertText_Window>(), nullptr);
  EXPECT_TRUE(ui->GetUI<AlertText_Window>()->GetActive());
}

TEST_F(UIManagerTest, ADestroyHookThatThrowsDoesNotStopTheOthers) {
  Hooked_Window& bad = Hooked("bad");
  Hooked_Window& good = Hooked("good");
  bad.onDestroy = [] { throw std::runtime_error("hook"); };
  Host::Handle<Hooked_Window> goodHandle(good);
  ui->DestroyAllActiveUI();
  EXPECT_FALSE(goodHandle);
  EXPECT_EQ(ui->GetUIList<Hooked_Window>(), nullptr);
}

TEST_F(UIManagerTest, TheModuleTicksAndAtShutdownDestroysTheWindows) {
  Hooked_Window& w = Hooked();
  Host::Handle<Hooked_Window> handle(w);
  Corvane::UIManager* module = ui->UIManager();
  ASSERT_EQ(module, ModuleRegistry::Current().GetModule<Corvane::UIManager>());
  module->Update(Frame, Frame);
  EXPECT_EQ(w.updates, 1);
  EXPECT_NE(module->UI_Table(), nullptr);
  EXPECT_TRUE(module->Shutdown());
  EXPECT_FALSE(handle);
}

TEST_F(UIManagerTest, TheLoginScreenDump) {
  auto* login = ui->CreateUIWindowByResources<Login_Window>(UIType::Normal, "Login/Login_Window");
  ASSERT_NE(login, nullptr);
  ui->OpenInstanceUIWindow<JuHua_Window>(UIType::TopBar);
  EXPECT_EQ(ui->DumpWindows(),
            "window Login_Window type 200 layer Fixed order 200\n"
            "  image img_bg\n"
            "  image canvas200/img_logo\n"
            "  image canvas200/img_start\n"
            "  image canvas200/bt_start\n"
            "  button canvas200/bt_start\n"
            "  text canvas200/bt_start/text \"Start\"\n"
            "window JuHua_Window type 300 layer TopBar order 300\n"
            "  image img_mask\n"
            "  image img_juhua\n");
  // Hidden start: no start image and no button left to press.
  login->SetStartGoShow(false);
  login->GetGameObject().GetTransform().Find("canvas200/bt_start")->GetGameObject().SetActive(false);
  ui->CloseUIWindow<JuHua_Window>();
  EXPECT_EQ(ui->DumpWindows(),
            "window Login_Window type 200 layer Fixed order 200\n"
            "  image img_bg\n"
            "  image canvas200/img_logo\n");
}

}  // namespace
