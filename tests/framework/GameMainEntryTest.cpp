/*
 * Exercises the module registry through its static façade: creation on demand, priority order, the
 * init and shutdown phases, and calls back into the registry from a running module. Modules write
 * a letter for the phase and their tag into one global log, so the order of the calls is compared
 * as a string. Each test has its own registry, made current by a scope, and shuts it down at the
 * end.
 */
#include "app/GameMainEntry.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {
using namespace Corvane;
using GameMain::GameMainEntry;

std::string g_log;

template <int P, char Tag>
class Module : public CorvaneModule {
 public:
  // The priority is a template argument, so each pair of arguments makes a class of its own, and
  // the registry tells modules apart by class.
  int32_t Priority() const override { return P; }
  void Update(float e, float r) override {
    g_log += std::string("U") + Tag;
    if (e < 0 || r < 0) throw std::runtime_error("bad frame");
  }
  bool BeforeInit() override { return Note("b"); }
  bool Init() override { return Note("i"); }
  bool AfterInit() override { return Note("a"); }
  bool BeforeShutdown() override { return Note("B"); }
  bool Shutdown() override { return Note("S"); }
  bool AfterShutdown() override { return Note("A"); }

 private:
  bool Note(const char* phase) {
    g_log += phase;
    g_log += Tag;
    return false;  // nobody looks
  }
};
using Resources = Module<10, 'R'>;
using Log = Module<5, 'L'>;
using Procedure = Module<0, 'P'>;
using Ui = Module<0, 'U'>;
using Quality = Module<-10, 'Q'>;
struct DerivedProcedure : Procedure {};

class GameMainEntryTest : public ::testing::Test {
 protected:
  void SetUp() override { g_log.clear(); }
  // Runs while scope is still alive, so it reaches the test's own registry. Tests that have
  // already shut down rely on a second call adding nothing.
  void TearDown() override { GameMainEntry::Shutdown(); }

  // The façade acts on the current registry: the test's own.
  ModuleRegistry registry;
  // Declared after registry, so it is destroyed first, while the registry it refers to still
  // exists.
  ModuleRegistry::Scope scope{registry};
};

// Updates run from the highest priority down, the phases from the lowest up, and one phase
// finishes for all modules before the next begins. P and U share priority 0: P was created first
// and is updated first, so in the phases it comes after U.
TEST_F(GameMainEntryTest, OrdersByPriorityAndRunsPhasesLowestFirst) {
  GameMainEntry::GetModule<Procedure>();
  GameMainEntry::GetModule<Quality>();
  GameMainEntry::GetModule<Resources>();
  GameMainEntry::GetModule<Ui>();
  GameMainEntry::GetModule<Log>();
  GameMainEntry::Init();
  EXPECT_EQ(g_log, "bQbUbPbLbR" "iQiUiPiLiR" "aQaUaPaLaR");
  g_log.clear();
  GameMainEntry::Update(0.016f, 0.016f);
  EXPECT_EQ(g_log, "URULUPUUUQ");
  g_log.clear();
  GameMainEntry::Shutdown();
  EXPECT_EQ(g_log, "BQBUBPBLBR" "SQSUSPSLSR" "AQAUAPALAR");
  EXPECT_TRUE(GameMainEntry::CorvaneModules().empty());
}

TEST_F(GameMainEntryTest, GetModuleMatchesTheExactClassAndCreatesOnce) {
  Procedure* p = GameMainEntry::GetModule<Procedure>();
  EXPECT_EQ(GameMainEntry::GetModule<Procedure>(), p);
  DerivedProcedure* d = GameMainEntry::GetModule<DerivedProcedure>();
  EXPECT_NE(static_cast<Procedure*>(d), p);
  EXPECT_EQ(GameMainEntry::CorvaneModules().size(), 2u);
  EXPECT_EQ(GameMainEntry::GetModule(ClassOf<Procedure>()), p);
}

