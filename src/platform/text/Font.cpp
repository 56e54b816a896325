/*
 * Turns font files into cached metrics, coverage bitmaps and kerning by way of FreeType. Callers
 * get a shared Font from fontFor(), which finds or opens the file under the lock of the single
 * FontFiles object. A Font then guards its face with a lock of its own, because the selected size
 * and the last loaded glyph are state of that face. setFontFiles() only swaps the paths in use:
 * Fonts already opened stay in the map.
 */
#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdio>
#include <set>

#include "platform/core/Log.h"
#include "platform/text/Glyphs.h"
#include "platform/text/TextDetail.h"
#include "platform/text/TextField.h"

namespace sv {
namespace text_detail {

class FtLibrary {
 public:
  FtLibrary() = default;
  ~FtLibrary() {
    if (handle) FT_Done_FreeType(handle);
  }
  FtLibrary(const FtLibrary&) = delete;
  FtLibrary& operator=(const FtLibrary&) = delete;
  FT_Library handle = nullptr;
};

// Owns the face, so an early return in Font::open() frees it too. The face must go before its
// library: Font declares library_ ahead of face_, and members are destroyed in reverse order.
struct Font::Face {
  explicit Face(FT_Face f) : face(f) {}
  ~Face() { FT_Done_Face(face); }
  Face(const Face&) = delete;
  Face& operator=(const Face&) = delete;
  FT_Face face;
};

namespace {

constexpr const char* kDefaultRegular = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* kDefaultBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

// 26.6 fixed point to whole pixels.
long ceilPixels(long v) { return (v + 63) >> 6; }
// Rounds to nearest: 95 gives 1, 96 (one and a half pixels) gives 2.
long roundPixels(long v) { return (v + 32) >> 6; }

std::string hex(char32_t codepoint) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%04X", static_cast<unsigned>(codepoint));
  return buf;
}

// Which files are in use and every face opened so far (one per file).
struct FontFiles {
  // Held by fontFor() and setFontFiles() while they use the other members. The methods below do
  // not lock, so their callers must.
  std::mutex mutex;
  std::shared_ptr<FtLibrary> library;
  bool libraryFailed = false;
  std::string regularPath = kDefaultRegular;
  std::string boldPath = kDefaultBold;
  std::map<std::string, std::shared_ptr<Font>> opened;
  std::set<std::string> failed;  // tried once by fontFor; not retried every frame

  std::shared_ptr<FtLibrary> ensureLibrary() {
    if (library || libraryFailed) return library;
    auto lib = std::make_shared<FtLibrary>();
    if (const FT_Error err = FT_Init_FreeType(&lib->handle); err != 0) {
      // A null handle keeps the destructor from shutting down a library that never started.
      lib->handle = nullptr;
      libraryFailed = true;
      log::line("text: FreeType failed to start (error " + std::to_string(err) + "); text will not be drawn");
      return nullptr;
    }
    library = std::move(lib);
    return library;
  }

