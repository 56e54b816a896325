// The redraw's replay. updateScreen records its sheet copies; here they are
// drawn, all of them, or, when the view only scrolled, the last canvas is
// shifted and only the parts of it that changed are drawn again.
//
// Every copy lands on its tile's own place, so between two redraws a group
// of copies (one tile's floor, one tile's walls, objects and creatures) that
// is the same, moved by the scroll, draws the same pixels moved by the
// scroll. The groups of tiles seen in both redraws keep their order. A pixel
// that no changed group covers, in either redraw, and that the shift brings
// from inside the canvas, therefore holds what the last canvas held there;
// every other pixel is drawn again with all the copies over it, in order,
// clipped to it. That needs every pixel to be replaced by some copy (an
// opaque backdrop, or an opaque floor over the cells it leaves out): then
// nothing older than the last redraw shows.
#include <algorithm>
#include <bit>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

#include "world/TileMap.h"

namespace sv {

namespace {

constexpr int kBlockShift = 4;  // 16 x 16 blocks
constexpr int kBlock = 1 << kBlockShift;

// Past this share of the canvas to draw again, drawing it whole is cheaper
// than shifting it first.
constexpr double kMostOfTheCanvas = 0.6;

int blockColumns(int w) { return (w + kBlock - 1) >> kBlockShift; }
int blockRows(int h) { return (h + kBlock - 1) >> kBlockShift; }
int rowWords(int w) { return (blockColumns(w) + 63) / 64; }

// A stretch of block rows that are dirty in the same columns, and those
// columns as pixel runs.
struct Band {
  int y0, y1;
  std::vector<std::pair<int, int>> runs;
};

}  // namespace

void TileMap::drawSheet(const std::shared_ptr<Picture>& sheet, Rect src, Point at) {
  if (!sheet) return;
  if (!recording_) {
    canvasBD->copyPixels(litSheet(sheet, src), src, at);
    return;
  }
  // An empty area lights nothing, but starts a new generation for a sheet
  // written behind the lighting's back, so the key below is up to date.
  const Picture& picture = litSheet(sheet, Rect{});
  copies_.push_back({&sheet, picture.serial(), litKey(picture), src, at, group_});
  ++spans_[group_].count;
}

void TileMap::beginGroup(std::uint32_t group) {
  CopySpan& span = spans_[group];
  // A group met twice in one redraw would be compared only in part.
  if (span.stamp == redrawStamp_) groupRepeated_ = true;
  span = {static_cast<std::uint32_t>(copies_.size()), 0, redrawStamp_};
  group_ = group;
}

void TileMap::markDirty(long long x, long long y, long long w, long long h) {
  const Picture& canvas = *canvasBD;
  const long long x0 = std::max(x, 0LL), y0 = std::max(y, 0LL);
  const long long x1 = std::min(x + w, static_cast<long long>(canvas.width()));
  const long long y1 = std::min(y + h, static_cast<long long>(canvas.height()));
  if (x1 <= x0 || y1 <= y0) return;
  const int words = rowWords(canvas.width());
  const int c0 = static_cast<int>(x0 >> kBlockShift), c1 = static_cast<int>((x1 - 1) >> kBlockShift);
  for (long long r = y0 >> kBlockShift; r <= (y1 - 1) >> kBlockShift; ++r) {
    std::uint64_t* row = dirty_.data() + r * words;
    for (int c = c0; c <= c1; ++c) row[c >> 6] |= std::uint64_t{1} << (c & 63);
  }
}

// Marks where this redraw differs from the last one moved by (dx, dy);
// false when that is most of the canvas.
bool TileMap::markChanges(long long dx, long long dy) {
  const Picture& canvas = *canvasBD;
  const int w = canvas.width(), h = canvas.height();
  dirty_.assign(static_cast<std::size_t>(rowWords(w)) * blockRows(h), 0);
  // What the shift brings in from beyond the canvas's edges.
  if (dx > 0) markDirty(0, 0, dx, h);
  if (dx < 0) markDirty(w + dx, 0, -dx, h);
  if (dy > 0) markDirty(0, 0, w, dy);
  if (dy < 0) markDirty(0, h + dy, w, -dy);
  const auto markCopy = [&](const SheetCopy& c, long long mx, long long my) {
    markDirty(c.at.x + mx, c.at.y + my, c.src.w, c.src.h);
  };
  const auto sameCopy = [&](const SheetCopy& before, const SheetCopy& now) {
    return before.serial == now.serial && before.key == now.key && before.src == now.src &&
           before.at.x + dx == now.at.x && before.at.y + dy == now.at.y;
  };
  const auto lastSpan = [&](std::uint32_t group) {
    if (group >= lastSpans_.size()) return CopySpan{};
    const CopySpan& s = lastSpans_[group];
    return s.stamp == lastStamp_ ? s : CopySpan{};
  };
  // Groups of this redraw against the same groups of the last. A change of
  // light changes them all: that is found before anything is marked.
  std::vector<std::pair<CopySpan, CopySpan>> changed;
  std::size_t changedCopies = 0;
  for (std::size_t n = 0; n < copies_.size();) {
    const std::uint32_t group = copies_[n].group;
    const CopySpan now = spans_[group];
    const CopySpan before = lastSpan(group);
    bool same = now.count == before.count;
    for (std::uint32_t k = 0; same && k < now.count; ++k)
      same = sameCopy(lastCopies_[before.first + k], copies_[now.first + k]);
    if (!same) {
      changed.emplace_back(now, before);
      changedCopies += now.count;
      if (changedCopies > copies_.size() / 2) return false;
    }
    n = now.first + now.count;
  }
  for (const auto& [now, before] : changed) {
    for (std::uint32_t k = 0; k < now.count; ++k) markCopy(copies_[now.first + k], 0, 0);
    for (std::uint32_t k = 0; k < before.count; ++k) markCopy(lastCopies_[before.first + k], dx, dy);
  }
  // Groups of the last redraw that drew nothing in this one.
  for (const SheetCopy& c : lastCopies_) {
    const CopySpan& now = spans_[c.group];
    if (now.stamp != redrawStamp_ || now.count == 0) markCopy(c, dx, dy);
  }
  std::size_t blocks = 0;
  for (std::uint64_t word : dirty_) blocks += static_cast<std::size_t>(std::popcount(word));
  return static_cast<double>(blocks) < kMostOfTheCanvas * blockColumns(w) * blockRows(h);
}

// Moves the canvas's pixels by (dx, dy), rows wholly to be drawn again left out.
void TileMap::shiftCanvas(long long dx, long long dy) {
  Picture& canvas = *canvasBD;
  const int w = canvas.width(), h = canvas.height(), words = rowWords(w);
  const int columns = blockColumns(w);
  const auto wholeRowDirty = [&](int y) {
    const std::uint64_t* row = dirty_.data() + static_cast<std::size_t>(y >> kBlockShift) * words;
    for (int c = 0; c < columns; c += 64) {
      const int bits = std::min(64, columns - c);
      const std::uint64_t all = bits == 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << bits) - 1;
      if ((row[c >> 6] & all) != all) return false;
    }
    return true;
  };
  std::uint32_t* pixels = canvas.data();
  const std::size_t bytes = static_cast<std::size_t>(w - std::llabs(dx)) * sizeof(std::uint32_t);
  const long long to = std::max(dx, 0LL), from = std::max(-dx, 0LL);
  const auto moveRow = [&](int y) {
    if (wholeRowDirty(y)) return;
    std::memmove(pixels + static_cast<std::size_t>(y) * w + to, pixels + static_cast<std::size_t>(y - dy) * w + from,
                 bytes);
  };
  // Rows are read before they are written over: from the far side of the move.
  const int first = static_cast<int>(std::max(dy, 0LL)), last = static_cast<int>(std::min<long long>(h, h + dy));
  if (dy > 0)
    for (int y = last - 1; y >= first; --y) moveRow(y);
  else
    for (int y = first; y < last; ++y) moveRow(y);
}

