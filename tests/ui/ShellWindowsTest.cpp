// The shell windows on the sample templates: the login start button, the network
// and text alerts, the loading bar, the update prompt, the busy window and the
// ping display.
#include <string>

#include "lockstep/windows/IInGamePing_Window.h"
#include "platform/host/scene/GameObjectTemplate.h"
#include "services/common/GameCommon.h"
#include "tests/ui/UIFixture.h"
#include "ui/windows/AlertText_Window.h"
#include "ui/windows/Alert_Net_Window.h"
#include "ui/windows/InGamePing_Window.h"
#include "ui/windows/JuHua_Window.h"
#include "ui/windows/Loading_Window.h"
#include "ui/windows/Login_Window.h"
#include "ui/windows/PromptUpdate_Window.h"

using namespace Corvane;
using namespace Corvane::Testing;

namespace {

using ShellWindows = UIFixture;

std::string TextOf(const AlertText_Window::Text_Item& item) { return item.m_text_des->GetText(); }

// Frames run at 30 a second, so 18 frames are 0.6 seconds and 9 are 0.3. The opening wait of one
// second gets past the first half second, in which alerts are dropped.
TEST_F(ShellWindows, TextAlertsShowInTurnAtMostOnePerHalfSecond) {
  Seconds(1.0f);
  auto* alert = ui->OpenInstanceUIWindow<AlertText_Window>(UIType::TopBar);
  ASSERT_NE(alert, nullptr);
  ASSERT_EQ(alert->Items().size(), 5u);
  // Six messages 0.6 s apart use items 0 to 4 and then 0 again.
  for (int i = 0; i < 6; ++i) {
    alert->AlertAct("m" + std::to_string(i));
    Frames(18);  // 0.6 s
  }
  EXPECT_EQ(TextOf(alert->Items()[0]), "m5");
  for (int i = 1; i < 5; ++i) EXPECT_EQ(TextOf(alert->Items()[static_cast<size_t>(i)]), "m" + std::to_string(i));
  // Item 0 took m0 and m5, hence two triggers: reuse starts the animation anew.
  EXPECT_EQ(alert->Items()[0].m_ator->TriggerCount("appear"), 2);

  // Two 0.3 s apart: the second is dropped; a third 0.6 s after the first shows.
  alert->AlertAct("a");
  Frames(9);
  // Being dropped, this neither uses up an item nor restarts the half second. The "a" went to item
  // 1, so "c" gets item 2, although it comes just 0.3 seconds after this one.
  alert->AlertAct("b");
  Frames(9);
  alert->AlertAct("c");
  EXPECT_EQ(TextOf(alert->Items()[1]), "a");
  EXPECT_EQ(TextOf(alert->Items()[2]), "c");
  // The background fits the text: its preferred width plus 20, by 50.
  const auto& item = alert->Items()[2];
  EXPECT_EQ(item.m_rtf_img->SizeDelta(), Host::Vector2(item.m_text_des->PreferredWidth() + 20.0f, 50.0f));
}

TEST_F(ShellWindows, NoTextAlertInTheFirstHalfSecond) {
  auto* alert = ui->OpenInstanceUIWindow<AlertText_Window>(UIType::TopBar);
  Frames(10);
  // Ten frames are a third of a second, which is too soon. Six more make 0.53 seconds, so the next
  // alert passes, and it lands in item 0 because the dropped one took none.
  alert->AlertAct("early");
  Frames(6);
  alert->AlertAct("later");
  EXPECT_EQ(TextOf(alert->Items()[0]), "later");
}

TEST_F(ShellWindows, TextAlertsByIdAndCode) {
  Seconds(1.0f);
  auto* alert = ui->OpenInstanceUIWindow<AlertText_Window>(UIType::TopBar);
  const std::string text13 = alert->GetText(13);
  ASSERT_FALSE(text13.empty());
  alert->AlertCodeAct(13, 5);
  EXPECT_EQ(TextOf(alert->Items()[0]), text13 + "5");
  // An id without a row shows nothing and keeps the throttle where it was.
  Seconds(1.0f);
  alert->AlertAct(99999);
  alert->AlertCodeAct(99999, 1);
  // One alert has been shown so far, so the next item is 1. Because the unknown ids did not touch
  // the throttle, the shortcut below gets through at once.
  EXPECT_EQ(alert->IndexText(), 1);
  EXPECT_EQ(alert->GetText(99999), "");
  // The common alert shortcuts reach this window.
  GameCommon::Instance().AlertText(13);
  EXPECT_EQ(TextOf(alert->Items()[1]), text13);
}

TEST_F(ShellWindows, ATemplateMayGiveTheTextAlertAnotherRing) {
  auto tmpl = Host::GameObjectTemplate::Parse(R"({"type": "SceneObject", "name": "alerts",
      "components": [{"type": "Canvas"}, {"type": "AlertText_Window", "nubText": 2}],
      "children": [{"name": "go_text", "children": [
        {"name": "img_bk", "components": [{"type": "RectTransform"}, {"type": "Image"}]},
        {"name": "text_des", "components": [{"type": "Text"}]}]}]})",
                                              "test");
  Host::GameObject& go = tmpl->Instantiate();
  // The component's nubText in the template decides the size of the ring: 2 gives 3 items, so the
  // number works as the highest index and not as the count.
  auto* alert = ui->CreateUIWindowBySceneObject<AlertText_Window>(UIType::TopBar, go);
  ASSERT_NE(alert, nullptr);
  EXPECT_EQ(alert->Items().size(), 3u);
}

