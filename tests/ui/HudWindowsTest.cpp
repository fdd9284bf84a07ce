// The four head-up displays on their sample templates: what the worlds call on
// them reaches the right parts, and the key buttons send key commands for the
// world's main player.
#include <string>
#include <vector>

#include "lockstep/ECommand.h"
#include "lockstep/windows/ICowboyUI_Window.h"
#include "lockstep/windows/IPellocUI_Window.h"
#include "lockstep/windows/IPingPongUI_Window.h"
#include "lockstep/windows/IRiverCrossingUI_Window.h"
#include "platform/host/ui/UIDump.h"
#include "services/common/GameCommon.h"
#include "services/scene/SceneObjectUtility.h"
#include "services/tables/Head_Table.h"
#include "services/tables/Rank_Table.h"
#include "tests/ui/HudWorld.h"
#include "tests/ui/UIFixture.h"
#include "ui/hud/CowboyUI_Window.h"
#include "ui/hud/PellocUI_Window.h"
#include "ui/hud/PingPongUI_Window.h"
#include "ui/hud/RiverCrossingUI_Window.h"
#include "ui/hud/UIRank.h"

using namespace Corvane;
using namespace Corvane::Testing;

namespace {

// Opens the displays through the seams the worlds use, then casts to the concrete window to read
// its parts. Press and Release act at a button's centre through the event system, so the button
// has to be hit, not just its handler called.
class HudWindows : public UIFixture {
 public:
  // The world source is static and outlives a test, and the gun duel test puts in a lambda that
  // refers to a local world, so it is emptied here.
  void TearDown() override { CowboyUI_Window::SetWorldSource({}); }

  template <class Seam>
  Seam* Open() {
    return UIWiring::WorldWindows().OpenInstanceUIWindow<Seam>(WorldWindowLayer::Normal);
  }
  void Press(Host::Button& bt) { Events().PointerDown(CentreOf(bt.GetGameObject())); }
  void Release(Host::Button& bt) { Events().PointerUp(CentreOf(bt.GetGameObject())); }

