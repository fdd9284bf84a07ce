/*
 * Checks how the scene graph runs component hooks, keeps its hierarchy, looks objects up and loads
 * scenes. Probe and Toggler write their hooks to one global log, and tests compare it with the
 * exact expected sequence, which pins down nested and repeated calls as well as order. Validate
 * follows changes of structure throughout, so a broken link is caught near the step that caused
 * it. Destruction has two stages: Destroy makes handles read null at once, and CollectDestroyed
 * comes later. The last group uses no graph of its own and works on the process default one.
 */
#include "platform/host/scene/SceneGraph.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/host/engine/Engine.h"
#include "platform/host/scene/Handle.h"
#include "platform/host/engine/HostException.h"
#include "platform/host/camera/VirtualCamera.h"

namespace {


using namespace Host;

// Global because hooks have no other way to reach the test. SetUp empties it, since tests in one
// process would otherwise see each other's entries.
std::vector<std::string> g_Log;

// Logs every hook as "<tag>.<hook>".
class Probe : public Component {
 public:
  explicit Probe(std::string tag = "p") : m_Tag(std::move(tag)) {}
  std::function<void(Probe&)> onAwake;

 protected:
  void Awake() override {
    g_Log.push_back(m_Tag + ".Awake");
    // Called after the entry is logged. The function may destroy the object this probe belongs to,
    // so nothing follows it here.
    if (onAwake) onAwake(*this);
  }
  void OnEnable() override { g_Log.push_back(m_Tag + ".OnEnable"); }
  void OnDisable() override { g_Log.push_back(m_Tag + ".OnDisable"); }
  void OnDestroy() override { g_Log.push_back(m_Tag + ".OnDestroy"); }

 private:
  std::string m_Tag;
};

// Logs its enable and disable, and switches another object on and off with them.
class Toggler : public Component {
 public:
  // The reference is turned into a handle, which reads null once the target is destroyed. A plain
  // pointer would give the hooks no way to tell.
  explicit Toggler(GameObject& target) : m_Target(target) {}

 protected:
  void OnEnable() override {
    // Logged before the switch, so the target's own entries come directly after this one and show
    // the nesting.
    g_Log.push_back("t.OnEnable");
    if (m_Target) m_Target->SetActive(true);
  }
  void OnDisable() override {
    g_Log.push_back("t.OnDisable");
    if (m_Target) m_Target->SetActive(false);  // the graph's teardown may have taken it first
  }