// Every copy again, clipped to the dirty blocks, in the recorded order.
void TileMap::replayDirty() {
  Picture& canvas = *canvasBD;
  const int w = canvas.width(), h = canvas.height(), words = rowWords(w), rows = blockRows(h);
  std::vector<Band> bands;
  for (int r = 0; r < rows;) {
    const std::uint64_t* row = dirty_.data() + static_cast<std::size_t>(r) * words;
    int next = r + 1;
    while (next < rows && std::equal(row, row + words, dirty_.data() + static_cast<std::size_t>(next) * words)) ++next;
    Band band{r << kBlockShift, std::min(h, next << kBlockShift), {}};
    for (int c = 0; c < blockColumns(w);) {
      if (!(row[c >> 6] >> (c & 63) & 1)) {
        ++c;
        continue;
      }
      int end = c + 1;
      while (end < blockColumns(w) && (row[end >> 6] >> (end & 63) & 1)) ++end;
      band.runs.emplace_back(c << kBlockShift, std::min(w, end << kBlockShift));
      c = end;
    }
    if (!band.runs.empty()) bands.push_back(std::move(band));
    r = next;
  }
  for (const SheetCopy& c : copies_) {
    const long long cx0 = std::max<long long>(c.at.x, 0), cy0 = std::max<long long>(c.at.y, 0);
    const long long cx1 = std::min<long long>(static_cast<long long>(c.at.x) + c.src.w, w);
    const long long cy1 = std::min<long long>(static_cast<long long>(c.at.y) + c.src.h, h);
    if (cx1 <= cx0 || cy1 <= cy0) continue;
    for (const Band& band : bands) {
      if (band.y1 <= cy0 || band.y0 >= cy1) continue;
      const int y0 = static_cast<int>(std::max<long long>(band.y0, cy0));
      const int y1 = static_cast<int>(std::min<long long>(band.y1, cy1));
      for (const auto& [rx0, rx1] : band.runs) {
        const int x0 = static_cast<int>(std::max<long long>(rx0, cx0));
        const int x1 = static_cast<int>(std::min<long long>(rx1, cx1));
        if (x1 <= x0) continue;
        const Rect src{c.src.x + (x0 - c.at.x), c.src.y + (y0 - c.at.y), x1 - x0, y1 - y0};
        canvas.copyPixels(litSheet(*c.sheet, src), src, {x0, y0});
      }
    }
  }
}

