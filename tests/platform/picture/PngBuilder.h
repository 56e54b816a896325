#pragma once
// Builds PNG files byte by byte (chunks, zlib, CRC) so the decoder is checked
// against files that our own encoder did not write.
#include <zlib.h>

#include <cstdint>
#include <string>
#include <vector>

namespace sv::testpng {

enum ColorType : std::uint8_t { Grey = 0, Rgb = 2, Palette = 3, GreyAlpha = 4, Rgba = 6 };

inline int channelsOf(ColorType t) {
  switch (t) {
    case Grey:
    case Palette:
      return 1;
    case GreyAlpha:
      return 2;
    case Rgb:
      return 3;
    case Rgba:
      return 4;
  }
  return 1;
}

inline void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(v >> shift));
}

inline void chunk(std::vector<std::uint8_t>& out, const char* type, const std::vector<std::uint8_t>& data) {
  put32(out, static_cast<std::uint32_t>(data.size()));
  const std::size_t start = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data.begin(), data.end());
  put32(out, static_cast<std::uint32_t>(crc32(0, out.data() + start, static_cast<uInt>(out.size() - start))));
}

// One filtered scanline (filter type 0) of `samples` packed at `depth` bits, MSB first.
inline void packRow(std::vector<std::uint8_t>& raw, const std::vector<std::uint16_t>& samples, int depth) {
  raw.push_back(0);
  if (depth == 16) {
    for (std::uint16_t s : samples) {
      raw.push_back(static_cast<std::uint8_t>(s >> 8));
      raw.push_back(static_cast<std::uint8_t>(s));
    }
    return;
  }
  int bits = 0;
  std::uint32_t acc = 0;
  for (std::uint16_t s : samples) {
    acc = (acc << depth) | s;
    bits += depth;
    if (bits == 8) {
      raw.push_back(static_cast<std::uint8_t>(acc));
      acc = 0;
      bits = 0;
    }
  }
  if (bits) raw.push_back(static_cast<std::uint8_t>(acc << (8 - bits)));
}

struct Image {
  int width = 0;
  int height = 0;
  int depth = 8;
  ColorType type = Rgba;
  bool interlaced = false;
  std::vector<std::uint16_t> samples;  // width * height * channels, row after row
  std::vector<std::uint8_t> plte;      // palette: r,g,b per entry
  std::vector<std::uint8_t> trns;      // raw tRNS chunk body
};

// Scanlines of the sub-image made of pixels (x0 + i*dx, y0 + j*dy).
inline void appendPass(std::vector<std::uint8_t>& raw, const Image& img, int x0, int y0, int dx, int dy) {
  const int ch = channelsOf(img.type);
  for (int y = y0; y < img.height; y += dy) {
    std::vector<std::uint16_t> row;
    for (int x = x0; x < img.width; x += dx)
      for (int c = 0; c < ch; ++c) row.push_back(img.samples[(static_cast<std::size_t>(y) * img.width + x) * ch + c]);
    if (!row.empty()) packRow(raw, row, img.depth);
  }
}

// A file of `img`'s header around scanlines already filtered (`raw`), the
// data split over `idatChunks` IDAT chunks, a text chunk first if asked for.
inline std::vector<std::uint8_t> wrap(const Image& img, const std::vector<std::uint8_t>& raw, int idatChunks = 1,
                                      bool textChunk = false) {
  uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
  std::vector<std::uint8_t> packed(packedSize);
  compress(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size()));
  packed.resize(packedSize);

  std::vector<std::uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  std::vector<std::uint8_t> ihdr;
  put32(ihdr, static_cast<std::uint32_t>(img.width));
  put32(ihdr, static_cast<std::uint32_t>(img.height));
  ihdr.insert(ihdr.end(), {static_cast<std::uint8_t>(img.depth), img.type, 0, 0,
                           static_cast<std::uint8_t>(img.interlaced ? 1 : 0)});
  chunk(out, "IHDR", ihdr);
  if (textChunk) chunk(out, "tEXt", {'k', 0, 'v'});
  if (!img.plte.empty()) chunk(out, "PLTE", img.plte);
  if (!img.trns.empty()) chunk(out, "tRNS", img.trns);
  const std::size_t piece = packed.size() / static_cast<std::size_t>(idatChunks < 1 ? 1 : idatChunks) + 1;
  for (std::size_t at = 0; at < packed.size(); at += piece) {
    const std::size_t end = at + piece < packed.size() ? at + piece : packed.size();
    chunk(out, "IDAT", std::vector<std::uint8_t>(packed.begin() + static_cast<std::ptrdiff_t>(at),
                                                 packed.begin() + static_cast<std::ptrdiff_t>(end)));
  }
  chunk(out, "IEND", {});
  return out;
}

inline std::vector<std::uint8_t> encode(const Image& img) {
  std::vector<std::uint8_t> raw;
  if (img.interlaced) {
    static const int pass[7][4] = {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                                   {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}};
    for (const auto& p : pass) appendPass(raw, img, p[0], p[1], p[2], p[3]);
  } else {
    appendPass(raw, img, 0, 0, 1, 1);
  }
  return wrap(img, raw);
}

// Recomputes every chunk's CRC in place, so that damage inside a chunk gets
// past the checksum and reaches the deeper decoding code.
inline void fixCrcs(std::vector<std::uint8_t>& png) {
  std::size_t pos = 8;
  while (pos + 12 <= png.size()) {
    const std::uint32_t len = (std::uint32_t{png[pos]} << 24) | (std::uint32_t{png[pos + 1]} << 16) |
                              (std::uint32_t{png[pos + 2]} << 8) | png[pos + 3];
    if (len > png.size() - pos - 12) return;
    const std::uint32_t crc = static_cast<std::uint32_t>(crc32(0, png.data() + pos + 4, len + 4));
    for (int i = 0; i < 4; ++i) png[pos + 8 + len + i] = static_cast<std::uint8_t>(crc >> (24 - 8 * i));
    pos += 12 + len;
  }
}

// The chunk types in file order.
inline std::vector<std::string> chunkTypes(const std::vector<std::uint8_t>& png) {
  std::vector<std::string> types;
  std::size_t pos = 8;
  while (pos + 12 <= png.size()) {
    const std::uint32_t len = (std::uint32_t{png[pos]} << 24) | (std::uint32_t{png[pos + 1]} << 16) |
                              (std::uint32_t{png[pos + 2]} << 8) | png[pos + 3];
    types.emplace_back(reinterpret_cast<const char*>(png.data() + pos + 4), 4);
    if (len > png.size() - pos - 12) break;
    pos += 12 + len;
  }
  return types;
}

}  // namespace sv::testpng
