// PNG reading and writing. The game's own sheets (8-bit RGBA or RGB, not
// interlaced) are inflated whole by libdeflate and unfiltered here; every
// other file, and any file that is not plainly whole, is read by libpng,
// which decodes it or says what is wrong with it. Writing is libpng's.
//
// libpng reports errors by longjmp. The two functions that call into it,
// runDecode and runEncode, are written C-style on purpose: everything they
// touch lives in a plain struct owned by the caller, and no object with a
// destructor is alive in their frames, so a jump back to their setjmp skips
// nothing that needed cleaning up.
#include <libdeflate.h>
#include <png.h>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include <unistd.h>

#include <atomic>
#include <bit>
#include <csetjmp>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <new>
#include <string>
#include <system_error>

#include "platform/core/DamagedFiles.h"
#include "platform/core/Log.h"
#include "platform/picture/Picture.h"
#include "platform/picture/PixelMath.h"

namespace sv {
namespace {

// The largest picture the game reads: its sheets are at most 1408 x 1024, so
// this leaves room to grow while a forged header cannot make us allocate
// hundreds of megabytes before the data is even looked at.
constexpr png_uint_32 kMaxReadSide = 4096;
constexpr long long kMaxReadPixels = 4096LL * 2048;
// Deflate packs at most about 1032 bytes into one; a file too short to hold
// its picture even so is refused before anything is allocated for it.
constexpr long long kMaxDeflateRatio = 1032;

struct PngState {
  png_structp png = nullptr;
  png_infop info = nullptr;
  char message[256] = {};
};

void onError(png_structp png, png_const_charp text) {
  auto* state = static_cast<PngState*>(png_get_error_ptr(png));
  std::snprintf(state->message, sizeof state->message, "%s", text ? text : "unknown libpng error");
  png_longjmp(png, 1);
}

// Warnings (odd ancillary chunks, colour profiles) never stop a picture from loading.
void onWarning(png_structp, png_const_charp) {}

void fail(png_structp png, const char* text) { png_error(png, text); }

// ---- decoding ----

struct DecodeState : PngState {
  const std::uint8_t* bytes = nullptr;
  std::size_t size = 0;
  std::size_t pos = 0;
  // Called once the size is known; returns the w*h pixel buffer or null.
  std::uint32_t* (*allocate)(void* context, std::uint32_t w, std::uint32_t h) = nullptr;
  void* context = nullptr;
};

void readBytes(png_structp png, png_bytep out, png_size_t n) {
  auto* state = static_cast<DecodeState*>(png_get_io_ptr(png));
  if (n > state->size - state->pos) fail(png, "the data ends too early");
  std::memcpy(out, state->bytes + state->pos, n);
  state->pos += n;
}

bool runDecode(DecodeState* s) {
  s->png = png_create_read_struct(PNG_LIBPNG_VER_STRING, static_cast<PngState*>(s), onError, onWarning);
  if (!s->png) {
    std::snprintf(s->message, sizeof s->message, "libpng could not start");
    return false;
  }
  s->info = png_create_info_struct(s->png);
  if (!s->info) {
    png_destroy_read_struct(&s->png, nullptr, nullptr);
    std::snprintf(s->message, sizeof s->message, "libpng could not start");
    return false;
  }
  if (setjmp(png_jmpbuf(s->png))) {
    png_destroy_read_struct(&s->png, &s->info, nullptr);
    return false;
  }
  png_set_read_fn(s->png, s, readBytes);
  png_set_user_limits(s->png, kMaxReadSide, kMaxReadSide);
  png_read_info(s->png, s->info);

  const png_uint_32 w = png_get_image_width(s->png, s->info);
  const png_uint_32 h = png_get_image_height(s->png, s->info);
  const int depth = png_get_bit_depth(s->png, s->info);
  const int type = png_get_color_type(s->png, s->info);
  if (static_cast<long long>(w) * h > kMaxReadPixels) fail(s->png, "the picture is larger than any sheet of the game");
  const long long packedRow = (static_cast<long long>(w) * png_get_channels(s->png, s->info) * depth + 7) / 8 + 1;
  if (packedRow * h > static_cast<long long>(s->size) * kMaxDeflateRatio)
    fail(s->png, "the data is too short for the picture its header claims");
  const bool hasTrns = png_get_valid(s->png, s->info, PNG_INFO_tRNS) != 0;

  // Whatever the file holds, ask libpng for 8-bit B,G,R,A bytes: on a
  // little-endian machine that is exactly one 0xAARRGGBB word per pixel.
  if (type == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(s->png);
  if (type == PNG_COLOR_TYPE_GRAY && depth < 8) png_set_expand_gray_1_2_4_to_8(s->png);
  if (hasTrns) png_set_tRNS_to_alpha(s->png);
  if (depth == 16) png_set_scale_16(s->png);
  if (type == PNG_COLOR_TYPE_GRAY || type == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(s->png);
  if (!(type & PNG_COLOR_MASK_ALPHA) && !hasTrns) png_set_filler(s->png, 0xff, PNG_FILLER_AFTER);
  png_set_bgr(s->png);
  const int passes = png_set_interlace_handling(s->png);
  png_read_update_info(s->png, s->info);
  if (png_get_rowbytes(s->png, s->info) != static_cast<png_size_t>(w) * 4) fail(s->png, "unsupported pixel layout");

  std::uint32_t* pixels = s->allocate(s->context, w, h);
  if (!pixels) fail(s->png, "the picture is too large");
  for (int pass = 0; pass < passes; ++pass)
    for (png_uint_32 y = 0; y < h; ++y)
      png_read_row(s->png, reinterpret_cast<png_bytep>(pixels + static_cast<std::size_t>(y) * w), nullptr);
  png_read_end(s->png, nullptr);
  png_destroy_read_struct(&s->png, &s->info, nullptr);
  return true;
}

// ---- the whole-buffer path ----

std::uint32_t bigEndian32(const std::uint8_t* p) {
  return static_cast<std::uint32_t>(p[0]) << 24 | static_cast<std::uint32_t>(p[1]) << 16 |
         static_cast<std::uint32_t>(p[2]) << 8 | p[3];
}

bool isChunk(const std::uint8_t* type, const char (&name)[5]) { return std::memcmp(type, name, 4) == 0; }

std::uint8_t paeth(std::uint8_t a, std::uint8_t b, std::uint8_t c) {
  const int pa = std::abs(b - c), pb = std::abs(a - c), pc = std::abs(a + b - 2 * c);
  if (pa <= pb && pa <= pc) return a;
  return pb <= pc ? b : c;
}

// Undoes one row's filter in place; `prev` is the row above, already undone,
// or null on the first row (which filters against zeroes). False on a filter
// type PNG does not have.
template <std::size_t bpp>
bool unfilterRow(std::uint8_t filter, std::uint8_t* cur, const std::uint8_t* prev, std::size_t n) {
  const auto add = [](std::uint8_t& x, unsigned v) { x = static_cast<std::uint8_t>(x + v); };
  switch (filter) {
    case 0:
      return true;
    case 1:
      for (std::size_t i = bpp; i < n; ++i) add(cur[i], cur[i - bpp]);
      return true;
    case 2:
      if (prev)
        for (std::size_t i = 0; i < n; ++i) add(cur[i], prev[i]);
      return true;
    case 3:
      if (!prev) {
        for (std::size_t i = bpp; i < n; ++i) add(cur[i], cur[i - bpp] >> 1);
        return true;
      }
      for (std::size_t i = 0; i < bpp; ++i) add(cur[i], prev[i] >> 1);
      for (std::size_t i = bpp; i < n; ++i) add(cur[i], (cur[i - bpp] + prev[i]) >> 1);
      return true;
    case 4:
      if (!prev) {
        for (std::size_t i = bpp; i < n; ++i) add(cur[i], cur[i - bpp]);
        return true;
      }
      for (std::size_t i = 0; i < bpp; ++i) add(cur[i], prev[i]);
      for (std::size_t i = bpp; i < n; ++i) add(cur[i], paeth(cur[i - bpp], prev[i], prev[i - bpp]));
      return true;
    default:
      return false;
  }
}

#ifdef __SSE2__
// Four-byte pixels, each pixel's four channels at once: Sub, Average and Paeth
// depend on the pixel to the left, so the lanes run across the channels.
std::uint32_t load4(const std::uint8_t* p) {
  std::uint32_t v;
  std::memcpy(&v, p, 4);
  return v;
}

bool unfilterRgbaRow(std::uint8_t filter, std::uint8_t* cur, const std::uint8_t* prev, std::size_t n) {
  if (filter == 0 || filter == 2 || !prev) return unfilterRow<4>(filter, cur, prev, n);
  const __m128i zero = _mm_setzero_si128();
  __m128i left = zero;  // bytes in the low four lanes
  if (filter == 1) {
    for (std::size_t i = 0; i < n; i += 4) {
      left = _mm_add_epi8(_mm_cvtsi32_si128(static_cast<int>(load4(cur + i))), left);
      const std::uint32_t v = static_cast<std::uint32_t>(_mm_cvtsi128_si32(left));
      std::memcpy(cur + i, &v, 4);
    }
    return true;
  }
  if (filter == 3) {
    const __m128i ones = _mm_set1_epi8(1);
    for (std::size_t i = 0; i < n; i += 4) {
      const __m128i up = _mm_cvtsi32_si128(static_cast<int>(load4(prev + i)));
      // floor((left + up) / 2): the rounded-up mean less the lost half.
      const __m128i mean = _mm_sub_epi8(_mm_avg_epu8(left, up), _mm_and_si128(_mm_xor_si128(left, up), ones));
      left = _mm_add_epi8(_mm_cvtsi32_si128(static_cast<int>(load4(cur + i))), mean);
      const std::uint32_t v = static_cast<std::uint32_t>(_mm_cvtsi128_si32(left));
      std::memcpy(cur + i, &v, 4);
    }
    return true;
  }
  if (filter != 4) return false;
  // Paeth on 16-bit lanes: a left, b up, c up-left.
  __m128i a = zero, c = zero;
  const auto abs16 = [zero](__m128i x) { return _mm_max_epi16(x, _mm_sub_epi16(zero, x)); };
  const auto pick = [](__m128i mask, __m128i yes, __m128i no) {
    return _mm_or_si128(_mm_and_si128(mask, yes), _mm_andnot_si128(mask, no));
  };
  for (std::size_t i = 0; i < n; i += 4) {
    const __m128i b = _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(load4(prev + i))), zero);
    const __m128i x = _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(load4(cur + i))), zero);
    const __m128i pbSigned = _mm_sub_epi16(a, c);  // p - b
    const __m128i paSigned = _mm_sub_epi16(b, c);  // p - a
    const __m128i pa = abs16(paSigned), pb = abs16(pbSigned), pc = abs16(_mm_add_epi16(paSigned, pbSigned));
    const __m128i least = _mm_min_epi16(pa, _mm_min_epi16(pb, pc));
    const __m128i predicted = pick(_mm_cmpeq_epi16(least, pa), a, pick(_mm_cmpeq_epi16(least, pb), b, c));
    a = _mm_and_si128(_mm_add_epi16(x, predicted), _mm_set1_epi16(0xff));
    c = b;
    const std::uint32_t v = static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(a, a)));
    std::memcpy(cur + i, &v, 4);
  }
  return true;
}
#else
bool unfilterRgbaRow(std::uint8_t filter, std::uint8_t* cur, const std::uint8_t* prev, std::size_t n) {
  return unfilterRow<4>(filter, cur, prev, n);
}
#endif

