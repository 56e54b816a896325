// PNG reading and writing on top of libpng.
//
// libpng reports errors by longjmp. The two functions that call into it,
// runDecode and runEncode, are written C-style on purpose: everything they
// touch lives in a plain struct owned by the caller, and no object with a
// destructor is alive in their frames, so a jump back to their setjmp skips
// nothing that needed cleaning up.
#include <png.h>

#include <bit>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <new>
#include <string>
#include <system_error>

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
  const std::string temp = path + ".tmp";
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
