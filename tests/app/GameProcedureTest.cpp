// The game procedure against links of the test's own: what it sends to the frame
// server and the lobby and when, how it feeds the server's frames to the player,
// what it does with messages that arrive too early, and what its removal puts back;
// and the guided-practice and loading procedures.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/GameMainEntry.h"
#include "app/ProcedureManager.h"
#include "app/Procedure_Game.h"
#include "app/Procedure_GameGuide.h"
#include "app/Procedure_Loading.h"
#include "app/Procedure_Main.h"
#include "app/async/WorkScheduler.h"
#include "protocol/Messages.h"
#include "protocol/NetMsgEnum.h"
#include "services/resources/ResourcesManagerComponent.h"
#include "services/resources/ResourcesManagerMoudle.h"
#include "tests/app/AppFixture.h"
#include "tests/lockstep/support/TestMatch.h"
#include "tests/lockstep/support/TestWorld.h"
#include "tools/client/ClientRoad.h"

namespace GameMain {
namespace {

using Corvane::MsgBase;
using Corvane::NetMsgEnum;
using namespace GameMain::Msg;

// Message heads and event pools work with the plain number, so the enum is converted at each use.
constexpr uint32_t Id(NetMsgEnum id) { return static_cast<uint32_t>(id); }

// The frame-server link: what was sent, in order, with the turns made meanwhile.
class RecordingPeer : public Corvane::IKcpCommandPeer {
 public:
  // Writes each id to the log in sending order and unpacks the two messages whose payload a test
  // checks: the percent of a readiness and the result of a start answer.
  void KcpSend(MsgBase::Handle msg) override {
    const uint32_t id = msg->MsgHead().m_msgid;
    // Dropped before the log, because the tests compare the log exactly and frame requests would
    // mix into it.
    if (id == Id(NetMsgEnum::GetNextFrame_Req)) return;  // the player's frame requests
    log.push_back(std::to_string(id));
    if (id == Id(NetMsgEnum::GameReady_Req))
      if (auto ready = msg->Deserialize<GameReady_Req>()) percents.push_back(ready->m_percent());
    if (id == Id(NetMsgEnum::GameStart_Res))
      if (auto res = msg->Deserialize<GameStart_Res>()) results.push_back(res->m_result());
  }
  bool IsChannelConnected() const override { return true; }
  std::vector<std::string> log;
  std::vector<int> percents, results;
};

// A world that notes whether the game bundle was still loaded when it shut.
class BundleWatchingWorld : public Corvane::Testing::TestWorld {
 public:
  // The count is read before the base class shuts the world, so it shows the bundle's state at the
  // moment the shutdown begins.
  bool Shut() override {
    auto* rmm = Corvane::ResourcesManagerComponent::Instance()->ResourcesManagerMoudle();
    s_BundleAtShut = rmm->ReferencedCount("game1");
    return TestWorld::Shut();
  }
  // Static because the player's factory builds the world and the world is gone by the time the
  // test looks. -1 means that no shutdown has run since the last reset.
  static inline int s_BundleAtShut = -1;
};
// A type number of its own, so a match picks this world through its start data and the plain test
// world stays registered beside it.
constexpr int kWatchingType = 901;

class GameProcedure : public ::testing::Test, public Testing::AppFixture {
 protected:
  // The base fixture has already reset the shell's seams when this body runs, so the silent world
  // host set here stays in place for the test.
  GameProcedure() {
    Corvane::Testing::RegisterTestWorld();
    Corvane::GamePlayer::RegisterWorld(kWatchingType, [] { return std::make_unique<BundleWatchingWorld>(); });
    ShellSeams::Current().worldHost = &Corvane::IWorldHost::Silent();
    links.kcpEvents = &kcpEvents;
    links.tcpEvents = &tcpEvents;
    links.kcp = &peer;
    // Keeps a copy of each replay upload and reports success for whatever is sent, so an upload
    // cannot fail because of the link.
    links.tcpSendLock = [this](MsgBase::Handle msg) {
      if (auto req = msg->Deserialize<SendReplayData_Req>()) uploads.push_back(*req);
      return true;
    };
    rmm = Corvane::ResourcesManagerComponent::Instance()->ResourcesManagerMoudle();
    // Gives the machine a state to start in, and one to go back to when a test removes its own
    // procedure.
    Fsm().CreateFsmState(std::make_shared<Procedure_Main>());
    Fsm().Start(&Corvane::ClassOf<Procedure_Main>());
  }
  ProcedureManager::Machine& Fsm() { return GameMainEntry::GetModule<ProcedureManager>()->Fsm(); }