TEST_F(ShellWindows, PingColoursByDelay) {
  auto* ping = ui->OpenInstanceUIWindow<InGamePing_Window>(UIType::TopBar);
  ASSERT_NE(ping, nullptr);
  auto* text = ping->GetGameObject().GetTransform().Find("text_ping")->GetGameObject().GetComponent<Host::Text>();
  // The bounds belong to the lower colour: 100 is still green and 101 yellow, 200 is still yellow
  // and 201 red.
  const std::pair<uint32_t, Host::Color> cases[] = {{0, UIPingText::Green},    {100, UIPingText::Green},
                                                    {101, UIPingText::Yellow}, {200, UIPingText::Yellow},
                                                    {201, UIPingText::Red},    {4000, UIPingText::Red}};
  for (const auto& [ms, colour] : cases) {
    ping->SetPing(ms);
    EXPECT_EQ(text->GetColor(), colour) << ms;
    EXPECT_EQ(text->GetText(), std::to_string(ms) + "ms");
  }
}

TEST_F(ShellWindows, ThePingWindowFollowsTheFrameServerUntilDestroyed) {
  auto* ping = UIWiring::WorldWindows().OpenInstanceUIWindow<IInGamePing_Window>(UIType::TopBar);
  ASSERT_NE(ping, nullptr);
  auto* text = ui->GetUI<InGamePing_Window>()->GetGameObject().GetTransform().Find("text_ping")->GetGameObject().GetComponent<Host::Text>();
  // Setting the value raises the delay's event, and the window writes its text from that with no
  // frame in between.
  Kcp().GameDelay().SetValue(42);
  EXPECT_EQ(text->GetText(), "42ms");
  // The lobby's delay is not this window's.
  Tcp().GameDelay().SetValue(7);
  EXPECT_EQ(text->GetText(), "42ms");
  // Closed, it still follows.
  UIWiring::WorldWindows().CloseUIWindow<IInGamePing_Window>();
  // Closing keeps the window and its handler on the event, so the text is already current when the
  // window opens again.
  Kcp().GameDelay().SetValue(150);
  EXPECT_EQ(text->GetText(), "150ms");
  // Destroyed, neither link reaches it.
  UIWiring::WorldWindows().DestroyUI<IInGamePing_Window>();
  // The empty event proves that the handler is gone. One left behind would write into a destroyed
  // window at the next SetValue.
  EXPECT_TRUE(Kcp().GameDelay().Evt_Set().Empty());
  EXPECT_TRUE(Tcp().GameDelay().Evt_Set().Empty());
  Kcp().GameDelay().SetValue(5);
  EXPECT_EQ(UIWiring::WorldWindows().GetUI<IInGamePing_Window>(), nullptr);
}

TEST_F(ShellWindows, ThePingWindowDestroyedOutsideTheManagerStopsListening) {
  auto* ping = ui->OpenInstanceUIWindow<InGamePing_Window>(UIType::TopBar);
  // Destroys the object directly, without the manager's DestroyUI, so the unhooking has to hang on
  // the window's own destruction.
  engine.Graph().Destroy(ping->GetGameObject());
  EXPECT_TRUE(Kcp().GameDelay().Evt_Set().Empty());
  Kcp().GameDelay().SetValue(9);
}

