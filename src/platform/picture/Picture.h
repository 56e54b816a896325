#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "platform/picture/ColorTransform.h"
#include "platform/picture/Geometry.h"

namespace sv {

namespace picture_detail {
// Pixel memory from calloc, and elements made without a value left as they
// are: a large block comes from the system already zeroed, so a blank picture
// costs no pass over its memory and its pages are faulted in only when drawn
// on. Only a fresh block reads zero, so the pixels are never grown in place.
template <class T>
struct ZeroedAllocator {
  using value_type = T;
  ZeroedAllocator() = default;
  template <class U>
  ZeroedAllocator(const ZeroedAllocator<U>&) noexcept {}
  T* allocate(std::size_t n) {
    void* p = std::calloc(n, sizeof(T));
    if (!p) throw std::bad_alloc();
    return static_cast<T*>(p);
  }
  void deallocate(T* p, std::size_t) noexcept { std::free(p); }
  template <class U>
  void construct(U* p) noexcept {
    ::new (static_cast<void*>(p)) U;
  }
  template <class U, class... Args>
  void construct(U* p, Args&&... args) {
    ::new (static_cast<void*>(p)) U(static_cast<Args&&>(args)...);
  }
  friend bool operator==(const ZeroedAllocator&, const ZeroedAllocator&) { return true; }
};
}  // namespace picture_detail

// An RGBA pixel buffer. Pixels are 32-bit 0xAARRGGBB values, not premultiplied,
// stored row after row with no padding.
//
// A picture is either transparent (it keeps an alpha channel: region copies
// into it replace pixels, alpha included) or opaque (like the world canvas:
// copies into it blend by the source's alpha and its own alpha stays 255).
class Picture {
 public:
  Picture() = default;
  Picture(int width, int height, bool transparent = true, std::uint32_t fill = 0x00000000);

  // Copies and moves behave as before; assigning counts as a change of the
  // target (and a move empties the source, which then reads 0 x 0).
  Picture(const Picture& other);
  Picture(Picture&& other) noexcept;
  Picture& operator=(const Picture& other);
  Picture& operator=(Picture&& other) noexcept;
  ~Picture() = default;

  int width() const { return width_; }
  int height() const { return height_; }
  bool transparent() const { return transparent_; }
  bool disposed() const { return pixels_.empty(); }
  Rect bounds() const { return {0, 0, width_, height_}; }

  // The writable accessors count as a change (see version()); read through a
  // const picture where nothing is written.
  std::uint32_t* data() {
    ++version_;
    return pixels_.data();
  }
  const std::uint32_t* data() const { return pixels_.data(); }
  std::uint32_t* row(int y) {
    ++version_;
    return pixels_.data() + static_cast<std::size_t>(y) * width_;
  }
  const std::uint32_t* row(int y) const { return pixels_.data() + static_cast<std::size_t>(y) * width_; }

  // Grows with every change to this picture's pixels or size: each writing
  // operation, each assignment to it, and each writable data()/row() taken.
  // It never goes back, so whatever was made from the picture (a scaled copy,
  // say) is up to date exactly while the version it was made from still
  // holds. A pointer kept from data() and written later goes unnoticed: take
  // it again for each change.
  std::uint64_t version() const { return version_; }
  // Tells this picture from every other one made in the run, a copy or one
  // that later takes the same address included; with version() it names
  // exactly what the picture holds.
  std::uint64_t serial() const { return serial_; }

  // Out-of-range reads give 0; out-of-range writes do nothing.
  std::uint32_t getPixel(int x, int y) const;
  void setPixel(int x, int y, std::uint32_t argb);

  // Copies `srcRect` of `src` so that its top-left lands at `dest`. Both the
  // source and the target edges clip; a rectangle larger than the target keeps
  // its top-left part. Into a transparent picture the pixels are replaced,
  // alpha included; into an opaque one they are drawn by the source's alpha.
  void copyPixels(const Picture& src, Rect srcRect, Point dest);

  // The same copy followed by colorTransform() of the rectangle it landed on,
  // in one pass where the copy replaces pixels: a sheet lit from its unlit copy.
  void copyPixels(const Picture& src, Rect srcRect, Point dest, const ColorTransform& ct);

  // Draws `srcRect` of `src` at `dest` blended by the source's alpha (times
  // `alpha`), whatever kind of picture this is. Used for compositing.
  void drawPixels(const Picture& src, Rect srcRect, Point dest, float alpha = 1.f);

  // Same, with a colour transform applied to each source pixel on the way.
  void drawPixels(const Picture& src, Rect srcRect, Point dest, const ColorTransform& ct, float alpha = 1.f);

  // Multiplies/offsets the colour of every pixel of `region` (clipped); the
  // alpha channel is left as it was.
  void colorTransform(Rect region, const ColorTransform& ct);
  void colorTransform(const ColorTransform& ct) { colorTransform(bounds(), ct); }

  // Fills `region` (clipped) with one colour; an opaque picture keeps alpha 255.
  void fillRect(Rect region, std::uint32_t argb);
  void fill(std::uint32_t argb) { fillRect(bounds(), argb); }

  // Blends one colour over `region` (clipped), pixel for pixel the same as
  // drawPixels() of a picture filled with that colour, only without one:
  // panels and dimmers are mostly a single colour.
  void blendFillRect(Rect region, std::uint32_t argb, float alpha = 1.f);
  void blendFillRect(Rect region, std::uint32_t argb, const ColorTransform& ct, float alpha = 1.f);

  // Frees the pixels; the picture becomes 0 x 0.
  void dispose();

  // PNG: read returns false (with a reason in `error`) for anything that is not
  // a readable PNG; it never throws.
  static bool readPng(const std::string& path, Picture& out, std::string* error = nullptr);
  static bool decodePng(const std::uint8_t* bytes, std::size_t size, Picture& out, std::string* error = nullptr);
  bool writePng(const std::string& path, std::string* error = nullptr) const;
  std::vector<std::uint8_t> encodePng() const;

 private:
  int width_ = 0;
  int height_ = 0;
  bool transparent_ = true;
  std::vector<std::uint32_t, picture_detail::ZeroedAllocator<std::uint32_t>> pixels_;
  std::uint64_t version_ = 0;
  std::uint64_t serial_ = nextSerial();

  static std::uint64_t nextSerial();

  // Row access for the picture's own loops, which count their change once.
  std::uint32_t* rowAt(int y) { return pixels_.data() + static_cast<std::size_t>(y) * width_; }
};

// Channel helpers for 0xAARRGGBB.
constexpr std::uint32_t argb(std::uint32_t a, std::uint32_t r, std::uint32_t g, std::uint32_t b) {
  return (a << 24) | (r << 16) | (g << 8) | b;
}
constexpr std::uint32_t alphaOf(std::uint32_t p) { return p >> 24; }
constexpr std::uint32_t redOf(std::uint32_t p) { return (p >> 16) & 0xff; }
constexpr std::uint32_t greenOf(std::uint32_t p) { return (p >> 8) & 0xff; }
constexpr std::uint32_t blueOf(std::uint32_t p) { return p & 0xff; }

}  // namespace sv