  // Constructed and added as the hot-fix module does; then current.
  Procedure_Game& Add(int serverType, int gameType = Corvane::Testing::kTestWorldType) {
    auto game = std::make_shared<Procedure_Game>(links);
    // Set before the procedure is added and entered, so the server type is already known on entry.
    game->IServer_Type(serverType);
    Fsm().AddFsmState(game);
    Fsm().ChangeState(&Corvane::ClassOf<Procedure_Game>());
    StartGame_Data start = Corvane::Testing::TestMatchStart(3);
    start.set_m_game_type(gameType);
    // The match data comes after entry, and loading is left to the test. That leaves a gap between
    // entry and Load in which early messages can be tried.
    game->SetLoadData(RoomData(), start);
    return *game;
  }
  // Leaves the state first, so the procedure being removed is no longer the current one. The
  // reference that Add returned must not be used afterwards.
  void Remove() {
    Fsm().ChangeState(&Corvane::ClassOf<Procedure_Main>());
    Fsm().RemoveFsmState(&Corvane::ClassOf<Procedure_Game>());
  }
  // One rendered frame through the procedure machine, as the registry runs it.
  void Turn(float dt = 1.0f / 30) {
    Fsm().Update(dt, dt);
    Frame(dt);
  }
  // A received message, fired as the KCP manager fires it.
  template <class T>
  void Fire(uint32_t id, T body) {
    MsgBase::Handle msg = MsgBase::CreateMsgBase(id, std::move(body));
    // Handlers get a raw pointer, so the local handle keeps the message alive for the length of
    // the call.
    kcpEvents.FireEvent(id, msg.get(), nullptr);
  }
  // Builds an answer with the ids in the order given, each frame holding one command from sender
  // 1001.
  static GetNextFrame_Res FrameAnswer(std::vector<uint32_t> ids) {
    GetNextFrame_Res res;
    for (uint32_t id : ids) {
      GameMain::Msg::Frame* f = res.add_m_list_frame();
      f->set_frame_id(id);
      f->add_commands()->set_command_sender(1001);
    }
    return res;
  }

