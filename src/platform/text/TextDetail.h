#pragma once
// Internals of the text module: UTF-8 handling, the shared FreeType fonts and
// their glyph caches. Only the text module and its tests include this.
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace sv::text_detail {

// --- UTF-8 ---

constexpr char32_t kReplacement = 0xFFFD;

struct Decoded {
  char32_t codepoint = kReplacement;
  std::size_t length = 1;  // bytes consumed, at least 1
};

// Decodes the sequence starting at `pos` (which must be inside `s`). A broken
// sequence yields U+FFFD and consumes only its valid prefix, so decoding
// always moves forward and never reads past the end.
Decoded decodeAt(std::string_view s, std::size_t pos);
std::u32string decode(std::string_view s);
void appendUtf8(char32_t codepoint, std::string& out);
// Characters, not bytes: each broken byte counts as one (it shows as U+FFFD).
std::size_t countCodepoints(std::string_view s);
// Byte offset where the last character begins (0 for an empty string).
std::size_t lastCodepointStart(std::string_view s);

// --- fonts ---

// One rendered glyph at one pixel size. The bitmap's top-left sits at
// (pen + left, baseline - top).
struct Glyph {
  unsigned index = 0;  // glyph index in the face, for kerning
  long advance = 0;    // 26.6 fixed point
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> coverage;  // width * height, 0..255
};

struct LineMetrics {
  int ascender = 0;    // pixels above the baseline
  int lineHeight = 0;  // baseline to baseline, before any extra spacing
};

class FtLibrary;

// One face of one font file, shared by every field that uses it. FreeType
// faces are not thread-safe, so every call takes the face's lock.
class Font {
 public:
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  // nullptr (and a log line) when the file is not a font FreeType can read.
  static std::shared_ptr<Font> open(std::shared_ptr<FtLibrary> library, const std::string& path);

  const std::string& path() const { return path_; }
  bool hasKerning() const { return hasKerning_; }

  LineMetrics metrics(int pixelSize);
  // Rendered on first use, then cached for the life of the font; the
  // reference stays valid as long as the font does.
  const Glyph& glyph(int pixelSize, char32_t codepoint);
  long kerning(int pixelSize, unsigned leftIndex, unsigned rightIndex);  // 26.6
  // Whether the face maps the character to a glyph (not to its missing-glyph box).
  bool hasGlyph(char32_t codepoint);

 private:
  struct Face;
  Font(std::shared_ptr<FtLibrary> library, std::string path, std::unique_ptr<Face> face);
  void selectSize(int pixelSize);

  std::shared_ptr<FtLibrary> library_;  // outlives the face
  std::string path_;
  std::unique_ptr<Face> face_;
  bool hasKerning_ = false;
  int currentSize_ = 0;
  std::mutex mutex_;
  std::unordered_map<std::uint64_t, Glyph> glyphs_;  // key: size << 32 | codepoint
  std::map<int, LineMetrics> metrics_;
};

// The font for regular or bold text, opened on first use. nullptr if it cannot
// be opened (already logged).
std::shared_ptr<Font> fontFor(bool bold);

// Pixel sizes outside this range are clamped (and logged).
constexpr int kMinPixelSize = 1;
constexpr int kMaxPixelSize = 512;

// How many times any field has rasterised its text; lets tests check that
// drawing an unchanged field reuses its picture.
std::uint64_t rasterCount();
void countRaster();

}  // namespace sv::text_detail