void TileMap::paintRecorded() {
  Picture& canvas = *canvasBD;
  // The view block's top-left corner and its first tile; the cells stand on
  // a grid whenever the canvas is covered.
  const long long left = static_cast<long long>(updateDestX[0]) + anchorOffsetX;
  const long long top = static_cast<long long>(updateDestY[0]) + anchorOffsetY;
  const long long tileY0 = updateTileY[0], tileX0 = updateTileX[0];
  bool reuse = canvasCovered_ && !groupRepeated_ && last_.reusable && last_.canvasSerial == canvas.serial() &&
               last_.canvasVersion == canvas.version();
  long long dx = 0, dy = 0;
  if (reuse) {
    // Where the last redraw's first tile stands now, against where it stood.
    dx = left + (last_.tileX - tileX0) * TILEWIDTH - last_.left;
    dy = top + (last_.tileY - tileY0) * TILEHEIGHT - last_.top;
    reuse = std::llabs(dx) < canvas.width() && std::llabs(dy) < canvas.height() && markChanges(dx, dy);
  }
  if (reuse) {
    if (dx != 0 || dy != 0) shiftCanvas(dx, dy);
    replayDirty();
  } else {
    for (const SheetCopy& c : copies_) canvas.copyPixels(litSheet(*c.sheet, c.src), c.src, c.at);
  }
  last_ = {canvasCovered_ && !groupRepeated_, canvas.serial(), canvas.version(), tileY0, tileX0, left, top};
  copies_.swap(lastCopies_);
  spans_.swap(lastSpans_);
  lastStamp_ = redrawStamp_;
}

}  // namespace sv