struct Decompressor {
  libdeflate_decompressor* d = libdeflate_alloc_decompressor();
  ~Decompressor() {
    if (d) libdeflate_free_decompressor(d);
  }
};

// Swaps R and B of `n` pixels read at `from` into 0xAARRGGBB words at `to`.
// `to` may lie below `from` in the same block: each group is read whole
// before it is written, and no write reaches a byte not yet read.
void rgbaToArgb(const std::uint8_t* from, std::uint8_t* to, std::size_t n) {
  std::size_t x = 0;
#ifdef __SSE2__
  const __m128i keep = _mm_set1_epi32(static_cast<int>(0xff00ff00u));
  const __m128i low = _mm_set1_epi32(0xff);
  for (; x + 4 <= n; x += 4) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + 4 * x));
    const __m128i swapped = _mm_or_si128(_mm_and_si128(v, keep),
                                         _mm_or_si128(_mm_and_si128(_mm_srli_epi32(v, 16), low),
                                                      _mm_slli_epi32(_mm_and_si128(v, low), 16)));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(to + 4 * x), swapped);
  }
#endif
  for (; x < n; ++x) {
    const std::uint8_t* p = from + 4 * x;
    const std::uint32_t v = static_cast<std::uint32_t>(p[3]) << 24 | static_cast<std::uint32_t>(p[0]) << 16 |
                            static_cast<std::uint32_t>(p[1]) << 8 | p[2];
    std::memcpy(to + 4 * x, &v, 4);
  }
}

