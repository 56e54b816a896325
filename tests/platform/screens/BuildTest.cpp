/*
 * Builds clips from the "Kinds" and "Nested" fixture layouts and compares the object trees with
 * tables of expected values. createClip() hands back the root, at<T>() follows a dotted path from
 * it to an object of the wanted kind, and SCOPED_TRACE names the running case when a check in a
 * loop fails. Values that a shape or button takes from a style are read from library.theme(),
 * while the text table writes its sizes and colours out. GoogleTest makes a new fixture for each
 * test, so a tree changed in one test is not seen by another.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <typeindex>
#include <vector>

#include "platform/screens/ScreenLibrary.h"
#include "platform/text/TextField.h"
#include "ScreensTestUtil.h"

namespace sv {
namespace {

using screenstest::fixtureRoot;

class BuildTest : public screenstest::QuietTest {
 protected:
  // The base class constructor makes the log quiet before this member is built, and its destructor
  // ends that only after the member is gone, so the library's whole life falls in the quiet span.
  ScreenLibrary library{fixtureRoot("assets")};

  // Uses EXPECT because ASSERT returns without a value and would not compile here. A null clip
  // still reaches the caller, so each test checks again with ASSERT_NE before it follows the
  // pointer.
  std::shared_ptr<DisplayObject> kinds() {
    auto clip = library.createClip("Kinds");
    EXPECT_NE(clip, nullptr);
    return clip;
  }
};

// Throws where findPath() gives null, so a wrong path ends the test with a message instead of a
// crash. The cast also accepts derived kinds: "playerName" is an EditableTextField and can be read
// as a TextField. Keep the root alive for as long as the reference is used.
template <class T>
T& at(const std::shared_ptr<DisplayObject>& root, const std::string& path) {
  DisplayObject* found = root->findPath(path);
  if (!found) throw MissingChildError("no " + path);
  auto* typed = dynamic_cast<T*>(found);
  if (!typed) throw MissingChildError(path + " has another kind");
  return *typed;
}

// --- every kind ---

TEST_F(BuildTest, EveryKindBuildsWithItsNameKindAndRectangle) {
  struct Case {
    const char* path;
    std::type_index kind;
    Rect rect;  // x, y from the layout; w, h of what it covers
  };
  // The crate picture is 4 x 2, so 40 x 20 for "crateBig" and 8 x 4 for "crateWide" show that
  // bounds() includes the scale. The slot is 72 wide and its icon 64, hence the icon's offset of
  // (72 - 64) / 2 = 4.
  const Case cases[] = {
      {"backdrop", typeid(Shape), {0, 0, 1280, 720}},
      {"card", typeid(Shape), {100, 50, 400, 300}},
      {"heading", typeid(TextField), {120, 70, 360, 40}},
      {"para", typeid(TextField), {20, 30, 300, 90}},
      {"playerName", typeid(EditableTextField), {120, 160, 200, 28}},
      {"crate", typeid(Bitmap), {10, 20, 4, 2}},
      {"crateBig", typeid(Bitmap), {0, 0, 40, 20}},
      {"crateWide", typeid(Bitmap), {0, 0, 8, 4}},
      {"buy", typeid(DisplayObject), {120, 220, 160, 48}},
      {"buy.background", typeid(Shape), {0, 0, 160, 48}},
      {"buy.label", typeid(TextField), {0, -1, 160, -1}},  // y and height follow the font
      {"back", typeid(DisplayObject), {300, 220, 160, 48}},
      {"slot1", typeid(DisplayObject), {520, 60, 72, 72}},
      {"slot1.background", typeid(Shape), {0, 0, 72, 72}},
      {"slot1.icon", typeid(Bitmap), {4, 4, 0, 0}},  // empty, placed to centre a 64 x 64 icon
      {"row", typeid(DisplayObject), {10, 400, 50, 5}},
      {"row.bar", typeid(Shape), {0, 0, 50, 5}},
  };
  auto clip = kinds();
  ASSERT_NE(clip, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    DisplayObject* o = clip->findPath(c.path);
    ASSERT_NE(o, nullptr);
    // Compares the run-time type exactly: a subclass fails here, though at<T>() would accept it.
    EXPECT_EQ(std::type_index(typeid(*o)), c.kind);
    // The name is the part after the last dot: "buy.label" has it at index 3, so substr(4) gives
    // "label". Without a dot rfind() returns npos, and npos + 1 wraps to 0, which keeps the whole
    // path.
    EXPECT_EQ(o->name, std::string(c.path).substr(std::string(c.path).rfind('.') + 1));
    EXPECT_EQ(o->x, c.rect.x);
    // A negative y or height in the table means "not checked", so a real negative y can't be
    // tested through it. For "buy.label" only x and the width of 160 are compared.
    if (c.rect.y >= 0) {
      EXPECT_EQ(o->y, c.rect.y);
    }
    // Hidden objects still have their size; bounds() of a clip skips only hidden children.
    const Rect b = o->bounds();
    EXPECT_EQ(b.w, c.rect.w);
    if (c.rect.h >= 0) {
      EXPECT_EQ(b.h, c.rect.h);
    }
  }
}

TEST_F(BuildTest, ShapesTakeTheStyleAndEachAttributeOverridesOneValue) {
  auto clip = kinds();
  ASSERT_NE(clip, nullptr);
  const Theme& t = library.theme();
  struct Case {
    const char* name;
    std::uint32_t fill, border;
    int borderWidth, radius;
  };
  // "tinted" sets a fill without alpha: the mask keeps the style's top byte and the rest becomes
  // 336699, so a panel fill of 0xcc...... would give 0xcc336699. "swatch" brings its own alpha of
  // 0x80, which replaces the style's.
  const Case cases[] = {
      {"backdrop", t.dim.fill, t.dim.border, t.dim.borderWidth, t.dim.radius},
      {"card", t.panel.fill, t.panel.border, t.panel.borderWidth, t.panel.radius},
      // A new fill keeps the style's opacity.
      {"tinted", (t.panel.fill & 0xff000000u) | 0x336699, 0xffff0000, 4, 3},
      {"swatch", 0x8000ff00, t.plain.border, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto& s = at<Shape>(clip, c.name);
    EXPECT_EQ(s.fillColor, c.fill);
    EXPECT_EQ(s.borderColor, c.border);
    EXPECT_EQ(s.borderWidth, c.borderWidth);
    EXPECT_EQ(s.cornerRadius, c.radius);
  }
}

TEST_F(BuildTest, TextsTakeTheStyleTheirTextAndOverrides) {
  auto clip = kinds();
  ASSERT_NE(clip, nullptr);
  struct Case {
    const char* name;
    const char* text;
    int size;
    bool bold;
    std::uint32_t color;
    TextAlign align;
    bool wrap;
  };
  const Case cases[] = {
      {"heading", "Harbour Store", 28, true, 0xff1e2a3a, TextAlign::Center, false},
      {"note", "Open till dusk", 14, false, 0xffaa0000, TextAlign::Left, false},
      // Content is trimmed of its indentation; &#10; is a line break.
      {"para", "First line\nsecond line", 16, true, 0xff1e2a3a, TextAlign::Right, true},
      {"playerName", "Ada", 18, false, 0xff1e2a3a, TextAlign::Left, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto& f = at<TextField>(clip, c.name);
    EXPECT_EQ(f.text(), c.text);
    EXPECT_EQ(f.style().size, c.size);
    EXPECT_EQ(f.style().bold, c.bold);
    EXPECT_EQ(f.style().color, c.color);
    EXPECT_EQ(f.style().align, c.align);
    EXPECT_EQ(f.style().wrap, c.wrap);
  }
  // "para" has wrapping on and is 300 wide, so exactly two lines means that the break in the text
  // was kept and that neither half wrapped.
  EXPECT_EQ(at<TextField>(clip, "para").numLines(), 2);
  EXPECT_EQ(at<EditableTextField>(clip, "playerName").maxChars, 12);
}

TEST_F(BuildTest, ATextWithoutSizeIsAsLargeAsItsText) {
  auto clip = kinds();
  ASSERT_NE(clip, nullptr);
  const auto& note = at<TextField>(clip, "note");
  // Without this an unmeasured text of width 0 in a field of width 0 would pass the checks below.
  // They leave up to 4 pixels of slack: a text 90 wide allows a field of 90 to 94.
  ASSERT_GT(note.textWidth(), 0);
  EXPECT_GE(note.width, note.textWidth());
  EXPECT_LE(note.width, note.textWidth() + 4);
  EXPECT_GE(note.height, note.textHeight());
  EXPECT_LE(note.height, note.textHeight() + 4);
}

TEST_F(BuildTest, BitmapsShowTheLibraryPictureScaledToTheirSize) {
  auto clip = kinds();
  ASSERT_NE(clip, nullptr);
  const auto crate = library.bitmap("Crate");
  struct Case {
    const char* name;
    double scaleX, scaleY;
    bool smoothing;
  };
  // Scale is the wanted size over the picture's 4 x 2: 40 / 4 and 20 / 2 give 10, and w = 8 gives
  // 2, which the height then follows.
  const Case cases[] = {
      {"crate", 1, 1, false},
      {"crateBig", 10, 10, true},
      {"crateWide", 2, 2, false},  // w alone scales both sides alike
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto& b = at<Bitmap>(clip, c.name);
    // Compares pointers, not pixels, so an equal copy of the picture would fail.
    EXPECT_EQ(b.picture, crate);
    EXPECT_DOUBLE_EQ(b.scaleX, c.scaleX);
    EXPECT_DOUBLE_EQ(b.scaleY, c.scaleY);
    EXPECT_EQ(b.smoothing, c.smoothing);
  }
  // A bitmap laid out without a picture holds null, not the checker that library.bitmap() returns
  // for a missing name.
  EXPECT_EQ(at<Bitmap>(clip, "empty").picture, nullptr);
  EXPECT_EQ(at<Bitmap>(clip, "slot1.icon").picture, nullptr);
}

TEST_F(BuildTest, ButtonsAndSlotsWearTheThemeLook) {
  auto clip = kinds();
  ASSERT_NE(clip, nullptr);
  const Theme& t = library.theme();
  struct Case {
    const char* name;
    const char* label;
    const ButtonLook& look;
  };
  const Case cases[] = {{"buy", "Buy", t.primary}, {"back", "Back", t.secondary}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto& button = at<DisplayObject>(clip, c.name);
    // With mouseChildren off, a press on the label is reported with the button itself as its
    // target.
    EXPECT_FALSE(button.mouseChildren);
    const auto& background = at<Shape>(clip, std::string(c.name) + ".background");
    EXPECT_EQ(background.fillColor, c.look.background.fill);
    EXPECT_EQ(background.cornerRadius, c.look.background.radius);
    const auto& label = at<TextField>(clip, std::string(c.name) + ".label");
    EXPECT_EQ(label.text(), c.label);
    EXPECT_EQ(label.style().color, c.look.labelColor);
    EXPECT_EQ(label.style().align, TextAlign::Center);
    // Centred both ways: full width and centre aligned, and the line in the middle.
    EXPECT_NEAR(label.y + label.height / 2.0, 24, 1);
  }
  const auto& frame = at<Shape>(clip, "slot1.background");
  EXPECT_EQ(frame.fillColor, t.slot.fill);
  EXPECT_EQ(frame.borderColor, t.slot.border);
  EXPECT_EQ(frame.borderWidth, t.slot.borderWidth);
}

TEST_F(BuildTest, CommonAttributesReachTheObject) {
  auto clip = kinds();
  ASSERT_NE(clip, nullptr);
  const auto& row = at<DisplayObject>(clip, "row");
  EXPECT_DOUBLE_EQ(row.alpha, 0.5);
  EXPECT_FALSE(row.visible);
  EXPECT_FALSE(row.mouseChildren);
  // "card" is the counterpart to "row" and shows the values that hold when a layout leaves these
  // attributes alone.
  const auto& card = at<DisplayObject>(clip, "card");
  EXPECT_DOUBLE_EQ(card.alpha, 1.0);
  EXPECT_TRUE(card.visible);
  EXPECT_TRUE(card.mouseChildren);
}

// --- names ---

TEST_F(BuildTest, NamesAreScopedByParent) {
  auto clip = library.createClip("Nested");
  ASSERT_NE(clip, nullptr);
  auto& left = clip->child("left");
  auto& right = clip->child("right");
  EXPECT_EQ(left.child<TextField>("caption").text(), "Left");
  EXPECT_EQ(right.child<TextField>("caption").text(), "Right");
  EXPECT_NE(&left.child("slot"), &right.child("slot"));
  EXPECT_EQ(left.child("slot").x, 0);
  EXPECT_EQ(right.child("slot").x, 10);
  EXPECT_EQ(clip->findChild("caption"), nullptr);  // never searched below the direct children
  // Going down child by child and following the dotted path must end at the very same object.
  EXPECT_EQ(&right.child("inner").child("ok").child<TextField>("label"), clip->findPath("right.inner.ok.label"));
}

TEST_F(BuildTest, AskingForAChildTheLayoutLacksThrows) {
  auto clip = kinds();
  ASSERT_NE(clip, nullptr);
  // The names "icon" and "label" do exist, but under other parents, and "card" exists as a Shape.
  // So these cases test scope and kind, not just absence.
  const std::vector<std::pair<const char*, std::function<void()>>> cases = {
      {"no such name", [&] { clip->child("checkout"); }},
      {"a name from another subtree", [&] { clip->child("buy").child("icon"); }},
      {"a name one level too deep", [&] { clip->child("label"); }},
      {"the right name, another kind", [&] { clip->child<TextField>("card"); }},
  };
  for (const auto& [what, ask] : cases) {
    SCOPED_TRACE(what);
    EXPECT_THROW(ask(), MissingChildError);
  }
  EXPECT_NO_THROW(clip->child("slot1").child("icon"));
}

TEST_F(BuildTest, ChildNamesListsEveryReachableDottedPath) {
  // The vectors are compared whole, so order counts: a parent comes before its children, and a
  // subtree is finished before the next sibling starts. The root clip has no entry of its own.
  const std::vector<std::string> expected = {
      "left",        "left.caption",   "left.slot",        "left.slot.background",
      "left.slot.icon",  "right",      "right.caption",    "right.slot",
      "right.slot.background", "right.slot.icon", "right.inner", "right.inner.ok",
      "right.inner.ok.background", "right.inner.ok.label",
  };
  EXPECT_EQ(library.childNames("Nested"), expected);
  // Every listed path is really there.
  auto clip = library.createClip("Nested");
  ASSERT_NE(clip, nullptr);
  for (const std::string& path : expected) EXPECT_NE(clip->findPath(path), nullptr) << path;
}

// --- fresh trees ---

TEST_F(BuildTest, EveryCallBuildsAFreshIndependentTree) {
  auto a = kinds();
  auto b = kinds();
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  ASSERT_NE(a, b);
  EXPECT_NE(&a->child("card"), &b->child("card"));

  // Changes one tree in four ways (text, position, removal, picture) before the other is read, so
  // any state the two share would show up below.
  a->child<TextField>("heading").setText("Closed");
  a->child("card").x = 999;
  a->child("buy").removeFromParent();
  a->child("slot1").child<Bitmap>("icon").picture = library.bitmap("Crate");

  EXPECT_EQ(b->child<TextField>("heading").text(), "Harbour Store");
  EXPECT_EQ(b->child("card").x, 100);
  EXPECT_NE(b->findChild("buy"), nullptr);
  EXPECT_EQ(b->child("slot1").child<Bitmap>("icon").picture, nullptr);
  // Pictures are the one thing shared: they come from the library's cache.
  EXPECT_EQ(a->child<Bitmap>("crate").picture, b->child<Bitmap>("crate").picture);
}

}  // namespace
}  // namespace sv
