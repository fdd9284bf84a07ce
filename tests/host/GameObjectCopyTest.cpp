/*
 * Exercises GameObject::Instantiate against one sample tree, checking that a copy carries the
 * values over, shares nothing that a later change could leak through, and leaves no trace when it
 * fails. MakeRow builds the tree afresh for each use, and the tests then read the copy by path and
 * component type. Marker reports from inside Awake whether the copied children were already there.
 * Fixed and DerivedMarker are the two component kinds that must make the copy throw. The graph's
 * Validate, which gives an empty string when it finds nothing wrong, is asked after each change of
 * structure and once more at teardown.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "platform/host/assets/SkeletonData.h"
#include "platform/host/engine/HostException.h"
#include "platform/host/present/ParticleSystem.h"
#include "platform/host/present/SkeletonAnimation.h"
#include "platform/host/present/SpriteRenderer.h"
#include "platform/host/present/TextMesh.h"
#include "platform/host/scene/GameObject.h"
#include "platform/host/scene/SceneGraph.h"

namespace {

using namespace Host;

// Copyable; checks in Awake that the whole copy exists.
class Marker : public Component {
 public:
  std::string tag;
  int awakes = 0;
  bool sawChild = false;
  std::unique_ptr<Component> Clone() const override {
    // The copy constructor brings the tag along with the counters, so the counters are set back
    // here. Without that, the copy would start from the original's one Awake and the test could
    // not tell its own Awake from the inherited count.
    auto copy = std::make_unique<Marker>(*this);
    copy->awakes = 0;
    copy->sawChild = false;
    return copy;
  }

 protected:
  void Awake() override {
    ++awakes;
    // MakeRow adds the marker before Icon exists, so the original stores false here. A true value
    // can therefore come only from an Awake that ran once the copied children were in place.
    sawChild = GetTransform().Root().Find("Icon/Leaf") != nullptr;
  }
};
class Fixed : public Component {};            // no copy step
// The inherited Clone builds a plain Marker, so a copy made through it would lose the derived
// type. The tests expect this to be refused rather than silently accepted.
class DerivedMarker : public Marker {};       // inherits Marker's copy step

class GameObjectCopyTest : public ::testing::Test {
 protected:
  void TearDown() override { EXPECT_EQ(graph.Validate(), ""); }

  // Row (at 1,2,0, layer 5) with a sprite and a marker; child Icon (inactive) with
  // a text; grandchild Leaf with a skeleton and a disabled particle system.
  GameObject& MakeRow() {
    GameObject& row = graph.CreateObject("Row");
    row.GetTransform().SetLocalPosition({1, 2, 0});
    row.SetLayer(5);
    auto& sprite = row.AddComponent<SpriteRenderer>();
    sprite.SetSortingOrder(3);
    sprite.SetSize({2, 1});
    sprite.GetMaterial().SetFloat("_Fade", 0.5f);
    row.AddComponent<Marker>().tag = "row";
    GameObject& icon = graph.CreateObject("Icon");
    // With false the child keeps its local values instead of its world pose. The local position
    // set next then puts Icon at world (1, 2, 0) + (0, 1, 0) = (1, 3, 0), which the loose copy is
    // later compared with.
    icon.GetTransform().SetParent(&row.GetTransform(), false);
    icon.GetTransform().SetLocalPosition({0, 1, 0});
    icon.AddComponent<TextMesh>().SetText("x3");
    // Switching Icon off makes Leaf inactive in the hierarchy while Leaf's own flag stays true.
    // The copy has to reproduce both flags as they are, not the combined result.
    icon.SetActive(false);
    GameObject& leaf = graph.CreateObject("Leaf");
    leaf.GetTransform().SetParent(&icon.GetTransform(), false);
    auto data = std::make_shared<SkeletonData>();
    // One animation of 0.5 s with no events is enough to make the skeleton data usable, which the
    // copy's Valid check depends on.
    data->animations.push_back({"animation", 0.5f, {}});
    auto& skeleton = leaf.AddComponent<SkeletonAnimation>();
    skeleton.SetSkeletonData(data);
    skeleton.SetSortingOrder(7);
    auto& particles = leaf.AddComponent<ParticleSystem>();
    particles.SetStartSize(0.5f, 2.0f);
    particles.SetEnabled(false);
    EXPECT_EQ(graph.Validate(), "");
    return row;
  }

  SceneGraph graph;
};

TEST_F(GameObjectCopyTest, CopyHasItsOwnComponentsAndChildren) {
  GameObject& row = MakeRow();
  GameObject& copy = GameObject::Instantiate(row);
  EXPECT_EQ(graph.Validate(), "");

  EXPECT_NE(&copy, &row);
  EXPECT_EQ(copy.Name(), "Row");
  EXPECT_EQ(copy.Layer(), 5);
  EXPECT_EQ(copy.GetTransform().Parent(), nullptr);
  EXPECT_EQ(copy.GetTransform().Position(), Vector3(1, 2, 0));
  auto* sprite = copy.GetComponent<SpriteRenderer>();
  ASSERT_NE(sprite, nullptr);
  EXPECT_NE(sprite, row.GetComponent<SpriteRenderer>());
  EXPECT_EQ(sprite->SortingOrder(), 3);
  EXPECT_EQ(sprite->Size(), Vector2(2, 1));
  EXPECT_FLOAT_EQ(sprite->GetMaterial().GetFloat("_Fade"), 0.5f);
  ASSERT_NE(copy.GetComponent<Marker>(), nullptr);
  EXPECT_EQ(copy.GetComponent<Marker>()->tag, "row");
  // Exactly one Awake: zero would mean the copy never woke, and two would mean that the count was
  // carried over or the hook ran twice.
  EXPECT_EQ(copy.GetComponent<Marker>()->awakes, 1);
  EXPECT_TRUE(copy.GetComponent<Marker>()->sawChild);

  Transform* icon = copy.GetTransform().Find("Icon");
  ASSERT_NE(icon, nullptr);
  EXPECT_FALSE(icon->GetGameObject().ActiveSelf());
  EXPECT_EQ(icon->LocalPosition(), Vector3(0, 1, 0));
  EXPECT_EQ(icon->GetGameObject().GetComponent<TextMesh>()->Text(), "x3");
  Transform* leaf = copy.GetTransform().Find("Icon/Leaf");
  ASSERT_NE(leaf, nullptr);
  auto* skeleton = leaf->GetGameObject().GetComponent<SkeletonAnimation>();
  ASSERT_NE(skeleton, nullptr);
  EXPECT_TRUE(skeleton->Valid());
  EXPECT_EQ(skeleton->SortingOrder(), 7);
  auto* particles = leaf->GetGameObject().GetComponent<ParticleSystem>();
  ASSERT_NE(particles, nullptr);
  EXPECT_FALSE(particles->Enabled());
  EXPECT_FLOAT_EQ(particles->StartSizeMax(), 2.0f);

  // Changing the copy leaves the original.
  sprite->GetMaterial().SetFloat("_Fade", 1.0f);
  sprite->SetSortingOrder(9);
  icon->GetGameObject().GetComponent<TextMesh>()->SetText("x2");
  // Renaming the copied Icon breaks the path "Icon/Leaf" in the copy, so the same lookup
  // succeeding on the original below shows that the two trees have separate objects. The pointers
  // icon and leaf were fetched earlier and don't depend on the name.
  icon->GetGameObject().SetName("Gone");
  leaf->GetGameObject().SetActive(false);
  EXPECT_EQ(graph.Validate(), "");
  EXPECT_FLOAT_EQ(row.GetComponent<SpriteRenderer>()->GetMaterial().GetFloat("_Fade"), 0.5f);
  EXPECT_EQ(row.GetComponent<SpriteRenderer>()->SortingOrder(), 3);
  ASSERT_NE(row.GetTransform().Find("Icon/Leaf"), nullptr);
  EXPECT_EQ(row.GetTransform().Find("Icon")->GetGameObject().GetComponent<TextMesh>()->Text(), "x3");
  EXPECT_TRUE(row.GetTransform().Find("Icon/Leaf")->GetGameObject().ActiveSelf());
  EXPECT_EQ(row.GetComponent<Marker>()->awakes, 1);

  graph.Destroy(copy);
  EXPECT_EQ(graph.Validate(), "");
  EXPECT_FALSE(row.IsDestroyed());
}

TEST_F(GameObjectCopyTest, CopyUnderAParentKeepsTheLocalPose) {
  GameObject& row = MakeRow();
  GameObject& list = graph.CreateObject("List");
  list.GetTransform().SetLocalPosition({0, 10, 0});
  GameObject& copy = GameObject::Instantiate(row, &list.GetTransform());
  EXPECT_EQ(graph.Validate(), "");
  EXPECT_EQ(copy.GetTransform().Parent(), &list.GetTransform());
  EXPECT_EQ(copy.GetTransform().LocalPosition(), Vector3(1, 2, 0));
  // The local pose is kept and the parent's offset comes on top: y is 10 + 2 = 12.
  EXPECT_EQ(copy.GetTransform().Position(), Vector3(1, 12, 0));

  // A child copied as a root stays where it was in the world.
  Transform& icon = *row.GetTransform().Find("Icon");
  GameObject& loose = GameObject::Instantiate(icon.GetGameObject());
  EXPECT_EQ(graph.Validate(), "");
  EXPECT_EQ(loose.GetTransform().Parent(), nullptr);
  // There is no parent here, so the world position is what is kept: y is 2 from the row plus 1
  // from Icon, not the local 1 alone.
  EXPECT_EQ(loose.GetTransform().Position(), Vector3(1, 3, 0));

  // Copying under its own child copies the tree as it was, once.
  GameObject& nested = GameObject::Instantiate(row, &icon);
  EXPECT_EQ(graph.Validate(), "");
  // Icon now holds Leaf and the new copy. The copy's own Icon holds just Leaf, because the new
  // object must not be picked up while the tree it is being attached to is still being copied.
  EXPECT_EQ(icon.ChildCount(), 2u);
  EXPECT_EQ(nested.GetTransform().Find("Icon")->ChildCount(), 1u);
}

TEST_F(GameObjectCopyTest, ComponentThatCannotBeCopiedFailsTheCopyNamingIt) {
  struct Case {
    const char* what;
    std::function<void(GameObject&)> add;
    const char* typeName;
  };
  const Case cases[] = {
      {"no copy step", [](GameObject& go) { go.AddComponent<Fixed>(); }, "Fixed"},
      {"inherited copy step", [](GameObject& go) { go.AddComponent<DerivedMarker>(); }, "DerivedMarker"},
  };
  for (const auto& c : cases) {
    GameObject& row = MakeRow();
    // The component goes on the deepest object, so the copy fails two levels below the object
    // passed in, and the message has to name that inner object instead of the root.
    c.add(row.GetTransform().Find("Icon/Leaf")->GetGameObject());
    // Taken after MakeRow, so the row itself is counted and any difference afterwards comes from
    // the failed copy.
    const size_t before = graph.ActiveScene().RootCount();
    try {
      GameObject::Instantiate(row);
      // Reached only when nothing was thrown. ADD_FAILURE records the case and goes on, so the
      // other case still runs.
      ADD_FAILURE() << c.what;
    } catch (const HostException& e) {
      // Searching for "DerivedMarker" also rejects a message that names only the base class, since
      // "Marker" alone does not contain it.
      EXPECT_NE(std::string(e.what()).find(c.typeName), std::string::npos) << c.what << ": " << e.what();
      EXPECT_NE(std::string(e.what()).find("'Leaf'"), std::string::npos) << e.what();
    }
    EXPECT_EQ(graph.Validate(), "");
    // A half-built copy would show up here as one more root object.
    EXPECT_EQ(graph.ActiveScene().RootCount(), before) << c.what;
    graph.Destroy(row);
  }
}

}  // namespace
