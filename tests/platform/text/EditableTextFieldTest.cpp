/*
 * Drives an editable field the way a focused one is driven, with text input, key presses and focus
 * changes, and checks the resulting text or the drawn pixels. Length limits and backspace are
 * tested in whole UTF-8 characters, not bytes. The caret is found by drawing the same field
 * without and with the focus and comparing the two pictures. The last test sends its input through
 * a Stage instead, which must pass it on to whichever field has the focus.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/display/Keys.h"
#include "platform/display/Stage.h"
#include "platform/text/TextField.h"
#include "platform/text/Ink.h"

namespace sv {
namespace {

using texttest::drawn;
using texttest::inkOf;

class EditableTextFieldTest : public testing::Test {
 protected:
  EditableTextFieldTest() {
    log::setQuiet(true);
    TextStyle s = texttest::whiteStyle();
    // Not white, so a caret drawn in a fixed white instead of the style's colour would fail the
    // colour checks.
    s.color = 0xffffc000;
    field.setStyle(s);
  }
  ~EditableTextFieldTest() override { log::setQuiet(false); }

  EditableTextField field;
};

TEST_F(EditableTextFieldTest, TypingStopsAtMaxCharsCountedInCharacters) {
  struct Case {
    const char* what;
    int maxChars;
    std::vector<std::string> inputs;
    std::string expected;
  };
  // In the four-byte case the first input takes one of two places, so only the x of the second
  // fits. In the last case the a and two replacement characters fill the three places, seven bytes
  // in all, and the third broken byte is dropped.
  const Case cases[] = {
      {"ascii, one at a time", 3, {"a", "b", "c", "d"}, "abc"},
      {"ascii, cut inside one input", 3, {"ab", "cd"}, "abc"},
      {"two-byte letters count once", 3, {"é", "é", "é", "é"}, "ééé"},
      {"a partial insert keeps whole characters", 2, {"aéb"}, "aé"},
      {"three-byte letters", 4, {"日本語テキスト"}, "日本語テ"},
      {"four-byte characters", 2, {"😀", "x😀y"}, "😀x"},
      {"no room at all", 0, {"a"}, ""},
      {"broken bytes count as one replacement each", 3, {"a\xFF\xFF\xFF"}, "a\xEF\xBF\xBD\xEF\xBF\xBD"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EditableTextField f;
    f.maxChars = c.maxChars;
    for (const std::string& in : c.inputs) f.focusTextInput(in);
    EXPECT_EQ(f.text(), c.expected);
  }
}

TEST_F(EditableTextFieldTest, ControlCharactersAreIgnored) {
  struct Case {
    std::string input;
    std::string expected;
  };
  // Only the control byte itself goes: after an escape the printable "[A" stays. The string with a
  // NUL inside needs its length given, or it would end at the NUL.
  const Case cases[] = {
      {"a\tb", "ab"},
      {"line\nbreak\r", "linebreak"},
      {"x\x7Fy", "xy"},
      {"\x1B[A", "[A"},
      {std::string("nul\0l", 5), "null"},
      {"\x01\x02\x1F", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    EditableTextField f;
    f.maxChars = 4;  // control characters take no room either
    f.focusTextInput(c.input);
    // The limit cuts "linebreak" to "line". "null" fits exactly, though its input has five bytes;
    // had the NUL taken a place, the result would be "nul".
    EXPECT_EQ(f.text(), c.expected.substr(0, 4));
  }
}

TEST_F(EditableTextFieldTest, BackspaceRemovesOneWholeCharacter) {
  struct Case {
    std::string start;
    std::vector<int> keys;
    std::string expected;
  };
  // Backspace on an empty field does nothing. The last case shows that other keys leave the text
  // alone, even 'A': letters arrive as text input, not as key presses.
  const Case cases[] = {
      {"né", {key::Backspace}, "n"},
      {"né", {key::Backspace, key::Backspace}, ""},
      {"a😀", {key::Backspace}, "a"},
      {"日本", {key::Backspace}, "日"},
      {"", {key::Backspace, key::Backspace}, ""},
      {"ab\xC3", {key::Backspace}, "ab"},  // a broken tail goes as one character
      {"keep", {key::Delete, key::Left, key::Enter, 'A'}, "keep"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.start);
    EditableTextField f;
    f.setText(c.start);
    for (int k : c.keys) f.focusKeyDown(k);
    EXPECT_EQ(f.text(), c.expected);
  }
}

// Two é fill the field although they are four bytes, so x is refused. Removing one frees a single
// place, and of "xy" only the x goes in.
TEST_F(EditableTextFieldTest, BackspaceMakesRoomToTypeAgain) {
  field.maxChars = 2;
  field.focusTextInput("éé");
  field.focusTextInput("x");
  EXPECT_EQ(field.text(), "éé");
  field.focusKeyDown(key::Backspace);
  field.focusTextInput("xy");
  EXPECT_EQ(field.text(), "éx");
}

// The pixels the caret adds: what a focused field draws beyond an unfocused one.
struct CaretPixels {
  int count = 0;
  // Starts beyond any real coordinate, so the first differing pixel sets every bound. With a count
  // of 0 the bounds mean nothing, which is why the tests assert the count first.
  int minX = 1 << 30;
  int maxX = -1;
  int minY = 1 << 30;
  int maxY = -1;
  bool allInTextColour = true;
};

// Leaves the field focused, which callers rely on. The canvas is wider than the fields tested, so
// a caret drawn past a field's right edge is still seen.
CaretPixels caretOf(EditableTextField& f, std::uint32_t color) {
  f.focusChanged(false);
  const Picture plain = drawn(f, 220, 40);
  f.focusChanged(true);
  const Picture focused = drawn(f, 220, 40);
  CaretPixels c;
  for (int y = 0; y < plain.height(); ++y) {
    for (int x = 0; x < plain.width(); ++x) {
      if (plain.getPixel(x, y) == focused.getPixel(x, y)) continue;
      ++c.count;
      c.minX = std::min(c.minX, x);
      c.maxX = std::max(c.maxX, x);
      c.minY = std::min(c.minY, y);
      c.maxY = std::max(c.maxY, y);
      // An exact match, so a blended or softened caret edge counts as a wrong colour.
      if (focused.getPixel(x, y) != color) c.allInTextColour = false;
    }
  }
  return c;
}

TEST_F(EditableTextFieldTest, FocusedFieldDrawsAThinCaretAfterTheText) {
  field.width = 200;
  field.height = 40;
  const std::uint32_t color = field.style().color;

  const CaretPixels empty = caretOf(field, color);
  EXPECT_TRUE(field.hasFocus());
  ASSERT_GT(empty.count, 0);
  EXPECT_TRUE(empty.allInTextColour);
  EXPECT_LE(empty.minX, 1);
  EXPECT_LE(empty.maxX - empty.minX + 1, 2);  // thin
  // Gives the height of one line in the same style, so no pixel size that depends on the font is
  // written down here.
  TextField probe;
  probe.setStyle(field.style());
  probe.setText("x");
  EXPECT_EQ(empty.maxY - empty.minY + 1, probe.textHeight());  // one line tall

  field.focusTextInput("Name");
  const CaretPixels typed = caretOf(field, color);
  ASSERT_GT(typed.count, 0);
  EXPECT_TRUE(typed.allInTextColour);
  // Allows a pixel or two around the end of the text instead of fixing the exact gap.
  EXPECT_GE(typed.minX, field.textWidth() - 1);
  EXPECT_LE(typed.maxX, field.textWidth() + 2);

  field.focusKeyDown(key::Backspace);
  // Also fails if no caret is drawn, since minX then stays at 1 << 30.
  EXPECT_LT(caretOf(field, color).minX, typed.minX);

  // Without the focus the field looks exactly like a plain one.
  field.focusChanged(false);
  EXPECT_FALSE(field.hasFocus());
  // A plain TextField with the same size, style and text is the reference: losing the focus must
  // leave no trace of the caret.
  TextField plain;
  plain.width = field.width;
  plain.height = field.height;
  plain.setStyle(field.style());
  plain.setText(field.text());
  EXPECT_TRUE(texttest::samePixels(drawn(field, 220, 40), drawn(plain, 220, 40)));
}

TEST_F(EditableTextFieldTest, CaretStaysInsideAFullField) {
  field.width = 40;
  field.maxChars = 30;
  field.focusTextInput("Much too long for it");
  // Makes sure the text really overflows; if it fitted, the caret check below would prove nothing.
  ASSERT_GT(field.textWidth(), field.width);
  const CaretPixels c = caretOf(field, field.style().color);
  ASSERT_GT(c.count, 0);
  EXPECT_LT(c.maxX, field.width);
}

TEST_F(EditableTextFieldTest, TypingThroughTheStageReachesTheFocusedField) {
  Stage stage;
  auto name = std::make_shared<EditableTextField>();
  name->x = 300;
  name->y = 200;
  name->setStyle(field.style());
  stage.addChild(name);

  stage.textInput("ignored");  // nothing has the focus yet
  stage.setFocus(name.get());
  EXPECT_TRUE(name->hasFocus());
  // Backspace takes the whole é, leaving "Zo", and "e!" completes "Zoe!". Had the earlier
  // "ignored" reached the field, it would show up here as well.
  stage.textInput("Zoé");
  stage.keyDown(key::Backspace);
  stage.textInput("e!");
  EXPECT_EQ(name->text(), "Zoe!");

  Picture frame;
  stage.renderFrame(frame, texttest::kBlack);
  const texttest::Ink ink = inkOf(frame);
  ASSERT_TRUE(ink.any());
  // The field still has the focus, so the ink includes the caret. Both corners of the ink box
  // inside the field mean all of it is. The extra parentheses keep the macro from splitting at the
  // commas in the braces.
  EXPECT_TRUE((Rect{300, 200, name->width, name->height}.contains(ink.minX, ink.minY)));
  EXPECT_TRUE((Rect{300, 200, name->width, name->height}.contains(ink.maxX, ink.maxY)));

  stage.setFocus(nullptr);
  EXPECT_FALSE(name->hasFocus());
}

}  // namespace
}  // namespace sv