  std::shared_ptr<Font> openPath(const std::string& path) {
    if (auto it = opened.find(path); it != opened.end()) return it->second;
    auto lib = ensureLibrary();
    if (!lib) return nullptr;
    auto font = Font::open(std::move(lib), path);
    // A failure is not recorded here but in fontFor(), which leaves setFontFiles() free to try the
    // same path again.
    if (font) opened.emplace(path, font);
    return font;
  }
};

FontFiles& fontFiles() {
  static FontFiles files;
  return files;
}

}  // namespace

Font::Font(std::shared_ptr<FtLibrary> library, std::string path, std::unique_ptr<Face> face)
    : library_(std::move(library)), path_(std::move(path)), face_(std::move(face)) {
  hasKerning_ = FT_HAS_KERNING(face_->face);
}

Font::~Font() = default;

std::shared_ptr<Font> Font::open(std::shared_ptr<FtLibrary> library, const std::string& path) {
  FT_Face face = nullptr;
  if (const FT_Error err = FT_New_Face(library->handle, path.c_str(), 0, &face); err != 0) {
    log::line("text: cannot open font '" + path + "' (FreeType error " + std::to_string(err) + ")");
    return nullptr;
  }
  auto owned = std::make_unique<Face>(face);
  if (FT_Select_Charmap(face, FT_ENCODING_UNICODE) != 0) {
    log::line("text: font '" + path + "' has no Unicode character map");
    return nullptr;
  }
  return std::shared_ptr<Font>(new Font(std::move(library), path, std::move(owned)));
}

// All sizes share one face, so the size must be selected before metrics, glyphs or kerning are
// read. The caller holds mutex_.
void Font::selectSize(int pixelSize) {
  if (pixelSize == currentSize_) return;
  if (const FT_Error err = FT_Set_Pixel_Sizes(face_->face, 0, static_cast<FT_UInt>(pixelSize)); err != 0) {
    log::line("text: font '" + path_ + "' has no size " + std::to_string(pixelSize) + " (FreeType error " +
              std::to_string(err) + ")");
  }
  currentSize_ = pixelSize;
}

LineMetrics Font::metrics(int pixelSize) {
  std::lock_guard lock(mutex_);
  if (auto it = metrics_.find(pixelSize); it != metrics_.end()) return it->second;
  selectSize(pixelSize);
  const FT_Size_Metrics& m = face_->face->size->metrics;
  LineMetrics out;
  out.ascender = static_cast<int>(ceilPixels(m.ascender));
  out.lineHeight = static_cast<int>(roundPixels(m.height));
  if (out.lineHeight <= 0) out.lineHeight = pixelSize;  // some faces leave it unset
  metrics_.emplace(pixelSize, out);
  return out;
}

// An unordered_map does not move its elements when it grows, and an entry is not changed once this
// call has returned, so callers can read the reference without the lock.
const Glyph& Font::glyph(int pixelSize, char32_t codepoint) {
  std::lock_guard lock(mutex_);
  // Size 16 and 'A' give 0x0000001000000041.
  const std::uint64_t key = (static_cast<std::uint64_t>(pixelSize) << 32) | codepoint;
  if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;

  // A glyph that fails to render stays cached as an empty one, so it is
  // logged once and not retried on every layout.
  Glyph& g = glyphs_[key];
  selectSize(pixelSize);
  FT_Face face = face_->face;
  // Index 0, for a character the face lacks, is still loaded: it is the face's missing-glyph
  // shape.
  g.index = FT_Get_Char_Index(face, codepoint);
  if (const FT_Error err = FT_Load_Glyph(face, g.index, FT_LOAD_RENDER); err != 0) {
    log::line("text: cannot render U+" + hex(codepoint) + " from '" + path_ +
              "' (FreeType error " + std::to_string(err) + ")");
    return g;
  }
  // The slot belongs to the face and the next load overwrites it, so what is needed is copied out
  // under the lock.
  const FT_GlyphSlot slot = face->glyph;
  g.advance = slot->advance.x;
  g.left = slot->bitmap_left;
  g.top = slot->bitmap_top;

  const FT_Bitmap& bm = slot->bitmap;
  const bool gray = bm.pixel_mode == FT_PIXEL_MODE_GRAY;
  const bool mono = bm.pixel_mode == FT_PIXEL_MODE_MONO;
  // The advance is already stored, so a glyph left blank still takes up its width on the line.
  if (!gray && !mono) {
    if (bm.width > 0 && bm.rows > 0) {
      log::line("text: font '" + path_ + "' gave a bitmap in an unsupported pixel mode; glyph left blank");
    }
    return g;
  }
  g.width = static_cast<int>(bm.width);
  g.height = static_cast<int>(bm.rows);
  g.coverage.resize(static_cast<std::size_t>(g.width) * g.height);
  // Other gray ranges are scaled to 0..255: with 16 levels maxGray is 15, and a value of 5 becomes
  // 5 * 255 / 15 = 85.
  const int maxGray = bm.num_grays > 1 ? bm.num_grays - 1 : 255;
  for (int y = 0; y < g.height; ++y) {
    // The pitch is negative for bottom-up bitmaps.
    const unsigned char* src = bm.buffer + static_cast<std::ptrdiff_t>(y) * bm.pitch;
    std::uint8_t* dst = g.coverage.data() + static_cast<std::size_t>(y) * g.width;
    for (int x = 0; x < g.width; ++x) {
      if (mono) {
        // One bit per pixel, leftmost in the high bit: x = 10 reads byte 1 with mask 0x80 >> 2 =
        // 0x20.
        dst[x] = (src[x >> 3] & (0x80 >> (x & 7))) ? 255 : 0;
      } else {
        dst[x] = static_cast<std::uint8_t>(maxGray == 255 ? src[x] : src[x] * 255 / maxGray);
      }
    }
  }
  return g;
}

long Font::kerning(int pixelSize, unsigned leftIndex, unsigned rightIndex) {
  // Glyph 0 stands for any missing character, so pairs with it get no kerning. hasKerning_ is set
  // only in the constructor and can be read before locking.
  if (!hasKerning_ || leftIndex == 0 || rightIndex == 0) return 0;
  std::lock_guard lock(mutex_);
  selectSize(pixelSize);
  FT_Vector delta{0, 0};
  if (FT_Get_Kerning(face_->face, leftIndex, rightIndex, FT_KERNING_DEFAULT, &delta) != 0) return 0;
  return delta.x;
}

bool Font::hasGlyph(char32_t codepoint) {
  std::lock_guard lock(mutex_);
  return FT_Get_Char_Index(face_->face, codepoint) != 0;
}

std::shared_ptr<Font> fontFor(bool bold) {
  FontFiles& files = fontFiles();
  std::lock_guard lock(files.mutex);
  // Looks in opened before failed, so a path that setFontFiles() opened after an earlier failure
  // works again.
  auto tryOpen = [&files](const std::string& path) -> std::shared_ptr<Font> {
    if (auto it = files.opened.find(path); it != files.opened.end()) return it->second;
    if (files.failed.count(path)) return nullptr;
    auto font = files.openPath(path);
    if (!font) files.failed.insert(path);
    return font;
  };
  if (bold) {
    if (auto font = tryOpen(files.boldPath)) return font;
    // Bold text in the regular face beats no text at all.
  }
  return tryOpen(files.regularPath);
}

}  // namespace text_detail

bool fontDraws(char32_t codepoint) {
  const auto regular = text_detail::fontFor(false);
  const auto bold = text_detail::fontFor(true);
  return regular && bold && regular->hasGlyph(codepoint) && bold->hasGlyph(codepoint);
}

bool setFontFiles(const std::string& regularPath, const std::string& boldPath) {
  auto& files = text_detail::fontFiles();
  std::lock_guard lock(files.mutex);
  // Both must open; otherwise the fonts in use stay as they were.
  const bool ok = files.openPath(regularPath) && files.openPath(boldPath);
  if (!ok) {
    log::line("text: keeping the previous fonts");
    return false;
  }
  // Fields notice at their next layout, when fontFor() returns a different Font from the one they
  // cached.
  files.regularPath = regularPath;
  files.boldPath = boldPath;
  return true;
}

}  // namespace sv
