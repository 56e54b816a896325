/*
 * Breaks text into lines, rasterises them into a picture and draws that picture, with typing and a
 * caret added for editable fields. Changes to text or layout style drop the cache, while a new
 * colour only marks its ink as stale. Measuring and drawing both start with layout(), which
 * rebuilds the lines if the cache is gone or the font or width differs; cache_ must not be read
 * before it. Drawing then rasterises only if the ink is stale or the field's size has changed. Pen
 * positions are kept in 26.6 fixed point and become whole pixels when glyphs are placed.
 */
#include "platform/text/TextField.h"

#include <algorithm>
#include <atomic>
#include <climits>
#include <cstdint>
#include <span>

#include "platform/core/Log.h"
#include "platform/display/Keys.h"
#include "platform/text/TextDetail.h"

namespace sv {

using text_detail::Font;
using text_detail::Glyph;

namespace text_detail {
namespace {
std::atomic<std::uint64_t> rasterisations{0};
}  // namespace
std::uint64_t rasterCount() { return rasterisations.load(std::memory_order_relaxed); }
void countRaster() { rasterisations.fetch_add(1, std::memory_order_relaxed); }
}  // namespace text_detail

namespace {

// A picture side past this is surely a runaway size; it is cut, not allocated.
constexpr int kMaxRasterSide = 4096;
constexpr int kMaxLineSpacing = 1024;

// Rounds up: 64 gives 1, 65 gives 2.
long ceilPixels(long v) { return (v + 63) >> 6; }

// Points into the Font's glyph cache, so the Font must outlive it; Cache::font sees to that.
struct PlacedGlyph {
  const Glyph* glyph;
  int x;  // pen position from the start of the line, pixels
};

// The width comes from the advances, not from the ink, so a glyph's bitmap may reach outside it.
struct Line {
  std::vector<PlacedGlyph> glyphs;
  int width = 0;
};

struct Item {
  char32_t cp;
  const Glyph* glyph;  // nullptr when no font could be opened
};

// Includes '\n': layout() tests for that before it calls this, while focusTextInput() drops it
// with the rest.
bool isControl(char32_t cp) { return cp < 0x20 || cp == 0x7F; }

// Splits paragraphs into lines: greedy, breaking at spaces; a word that is
// wider than the field on its own is broken between characters.
class LineBreaker {
 public:
  LineBreaker(Font* font, int size, bool wrap, int maxWidth, std::vector<Line>& out)
      : font_(font), size_(size), wrap_(wrap), maxWidth_(maxWidth), out_(out) {}

  // With 10-pixel characters and a width of 35, "ab cd" measures 40 at 'c', so the line ends at
  // the space and the next starts at 'c'. With a width of 25, "abcd" has no space to use and
  // splits into "ab" and "cd". An empty paragraph still emits one empty line, which is how a blank
  // line in the text keeps its height.
  void paragraph(std::span<const Item> items) {
    const std::size_t n = items.size();
    std::size_t start = 0;
    for (bool first = true;; first = false) {
      if (!first) {
        // A wrapped line starts at its word; spaces at the break are dropped.
        while (start < n && items[start].cp == ' ') ++start;
        if (start == n) return;
      }
      if (!wrap_) {
        emit(items.subspan(start));
        return;
      }
      long pen = 0;
      const Item* prev = nullptr;
      std::size_t j = start;
      std::size_t breakAt = n;
      bool sawWord = false;
      for (; j < n; ++j) {
        const Item& it = items[j];
        const long next = pen + kern(prev, it) + advance(it);
        // A space never forces a break, as emit() trims it if the line ends there. Spaces before
        // the first word are no break point either, since breaking there would leave an empty
        // line.
        if (it.cp == ' ') {
          if (sawWord) breakAt = j;
        } else {
          // The first character is taken even if it is too wide. Without j > start, a field of
          // width 0 would loop forever.
          if (j > start && ceilPixels(next) > maxWidth_) break;
          sawWord = true;
        }
        pen = next;
        prev = &it;
      }
      if (j == n) {
        emit(items.subspan(start));
        return;
      }
      if (breakAt != n) {
        emit(items.subspan(start, breakAt - start));
        start = breakAt + 1;
      } else {
        emit(items.subspan(start, j - start));
        start = j;
      }
    }
  }