 private:
  Handle<GameObject> m_Target;
};

class Base : public Component {};
class Derived : public Base {};

class SceneGraphTest : public ::testing::Test {
 protected:
  void SetUp() override { g_Log.clear(); }
  void TearDown() override { EXPECT_EQ(graph.Validate(), ""); }
  SceneGraph graph;
};

using Log = std::vector<std::string>;

TEST_F(SceneGraphTest, HooksFollowActivationEnableAndDestroy) {
  GameObject& go = graph.CreateObject("a");
  go.SetActive(false);
  EXPECT_EQ(graph.Validate(), "");
  Probe& p = go.AddComponent<Probe>();
  EXPECT_EQ(g_Log, Log{}) << "an inactive object wakes nothing";
  // Awake was put off while the object was inactive and runs now, just before the first OnEnable.
  // Later rounds of enabling don't repeat it.
  go.SetActive(true);
  EXPECT_EQ(graph.Validate(), "");
  EXPECT_EQ(g_Log, (Log{"p.Awake", "p.OnEnable"}));
  p.SetEnabled(false);
  EXPECT_EQ(graph.Validate(), "");
  p.SetEnabled(true);
  EXPECT_EQ(graph.Validate(), "");
  go.SetActive(false);
  EXPECT_EQ(graph.Validate(), "");
  // The component is already disabled at this point, so destroying it logs OnDestroy without a
  // second OnDisable.
  graph.Destroy(go);
  EXPECT_EQ(graph.Validate(), "");
  EXPECT_EQ(g_Log, (Log{"p.Awake", "p.OnEnable", "p.OnDisable", "p.OnEnable", "p.OnDisable", "p.OnDestroy"}));
}

TEST_F(SceneGraphTest, ParentActivationReachesChildren) {
  GameObject& parent = graph.CreateObject("parent");
  GameObject& child = graph.CreateObject("child");
  child.GetTransform().SetParent(&parent.GetTransform());
  EXPECT_EQ(graph.Validate(), "");
  child.AddComponent<Probe>("c");
  EXPECT_EQ(graph.Validate(), "");
  parent.SetActive(false);
  EXPECT_EQ(graph.Validate(), "");
  // The parent's state changes only what the child amounts to in the hierarchy. Its own flag stays
  // true, which is why it comes back with the parent.
  EXPECT_TRUE(child.ActiveSelf());
  EXPECT_FALSE(child.ActiveInHierarchy());
  parent.SetActive(true);
  EXPECT_EQ(graph.Validate(), "");
  EXPECT_EQ(g_Log, (Log{"c.Awake", "c.OnEnable", "c.OnDisable", "c.OnEnable"}));
}

TEST_F(SceneGraphTest, HookThatTogglesAnotherObjectNestsInsideTheRefresh) {
  // The hook runs at the second of five components and the other object has three
  // components, so a nested refresh that wrote into the outer one's list would put
  // its own third component where the outer one's third is, and skip that one.
  GameObject& other = graph.CreateObject("other");
  other.SetActive(false);
  EXPECT_EQ(graph.Validate(), "");
  for (const char* tag : {"o1", "o2", "o3"}) other.AddComponent<Probe>(tag);
  GameObject& otherChild = graph.CreateObject("otherChild");
  // Placed under an inactive parent before it gets its probe, so that this probe too stays asleep
  // until the hook switches the branch on.
  otherChild.GetTransform().SetParent(&other.GetTransform());
  EXPECT_EQ(graph.Validate(), "");
  otherChild.AddComponent<Probe>("oc");
  EXPECT_EQ(graph.Validate(), "");

  GameObject& go = graph.CreateObject("go");
  go.SetActive(false);
  EXPECT_EQ(graph.Validate(), "");
  go.AddComponent<Probe>("a1");
  EXPECT_EQ(graph.Validate(), "");
  // Added second, after a1, so that the nested switch happens with a2, a3 and a4 still to be
  // visited.
  go.AddComponent<Toggler>(other);
  EXPECT_EQ(graph.Validate(), "");
  for (const char* tag : {"a2", "a3", "a4"}) go.AddComponent<Probe>(tag);
  for (const char* tag : {"c1", "c2"}) {
    GameObject& child = graph.CreateObject(tag);
    child.GetTransform().SetParent(&go.GetTransform());
    EXPECT_EQ(graph.Validate(), "");
    child.AddComponent<Probe>(tag);
    EXPECT_EQ(graph.Validate(), "");
  }
  // Both branches were inactive during the whole setup, so nothing may have run, and the next log
  // holds just the effects of one switch.
  EXPECT_EQ(g_Log, Log{});

  go.SetActive(true);
  EXPECT_EQ(graph.Validate(), "");
  // The other object's whole branch, its child included, appears between t.OnEnable and a2.Awake.
  // The outer walk then resumes with the component it had reached, and an object's components come
  // before its children.
  EXPECT_EQ(g_Log, (Log{"a1.Awake", "a1.OnEnable", "t.OnEnable", "o1.Awake", "o1.OnEnable", "o2.Awake",
                        "o2.OnEnable", "o3.Awake", "o3.OnEnable", "oc.Awake", "oc.OnEnable", "a2.Awake",
                        "a2.OnEnable", "a3.Awake", "a3.OnEnable", "a4.Awake", "a4.OnEnable", "c1.Awake",
                        "c1.OnEnable", "c2.Awake", "c2.OnEnable"}));
  EXPECT_TRUE(other.ActiveSelf());
  // Later rounds run on lists kept from the first; the order stays the same.
  const Log on{"a1.OnEnable", "t.OnEnable", "o1.OnEnable", "o2.OnEnable", "o3.OnEnable", "oc.OnEnable",
               "a2.OnEnable", "a3.OnEnable", "a4.OnEnable", "c1.OnEnable", "c2.OnEnable"};
  // Disabling runs in the same direction as enabling, not in reverse: components in the order they
  // were added, then children.
  const Log off{"a1.OnDisable", "t.OnDisable", "o1.OnDisable", "o2.OnDisable", "o3.OnDisable", "oc.OnDisable",
                "a2.OnDisable", "a3.OnDisable", "a4.OnDisable", "c1.OnDisable", "c2.OnDisable"};
  for (int round = 0; round < 3; ++round) {
    g_Log.clear();
    // Switching off comes first in each round because the previous step left both objects on.
    go.SetActive(false);
    EXPECT_EQ(graph.Validate(), "");
    EXPECT_EQ(g_Log, off) << "round " << round;
    EXPECT_FALSE(other.ActiveSelf());
    g_Log.clear();
    go.SetActive(true);
    EXPECT_EQ(graph.Validate(), "");
    EXPECT_EQ(g_Log, on) << "round " << round;
    EXPECT_TRUE(other.ActiveSelf());
  }
}

TEST_F(SceneGraphTest, HookInAChildNestsInsideTheWalkOverItsSiblings) {
  // The parent's walk is at the first of three children when the hook switches an
  // object with three children of its own; the walk must still reach c2 and c3.
  GameObject& other = graph.CreateObject("other");
  for (const char* tag : {"x1", "x2", "x3"}) {
    GameObject& child = graph.CreateObject(tag);
    child.GetTransform().SetParent(&other.GetTransform());
    EXPECT_EQ(graph.Validate(), "");
    child.AddComponent<Probe>(tag);
    EXPECT_EQ(graph.Validate(), "");
  }
  GameObject& parent = graph.CreateObject("parent");
  for (const char* tag : {"c1", "c2", "c3"}) {
    GameObject& child = graph.CreateObject(tag);
    child.GetTransform().SetParent(&parent.GetTransform());
    EXPECT_EQ(graph.Validate(), "");
    if (child.Name() == "c1")
      child.AddComponent<Toggler>(other);
    else
      child.AddComponent<Probe>(tag);
    EXPECT_EQ(graph.Validate(), "");
  }
  // Both objects were active while they were built, so their wake-up entries are dropped and each
  // round starts by switching off.
  for (int round = 0; round < 2; ++round) {
    g_Log.clear();
    parent.SetActive(false);
    EXPECT_EQ(graph.Validate(), "");
    EXPECT_EQ(g_Log, (Log{"t.OnDisable", "x1.OnDisable", "x2.OnDisable", "x3.OnDisable", "c2.OnDisable",
                          "c3.OnDisable"}))
        << "round " << round;
    g_Log.clear();
    parent.SetActive(true);
    EXPECT_EQ(graph.Validate(), "");
    EXPECT_EQ(g_Log, (Log{"t.OnEnable", "x1.OnEnable", "x2.OnEnable", "x3.OnEnable", "c2.OnEnable",
                          "c3.OnEnable"}))
        << "round " << round;
  }
}

TEST_F(SceneGraphTest, HookInAChildThatTogglesALaterSiblingIsSeenOnce) {
  // c1's hook switches c3 while the parent's walk is at c1; the walk then reaches
  // c3 already refreshed, so c3's hooks run once, before c2's.
  GameObject& parent = graph.CreateObject("parent");
  GameObject* children[3] = {};
  const char* tags[] = {"c1", "c2", "c3"};
  for (int i = 0; i < 3; ++i) {
    children[i] = &graph.CreateObject(tags[i]);
    children[i]->GetTransform().SetParent(&parent.GetTransform());
    EXPECT_EQ(graph.Validate(), "");
  }
  // Adding the toggler to an active child enables it right away and asks c3 to become active. It
  // already is, so the setup changes nothing.
  children[0]->AddComponent<Toggler>(*children[2]);
  EXPECT_EQ(graph.Validate(), "");
  children[1]->AddComponent<Probe>("c2");
  EXPECT_EQ(graph.Validate(), "");
  children[2]->AddComponent<Probe>("c3");
  EXPECT_EQ(graph.Validate(), "");
  g_Log.clear();
  parent.SetActive(false);
  EXPECT_EQ(graph.Validate(), "");
  EXPECT_EQ(g_Log, (Log{"t.OnDisable", "c3.OnDisable", "c2.OnDisable"}));
  // The hook cleared c3's own flag, so the parent alone could not bring it back. It is on again
  // below because the toggler's OnEnable sets it.
  EXPECT_FALSE(children[2]->ActiveSelf());
  g_Log.clear();
  parent.SetActive(true);
  EXPECT_EQ(graph.Validate(), "");
  EXPECT_EQ(g_Log, (Log{"t.OnEnable", "c3.OnEnable", "c2.OnEnable"}));
  EXPECT_TRUE(children[2]->ActiveSelf());
}

TEST_F(SceneGraphTest, ComponentsAreFoundByExactType) {
  GameObject& go = graph.CreateObject();
  Derived& d = go.AddComponent<Derived>();
  // A derived component does not answer to its base type. Code that looks for a base must not
  // expect to find subclasses.
  EXPECT_EQ(go.GetComponent<Base>(), nullptr);
  EXPECT_EQ(go.GetComponent<Derived>(), &d);
  // With both types on one object, a lookup by base has to pass over the derived component added
  // earlier.
  Base& b = go.AddComponent<Base>();
  EXPECT_EQ(go.GetComponent<Base>(), &b);
  EXPECT_EQ(graph.FindObjectOfType<Base>(), &b);
  EXPECT_EQ(graph.FindObjectsOfType<Derived>().size(), 1u);
}

TEST_F(SceneGraphTest, DestroyedObjectsReadAsNullThroughHandles) {
  GameObject& parent = graph.CreateObject("parent");
  GameObject& child = graph.CreateObject("child");
  child.GetTransform().SetParent(&parent.GetTransform());
  EXPECT_EQ(graph.Validate(), "");
  Handle<GameObject> hp(parent), hc(child);
  Handle<Probe> probe(child.AddComponent<Probe>("c"));
  // Destroying the parent takes the child and its components along, so all three handles must read
  // null at once, before anything is collected.
  graph.Destroy(parent);
  EXPECT_EQ(graph.Validate(), "");
  EXPECT_FALSE(hp);
  EXPECT_FALSE(hc);
  EXPECT_TRUE(probe == nullptr);
  EXPECT_EQ(graph.Find("parent"), nullptr);
  graph.CollectDestroyed();
  EXPECT_EQ(graph.Validate(), "");
  // The slot may be reused; the old handle still reads null.
  GameObject& again = graph.CreateObject("again");
  EXPECT_FALSE(hp);
  // A handle made now works while the old one stays null, so a handle can't be matched by its slot
  // alone.
  EXPECT_TRUE(Handle<GameObject>(again));
  EXPECT_EQ(g_Log, (Log{"c.Awake", "c.OnEnable", "c.OnDisable", "c.OnDestroy"}));
}

TEST_F(SceneGraphTest, ComponentMayDestroyItsObjectFromItsOwnHook) {
  GameObject& keep = graph.CreateObject("keep");
  GameObject& lazy = graph.CreateObject("lazy");
  lazy.SetActive(false);
  EXPECT_EQ(graph.Validate(), "");
  Handle<GameObject> hl(lazy);
  // Setting the function after AddComponent works only because the object is inactive: Awake has
  // not run yet and waits for SetActive.
  lazy.AddComponent<Probe>("l").onAwake = [this](Probe& self) { graph.Destroy(self.GetGameObject()); };
  lazy.SetActive(true);
  EXPECT_EQ(graph.Validate(), "");
  EXPECT_FALSE(hl);
  EXPECT_EQ(g_Log, (Log{"l.Awake", "l.OnDestroy"})) << "destroyed before it was ever enabled";
  graph.CollectDestroyed();
  EXPECT_EQ(graph.Validate(), "");
  // Only "keep" is left once the destroyed object has been collected.
  EXPECT_EQ(graph.ObjectCount(), 1u);
  EXPECT_TRUE(Handle<GameObject>(keep));
}

TEST_F(SceneGraphTest, DestroyingOneComponentLeavesTheObject) {
  GameObject& go = graph.CreateObject();
  Probe& p = go.AddComponent<Probe>();
  Handle<Probe> hp(p);
  // Removes the single component. Lookups on the object and across the graph must both stop
  // finding it, while the object's own handle stays valid.
  graph.Destroy(p);
  EXPECT_EQ(graph.Validate(), "");
  EXPECT_FALSE(hp);
  EXPECT_EQ(go.GetComponent<Probe>(), nullptr);
  EXPECT_EQ(graph.FindObjectOfType<Probe>(), nullptr);
  EXPECT_TRUE(Handle<GameObject>(go));
}

TEST_F(SceneGraphTest, ChildrenKeepOrderAndSiblingIndex) {
  Transform& root = graph.CreateObject("root").GetTransform();
  std::vector<Transform*> kids;
  for (const char* name : {"a", "b", "c"}) {
    kids.push_back(&graph.CreateObject(name).GetTransform());
    kids.back()->SetParent(&root);
  }
  // The order becomes c, a, b, which moves "a" from index 0 to 1.
  kids[2]->SetAsFirstSibling();
  EXPECT_EQ(graph.Validate(), "");
  EXPECT_EQ(root.GetChild(0).GetGameObject().Name(), "c");
  EXPECT_EQ(kids[0]->GetSiblingIndex(), 1u);
  // An index past the end is not an error but means the last place: the order is a, b, c again.
  kids[2]->SetSiblingIndex(99);
  EXPECT_EQ(graph.Validate(), "");
  EXPECT_EQ(kids[2]->GetSiblingIndex(), 2u);
  EXPECT_THROW(root.GetChild(3), std::out_of_range);
  // The root can't go under its own child, as this would close a loop in the hierarchy. The call
  // is refused with an exception.
  EXPECT_THROW(root.SetParent(kids[0]), std::invalid_argument);
  GameObject& gone = graph.CreateObject("gone");
  graph.Destroy(gone);
  EXPECT_EQ(graph.Validate(), "");
  // A destroyed object is refused as a parent too, even though it has not been collected yet and
  // its transform can still be reached.
  EXPECT_THROW(kids[0]->SetParent(&gone.GetTransform()), std::invalid_argument);
  kids[1]->SetParent(nullptr);
  EXPECT_EQ(graph.Validate(), "");
  EXPECT_EQ(root.ChildCount(), 2u);
  // The roots are "root" and the detached "b". The destroyed object no longer counts.
  EXPECT_EQ(graph.ActiveScene().RootCount(), 2u);
}

TEST_F(SceneGraphTest, WorldPoseComposesThroughParents) {
  Transform& parent = graph.CreateObject("p").GetTransform();
  parent.SetPosition({10, 0, 0});
  parent.SetEulerAngles({0, 0, 90});
  parent.SetLocalScale({2, 2, 2});
  Transform& child = graph.CreateObject("c").GetTransform();
  child.SetParent(&parent, false);
  EXPECT_EQ(graph.Validate(), "");
  child.SetLocalPosition({1, 0, 0});
  // The local point is scaled, turned and then moved: (1, 0, 0) becomes (2, 0, 0), a quarter turn
  // about z makes it (0, 2, 0), and the parent's position gives (10, 2, 0).
  const Vector3 p = child.Position();
  EXPECT_NEAR(p.x, 10.0f, 1e-5f);
  EXPECT_NEAR(p.y, 2.0f, 1e-5f);
  EXPECT_NEAR(child.EulerAngles().z, 90.0f, 1e-3f);
  // Re-parenting with world position stays keeps where it is.
  child.SetParent(nullptr, true);
  EXPECT_EQ(graph.Validate(), "");
  EXPECT_NEAR(child.LocalPosition().y, 2.0f, 1e-5f);
  EXPECT_NEAR(child.LocalScale().x, 2.0f, 1e-5f);
  // The same steps run backwards: (10, 2, 0) less the parent's position is (0, 2, 0), turned back
  // it is (2, 0, 0), and halved it is the original (1, 0, 0).
  child.SetParent(&parent, true);
  EXPECT_EQ(graph.Validate(), "");
  EXPECT_NEAR(child.LocalPosition().x, 1.0f, 1e-5f);
  EXPECT_NEAR(child.Position().y, 2.0f, 1e-5f);
}

TEST_F(SceneGraphTest, FindByNameAndPath) {
  GameObject& a = graph.CreateObject("a");
  GameObject& b = graph.CreateObject("b");
  GameObject& c = graph.CreateObject("c");
  b.GetTransform().SetParent(&a.GetTransform());
  EXPECT_EQ(graph.Validate(), "");
  c.GetTransform().SetParent(&b.GetTransform());
  EXPECT_EQ(graph.Validate(), "");
  // A bare name matches at any depth, but a path has to start at a root object, so "b/c" finds
  // nothing while "a/b/c" does. A leading slash is allowed and a trailing one is not.
  struct Case {
    const char* query;
    GameObject* expected;
  } cases[] = {{"c", &c}, {"a/b/c", &c}, {"/a/b", &b}, {"a", &a}, {"b/c", nullptr},
               {"a/x", nullptr}, {"a/", nullptr}, {"zz", nullptr}};
  for (const Case& k : cases) EXPECT_EQ(graph.Find(k.query), k.expected) << k.query;
  // This hides "c" as well, although its own flag is untouched: the graph-wide search goes by the
  // state in the hierarchy.
  b.SetActive(false);
  EXPECT_EQ(graph.Validate(), "");
  EXPECT_EQ(graph.Find("c"), nullptr);
  EXPECT_EQ(graph.Find("a/b/c"), nullptr);
  EXPECT_EQ(a.GetTransform().Find("b/c"), &c.GetTransform()) << "the transform search includes inactive ones";
}

TEST_F(SceneGraphTest, ScenesLoadAdditivelyAndKeptObjectsSurvive) {
  graph.RegisterScene("Logo", [](Scene&) { GameObject::Create("logo"); });
  graph.RegisterScene("1", [](Scene&) { GameObject::Create("menu"); });
  GameObject& kept = graph.CreateObject("kept");
  // Moves the object to the persistent scene, which is what lets it outlast the single-mode load
  // further down.
  kept.DontDestroyOnLoad();
  EXPECT_EQ(graph.Validate(), "");
  graph.LoadScene("Logo");
  EXPECT_EQ(graph.Validate(), "");
  graph.LoadScene("1", LoadSceneMode::Additive);
  EXPECT_EQ(graph.Validate(), "");
  EXPECT_NE(graph.Find("logo"), nullptr);
  EXPECT_NE(graph.Find("menu"), nullptr);
  EXPECT_TRUE(graph.UnloadScene("Logo"));
  // A scene that is no longer loaded is reported as false and does not throw.
  EXPECT_FALSE(graph.UnloadScene("Logo"));
  EXPECT_EQ(graph.Find("logo"), nullptr);
  EXPECT_EQ(graph.ActiveScene().Name(), "1");
  graph.LoadScene("Logo");  // single: "1" goes, kept stays
  EXPECT_EQ(graph.Find("menu"), nullptr);
  EXPECT_EQ(graph.Find("kept"), &kept);
  EXPECT_EQ(&kept.GetScene(), &graph.PersistentScene());
  try {
    graph.LoadScene("Nope");
    EXPECT_EQ(graph.Validate(), "");
    // Reached only if the load did not throw. FAIL leaves the test function at once.
    FAIL();
  } catch (const HostException& e) {
    EXPECT_NE(std::string(e.what()).find("Nope"), std::string::npos);
  }
  // The failed load must not have unloaded the scene that was active before it.
  EXPECT_EQ(graph.ActiveScene().Name(), "Logo");
}

TEST_F(SceneGraphTest, SceneBuilderHooksRunAfterTheWholeSceneExists) {
  bool sawSibling = false;
  graph.RegisterScene("s", [&](Scene&) {
    // The function is assigned after the component is added to an active object. This is in time
    // only because hooks wait until the builder has returned.
    GameObject::Create("first").AddComponent<Probe>("f").onAwake = [&](Probe&) {
      sawSibling = GameObject::Find("second") != nullptr;
    };
    GameObject::Create("second");
    // Checked inside the builder, after both objects have been made: an Awake run at creation
    // would already have left an entry.
    EXPECT_EQ(g_Log, Log{});
  });
  graph.LoadScene("s");
  EXPECT_EQ(graph.Validate(), "");
  EXPECT_TRUE(sawSibling);
}

TEST_F(SceneGraphTest, LookupFromAwakeFindsTheComponentBeingAdded) {
  // What a self-creating singleton relies on: the new component is findable from
  // its own creation hook.
  Probe* seen = nullptr;
  GameObject& go = graph.CreateObject("single");
  // Built by hand so that the function is in place before the component is added. The object is
  // active, so Awake runs inside AddComponent, and a function set afterwards would come too late.
  auto probe = std::make_unique<Probe>();
  probe->onAwake = [&](Probe&) { seen = graph.FindObjectOfType<Probe>(); };
  Component& added = go.AddComponent(std::move(probe));
  EXPECT_EQ(seen, &added);
}

TEST_F(SceneGraphTest, GraphsNestAsCurrent) {
  EXPECT_EQ(&SceneGraph::Current(), &graph);
  {
    // A new graph becomes the current one for as long as it lives, and its destruction brings the
    // outer one back. Static calls such as GameObject::Create go to whichever is current.
    SceneGraph inner;
    EXPECT_EQ(&SceneGraph::Current(), &inner);
    GameObject::Create("inner");
    EXPECT_EQ(graph.Find("inner"), nullptr);
  }
  EXPECT_EQ(&SceneGraph::Current(), &graph);
}

TEST_F(SceneGraphTest, TheDefaultEngineLeavesTheProgramsGraphCurrent) {
  GameObject& mine = graph.CreateObject("mine");
  Engine::Current().GetTime();  // may make the process default engine
  // Had the default engine's graph made itself current, static lookups would now miss the objects
  // of this test's graph.
  EXPECT_EQ(&SceneGraph::Current(), &graph);
  EXPECT_EQ(GameObject::Find("mine"), &mine);
}

#ifndef NDEBUG
TEST_F(SceneGraphTest, UseAfterDestroyIsCaughtInDebugBuilds) {
  GameObject& go = graph.CreateObject();
  Handle<GameObject> h(go);
  graph.Destroy(go);
  EXPECT_EQ(graph.Validate(), "");
  // EXPECT_DEATH runs the statement in a separate process and matches the text against its error
  // output. The object has been destroyed but not collected, so its memory is still there for the
  // check to read.
  EXPECT_DEATH((void)h->Name(), "destroyed");
}
#endif

}  // namespace

namespace {

// Objects made with no graph of the program's own go to the process default graph
// and live until the process ends (TeardownTest checks that it ends cleanly).
TEST(DefaultGraphTest, ObjectsMadeWithoutAGraphLiveUntilExit) {
  // The name is unusual because the default graph is shared by the whole process and the lookup
  // below must not meet another object.
  GameObject& go = Host::GameObject::Create("kept-until-exit");
  // Leaves a live camera component in the default graph, so that process exit has a component to
  // tear down and not just a bare object.
  go.AddComponent<Host::VirtualCamera>();
  EXPECT_EQ(Host::GameObject::Find("kept-until-exit"), &go);
}

}  // namespace