// The first class cannot be created at all; the second can, but is no CorvaneModule, so its
// failure is a bad cast. Neither may stay in the module list.
TEST_F(GameMainEntryTest, ModulesThatCannotBeMadeAreRefused) {
  struct Abstract : CorvaneModule {};
  struct NotAModule {
    virtual ~NotAModule() = default;
  };
  try {
    GameMainEntry::CreateModule(ClassOf<Abstract>());
    FAIL() << "expected an error";
  } catch (const CorvaneException& e) {
    EXPECT_EQ(std::string(e.what()), "Can not create module '" + ClassOf<Abstract>().FullName() + "'.");
  }
  EXPECT_THROW(GameMainEntry::GetModule(ClassOf<NotAModule>()), std::bad_cast);
  EXPECT_TRUE(GameMainEntry::CorvaneModules().empty());
}

// Resources logs and then throws, so Procedure is not reached in that frame. The log is not
// cleared in between: the second frame adds URUP to the first UR.
TEST_F(GameMainEntryTest, AnUpdateErrorEndsThatFrameOnly) {
  GameMainEntry::GetModule<Resources>();
  GameMainEntry::GetModule<Procedure>();
  EXPECT_THROW(GameMainEntry::Update(-1, 0), std::runtime_error);
  EXPECT_EQ(g_log, "UR");
  GameMainEntry::Update(0.1f, 0.1f);
  EXPECT_EQ(g_log, "URURUP");
}

// A module that asks for another module, or shuts the registry down, from its update.
class Starter : public CorvaneModule {
 public:
  int32_t Priority() const override { return 1; }
  void Update(float, float) override {
    g_log += "Us";
    if (shutDown) GameMainEntry::Shutdown();
    else GameMainEntry::GetModule<Ui>();
  }
  static inline bool shutDown = false;
};

TEST_F(GameMainEntryTest, ChangesDuringAnUpdatePassAreDefined) {
  GameMainEntry::GetModule<Resources>();
  GameMainEntry::GetModule<Starter>();
  GameMainEntry::Update(0, 0);
  EXPECT_EQ(g_log, "URUsUU");  // created behind the caller: updated in the same pass
  // The flag is static and outlives the test, so it is set back below. Starter writes no phase
  // entries, which is why only U and R appear in the shutdown part of the log.
  Starter::shutDown = true;
  g_log.clear();
  GameMainEntry::Update(0, 0);
  EXPECT_EQ(g_log, "URUs" "BUBR" "SUSR" "AUAR");  // the pass ends at the shutdown
  Starter::shutDown = false;
  EXPECT_TRUE(GameMainEntry::CorvaneModules().empty());
}

class Quitter : public CorvaneModule {
 public:
  void Update(float, float) override {}
  bool Shutdown() override {
    g_log += "Sq";
    GameMainEntry::Shutdown();  // already shutting down: nothing more happens
    return true;
  }
};

TEST_F(GameMainEntryTest, TheFacadeIsTheCurrentRegistry) {
  Procedure* outer = GameMainEntry::GetModule<Procedure>();
  EXPECT_EQ(registry.GetModule<Procedure>(), outer);
  {
    ModuleRegistry inner;
    ModuleRegistry::Scope nested(inner);
    EXPECT_NE(GameMainEntry::GetModule<Procedure>(), outer);
    EXPECT_EQ(inner.CorvaneModules().size(), 1u);
  }
  EXPECT_EQ(GameMainEntry::GetModule<Procedure>(), outer);
  EXPECT_EQ(GameMainEntry::CorvaneModules().size(), 1u);
}

TEST_F(GameMainEntryTest, ShutdownFromAShutdownPhaseIsIgnored) {
  GameMainEntry::GetModule<Quitter>();
  GameMainEntry::GetModule<Resources>();
  GameMainEntry::Shutdown();
  // The nested call from Quitter does not start the phases again: B, S and A each appear once for
  // Resources.
  EXPECT_EQ(g_log, "BR" "SqSR" "AR");
  EXPECT_TRUE(GameMainEntry::CorvaneModules().empty());
}

}  // namespace