// The pixels of a plain 8-bit RGBA or RGB file that is whole: every chunk's
// CRC right, the image data one run of IDAT chunks that inflates (adler-32
// checked) to exactly the rows the header gives, and an IEND. False for
// anything else; libpng then reads the file.
//
// `room(w, h, bytes)` gives the picture's own pixel memory, at least `bytes`
// long, or null. RGBA rows are inflated straight into it and unfiltered and
// packed there, so no second sheet-sized block is held while a sheet decodes.
template <class Room>
bool decodeWhole(const std::uint8_t* bytes, std::size_t size, Room&& room) {
  std::size_t pos = 8;
  const std::uint8_t* type = nullptr;
  const std::uint8_t* data = nullptr;
  std::uint32_t length = 0;
  const auto nextChunk = [&] {
    if (size - pos < 12) return false;
    length = bigEndian32(bytes + pos);
    if (length > size - pos - 12) return false;
    type = bytes + pos + 4;
    data = type + 4;
    if (libdeflate_crc32(0, type, length + 4) != bigEndian32(data + length)) return false;
    pos += 12 + static_cast<std::size_t>(length);
    return true;
  };
  if (!nextChunk() || !isChunk(type, "IHDR") || length != 13) return false;
  const std::uint32_t w = bigEndian32(data), h = bigEndian32(data + 4);
  const int depth = data[8], colour = data[9];
  if (depth != 8 || (colour != PNG_COLOR_TYPE_RGB_ALPHA && colour != PNG_COLOR_TYPE_RGB)) return false;
  if (data[10] != 0 || data[11] != 0 || data[12] != 0) return false;  // compression, filter, interlace
  if (w == 0 || h == 0 || w > kMaxReadSide || h > kMaxReadSide || static_cast<long long>(w) * h > kMaxReadPixels)
    return false;
  const std::size_t bpp = colour == PNG_COLOR_TYPE_RGB_ALPHA ? 4 : 3;
  const std::size_t stride = static_cast<std::size_t>(w) * bpp + 1;
  const std::size_t rawSize = stride * h;
  if (static_cast<long long>(rawSize) > static_cast<long long>(size) * kMaxDeflateRatio) return false;

  // The image data, in place when it is one chunk (as our encoder writes it).
  const std::uint8_t* stream = nullptr;
  std::size_t streamSize = 0;
  std::vector<std::uint8_t> joined;
  bool inData = false, afterData = false;
  for (;;) {
    if (!nextChunk()) return false;
    if (isChunk(type, "IDAT")) {
      if (afterData) return false;
      if (!inData) {
        stream = data;
        streamSize = length;
      } else {
        if (joined.empty()) joined.assign(stream, stream + streamSize);
        joined.insert(joined.end(), data, data + length);
        stream = joined.data();
        streamSize = joined.size();
      }
      inData = true;
      continue;
    }
    afterData = inData;
    if (isChunk(type, "IEND")) break;
    if (isChunk(type, "tRNS")) return false;  // a transparent colour: libpng's work
    if (isChunk(type, "PLTE") && !inData) continue;  // a suggested palette; truecolour ignores it
    if (!(type[0] & 0x20)) return false;      // another critical chunk
  }
  if (!inData) return false;

  const Decompressor inflater;
  if (!inflater.d) return false;
  const std::size_t pictureBytes = static_cast<std::size_t>(w) * h * 4;
  std::uint8_t* pixels = room(w, h, bpp == 4 ? rawSize : pictureBytes);
  if (!pixels) return false;
  std::unique_ptr<std::uint8_t[]> narrow;  // RGB rows are shorter than the pixels they become
  std::uint8_t* raw = pixels;
  if (bpp == 3) {
    narrow.reset(new (std::nothrow) std::uint8_t[rawSize]);
    if (!narrow) return false;
    raw = narrow.get();
  }
  std::size_t got = 0;
  if (libdeflate_zlib_decompress(inflater.d, stream, streamSize, raw, rawSize, &got) != LIBDEFLATE_SUCCESS ||
      got != rawSize)
    return false;

  const std::size_t rowBytes = static_cast<std::size_t>(w) * 4;
  const std::uint8_t* prev = nullptr;
  for (std::uint32_t y = 0; y < h; ++y) {
    std::uint8_t* row = raw + y * stride;
    std::uint8_t* cur = row + 1;
    if (bpp == 4) {
      if (!unfilterRgbaRow(row[0], cur, prev, stride - 1)) return false;
      // The row above is packed into place only now: this row's filter read
      // it as it was, and its new place ends before this row begins.
      if (prev) rgbaToArgb(prev, pixels + (y - 1) * rowBytes, w);
    } else {
      if (!unfilterRow<3>(row[0], cur, prev, stride - 1)) return false;
      std::uint8_t* to = pixels + y * rowBytes;
      for (std::uint32_t x = 0; x < w; ++x, cur += 3) {
        const std::uint32_t v = 0xff000000u | static_cast<std::uint32_t>(cur[0]) << 16 |
                                static_cast<std::uint32_t>(cur[1]) << 8 | cur[2];
        std::memcpy(to + 4 * x, &v, 4);
      }
    }
    prev = row + 1;
  }
  if (bpp == 4) rgbaToArgb(prev, pixels + (h - 1) * rowBytes, w);
  return true;
}

