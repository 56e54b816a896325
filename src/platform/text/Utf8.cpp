/*
 * Converts between UTF-8 bytes and code points and finds character boundaries, in text that may be
 * malformed. decodeAt does the checking; decode, countCodepoints and lastCodepointStart all step
 * by the length it returns, so they agree on where each character begins. That length is at least
 * 1 even for broken input, which is what makes their loops end. appendUtf8 goes the other way, one
 * code point per call.
 */
#include "platform/text/TextDetail.h"

namespace sv::text_detail {
namespace {

bool inRange(unsigned char c, unsigned char lo, unsigned char hi) { return c >= lo && c <= hi; }

}  // namespace

// pos must be below s.size(), as the lead byte is read unchecked. A broken sequence takes up only
// the bytes that fitted so far, and the byte that broke it is decoded afresh: E2 82 41 gives one
// replacement of length 2, then the letter A.
Decoded decodeAt(std::string_view s, std::size_t pos) {
  const auto lead = static_cast<unsigned char>(s[pos]);
  if (lead < 0x80) return {lead, 1};

  // The well-formed ranges: the second byte's range depends on the lead byte
  // (this is what rules out overlong forms, surrogates and values past U+10FFFF).
  std::size_t length = 0;
  unsigned char secondLo = 0x80, secondHi = 0xBF;
  char32_t value = 0;
  if (inRange(lead, 0xC2, 0xDF)) {
    length = 2;
    value = lead & 0x1F;
  } else if (inRange(lead, 0xE0, 0xEF)) {
    length = 3;
    value = lead & 0x0F;
    if (lead == 0xE0) secondLo = 0xA0;
    if (lead == 0xED) secondHi = 0x9F;
  } else if (inRange(lead, 0xF0, 0xF4)) {
    length = 4;
    value = lead & 0x07;
    if (lead == 0xF0) secondLo = 0x90;
    if (lead == 0xF4) secondHi = 0x8F;
  } else {
    return {kReplacement, 1};
  }

  for (std::size_t i = 1; i < length; ++i) {
    if (pos + i >= s.size()) return {kReplacement, i};
    const auto c = static_cast<unsigned char>(s[pos + i]);
    const bool ok = i == 1 ? inRange(c, secondLo, secondHi) : inRange(c, 0x80, 0xBF);
    if (!ok) return {kReplacement, i};
    // Each continuation byte adds six bits: C3 A9 starts as 3 and becomes 3 * 64 + 0x29 = 0xE9.
    value = (value << 6) | (c & 0x3F);
  }
  return {value, length};
}

std::u32string decode(std::string_view s) {
  std::u32string out;
  // A code point takes at least one byte, so the byte count is an upper bound.
  out.reserve(s.size());
  for (std::size_t pos = 0; pos < s.size();) {
    const Decoded d = decodeAt(s, pos);
    out.push_back(d.codepoint);
    pos += d.length;
  }
  return out;
}

void appendUtf8(char32_t cp, std::string& out) {
  // Surrogates and values past U+10FFFF have no UTF-8 form; written as they are, decodeAt would
  // reject them.
  if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = kReplacement;
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

std::size_t countCodepoints(std::string_view s) {
  std::size_t count = 0;
  for (std::size_t pos = 0; pos < s.size(); pos += decodeAt(s, pos).length) ++count;
  return count;
}

// An empty string gives 0, as does a single character.
std::size_t lastCodepointStart(std::string_view s) {
  // Walk forward rather than back over continuation bytes: a broken tail then
  // splits exactly the way decoding (and drawing) splits it.
  std::size_t last = 0;
  for (std::size_t pos = 0; pos < s.size(); pos += decodeAt(s, pos).length) last = pos;
  return last;
}

}  // namespace sv::text_detail
