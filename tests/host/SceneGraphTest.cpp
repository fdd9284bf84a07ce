#include "platform/host/SceneGraph.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/host/Engine.h"
#include "platform/host/Handle.h"
#include "platform/host/HostException.h"
#include "platform/host/VirtualCamera.h"

namespace {


using namespace Host;

std::vector<std::string> g_Log;

// Logs every hook as "<tag>.<hook>".
class Probe : public Component {
 public:
  explicit Probe(std::string tag = "p") : m_Tag(std::move(tag)) {}
  std::function<void(Probe&)> onAwake;

 protected:
  void Awake() override {
    g_Log.push_back(m_Tag + ".Awake");
    if (onAwake) onAwake(*this);
  }
  void OnEnable() override { g_Log.push_back(m_Tag + ".OnEnable"); }
  void OnDisable() override { g_Log.push_back(m_Tag + ".OnDisable"); }
  void OnDestroy() override { g_Log.push_back(m_Tag + ".OnDestroy"); }

 private:
  std::string m_Tag;
};

class Base : public Component {};
class Derived : public Base {};

class SceneGraphTest : public ::testing::Test {
 protected:
  void SetUp() override { g_Log.clear(); }
  SceneGraph graph;
};

using Log = std::vector<std::string>;

TEST_F(SceneGraphTest, HooksFollowActivationEnableAndDestroy) {
  GameObject& go = graph.CreateObject("a");
  go.SetActive(false);
  Probe& p = go.AddComponent<Probe>();
  EXPECT_EQ(g_Log, Log{}) << "an inactive object wakes nothing";
  go.SetActive(true);
  EXPECT_EQ(g_Log, (Log{"p.Awake", "p.OnEnable"}));
  p.SetEnabled(false);
  p.SetEnabled(true);
  go.SetActive(false);
  graph.Destroy(go);
  EXPECT_EQ(g_Log, (Log{"p.Awake", "p.OnEnable", "p.OnDisable", "p.OnEnable", "p.OnDisable", "p.OnDestroy"}));
}

TEST_F(SceneGraphTest, ParentActivationReachesChildren) {
  GameObject& parent = graph.CreateObject("parent");
  GameObject& child = graph.CreateObject("child");
  child.GetTransform().SetParent(&parent.GetTransform());
  child.AddComponent<Probe>("c");
  parent.SetActive(false);
  EXPECT_TRUE(child.ActiveSelf());
  EXPECT_FALSE(child.ActiveInHierarchy());
  parent.SetActive(true);
  EXPECT_EQ(g_Log, (Log{"c.Awake", "c.OnEnable", "c.OnDisable", "c.OnEnable"}));
}

TEST_F(SceneGraphTest, ComponentsAreFoundByExactType) {
  GameObject& go = graph.CreateObject();
  Derived& d = go.AddComponent<Derived>();
  EXPECT_EQ(go.GetComponent<Base>(), nullptr);
  EXPECT_EQ(go.GetComponent<Derived>(), &d);
  Base& b = go.AddComponent<Base>();
  EXPECT_EQ(go.GetComponent<Base>(), &b);
  EXPECT_EQ(graph.FindObjectOfType<Base>(), &b);
  EXPECT_EQ(graph.FindObjectsOfType<Derived>().size(), 1u);
}

TEST_F(SceneGraphTest, DestroyedObjectsReadAsNullThroughHandles) {
  GameObject& parent = graph.CreateObject("parent");
  GameObject& child = graph.CreateObject("child");
  child.GetTransform().SetParent(&parent.GetTransform());
  Handle<GameObject> hp(parent), hc(child);
  Handle<Probe> probe(child.AddComponent<Probe>("c"));
  graph.Destroy(parent);
  EXPECT_FALSE(hp);
  EXPECT_FALSE(hc);
  EXPECT_TRUE(probe == nullptr);
  EXPECT_EQ(graph.Find("parent"), nullptr);
  graph.CollectDestroyed();
  // The slot may be reused; the old handle still reads null.
  GameObject& again = graph.CreateObject("again");
  EXPECT_FALSE(hp);
  EXPECT_TRUE(Handle<GameObject>(again));
  EXPECT_EQ(g_Log, (Log{"c.Awake", "c.OnEnable", "c.OnDisable", "c.OnDestroy"}));
}

TEST_F(SceneGraphTest, ComponentMayDestroyItsObjectFromItsOwnHook) {
  GameObject& keep = graph.CreateObject("keep");
  GameObject& lazy = graph.CreateObject("lazy");
  lazy.SetActive(false);
  Handle<GameObject> hl(lazy);
  lazy.AddComponent<Probe>("l").onAwake = [this](Probe& self) { graph.Destroy(self.GetGameObject()); };
  lazy.SetActive(true);
  EXPECT_FALSE(hl);
  EXPECT_EQ(g_Log, (Log{"l.Awake", "l.OnDestroy"})) << "destroyed before it was ever enabled";
  graph.CollectDestroyed();
  EXPECT_EQ(graph.ObjectCount(), 1u);
  EXPECT_TRUE(Handle<GameObject>(keep));
}

TEST_F(SceneGraphTest, DestroyingOneComponentLeavesTheObject) {
  GameObject& go = graph.CreateObject();
  Probe& p = go.AddComponent<Probe>();
  Handle<Probe> hp(p);
  graph.Destroy(p);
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
  kids[2]->SetAsFirstSibling();
  EXPECT_EQ(root.GetChild(0).GetGameObject().Name(), "c");
  EXPECT_EQ(kids[0]->GetSiblingIndex(), 1u);
  kids[2]->SetSiblingIndex(99);
  EXPECT_EQ(kids[2]->GetSiblingIndex(), 2u);
  EXPECT_THROW(root.GetChild(3), std::out_of_range);
  EXPECT_THROW(root.SetParent(kids[0]), std::invalid_argument);
  GameObject& gone = graph.CreateObject("gone");
  graph.Destroy(gone);
  EXPECT_THROW(kids[0]->SetParent(&gone.GetTransform()), std::invalid_argument);
  kids[1]->SetParent(nullptr);
  EXPECT_EQ(root.ChildCount(), 2u);
  EXPECT_EQ(graph.ActiveScene().RootCount(), 2u);
}

TEST_F(SceneGraphTest, WorldPoseComposesThroughParents) {
  Transform& parent = graph.CreateObject("p").GetTransform();
  parent.SetPosition({10, 0, 0});
  parent.SetEulerAngles({0, 0, 90});
  parent.SetLocalScale({2, 2, 2});
  Transform& child = graph.CreateObject("c").GetTransform();
  child.SetParent(&parent, false);
  child.SetLocalPosition({1, 0, 0});
  const Vector3 p = child.Position();
  EXPECT_NEAR(p.x, 10.0f, 1e-5f);
  EXPECT_NEAR(p.y, 2.0f, 1e-5f);
  EXPECT_NEAR(child.EulerAngles().z, 90.0f, 1e-3f);
  // Re-parenting with world position stays keeps where it is.
  child.SetParent(nullptr, true);
  EXPECT_NEAR(child.LocalPosition().y, 2.0f, 1e-5f);
  EXPECT_NEAR(child.LocalScale().x, 2.0f, 1e-5f);
  child.SetParent(&parent, true);
  EXPECT_NEAR(child.LocalPosition().x, 1.0f, 1e-5f);
  EXPECT_NEAR(child.Position().y, 2.0f, 1e-5f);
}

TEST_F(SceneGraphTest, FindByNameAndPath) {
  GameObject& a = graph.CreateObject("a");
  GameObject& b = graph.CreateObject("b");
  GameObject& c = graph.CreateObject("c");
  b.GetTransform().SetParent(&a.GetTransform());
  c.GetTransform().SetParent(&b.GetTransform());
  struct Case {
    const char* query;
    GameObject* expected;
  } cases[] = {{"c", &c}, {"a/b/c", &c}, {"/a/b", &b}, {"a", &a}, {"b/c", nullptr},
               {"a/x", nullptr}, {"a/", nullptr}, {"zz", nullptr}};
  for (const Case& k : cases) EXPECT_EQ(graph.Find(k.query), k.expected) << k.query;
  b.SetActive(false);
  EXPECT_EQ(graph.Find("c"), nullptr);
  EXPECT_EQ(graph.Find("a/b/c"), nullptr);
  EXPECT_EQ(a.GetTransform().Find("b/c"), &c.GetTransform()) << "the transform search includes inactive ones";
}

TEST_F(SceneGraphTest, ScenesLoadAdditivelyAndKeptObjectsSurvive) {
  graph.RegisterScene("Logo", [](Scene&) { GameObject::Create("logo"); });
  graph.RegisterScene("1", [](Scene&) { GameObject::Create("menu"); });
  GameObject& kept = graph.CreateObject("kept");
  kept.DontDestroyOnLoad();
  graph.LoadScene("Logo");
  graph.LoadScene("1", LoadSceneMode::Additive);
  EXPECT_NE(graph.Find("logo"), nullptr);
  EXPECT_NE(graph.Find("menu"), nullptr);
  EXPECT_TRUE(graph.UnloadScene("Logo"));
  EXPECT_FALSE(graph.UnloadScene("Logo"));
  EXPECT_EQ(graph.Find("logo"), nullptr);
  EXPECT_EQ(graph.ActiveScene().Name(), "1");
  graph.LoadScene("Logo");  // single: "1" goes, kept stays
  EXPECT_EQ(graph.Find("menu"), nullptr);
  EXPECT_EQ(graph.Find("kept"), &kept);
  EXPECT_EQ(&kept.GetScene(), &graph.PersistentScene());
  try {
    graph.LoadScene("Nope");
    FAIL();
  } catch (const HostException& e) {
    EXPECT_NE(std::string(e.what()).find("Nope"), std::string::npos);
  }
  EXPECT_EQ(graph.ActiveScene().Name(), "Logo");
}

TEST_F(SceneGraphTest, SceneBuilderHooksRunAfterTheWholeSceneExists) {
  bool sawSibling = false;
  graph.RegisterScene("s", [&](Scene&) {
    GameObject::Create("first").AddComponent<Probe>("f").onAwake = [&](Probe&) {
      sawSibling = GameObject::Find("second") != nullptr;
    };
    GameObject::Create("second");
    EXPECT_EQ(g_Log, Log{});
  });
  graph.LoadScene("s");
  EXPECT_TRUE(sawSibling);
}

TEST_F(SceneGraphTest, LookupFromAwakeFindsTheComponentBeingAdded) {
  // What a self-creating singleton relies on: the new component is findable from
  // its own creation hook.
  Probe* seen = nullptr;
  GameObject& go = graph.CreateObject("single");
  auto probe = std::make_unique<Probe>();
  probe->onAwake = [&](Probe&) { seen = graph.FindObjectOfType<Probe>(); };
  Component& added = go.AddComponent(std::move(probe));
  EXPECT_EQ(seen, &added);
}

TEST_F(SceneGraphTest, GraphsNestAsCurrent) {
  EXPECT_EQ(&SceneGraph::Current(), &graph);
  {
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
  EXPECT_EQ(&SceneGraph::Current(), &graph);
  EXPECT_EQ(GameObject::Find("mine"), &mine);
}

#ifndef NDEBUG
TEST_F(SceneGraphTest, UseAfterDestroyIsCaughtInDebugBuilds) {
  GameObject& go = graph.CreateObject();
  Handle<GameObject> h(go);
  graph.Destroy(go);
  EXPECT_DEATH((void)h->Name(), "destroyed");
}
#endif

}  // namespace

namespace {

// Objects made with no graph of the program's own go to the process default graph
// and live until the process ends (TeardownTest checks that it ends cleanly).
TEST(DefaultGraphTest, ObjectsMadeWithoutAGraphLiveUntilExit) {
  GameObject& go = Host::GameObject::Create("kept-until-exit");
  go.AddComponent<Host::VirtualCamera>();
  EXPECT_EQ(Host::GameObject::Find("kept-until-exit"), &go);
}

}  // namespace
