/*
 * Runs behaviour sets whose members write each phase into one shared string, so a literal shows
 * both the order of a pass and how far it got. Init and Update walk forward from the highest
 * priority, and Shut walks the same order backward. The two directions also differ when a member
 * changes its own set during a pass: the forward walk raises an error, the backward one carries on
 * along its links.
 */
#include "framework/CBehaviourSet.h"

#include <gtest/gtest.h>

#include <string>

#include "framework/CorvaneModule.h"
#include "framework/IBehaviourSet.h"

namespace {
using namespace Corvane;

// Writes "<phase><tag> " into a shared log for every phase it runs.
class Logged : public CBehaviour {
 public:
  Logged() = default;
  Logged(std::string* log, std::string tag, int priority = 0)
      : m_Log(log), m_Tag(std::move(tag)), m_Priority(priority) {}
  int32_t Priority() const override { return m_Priority; }
  // The comma operator runs Note first and then yields the flag, so a member that reports failure
  // is still logged.
  bool Init() override { return Note("I"), initResult; }
  bool Shut() override { return Note("S"), true; }
  bool AfterShut() override { return Note("A"), true; }
  // Both times are cut to whole numbers: Update(2, 3) on tag c logs "U23c ".
  void Update(float e, float r) override { Note("U" + std::to_string(int(e)) + std::to_string(int(r))); }
  bool initResult = true;

 protected:
  void Note(const std::string& phase) {
    // Members made by the default constructor have no log and run silently.
    if (m_Log) *m_Log += phase + m_Tag + " ";
  }
  std::string* m_Log = nullptr;
  std::string m_Tag;
  int m_Priority = 0;
};
// Adds nothing to Logged; it exists so that lookup can tell a class from its base.
class DerivedLogged : public Logged {};

TEST(CBehaviourSet, EmptySetRunsNothingAndReportsTrue) {
  CBehaviourSet set;
  EXPECT_TRUE(set.BeforeInit());
  EXPECT_TRUE(set.Init());
  EXPECT_TRUE(set.AfterInit());
  EXPECT_TRUE(set.BeforeShut());
  EXPECT_TRUE(set.Shut());
  EXPECT_TRUE(set.AfterShut());
  set.Update(1, 1);
}

TEST(CBehaviourSet, OrdersByPriorityThenInsertion) {
  std::string log;
  Logged a(&log, "a", 5), b(&log, "b", 5), c(&log, "c", 7);
  CBehaviourSet set;
  set.AddCBehaviour(&a);
  set.AddCBehaviour(&b);
  set.AddCBehaviour(&c);
  set.Init();
  set.Update(2, 3);
  set.Shut();
  // c leads with priority 7, and a and b tie at 5 and keep their insertion order. Shut is the
  // exact reverse, so b goes before a.
  EXPECT_EQ(log, "Ic Ia Ib U23c U23a U23b Sb Sa Sc ");
}

TEST(CBehaviourSet, FalseResultsDoNotStopThePass) {
  std::string log;
  Logged a(&log, "a"), b(&log, "b");
  a.initResult = false;
  CBehaviourSet set;
  set.AddCBehaviour(&a);
  set.AddCBehaviour(&b);
  // The set reports true even though a returned false.
  EXPECT_TRUE(set.Init());
  EXPECT_EQ(log, "Ia Ib ");
}

TEST(CBehaviourSet, DuplicatesRunTwiceAndRemoveTakesTheFirst) {
  std::string log;
  Logged a(&log, "a"), b(&log, "b");
  CBehaviourSet set;
  set.AddCBehaviour(&a);
  set.AddCBehaviour(&b);
  set.AddCBehaviour(&a);
  set.AfterShut();
  EXPECT_EQ(log, "Aa Ab Aa ");
  // The members are a, b, a. Taking out the first a leaves b, a; taking out the last would have
  // logged "Ia Ib ".
  set.RemoveCBehaviour(&a);
  log.clear();
  set.Init();
  EXPECT_EQ(log, "Ib Ia ");
  set.Clear();  // no shut phase runs
  log.clear();
  set.Init();
  EXPECT_EQ(log, "");
}

TEST(CBehaviourSet, LookupAndCreationByExactClass) {
  CBehaviourSet set;
  DerivedLogged derived;
  set.AddCBehaviour(&derived);
  // The only member is a DerivedLogged, which is a Logged by inheritance, but lookup wants the
  // exact class and finds nothing.
  EXPECT_EQ(set.GetCBehaviour<Logged>(), nullptr);
  EXPECT_EQ(set.GetCBehaviour<DerivedLogged>(), &derived);
  Logged* made = set.CreateCBehaviour<Logged>();
  EXPECT_EQ(set.GetCBehaviour(ClassOf<Logged>()), made);
  EXPECT_EQ(set.Members().size(), 2u);

  struct NotABehaviour {
    virtual ~NotABehaviour() = default;
  };
  // The class can be constructed but is no CBehaviour, so the call throws and the member count
  // stays at two.
  EXPECT_THROW(set.CreateCBehaviour(ClassOf<NotABehaviour>()), std::bad_cast);
  EXPECT_EQ(set.Members().size(), 2u);
}

// A member that adds or removes a member of its own set.
class Changer : public Logged {
 public:
  using Logged::Logged;
  CBehaviourSet* set = nullptr;
  CBehaviour* toRemove = nullptr;
  CBehaviour* toAdd = nullptr;
  bool Init() override { return Act("I"); }
  bool Shut() override { return Act("S"); }

