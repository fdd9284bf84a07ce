// The world: what a load builds or refuses, the phases, respawns, the windows it
// calls, and the tutorial and scenery worlds.
#include "tests/pelloc/support/PellocFixture.h"

using namespace Corvane::Pelloc;

namespace Corvane::Testing {
namespace {

using FixMath::FixVector3;

class World : public PellocFixture {};

TEST_F(World, AMainAndAComputerPlayerMakeThreeCatsWithTheMouseLast) {
  StartGame_Data data = PellocStart(5, {{kMain, GamePlayerData::Main_Player, 0}, {2001, GamePlayerData::AI_Player, 1}});
  GamePlayerData* odd = data.add_m_ls_gameplayerdata();
  odd->set_id(3001);
  // The value 7 is forced in by a cast to stand for a type the world does not handle. The data
  // then lists three players, yet only two of them get cats and the mouse makes the third.
  odd->set_m_type(static_cast<GamePlayerData::PlayerType>(7));
  LoadOrFail(data);
  const auto& cats = W().Ls_CatPlayer();
  // This must be an ASSERT, since the lines below index the list up to 2.
  ASSERT_EQ(cats.size(), 3u) << "a player of another type gets no cat";
  EXPECT_EQ(cats[0]->CatBrain(), ECatBrain::Brain_Player);
  EXPECT_EQ(cats[1]->CatBrain(), ECatBrain::Brain_AICat);
  EXPECT_EQ(cats[2]->CatBrain(), ECatBrain::Brain_AIMouse);
  EXPECT_EQ(cats[2]->Id(), kMouse);
  EXPECT_EQ(cats[2]->UIId(), -1);
  EXPECT_EQ(cats[2]->GamePlayerData().name(), "Mouse");
  EXPECT_EQ(cats[0]->CatActor().Go_Actor()->Name(), "CatPlayer1001");
  EXPECT_EQ(cats[2]->CatActor().Go_Actor()->Name(), "CatPlayer500");
  EXPECT_EQ(CatPlayer::GetPlayerId(cats[0]->CatActor().Go_Actor()->Name()), kMain);
  // A name without a number after the prefix, or with another prefix, gives 0. An id of 0 could
  // therefore not be told from a failed lookup.
  EXPECT_EQ(CatPlayer::GetPlayerId("CatPlayerX"), 0u);
  EXPECT_EQ(CatPlayer::GetPlayerId("Mouse500"), 0u);
  EXPECT_EQ(W().AI_UId(), 100u);
  EXPECT_EQ(World_Pelloc::Instance(), &W());
}

TEST_F(World, TheFirstDrawOfAMatchIsTheMousesPersonality) {
  LoadOrFail(TwoCats(1234));
  // A second generator with the same seed repeats the world's sequence from its start. The
  // comparison holds only while nothing else draws before the mouse during loading; a new draw
  // placed ahead of it would shift every later one in the match.
  WorldRandom same;
  same.SetSeed(1234);
  const int d = same.Next(0, 100);
  const EMouseBrain expected = d <= 70 ? EMouseBrain::EMouse_Coward
                               : d <= 90 ? EMouseBrain::EMouse_Destruction
                                         : EMouseBrain::EMouse_Radical;
  EXPECT_EQ(dynamic_cast<CatAIMouse*>(Cat(kMouse).CatAI())->MouseBrain(), expected);
  // Slots 0 and 1 start on the two default points, the mouse at the centre.
  EXPECT_EQ(Cat(kMain).CatActor().V3_Position(), FixVector3::FromFloat(3.5f, 0.0f, 0.0f));
  // The expected points go through the same float conversion, so exact equality is fair here.
  EXPECT_EQ(Cat(kOther).CatActor().V3_Position(), FixVector3::FromFloat(0.0f, -3.5f, 0.0f));
  EXPECT_EQ(Cat(kMouse).CatActor().V3_Position(), FixVector3::Zero());
}

TEST_F(World, KeysReachTheCatsOnlyInPlay) {
  LoadOrFail();
  // One press is built and delivered twice, before and after play starts, so the phase of the
  // world is the only difference between the two outcomes.
  PooledCommand press = CommandCommon::CreateCommand(EC_KeyBoard_Down, static_cast<int>(kMain));
  CommandCommon::SetValues(*press, 97.0f, 0.0f, 0.0f);
  W().HandleCommand(*press);
  EXPECT_FALSE(Cat(kMain).WorldInput().Press_A()) << "in the opening";
  // The opening sequence's game command 3 starts play.
  Turn(90);
  ASSERT_EQ(W().Wold_State(), EWold_State::E_InGaming);
  W().HandleCommand(*press);
  EXPECT_TRUE(Cat(kMain).WorldInput().Press_A());
  // No cat has the id 4242. The release must be ignored, leaving the main cat's button held.
  PooledCommand stranger = CommandCommon::CreateCommand(EC_KeyBoard_Up, 4242);
  CommandCommon::SetValues(*stranger, 97.0f, 0.0f, 0.0f);
  W().HandleCommand(*stranger);
  EXPECT_TRUE(Cat(kMain).WorldInput().Press_A());
}

TEST_F(World, RespawnPoints) {
  LoadOrFail(PellocStart(9, {{kMain, GamePlayerData::Main_Player, 0},
                             {kOther, GamePlayerData::Other_Player, 1},
                             {2001, GamePlayerData::AI_Player, 2}}));
  const auto& map = W().World_Pelloc_MapNode()->GameMapData();
  // Compares for exact equality with each respawn point of the map after the same float
  // conversion, so a cat that has moved at all no longer matches.
  auto onRespawnPoint = [&](CatPlayer& cat) {
    for (const auto& p : map.Player_Vec2)
      if (cat.CatActor().V3_Position() == FixVector3::FromFloat(p.x, p.y, p.z)) return true;
    return false;
  };
  // Slot 2 has no default point: it starts on a respawn point, at no cost.
  EXPECT_EQ(Cat(2001).CatState(), ECatState::Idle);
  EXPECT_TRUE(onRespawnPoint(Cat(2001)));
  EXPECT_EQ(static_cast<int>(Cat(2001).Life()), 10);
  // A respawn after a death costs a life; the last one draws but places nobody.
  StartPlay();
  // Called directly during play, without a death first: the respawn itself is what takes the life,
  // from 10 to 9.
  W().ResPawn(Cat(kMain), 0);
  EXPECT_TRUE(onRespawnPoint(Cat(kMain)));
  EXPECT_EQ(static_cast<int>(Cat(kMain).Life()), 9);
  Cat(kOther).Life().SetValue(1);
  Cat(kOther).ChangeState(ECatState::Dead);
  // Copies are sampled so that the check does not advance the world's generator. Unequal samples
  // mean that the respawn consumed a draw even though the life count went from 1 to 0 and the cat
  // stayed dead.
  SubtractiveRandom before = W().WorldRandom().Random();
  W().ResPawn(Cat(kOther), 0);
  SubtractiveRandom after = W().WorldRandom().Random();
  EXPECT_NE(after.InternalSample(), before.InternalSample()) << "the last death still draws";
  EXPECT_EQ(static_cast<int>(Cat(kOther).Life()), 0);
  EXPECT_EQ(Cat(kOther).CatState(), ECatState::Dead);
}

TEST_F(World, StartDataWithFewerThanTwoPlayersIsRefused) {
  EXPECT_FALSE(Load(PellocStart(1, {{kMain, GamePlayerData::Main_Player, 0}})));
  // A refused load leaves the world object in place until it is shut, which is how its error text
  // can still be read.
  auto* world = dynamic_cast<World_Pelloc*>(player->World());
  ASSERT_NE(world, nullptr);
  EXPECT_NE(world->LoadError().find("at least two"), std::string::npos) << world->LoadError();
}

TEST_F(World, MapDataIsCheckedWhenItIsRead) {
  // The error field is a fragment looked for in the exception's message, so rewording a message in
  // the reader can break a row here.
  const struct {
    const char* json;
    const char* error;  // empty: accepted
  } cases[] = {
      {R"({"Player_Vec2": [[1,2,0]], "Default_Vec2": [[1,0,0],[0,-1,0]], "Vec_Md": [0,0,0], "Radis": 1})", ""},
      {R"({"Player_Vec2": [], "Default_Vec2": [[1,0,0],[0,-1,0]]})", "no respawn point"},
      {R"({"Player_Vec2": [[1,2,0]], "Default_Vec2": [[1,0,0]]})", "two default points"},
      {R"({"Player_Vec2": [[1,2]], "Default_Vec2": [[1,0,0],[0,-1,0]]})", "3 numbers"},
      {R"({"Player_Vec2": [[1,2,0]], "Default_Vec2": [[1,0,0],[0,-1,0]], "Radis": "far"})", "Radis"},
      {R"([1, 2])", "object"},
  };
  for (const auto& c : cases) {
    // Parsing stands outside the try block: malformed JSON in the table must fail the test and not
    // pass for a refusal.
    const auto doc = nlohmann::json::parse(c.json);
    if (*c.error == '\0') {
      EXPECT_NO_THROW(Game1MapData::FromJson(doc, "test")) << c.json;
      continue;
    }
    try {
      Game1MapData::FromJson(doc, "test");
      // Reached only if the reader returned without throwing. An exception of another type is not
      // caught below and fails the test as well.
      ADD_FAILURE() << "accepted " << c.json;
    } catch (const CorvaneException& e) {
      EXPECT_NE(std::string(e.what()).find(c.error), std::string::npos) << e.what();
    }
  }
}

TEST_F(World, TheGeneratingToolLaysOutTenRespawnPointsAndTwoDefaults) {
  Game1MapData data;
  data.Vec_Md = Host::Vector3(1.0f, 1.0f, 0.0f);
  data.Radis = 2.0f;
  data.CalcMap();
  ASSERT_EQ(data.Player_Vec2.size(), 10u);
  EXPECT_FLOAT_EQ(data.Player_Vec2[0].x, 3.0f);
  // Ten points on the circle are 36 degrees apart. For radius 2, the second one's offsets are 2
  // cos 36 = 1.618 and 2 sin 36 = 1.176, rounded to hundredths as 1.62 and 1.18, and the centre
  // (1, 1) is added.
  EXPECT_FLOAT_EQ(data.Player_Vec2[1].x, 1.0f + 1.62f);
  EXPECT_FLOAT_EQ(data.Player_Vec2[1].y, 1.0f + 1.18f);
  ASSERT_EQ(data.Default_Vec2.size(), 2u);
  EXPECT_FLOAT_EQ(data.Default_Vec2[1].y, -1.0f);
  // What the tool writes must pass the reader's own checks.
  EXPECT_NO_THROW(Game1MapData::FromJson(data.ToJson(), "round trip"));
}

TEST_F(World, TheDisplayIsOpenedBoundAndClosedWithTheWorld) {
  LoadOrFail();
  // A reference, not a copy: the lines logged while the world shuts must be visible to the checks
  // at the end.
  const auto& log = windows.log;
  auto has = [&](const std::string& line) { return std::find(log.begin(), log.end(), line) != log.end(); };
  EXPECT_TRUE(has("open PellocUI_Window 200"));
  EXPECT_TRUE(has("open InGamePing_Window 300"));
  EXPECT_TRUE(has("PellocUI_Window.SetWorld_Pelloc world"));
  EXPECT_TRUE(has("PellocUI_Window.SetTime 180"));
  EXPECT_TRUE(has("PellocPlayerUI0.SetGyd 1001"));
  EXPECT_TRUE(has("PellocPlayerUI1.SetGyd 1002"));
  player->Shut();
  EXPECT_TRUE(has("destroy PellocUI_Window"));
  EXPECT_TRUE(has("close InGamePing_Window"));
  EXPECT_EQ(World_Pelloc::Instance(), nullptr) << "cleared when the world shuts";
}

TEST_F(World, TheMainCatsEnergyAndLivesReachItsPanel) {
  LoadOrFail();
  StartPlay();
  for (CatPlayer* cat : W().Ls_CatPlayer()) Hide(*cat);
  Place(Cat(kMain), 0.0f, 0.0f);
  windows.log.clear();
  // 25 turns are enough to charge from empty to 100. The alert is tied to reaching full energy, so
  // it is logged once and not on each turn that stays full.
  Turn(25);
  auto count = [&](const std::string& line) { return std::count(windows.log.begin(), windows.log.end(), line); };
  EXPECT_EQ(count("PellocUI_Window.SetEnergy 100"), 1);
  EXPECT_EQ(count("PellocUI_Window.Alert_Ack"), 1);
  Turn(10);
  EXPECT_EQ(count("PellocUI_Window.Alert_Ack"), 1) << "again only after a re-arm";
  // The reset re-arms the alert, so a second charge of 25 turns brings the count to 2.
  Cat(kMain).CatAttack().Reset();
  Turn(25);
  EXPECT_EQ(count("PellocUI_Window.Alert_Ack"), 2);
  // The other cat's energy does not reach the display; its lives reach its panel.
  Cat(kOther).Life().SetValue(9);
  EXPECT_EQ(count("PellocPlayerUI1.SetLerpKills 9 0.3"), 1);
}

TEST_F(World, OnlyTheLocalCatShowsItsNameAboveIt) {
  LoadOrFail();
  StartPlay();
  // The cat is turned by 45 degrees on purpose. A label that rotated with it would not stay
  // straight above it, and the position checks below would fail.
  Place(Cat(kMain), 1.0f, 2.0f, 45.0f);
  Turn();
  Host::GameObject* label = Cat(kMain).CatUIView().NameLabel();
  ASSERT_NE(label, nullptr);
  EXPECT_TRUE(label->ActiveSelf());
  const Host::Vector3 at = label->GetTransform().Position();
  const Host::Vector3 cat = Cat(kMain).CatActor().transform()->Position();
  EXPECT_FLOAT_EQ(at.x, cat.x);
  EXPECT_FLOAT_EQ(at.y, cat.y + 1.2f);
  EXPECT_NE(label->GetTransform().Parent(), Cat(kMain).CatActor().transform()) << "does not turn";
  // The other cat does have a label object; it is merely inactive.
  EXPECT_FALSE(Cat(kOther).CatUIView().NameLabel()->ActiveSelf());
}

// ---- tutorial and scenery --------------------------------------------------------------

StartGame_Data GuideStart(GamePlayerData::PlayerType other) {
  // The second player's type is a parameter because the tutorial accepts both a computer player
  // and another human one.
  return PellocStart(21, {{kMain, GamePlayerData::Main_Player, 0}, {kOther, other, 1}}, EWold_Pelloc_Guide);
}

TEST_F(World, TheTutorialIsLedStepByStepByItsGuide) {
  LoadOrFail(GuideStart(GamePlayerData::AI_Player));
  auto* guide = dynamic_cast<World_Pelloc_Guide*>(&W());
  ASSERT_NE(guide, nullptr);
  const auto& log = windows.log;
  // Gives the line's position, or the log's size if it is missing. A missing line thus sorts last,
  // so the chain of comparisons, closed by the check against the size, proves both the order and
  // the presence of all three lines.
  auto at = [&](const std::string& line) { return std::find(log.begin(), log.end(), line) - log.begin(); };
  EXPECT_LT(at("open Pelloc_Guild_Window 400"), at("Pelloc_Guild_Window.SetWorld_Pelloc world"));
  EXPECT_LT(at("Pelloc_Guild_Window.SetWorld_Pelloc world"), at("Pelloc_Guild_Window.StartGuild"));
  EXPECT_LT(at("Pelloc_Guild_Window.StartGuild"), static_cast<long>(log.size()));
  EXPECT_EQ(at("open InGamePing_Window 300"), static_cast<long>(log.size())) << "no ping window";
  // Until the guide's first step every cat is hidden; the computer player has no brain.
  for (CatPlayer* cat : W().Ls_CatPlayer()) EXPECT_EQ(cat->CatState(), ECatState::InActive);
  EXPECT_EQ(guide->Other_Py()->CatBrain(), ECatBrain::Brain_None);
  EXPECT_EQ(guide->Other_Py()->CatAI(), nullptr);
  // The opening sequence takes 90 turns, so 120 would have been enough for play to start if it had
  // begun by itself.
  Turn(120);
  EXPECT_EQ(W().Wold_State(), EWold_State::E_Prepare) << "nothing starts before the guide's step";

  guide->Prepare();
  EXPECT_EQ(guide->Main_Py()->CatState(), ECatState::Idle);
  EXPECT_EQ(guide->Other_Py()->CatState(), ECatState::InActive);
  // With a single life, the first fall is already the last one.
  EXPECT_EQ(static_cast<int>(guide->Other_Py()->Life()), 1);
  Turn(90);
  ASSERT_EQ(W().Wold_State(), EWold_State::E_InGaming);
  Turn(30);
  EXPECT_EQ(guide->AI_Py()->CatState(), ECatState::InActive) << "the mouse waits for its step";

  guide->Guild_Mouse();
  EXPECT_EQ(guide->Other_Py()->CatState(), ECatState::Idle);
  EXPECT_EQ(guide->AI_Py()->CatState(), ECatState::Idle);
  EXPECT_EQ(dynamic_cast<CatAIMouse*>(guide->AI_Py()->CatAI())->MouseBrain(), EMouseBrain::EMouse_Coward);

  // The other cat falling once ends the tutorial with the player's victory, one turn
  // after its respawn (the rules stand before the scheduler).
  Place(*guide->Other_Py(), 9.0f, 9.0f);
  // Off the island the idle cat dies, the respawn takes its only life, and the life rule sees 0 in
  // the following turn. The 47 turns cover this whole chain.
  Turn(47);
  ASSERT_EQ(W().Wold_State(), EWold_State::E_GameOver);
  EXPECT_EQ(W().WorldGameOverNode().GetGameOverPlayerData(0).m_game_result(), GameMain::Msg::EVictory);
  EXPECT_EQ(W().WorldGameOverNode().GetGameOverPlayerData(1).m_game_result(), GameMain::Msg::EFailure);
  player->Shut();
  EXPECT_NE(at("destroy Pelloc_Guild_Window"), static_cast<long>(log.size()));
}

TEST_F(World, ATutorialNeedsOneMainAndOneOtherPlayer) {
  // The three refusals are two main players, a main player alone, and a main player with two
  // others.
  const StartGame_Data refused[] = {
      PellocStart(1, {{kMain, GamePlayerData::Main_Player, 0}, {kOther, GamePlayerData::Main_Player, 1}},
                  EWold_Pelloc_Guide),
      PellocStart(1, {{kMain, GamePlayerData::Main_Player, 0}}, EWold_Pelloc_Guide),
      PellocStart(1, {{kMain, GamePlayerData::Main_Player, 0}, {kOther, GamePlayerData::Other_Player, 1},
                      {1003, GamePlayerData::AI_Player, 2}},
                  EWold_Pelloc_Guide),
  };
  for (const auto& data : refused) {
    EXPECT_FALSE(Load(data));
    auto* world = dynamic_cast<World_Pelloc*>(player->World());
    ASSERT_NE(world, nullptr);
    EXPECT_NE(world->LoadError().find("one main player and one other"), std::string::npos) << world->LoadError();
    // Shut only after the error has been read from the world, and before the next start data is
    // loaded.
    player->Shut();
  }
  EXPECT_TRUE(Load(GuideStart(GamePlayerData::Other_Player))) << player->Failure();
}

TEST_F(World, TheSceneryWorldRunsWithNobodyAndNeverDecides) {
  StartGame_Data data;
  // The data is built by hand with no players at all. The minimum of two players checked for a
  // normal match does not apply to this world type.
  data.set_m_seed(3);
  data.set_m_game_type(EWold_Pelloc_Anim);
  LoadOrFail(data);
  EXPECT_TRUE(W().Ls_CatPlayer().empty());
  EXPECT_TRUE(windows.log.empty()) << "no display, ping or guide";
  Turn(91);
  EXPECT_EQ(W().Wold_State(), EWold_State::E_InGaming);
  // This goes past the 5400 turns of a full match. The clock does run out, as the last check
  // shows, but the state stays in play because nothing here decides the game.
  Turn(5500);
  EXPECT_EQ(W().Wold_State(), EWold_State::E_InGaming);
  EXPECT_LE(W().Pelloc_RTime()->CurTime(), 0.0f);
}

}  // namespace
}  // namespace Corvane::Testing