 private:
  static long advance(const Item& it) { return it.glyph ? it.glyph->advance : 0; }
  long kern(const Item* prev, const Item& it) const {
    if (!font_ || !prev || !prev->glyph || !it.glyph) return 0;
    return font_->kerning(size_, prev->glyph->index, it.glyph->index);
  }

  void emit(std::span<const Item> items) {
    // Trailing spaces would only push a wrapped line past the width.
    if (wrap_) {
      while (!items.empty() && items.back().cp == ' ') items = items.first(items.size() - 1);
    }
    Line line;
    line.glyphs.reserve(items.size());
    long pen = 0;
    const Item* prev = nullptr;
    for (const Item& it : items) {
      pen += kern(prev, it);
      // Only the placed position is rounded, not the pen, so fractions do not add up to an error:
      // advances of 100 put glyphs at 0, 1, 3 and 4.
      if (it.glyph) line.glyphs.push_back({it.glyph, static_cast<int>(pen >> 6)});
      pen += advance(it);
      prev = &it;
    }
    line.width = static_cast<int>(std::max(0L, ceilPixels(pen)));
    out_.push_back(std::move(line));
  }

  Font* font_;
  int size_;
  bool wrap_;
  long maxWidth_;
  std::vector<Line>& out_;
};

// Colour is left out on purpose: it changes the ink but not the lines.
bool sameLayout(const TextStyle& a, const TextStyle& b) {
  return a.size == b.size && a.bold == b.bold && a.align == b.align && a.wrap == b.wrap &&
         a.lineSpacing == b.lineSpacing;
}

}  // namespace

// Holds two stages with different lifetimes. layout() replaces the whole object when the lines are
// out of date; clearing `rastered` redoes only the picture from the same lines.
struct TextField::Cache {
  // The layout, valid for this font and width.
  std::shared_ptr<Font> font;
  int laidOutWidth = 0;
  text_detail::LineMetrics metrics;
  std::vector<Line> lines;
  int textWidth = 0;

  // The rasterised ink, valid while `rastered` and the field keeps its size.
  bool rastered = false;
  int rasterWidth = 0;
  int rasterHeight = 0;
  Picture picture;  // only the visible ink, not the whole field
  Point offset;     // where the picture's top-left sits in the field

  int lineStep(const TextStyle& s) const { return metrics.lineHeight + s.lineSpacing; }

  // Calls fn(glyph, left, top) for every glyph of the lines that can reach
  // into a field `height` tall, in field coordinates.
  template <class Fn>
  void forEachGlyph(const TextStyle& s, int height, Fn&& fn) const {
    const long long step = lineStep(s);
    for (std::size_t i = 0; i < lines.size(); ++i) {
      const long long baseline = static_cast<long long>(i) * step + metrics.ascender;
      // Two line heights of slack let tall glyphs reach up into the field: with a line height of
      // 20 and a height of 100, the loop stops at the first baseline past 140.
      if (baseline - metrics.lineHeight * 2LL > height) break;  // and the lines below it
      const int lx = lineX(lines[i], s.align);
      for (const PlacedGlyph& pg : lines[i].glyphs) {
        fn(*pg.glyph, lx + pg.x + pg.glyph->left, static_cast<int>(baseline) - pg.glyph->top);
      }
    }
  }

