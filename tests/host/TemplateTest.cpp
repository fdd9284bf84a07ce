/*
 * Exercises JSON object templates, file-based resource loading and bundle layouts. A template
 * passes two stages: Parse checks the node structure and throws HostException naming the bad
 * place, while Instantiate looks up component types and reads their fields, so an unknown type or
 * bad component field comes up only there. Label exposes what the field reader delivered and
 * counts its Awake calls in a global. The resource and layout tests write small files to a
 * temporary folder and load them back.
 */
#include "platform/host/scene/GameObjectTemplate.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/host/camera/Camera.h"
#include "platform/host/scene/ComponentRegistry.h"
#include "platform/host/engine/Engine.h"
#include "platform/host/engine/FrameDriver.h"
#include "platform/host/engine/HostException.h"
#include "platform/host/scene/LayerMask.h"
#include "platform/host/assets/Resources.h"
#include "platform/host/assets/TextAsset.h"
#include "tests/support/TempFolder.h"
#include "tools/bundletool/BundleLayout.h"

namespace {

using namespace Host;
using Corvane::Testing::TempFolder;
namespace fs = std::filesystem;

// Outlives the fixture, so SetUp puts it back to zero before each test.
int g_Awakes = 0;

class Label : public Component {
 public:
  std::string text;
  int size = 0;

 protected:
  void Awake() override {
    ++g_Awakes;
    // Hooks run once the whole tree exists.
    EXPECT_NE(GetTransform().Root().Find("Body/Head"), nullptr);
  }
};

class TemplateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g_Awakes = 0;
    // The registry is not reached through the engine, so each test's SetUp registers the same name
    // again. AllowOnly rejects keys such as font, yet type and enabled pass without being listed.
    // Absent text and size are accepted too, as on the Head label.
    ComponentRegistry::Instance().Register<Label>("Label", [](Label& l, const JsonFields& f) {
      f.AllowOnly({"text", "size"});
      l.text = f.String("text");
      l.size = f.Int("size");
    });
  }
  Engine engine;
};

// Four nodes: Player, Body, Head and Text_Name. The Label on Head is disabled and sits on an
// inactive object, so one instance of the tree gives one Awake, from the Label on Player.
constexpr const char* kPlayer = R"({
  "type": "SceneObject", "name": "Player", "layer": "Player", "position": [1, 2, 0], "scale": [2, 2, 1],
  "components": [{"type": "Label", "text": "hi", "size": 3}],
  "children": [
    {"name": "Body", "children": [{"name": "Head", "active": false,
       "components": [{"type": "Label", "enabled": false}, {"type": "Camera", "orthographicSize": 5.4}]}]},
    {"name": "Text_Name", "rotation": [0, 0, 90]}
  ]})";

TEST_F(TemplateTest, InstancesAreIndependentDeepCopies) {
  auto tpl = GameObjectTemplate::Parse(kPlayer, "Player.json");
  EXPECT_EQ(tpl->NodeCount(), 4u);
  GameObject& a = tpl->Instantiate();
  GameObject& b = tpl->Instantiate(&a.GetTransform());
  EXPECT_EQ(a.Name(), "Player");
  EXPECT_EQ(a.Layer(), LayerMask::NameToLayer("Player"));
  EXPECT_EQ(a.GetTransform().LocalPosition(), (Vector3{1, 2, 0}));
  EXPECT_EQ(a.GetComponent<Label>()->text, "hi");
  EXPECT_EQ(a.GetComponent<Label>()->size, 3);
  Transform* head = a.GetTransform().Find("Body/Head");
  ASSERT_NE(head, nullptr);
  EXPECT_FALSE(head->GetGameObject().ActiveSelf());
  EXPECT_FALSE(head->GetGameObject().GetComponent<Label>()->Enabled());
  EXPECT_FLOAT_EQ(head->GetGameObject().GetComponent<Camera>()->OrthographicSize(), 5.4f);
  EXPECT_NEAR(a.GetTransform().Find("Text_Name")->LocalEulerAngles().z, 90.0f, 1e-3f);
  a.GetComponent<Label>()->text = "changed";
  EXPECT_EQ(b.GetComponent<Label>()->text, "hi");
  EXPECT_EQ(&b.GetTransform().Parent()->GetGameObject(), &a);
  EXPECT_EQ(g_Awakes, 2) << "only the active labels wake";
}

TEST_F(TemplateTest, BadTemplatesNameThePlace) {
  struct Case {
    const char* json;
    const char* mentions;
  } cases[] = {
      {"{", "not valid JSON"},
      {R"({"name": "x", "colour": 1})", "x.json:/colour: unknown field"},
      {R"({"name": 5})", "/name: must be a string"},
      {R"({"position": [1, 2]})", "/position: must be an array of 3"},
      {R"({"children": [{"active": "yes"}]})", "/children/0/active"},
      {R"({"components": [{"text": "no type"}]})", "/components/0: missing component type"},
      {R"({"type": "Sprite"})", "/type"},
      {R"({"layer": "Nowhere"})", "/layer: names no layer"},
      {R"({"layer": 40})", "/layer: must be 0 to 31"},
  };
  for (const Case& c : cases) {
    try {
      GameObjectTemplate::Parse(c.json, "x.json");
      ADD_FAILURE() << c.json;
    } catch (const HostException& e) {
      EXPECT_NE(std::string(e.what()).find(c.mentions), std::string::npos) << e.what();
    }
  }
  // Well-formed JSON with 101 nested nodes, one outer and 100 from the loop, so the throw comes
  // from the depth and not from the syntax.
  std::string deep = R"({"children": [)";
  for (int i = 0; i < 100; ++i) deep += R"({"children": [)";
  for (int i = 0; i < 100; ++i) deep += "]}";
  deep += "]}";
  EXPECT_THROW(GameObjectTemplate::Parse(deep, "deep.json"), HostException);
}

