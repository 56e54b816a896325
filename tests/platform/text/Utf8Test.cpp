/*
 * Runs one table of valid and broken byte strings through decoding, counting, encoding and the
 * search for the last character. All four must agree on where characters begin, also where broken
 * bytes turn into U+FFFD.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/text/TextDetail.h"

namespace sv::text_detail {
namespace {

struct Utf8Case {
  const char* what;
  std::string bytes;
  std::u32string codepoints;
};

const Utf8Case kCases[] = {
    {"empty", "", U""},
    {"ascii", "Ab1", U"Ab1"},
    {"two, three and four bytes", "\xC3\xA9\xE6\x97\xA5\xF0\x9F\x98\x80", U"\u00E9\u65E5\U0001F600"},
    {"largest code point", "\xF4\x8F\xBF\xBF", U"\U0010FFFF"},
    {"stray continuation", "a\x80" "b", U"a\uFFFDb"},
    {"invalid lead bytes", "\xC0\xC1\xF5\xFF", U"\uFFFD\uFFFD\uFFFD\uFFFD"},
    {"overlong three-byte", "\xE0\x80\xAF", U"\uFFFD\uFFFD\uFFFD"},
    {"surrogate", "\xED\xB0\x80", U"\uFFFD\uFFFD\uFFFD"},
    {"cut short at the end", "x\xF0\x9F\x98", U"x\uFFFD"},
    {"cut short before ascii", "\xE6\x97" "z", U"\uFFFDz"},
};

TEST(Utf8, DecodesValidTextAndReplacesEachBrokenSequence) {
  for (const Utf8Case& c : kCases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(decode(c.bytes), c.codepoints);
    EXPECT_EQ(countCodepoints(c.bytes), c.codepoints.size());
  }
}

TEST(Utf8, EncodingRoundTripsAndLastCharacterStartsWhereDecodingSaysSo) {
  for (const Utf8Case& c : kCases) {
    SCOPED_TRACE(c.what);
    std::string encoded;
    for (char32_t cp : c.codepoints) appendUtf8(cp, encoded);
    // Encoding the decoded result always yields valid text, replacement characters included, so
    // decoding it again must change nothing.
    EXPECT_EQ(decode(encoded), c.codepoints);
    // With no character to drop, the start is 0. The check below must be skipped, as size() - 1
    // would wrap around.
    if (c.bytes.empty()) {
      EXPECT_EQ(lastCodepointStart(c.bytes), 0u);
      continue;
    }
    // Dropping the last character leaves every earlier one as it was.
    const std::string head = c.bytes.substr(0, lastCodepointStart(c.bytes));
    EXPECT_EQ(decode(head), c.codepoints.substr(0, c.codepoints.size() - 1));
  }
}

TEST(Utf8, UnencodableCodePointsBecomeTheReplacementCharacter) {
  // Both ends of the surrogate range, and the first value past U+10FFFF.
  for (char32_t cp : {char32_t{0xD800}, char32_t{0xDFFF}, char32_t{0x110000}}) {
    std::string out;
    appendUtf8(cp, out);
    EXPECT_EQ(out, "\xEF\xBF\xBD");
  }
}

}  // namespace
}  // namespace sv::text_detail
