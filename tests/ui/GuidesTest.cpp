// The tutorial guides leading a stand-in tutorial world step by step: texts,
// the hole over the pointed button, touches reaching only that button (as real
// key commands) and the release between the button steps.
#include <string>
#include <vector>

#include "lockstep/ECommand.h"
#include "lockstep/windows/ICowboyUI_Guild_Window.h"
#include "lockstep/windows/IPelloc_Guild_Window.h"
#include "platform/host/engine/LogConsole.h"
#include "tests/ui/HudWorld.h"
#include "tests/ui/UIFixture.h"
#include "ui/guides/CowboyUI_Guild_Window.h"
#include "ui/guides/Pelloc_Guild_Window.h"
#include "ui/hud/CowboyUI_Window.h"
#include "ui/hud/PellocUI_Window.h"

using namespace Corvane;
using namespace Corvane::Testing;

namespace {

// Sender 7 is the id HudWorld gives its main player by default, so a match also proves that the
// command went out in that player's name. The key is compared as the float f_x of the command.
constexpr SentKey Down(float key) { return {EC_KeyBoard_Down, 7, key}; }
constexpr SentKey Up(float key) { return {EC_KeyBoard_Up, 7, key}; }

// Runs a guide window against one HudWorld and collects what comes back: world steps in `steps`,
// logged errors in `errors`, key commands in `world.Sent()`. Tests start a guide through its seam,
// then cast to the concrete window to read its mask, role and step counter.
class Guides : public UIFixture {
 public:
  HudWorld world;
  std::vector<std::string> steps;  // the world steps the guide called
  std::vector<std::string> errors;
  // Registered during member initialisation and after `errors`, so the list exists before the
  // first message arrives, and errors logged during SetUp are caught too.
  Host::LogConsole::ListenerId listener = Host::LogConsole::Instance().AddMainThreadListener(
      [this](std::string_view m, std::string_view, Host::LogType t) {
        if (t == Host::LogType::Error) errors.emplace_back(m);
      });
  // The body runs before the members are destroyed, so a later log message cannot reach a dead
  // `errors` list through the captured `this`.
  ~Guides() override { Host::LogConsole::Instance().RemoveListener(listener); }

  void SetUp() override {
    UIFixture::SetUp();
    // The gun duel display asks cowboyWorld for its world, while the cat brawl display is handed
    // one by SetWorld_Pelloc. The other callbacks are the guides' calls into the world, noted by
    // Record in call order.
    UIWiring::SetGameWorlds({.cowboyWorld = [this] { return static_cast<WorldBase*>(&world); },
                             .pellocGuide_Prepare = [this](WorldBase& w) { Record(w, "Prepare"); },
                             .pellocGuide_Guild_Mouse = [this](WorldBase& w) { Record(w, "Guild_Mouse"); },
                             .cowboyGuide_Prepare = [this](WorldBase& w) { Record(w, "Guide_Prepare"); }});
  }
  // The callbacks capture this fixture, so they are taken out before it goes.
  void TearDown() override { UIWiring::SetGameWorlds({}); }
  void Record(WorldBase& w, const char* step) {
    EXPECT_EQ(&w, &world);
    steps.emplace_back(step);
  }

