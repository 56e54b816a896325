/*
 * Checks text fields from outside: the pixels they draw, the width, height and line count they
 * report, and how often they rasterise. A test sets a style and a text, often a size too, then
 * queries the layout or draws the field on a small canvas and measures the ink. Expected values
 * are mostly relative, one field measured against another, so few of them depend on a font's exact
 * metrics. Log quieting and the chosen font files are shared between fields, so the fixtures'
 * destructors put them back for the next test.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/text/Glyphs.h"
#include "platform/text/TextDetail.h"
#include "platform/text/TextField.h"
#include "platform/text/Ink.h"

namespace sv {
namespace {

using texttest::drawn;
using texttest::inkOf;
using texttest::whiteStyle;

class TextFieldTest : public testing::Test {
 protected:
  // GoogleTest builds a new fixture for each test, so this pair brackets every test body. The
  // destructor also runs when a failed ASSERT leaves the body early.
  TextFieldTest() { log::setQuiet(true); }
  ~TextFieldTest() override { log::setQuiet(false); }

  // Measures in a throwaway field, so the result reflects the font files in force at the time of
  // the call and nothing left over from an earlier text. The font tests rely on this to compare
  // widths before and after a switch.
  static int widthOf(const std::string& text, const TextStyle& style = whiteStyle()) {
    TextField f;
    f.setStyle(style);
    f.setText(text);
    return f.textWidth();
  }
};

// --- drawing ---

TEST_F(TextFieldTest, InkStaysInsideTheFieldAndHasTheStyleColour) {
  struct Case {
    const char* what;
    const char* text;
    TextAlign align;
    bool wrap;
    std::uint32_t color;
  };
  // Every case overflows the 120 x 30 field somewhere; the overflow is clipped.
  const Case cases[] = {
      {"long line runs off the right", "A line of text far too long for the field", TextAlign::Left, false,
       0xffff0000},
      {"right-aligned runs off the left", "A line of text far too long for the field", TextAlign::Right, false,
       0xff00ff00},
      {"centred runs off both sides", "A line of text far too long for the field", TextAlign::Center, false,
       0xff0000ff},
      {"lines run off the bottom", "one\ntwo\nthree\nfour", TextAlign::Left, false, 0xffffff00},
      {"wrapped lines run off the bottom", "words that wrap onto many lines below", TextAlign::Left, true,
       0xffffffff},
  };
  // Placed away from the canvas origin, covering x 50 to 169 and y 40 to 69 of a 300 x 200 canvas.
  // Ink that escaped on any side would therefore land on visible canvas and be noticed.
  const Rect fieldRect{50, 40, 120, 30};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TextField f;
    f.width = fieldRect.w;
    f.height = fieldRect.h;
    TextStyle s;
    s.size = 20;
    s.color = c.color;
    s.align = c.align;
    s.wrap = c.wrap;
    f.setStyle(s);
    f.setText(c.text);

    const Picture canvas = drawn(f, 300, 200, {fieldRect.x, fieldRect.y});
    const texttest::Ink ink = inkOf(canvas);
    // Without ink the bounds below would say nothing about clipping, so the test stops here.
    ASSERT_TRUE(ink.any());
    // The two corners of the ink's bounding box are enough: if both lie in the field, so does
    // every inked pixel.
    EXPECT_TRUE(fieldRect.contains(ink.minX, ink.minY));
    EXPECT_TRUE(fieldRect.contains(ink.maxX, ink.maxY));
    // Glyph stems are fully covered, so some pixel shows the colour itself.
    EXPECT_EQ(ink.brightest, c.color);
    // Every other pixel is that colour faded toward the black below: channels
    // that are 0 in the colour stay 0, and the lit ones move together.
    for (int y = fieldRect.y; y < fieldRect.y + fieldRect.h; ++y) {
      for (int x = fieldRect.x; x < fieldRect.x + fieldRect.w; ++x) {
        const std::uint32_t p = canvas.getPixel(x, y);
        // The checks below compare each channel with this one. For 0xffffff00, red and green must
        // both equal it and blue must be 0. This works because the colours in the table use only 0
        // and 255 as channel values.
        const std::uint32_t lit = texttest::brightestChannel(p);
        if (redOf(c.color) == 0) {
          EXPECT_EQ(redOf(p), 0u);
        }
        if (greenOf(c.color) == 0) {
          EXPECT_EQ(greenOf(p), 0u);
        }
        if (blueOf(c.color) == 0) {
          EXPECT_EQ(blueOf(p), 0u);
        }
        if (redOf(c.color) == 255) {
          EXPECT_EQ(redOf(p), lit);
        }
        if (greenOf(c.color) == 255) {
          EXPECT_EQ(greenOf(p), lit);
        }
        if (blueOf(c.color) == 255) {
          EXPECT_EQ(blueOf(p), lit);
        }
      }
    }
  }
}

TEST_F(TextFieldTest, StyleAlphaDrawAlphaAndColourTransformScaleTheInk) {
  struct Case {
    const char* what;
    std::uint32_t color;
    float alpha;
    ColorTransform ct;
    int expectedRed;  // of the most covered pixel, on black
  };
  // Red is the only lit channel, so its value on black is the product of all the factors. 0x80 is
  // 128 of 255, half alpha gives 127.5, and a transform alpha of 0.25 gives 63.75.
  const Case cases[] = {
      {"opaque", 0xffff0000, 1.f, {}, 255},
      {"half-transparent colour", 0x80ff0000, 1.f, {}, 128},
      {"drawn at half alpha", 0xffff0000, 0.5f, {}, 128},
      {"halved by the transform", 0xffff0000, 1.f, ColorTransform::multiply(0.5f, 1.f, 1.f), 127},
      {"transform alpha", 0xffff0000, 1.f, {1.f, 1.f, 1.f, 0.25f, 0, 0, 0, 0}, 64},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TextField f;
    TextStyle s;
    s.size = 24;
    s.color = c.color;
    f.setStyle(s);
    f.setText("Hello");
    const texttest::Ink ink = inkOf(drawn(f, 220, 40, {}, c.alpha, c.ct));
    ASSERT_TRUE(ink.any());
    // The tolerance of 2 absorbs rounding, which may go either way at values such as 127.5.
    EXPECT_NEAR(static_cast<int>(redOf(ink.brightest)), c.expectedRed, 2);
    EXPECT_EQ(greenOf(ink.brightest), 0u);
  }
}

TEST_F(TextFieldTest, NothingIsDrawnAtZeroAlphaOrInAnEmptyField) {
  struct Case {
    const char* what;
    int width;
    int height;
    float alpha;
  };
  // Style and text are valid in every case, so only the alpha or the size can be what suppresses
  // the ink. Negative sizes must behave like empty ones.
  const Case cases[] = {
      {"zero alpha", 200, 30, 0.f},
      {"zero width", 0, 30, 1.f},
      {"zero height", 200, 0, 1.f},
      {"negative size", -50, -10, 1.f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TextField f;
    f.setStyle(whiteStyle());
    f.setText("Hello");
    f.width = c.width;
    f.height = c.height;
    EXPECT_FALSE(inkOf(drawn(f, 220, 40, {}, c.alpha)).any());
  }
}

TEST_F(TextFieldTest, ColourChangeRedrawsTheSameInkInTheNewColour) {
  TextField f;
  TextStyle s = whiteStyle(22);
  s.color = 0xffff0000;
  f.setStyle(s);
  f.setText("Colour me");
  // Serves as the coverage map: over black, the red channel of each pixel tells how much of it the
  // glyphs cover.
  const Picture red = drawn(f, 220, 40);

  // The colour is changed once through setColor and once through setStyle, since both routes must
  // lead to a redraw.
  f.setColor(0xff0000ff);
  const Picture blue = drawn(f, 220, 40);
  s.color = 0xff00ff00;
  f.setStyle(s);
  const Picture green = drawn(f, 220, 40);

  // Same coverage, moved from one channel to another.
  ASSERT_TRUE(inkOf(red).any());
  for (int y = 0; y < red.height(); ++y) {
    for (int x = 0; x < red.width(); ++x) {
      const std::uint32_t r = red.getPixel(x, y);
      // A pixel with red 90 must turn into 0xff00005a here and 0xff005a00 in the green picture.
      // Any change in glyph shape or position would break the match.
      EXPECT_EQ(blue.getPixel(x, y), argb(0xff, 0, 0, redOf(r)));
      EXPECT_EQ(green.getPixel(x, y), argb(0xff, 0, redOf(r), 0));
    }
  }
}

// --- layout ---

TEST_F(TextFieldTest, LongerTextIsWider) {
  // Each text extends the one before it, so both the advance and the rightmost ink must grow at
  // every step.
  const char* texts[] = {"I", "Il", "Ilm", "Ilm W", "Ilm Wow!"};
  int previousWidth = 0;
  // Starts below column 0, so that ink in the very first column would still count as growth.
  int previousInk = -1;
  for (const char* text : texts) {
    SCOPED_TRACE(text);
    TextField f;
    // Leaves room for the longest text, because ink clipped at the right edge would stop growing.
    f.width = 300;
    f.setStyle(whiteStyle());
    f.setText(text);
    const texttest::Ink ink = inkOf(drawn(f, 320, 40));
    EXPECT_GT(f.textWidth(), previousWidth);
    EXPECT_GT(ink.maxX, previousInk);
    EXPECT_LE(ink.maxX, f.textWidth() + 2);  // the ink stays about within the advance
    previousWidth = f.textWidth();
    previousInk = ink.maxX;
  }
}

// A letter measured alone has no neighbour to kern with, so the sum of two single widths is the
// unkerned width. A pair that comes out strictly narrower than its sum must have been kerned.
TEST_F(TextFieldTest, BoldIsWiderAndKerningPullsPairsTogether) {
  TextStyle bold = whiteStyle();
  bold.bold = true;
  EXPECT_GT(widthOf("Bold words", bold), widthOf("Bold words"));
  // The default face has kerning; "AV" and "To" are classic kerned pairs.
  EXPECT_LT(widthOf("AV"), widthOf("A") + widthOf("V"));
  EXPECT_LT(widthOf("To"), widthOf("T") + widthOf("o"));
}

TEST_F(TextFieldTest, NewlinesBreakLinesAndLinesStackByLineHeightPlusSpacing) {
  struct Case {
    const char* text;
    int lines;
  };
  // A newline opens a new line even when nothing follows it, so "one\n" has two lines and "\n\n"
  // has three. "\r\n" is a single break, and only the empty text has no lines at all.
  const Case cases[] = {{"", 0}, {"one", 1}, {"one\ntwo", 2}, {"one\n", 2}, {"\n\n", 3}, {"a\r\nb", 2}};
  // The height of a one-line field is the unit for all the expected heights below, which keeps the
  // font's real line height out of the test.
  const int lineHeight = [] {
    TextField f;
    f.setStyle(whiteStyle());
    f.setText("x");
    return f.textHeight();
  }();
  ASSERT_GT(lineHeight, 0);
  for (const int spacing : {0, 7}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << "'" << c.text << "' spacing " << spacing);
      TextField f;
      TextStyle s = whiteStyle();
      s.lineSpacing = spacing;
      f.setStyle(s);
      f.setText(c.text);
      EXPECT_EQ(f.numLines(), c.lines);
      // Spacing goes between lines, not after the last: three lines with spacing 7 take three line
      // heights plus 14. Empty text needs its own branch, as the formula would give -7 for it.
      EXPECT_EQ(f.textHeight(), c.lines == 0 ? 0 : c.lines * lineHeight + (c.lines - 1) * spacing);
    }
  }
}

TEST_F(TextFieldTest, SecondLineIsDrawnOneLineLower) {
  TextField one;
  // Both fields are tall enough for two lines, so the second is not clipped and the ink counts can
  // be compared.
  one.height = 100;
  one.setStyle(whiteStyle());
  one.setText("Top");
  TextField two;
  two.height = 100;
  two.setStyle(whiteStyle());
  two.setText("Top\nTop");

  const texttest::Ink a = inkOf(drawn(one, 220, 100));
  const texttest::Ink b = inkOf(drawn(two, 220, 100));
  EXPECT_EQ(b.minY, a.minY);
  EXPECT_EQ(b.maxY, a.maxY + one.textHeight());
  // Both lines hold the same word and the second is moved down by whole pixels, so the ink must
  // double exactly.
  EXPECT_EQ(b.pixels, 2 * a.pixels);
}

TEST_F(TextFieldTest, WrapBreaksIntoLinesThatFitTheWidthAndLosesNoInk) {
  struct Case {
    const char* what;
    const char* text;
    int width;
    int lineSpacing;
    // A range rather than a number, because where the breaks fall depends on the font's glyph
    // widths.
    int minLines;
    int maxLines;
  };
  // Width 1 is the extreme: a line takes at least one character even if it doesn't fit, so "abc"
  // gives exactly three lines.
  const Case cases[] = {
      {"sentence", "the quick brown fox jumps over the lazy dog", 120, 0, 3, 6},
      {"sentence with spacing", "the quick brown fox jumps over the lazy dog", 200, 6, 2, 4},
      {"runs of spaces", "spaced    out     words    here", 90, 0, 2, 6},
      {"one word too wide, broken by characters", "abcdefghijklmnopqrstuvwxyz", 60, 0, 3, 12},
      {"narrower than any glyph", "abc", 1, 0, 3, 3},
      {"fits already", "short", 200, 0, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TextStyle s = whiteStyle();
    s.lineSpacing = c.lineSpacing;

    // The unwrapped reference. It provides the height of one line and the total ink that the
    // wrapped field must also show.
    TextField flat;
    flat.width = 2000;
    flat.height = 40;
    flat.setStyle(s);
    flat.setText(c.text);

    // Switched on only after the reference field has been given the style, so that one stays on a
    // single line.
    s.wrap = true;
    TextField wrapped;
    wrapped.width = c.width;
    wrapped.height = 400;
    wrapped.setStyle(s);
    wrapped.setText(c.text);

    // The height formula below uses this field's height as the height of one line, which holds
    // only if it has exactly one.
    ASSERT_EQ(flat.numLines(), 1);
    EXPECT_GE(wrapped.numLines(), c.minLines);
    EXPECT_LE(wrapped.numLines(), c.maxLines);
    const int n = wrapped.numLines();
    EXPECT_EQ(wrapped.textHeight(), n * flat.textHeight() + (n - 1) * c.lineSpacing);
    if (c.width < widthOf("m")) continue;  // single glyphs overflow; nothing else to check

    EXPECT_LE(wrapped.textWidth(), c.width);
    // Every glyph still shows: nothing was pushed past the right edge.
    const texttest::Ink flatInk = inkOf(drawn(flat, 2000, 40));
    const texttest::Ink wrappedInk = inkOf(drawn(wrapped, c.width, 400));
    ASSERT_GT(flatInk.sum, 0);
    // Total coverage is compared instead of pixels, because wrapping puts the glyphs in other
    // places. Spaces dropped at a break leave no ink, so they don't upset the sum, and 3% allows
    // for small differences in rendering.
    EXPECT_NEAR(static_cast<double>(wrappedInk.sum), static_cast<double>(flatInk.sum), 0.03 * flatInk.sum);
  }
}

TEST_F(TextFieldTest, WrapBreaksAtTheLastSpaceThatFitsAndDropsTheSpaces) {
  struct Case {
    const char* text;
    const char* roomFor;  // the field is exactly this wide
    int lines;
    std::vector<const char*> lineTexts;  // textWidth is the widest of these
  };
  // In the first case the room ends inside "world", so the break must go back to the space after
  // "hello". The second does the same with a run of four spaces. In the last the text fits
  // exactly, and an exact fit must not wrap.
  const Case cases[] = {
      {"hello world", "hello wor", 2, {"hello", "world"}},
      {"hello    world", "hello    wor", 2, {"hello", "world"}},
      {"hi there you", "hi there yo", 2, {"hi there", "you"}},
      {"hello world", "hello world", 1, {"hello world"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    TextStyle s = whiteStyle();
    s.wrap = true;
    TextField f;
    f.setStyle(s);
    f.setText(c.text);
    // Set after the style and the text on purpose: the layout queries below must take the new
    // width into account.
    f.width = widthOf(c.roomFor);
    int widest = 0;
    for (const char* line : c.lineTexts) widest = std::max(widest, widthOf(line));
    EXPECT_EQ(f.numLines(), c.lines);
    // Spaces at the break must not count toward the width, or this would exceed the widest of the
    // bare line texts.
    EXPECT_EQ(f.textWidth(), widest);
  }
}

TEST_F(TextFieldTest, AlignmentShiftsTheInkWithinTheWidth) {
  struct Case {
    TextAlign align;
    int shift;  // expected, from the left-aligned ink
  };
  const int fieldWidth = 300;
  const int textWidth = widthOf("Aligned");
  // Guarantees that the shifts below are positive, so the aligned text is never clipped.
  ASSERT_LT(textWidth, fieldWidth);
  // The centre shift is an integer division that rounds down: a text 75 wide in the 300 field
  // would move by 112, and by 225 when right-aligned.
  const Case cases[] = {
      {TextAlign::Left, 0},
      {TextAlign::Center, (fieldWidth - textWidth) / 2},
      {TextAlign::Right, fieldWidth - textWidth},
  };
  auto draw = [&](TextAlign align) {
    TextField f;
    f.width = fieldWidth;
    TextStyle s = whiteStyle();
    s.align = align;
    f.setStyle(s);
    f.setText("Aligned");
    return drawn(f, fieldWidth, 30);
  };
  const Picture left = draw(TextAlign::Left);
  ASSERT_TRUE(inkOf(left).any());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shift);
    const Picture aligned = draw(c.align);
    // The same pixels, moved right by the shift.
    for (int y = 0; y < left.height(); ++y) {
      // Stops where the shifted column would leave the picture. The ink count after the loops
      // covers what this skips: stray ink left of the shift, or ink lost at the right edge.
      for (int x = 0; x + c.shift < fieldWidth; ++x) {
        // ASSERT rather than EXPECT, so a misplaced text reports its first wrong pixel instead of
        // thousands.
        ASSERT_EQ(aligned.getPixel(x + c.shift, y), left.getPixel(x, y)) << "at " << x << "," << y;
      }
    }
    EXPECT_EQ(inkOf(aligned).pixels, inkOf(left).pixels);
  }
}

// --- bad input ---

TEST_F(TextFieldTest, InvalidUtf8ShowsReplacementCharacters) {
  struct Case {
    const char* what;
    std::string bytes;
    std::string sameAs;  // valid text that must lay out identically
  };
  const std::string fffd = "\xEF\xBF\xBD";
  // A truncated but otherwise valid start, such as E2 82, becomes one replacement character. Bytes
  // that can't form a sequence are replaced one by one: A0 may not follow ED, so ED A0 80 gives
  // three. The literal "a\xFF" "b" is split because the hex escape would swallow the b, and the
  // text with the NUL passes its length because a plain C string would end there.
  const Case cases[] = {
      {"stray byte", "a\xFF" "b", "a" + fffd + "b"},
      {"lone continuation", "x\x80y", "x" + fffd + "y"},
      {"cut-off two-byte", "a\xC3", "a" + fffd},
      {"cut-off three-byte is one character", "\xE2\x82", fffd},
      {"overlong", "\xC0\xAF", fffd + fffd},
      {"surrogate", "\xED\xA0\x80", fffd + fffd + fffd},
      {"past U+10FFFF", "\xF4\x90\x80\x80", fffd + fffd + fffd + fffd},
      {"embedded NUL draws nothing", std::string("a\0b", 3), "ab"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TextField f;
    f.setStyle(whiteStyle());
    f.setText(c.bytes);
    EXPECT_EQ(f.numLines(), 1);
    TextField same;
    same.setStyle(whiteStyle());
    same.setText(c.sameAs);
    // Keeps the comparison below from passing merely because both fields came out empty.
    EXPECT_GT(f.textWidth(), 0);
    EXPECT_EQ(f.textWidth(), same.textWidth());
    EXPECT_TRUE(texttest::samePixels(drawn(f, 220, 40), drawn(same, 220, 40)));
  }
}

TEST_F(TextFieldTest, OutOfRangeStyleIsClampedAndLogged) {
  struct Case {
    int size;
    int lineSpacing;
    int expectedSize;
  };
  // The last case has a valid size, which must survive unchanged while the line spacing alone is
  // out of range.
  const Case cases[] = {{0, 0, text_detail::kMinPixelSize},
                        {-20, 0, text_detail::kMinPixelSize},
                        {1000000, 0, text_detail::kMaxPixelSize},
                        {18, -1000000, 18}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "size " << c.size << " spacing " << c.lineSpacing);
    // Must exist before the field gets its style, or a message logged at that point would be
    // missed.
    log::Capture capture;
    TextField f;
    // The log check below looks for this name, so that a message can be traced to its field.
    f.name = "label";
    TextStyle s = whiteStyle();
    s.size = c.size;
    s.lineSpacing = c.lineSpacing;
    f.setStyle(s);
    f.setText("Still drawn\nin two lines");
    EXPECT_TRUE(capture.contains("label"));
    EXPECT_EQ(f.style().size, c.expectedSize);
    EXPECT_EQ(f.numLines(), 2);
    // The picture isn't examined; drawing only has to get through at the clamped extremes.
    drawn(f, 220, 40);
  }
}

// --- caching ---

TEST_F(TextFieldTest, OnlyChangesThatAlterTheInkRasteriseAgain) {
  struct Case {
    const char* what;
    std::function<void(TextField&)> change;
    // How many further rasterisations the change may cause, over the two draws that follow it.
    std::uint64_t rasters;
  };
  // The first group leaves the ink alone and must cost nothing, including setters called with the
  // value already held. The style is copied before it is passed back, so the argument is a
  // separate object with equal contents.
  const Case cases[] = {
      {"nothing (drawn elsewhere, at another alpha)", [](TextField&) {}, 0},
      {"layout queries", [](TextField& f) { (void)(f.textWidth() + f.textHeight() + f.numLines()); }, 0},
      {"same text", [](TextField& f) { f.setText("Cached"); }, 0},
      {"same colour", [](TextField& f) { f.setColor(f.style().color); }, 0},
      {"same style", [](TextField& f) { f.setStyle(TextStyle(f.style())); }, 0},
      {"moved", [](TextField& f) { f.x += 30; }, 0},
      {"text", [](TextField& f) { f.setText("Changed"); }, 1},
      {"colour", [](TextField& f) { f.setColor(0xff00ff00); }, 1},
      {"style", [](TextField& f) { f.setStyle(whiteStyle(30)); }, 1},
      {"width", [](TextField& f) { f.width += 10; }, 1},
      {"height", [](TextField& f) { f.height += 10; }, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TextField f;
    f.setStyle(whiteStyle());
    f.setText("Cached");
    // The counter isn't tied to this field, so only differences from this starting value mean
    // anything.
    const std::uint64_t before = text_detail::rasterCount();
    f.textWidth();
    EXPECT_EQ(text_detail::rasterCount(), before) << "laying out alone rasterises nothing";
    drawn(f, 220, 40);
    EXPECT_EQ(text_detail::rasterCount(), before + 1);

    c.change(f);
    // Drawn at another place and another alpha than the first time, which shows that neither
    // belongs to what is cached.
    const Picture again = drawn(f, 220, 60, {5, 7}, 0.5f);
    // Repeats the same draw: a change that rasterises once must be served from the cache the
    // second time, so the "text" case ends at two in total and not three.
    drawn(f, 220, 60, {5, 7}, 0.5f);
    EXPECT_EQ(text_detail::rasterCount(), before + 1 + c.rasters);
    EXPECT_TRUE(inkOf(again).any());
  }
}

// --- fonts ---

class FontFilesTest : public TextFieldTest {
 protected:
  // The font tests need the DejaVu files installed at this path.
  static constexpr const char* kDir = "/usr/share/fonts/truetype/dejavu/";
  static std::string font(const char* file) { return std::string(kDir) + file; }
  // Puts the sans faces back even when a test stops at a failed ASSERT, since setFontFiles affects
  // every field. It runs before the base destructor, so the log is still quiet at that point.
  ~FontFilesTest() override { setFontFiles(font("DejaVuSans.ttf"), font("DejaVuSans-Bold.ttf")); }
};

TEST_F(FontFilesTest, OverrideTakesEffectEvenForFieldsAlreadyLaidOut) {
  TextField narrow;
  narrow.setStyle(whiteStyle());
  narrow.setText("iiii");
  // Measuring now gives the field a finished layout, which the font switch must then invalidate.
  const int proportional = narrow.textWidth();

  ASSERT_TRUE(setFontFiles(font("DejaVuSansMono.ttf"), font("DejaVuSansMono-Bold.ttf")));
  // Monospaced: every character has the same advance, so no kerning either.
  EXPECT_EQ(narrow.textWidth(), widthOf("WWWW"));
  EXPECT_GT(narrow.textWidth(), proportional);
  EXPECT_EQ(widthOf("AV"), widthOf("A") + widthOf("V"));
  EXPECT_TRUE(inkOf(drawn(narrow, 220, 40)).any());
}

// Asked of the faces themselves: what both have a glyph for, not a list of scripts.
TEST_F(FontFilesTest, FontDrawsWhatBothFacesHaveAGlyphFor) {
  struct Case {
    char32_t codepoint;
    bool sans;  // DejaVu Sans and its bold
    bool mono;  // DejaVu Sans Mono and its bold
  };
  // U+05D0 is the one case whose answer differs between the two passes, so it shows that the
  // lookup follows the font switch.
  const Case cases[] = {
      {U'A', true, true},        {U'\u00e9', true, true},   {U'\u0141', true, true},  // é Ł
      {U'\u03bb', true, true},   {U'\u043e', true, true},                           // λ о
      {U'\u05d0', true, false},  {U'\u0627', true, true},                           // א ا
      {U'\u4e2d', false, false}, {U'\U0001f389', false, false},                     // 中 🎉
      {U'\uff21', false, false}, {U'\ue000', false, false},                         // Ａ, private use
  };
  // The sans pass has to come first: it uses the faces already in force, and nothing in the loop
  // switches back from mono.
  for (const bool mono : {false, true}) {
    if (mono) {
      ASSERT_TRUE(setFontFiles(font("DejaVuSansMono.ttf"), font("DejaVuSansMono-Bold.ttf")));
    }
    for (const Case& c : cases)
      EXPECT_EQ(fontDraws(c.codepoint), mono ? c.mono : c.sans)
          << std::hex << "U+" << static_cast<unsigned>(c.codepoint) << (mono ? " in the mono faces" : "");
  }
}

TEST_F(FontFilesTest, UnreadableFontIsRefusedAndThePreviousOneKept) {
  // This file exists and can be read but holds no font, unlike the missing path in the table.
  const std::string notAFont = testing::TempDir() + "not-a-font.ttf";
  {
    FILE* f = std::fopen(notAFont.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fputs("this is no font at all", f);
    std::fclose(f);
  }
  const int before = widthOf("Keep me");
  struct Case {
    std::string regular;
    std::string bold;
  };
  // The second case pairs a good regular face with a bad bold one: the two are taken together or
  // not at all.
  const Case cases[] = {
      {"/nonexistent/font.ttf", font("DejaVuSans-Bold.ttf")},
      {font("DejaVuSansMono.ttf"), notAFont},
      {"", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.regular + " / " + c.bold);
    log::Capture capture;
    EXPECT_FALSE(setFontFiles(c.regular, c.bold));
    EXPECT_TRUE(capture.contains("cannot open font"));
    // Had the regular face been switched before the bold one failed, the text would now be
    // measured in the monospaced face.
    EXPECT_EQ(widthOf("Keep me"), before);
  }
  std::remove(notAFont.c_str());
}

}  // namespace
}  // namespace sv
