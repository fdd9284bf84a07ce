// Shows the framework core at work: modules of several priorities are registered,
// initialised, updated for a few frames (a behaviour set, a node tree, a state
// machine, an interval timer and a worker thread do their jobs) and shut down,
// each step printed.
#include <atomic>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <thread>

#include "app/GameMainEntry.h"
#include "framework/CBehaviourSet.h"
#include "framework/CNodeBehaviour.h"
#include "framework/CThread.h"
#include "framework/CorvaneModule.h"
#include "framework/RootBehaviour.h"
#include "framework/UpdateTime.h"
#include "framework/fsm/Fsm.h"
#include "tools/run/GameRuns.h"

namespace Demo {
using namespace Corvane;
using GameMain::GameMainEntry;

// The step handed to each Update, whatever time really passes: six frames make 0.2 s.
constexpr float kFrame = 1.0f / 30.0f;

void Say(const std::string& text) { std::printf("%s\n", text.c_str()); }

// A module that reports its phases.
class ReportingModule : public CorvaneModule {
 public:
  ReportingModule(const char* name, int32_t priority) : m_Name(name), m_Priority(priority) {}
  int32_t Priority() const override { return m_Priority; }
  bool Init() override { return Report("Init"); }
  bool Shutdown() override { return Report("Shutdown"); }
  void Update(float, float) override {}

 protected:
  // Returns true so that Init and Shutdown can pass it on as their own success.
  bool Report(const char* phase) {
    Say("  " + std::string(phase) + " " + m_Name + " (priority " + std::to_string(m_Priority) + ")");
    return true;
  }
  // Only the pointer is kept, so the text must outlive the module, as string literals do.
  const char* m_Name;
  int32_t m_Priority;
};

class ResourceDemoModule : public ReportingModule {
 public:
  ResourceDemoModule() : ReportingModule("resources", 10) {}
};

class QualityDemoModule : public ReportingModule {
 public:
  QualityDemoModule() : ReportingModule("quality", -10) {}
};

// Runs a worker thread the way the network managers do, and reports its ticks.
class NetworkDemoModule : public ReportingModule {
 public:
  NetworkDemoModule() : ReportingModule("network", 5) {}
  bool Init() override {
    // The lambda runs on the worker thread and reaches the module through this, so Shutdown has to
    // end the worker while the module still exists.
    m_Worker.Init("Thread_Update", 1, [this](float) { ++m_Ticks; }, 1);
    return Report("Init");
  }
  void Update(float, float) override {
    // Which word is printed depends on thread scheduling, so the first frames can differ from run
    // to run.
    Say(std::string("    network: worker thread ") + (m_Ticks.load() > 0 ? "running" : "starting"));
  }
  bool Shutdown() override {
    // Dispose comes before the count is read, so that the total is final when printed.
    m_Worker.Dispose();
    Say("    network: worker thread joined after " + std::to_string(m_Ticks.load()) + " ticks");
    return Report("Shutdown");
  }

 private:
  CThread m_Worker;
  // Atomic because the worker adds to it while Update and Shutdown read it from the thread that
  // drives the modules.
  std::atomic<int> m_Ticks{0};
};

// A behaviour of the procedure's set.
class CountingBehaviour : public CBehaviour {
 public:
  explicit CountingBehaviour(const char* name = "behaviour") : m_Name(name) {}
  bool Init() override {
    Say(std::string("    behaviour set: Init ") + m_Name);
    return true;
  }
  void Update(float, float) override { ++m_Updates; }
  bool Shut() override {
    Say(std::string("    behaviour set: Shut ") + m_Name + " after " + std::to_string(m_Updates) + " updates");
    return true;
  }

 private:
  const char* m_Name;
  int m_Updates = 0;
};

// Declared ahead because the states name it as their owner, while its Init in turn names the
// states.
class ProcedureDemoModule;

// Two states: the procedure waits, then plays.
class WaitState : public Fsm::FsmState<ProcedureDemoModule> {
 public:
  void OnEnter(Fsm::IFsm<ProcedureDemoModule>*) override { Say("    state machine: enter Wait"); }
  // Defined below ProcedureDemoModule, since it calls Frame() and needs the complete class.
  void OnUpdate(Fsm::IFsm<ProcedureDemoModule>* fsm, float, float) override;
};
class PlayState : public Fsm::FsmState<ProcedureDemoModule> {
 public:
  void OnEnter(Fsm::IFsm<ProcedureDemoModule>*) override { Say("    state machine: enter Play"); }
  // PlayState changes to no other state, so in the demo it is left through m_Fsm.Shutdown.
  void OnLeave(Fsm::IFsm<ProcedureDemoModule>*, bool isShutdown) override {
    Say(std::string("    state machine: leave Play") + (isShutdown ? " (shutdown)" : ""));
  }
};

// A node of the procedure's tree.
class TreeNode : public CNodeBehaviour {
 public:
  explicit TreeNode(std::string name) : m_Name(std::move(name)) {}
  // Prints before the base call, so this node's line comes ahead of anything that call prints.
  bool Init() override {
    Say("    node tree: Init " + m_Name);
    return CNodeBehaviour::Init();
  }
  void Update(float dt) override {
    m_Seconds += dt;
    CNodeBehaviour::Update(dt);
  }
  bool Shut() override {
    // to_string gives six decimals and the cut keeps five characters: 0.200000 becomes 0.200.
    Say("    node tree: Shut " + m_Name + " after " + std::to_string(m_Seconds).substr(0, 5) + " s");
    return CNodeBehaviour::Shut();
  }