  template <class Seam>
  Seam* Open(int layer) {
    return UIWiring::WorldWindows().OpenInstanceUIWindow<Seam>(layer);
  }
  static std::string Bubble(WorldUI_Guide& g) { return g.Role().m_text_des->GetText(); }
  static Guild_EvtPass& Pass(WorldUI_Guide& g) { return *g.Mask().m_guild_evtpass; }
  static bool PawShown(WorldUI_Guide& g) { return g.Mask().m_guild_maozhua.m_go_maozhua->ActiveSelf(); }
  static bool MaskCatches(WorldUI_Guide& g) { return g.Mask().m_Img_mask->RaycastTarget(); }
  static std::array<float, 4> HoleCentre(WorldUI_Guide& g) { return g.Mask().m_ui_mask->V4_Center; }
  static std::array<float, 4> At(Host::Button& b) {
    const Host::Vector3 p = b.GetTransform().LocalPosition();
    return {p.x, p.y, p.z, 0.0f};
  }
  // Goes through the event system at the button's position, not straight to the button's handler,
  // so a mask lying on top gets the touch first.
  void Tap(Host::Button& b) { Events().Click(CentreOf(b.GetGameObject())); }
};

// The guide looks for its buttons in the display, which must therefore be open by step 3. The
// waits add up along one timeline: 3.4, 9.4, 13.4 and 17.8 seconds bring texts 45 to 48, and from
// there the player's touch decides when the guide goes on.
TEST_F(Guides, TheCatBrawlGuideTeachesBothButtons) {
  auto* hud = dynamic_cast<PellocUI_Window*>(Open<IPellocUI_Window>(WorldWindowLayer::Normal));
  hud->SetWorld_Pelloc(&world);
  auto* seam = Open<IPelloc_Guild_Window>(WorldWindowLayer::PopUp);
  ASSERT_NE(seam, nullptr);
  seam->SetWorld_Pelloc(&world);
  seam->StartGuild();
  auto& g = *dynamic_cast<Pelloc_Guild_Window*>(seam);

  EXPECT_EQ(g.IGuid(), 0);
  EXPECT_TRUE(g.Mask().m_go_mask->ActiveSelf());
  EXPECT_FALSE(g.Role().m_go_role->ActiveSelf());
  EXPECT_EQ(steps, std::vector<std::string>{"Prepare"});

  Seconds(3.4f);  // the role appears with text 45 (after the bubble's fade)
  EXPECT_TRUE(g.Role().m_go_role->ActiveSelf());
  EXPECT_EQ(g.IGuid(), 1);
  // Without this check two empty strings would compare equal below, and a missing text would pass.
  ASSERT_FALSE(g.GetText(45).empty());
  EXPECT_EQ(Bubble(g), g.GetText(45));
  Seconds(6.0f);
  EXPECT_EQ(Bubble(g), g.GetText(46));
  EXPECT_TRUE(g.Role().m_Ator->GetBool("show"));  // the cat's appearance completed
  Seconds(4.0f);
  EXPECT_EQ(Bubble(g), g.GetText(47));
  Seconds(4.4f);  // step 3: the left button
  EXPECT_EQ(g.IGuid(), 3);
  EXPECT_EQ(Bubble(g), g.GetText(48));
  EXPECT_EQ(Pass(g).Res_Name, "bt_left");
  EXPECT_EQ(HoleCentre(g), At(*hud->m_bt_left));
  EXPECT_EQ(g.Mask().m_ui_mask->F_Width, 100.0f);
  EXPECT_TRUE(PawShown(g));
  EXPECT_TRUE(g.Mask().m_ator_tishi->GetBool("tishi3"));
  EXPECT_TRUE(MaskCatches(g));

  // The right button and the empty screen get nothing; the step waits.
  Tap(*hud->m_bt_right);
  Events().Click({1.0f, 1.0f});
  // Six seconds exceed the 5.4 that bring the next step after a touch, so the unchanged counter
  // shows that this step waits for the touch and not for time.
  Seconds(6.0f);
  EXPECT_TRUE(world.Sent().empty());
  EXPECT_EQ(g.IGuid(), 3);

  // A press and release on the hole reaches the left button as its key.
  Tap(*hud->m_bt_left);
  // One click yields both the down and the up, so the mask passes on the two halves of the touch
  // and the release of the step does not cut off the second.
  EXPECT_EQ(world.Sent(), (std::vector<SentKey>{Down(97), Up(97)}));
  EXPECT_EQ(g.IGuid(), 4);  // released
  EXPECT_FALSE(MaskCatches(g));
  EXPECT_FALSE(PawShown(g));
  EXPECT_EQ(Pass(g).Res_Name, "");
  EXPECT_EQ(g.Mask().m_ui_mask->F_Width, 2340.0f);
  EXPECT_EQ(g.Mask().m_ui_mask->F_Height, 1080.0f);
  // During the pause both buttons work freely.
  Tap(*hud->m_bt_right);
  EXPECT_EQ(world.Sent().size(), 4u);

  Seconds(5.4f);  // step 4: the right button, the paw moved but hidden
  EXPECT_EQ(Bubble(g), g.GetText(49));
  EXPECT_EQ(Pass(g).Res_Name, "bt_right");
  EXPECT_TRUE(MaskCatches(g));
  EXPECT_FALSE(PawShown(g));
  const Host::Vector3 paw = g.Mask().m_guild_maozhua.m_go_maozhua->GetTransform().LocalPosition();
  EXPECT_EQ(paw, hud->m_bt_right->GetTransform().LocalPosition());
  Tap(*hud->m_bt_left);
  // The count stays at 4: the hole has moved to the right button, so now the left one is blocked.
  EXPECT_EQ(world.Sent().size(), 4u);
  Tap(*hud->m_bt_right);
  EXPECT_EQ(world.Sent().back(), Up(98));
  EXPECT_EQ(g.IGuid(), 5);

  Seconds(5.4f);  // step 5: the mask goes and the mouse comes
  EXPECT_EQ(Bubble(g), g.GetText(50));
  EXPECT_FALSE(g.Mask().m_go_mask->ActiveSelf());
  EXPECT_EQ(steps, (std::vector<std::string>{"Prepare", "Guild_Mouse"}));
  Seconds(4.0f);
  EXPECT_EQ(Bubble(g), g.GetText(51));
  // The counter read 5 after the right button and reads 7 once text 51 shows. Ten more seconds
  // leave it there, so the guide has come to its end.
  EXPECT_EQ(g.IGuid(), 7);
  Seconds(2.0f);  // the cat leaves
  EXPECT_FALSE(g.Role().m_Ator->GetBool("show"));
  Seconds(10.0f);
  EXPECT_EQ(g.IGuid(), 7);
  EXPECT_TRUE(errors.empty());
}

// The display's world comes from the cowboyWorld callback here, so the test makes no SetWorld call
// on it. The course is the same with texts 52 to 57, but the counter stands one lower: 2 at the
// left button, 4 after the right.
TEST_F(Guides, TheGunDuelGuideTeachesBothButtons) {
  auto* hud = dynamic_cast<CowboyUI_Window*>(Open<ICowboyUI_Window>(WorldWindowLayer::Normal));
  auto* seam = Open<ICowboyUI_Guild_Window>(WorldWindowLayer::PopUp);
  ASSERT_NE(seam, nullptr);
  seam->SetWorld_Cowboy_Guide(&world);
  seam->StartGuild();
  auto& g = *dynamic_cast<CowboyUI_Guild_Window*>(seam);
  EXPECT_EQ(steps, std::vector<std::string>{"Guide_Prepare"});
  Seconds(1.4f);
  EXPECT_EQ(Bubble(g), g.GetText(52));
  Seconds(6.0f);
  EXPECT_EQ(Bubble(g), g.GetText(53));
  Seconds(4.0f);
  EXPECT_EQ(g.IGuid(), 2);
  EXPECT_EQ(Bubble(g), g.GetText(54));
  EXPECT_TRUE(PawShown(g));
  Tap(*hud->m_bt_right);
  EXPECT_TRUE(world.Sent().empty());
  Tap(*hud->m_bt_left);
  EXPECT_EQ(world.Sent(), (std::vector<SentKey>{Down(97), Up(97)}));
  Seconds(5.4f);
  EXPECT_EQ(Bubble(g), g.GetText(55));
  EXPECT_EQ(HoleCentre(g), At(*hud->m_bt_right));
  EXPECT_FALSE(PawShown(g));
  Tap(*hud->m_bt_right);
  EXPECT_EQ(g.IGuid(), 4);
  Seconds(5.4f);
  EXPECT_EQ(Bubble(g), g.GetText(56));
  EXPECT_FALSE(g.Mask().m_go_mask->ActiveSelf());
  Seconds(4.0f);
  EXPECT_EQ(Bubble(g), g.GetText(57));
  Seconds(4.0f);
  EXPECT_FALSE(g.Role().m_Ator->GetBool("show"));
  EXPECT_EQ(g.IGuid(), 6);
}

// With no display open, the guide has no button to point at in step 3. It must log one error that
// names the absent window and leave the pass-through name empty, with the counter staying at 3.
TEST_F(Guides, AGuideWithoutItsDisplayStopsWithALogEntry) {
  auto* seam = Open<IPelloc_Guild_Window>(WorldWindowLayer::PopUp);
  seam->SetWorld_Pelloc(&world);
  seam->StartGuild();
  auto& g = *dynamic_cast<Pelloc_Guild_Window*>(seam);
  Seconds(17.5f);
  EXPECT_EQ(g.IGuid(), 3);
  EXPECT_EQ(Pass(g).Res_Name, "");
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("PellocUI_Window"), std::string::npos) << errors[0];
}