TEST_F(TemplateTest, FailedInstantiationLeavesNothingBehind) {
  struct Case {
    const char* json;
    const char* mentions;
  } cases[] = {
      {R"({"children": [{"components": [{"type": "NoSuchThing"}]}]})", "unknown component type 'NoSuchThing'"},
      {R"({"children": [{"components": [{"type": "Label", "size": "big"}]}]})", "/children/0/components/0/size"},
      {R"({"components": [{"type": "Label", "font": "x"}]})", "font: unknown field"},
  };
  for (const Case& c : cases) {
    // Parse stands outside the try, so these templates have to parse; an exception here would end
    // the test instead of being matched.
    auto tpl = GameObjectTemplate::Parse(c.json, "t.json");
    try {
      tpl->Instantiate();
      ADD_FAILURE() << c.json;
    } catch (const HostException& e) {
      EXPECT_NE(std::string(e.what()).find(c.mentions), std::string::npos) << e.what();
    }
    engine.Graph().CollectDestroyed();
    EXPECT_EQ(engine.Graph().ObjectCount(), 0u) << c.json;
    // The counter is not reset between cases, so zero means that no case woke a Label, not even
    // the third, whose Label sits on the active root: hooks wait until the whole tree is built.
    EXPECT_EQ(g_Awakes, 0);
  }
}

class ResourcesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root = folder / "host_test_resources";
    fs::create_directories(root / "Json");
    fs::create_directories(root / "Login");
    // Each stream is a temporary that closes at the end of its statement, so the contents are
    // written out before a test loads them.
    std::ofstream(root / "Json" / "AssetPackage.json") << R"([{"id": 2000}])";
    std::ofstream(root / "Login" / "GameConfig.xml") << "<GameConfig/>";
    std::ofstream(root / "Login" / "Broken.json") << R"({"type": "AudioClip", "length": "long"})";
    Resources::SetRoot(root);
  }
  // Declared before the engine so that it is destroyed after it, and the files outlast the
  // resources loaded from them.
  TempFolder folder{"host"};
  Engine engine;  // the resources are the engine's
  fs::path root;
};

TEST_F(ResourcesTest, LoadsByPathWithoutExtensionThroughACache) {
  auto table = Resources::Load<TextAsset>("Json/AssetPackage");
  ASSERT_TRUE(table);
  EXPECT_EQ(table->Text(), R"([{"id": 2000}])");
  EXPECT_EQ(Resources::Load("Json/AssetPackage"), table);
  EXPECT_EQ(Resources::Load<TextAsset>("Login/GameConfig")->Text(), "<GameConfig/>");
  EXPECT_EQ(Resources::CachedCount(), 2u);
  // This pointer would keep its asset in use. The GameConfig one was a temporary that is already
  // gone, so both cache entries can be unloaded.
  table.reset();
  EXPECT_EQ(Resources::UnloadUnusedAssets(), 2u);
  // The second path leads back to a file that exists, so null there means that the form of the
  // path is refused, not that the file is missing. A file that is found but has bad content throws
  // instead, as Broken.json does.
  for (const char* path : {"Json/Missing", "../host_test_resources/Json/AssetPackage", "/etc/passwd", "Json\\AssetPackage", ""})
    EXPECT_EQ(Resources::Load(path), nullptr) << path;
  EXPECT_THROW(Resources::Load("Login/Broken"), HostException);
}

TEST_F(ResourcesTest, AsyncLoadIsDoneInALaterFrame) {
  auto request = Resources::LoadAsync("Login/GameConfig");
  EXPECT_FALSE(request->IsDone());
  EXPECT_EQ(request->GetAsset(), nullptr);
  engine.Driver().Step(0.02f);
  EXPECT_TRUE(request->IsDone());
  EXPECT_TRUE(std::dynamic_pointer_cast<TextAsset>(request->GetAsset()));
}

TEST(BundleLayoutTest, DependenciesOfDependenciesComeFirstAndCyclesFail) {
  TempFolder folder("host");
  const fs::path file = folder / "host_test_layout.json";
  std::ofstream(file) << R"({"manifest": "Android", "bundles": [
      {"name": "common"}, {"name": "skin", "dependencies": ["common"]},
      {"name": "game1", "dependencies": ["skin", "common"]}]})";
  const auto layout = BundleTool::BundleLayout::Read(file);
  // game1 names skin before common, but skin needs common, so common comes first. It is listed
  // once although it is reached both directly and through skin.
  EXPECT_EQ(layout.AllDependencies().at("game1"), (std::vector<std::string>{"common", "skin"}));
  struct Case {
    const char* layout;
    const char* mentions;
  } cases[] = {
      {R"({"bundles": [{"name": "a", "dependencies": ["b"]}, {"name": "b", "dependencies": ["a"]}]})", "cycle"},
      {R"({"bundles": [{"name": "a", "dependencies": ["zz"]}]})", "unknown bundle 'zz'"},
      {R"({"bundles": [{"name": "../a"}]})", "plain file name"},
      {R"({"bundles": [{"name": "a", "assets": [{"name": "x", "file": "../../etc/passwd"}]}]})", "relative path"},
      {R"({"bundles": [{"name": "a"}, {"name": "a"}]})", "twice"},
  };
  for (const Case& c : cases) {
    std::ofstream(file) << c.layout;
    try {
      BundleTool::BundleLayout::Read(file);
      ADD_FAILURE() << c.layout;
    } catch (const HostException& e) {
      EXPECT_NE(std::string(e.what()).find(c.mentions), std::string::npos) << e.what();
    }
  }
}

}  // namespace
