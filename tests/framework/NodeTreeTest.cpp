/*
 * Builds small trees of behaviour nodes and checks how passes and edits travel through them. Each
 * node logs its own call before the base class passes it on to the children, so the log shows the
 * order of the walk. The tests own the nodes; the tree only links them. Several tests edit the
 * tree from a callback in the middle of an update.
 */
#include "framework/CNodeBehaviour.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/RootBehaviour.h"
#include "framework/Trigger.h"

namespace {
using namespace Corvane;

class Node : public CNodeBehaviour {
 public:
  Node(std::string* log, std::string tag) : m_Log(log), m_Tag(std::move(tag)) {}
  bool Init() override {
    Note("I");
    return CNodeBehaviour::Init();
  }
  bool Shut() override {
    Note("S");
    return CNodeBehaviour::Shut();
  }
  void Update(float dt) override {
    Note("U");
    // Runs before the base class visits the children, so edits made here already count for this
    // node's own pass.
    if (onUpdate) onUpdate();
    CNodeBehaviour::Update(dt);
  }
  std::function<void()> onUpdate;

 private:
  void Note(const char* phase) { *m_Log += phase + m_Tag + " "; }
  std::string* m_Log;
  std::string m_Tag;
};
class SubNode : public Node {
  using Node::Node;
};

std::vector<CNodeBehaviour*> ChildrenOf(const CNodeBehaviour& n) {
  return {n.Childs().begin(), n.Childs().end()};
}

class NodeTreeTest : public ::testing::Test {
 protected:
  std::string log;
  Node root{&log, "r"}, a{&log, "a"}, b{&log, "b"}, c{&log, "c"};
  void AddThree() {
    root.Add(&a);
    root.Add(&b);
    root.Add(&c);
  }
};

TEST_F(NodeTreeTest, PassesRunInInsertionOrderAndShutInReverse) {
  AddThree();
  root.Init();
  root.Update(0.1f);
  root.Shut();
  EXPECT_EQ(log, "Ir Ia Ib Ic Ur Ua Ub Uc Sr Sc Sb Sa ");
  EXPECT_EQ(a.Parent(), &root);
}

// A node has at most one parent, and the first one stays: other.Add(&a) changes nothing while a
// belongs to root.
TEST_F(NodeTreeTest, AddIgnoresNullAndNodesWithAParent) {
  Node other{&log, "o"};
  root.Add(&a);
  root.Add(nullptr);
  other.Add(&a);
  EXPECT_EQ(a.Parent(), &root);
  EXPECT_TRUE(other.Childs().empty());
  EXPECT_EQ(root.Childs().size(), 1u);
}

TEST_F(NodeTreeTest, RemoveOnlyTakesOwnChildren) {
  Node other{&log, "o"};
  root.Add(&a);
  other.Remove(&a);
  EXPECT_EQ(a.Parent(), &root);
  root.Remove(&a);
  EXPECT_EQ(a.Parent(), nullptr);
  EXPECT_TRUE(root.Childs().empty());
  a.RemoveSelf();  // no parent: nothing
}

TEST_F(NodeTreeTest, RemoveAllDetachesOnlyChildren) {
  root.Add(&a);
  a.Add(&b);
  root.RemoveAll();
  EXPECT_EQ(a.Parent(), nullptr);
  EXPECT_EQ(b.Parent(), &a);
  EXPECT_EQ(ChildrenOf(a), std::vector<CNodeBehaviour*>{&b});
}

// Clear takes the whole subtree apart, where RemoveAll cuts only the first level. The log shows
// that no node got a Shut call on the way.
TEST_F(NodeTreeTest, ClearDismantlesTheSubtreeWithoutShut) {
  root.Add(&a);
  a.Add(&b);
  a.Add(&c);
  root.Clear();
  for (CNodeBehaviour* n : {&root, &a, &b, &c}) {
    EXPECT_EQ(n->Parent(), nullptr);
    EXPECT_TRUE(n->Childs().empty());
  }
  EXPECT_EQ(log, "");
}

TEST_F(NodeTreeTest, GetCNodeMatchesExactClassAmongDirectChildren) {
  SubNode sub{&log, "s"};
  Node grandchild{&log, "g"};
  root.Add(&sub);
  sub.Add(&grandchild);
  // sub derives from Node but is not exactly a Node, and grandchild is one but sits a level too
  // deep, so nothing matches.
  EXPECT_EQ(root.GetCNode<Node>(), nullptr);
  EXPECT_EQ(root.GetCNode<SubNode>(), &sub);
  root.Add(&a);
  EXPECT_EQ(root.GetCNode<Node>(), &a);
}

TEST_F(NodeTreeTest, ChildAppendedDuringAPassIsReached) {
  root.Add(&a);
  a.onUpdate = [&] { root.Add(&b); };
  root.Update(0);
  EXPECT_EQ(log, "Ur Ua Ub ");
}

// Once b has removed itself the walk has no next sibling to go to, so c is not updated. In the
// second pass the children are a and c; a removes c, and the walk ends after a.
TEST_F(NodeTreeTest, ChildRemovedWhileCalledEndsThePass) {
  AddThree();
  b.onUpdate = [&] { b.RemoveSelf(); };
  root.Update(0);
  EXPECT_EQ(log, "Ur Ua Ub ");
  log.clear();
  a.onUpdate = [&] { root.Remove(&c); };  // a later sibling: the pass goes on without it
  root.Update(0);
  EXPECT_EQ(log, "Ur Ua ");
}

TEST_F(NodeTreeTest, DestroyedNodesLeaveNoDanglingLinks) {
  auto doomed = std::make_unique<Node>(&log, "d");
  root.Add(&a);
  root.Add(doomed.get());
  root.Add(&c);
  doomed->Add(&b);
  // Destroying the node unlinks it on both sides: root goes from a straight to c, and b loses its
  // parent.
  a.onUpdate = [&] { doomed.reset(); };
  root.Update(0);
  EXPECT_EQ(log, "Ur Ua Uc ");
  EXPECT_EQ(b.Parent(), nullptr);
  EXPECT_EQ(ChildrenOf(root), (std::vector<CNodeBehaviour*>{&a, &c}));
}

TEST(RootBehaviour, GivesTheOwner) {
  int world = 0;
  RootBehaviour<int> root(&world);
  EXPECT_EQ(root.Owner(), &world);
}

// Init sets the trigger times to 1, and a count of 0 disarms the trigger. The child logs nothing,
// because neither Init nor Shut is passed on to it.
TEST(Trigger, InitArmsOnceAndDoesNotReachChildren) {
  std::string log;
  Trigger t;
  Node child{&log, "c"};
  t.Add(&child);
  EXPECT_FALSE(t.HasTrigger());
  EXPECT_TRUE(t.Init());
  EXPECT_EQ(t.TriggerTimes(), 1);
  EXPECT_TRUE(t.HasTrigger());
  t.TriggerTimes(0);
  EXPECT_FALSE(t.HasTrigger());
  t.Shut();
  EXPECT_EQ(log, "");
}

}  // namespace
