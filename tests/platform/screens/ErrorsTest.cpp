/*
 * Asks the library for layouts that are absent, malformed or merely flawed, and checks both the
 * result and the log. An absent or malformed layout gives null and hasClip() stays false, while a
 * flawed one is still built, with the bad parts replaced or dropped. The log::Capture has to exist
 * before createClip() runs, because a layout's problems are logged on its first build and not
 * again. lineWith() then picks the first captured line that holds a given text.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/screens/ScreenLibrary.h"
#include "platform/text/TextField.h"
#include "ScreensTestUtil.h"

namespace sv {
namespace {

using screenstest::fixtureRoot;
using screenstest::lineWith;

class ErrorsTest : public screenstest::QuietTest {
 protected:
  ScreenLibrary library{fixtureRoot("assets")};
};

TEST_F(ErrorsTest, AnUnknownClassGivesNullAndALogLine) {
  // Apart from the first two, these names come close to the real "Kinds" by path, extension or
  // trailing space. They must not be resolved to it.
  const char* names[] = {"NoSuchScreen", "", "../assets/screens/Kinds", "Kinds.xml", "Kinds "};
  for (const char* name : names) {
    SCOPED_TRACE(std::string("'") + name + "'");
    // A new capture for each name, so a line logged for an earlier one can't satisfy the check.
    // The quotes in the searched text make the empty name and the trailing space visible.
    log::Capture capture;
    EXPECT_EQ(library.createClip(name), nullptr);
    EXPECT_NE(lineWith(capture, std::string("'") + name + "'"), "") << capture.text();
    EXPECT_FALSE(library.hasClip(name));
    EXPECT_TRUE(library.childNames(name).empty());
  }
  // Shows that the fixture folder is found, so the refusals above are due to the names.
  EXPECT_TRUE(library.hasClip("Kinds"));
}

TEST_F(ErrorsTest, AMalformedLayoutGivesNullAndALogLineNamingTheFile) {
  struct Case {
    const char* className;
    const char* reason;  // part of the log line
  };
  const Case cases[] = {
      {"Broken", "Broken.xml line"},  // a tag never closed
      {"NotAClip", "should be <clip>"},
      {"TwoRoots", "a second top-level element"},
      {"Empty", "Empty.xml"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.className);
    log::Capture capture;
    EXPECT_EQ(library.createClip(c.className), nullptr);
    // The reason and the word "malformed" must stand in the same line. If no line matches, the
    // empty string fails both checks.
    const std::string line = lineWith(capture, c.reason);
    EXPECT_NE(line, "") << capture.text();
    EXPECT_NE(line.find("malformed"), std::string::npos) << line;
    EXPECT_FALSE(library.hasClip(c.className));
  }
}

TEST_F(ErrorsTest, ABadValueFallsBackToItsDefaultAndIsLoggedWithFileAndElement) {
  log::Capture capture;
  auto clip = library.createClip("BadValues");
  ASSERT_NE(clip, nullptr);
  const Theme& t = library.theme();
  const auto shape = [&](const char* name) -> Shape& { return clip->child<Shape>(name); };
  const auto text = [&](const char* name) -> TextField& { return clip->child<TextField>(name); };
  struct Case {
    const char* element;  // the element the line must name
    const char* logged;   // what the line must say
    std::function<void()> check;
  };
  // The fallback is the value of the element's own style where it has one: "badRadius" gets the
  // panel's radius and "badSize" the title's size. Only the faulty attribute is replaced, so
  // "badNumber" loses its x but keeps y = 7, and "typo" keeps its width of 30.
  const Case cases[] = {
      {"name=\"badNumber\"", "x=\"12px\"",
       [&] {
         EXPECT_EQ(shape("badNumber").x, 0);
         EXPECT_EQ(shape("badNumber").y, 7);
       }},
      {"name=\"badAlpha\"", "alpha=\"1.5\"", [&] { EXPECT_EQ(shape("badAlpha").alpha, 1.0); }},
      {"name=\"badColour\"", "fill=\"#12345G\"", [&] { EXPECT_EQ(shape("badColour").fillColor, t.plain.fill); }},
      {"name=\"badStyle\"", "no style \"fancy\"", [&] { EXPECT_EQ(shape("badStyle").fillColor, t.plain.fill); }},
      {"name=\"badRadius\"", "radius=\"-4\"", [&] { EXPECT_EQ(shape("badRadius").cornerRadius, t.panel.radius); }},
      {"name=\"noSize\"", "needs w and h", [&] { EXPECT_TRUE(shape("noSize").bounds().empty()); }},
      {"name=\"badSize\"", "size=\"huge\"", [&] { EXPECT_EQ(text("badSize").style().size, t.title.size); }},
      {"name=\"badAlign\"", "align=\"middle\"", [&] { EXPECT_EQ(text("badAlign").style().align, TextAlign::Left); }},
      {"name=\"badBool\"", "bold=\"perhaps\"", [&] { EXPECT_FALSE(text("badBool").style().bold); }},
      {"name=\"badMax\"", "maxChars=\"-1\"",
       [&] { EXPECT_EQ(clip->child<EditableTextField>("badMax").maxChars, 16); }},
      {"name=\"badButton\"", "no style \"tertiary\"",
       [&] { EXPECT_EQ(clip->child("badButton").child<Shape>("background").fillColor, t.primary.background.fill); }},
      {"name=\"typo\"", "unknown attribute widht", [&] { EXPECT_EQ(shape("typo").width, 30); }},
      {"name=\"badSmooth\"", "smoothing=\"maybe\"", [&] { EXPECT_FALSE(clip->child<Bitmap>("badSmooth").smoothing); }},
      {"<wobble", "unknown element", [&] { EXPECT_EQ(clip->findChild("unknownKind"), nullptr); }},
      {"name=\"orphan\"", "only <clip> holds elements", [&] { EXPECT_EQ(shape("holder").numChildren(), 0); }},
      {"name=\"twin\"", "repeats", [&] { EXPECT_EQ(shape("twin").width, 1); }},  // lookups find the first
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.logged);
    const std::string line = lineWith(capture, c.logged);
    // Ends the whole test at the first missing message, so later rows are not checked. The file,
    // the element and the message must all be in this one line.
    ASSERT_NE(line, "") << capture.text();
    EXPECT_NE(line.find("BadValues.xml line "), std::string::npos) << line;
    EXPECT_NE(line.find(c.element), std::string::npos) << line;
    c.check();
  }
}

TEST_F(ErrorsTest, ProblemsOfALayoutAreLoggedOnceNotOnEveryBuild) {
  {
    // The inner block destroys this capture before the second one is made. Both builds use the
    // same library, which is what lets the second stay silent.
    log::Capture first;
    ASSERT_NE(library.createClip("BadValues"), nullptr);
    EXPECT_NE(lineWith(first, "BadValues.xml"), "");
  }
  log::Capture again;
  ASSERT_NE(library.createClip("BadValues"), nullptr);
  EXPECT_EQ(lineWith(again, "BadValues.xml"), "") << again.text();
}

TEST_F(ErrorsTest, ARunawayNestingIsCutWithALogLine) {
  log::Capture capture;
  auto clip = library.createClip("Deep");  // 70 clips, each inside the last
  ASSERT_NE(clip, nullptr);
  int depth = 0;
  // Counts the steps down from the root, which is not counted itself: a root holding one childless
  // clip gives 1. Following only the first child is enough because the layout is a single chain.
  for (const DisplayObject* o = clip.get(); o->numChildren() > 0; o = o->childAt(0)) ++depth;
  EXPECT_EQ(depth, 64);
  EXPECT_NE(lineWith(capture, "nested more than 64 deep"), "") << capture.text();
}

TEST_F(ErrorsTest, AClassAttributeThatDiffersFromTheFileIsLoggedAndTheFileWins) {
  log::Capture capture;
  auto clip = library.createClip("Renamed");
  ASSERT_NE(clip, nullptr);
  // A child from the file is present, so the differing class name costs a log line and not the
  // clip.
  EXPECT_NE(clip->findChild("s"), nullptr);
  EXPECT_NE(lineWith(capture, "class=\"SomethingElse\""), "") << capture.text();
}

}  // namespace
}  // namespace sv
