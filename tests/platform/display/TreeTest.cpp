/*
 * Checks the links between display objects: the order of children, moves between parents, the
 * count of removals, lookups by name, the walk up to a stage, and bounds. The fixture tests start
 * from a root holding a, b and c in that order, change the tree, and compare the children's names,
 * bottom first, with the order expected. Removal counts are checked beside the order because a
 * move within one parent must leave them alone, while leaving a parent must raise them.
 */
#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/display/DisplayTestUtil.h"
#include "platform/display/Stage.h"

namespace sv {
namespace {

using test::childNames;
using test::makeClip;

// Googletest builds a new fixture for each test, so no test sees another's changes. The fixture
// keeps its own shared pointers to the children, so one that has left root can still be examined.
struct Tree : ::testing::Test {
  std::shared_ptr<DisplayObject> root = makeClip("root");
  std::shared_ptr<DisplayObject> a = makeClip("a"), b = makeClip("b"), c = makeClip("c");
  void SetUp() override {
    root->addChild(a);
    root->addChild(b);
    root->addChild(c);
  }
};

TEST_F(Tree, AddChildPutsOnTopAndReAddBringsToTopWithoutCountingARemoval) {
  EXPECT_EQ(childNames(*root), "a,b,c");
  EXPECT_EQ(a->parent(), root.get());
  root->addChild(a);
  EXPECT_EQ(childNames(*root), "b,c,a");
  EXPECT_EQ(a->removalCount(), 0u);
}

TEST_F(Tree, AddingAChildOfAnotherParentMovesItAndCountsTheRemoval) {
  auto other = makeClip("other");
  other->addChild(b);
  EXPECT_EQ(childNames(*root), "a,c");
  EXPECT_EQ(childNames(*other), "b");
  EXPECT_EQ(b->parent(), other.get());
  EXPECT_EQ(b->removalCount(), 1u);
}

TEST_F(Tree, AddChildAtClampsTheIndex) {
  struct Case {
    int index;
    const char* order;
  };
  // Each round inserts a new d and takes it out again, so every index is tried on a,b,c. With
  // three children, -5 becomes 0 and 99 becomes 3, the end.
  for (const Case& k : {Case{-5, "d,a,b,c"}, Case{1, "a,d,b,c"}, Case{99, "a,b,c,d"}}) {
    auto d = makeClip("d");
    root->addChildAt(d, k.index);
    EXPECT_EQ(childNames(*root), k.order) << "index " << k.index;
    root->removeChild(*d);
  }
}

TEST_F(Tree, SetChildIndexReordersAndClamps) {
  root->setChildIndex(*c, 0);
  EXPECT_EQ(childNames(*root), "c,a,b");
  root->setChildIndex(*c, 50);
  EXPECT_EQ(childNames(*root), "a,b,c");
  EXPECT_EQ(c->removalCount(), 0u);
  EXPECT_EQ(root->childIndex(*b), 1);
}

// A child kept on top stays over whatever is added, moved or brought back
// later, until it is let go or leaves.
TEST_F(Tree, AChildKeptOnTopStaysOverLaterChildren) {
  root->keepOnTop(a);
  EXPECT_EQ(childNames(*root), "b,c,a") << "brought up at once";
  auto d = makeClip("d"), e = makeClip("e");
  root->addChild(d);
  EXPECT_EQ(childNames(*root), "b,c,d,a");
  root->addChildAt(e, 99);
  EXPECT_EQ(childNames(*root), "b,c,d,e,a");
  root->addChildAt(e, 0);
  EXPECT_EQ(childNames(*root), "e,b,c,d,a") << "below it, an index means what it says";
  // Re-adding b gives e,c,d,b,a, and moving c to 50 then gives e,d,b,c,a: both stop just under a.
  root->addChild(b);
  root->setChildIndex(*c, 50);
  EXPECT_EQ(childNames(*root), "e,d,b,c,a") << "re-added and moved: still beneath";
  root->addChild(a);
  EXPECT_EQ(childNames(*root), "e,d,b,c,a");

  root->removeChild(*a);
  root->addChild(d);
  EXPECT_EQ(childNames(*root), "e,b,c,d") << "gone, it holds nothing down";
  root->addChild(a);
  // The order is e,b,c,d,a here. With nothing kept on top, adding e again lifts it from the bottom
  // to above a.
  root->keepOnTop(nullptr);
  root->addChild(e);
  EXPECT_EQ(childNames(*root), "b,c,d,a,e") << "let go";
}

TEST_F(Tree, RemoveChildReturnsItAndCounts) {
  auto kept = root->removeChild(*b);
  EXPECT_EQ(kept, b);
  EXPECT_EQ(b->parent(), nullptr);
  EXPECT_EQ(b->removalCount(), 1u);
  EXPECT_EQ(childNames(*root), "a,c");
}

TEST_F(Tree, RemovingANonChildChangesNothing) {
  auto stranger = makeClip("stranger");
  auto grandchild = makeClip("g");
  a->addChild(grandchild);
  EXPECT_EQ(root->removeChild(*stranger), nullptr);
  // Only direct children count: g sits under a, so root must refuse it and leave its link to a as
  // it was.
  EXPECT_EQ(root->removeChild(*grandchild), nullptr);
  EXPECT_EQ(childNames(*root), "a,b,c");
  EXPECT_EQ(grandchild->parent(), a.get());
  EXPECT_EQ(grandchild->removalCount(), 0u);
}

TEST_F(Tree, RemoveAllChildrenAndRemoveFromParentCountEachRemoval) {
  // c leaves by itself first, so removeAllChildren meets only a and b, and c's count must stay at
  // 1.
  c->removeFromParent();
  root->removeAllChildren();
  EXPECT_EQ(root->numChildren(), 0);
  for (auto* o : {a.get(), b.get(), c.get()}) {
    EXPECT_EQ(o->parent(), nullptr) << o->name;
    EXPECT_EQ(o->removalCount(), 1u) << o->name;
  }
}

TEST_F(Tree, DestroyedParentDetachesItsChildren) {
  // a and c live on through the fixture's pointers, so their link to the parent must be cleared or
  // it would dangle.
  root.reset();
  EXPECT_EQ(a->parent(), nullptr);
  EXPECT_EQ(c->parent(), nullptr);
}

TEST_F(Tree, AnObjectCannotBecomeItsOwnAncestor) {
  auto g = makeClip("g");
  a->addChild(g);
  log::Capture capture;
  // Would close the ring root, a, g, root. This call and the two after it must leave the tree as
  // it was and report to the log, so the capture is started before them.
  g->addChild(root);
  a->addChild(a);
  a->addChild(nullptr);
  EXPECT_EQ(root->parent(), nullptr);
  EXPECT_EQ(childNames(*g), "");
  EXPECT_EQ(childNames(*a), "g");
  EXPECT_TRUE(capture.contains("loop"));
  EXPECT_TRUE(capture.contains("null"));
}

TEST_F(Tree, ContainsCoversItselfAndDescendantsOnly) {
  auto g = makeClip("g");
  b->addChild(g);
  EXPECT_TRUE(root->contains(g.get()));
  EXPECT_TRUE(b->contains(b.get()));
  EXPECT_FALSE(a->contains(g.get()));
  EXPECT_FALSE(g->contains(b.get()));
  EXPECT_FALSE(root->contains(nullptr));
}

TEST_F(Tree, LookupsByNameSearchDirectChildrenOnly) {
  auto deep = makeClip("deep");
  auto twin = makeClip("b");
  b->addChild(deep);
  root->addChild(twin);
  EXPECT_EQ(root->findChild("b"), b.get());  // first match
  EXPECT_EQ(root->findChild("deep"), nullptr);
  EXPECT_EQ(&root->child("c"), c.get());
  EXPECT_EQ(root->findPath("b.deep"), deep.get());
  EXPECT_EQ(root->findPath("b"), b.get());
  // Each path fails in its own way: a has no child deep, deep has no child x, and a dot at either
  // end leaves a step without a name. A partial match must not be returned in place of null.
  for (const char* path : {"a.deep", "b.deep.x", "", "b.", ".b", "nothing"})
    EXPECT_EQ(root->findPath(path), nullptr) << path;
}

TEST_F(Tree, MissingChildErrorNamesParentAndChild) {
  try {
    root->child("startGameButton");
    FAIL() << "no exception";
  } catch (const MissingChildError& e) {
    const std::string what = e.what();
    EXPECT_NE(what.find("root"), std::string::npos) << what;
    EXPECT_NE(what.find("startGameButton"), std::string::npos) << what;
  }
  // a exists but is a clip, so asking for it as a Shape must fail just as a missing name does.
  EXPECT_THROW(root->child<Shape>("a"), MissingChildError);
}

TEST(TreeStage, StageIsFoundByWalkingUp) {
  Stage stage;
  auto clip = makeClip("clip");
  auto inner = makeClip("inner");
  clip->addChild(inner);
  EXPECT_EQ(inner->stage(), nullptr);
  stage.addChild(clip);
  EXPECT_EQ(inner->stage(), &stage);
  EXPECT_EQ(stage.stage(), &stage);
  // Nothing is done to inner itself; its answer changes because its ancestor left the stage.
  clip->removeFromParent();
  EXPECT_EQ(inner->stage(), nullptr);
}

TEST(TreeBounds, UnionOfOwnAndVisibleChildrenInOwnCoordinates) {
  auto clip = makeClip("clip", 500, 500);
  auto s1 = test::makeShape("s1", 10, 20, 30, 40);
  auto s2 = test::makeShape("s2", -5, 0, 10, 10);
  auto hidden = test::makeShape("hidden", 200, 200, 10, 10);
  hidden->visible = false;
  auto nested = makeClip("nested", 100, 100);
  nested->addChild(test::makeShape("n", 1, 2, 3, 4));
  for (auto& o : {std::shared_ptr<DisplayObject>(s1), std::shared_ptr<DisplayObject>(s2),
                  std::shared_ptr<DisplayObject>(hidden), nested})
    clip->addChild(o);
  // The clip's own position, 500,500, plays no part. The shapes span x 10 to 40 and -5 to 5, and
  // the nested one 101 to 104, so x runs from -5 to 104, 109 wide; y runs from 0 to 106. The
  // hidden shape would have stretched both to 210.
  EXPECT_EQ(clip->bounds(), (Rect{-5, 0, 109, 106}));
  EXPECT_EQ(makeClip("empty")->bounds(), Rect{});
}

}  // namespace
}  // namespace sv