  static GamePlayerData Player(const std::string& name, int camp, int icon, int border, int rank) {
    GamePlayerData d;
    d.set_name(name);
    d.set_m_camp(camp);
    d.set_m_icon(icon);
    d.set_m_border(border);
    d.set_m_rank(rank);
    return d;
  }
  // Gives the address, so comparisons ask for the very same sprite object and not for an equal
  // one.
  static const Host::Sprite* SpriteOf(const Host::Handle<Host::Image>& img) { return img->GetSprite().get(); }
  // Opening an open window returns the same one, so the second Open here creates nothing new. The
  // caller dereferences the result, so the paddle ball template must contain left_head.
  Host::GameObject* FindHudHead() {
    return Open<IPingPongUI_Window>() != nullptr
               ? dynamic_cast<PingPongUI_Window*>(Open<IPingPongUI_Window>())->FindSceneObject("left_head")
               : nullptr;
  }
  static Host::Vector2 SizeOf(const Host::Handle<Host::Image>& img) {
    return img->GetGameObject().GetComponent<Host::RectTransform>()->SizeDelta();
  }
};

constexpr SentKey Down(float key) { return {EC_KeyBoard_Down, 7, key}; }
constexpr SentKey Up(float key) { return {EC_KeyBoard_Up, 7, key}; }

TEST_F(HudWindows, TheWorldsFindEveryDisplayByItsSeam) {
  EXPECT_NE(Open<ICowboyUI_Window>(), nullptr);
  EXPECT_NE(Open<IPellocUI_Window>(), nullptr);
  EXPECT_NE(Open<IPingPongUI_Window>(), nullptr);
  EXPECT_NE(Open<IRiverCrossingUI_Window>(), nullptr);
  // Reopening gives the same window; destroying it makes the next one fresh.
  auto* cowboy = Open<ICowboyUI_Window>();
  EXPECT_EQ(Open<ICowboyUI_Window>(), cowboy);
  // Moves the index off 4, so that the 4 read after reopening shows a new window and not the old
  // one.
  cowboy->HideBullet();
  UIWiring::WorldWindows().DestroyUI<ICowboyUI_Window>();
  Frames(1);
  auto* fresh = dynamic_cast<CowboyUI_Window*>(Open<ICowboyUI_Window>());
  ASSERT_NE(fresh, nullptr);
  EXPECT_EQ(fresh->Index_Bullet(), 4);
}

TEST_F(HudWindows, CatBrawlButtonsSendKeysForTheMainPlayer) {
  HudWorld world;
  auto* w = dynamic_cast<PellocUI_Window*>(Open<IPellocUI_Window>());
  ASSERT_NE(w, nullptr);
  w->SetWorld_Pelloc(&world);
  Press(*w->m_bt_left);
  Release(*w->m_bt_left);
  EXPECT_EQ(world.Sent(), (std::vector<SentKey>{Down(97), Up(97)}));

  // Both held (two pointers): two downs before any up.
  Events().PointerDown(CentreOf(w->m_bt_left->GetGameObject()), 1);
  // Pointer ids 1 and 2 keep two fingers apart. They lift in reverse order, and the ups must
  // follow it, 98 before 97. Sent() still holds the first pair, so the list checked below has six
  // entries.
  Events().PointerDown(CentreOf(w->m_bt_right->GetGameObject()), 2);
  Events().PointerUp(CentreOf(w->m_bt_right->GetGameObject()), 2);
  Events().PointerUp(CentreOf(w->m_bt_left->GetGameObject()), 1);
  EXPECT_EQ(world.Sent(), (std::vector<SentKey>{Down(97), Up(97), Down(97), Down(98), Up(98), Up(97)}));
}

TEST_F(HudWindows, GunDuelButtonsSpeakForTheCurrentGunDuelWorld) {
  HudWorld world;
  auto* w = dynamic_cast<CowboyUI_Window*>(Open<ICowboyUI_Window>());
  ASSERT_NE(w, nullptr);
  // No current world yet: nothing is sent, nothing fails.
  Press(*w->m_bt_right);
  Release(*w->m_bt_right);
  // Set after the window was opened, and still the next press reaches the world: the source is
  // asked when a button is used, not when the window opens. The earlier press was not kept for
  // later, so a single pair arrives.
  CowboyUI_Window::SetWorldSource([&] { return static_cast<WorldBase*>(&world); });
  Press(*w->m_bt_right);
  Release(*w->m_bt_right);
  EXPECT_EQ(world.Sent(), (std::vector<SentKey>{Down(98), Up(98)}));
}

TEST_F(HudWindows, AWorldWithoutMainPlayerGetsNoCommands) {
  // The sender is still in the world's list. What is absent is the main player, and with it the id
  // a command would carry as its sender.
  HudWorld world(std::nullopt);
  auto* w = dynamic_cast<PellocUI_Window*>(Open<IPellocUI_Window>());
  w->SetWorld_Pelloc(&world);
  Press(*w->m_bt_left);
  Release(*w->m_bt_left);
  EXPECT_TRUE(world.Sent().empty());
}

// Five hides starting from index 4 end at 0, not at -1, and a sixth changes nothing. At index 0
// with no icon lit, the first ShowBullet must therefore light icon 0 and not icon 1, and the fifth
// brings the index back to 4.
TEST_F(HudWindows, BulletsFollowTheGun) {
  auto* w = dynamic_cast<CowboyUI_Window*>(Open<ICowboyUI_Window>());
  ASSERT_NE(w, nullptr);
  ASSERT_EQ(w->Ls_Ator().size(), 5u);
  auto shown = [&] {
    std::string s;
    for (const auto& a : w->Ls_Ator()) s += a->GetBool("show") ? '1' : '0';
    return s;
  };
  EXPECT_EQ(shown(), "11111");
  EXPECT_EQ(w->Index_Bullet(), 4);
  const std::vector<std::string> afterHides = {"11110", "11100", "11000", "10000", "00000"};
  for (const std::string& expected : afterHides) {
    w->HideBullet();
    EXPECT_EQ(shown(), expected);
  }
  EXPECT_EQ(w->Index_Bullet(), 0);
  w->HideBullet();
  EXPECT_EQ(shown(), "00000");
  EXPECT_EQ(w->Index_Bullet(), 0);
  const std::vector<std::string> afterShows = {"10000", "11000", "11100", "11110", "11111"};
  for (const std::string& expected : afterShows) {
    w->ShowBullet();
    EXPECT_EQ(shown(), expected);
  }
  EXPECT_EQ(w->Index_Bullet(), 4);
  // The template stays hidden; the five icons live under the grid.
  EXPECT_FALSE(w->FindSceneObject("grid_zidan/go_zidan")->ActiveSelf());
}

TEST_F(HudWindows, GunDuelTimeAndAlert) {
  auto* w = dynamic_cast<CowboyUI_Window*>(Open<ICowboyUI_Window>());
  w->SetTime(180.0f);
  EXPECT_EQ(w->Text_Time()->GetText(), "03:00");
  // 65.4 seconds are one minute and 5.4 seconds; the fraction does not show.
  w->SetTime(65.4f);
  EXPECT_EQ(w->Text_Time()->GetText(), "01:05");
  auto* alert = w->GetSceneObjectCom<Host::ParticleSystem>("bt_right/part_ui_alert");
  EXPECT_FALSE(alert->IsPlaying());
  w->Alert_Click();
  w->Alert_Click();
  EXPECT_TRUE(alert->IsPlaying());
  // The second call counts as a new play although the effect is still running.
  EXPECT_EQ(alert->PlayCount(), 2);
}

TEST_F(HudWindows, HealthBarDropsAndTheTrailingBarFollows) {
  auto* w = dynamic_cast<CowboyUI_Window*>(Open<ICowboyUI_Window>());
  CowboyPlayerUI* p = w->GetPyUI(1);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(w->GetPyUI(2), nullptr);
  EXPECT_EQ(w->GetPyUI(-1), nullptr);
  // Health is given out of 100, so 40 puts the front bar at 0.4 at once, while the trailing bar
  // starts from 1.0 and takes the full second to arrive.
  p->SetLerpXieTiao(40, 1.0f);
  EXPECT_FLOAT_EQ(p->m_img_fill->FillAmount(), 0.4f);
  EXPECT_FLOAT_EQ(p->m_img_fill2->FillAmount(), 1.0f);
  Seconds(0.5f);
  const float midway = p->m_img_fill2->FillAmount();
  EXPECT_LT(midway, 1.0f);
  EXPECT_GT(midway, 0.4f);
  // A second hit restarts from where the trailing bar is.
  p->SetLerpXieTiao(20, 1.0f);
  Frames(1);
  // After one frame the trailing bar may hardly have moved, hence at most `midway` and not
  // strictly below it. A restart from 1.0 would stand above `midway` and fail here.
  EXPECT_LE(p->m_img_fill2->FillAmount(), midway);
  EXPECT_GT(p->m_img_fill2->FillAmount(), 0.2f);
  Seconds(1.1f);
  EXPECT_FLOAT_EQ(p->m_img_fill->FillAmount(), 0.2f);
  EXPECT_FLOAT_EQ(p->m_img_fill2->FillAmount(), 0.2f);
  p->SetXieTiao(100);
  EXPECT_FLOAT_EQ(p->m_img_fill->FillAmount(), 1.0f);
  EXPECT_FLOAT_EQ(p->m_img_fill2->FillAmount(), 1.0f);
  // The panel of slot 0 was left alone.
  EXPECT_FLOAT_EQ(w->GetPyUI(0)->m_img_fill->FillAmount(), 1.0f);
}

TEST_F(HudWindows, DestroyingTheWindowEndsThePanelTweens) {
  auto* w = dynamic_cast<CowboyUI_Window*>(Open<ICowboyUI_Window>());
  w->GetPyUI(0)->SetLerpXieTiao(10, 1.0f);
  ASSERT_TRUE(w->GetPyUI(0)->m_Tweener_XieTiao.IsPlaying());
  // The engine's count may include tweens of other parts, so the check is on the difference:
  // exactly one ends with the window.
  const size_t running = engine.Tweens().Count();
  UIWiring::WorldWindows().DestroyUI<ICowboyUI_Window>();
  EXPECT_EQ(engine.Tweens().Count(), running - 1);
  // Runs past the tween's one second, during which a surviving tween would write to the destroyed
  // panel.
  Seconds(1.5f);
}

TEST_F(HudWindows, EnergyKillsAndAlertOfTheCatBrawl) {
  auto* w = dynamic_cast<PellocUI_Window*>(Open<IPellocUI_Window>());
  struct Case { int energy; float fill; };
  // Energy counts out of 100 and the fill is clamped to the range 0 to 1: 50 gives 0.5, 150 stays
  // at 1.0 and -5 at 0.0.
  for (const Case c : {Case{50, 0.5f}, Case{150, 1.0f}, Case{0, 0.0f}, Case{-5, 0.0f}}) {
    w->SetEnergy(c.energy);
    EXPECT_FLOAT_EQ(w->Img_Fill()->FillAmount(), c.fill) << c.energy;
  }
  EXPECT_FALSE(w->Pes_Ack()->IsPlaying());
  w->Alert_Ack();
  EXPECT_TRUE(w->Pes_Ack()->IsPlaying());

  PellocPlayerUI* p = w->GetPyUI(0);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(w->GetPyUI(2), nullptr);
  p->SetKills(0);
  // Ten kills fill the bar, so 3 end at 0.3. The second argument is the duration, which happens to
  // be the same number. The tween leaves from the 0 set just before, so the bar still reads 0
  // right after the call.
  p->SetLerpKills(3, 0.3f);
  EXPECT_FLOAT_EQ(p->m_img_fill->FillAmount(), 0.0f);
  Seconds(0.4f);
  EXPECT_FLOAT_EQ(p->m_img_fill->FillAmount(), 0.3f);
  p->SetKills(10);
  EXPECT_FLOAT_EQ(p->m_img_fill->FillAmount(), 1.0f);
  // The time text stays as the template has it.
  const std::string before = w->GetSceneObjectCom<Host::Text>("img_timedi/text_time")->GetText();
  // This display accepts SetTime but does not show it, unlike the gun duel's.
  w->SetTime(42.0f);
  EXPECT_EQ(w->GetSceneObjectCom<Host::Text>("img_timedi/text_time")->GetText(), before);
}

TEST_F(HudWindows, PlayerHeadsShowIconBorderNameAndMedal) {
  auto* w = dynamic_cast<PellocUI_Window*>(Open<IPellocUI_Window>());
  UIInGame_Head& head = w->GetPyUI(0)->m_UIInGame_Head;
  ASSERT_TRUE(head.m_MedalsAnim);
  // One record fills four parts: the name, icon 2, border 101, and the medal of the rank row that
  // 10 stars lead to. Icon and border come from the same sprite lookup by id.
  w->GetPyUI(0)->SetGyd(Player("Ann", 0, 2, 101, 10));
  EXPECT_EQ(head.m_Text_Name->GetText(), "Ann");
  auto& gc = GameCommon::Instance();
  EXPECT_EQ(SpriteOf(head.m_UIHead.m_img_icon), gc.GetHeadSprite(2).get());
  EXPECT_EQ(SpriteOf(head.m_UIHead.m_img_border), gc.GetHeadSprite(101).get());
  const Host::Sprite& icon = *gc.GetHeadSprite(2);
  EXPECT_EQ(SizeOf(head.m_UIHead.m_img_icon), Host::Vector2(icon.rect.width, icon.rect.height));
  Host::SkeletonGraphic* medal = head.m_MedalsAnim->SklAnim();
  ASSERT_TRUE(medal->Valid());
  EXPECT_EQ(medal->GetSkeletonData().get(), gc.GetSklDataAsset(gc.GetRankRowByStar(10)->pic).get());
  EXPECT_EQ(medal->State().GetCurrent(0)->AnimationName(), MedalsAnim::Str_Daiji);

  // A head id without a sprite leaves the image as it was, size included.
  const Host::Vector2 size = SizeOf(head.m_UIHead.m_img_icon);
  head.m_UIHead.SetHeadIcon(9999);
  EXPECT_EQ(SpriteOf(head.m_UIHead.m_img_icon), gc.GetHeadSprite(2).get());
  EXPECT_EQ(SizeOf(head.m_UIHead.m_img_icon), size);
  head.m_UIHead.SetByHeadRow(nullptr);
  EXPECT_EQ(SpriteOf(head.m_UIHead.m_img_icon), gc.GetHeadSprite(2).get());
}

TEST_F(HudWindows, PaddleBallHeadsByCamp) {
  auto* w = dynamic_cast<PingPongUI_Window*>(Open<IPingPongUI_Window>());
  ASSERT_NE(w, nullptr);
  // The right player goes in first, so the order of the calls cannot be what decides the sides.
  // The camp does: 0 is left, 1 is right.
  w->SetGpd(Player("Right", 1, 1, 101, 0));
  w->SetGpd(Player("Left", 0, 1, 101, 0));
  EXPECT_EQ(w->m_Left_Head.m_Text_Name->GetText(), "Left");
  EXPECT_EQ(w->m_Right_Head.m_Text_Name->GetText(), "Right");
}

TEST_F(HudWindows, FrogLivesGoOutFromTheLastIcon) {
  auto* w = dynamic_cast<RiverCrossingUI_Window*>(Open<IRiverCrossingUI_Window>());
  ASSERT_NE(w, nullptr);
  FrogUI* frog = w->GetFrogUI(1);
  ASSERT_EQ(frog->m_Ls_Ator.size(), 5u);
  auto lit = [&](FrogUI& f) {
    std::string s;
    for (const auto& a : f.m_Ls_Ator) s += a->GetBool("active") ? '1' : '0';
    return s;
  };
  // Five lives go out from the last icon to the first. The sixth entry repeats 00000 because a
  // further loss changes nothing.
  const std::vector<std::string> steps = {"11110", "11100", "11000", "10000", "00000", "00000"};
  for (const std::string& expected : steps) {
    w->ReduceLife(1);
    EXPECT_EQ(lit(*frog), expected);
  }
  EXPECT_EQ(lit(*w->GetFrogUI(0)), "11111");
  EXPECT_FALSE(frog->m_Pb_RenTou->ActiveSelf());
  // Slots other than 0 and 1 are ignored.
  w->ReduceLife(2);
  w->ReduceLife(-1);
  w->SetData(5, Player("X", 0, 1, 101, 0));
  EXPECT_EQ(lit(*w->GetFrogUI(0)), "11111");
  w->SetData(0, Player("Frog", 0, 1, 101, 0));
  EXPECT_EQ(w->GetFrogUI(0)->m_UIInGame_Head.m_Text_Name->GetText(), "Frog");
}

TEST_F(HudWindows, TheDumpShowsTheDisplay) {
  auto* w = dynamic_cast<CowboyUI_Window*>(Open<ICowboyUI_Window>());
  // 95 seconds are one minute and 35 seconds, so the dump must hold 01:35.
  w->SetTime(95.0f);
  const std::string dump = Host::DumpCanvases(engine.Graph());
  EXPECT_NE(dump.find("canvas CowboyUI_Window"), std::string::npos) << dump;
  EXPECT_NE(dump.find("\"01:35\""), std::string::npos) << dump;
  EXPECT_NE(dump.find("button bt_left"), std::string::npos) << dump;
}

}  // namespace