TEST_F(Guides, ThePassThroughSkipsTheMaskItself) {
  auto* hud = dynamic_cast<PellocUI_Window*>(Open<IPellocUI_Window>(WorldWindowLayer::Normal));
  hud->SetWorld_Pelloc(&world);
  auto& g = *dynamic_cast<Pelloc_Guild_Window*>(Open<IPelloc_Guild_Window>(WorldWindowLayer::PopUp));
  int released = 0;
  // The mask is the topmost object under the touch. Were it not skipped, its own name would match
  // here and count as a release.
  Pass(g).Res_Name = "img_1";  // names the mask
  Pass(g).Act_Guild_Tg = [&] { ++released; };
  Tap(*hud->m_bt_left);
  EXPECT_EQ(released, 0);
  EXPECT_TRUE(world.Sent().empty());
  // While the name is empty every touch is swallowed.
  Pass(g).Res_Name.clear();
  Tap(*hud->m_bt_left);
  EXPECT_TRUE(world.Sent().empty());
  EXPECT_EQ(released, 0);
}

}  // namespace

namespace {

TEST_F(Guides, EventPassHandsAnEventToWhatLiesBelowButNotToTheTopmost) {
  auto* hud = dynamic_cast<PellocUI_Window*>(Open<IPellocUI_Window>(WorldWindowLayer::Normal));
  hud->SetWorld_Pelloc(&world);
  auto& g = *dynamic_cast<Pelloc_Guild_Window*>(Open<IPelloc_Guild_Window>(WorldWindowLayer::PopUp));
  Host::GameObject& mask = g.Mask().m_Img_mask->GetGameObject();
  Pass(g).Res_Name = "bt_left";
  int released = 0;
  Pass(g).Act_Guild_Tg = [&] { ++released; };
  Host::PointerEventData e;
  e.position = CentreOf(hud->m_bt_left->GetGameObject());
  e.pointerEnter = &mask;  // the topmost object is left out
  EventPass::PassEvent<Host::IPointerClickHandler>(e, [&](Host::IPointerClickHandler& h) { h.OnPointerClick(e); });
  EventPass::PassEvent<Host::IPointerDownHandler>(e, [&](Host::IPointerDownHandler& h) { h.OnPointerDown(e); });
  // The click pass adds no command, and the down pass sends 97. PassEvent does not run the guide's
  // callback, so `released` stays 0.
  EXPECT_EQ(released, 0);
  EXPECT_EQ(world.Sent(), std::vector<SentKey>{Down(97)});
}

}  // namespace
