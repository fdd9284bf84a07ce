// The window base: message subscriptions on both links, texts, sounds, and the
// small moves and fades.
#include "platform/host/tween/TweenManager.h"
#include "tests/ui/UIFixture.h"
#include "ui/Guild_Window_Base.h"
#include "ui/windows/JuHua_Window.h"

using namespace Corvane;
using namespace Corvane::Testing;

namespace {

// Every test gets its own open JuHua_Window. UIFixture::SetUp has to run first because ui is used
// right after it, and the fatal assertion keeps a test body from running with a null window.
struct WindowBase : UIFixture {
  JuHua_Window* window = nullptr;
  void SetUp() override {
    UIFixture::SetUp();
    window = ui->OpenInstanceUIWindow<JuHua_Window>(UIType::TopBar);
    ASSERT_NE(window, nullptr);
  }
  // An id without an entry counts as zero, so callers can't tell a removed entry from one with no
  // listeners left.
  static size_t Listeners(NetWorkManagerBase& link, uint32_t id) {
    auto* entry = link.EventMsgPool().DictEvents().find(id);
    return entry != nullptr ? (*entry)->EventActions().size() : 0;
  }
};

TEST_F(WindowBase, SubscriptionsLastUntilTheWindowIsDestroyed) {
  int heard = 0;
  const UIWindowBase::MsgAction listener(window, [&heard](MsgBase*, void*) { ++heard; });
  window->AddTcpEvent(204, listener);
  window->AddKcpEvent(502, listener);
  // One listener per id and link.
  EXPECT_THROW(window->AddTcpEvent(204, UIWindowBase::MsgAction([](MsgBase*, void*) {})), std::exception);
  EXPECT_EQ(Listeners(Tcp(), 204), 1u);

  // Closing keeps the subscription: the event fired next still reaches the listener and raises
  // heard to 1. Only the destruction below ends it, on both links.
  window->Close();
  Tcp().EventMsgPool().FireEvent(204, nullptr, nullptr);
  EXPECT_EQ(heard, 1);

  ui->DestroyUI(*window);
  EXPECT_EQ(Listeners(Tcp(), 204), 0u);
  EXPECT_EQ(Listeners(Kcp(), 502), 0u);
  Tcp().EventMsgPool().FireEvent(204, nullptr, nullptr);
  EXPECT_EQ(heard, 1);
}

TEST_F(WindowBase, TextsSoundsAndPlaces) {
  EXPECT_EQ(window->GetText(4), "Loading");
  // An id without a text yields an empty string.
  EXPECT_EQ(window->GetText(424242), "");
  window->PlayAniu1_1_Sound();
  window->PlayAniu1_2_Sound();
  window->Play_Fanshu_Sound();
  window->Play_Charu_Sound();
  EXPECT_EQ(sounds, (std::vector<int>{6300, 6301, 6304, 6314}));
  window->GetTransform().SetLocalPosition({30, 40, 0});
  // SetZPos replaces the whole local position: x 30 and y 40 become 0, and only z takes the given
  // value.
  window->SetZPos(7);
  EXPECT_EQ(window->GetTransform().LocalPosition(), Host::Vector3(0, 0, 7));
}

// The move starts at y 300, dips 20 below its target to 80 at about 0.15 s, rises to 105 at about
// 0.25 s and rests at exactly 100 by 0.36 s.
TEST_F(WindowBase, MoveUpToDownDipsRisesAndSettles) {
  Host::GameObject& part = window->GetTransform().Find("img_juhua")->GetGameObject();
  window->MoveUpToDown(part, {0, 300, 0}, {0, 100, 0});
  // Both extremes start far outside the path, so the first sample that counts replaces them.
  Host::Vector3 lowest{0, 1000, 0}, highest{0, -1000, 0};
  float t = 0;
  for (int i = 0; i < 36; ++i) {  // 0.36 s in 10 ms frames
    Frames(1, 0.01f);
    t += 0.01f;
    const Host::Vector3 p = part.GetTransform().LocalPosition();
    // t is a running float sum, so the frame near 0.15 s is picked by a range and not by equality.
    if (t > 0.14f && t < 0.16f) {
      EXPECT_NEAR(p.y, 80.0f, 2.0f);
    }
    if (t > 0.24f && t < 0.26f) {
      EXPECT_NEAR(p.y, 105.0f, 0.5f);
    }
    if (p.y < lowest.y) lowest = p;
    // The peak counts only after the dip; otherwise the early frames, coming down from 300, would
    // win over the 105 of the rebound.
    if (t > 0.16f && p.y > highest.y) highest = p;
  }
  EXPECT_NEAR(lowest.y, 80.0f, 0.01f);
  EXPECT_NEAR(highest.y, 105.0f, 0.01f);
  EXPECT_EQ(part.GetTransform().LocalPosition(), Host::Vector3(0, 100, 0));
}

TEST_F(WindowBase, TweensGoWithTheWindow) {
  Host::GameObject& part = window->GetTransform().Find("img_juhua")->GetGameObject();
  auto* group = window->CanvasGroup();
  ASSERT_NE(group, nullptr);
  window->AlphaAct(*group, 0.0f, 1.0f);
  // The start alpha applies at once, before any frame has run.
  EXPECT_EQ(group->Alpha(), 0.0f);
  window->MoveToAct(part, {0, 0, 0}, {100, 0, 0});
  window->MoveUpToDown(part, {0, 300, 0}, {0, 100, 0});
  Frames(2);
  // The window goes while its fade and moves have had just two frames. The 30 frames after it
  // would run any tween left behind, and the count must be zero.
  ui->DestroyUI(*window);
  Frames(30);
  EXPECT_EQ(engine.Tweens().Count(), 0u);
}

class Test_Guild_Window : public Guild_Window_Base {
 public:
  static constexpr std::string_view ClassName = "Test_Guild_Window";
};

TEST_F(WindowBase, GuideStepsWaitAndEndWithTheirWindow) {
  Host::GameObject& go = Host::GameObject::Create("guide");
  go.AddComponent<Host::Canvas>();
  auto* guide = ui->CreateUIWindowBySceneObject<Test_Guild_Window>(UIType::PopUp, go);
  ASSERT_NE(guide, nullptr);
  int steps = 0;
  guide->DelayAction(0.5f, [&] { ++steps; });
  guide->DelayAction(1.0f, [&] { ++steps; });
  Seconds(0.6f);
  EXPECT_EQ(steps, 1);
  // The second action would be due at 1.0 s, but the window goes at 0.6 s. The clock then runs on
  // to 1.6 s and steps must stay at 1.
  ui->DestroyUI(*guide);
  Seconds(1.0f);
  EXPECT_EQ(steps, 1);
}

}  // namespace