std::uint32_t* allocatePicture(void* context, std::uint32_t w, std::uint32_t h) {
  if (w > pixel::kMaxSide || h > pixel::kMaxSide || static_cast<long long>(w) * h > pixel::kMaxPixels) return nullptr;
  auto* picture = static_cast<Picture*>(context);
  try {
    *picture = Picture(static_cast<int>(w), static_cast<int>(h), true, 0);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
  return picture->disposed() ? nullptr : picture->data();
}

// ---- encoding ----

struct EncodeState : PngState {
  const std::uint32_t* pixels = nullptr;
  int width = 0;
  int height = 0;
  png_bytep rowBuffer = nullptr;  // width * 4 bytes, owned by the caller
  std::vector<std::uint8_t>* out = nullptr;
};

void writeBytes(png_structp png, png_bytep data, png_size_t n) {
  auto* state = static_cast<EncodeState*>(png_get_io_ptr(png));
  bool ok = true;
  try {
    state->out->insert(state->out->end(), data, data + n);
  } catch (const std::bad_alloc&) {
    ok = false;
  }
  // Jump only once the try block is over, so no handler frame is skipped.
  if (!ok) fail(png, "out of memory");
}

void flushBytes(png_structp) {}

bool runEncode(EncodeState* s) {
  s->png = png_create_write_struct(PNG_LIBPNG_VER_STRING, static_cast<PngState*>(s), onError, onWarning);
  if (!s->png) {
    std::snprintf(s->message, sizeof s->message, "libpng could not start");
    return false;
  }
  s->info = png_create_info_struct(s->png);
  if (!s->info) {
    png_destroy_write_struct(&s->png, nullptr);
    std::snprintf(s->message, sizeof s->message, "libpng could not start");
    return false;
  }
  if (setjmp(png_jmpbuf(s->png))) {
    png_destroy_write_struct(&s->png, &s->info);
    return false;
  }
  png_set_write_fn(s->png, s, writeBytes, flushBytes);
  // Only IHDR, IDAT and IEND: no time or text chunk, so equal pictures give equal bytes.
  png_set_IHDR(s->png, s->info, static_cast<png_uint_32>(s->width), static_cast<png_uint_32>(s->height), 8,
               PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(s->png, s->info);
  for (int y = 0; y < s->height; ++y) {
    const std::uint32_t* src = s->pixels + static_cast<std::size_t>(y) * s->width;
    png_bytep dst = s->rowBuffer;
    for (int x = 0; x < s->width; ++x, dst += 4) {
      const std::uint32_t p = src[x];
      dst[0] = static_cast<png_byte>(p >> 16);
      dst[1] = static_cast<png_byte>(p >> 8);
      dst[2] = static_cast<png_byte>(p);
      dst[3] = static_cast<png_byte>(p >> 24);
    }
    png_write_row(s->png, s->rowBuffer);
  }
  png_write_end(s->png, nullptr);
  png_destroy_write_struct(&s->png, &s->info);
  return true;
}

bool reject(std::string* error, const std::string& reason) {
  log::line("Picture: " + reason);
  if (error) *error = reason;
  return false;
}

}  // namespace

bool Picture::decodePng(const std::uint8_t* bytes, std::size_t size, Picture& out, std::string* error) {
  if (!bytes || size == 0) return reject(error, "cannot decode PNG: no data");
  if (size < 8 || png_sig_cmp(bytes, 0, 8) != 0) return reject(error, "cannot decode PNG: not a PNG signature");
  {
    Picture decoded;
    const auto room = [&decoded](std::uint32_t w, std::uint32_t h, std::size_t bytes) -> std::uint8_t* {
      if (w > pixel::kMaxSide || h > pixel::kMaxSide || static_cast<long long>(w) * h > pixel::kMaxPixels)
        return nullptr;
      try {
        decoded.pixels_.resize((bytes + 3) / 4);
      } catch (const std::bad_alloc&) {
        return nullptr;
      }
      decoded.width_ = static_cast<int>(w);
      decoded.height_ = static_cast<int>(h);
      return reinterpret_cast<std::uint8_t*>(decoded.pixels_.data());
    };
    if (decodeWhole(bytes, size, room)) {
      // The spare bytes the filter bytes took are dropped; the block stays.
      decoded.pixels_.resize(static_cast<std::size_t>(decoded.width_) * decoded.height_);
      out = std::move(decoded);
      return true;
    }
  }

  Picture decoded;
  DecodeState state;
  state.bytes = bytes;
  state.size = size;
  state.allocate = allocatePicture;
  state.context = &decoded;
  if (!runDecode(&state)) return reject(error, std::string("cannot decode PNG: ") + state.message);

  if constexpr (std::endian::native == std::endian::big) {
    for (std::uint32_t& p : decoded.pixels_) p = (p >> 24) | ((p >> 8) & 0xff00) | ((p << 8) & 0xff0000) | (p << 24);
  }
  out = std::move(decoded);
  return true;
}

bool Picture::readPng(const std::string& path, Picture& out, std::string* error) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return reject(error, "cannot open " + path);
  std::error_code ec;
  if (const std::string tooLarge = shippedSizeProblem(std::filesystem::file_size(path, ec)); !ec && !tooLarge.empty())
    return reject(error, path + ": " + tooLarge);
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  if (file.bad()) return reject(error, "cannot read " + path);
  std::string reason;
  if (!decodePng(bytes.data(), bytes.size(), out, &reason)) return reject(error, path + ": " + reason);
  return true;
}