 private:
  std::string m_Name;
  float m_Seconds = 0;
};

class ProcedureDemoModule : public ReportingModule {
 public:
  ProcedureDemoModule() : ReportingModule("procedure", 0), m_Root(this), m_Fsm("demo", this) {}

  bool Init() override {
    Report("Init");
    // The set and the tree receive addresses of members, so they must not free them, and the
    // module must stay where it is while they are in use.
    m_Set.AddCBehaviour(&m_First);
    m_Set.AddCBehaviour(&m_Second);
    m_Set.Init();
    // The tree is put together before m_Root.Init, so that initialising starts from the full tree.
    m_World.Add(&m_Player);
    m_World.Add(&m_Rules);
    m_Root.Add(&m_World);
    m_Root.Init();
    // Both states are created before Start, which names the first one, and before WaitState can
    // ask for PlayState.
    m_Fsm.CreateFsmState<WaitState>();
    m_Fsm.CreateFsmState<PlayState>();
    m_Fsm.Start<WaitState>();
    // Three frames of 1/30 s add up to about 0.1 s, so six frames span about two intervals. Float
    // rounding can shift the frame in which one ends.
    m_Timer.Init(0.1f);
    m_Timer.Evt_Act().Add(Delegate<void(void*, void*)>::Bind<&ProcedureDemoModule::OnTimer>(this));
    return true;
  }

  void Update(float elapseSeconds, float realElapseSeconds) override {
    // Raised before the state machine is updated, so the states see the number of the current
    // frame, counted from 1.
    ++m_Frame;
    Say("    procedure: frame " + std::to_string(m_Frame));
    m_Set.Update(elapseSeconds, realElapseSeconds);
    m_Root.Update(elapseSeconds);
    m_Fsm.Update(elapseSeconds, realElapseSeconds);
    m_Timer.OnUpdate(elapseSeconds, nullptr, nullptr);
  }

  bool Shutdown() override {
    // The reverse of Init: the state machine goes first, then the tree, then the set.
    m_Fsm.Shutdown();
    m_Root.Shut();
    m_Set.Shut();
    return Report("Shutdown");
  }

  int Frame() const { return m_Frame; }

 private:
  void OnTimer(void*, void*) { Say("    interval timer: 0.1 s passed"); }

  CBehaviourSet m_Set;
  CountingBehaviour m_First{"input"};
  CountingBehaviour m_Second{"recorder"};
  RootBehaviour<ProcedureDemoModule> m_Root;
  TreeNode m_World{"world"}, m_Player{"player"}, m_Rules{"rules"};
  Fsm::Fsm<ProcedureDemoModule> m_Fsm;
  UpdateTime<void*, void*> m_Timer;
  int m_Frame = 0;
};

void WaitState::OnUpdate(Fsm::IFsm<ProcedureDemoModule>* fsm, float, float) {
  // In frames 1 and 2 nothing happens; the update of frame 3 asks for the change to PlayState.
  if (fsm->Owner()->Frame() >= 3) ChangeState<PlayState>(fsm);
}

}  // namespace Demo

namespace Corvane::Run {

int RunFrameworkDemo() {
  using namespace Demo;
  Say("Registering modules (registry order is by priority, highest first):");
  // The modules are requested in the priority order 0, -10, 10, 5, so a sorted list below comes
  // from the registry and not from the order of these calls.
  GameMainEntry::GetModule<ProcedureDemoModule>();
  GameMainEntry::GetModule<QualityDemoModule>();
  GameMainEntry::GetModule<ResourceDemoModule>();
  GameMainEntry::GetModule<NetworkDemoModule>();
  for (const auto& module : GameMainEntry::CorvaneModules()) {
    // typeid applied to the reference gives the module's real class, so the list shows
    // ResourceDemoModule and not CorvaneModule.
    const CorvaneModule& m = *module;
    Say("  " + std::to_string(m.Priority()) + "  " + DemangledName(typeid(m)));
  }

  Say("Init (lowest priority first):");
  GameMainEntry::Init();

  Say("Updating 6 frames of 1/30 s (highest priority first):");
  for (int frame = 0; frame < 6; ++frame) {
    GameMainEntry::Update(kFrame, kFrame);
    // Leaves the worker thread real time to tick. The modules' own time comes from kFrame and is
    // not affected.
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }

  Say("Shutdown (lowest priority first):");
  GameMainEntry::Shutdown();
  // Read after Shutdown, so the number shows whether the registry was emptied.
  Say("Done: " + std::to_string(GameMainEntry::CorvaneModules().size()) + " modules left.");
  return 0;
}

}  // namespace Corvane::Run
