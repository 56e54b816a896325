/*
 * Feeds pointer coordinates to a Stage and checks what reaches its display tree: which object is
 * hit, how the event bubbles from there through the parents to the stage, when moves give Over and
 * Out, and where a press puts the focus. Most handlers record names as text, so one expected list
 * shows the path, the hit object and the order together. Several tests change the tree or the
 * listeners from inside a handler, which a dispatch has to survive.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/display/DisplayTestUtil.h"
#include "platform/display/Stage.h"

namespace sv {
namespace {

using test::makeClip;
using test::makeShape;

// --- which object a press reaches ---

struct HitCase {
  const char* name;
  // Fills a fresh stage. The local pointers end with the function, so the tree alone keeps the
  // scene alive for the press.
  std::function<void(Stage&)> build;
  // The press position, in stage coordinates.
  double x, y;
  const char* expected;  // name of the event target
};

// Listens on the stage, where the event ends its bubbling, and reads target instead of
// currentTarget, which would be the stage each time. "(none)" means that no Down arrived and
// "(null)" that it came without a target, so a failure tells the two apart.
std::string pressTarget(const HitCase& k) {
  Stage stage;
  k.build(stage);
  std::string target = "(none)";
  stage.addPointerListener(PointerEventType::Down, "probe",
                           [&](const PointerEvent& e) { target = e.target ? e.target->name : "(null)"; });
  stage.pointerDown(k.x, k.y);
  return target;
}

TEST(HitTesting, PressReachesTheExpectedObject) {
  const std::vector<HitCase> cases = {
      {"topmost of two overlapping wins",
       [](Stage& s) {
         s.addChild(makeShape("low", 0, 0, 100, 100));
         s.addChild(makeShape("high", 50, 50, 100, 100));
       },
       60, 60, "high"},
      {"lower one still hit outside the overlap",
       [](Stage& s) {
         s.addChild(makeShape("low", 0, 0, 100, 100));
         s.addChild(makeShape("high", 50, 50, 100, 100));
       },
       10, 10, "low"},
      {"hidden parent hides its children",
       [](Stage& s) {
         s.addChild(makeShape("under", 0, 0, 100, 100));
         auto clip = makeClip("hidden");
         // The clip lies on top and its child covers the pressed point, so "under" can win only if
         // the whole subtree is left out.
         clip->visible = false;
         clip->addChild(makeShape("inside", 0, 0, 100, 100));
         s.addChild(clip);
       },
       10, 10, "under"},
      {"mouseChildren=false reports the parent",
       [](Stage& s) {
         auto store = makeClip("store10", 200, 100);
         // The press at 210,110 is 10,10 inside the clip and lands on the picture. The picture's
         // area still makes the clip hittable, but the clip is named as the target in its place.
         store->mouseChildren = false;
         auto pic = std::make_shared<Bitmap>(test::solidPicture(40, 30, 0xff884422));
         pic->name = "picture";
         store->addChild(pic);
         s.addChild(store);
       },
       210, 110, "store10"},
      {"mouseEnabled=false on a child lets the press through",
       [](Stage& s) {
         s.addChild(makeShape("beneath", 0, 0, 100, 100));
         auto label = makeShape("label", 0, 0, 100, 100);
         label->mouseEnabled = false;
         s.addChild(label);
       },
       50, 50, "beneath"},
      {"mouseEnabled=false on a parent still lets its children be hit",
       [](Stage& s) {
         auto panel = makeShape("panel", 0, 0, 300, 300);
         panel->mouseEnabled = false;
         panel->addChild(makeShape("button", 10, 10, 50, 20));
         s.addChild(panel);
       },
       20, 15, "button"},
      {"disabled parent itself is not hit",
       [](Stage& s) {
         auto panel = makeShape("panel", 0, 0, 300, 300);
         // 200,200 is inside the panel but outside the button. The panel's own area is passed
         // over, so the press falls through to the stage.
         panel->mouseEnabled = false;
         panel->addChild(makeShape("button", 10, 10, 50, 20));
         s.addChild(panel);
       },
       200, 200, "stage"},
      {"opaque full-screen shape blocks what lies beneath",
       [](Stage& s) {
         s.addChild(makeShape("button", 100, 100, 80, 30));
         // The fill's alpha is 0xc0, so the button would show through, yet the shape still takes
         // the press: translucency does not let it pass.
         s.addChild(makeShape("dimmer", 0, 0, Stage::kWidth, Stage::kHeight, 0xc0000000));
       },
       120, 110, "dimmer"},
      {"empty area goes to the stage", [](Stage& s) { s.addChild(makeShape("box", 0, 0, 10, 10)); }, 500, 500, "stage"},
      {"a container without own content is not hit itself",
       [](Stage& s) {
         // The children cover 100 to 110 and 190 to 200 on both axes, and 150,150 lies in the gap.
         // The box around all children does not count as the clip's own area.
         auto clip = makeClip("clip", 100, 100);
         clip->addChild(makeShape("a", 0, 0, 10, 10));
         clip->addChild(makeShape("b", 90, 90, 10, 10));
         s.addChild(clip);
       },
       150, 150, "stage"},
      {"parent offsets move the child's area",
       [](Stage& s) {
         auto clip = makeClip("clip", 100, 0);
         // In stage coordinates the shape starts at 100 + 10 = 110 and ends before 120, so 115 is
         // inside.
         clip->addChild(makeShape("shifted", 10, 0, 10, 10));
         s.addChild(clip);
       },
       115, 5, "shifted"},
      {"the right and bottom edges are outside", [](Stage& s) { s.addChild(makeShape("box", 0, 0, 10, 10)); }, 10, 5,
       "stage"},
      {"a scaled bitmap is hit over its scaled box",
       [](Stage& s) {
         auto bmp = std::make_shared<Bitmap>(test::solidPicture(10, 10, 0xffffffff));
         bmp->name = "big";
         // The 10 x 10 picture becomes 30 x 20, which makes 29,19 the last pixel inside. Without
         // the scale the box would end at 10.
         bmp->scaleX = 3;
         bmp->scaleY = 2;
         s.addChild(bmp);
       },
       29, 19, "big"},
      {"deepest object in nested clips",
       [](Stage& s) {
         auto outer = makeClip("outer", 10, 10);
         auto inner = makeShape("inner", 10, 10, 50, 50);
         // Offsets add up to 10 + 10 + 5 = 25, so this shape covers 25 up to 30 and holds 26,26.
         // The point is in "inner" too, so a child must win over its parent's own area.
         inner->addChild(makeShape("deepest", 5, 5, 5, 5));
         outer->addChild(inner);
         s.addChild(outer);
       },
       26, 26, "deepest"},
  };
  // The name is printed on failure, because the loop gives each scene the same source line.
  for (const auto& k : cases) EXPECT_EQ(pressTarget(k), k.expected) << k.name;
}

// --- bubbling ---

struct Recorder {
  std::vector<std::string> calls;
  // Entries read tag:currentTarget<target, for example "store:store10<picture". The handler
  // captures this and the bare tag pointer, so the recorder must stay in place, and the tag alive,
  // for as long as the listener can run.
  PointerHandler on(const char* tag) {
    return [this, tag](const PointerEvent& e) {
      calls.push_back(std::string(tag) + ":" + e.currentTarget->name + "<" + e.target->name);
    };
  }
};

struct Bubbling : ::testing::Test {
  Stage stage;
  // The clip sits at 200,100 with a 40 x 30 picture at its origin. A press at 210,110 therefore
  // hits the picture and passes through picture, clip and stage.
  std::shared_ptr<DisplayObject> store = makeClip("store10", 200, 100);
  std::shared_ptr<Bitmap> pic = std::make_shared<Bitmap>(test::solidPicture(40, 30, 0xff884422));
  Recorder rec;
  void SetUp() override {
    pic->name = "picture";
    store->addChild(pic);
    stage.addChild(store);
  }
};

TEST_F(Bubbling, EventsTravelFromTheHitUpToTheStage) {
  for (auto type : {PointerEventType::Down, PointerEventType::Up}) {
    pic->addPointerListener(type, "p", rec.on("pic"));
    store->addPointerListener(type, "s", rec.on("store"));
    stage.addPointerListener(type, "st", rec.on("stage"));
  }
  stage.pointerDown(210, 110);
  stage.pointerUp(211, 111);
  const std::vector<std::string> expected = {"pic:picture<picture", "store:store10<picture", "stage:stage<picture",
                                             "pic:picture<picture", "store:store10<picture", "stage:stage<picture"};
  EXPECT_EQ(rec.calls, expected);
}

TEST_F(Bubbling, EventCarriesTypeAndStageCoordinates) {
  std::vector<PointerEvent> seen;
  store->addPointerListener(PointerEventType::Up, "s", [&](const PointerEvent& e) { seen.push_back(e); });
  // No press comes first: an Up is delivered without one. Both coordinates are exact in binary, so
  // they can be compared for equality.
  stage.pointerUp(215.5, 120.25);
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].type, PointerEventType::Up);
  EXPECT_EQ(seen[0].stageX, 215.5);
  EXPECT_EQ(seen[0].stageY, 120.25);
}

TEST_F(Bubbling, ListenersAreKeyedByTypeAndId) {
  store->addPointerListener(PointerEventType::Down, "click", rec.on("first"));
  store->addPointerListener(PointerEventType::Down, "click", rec.on("second"));  // ignored
  store->addPointerListener(PointerEventType::Down, "other", rec.on("other"));
  store->addPointerListener(PointerEventType::Up, "click", rec.on("up"));
  EXPECT_TRUE(store->hasPointerListener(PointerEventType::Up, "click"));
  stage.pointerDown(210, 110);
  EXPECT_EQ(rec.calls, (std::vector<std::string>{"first:store10<picture", "other:store10<picture"}));

  rec.calls.clear();
  // Removal needs both type and id, so "other" for Down and "click" for Up stay registered.
  store->removePointerListener(PointerEventType::Down, "click");
  EXPECT_FALSE(store->hasPointerListener(PointerEventType::Down, "click"));
  EXPECT_TRUE(store->hasPointerListener(PointerEventType::Up, "click"));
  stage.pointerDown(210, 110);
  stage.pointerUp(210, 110);
  EXPECT_EQ(rec.calls, (std::vector<std::string>{"other:store10<picture", "up:store10<picture"}));

  rec.calls.clear();
  store->removeAllPointerListeners();
  stage.pointerDown(210, 110);
  EXPECT_TRUE(rec.calls.empty());
}

TEST_F(Bubbling, HandlerThatTearsDownTheTreeDoesNotCrash) {
  // The picture's handler takes its clip off the stage and lets go of every
  // other reference: the rest of the bubble must still run on live objects.
  std::weak_ptr<DisplayObject> storeAlive = store;
  std::weak_ptr<Bitmap> picAlive = pic;
  pic->addPointerListener(PointerEventType::Down, "closer", [&](const PointerEvent& e) {
    rec.calls.push_back("closer");
    // This removes the handler that is running, which then goes on to use its captures. The
    // dispatch has to keep it alive until it returns, and must also skip "late", which is next on
    // the same object.
    e.target->removeAllPointerListeners();
    stage.removeAllChildren();
    // With the tree emptied and the fixture's pointers reset, only the dispatch can still hold the
    // clip and the picture. The path must be fixed before the first handler runs, or "store" would
    // not be called after its clip has left the stage.
    store.reset();
    pic.reset();
  });
  pic->addPointerListener(PointerEventType::Down, "late", rec.on("late"));  // removed by "closer"
  storeAlive.lock()->addPointerListener(PointerEventType::Down, "s", rec.on("store"));
  stage.addPointerListener(PointerEventType::Down, "st", rec.on("stage"));
  stage.pointerDown(210, 110);
  EXPECT_EQ(rec.calls, (std::vector<std::string>{"closer", "store:store10<picture", "stage:stage<picture"}));
  // Both objects must be gone once pointerDown has returned, so nothing may keep the path beyond
  // the dispatch.
  EXPECT_TRUE(storeAlive.expired());
  EXPECT_TRUE(picAlive.expired());
  stage.pointerDown(210, 110);  // nothing left to hit
  EXPECT_EQ(rec.calls.back(), "stage:stage<stage");
}

TEST_F(Bubbling, HandlerThatRemovesItselfAndAddsAnotherDuringDispatch) {
  store->addPointerListener(PointerEventType::Down, "once", [&](const PointerEvent&) {
    rec.calls.push_back("once");
    // The closure is still used on the next line, so removing it from the list must not destroy it
    // while it runs.
    store->removePointerListener(PointerEventType::Down, "once");
    // An addition made during a dispatch takes effect from the next press. The first press logs
    // "once" alone; the second finds it removed and runs "added".
    store->addPointerListener(PointerEventType::Down, "added", rec.on("added"));
  });
  stage.pointerDown(210, 110);
  EXPECT_EQ(rec.calls, (std::vector<std::string>{"once"}));
  stage.pointerDown(210, 110);
  EXPECT_EQ(rec.calls, (std::vector<std::string>{"once", "added:store10<picture"}));
}

// --- over / out ---

struct Hover : ::testing::Test {
  Stage stage;
  // The shapes cover x from 0 to 100 and from 200 to 300, with bare stage between them. The
  // listeners sit on the stage and see both shapes' events by bubbling.
  std::shared_ptr<Shape> left = makeShape("left", 0, 0, 100, 100);
  std::shared_ptr<Shape> right = makeShape("right", 200, 0, 100, 100);
  Recorder rec;
  void SetUp() override {
    stage.addChild(left);
    stage.addChild(right);
    stage.addPointerListener(PointerEventType::Over, "over", rec.on("over"));
    stage.addPointerListener(PointerEventType::Out, "out", rec.on("out"));
  }
};

TEST_F(Hover, OutThenOverWhenTheDeepestHitChanges) {
  stage.pointerMove(10, 10);
  stage.pointerMove(20, 20);  // same object: nothing
  stage.pointerMove(210, 10);
  // Leaving a shape for the bare stage gives an Out but no Over, as the stage is not reported as
  // entered.
  stage.pointerMove(150, 10);  // empty stage
  stage.pointerMove(160, 10);
  const std::vector<std::string> expected = {"over:stage<left", "out:stage<left", "over:stage<right",
                                             "out:stage<right"};
  EXPECT_EQ(rec.calls, expected);
}

TEST_F(Hover, OverAndOutBubbleThroughParents) {
  auto clip = makeClip("clip");
  auto inner = makeShape("inner", 400, 0, 50, 50);
  clip->addChild(inner);
  stage.addChild(clip);
  clip->addPointerListener(PointerEventType::Over, "o", rec.on("clipOver"));
  clip->addPointerListener(PointerEventType::Out, "o", rec.on("clipOut"));
  stage.pointerMove(410, 10);
  // The Out finishes its way up through the clip and the stage before the Over for "left" begins.
  stage.pointerMove(10, 10);
  const std::vector<std::string> expected = {"clipOver:clip<inner", "over:stage<inner", "clipOut:clip<inner",
                                             "out:stage<inner", "over:stage<left"};
  EXPECT_EQ(rec.calls, expected);
}

TEST_F(Hover, NoOutForAnObjectThatIsGone) {
  stage.pointerMove(10, 10);
  stage.removeChild(*left);
  // Now neither the tree nor the fixture holds "left", though it was the last object entered. The
  // next move must drop the Out and still send the Over for "right".
  left.reset();
  stage.pointerMove(210, 10);
  EXPECT_EQ(rec.calls, (std::vector<std::string>{"over:stage<left", "over:stage<right"}));
}

// --- focus by pointer ---

class FocusBox : public Shape {
 public:
  bool focusable() const override { return true; }
  void focusChanged(bool has) override { log.push_back(name + (has ? "+" : "-")); }
  // Each box has its own log, so the checks show what each was told but not the order between the
  // two.
  std::vector<std::string> log;
};

TEST(PointerFocus, PressMovesFocusToTheFocusableObjectOrAncestor) {
  Stage stage;
  auto field = std::make_shared<FocusBox>();
  field->name = "field";
  field->width = field->height = 50;
  // Covers 5 to 15 inside the field, so the press at 7,7 hits the label. The label does not take
  // focus, and the search goes on to its parent.
  auto label = makeShape("label", 5, 5, 10, 10);
  field->addChild(label);
  auto other = std::make_shared<FocusBox>();
  other->name = "other";
  other->x = 100;
  other->width = other->height = 50;
  stage.addChild(field);
  stage.addChild(other);

  stage.pointerDown(7, 7);  // on the label inside the field
  EXPECT_EQ(stage.focus(), field.get());
  stage.pointerDown(110, 10);
  EXPECT_EQ(stage.focus(), other.get());
  stage.pointerDown(600, 600);  // nothing focusable: focus stays
  EXPECT_EQ(stage.focus(), other.get());
  // The loss came from the press on "other". The press on empty stage added nothing to either log.
  EXPECT_EQ(field->log, (std::vector<std::string>{"field+", "field-"}));
  EXPECT_EQ(other->log, (std::vector<std::string>{"other+"}));
}

}  // namespace
}  // namespace sv