TEST_F(ShellWindows, TheLoadingBarReachesExactlyOne) {
  auto* loading = ui->OpenInstanceUIWindow<Loading_Window>(UIType::PopUp);
  ASSERT_NE(loading, nullptr);
  auto* bar = loading->GetGameObject().GetTransform().Find("loading_bar/img_tiao")->GetGameObject().GetComponent<Host::Image>();
  // Steps as a download reports them, each tweened over 0.3 s.
  for (float p : {0.1f, 0.3f, 0.7f, 1.0f}) {
    // Each tween takes 0.3 seconds but gets 0.2 before the next target replaces it. After the last
    // step 0.1 seconds are left, so the bar is not finished yet, and the half second that follows
    // completes it.
    loading->SetPercent_Action(p, 0.3f);
    Seconds(0.2f);
  }
  EXPECT_FALSE(loading->HasFinish());
  Seconds(0.5f);
  // Exact equality matters because HasFinish is still false at 0.999, as the next test shows: a
  // tween ending just short of 1 would leave the loading unfinished.
  EXPECT_EQ(loading->Cur_Percent(), 1.0f);
  EXPECT_EQ(bar->FillAmount(), 1.0f);
  EXPECT_TRUE(loading->HasFinish());
  // Each open starts from 0.
  ui->CloseUIWindow<Loading_Window>();
  // The same window comes back, so the old pointer still holds, and the open itself has to reset
  // the finished state.
  ui->OpenInstanceUIWindow<Loading_Window>(UIType::PopUp);
  EXPECT_FALSE(loading->HasFinish());
}

TEST_F(ShellWindows, TheLoadingBarTweensOnlyToANewTarget) {
  auto* loading = ui->OpenInstanceUIWindow<Loading_Window>(UIType::PopUp);
  const size_t before = engine.Tweens().Count();
  loading->SetPercent_Action(0.5f, 0.3f);
  loading->SetPercent_Action(0.5f, 0.3f);
  EXPECT_EQ(engine.Tweens().Count(), before + 1);
  loading->SetPercent(0.999f);
  EXPECT_FALSE(loading->HasFinish());
  loading->SetPercent(1.0f);
  EXPECT_TRUE(loading->HasFinish());
  // The cat walks with the bar.
  auto* cat = loading->GetGameObject().GetTransform().Find("loading_mao/cat")->GetGameObject().GetComponent<Host::RectTransform>();
  loading->SetPercent(0.5f);
  EXPECT_EQ(cat->AnchoredPosition(), Host::Vector2(0, -370));
  loading->SetDesText(58);
  EXPECT_EQ(loading->GetGameObject().GetTransform().Find("loading_bar/text_des")->GetGameObject().GetComponent<Host::Text>()->GetText(),
            loading->GetText(58));
  // A window destroyed mid-tween leaves no tween writing to it.
  loading->SetPercent_Action(0.9f, 1.0f);
  ui->DestroyUI<Loading_Window>();
  Frames(40);
}

// Gives its tests a login window created from its resource. The button that is pressed, bt_start,
// and the image whose Animator flag Show() reads, img_start, are two different objects. The lobby
// link is down unless a test makes a LobbyUp.
struct StartButton : UIFixture {
  Login_Window* login = nullptr;
  Host::GameObject* start = nullptr;
  void SetUp() override {
    UIFixture::SetUp();
    login = ui->CreateUIWindowByResources<Login_Window>(UIType::Normal, "Login/Login_Window");
    ASSERT_NE(login, nullptr);
    start = &login->GetTransform().Find("canvas200/img_start")->GetGameObject();
  }
  void Press() { Events().Click(CentreOf(login->GetTransform().Find("canvas200/bt_start")->GetGameObject())); }
  bool Show() { return start->GetComponent<Host::Animator>()->GetBool("show"); }
};

TEST_F(StartButton, WithTheLobbyDownItOpensTheNetworkAlert) {
  Press();
  // Without the link the login event is held back, and the start stays shown so that the player
  // can press again.
  EXPECT_TRUE(hotFix.ids.empty());
  auto* alert = ui->GetUI<Alert_Net_Window>();
  ASSERT_NE(alert, nullptr);
  EXPECT_TRUE(alert->GetActive());
  EXPECT_EQ(alert->SortingOrder(), 300);
  EXPECT_TRUE(Show());
}

TEST_F(StartButton, WithTheLobbyUpItRaisesTheLoginEventOnce) {
  LobbyUp lobby(Tcp());
  ASSERT_TRUE(lobby.Connected);
  Press();
  EXPECT_EQ(hotFix.ids, (std::vector<uint32_t>{Login_Window::LoginClick_Msg}));
  EXPECT_FALSE(Show());
  EXPECT_EQ(ui->GetUI<Alert_Net_Window>(), nullptr);
  // With an account set it does nothing.
  Tcp().Account("player");
  Press();
  EXPECT_EQ(hotFix.ids.size(), 1u);
}