 private:
  // Logs before it changes the set, so the log shows the member ran even when the pass then
  // raises. Both pointers are reset, so a change is made once and later passes leave the set
  // alone.
  bool Act(const std::string& phase) {
    Note(phase);
    if (toRemove) set->RemoveCBehaviour(toRemove);
    if (toAdd) set->AddCBehaviour(toAdd);
    toRemove = toAdd = nullptr;
    return true;
  }
};

TEST(CBehaviourSet, ChangesDuringAForwardPassRaiseAtTheNextStep) {
  std::string log;
  Changer x(&log, "x");
  Logged y(&log, "y");
  CBehaviourSet set;
  x.set = &set;
  set.AddCBehaviour(&x);
  set.AddCBehaviour(&y);
  x.toRemove = &y;
  // x removes y and returns normally; the error comes when the walk tries to move on, so y never
  // runs. The removal itself stays, which leaves x as the sole member below.
  EXPECT_THROW(set.Init(), InvalidOperationException);
  EXPECT_EQ(log, "Ix ");
  x.toAdd = &y;
  log.clear();
  EXPECT_THROW(set.Init(), InvalidOperationException);  // also when it was the last one
  EXPECT_EQ(log, "Ix ");
}

TEST(CBehaviourSet, BackwardPassFollowsLinksAndEndsAtARemovedMember) {
  std::string log;
  Logged a(&log, "a"), c(&log, "c");
  Changer b(&log, "b");
  CBehaviourSet set;
  b.set = &set;
  set.AddCBehaviour(&a);
  set.AddCBehaviour(&b);
  set.AddCBehaviour(&c);
  b.toRemove = &a;  // a predecessor: the walk goes on without it
  set.Shut();
  EXPECT_EQ(log, "Sc Sb ");
  CBehaviourSet again;
  b.set = &again;
  again.AddCBehaviour(&a);
  again.AddCBehaviour(&b);
  again.AddCBehaviour(&c);
  log.clear();
  // b stays out but a is still a member: this pass stops after b, and the next one reaches a
  // again.
  b.toRemove = &b;  // itself: the walk ends there and a is not reached
  again.Shut();
  EXPECT_EQ(log, "Sc Sb ");
  log.clear();
  again.Shut();
  EXPECT_EQ(log, "Sc Sa ");
}

TEST(IBehaviourSet, RunsLikeTheBehaviourSet) {
  std::string log;
  Logged a(&log, "a", 1), b(&log, "b", 3);
  IBehaviourSet set;
  set.AddCBehaviour(&a);
  set.AddCBehaviour(&b);
  set.Init();
  set.Shut();
  // Same order as the other set: priority 3 before 1 going forward, and the reverse for Shut.
  EXPECT_EQ(log, "Ib Ia Sa Sb ");
  EXPECT_EQ(set.Priority(), 0);
  EXPECT_NE(set.CreateCBehaviour<DerivedLogged>(), nullptr);
  EXPECT_NE(set.GetCBehaviour<DerivedLogged>(), nullptr);
}

TEST(CorvaneModule, PhasesDefaultToTrue) {
  // Only Update is overridden, so the phase calls below reach the defaults of the base class.
  struct OnlyUpdate : CorvaneModule {
    void Update(float, float) override {}
  } m;
  EXPECT_EQ(m.Priority(), 0);
  EXPECT_TRUE(m.BeforeInit() && m.Init() && m.AfterInit() && m.BeforeShutdown() && m.Shutdown() &&
              m.AfterShutdown());
}

}  // namespace