  Procedure_Game::MsgPool kcpEvents, tcpEvents;
  RecordingPeer peer;
  std::vector<SendReplayData_Req> uploads;
  Procedure_Game::Links links;
  Corvane::ResourcesManagerMoudle* rmm = nullptr;
};

TEST_F(GameProcedure, OfflinePlaysFromLoadAndSendsNothing) {
  Procedure_Game& game = Add(Procedure_Game::OfflineServerType);
  ASSERT_TRUE(game.Load());
  // Playing directly after Load: offline, no start message has to arrive first.
  EXPECT_EQ(game.Game_St(), PGame_St::EGame_Playing);
  for (int i = 0; i < 30; ++i) Turn();
  EXPECT_GT(game.GamePlayer()->FrameCount(), 0u);
  EXPECT_TRUE(peer.log.empty());
}

TEST_F(GameProcedure, OnlineSendsOneReadinessWaitsForTheStartAndAnswersItBeforeTheFirstTurn) {
  Procedure_Game& game = Add(0);
  ASSERT_TRUE(game.Load());
  // The observer writes into the same log as the link, so a single list proves the order of sends
  // and turns.
  game.GamePlayer()->SetTurnObserver([this](Corvane::WorldBase&, uint32_t turn) {
    peer.log.push_back("turn " + std::to_string(turn));
  });
  // Load alone has sent the readiness, with percent 100, before any frame was stepped.
  EXPECT_EQ(peer.log, std::vector<std::string>{"406"});
  EXPECT_EQ(peer.percents, std::vector<int>{100});
  // Frames are there, but without the start nothing turns.
  Fire(Id(NetMsgEnum::GetNextFrame_Res), FrameAnswer({1, 2, 3}));
  // Frames 1 to 3 are already delivered, so the missing start is what keeps the frame count at 0.
  for (int i = 0; i < 5; ++i) Turn();
  EXPECT_EQ(game.Game_St(), PGame_St::EGame_Loading);
  EXPECT_EQ(game.GamePlayer()->FrameCount(), 0u);
  Fire(Id(NetMsgEnum::GameReady_Res), GameReady_Res());  // consumed, changes nothing
  EXPECT_EQ(game.Game_St(), PGame_St::EGame_Loading);
  Fire(Id(NetMsgEnum::GameStart_Req), GameStart_Req());
  EXPECT_EQ(game.Game_St(), PGame_St::EGame_Playing);
  Turn();
  // At least three entries, since one rendered frame may run more than one turn. Only the first
  // three are fixed: readiness, start answer, turn 1.
  ASSERT_GE(peer.log.size(), 3u);
  EXPECT_EQ(peer.log[0], "406");
  EXPECT_EQ(peer.log[1], "409");
  EXPECT_EQ(peer.log[2], "turn 1");
  EXPECT_EQ(peer.results, std::vector<int>{1});
}

TEST_F(GameProcedure, FramesOlderThanTheNewestChangeNothingAndNewerOnesAreAddedInOrder) {
  Procedure_Game& game = Add(0);
  ASSERT_TRUE(game.Load());
  Corvane::FrameRecoder& recorder = *game.GamePlayer()->PlayerRecoder();
  Fire(Id(NetMsgEnum::GetNextFrame_Res), FrameAnswer({1, 2, 3}));
  EXPECT_EQ(recorder.End_FrameId(), 3u);
  // Both ids are at or below the newest, 3, so the end must not move.
  Fire(Id(NetMsgEnum::GetNextFrame_Res), FrameAnswer({2, 3}));
  EXPECT_EQ(recorder.End_FrameId(), 3u);
  Fire(Id(NetMsgEnum::GetNextFrame_Res), FrameAnswer({4, 5, 6}));
  EXPECT_EQ(recorder.End_FrameId(), 6u);
  // Eight frames were delivered in all (3 + 2 + 3). Six in the replay shows that the repeated 2
  // and 3 were not stored twice.
  EXPECT_EQ(recorder.SaveToReplayData().list_frame_size(), 6);
}

TEST_F(GameProcedure, MessagesAndUploadsBeforeLoadAreIgnoredAndAFailedLoadSendsNothing) {
  // The unregistered type makes the later Load fail; until then the procedure has simply not been
  // loaded.
  Procedure_Game& game = Add(0, /*a game type nobody registered*/ 4242);
  Fire(Id(NetMsgEnum::GameStart_Req), GameStart_Req());
  Fire(Id(NetMsgEnum::GetNextFrame_Res), FrameAnswer({1}));
  EXPECT_EQ(game.Game_St(), PGame_St::EGame_Loading);
  // Refused with false, and the empty upload list confirms that the link was not even called.
  EXPECT_FALSE(game.SendReplayData(1));
  EXPECT_TRUE(uploads.empty());
  EXPECT_FALSE(game.Load());
  EXPECT_FALSE(game.LoadFailure().empty());
  EXPECT_EQ(game.GamePlayer(), nullptr);
  EXPECT_TRUE(peer.log.empty());
  Turn();  // nothing to tick
}

TEST_F(GameProcedure, TheReplayUploadCarriesTheRecorderAndTheCallersType) {
  Procedure_Game& game = Add(0);
  ASSERT_TRUE(game.Load());
  Fire(Id(NetMsgEnum::GameStart_Req), GameStart_Req());
  Fire(Id(NetMsgEnum::GetNextFrame_Res), FrameAnswer({1, 2}));
  ASSERT_TRUE(game.SendReplayData(7));
  ASSERT_EQ(uploads.size(), 1u);
  // The 7 is the caller's argument, the end id 2 comes from the last frame fired, and the seed 3
  // from the start data made in Add.
  EXPECT_EQ(uploads[0].m_replaydatatype(), 7);
  EXPECT_EQ(uploads[0].m_replaydata().end_frameid(), 2u);
  EXPECT_EQ(uploads[0].m_replaydata().m_startgame_data().m_seed(), 3);
}

TEST_F(GameProcedure, EachMatchRegistersItsHandlersAndItsRemovalReleasesTheGameBundlesAfterTheWorld) {
  rmm->SetBaseDownloadingURL(Corvane::Client::BinaryDir() + "/data/bundles/");
  rmm->LoadManifestDirectly("Android");
  // Two matches on the same pools: handlers left behind by the first would get in the way of the
  // second.
  for (int match = 0; match < 2; ++match) {
    rmm->LoadAssetBundleDirectly("game1");
    ASSERT_EQ(rmm->ReferencedCount("game1"), 1) << match;
    Procedure_Game& game = Add(0, kWatchingType);
    // Entering the procedure switches the collector off and asset detection to manual, even before
    // Load. Removal has to undo both.
    EXPECT_FALSE(engine.App().GarbageCollectorEnabled());
    EXPECT_EQ(rmm->Asset_Detect(), Corvane::EAsset_Detect::Asset_Manual);
    ASSERT_TRUE(game.Load());
    Fire(Id(NetMsgEnum::GameStart_Req), GameStart_Req());
    EXPECT_EQ(game.Game_St(), PGame_St::EGame_Playing) << match;
    // Reset for each pass, so the value checked below can only come from this removal.
    BundleWatchingWorld::s_BundleAtShut = -1;
    Remove();
    // A count of 1 means the bundle was still held when the world shut; the next check shows that
    // it was released afterwards.
    EXPECT_EQ(BundleWatchingWorld::s_BundleAtShut, 1) << match;  // the world shut first
    EXPECT_FALSE(rmm->HasBundleEntry("game1")) << match;
    EXPECT_TRUE(engine.App().GarbageCollectorEnabled()) << match;
    EXPECT_EQ(rmm->Asset_Detect(), Corvane::EAsset_Detect::Asset_Auto) << match;
    // Its handlers are gone: a late start reaches nobody.
    peer.log.clear();
    Fire(Id(NetMsgEnum::GameStart_Req), GameStart_Req());
    EXPECT_TRUE(peer.log.empty()) << match;
  }
}

TEST_F(GameProcedure, ASecondHandlerForAnIdIsRefused) {
  Procedure_Game& game = Add(0);
  // The procedure has already taken this id for itself, so a first attempt from outside is refused
  // too.
  EXPECT_THROW(game.AddKcpEvent(Id(NetMsgEnum::GameStart_Req), Procedure_Game::MsgAction([](MsgBase*, void*) {})),
               Corvane::CorvaneException);
  // Id 309 is still free on the TCP side, so the first handler is accepted and only the second
  // throws.
  game.AddTcpEvent(309, Procedure_Game::MsgAction([](MsgBase*, void*) {}));
  EXPECT_THROW(game.AddTcpEvent(309, Procedure_Game::MsgAction([](MsgBase*, void*) {})), Corvane::CorvaneException);
}

TEST_F(GameProcedure, TheGuideRemovalLeavesTheCollectorAndTheBundlesAlone) {
  auto guide = std::make_shared<Procedure_GameGuide>();
  Fsm().AddFsmState(guide);
  Fsm().ChangeState(&Corvane::ClassOf<Procedure_GameGuide>());
  // Switched on by hand after entry, so the check after removal starts from a known value.
  engine.App().SetGarbageCollectorEnabled(true);
  ASSERT_TRUE(guide->Load(Corvane::Testing::TestMatchStart(5)));
  for (int i = 0; i < 10; ++i) Turn();
  EXPECT_GT(guide->GamePlayer()->FrameCount(), 0u);
  guide->AddHotFixEvent(100, [](void*, void*) {});
  // Hot-fix events follow the same rule as network messages: one handler for an id.
  EXPECT_THROW(guide->AddHotFixEvent(100, [](void*, void*) {}), Corvane::CorvaneException);
  Fsm().ChangeState(&Corvane::ClassOf<Procedure_Main>());
  Fsm().RemoveFsmState(&Corvane::ClassOf<Procedure_GameGuide>());
  EXPECT_TRUE(engine.App().GarbageCollectorEnabled());
  EXPECT_EQ(rmm->Asset_Detect(), Corvane::EAsset_Detect::Asset_Auto);
  EXPECT_TRUE(peer.log.empty());
}

class RecordingLoadingWindow : public ILoading_Window {
 public:
  void SetProgress(float p) override { progress = p; }
  float progress = 0;
};

TEST_F(GameProcedure, LoadingShowsItsWindowCallsTheActionWhenTheSequenceEndsAndDropsTheWindow) {
  RecordingLoadingWindow window;
  int created = 0, destroyed = 0, acted = 0;
  // The seams hand out a window on the test's stack and capture local counters by reference, so
  // the procedure is removed before the test ends.
  ShellSeams::Current().createLoadingWindow = [&]() -> ILoading_Window* {
    ++created;
    return &window;
  };
  // Adds one only when the window handed back is the one that was created.
  ShellSeams::Current().destroyLoadingWindow = [&](ILoading_Window* w) { destroyed += w == &window; };
  auto sequence = std::make_shared<Async::UTaskSequence>();
  // One default task is enough for a sequence that can run to its end.
  sequence->SetList({std::make_shared<Async::UTask>()});
  auto loading = std::make_shared<Procedure_Loading>(sequence, [&] { ++acted; });
  Fsm().AddFsmState(loading);
  Fsm().ChangeState(&Corvane::ClassOf<Procedure_Loading>());
  EXPECT_EQ(created, 1);
  EXPECT_EQ(loading->Loading_Window(), &window);
  Frames(5);
  EXPECT_EQ(acted, 0);  // the procedure does not start the sequence itself
  // The test starts the routine itself; the action then follows from the sequence ending, with no
  // call to the machine's Update in between.
  Async::WorkScheduler::Instance()->StartRoutine(sequence->TaskDo());
  Frames(5);
  EXPECT_EQ(acted, 1);
  Fsm().ChangeState(&Corvane::ClassOf<Procedure_Main>());
  Fsm().RemoveFsmState(&Corvane::ClassOf<Procedure_Loading>());
  // Exactly one destruction for the one creation, counted after the procedure has been left and
  // removed.
  EXPECT_EQ(destroyed, 1);
}

}  // namespace
}  // namespace GameMain