std::vector<std::uint8_t> Picture::encodePng() const {
  std::vector<std::uint8_t> out;
  if (disposed()) {
    log::line("Picture: cannot encode an empty picture as PNG");
    return out;
  }
  std::vector<png_byte> rowBuffer(static_cast<std::size_t>(width_) * 4);
  EncodeState state;
  state.pixels = pixels_.data();
  state.width = width_;
  state.height = height_;
  state.rowBuffer = rowBuffer.data();
  state.out = &out;
  out.reserve(pixels_.size() + 1024);
  if (!runEncode(&state)) {
    log::line(std::string("Picture: cannot encode PNG: ") + state.message);
    out.clear();
  }
  return out;
}

bool Picture::writePng(const std::string& path, std::string* error) const {
  const std::vector<std::uint8_t> bytes = encodePng();
  if (bytes.empty()) return reject(error, "nothing to write to " + path);

  // Write beside the target and rename, so a crash never leaves half a file.
  // The temporary name is the writer's own: two writing one picture at once
  // (two copies of the game, two threads) each finish, the later one standing.
  static std::atomic<unsigned> writes{0};
  const std::string temp = path + "." + std::to_string(::getpid()) + "-" + std::to_string(++writes) + ".tmp";
  {
    std::ofstream file(temp, std::ios::binary | std::ios::trunc);
    if (!file) return reject(error, "cannot create " + temp);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    file.close();
    if (!file) {
      std::error_code ignored;
      std::filesystem::remove(temp, ignored);
      return reject(error, "cannot write " + temp);
    }
  }
  std::error_code ec;
  std::filesystem::rename(temp, path, ec);
  if (ec) {
    std::error_code ignored;
    std::filesystem::remove(temp, ignored);
    return reject(error, "cannot rename " + temp + " to " + path + ": " + ec.message());
  }
  return true;
}

}  // namespace sv