namespace {

// A rank display of the hot-fix module's kind: a medal under "sp_reward" and a
// text under "text_rank".
TEST_F(HudWindows, RankDisplaysAndMedalAnimations) {
  Host::GameObject& go = SceneObjectUtility::CreateSceneObject(nullptr);
  Host::GameObject& reward = SceneObjectUtility::CreateSceneObject(&go);
  reward.SetName("sp_reward");
  reward.AddComponent<Host::SkeletonGraphic>();
  auto& medal = reward.AddComponent<MedalsAnim>();
  Host::GameObject& text = SceneObjectUtility::CreateSceneObject(&go);
  text.SetName("text_rank");
  text.AddComponent<Host::Text>();
  // UIRank finds its parts by name under the given object, so both children must be named and have
  // their components before it is built.
  UIRank rank(go);
  auto& gc = GameCommon::Instance();
  const Rank_Row* gold = gc.GetRankRowByStar(20);
  ASSERT_NE(gold, nullptr);
  rank.SetData(gold);
  // The row's text is optional, and a row without one has to show as an empty string.
  EXPECT_EQ(rank.m_text_rank->GetText(), gold->text.value_or(""));
  EXPECT_EQ(rank.m_text_rank->GetColor(), gc.GetColorByRank(gold));
  EXPECT_EQ(medal.SklAnim()->GetSkeletonData().get(), gc.GetSklDataAsset(gold->pic).get());
  rank.SetData(nullptr);  // nothing changes
  EXPECT_EQ(rank.m_text_rank->GetText(), gold->text.value_or(""));

  medal.TanchuAnim_Prepare();  // waits on the first frame of the pop-out
  EXPECT_EQ(medal.SklAnim()->State().GetCurrent(0)->AnimationName(), MedalsAnim::Str_Tanchu);
  Seconds(1.0f);
  // A whole second passes with the track still at 0, so the animation is held and not merely slow
  // to start. The 0.2 seconds after Continue must then move it.
  EXPECT_EQ(medal.SklAnim()->State().GetCurrent(0)->TrackTime(), 0.0f);
  medal.TanchuAnim_Continue();
  Seconds(0.2f);
  EXPECT_GT(medal.SklAnim()->State().GetCurrent(0)->TrackTime(), 0.0f);
  medal.ShouqiAnim();
  EXPECT_EQ(medal.SklAnim()->State().GetCurrent(0)->AnimationName(), MedalsAnim::Str_Shouqi);

  // Heads of the hot-fix module by head row: icon rows set the icon, others the border.
  UIHead head(*FindHudHead());
  const Head_Row* border = gc.Head_Table()->GetRowById(102);
  ASSERT_NE(border, nullptr);
  // Row 102 is a border row, so its sprite must land in m_img_border. The caller does not say
  // which image is meant; the row decides.
  head.SetByHeadRow(border);
  EXPECT_EQ(SpriteOf(head.m_img_border), gc.GetHeadSprite(102).get());
}

}  // namespace