  void rasterise(const TextStyle& s, int width, int height, const std::string& name) {
    text_detail::countRaster();
    // Set before the early returns below, so a field with no visible ink is not rasterised again
    // on every draw.
    rastered = true;
    rasterWidth = width;
    rasterHeight = height;
    picture = Picture();
    offset = {};

    // The box that holds every glyph bitmap, cut to the field.
    int x0 = INT32_MAX, y0 = INT32_MAX, x1 = INT32_MIN, y1 = INT32_MIN;
    forEachGlyph(s, height, [&](const Glyph& g, int gx, int gy) {
      if (g.width == 0) return;
      x0 = std::min(x0, gx);
      y0 = std::min(y0, gy);
      x1 = std::max(x1, gx + g.width);
      y1 = std::max(y1, gy + g.height);
    });
    // With no ink at all the corners still hold their extreme start values, and subtracting them
    // would overflow.
    if (x0 >= x1 || y0 >= y1) return;
    Rect box = Rect{x0, y0, x1 - x0, y1 - y0}.intersect({0, 0, std::max(0, width), std::max(0, height)});
    if (box.w > kMaxRasterSide || box.h > kMaxRasterSide) {
      log::line("text: '" + name + "' would rasterise to " + std::to_string(box.w) + "x" + std::to_string(box.h) +
                " pixels; cut to " + std::to_string(kMaxRasterSide));
      box.w = std::min(box.w, kMaxRasterSide);
      box.h = std::min(box.h, kMaxRasterSide);
    }
    if (box.empty()) return;

    // Coverage first, so that overlapping glyphs add up instead of one
    // replacing the other; the colour goes on at the end.
    std::vector<std::uint8_t> coverage(static_cast<std::size_t>(box.w) * box.h, 0);
    forEachGlyph(s, height, [&](const Glyph& g, int gx, int gy) {
      const Rect visible = Rect{gx, gy, g.width, g.height}.intersect(box);
      if (visible.empty()) return;
      for (int y = visible.y; y < visible.y + visible.h; ++y) {
        // Skips the rows and columns that were cut off: a glyph at gx = -3 in a box starting at 0
        // is read from its column 3.
        const std::uint8_t* src = g.coverage.data() + static_cast<std::size_t>(y - gy) * g.width + (visible.x - gx);
        std::uint8_t* dst = coverage.data() + static_cast<std::size_t>(y - box.y) * box.w + (visible.x - box.x);
        for (int x = 0; x < visible.w; ++x) {
          const unsigned a = dst[x], c = src[x];
          // Adds the two without passing 255: 128 over 128 gives 256 - 64 = 192, and 255 with
          // anything stays 255.
          dst[x] = static_cast<std::uint8_t>(a + c - (a * c + 127) / 255);
        }
      }
    });
    const std::uint32_t rgb = s.color & 0x00ffffff;
    const std::uint32_t styleAlpha = alphaOf(s.color);
    picture = Picture(box.w, box.h, true, 0);
    std::uint32_t* out = picture.data();
    for (std::size_t i = 0; i < coverage.size(); ++i) {
      // Coverage scales the style's alpha, with rounding: 128 and 128 give 64. The colour itself
      // is not multiplied by alpha.
      const std::uint32_t a = (coverage[i] * styleAlpha + 127) / 255;
      out[i] = a ? (a << 24) | rgb : 0;
    }
    offset = {box.x, box.y};
  }