TEST_F(StartButton, AHiddenStartDoesNothing) {
  login->SetStartGoShow(false);
  // Calls the handler itself, so it is the handler's own check that stops it, before both the
  // login event and the network alert.
  login->StartClick();
  EXPECT_TRUE(hotFix.ids.empty());
  EXPECT_EQ(ui->GetUI<Alert_Net_Window>(), nullptr);
  // Showing it again sets the animation's flag too.
  ui->CloseUIWindow<Login_Window>();
  ui->OpenInstanceUIWindow<Login_Window>(UIType::Normal);
  EXPECT_TRUE(start->ActiveSelf());
  EXPECT_TRUE(Show());
}

TEST_F(StartButton, TheDelayedLoginRaisesTheEventAfterAThirdOfASecond) {
  // Runs the wait as a routine tied to the login window. The event is absent at 0.25 seconds and
  // present at 0.35. It comes although the lobby is down here, so this path does not make the
  // check that a press makes.
  engine.Routines().Start(login->SetDelay_Login(), login);
  Seconds(0.25f);
  EXPECT_TRUE(hotFix.ids.empty());
  Seconds(0.1f);
  EXPECT_EQ(hotFix.ids.size(), 1u);
}

TEST_F(ShellWindows, TheNetworkAlertStaysWhileTheLobbyIsDown) {
  // Lets the half second pass in which text alerts are dropped, because the click below has to
  // show one at once.
  Seconds(1.0f);
  auto* alert = ui->OpenInstanceUIWindow<Alert_Net_Window>(UIType::TopBar);
  ASSERT_NE(alert, nullptr);
  Events().Click(CentreOf(alert->GetTransform().Find("img_ban/bt_confirm")->GetGameObject()));
  EXPECT_EQ(sounds, (std::vector<int>{6301}));
  EXPECT_TRUE(alert->GetActive());
  auto* text = ui->GetUI<AlertText_Window>();
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->SortingOrder(), 305);
  EXPECT_EQ(TextOf(text->Items()[0]), alert->GetText(13));
  // The text alert draws above the network alert, so the top of the screen shows it.
  EXPECT_GT(text->SortingOrder(), alert->SortingOrder());

  LobbyUp lobby(Tcp());
  ASSERT_TRUE(lobby.Connected);
  // The link is up now, so this button closes the alert. The text alert drawn above does not take
  // the touch.
  Events().Click(CentreOf(alert->GetTransform().Find("img_ban/bt_cha")->GetGameObject()));
  EXPECT_FALSE(alert->GetActive());
  EXPECT_EQ(sounds.size(), 2u);
}

TEST_F(ShellWindows, TheUpdatePromptOpensTheStorePageAndStays) {
  auto* prompt = ui->CreateUIWindowByResources<PromptUpdate_Window>(UIType::TopBar, "Login/PromptUpdate_Window");
  ASSERT_NE(prompt, nullptr);
  Events().Click(CentreOf(prompt->GetTransform().Find("img_ban/bt_cha")->GetGameObject()));
  EXPECT_EQ(engine.App().LastOpenedURL(), UIManagerComponent::DefaultStoreUrl);
  EXPECT_TRUE(prompt->GetActive());
}

TEST_F(ShellWindows, TheBusyWindowOfTheLobbyLinkIsTheRealOne) {
  Tcp().OpenJuHuaUI();
  auto* busy = ui->GetUI<JuHua_Window>();
  ASSERT_NE(busy, nullptr);
  EXPECT_TRUE(Tcp().JuHuaWindow().IsOpen());
  EXPECT_EQ(busy->SortingOrder(), 300);
  auto* animator = busy->GetGameObject().GetComponent<Host::Animator>();
  EXPECT_EQ(animator->CurrentState(), "juhua_appear");
  // While it shows, it takes the touches meant for the windows below.
  auto* alert = ui->OpenInstanceUIWindow<Alert_Net_Window>(UIType::Normal);
  // Aims at the alert's button, but the busy window lies above it and takes the touch, so no click
  // sound is played.
  Events().Click(CentreOf(alert->GetTransform().Find("img_ban/bt_confirm")->GetGameObject()));
  EXPECT_TRUE(sounds.empty());
  Tcp().CloseJuHuaUI();
  EXPECT_FALSE(Tcp().JuHuaWindow().IsOpen());
  EXPECT_EQ(animator->CurrentState(), "juhua_default");
  // The busy window's object outlives the close, as its animator can still be read, yet it no
  // longer takes touches: the same click now plays its one sound.
  Events().Click(CentreOf(alert->GetTransform().Find("img_ban/bt_confirm")->GetGameObject()));
  EXPECT_EQ(sounds.size(), 1u);
}

}  // namespace