  // In a field 100 wide, a line of 60 starts at 20 when centred and at 40 when right-aligned. A
  // line of 130 starts at -15 or -30, and rasterise() cuts what falls outside.
  int lineX(const Line& line, TextAlign align) const {
    switch (align) {
      case TextAlign::Center:
        return (laidOutWidth - line.width) / 2;
      case TextAlign::Right:
        return laidOutWidth - line.width;
      case TextAlign::Left:
        break;
    }
    return 0;
  }
};

TextField::TextField() = default;
TextField::~TextField() = default;

void TextField::setText(std::string utf8) {
  if (utf8 == text_) return;
  text_ = std::move(utf8);
  ++changes_;
  invalidate();
}

// Limits are applied to a copy before comparing, so asking for the same out-of-range size twice
// keeps the layout the second time.
void TextField::setStyle(const TextStyle& style) {
  TextStyle s = style;
  if (s.size < text_detail::kMinPixelSize || s.size > text_detail::kMaxPixelSize) {
    const int clamped = std::clamp(s.size, text_detail::kMinPixelSize, text_detail::kMaxPixelSize);
    log::line("text: size " + std::to_string(s.size) + " of '" + name + "' is out of range, using " +
              std::to_string(clamped));
    s.size = clamped;
  }
  if (s.lineSpacing < -kMaxLineSpacing || s.lineSpacing > kMaxLineSpacing) {
    const int clamped = std::clamp(s.lineSpacing, -kMaxLineSpacing, kMaxLineSpacing);
    log::line("text: line spacing " + std::to_string(s.lineSpacing) + " of '" + name + "' is out of range, using " +
              std::to_string(clamped));
    s.lineSpacing = clamped;
  }
  const bool relayout = !sameLayout(s, style_);
  const bool recolour = s.color != style_.color;
  style_ = s;
  ++changes_;
  if (relayout) {
    invalidate();
  } else if (recolour && cache_) {
    cache_->rastered = false;  // same lines, new ink
  }
}

void TextField::setColor(std::uint32_t argb) {
  if (argb == style_.color) return;
  style_.color = argb;
  ++changes_;
  // The colour is baked into the picture's pixels, but the lines stay good.
  if (cache_) cache_->rastered = false;
}

void TextField::invalidate() {
  cache_.reset();
  ++changes_;
}

void TextField::stampOwn(std::vector<std::uint64_t>& out) const {
  // Size is stamped separately because the setters' change count does not cover it. The casts to
  // 32 bits keep a negative height from spilling into the width's half.
  out.push_back((std::uint64_t{static_cast<std::uint32_t>(width)} << 32) | static_cast<std::uint32_t>(height));
  out.push_back(changes_);
}

void TextField::layout() const {
  std::shared_ptr<Font> font = text_detail::fontFor(style_.bold);
  // A new width moves wrapped and aligned lines; new fonts move everything.
  if (cache_ && cache_->font == font && cache_->laidOutWidth == width) return;

  auto cache = std::make_unique<Cache>();
  cache->font = font;
  cache->laidOutWidth = width;
  // Without a font the pixel size stands in for both metrics, so lines and the caret still have a
  // height.
  cache->metrics = font ? font->metrics(style_.size) : text_detail::LineMetrics{style_.size, style_.size};

  if (!text_.empty()) {
    LineBreaker breaker(font.get(), style_.size, style_.wrap, std::max(0, width), cache->lines);
    std::vector<Item> items;
    const std::u32string codepoints = text_detail::decode(text_);
    // Runs one step past the end to flush the last paragraph. Text ending in '\n' therefore gets a
    // final empty line, where the caret goes.
    for (std::size_t i = 0; i <= codepoints.size(); ++i) {
      if (i == codepoints.size() || codepoints[i] == U'\n') {
        breaker.paragraph(items);
        items.clear();
        continue;
      }
      // Other control characters (a stray '\r' of a CRLF file) draw nothing.
      if (isControl(codepoints[i])) continue;
      items.push_back({codepoints[i], font ? &font->glyph(style_.size, codepoints[i]) : nullptr});
    }
  }
  for (const Line& line : cache->lines) cache->textWidth = std::max(cache->textWidth, line.width);
  cache_ = std::move(cache);
}

int TextField::textWidth() const {
  layout();
  return cache_->textWidth;
}

int TextField::textHeight() const {
  layout();
  const long long n = static_cast<long long>(cache_->lines.size());
  if (n == 0) return 0;
  // There is one gap fewer than lines: three lines of 20 with spacing 4 make 68.
  const long long h = n * cache_->metrics.lineHeight + (n - 1) * style_.lineSpacing;
  return static_cast<int>(std::clamp<long long>(h, 0, INT32_MAX));
}

int TextField::numLines() const {
  layout();
  return static_cast<int>(cache_->lines.size());
}

Rect TextField::caretRect() const {
  layout();
  const Cache& c = *cache_;
  const int caretWidth = std::max(1, style_.size / 16);
  int x = 0;
  int lineIndex = 0;
  if (c.lines.empty()) {
    x = c.lineX(Line{}, style_.align);
  } else {
    lineIndex = static_cast<int>(c.lines.size()) - 1;
    const Line& last = c.lines.back();
    x = c.lineX(last, style_.align) + last.width;
  }
  // Keeps the caret visible when the text overflows: in a field 100 wide, a 2-pixel caret at 130
  // moves to 98.
  x = std::clamp(x, 0, std::max(0, width - caretWidth));
  const long long top = static_cast<long long>(lineIndex) * c.lineStep(style_);
  return {x, static_cast<int>(std::clamp<long long>(top, INT32_MIN, INT32_MAX)), caretWidth, c.metrics.lineHeight};
}

void TextField::drawOwn(Picture& target, int originX, int originY, const ColorTransform& ct, float alpha) const {
  if (!(alpha > 0.f)) return;
  layout();
  Cache& c = *cache_;
  // Height is checked here and not in layout(), because it decides which ink is visible but not
  // where lines break.
  if (!c.rastered || c.rasterWidth != width || c.rasterHeight != height) c.rasterise(style_, width, height, name);
  if (c.picture.disposed()) return;
  const Point dest{originX + c.offset.x, originY + c.offset.y};
  if (ct.isIdentity()) {
    target.drawPixels(c.picture, c.picture.bounds(), dest, alpha);
  } else {
    target.drawPixels(c.picture, c.picture.bounds(), dest, ct, alpha);
  }
}

void EditableTextField::focusTextInput(std::string_view utf8) {
  std::size_t count = text_detail::countCodepoints(text());
  std::string next = text();
  for (std::size_t pos = 0; pos < utf8.size();) {
    const text_detail::Decoded d = text_detail::decodeAt(utf8, pos);
    pos += d.length;
    if (isControl(d.codepoint)) continue;
    // Negative limits are tested before the cast, which would turn -1 into a huge limit. Reaching
    // the limit drops the rest of the input but keeps what was already added.
    if (maxChars < 0 || count >= static_cast<std::size_t>(maxChars)) break;
    text_detail::appendUtf8(d.codepoint, next);
    ++count;
  }
  setText(std::move(next));
}

void EditableTextField::focusKeyDown(int keyCode) {
  if (keyCode != key::Backspace || text().empty()) return;
  std::string next = text();
  // Erases the whole last character, which may be several bytes, so no broken sequence is left
  // behind.
  next.erase(text_detail::lastCodepointStart(next));
  setText(std::move(next));
}

void EditableTextField::stampOwn(std::vector<std::uint64_t>& out) const {
  TextField::stampOwn(out);
  // Focus shows or hides the caret without touching the change count, so it needs its own entry.
  out.push_back(focused_ ? 1 : 0);
}

void EditableTextField::drawOwn(Picture& target, int originX, int originY, const ColorTransform& ct,
                                float alpha) const {
  TextField::drawOwn(target, originX, originY, ct, alpha);
  if (!focused_ || !(alpha > 0.f)) return;
  // Cut to the field like the text, since a line below the bottom edge would put the caret
  // outside.
  const Rect caret = caretRect().intersect({0, 0, std::max(0, width), std::max(0, height)});
  if (caret.empty()) return;
  // A few pixels, so there is nothing worth caching.
  const Picture bar(caret.w, caret.h, true, style().color);
  const Point dest{originX + caret.x, originY + caret.y};
  if (ct.isIdentity()) {
    target.drawPixels(bar, bar.bounds(), dest, alpha);
  } else {
    target.drawPixels(bar, bar.bounds(), dest, ct, alpha);
  }
}

}  // namespace sv
