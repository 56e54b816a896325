/*
 * Checks how Picture writes PNG data and how it reads it back, from memory and from files. Most
 * decoding tests build a model image with a seeded Random, turn it into PNG bytes through testpng,
 * decode those bytes and compare each pixel with a value worked out here from the model's raw
 * samples. The decoder is therefore measured against a second calculation and not against its own
 * encoder. One further test takes libpng as the reference for real sheets. The rest feed in
 * damaged or forged bytes, where a refusal has to come with a reason, and in several tests also
 * with an untouched target picture.
 */
#include <gtest/gtest.h>
#include <png.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/picture/Picture.h"
#include "platform/picture/PngBuilder.h"

namespace sv {
namespace {

namespace fs = std::filesystem;
using testpng::Image;

// Gives each test an empty directory and silences the log while it runs. Tests may count the
// entries in dir_, because TearDown deletes the directory with everything in it.
class PngFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    log::setQuiet(true);
    // The process id keeps test processes that run at the same time out of each other's directory,
    // which the entry counts and the final remove_all depend on.
    dir_ = fs::temp_directory_path() / ("solvane_png_test_" + std::to_string(::getpid()));
    fs::create_directories(dir_);
  }
  void TearDown() override {
    fs::remove_all(dir_);
    log::setQuiet(false);
  }
  fs::path dir_;
};
using PngDecoding = PngFiles;

// Scales by 2^32 to fill all four bytes. This relies on next() staying below 1, since a result of
// exactly 2^32 would not fit the type.
std::uint32_t randomPixel(Random& rng) { return static_cast<std::uint32_t>(rng.next() * 4294967296.0); }

// The same size and seed give the same picture, so a failing test can be repeated exactly.
Picture randomPicture(int w, int h, std::uint64_t seed) {
  Random rng(seed);
  Picture p(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) p.setPixel(x, y, randomPixel(rng));
  p.setPixel(0, 0, 0x00ABCDEF);  // colour under zero alpha must survive
  return p;
}

// Sizes are compared first, so the loops over a never ask b for a pixel it does not have. A failed
// ASSERT leaves only this helper; the calling test is marked failed but carries on.
void expectSamePixels(const Picture& a, const Picture& b) {
  ASSERT_EQ(a.width(), b.width());
  ASSERT_EQ(a.height(), b.height());
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) ASSERT_EQ(a.getPixel(x, y), b.getPixel(x, y)) << x << "," << y;
}

// ---- encoding ----

TEST(PngEncoding, RoundTripKeepsAllFourChannels) {
  const Picture original = randomPicture(37, 23, 11);
  const std::vector<std::uint8_t> bytes = original.encodePng();
  Picture decoded;
  std::string error;
  ASSERT_TRUE(Picture::decodePng(bytes.data(), bytes.size(), decoded, &error)) << error;
  EXPECT_TRUE(decoded.transparent());
  expectSamePixels(original, decoded);
}

TEST(PngEncoding, WritesDeterministic8BitRgbaWithNoExtraChunks) {
  const Picture p = randomPicture(9, 4, 12);
  const std::vector<std::uint8_t> bytes = p.encodePng();
  EXPECT_EQ(bytes, p.encodePng());
  // The first 33 bytes are the 8-byte signature and the IHDR chunk: 4 length, 4 type, 13 data and
  // 4 checksum bytes. Width and height take bytes 16 to 23, so bit depth is byte 24 and colour
  // type byte 25. The size check has to come before those two reads.
  ASSERT_GT(bytes.size(), 33u);
  EXPECT_EQ(bytes[24], 8);  // bit depth
  EXPECT_EQ(bytes[25], 6);  // colour type RGBA
  const std::vector<std::string> types = testpng::chunkTypes(bytes);
  ASSERT_GE(types.size(), 3u);
  EXPECT_EQ(types.front(), "IHDR");
  EXPECT_EQ(types.back(), "IEND");
  // Everything between the first and the last chunk has to be image data, so an added time, gamma
  // or text chunk would fail here.
  for (std::size_t i = 1; i + 1 < types.size(); ++i) EXPECT_EQ(types[i], "IDAT");
}

// Both colours are given with a zero alpha byte. As the picture was created without transparency,
// the encoder must write alpha 255 for them instead of the stored 0.
TEST(PngEncoding, OpaquePictureDecodesWithFullAlpha) {
  Picture p(5, 5, false, 0x00336699);
  p.setPixel(2, 2, 0x00FF0000);
  const auto bytes = p.encodePng();
  Picture decoded;
  ASSERT_TRUE(Picture::decodePng(bytes.data(), bytes.size(), decoded));
  EXPECT_EQ(decoded.getPixel(0, 0), 0xFF336699u);
  EXPECT_EQ(decoded.getPixel(2, 2), 0xFFFF0000u);
}

TEST_F(PngFiles, WriteThenReadAndOverwrite) {
  const std::string path = (dir_ / "pic.png").string();
  // The two pictures differ in size and content, so reading back the second proves that the first
  // file was replaced as a whole.
  const Picture first = randomPicture(6, 7, 13), second = randomPicture(3, 2, 14);
  std::string error;
  ASSERT_TRUE(first.writePng(path, &error)) << error;
  ASSERT_TRUE(second.writePng(path, &error)) << error;
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1) << "no temporary file is left";
  Picture read;
  ASSERT_TRUE(Picture::readPng(path, read, &error)) << error;
  expectSamePixels(second, read);
}

// Several processes writing one picture at the same moment (two test runs'
// shots, two copies of the game) each succeed, and what stands is whole.
TEST_F(PngFiles, WritersOfOnePictureAtOnceAllSucceed) {
  const std::string path = (dir_ / "shot.png").string();
  const Picture picture = randomPicture(64, 48, 21);
  std::vector<pid_t> writers;
  for (int n = 0; n < 4; ++n) {
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    // The child leaves through _exit, which skips exit handlers and the rest of the test. If it
    // returned normally it would run TearDown and delete the directory under the other writers.
    if (pid == 0) {
      bool all = true;
      // The write stands before && so that it still runs after an earlier failure. With the
      // operands swapped, one failed write would end this child's writing and the contention with
      // it.
      for (int k = 0; k < 60; ++k) all = picture.writePng(path) && all;
      ::_exit(all ? 0 : 1);
    }
    writers.push_back(pid);
  }
  // Every writer is waited for before the file is read, so the checks below see the final state.
  // WIFEXITED tells a normal exit from death by a signal, for which WEXITSTATUS has no meaning.
  for (const pid_t pid : writers) {
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a write failed";
  }
  Picture read;
  std::string error;
  ASSERT_TRUE(Picture::readPng(path, read, &error)) << error;
  // All writers store the same picture, so the result does not depend on which of them finished
  // last.
  expectSamePixels(picture, read);
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1) << "no temporary file is left";
}

TEST_F(PngFiles, FileErrorsReportAReason) {
  std::string error;
  // A 1 x 1 picture with a known pixel. It goes through both failing reads below, and the pixel
  // check after them shows that neither touched it.
  Picture read(1, 1, true, 0x12345678);
  EXPECT_FALSE(Picture::readPng((dir_ / "missing.png").string(), read, &error));
  EXPECT_NE(error.find("missing.png"), std::string::npos);

  std::ofstream((dir_ / "text.png").string()) << "hello, not a picture";
  // Cleared before each new case, or the message from the previous one could satisfy the next
  // check.
  error.clear();
  EXPECT_FALSE(Picture::readPng((dir_ / "text.png").string(), read, &error));
  EXPECT_NE(error.find("text.png"), std::string::npos);
  EXPECT_EQ(read.getPixel(0, 0), 0x12345678u);

  error.clear();
  // The parent directories do not exist, so this also pins down that writePng does not create
  // them.
  EXPECT_FALSE(randomPicture(2, 2, 1).writePng((dir_ / "no" / "such" / "dir.png").string(), &error));
  EXPECT_FALSE(error.empty());

  error.clear();
  // A default Picture has nothing to encode. The encoder answers with an empty vector, and
  // writePng has to turn that into an error without leaving an empty file behind.
  EXPECT_TRUE(Picture().encodePng().empty());
  EXPECT_FALSE(Picture().writePng((dir_ / "empty.png").string(), &error));
  EXPECT_FALSE(error.empty());
  EXPECT_FALSE(fs::exists(dir_ / "empty.png"));
}

// ---- decoding every kind of PNG ----

std::uint32_t to8(std::uint32_t v, int depth) {
  // Adding half the divisor rounds to the nearest value: 32768 gives (8355840 + 32767) / 65535 =
  // 128. The largest sum, about 16.7 million, fits easily in 32 bits.
  if (depth == 16) return (v * 255 + 32767) / 65535;
  // Exact for depths 1, 2, 4 and 8, because 255 is divisible by 1, 3, 15 and 255. A 2-bit sample
  // of 2 becomes 2 * 255 / 3 = 170.
  return v * 255 / ((1u << depth) - 1);
}

// Reads the i-th colour key value, stored as two bytes with the high one first whatever the bit
// depth. Bytes 1 and 44 give 300. The caller must know that trns holds at least 2 * i + 2 bytes.
std::uint16_t trnsValue(const Image& img, int i) {
  return static_cast<std::uint16_t>((img.trns[2 * i] << 8) | img.trns[2 * i + 1]);
}

// What a correct decoder must give for pixel i of `img`.
std::uint32_t expectedPixel(const Image& img, std::size_t i) {
  const int ch = testpng::channelsOf(img.type);
  // Samples lie channel after channel, one array element each even at depths below 8. Pixel 10 of
  // an RGB image starts at sample 30.
  const std::uint16_t* s = img.samples.data() + i * ch;
  switch (img.type) {
    case testpng::Palette: {
      const std::uint8_t* rgb = img.plte.data() + 3 * s[0];
      // tRNS may be shorter than the palette, and entries beyond its end are opaque. With 4
      // colours and 2 alpha values, indexes 2 and 3 get 255.
      const std::uint32_t a = s[0] < img.trns.size() ? img.trns[s[0]] : 255;
      return argb(a, rgb[0], rgb[1], rgb[2]);
    }
    case testpng::Grey: {
      const std::uint32_t g = to8(s[0], img.depth);
      // The key is compared with the raw sample, before scaling. At 16 bits many samples share one
      // 8-bit value, and only the exact match may turn transparent. The grey value itself is kept
      // under alpha 0.
      return argb(!img.trns.empty() && s[0] == trnsValue(img, 0) ? 0 : 255, g, g, g);
    }
    case testpng::GreyAlpha: {
      const std::uint32_t g = to8(s[0], img.depth);
      return argb(to8(s[1], img.depth), g, g, g);
    }
    case testpng::Rgb: {
      // All three channels have to match the key; a pixel that shares only one or two of them
      // stays opaque.
      const bool key =
          !img.trns.empty() && s[0] == trnsValue(img, 0) && s[1] == trnsValue(img, 1) && s[2] == trnsValue(img, 2);
      return argb(key ? 0 : 255, to8(s[0], img.depth), to8(s[1], img.depth), to8(s[2], img.depth));
    }
    case testpng::Rgba:
      return argb(to8(s[3], img.depth), to8(s[0], img.depth), to8(s[1], img.depth), to8(s[2], img.depth));
  }
  return 0;
}

// Describes one kind of PNG, from which makeImage fills a random model image.
struct DecodeCase {
  const char* name;
  testpng::ColorType type;
  int depth;
  bool interlaced;
  int paletteSize;  // palette entries (palette images only)
  int trnsCount;    // palette: alpha entries; grey/RGB: 1 = use a colour key
};

// Fills samples, palette and transparency from one generator in a fixed order, so changing the
// order of these loops changes the picture that a seed stands for.
Image makeImage(const DecodeCase& c, int w, int h, std::uint64_t seed) {
  Random rng(seed);
  Image img;
  img.width = w;
  img.height = h;
  img.depth = c.depth;
  img.type = c.type;
  img.interlaced = c.interlaced;
  const int ch = testpng::channelsOf(c.type);
  // Palette indexes stay below the palette size, so 200 colours at 8 bits never yield an index of
  // 200 or more. Other types use the full range of the depth, up to 65536 values at 16 bits.
  const std::uint32_t range = c.type == testpng::Palette ? c.paletteSize : 1u << c.depth;
  for (int i = 0; i < w * h * ch; ++i) img.samples.push_back(static_cast<std::uint16_t>(rng.next() * range));
  for (int i = 0; i < c.paletteSize * 3; ++i) img.plte.push_back(static_cast<std::uint8_t>(rng.next() * 256));
  if (c.type == testpng::Palette) {
    // Steps of 97, cut to a byte, give alphas 0, 97, 194, 35 and so on. Entry 0 is fully
    // transparent, which the count of transparent pixels in the kinds test needs.
    for (int i = 0; i < c.trnsCount; ++i) img.trns.push_back(static_cast<std::uint8_t>(i * 97));
  } else if (c.trnsCount) {
    // Key on the first pixel's colour so that the key really occurs.
    for (int k = 0; k < ch; ++k) {
      // High byte first, the order in which trnsValue reads it back.
      img.trns.push_back(static_cast<std::uint8_t>(img.samples[k] >> 8));
      img.trns.push_back(static_cast<std::uint8_t>(img.samples[k]));
    }
  }
  return img;
}

TEST(PngDecodingKinds, EveryColourTypeAndDepthBecomesArgb) {
  const DecodeCase cases[] = {
      {"palette 2-bit with tRNS", testpng::Palette, 2, false, 4, 2},
      {"palette 8-bit", testpng::Palette, 8, false, 200, 0},
      {"palette 4-bit interlaced, full tRNS", testpng::Palette, 4, true, 16, 16},
      {"grey 1-bit", testpng::Grey, 1, false, 0, 0},
      {"grey 2-bit interlaced", testpng::Grey, 2, true, 0, 0},
      {"grey 4-bit", testpng::Grey, 4, false, 0, 0},
      {"grey 8-bit with colour key", testpng::Grey, 8, false, 0, 1},
      {"grey 16-bit", testpng::Grey, 16, false, 0, 0},
      {"grey+alpha 8-bit", testpng::GreyAlpha, 8, false, 0, 0},
      {"grey+alpha 16-bit", testpng::GreyAlpha, 16, false, 0, 0},
      {"RGB 8-bit with colour key", testpng::Rgb, 8, false, 0, 1},
      {"RGB 16-bit", testpng::Rgb, 16, false, 0, 0},
      {"RGBA 8-bit interlaced", testpng::Rgba, 8, true, 0, 0},
      {"RGBA 16-bit", testpng::Rgba, 16, false, 0, 0},
  };
  std::uint64_t seed = 100;
  for (const DecodeCase& c : cases) {
    // Eleven pixels do not fill whole bytes at low depths: a 1-bit row takes two bytes with 5 bits
    // unused, a 2-bit row 22 bits of three bytes. A decoder that ran on into the padding would
    // shift the later rows.
    const Image img = makeImage(c, 11, 9, ++seed);
    const std::vector<std::uint8_t> bytes = testpng::encode(img);
    Picture out;
    std::string error;
    ASSERT_TRUE(Picture::decodePng(bytes.data(), bytes.size(), out, &error)) << c.name << ": " << error;
    ASSERT_EQ(out.width(), 11) << c.name;
    ASSERT_EQ(out.height(), 9) << c.name;
    // Holds for kinds without any alpha too: the decoded picture is always of the transparent
    // sort, with alpha 255 where the file has none.
    EXPECT_TRUE(out.transparent());
    int keyed = 0;
    for (int y = 0; y < 9; ++y) {
      for (int x = 0; x < 11; ++x) {
        const std::uint32_t expected = expectedPixel(img, static_cast<std::size_t>(y) * 11 + x);
        // Counts pixels expected to be fully transparent. For cases with tRNS the count must not
        // be zero, or the case would pass without having tested transparency.
        keyed += alphaOf(expected) == 0;
        ASSERT_EQ(out.getPixel(x, y), expected) << c.name << " at " << x << "," << y;
      }
    }
    if (c.trnsCount) {
      EXPECT_GT(keyed, 0) << c.name;
    }
  }
}

// ---- 8-bit RGBA and RGB with every row filter ----

// Filters one unfiltered scanline with PNG filter `type`, against the
// unfiltered line above it (`prior`, empty on the first row).
std::vector<std::uint8_t> filterRow(const std::vector<std::uint8_t>& line, const std::vector<std::uint8_t>& prior,
                                    int bpp, std::uint8_t type) {
  // Each filtered row begins with its filter type, so it is one byte longer than the line.
  std::vector<std::uint8_t> out{type};
  for (std::size_t i = 0; i < line.size(); ++i) {
    // The neighbours are a to the left, b above and c above left, where left means bpp bytes back,
    // the same channel of the previous pixel. Neighbours outside the picture count as 0.
    const int a = i >= static_cast<std::size_t>(bpp) ? line[i - bpp] : 0;
    const int b = prior.empty() ? 0 : prior[i];
    const int c = prior.empty() || i < static_cast<std::size_t>(bpp) ? 0 : prior[i - bpp];
    int predicted = 0;
    switch (type) {
      case 1: predicted = a; break;
      case 2: predicted = b; break;
      case 3: predicted = (a + b) / 2; break;
      // Paeth takes the neighbour nearest to a + b - c, with ties going to a, then b. For a = 10,
      // b = 20, c = 15 the estimate is 15, the distances are 5, 5 and 0, and c is chosen.
      case 4: {
        const int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
        predicted = pa <= pb && pa <= pc ? a : (pb <= pc ? b : c);
        break;
      }
      default: break;
    }
    // The difference wraps modulo 256 and the decoder's addition wraps back: 5 with prediction 10
    // is stored as 251, and 251 + 10 = 261 gives 5 again.
    out.push_back(static_cast<std::uint8_t>(line[i] - predicted));
  }
  return out;
}

// An 8-bit file whose rows use the filters in turn, its data split over
// `idatChunks` IDAT chunks, with a text chunk before the data.
std::vector<std::uint8_t> filteredPng(const Image& img, int idatChunks) {
  // With 8-bit samples the channel count is also the distance in bytes between pixels, so this
  // function suits no other depth.
  const int bpp = testpng::channelsOf(img.type);
  std::vector<std::uint8_t> raw, prior;
  for (int y = 0; y < img.height; ++y) {
    std::vector<std::uint8_t> line;
    for (int i = 0; i < img.width * bpp; ++i)
      line.push_back(static_cast<std::uint8_t>(img.samples[static_cast<std::size_t>(y) * img.width * bpp + i]));
    // Row 0 gets type 0, row 4 type 4, row 5 type 0 again. A picture needs at least five rows to
    // meet every filter, and the one-row case sees only type 0.
    const std::vector<std::uint8_t> row = filterRow(line, prior, bpp, static_cast<std::uint8_t>(y % 5));
    raw.insert(raw.end(), row.begin(), row.end());
    // The next row is predicted from the plain line, not from the filtered one, because the
    // decoder has already restored the line above when it gets there.
    prior = line;
  }
  return testpng::wrap(img, raw, idatChunks, true);
}

TEST(PngDecodingFilters, EveryRowFilterOfRgbaAndRgbDecodesExactly) {
  const struct {
    const char* name;
    testpng::ColorType type;
    int width, height, idatChunks;
  } cases[] = {
      {"RGBA, one IDAT", testpng::Rgba, 37, 23, 1},
      {"RGBA, seven IDAT", testpng::Rgba, 64, 40, 7},
      {"RGB, one IDAT", testpng::Rgb, 33, 21, 1},
      {"RGB, three IDAT", testpng::Rgb, 5, 12, 3},
      {"RGBA, one pixel wide", testpng::Rgba, 1, 10, 2},
      // Rows are unfiltered where they were inflated and packed down over the
      // filter bytes: one row alone, and rows far behind where they landed.
      {"RGBA, one row", testpng::Rgba, 41, 1, 1},
      {"RGBA, two pixels wide, many rows", testpng::Rgba, 2, 300, 1},
      {"RGBA, five pixels wide, many rows", testpng::Rgba, 5, 97, 4},
  };
  std::uint64_t seed = 500;
  for (const auto& c : cases) {
    // Depth 8 without palette or colour key, so expectedPixel gives alpha 255 for every RGB pixel
    // and the stored alpha for RGBA.
    const DecodeCase kind{c.name, c.type, 8, false, 0, 0};
    const Image img = makeImage(kind, c.width, c.height, ++seed);
    const std::vector<std::uint8_t> bytes = filteredPng(img, c.idatChunks);
    Picture out;
    std::string error;
    ASSERT_TRUE(Picture::decodePng(bytes.data(), bytes.size(), out, &error)) << c.name << ": " << error;
    ASSERT_EQ(out.width(), c.width) << c.name;
    ASSERT_EQ(out.height(), c.height) << c.name;
    for (int y = 0; y < c.height; ++y)
      for (int x = 0; x < c.width; ++x)
        ASSERT_EQ(out.getPixel(x, y), expectedPixel(img, static_cast<std::size_t>(y) * c.width + x))
            << c.name << " at " << x << "," << y;
  }
}

// The game's own sheets, decoded by us and by libpng on its own: the same pixels.
TEST(PngDecodingFilters, EveryShippedPictureReadsAsLibpngReadsIt) {
  int compared = 0;
  for (const auto& entry : fs::directory_iterator(fs::path(SOLVANE_ASSETS) / "png")) {
    if (entry.path().extension() != ".png") continue;
    std::ifstream file(entry.path(), std::ios::binary);
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    png_image image{};
    // libpng's simplified reader requires a zeroed structure with this field set before the first
    // call.
    image.version = PNG_IMAGE_VERSION;
    ASSERT_TRUE(png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) << entry.path();
    // Bytes in the order B, G, R, A read as 0xAARRGGBB in a 32-bit word on a little-endian
    // machine, which is the form Picture uses.
    image.format = PNG_FORMAT_BGRA;
    std::vector<std::uint32_t> reference(PNG_IMAGE_SIZE(image) / 4);
    ASSERT_TRUE(png_image_finish_read(&image, nullptr, reference.data(), 0, nullptr)) << entry.path();
    Picture ours;
    ASSERT_TRUE(Picture::decodePng(bytes.data(), bytes.size(), ours)) << entry.path();
    ASSERT_EQ(ours.width(), static_cast<int>(image.width)) << entry.path();
    ASSERT_EQ(ours.height(), static_cast<int>(image.height)) << entry.path();
    png_image_free(&image);
    const std::uint32_t* got = ours.data();
    // Compares the pixels as one run, row after row. The size checks above make sure that both
    // buffers hold the same number.
    const auto differ = std::mismatch(reference.begin(), reference.end(), got);
    if (differ.first != reference.end()) {
      // Turns the index back into a position: in a picture 100 wide, index 250 is x 50, y 2.
      const auto at = static_cast<int>(differ.first - reference.begin());
      FAIL() << entry.path() << " at " << at % ours.width() << "," << at / ours.width() << ": " << std::hex
             << *differ.second << " instead of " << *differ.first;
    }
    ++compared;
  }
  // Without a lower bound the test would also pass on a folder with no pictures in it.
  EXPECT_GT(compared, 50);
}

// ---- bad data ----

std::vector<std::uint8_t> withIhdr(std::uint32_t w, std::uint32_t h, std::uint8_t depth, std::uint8_t type) {
  // Makes a complete 2 x 2 RGBA file and then overwrites the header fields, so the compressed data
  // still covers four pixels whatever size is claimed.
  Image img;
  img.width = 2;
  img.height = 2;
  img.type = testpng::Rgba;
  img.samples.assign(16, 0x80);
  std::vector<std::uint8_t> bytes = testpng::encode(img);
  for (int i = 0; i < 4; ++i) {
    // Both sizes are stored high byte first: 100000 becomes 0, 1, 134, 160.
    bytes[16 + i] = static_cast<std::uint8_t>(w >> (24 - 8 * i));
    bytes[20 + i] = static_cast<std::uint8_t>(h >> (24 - 8 * i));
  }
  bytes[24] = depth;
  bytes[25] = type;
  // With the checksum repaired, a refusal must come from the field values and not from a CRC
  // mismatch.
  testpng::fixCrcs(bytes);
  return bytes;
}

TEST_F(PngDecoding, MalformedDataFailsWithAReasonAndLeavesTheTargetAlone) {
  Image good;
  good.width = 8;
  good.height = 8;
  good.type = testpng::Rgba;
  Random rng(5);
  for (int i = 0; i < 8 * 8 * 4; ++i) good.samples.push_back(static_cast<std::uint16_t>(rng.next() * 256));
  const std::vector<std::uint8_t> valid = testpng::encode(good);
  const auto cut = [&](std::size_t n) { return std::vector<std::uint8_t>(valid.begin(), valid.begin() + n); };
  auto badCrc = valid;
  // Byte 29 is the first checksum byte of IHDR, after 8 signature, 8 length and type and 13 data
  // bytes.
  badCrc[29] ^= 0xff;
  auto badZlib = valid;
  // Skips the 33 bytes up to the end of IHDR, the next chunk's length and type, and 4 bytes of its
  // data. The checksum is then repaired so that the damage reaches the inflater.
  badZlib[33 + 8 + 4] ^= 0x5a;
  testpng::fixCrcs(badZlib);
  Image noPalette = good;
  noPalette.type = testpng::Palette;
  noPalette.samples.assign(64, 0);
  // Scanlines of 1 + 8 x 4 bytes: one with a filter type PNG does not have, and a row too few.
  std::vector<std::uint8_t> badFilter(8 * 33, 0x40), shortRows(7 * 33, 0x40);
  // PNG defines filter types 0 to 4, so only row 5 is invalid and the decoder meets it after five
  // good rows.
  for (std::size_t row = 0; row < 8; ++row) badFilter[row * 33] = row == 5 ? 5 : 1;
  for (std::size_t row = 0; row < 7; ++row) shortRows[row * 33] = 0;

  // The cuts follow the file layout: the signature ends at byte 8 and IHDR at byte 33, and IEND is
  // the last 12 bytes, since it carries no data.
  const struct {
    const char* name;
    std::vector<std::uint8_t> bytes;
  } cases[] = {
      {"empty", {}},
      {"text", {'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd', '!'}},
      {"signature only", cut(8)},
      {"cut inside IHDR", cut(20)},
      {"cut after IHDR", cut(33)},
      {"cut inside IDAT", cut(valid.size() / 2)},
      {"cut before IEND", cut(valid.size() - 12)},
      {"cut inside IEND", cut(valid.size() - 1)},
      {"bad IHDR checksum", badCrc},
      {"broken compressed data", badZlib},
      {"palette without PLTE", testpng::encode(noPalette)},
      {"unknown row filter", testpng::wrap(good, badFilter)},
      {"a row short", testpng::wrap(good, shortRows)},
      {"zero width", withIhdr(0, 2, 8, 6)},
      {"absurd width", withIhdr(100000, 2, 8, 6)},
      {"too many pixels", withIhdr(16000, 16000, 8, 6)},
      {"bad bit depth", withIhdr(2, 2, 3, 2)},
      {"bad colour type", withIhdr(2, 2, 8, 5)},
  };
  for (const auto& c : cases) {
    Picture out(1, 1, true, 0x12345678);
    std::string error;
    log::Capture capture;
    EXPECT_FALSE(Picture::decodePng(c.bytes.data(), c.bytes.size(), out, &error)) << c.name;
    EXPECT_FALSE(error.empty()) << c.name;
    // The reason handed to the caller must also appear in the log. The capture therefore has to
    // exist before the decode call.
    EXPECT_TRUE(capture.contains(error)) << c.name;
    EXPECT_EQ(out.width(), 1) << c.name;
    EXPECT_EQ(out.getPixel(0, 0), 0x12345678u) << c.name;
  }
  Picture out;
  std::string error;
  // A null pointer with a non-zero size must be refused before any byte is read.
  EXPECT_FALSE(Picture::decodePng(nullptr, 100, out, &error));
  EXPECT_FALSE(error.empty());
}

// A header may claim any size; the game's sheets are at most 1408 x 1024. A
// claim larger than any sheet, or than the file's data could ever unpack to,
// is refused with its own reason, before a picture is allocated for it.
TEST(PngDecodingLimits, AForgedHeaderIsRefusedBeforeAnythingIsAllocated) {
  // The expected reason shows which check refused the file. A side of 4096 still passes the side
  // limit and 4097 does not. 1408 x 1024 is an allowed size, but its 5.8 million bytes of pixels
  // cannot come out of data packed for 2 x 2.
  const struct {
    std::uint32_t w, h;
    const char* reason;
  } cases[] = {
      {8192, 8192, "Invalid IHDR data"},  // past the side limit: libpng's own check says so
      {4097, 4, "Invalid IHDR data"},
      {4096, 4096, "larger than any sheet"},
      {2000, 2000, "too short for the picture"},
      {1408, 1024, "too short for the picture"},
  };
  for (const auto& c : cases) {
    const std::vector<std::uint8_t> bytes = withIhdr(c.w, c.h, 8, 6);
    Picture out;
    std::string error;
    log::Capture capture;
    EXPECT_FALSE(Picture::decodePng(bytes.data(), bytes.size(), out, &error)) << c.w << " x " << c.h;
    EXPECT_NE(error.find(c.reason), std::string::npos) << c.w << " x " << c.h << ": " << error;
  }
}

// Random damage to valid files; run under the sanitizers this is where a
// stray longjmp or an overrun would show. Half the damaged files get their
// checksums repaired so the damage reaches the decoder proper.
TEST_F(PngDecoding, DamagedFilesNeverCrash) {
  std::vector<std::vector<std::uint8_t>> seeds;
  const DecodeCase kinds[] = {{"rgba", testpng::Rgba, 8, false, 0, 0},
                              {"palette", testpng::Palette, 4, true, 16, 5},
                              {"grey16", testpng::Grey, 16, false, 0, 1}};
  for (const auto& k : kinds) seeds.push_back(testpng::encode(makeImage(k, 16, 12, 7)));

  Random rng(2024);
  // Returns an index from 0 to n - 1, so n must be at least 1. The fixed seed makes each run apply
  // the same damage.
  const auto pick = [&](std::size_t n) { return static_cast<std::size_t>(rng.next() * static_cast<double>(n)); };
  int decoded = 0, rejected = 0;
  for (int round = 0; round < 1500; ++round) {
    // Three seeds alternate against the even and odd rounds of the checksum repair below, so each
    // seed is tried both with and without it.
    std::vector<std::uint8_t> bytes = seeds[round % seeds.size()];
    switch (pick(3)) {
      case 0:
        // Changes one to four bytes. The mask runs from 1 to 255 and is never 0, so each single
        // step really alters its byte.
        for (std::size_t flips = 1 + pick(4); flips; --flips) bytes[pick(bytes.size())] ^= 1 + pick(255);
        break;
      case 1:
        bytes.resize(pick(bytes.size()));
        break;
      default:
        // Inserts 1 to 8 equal bytes at offset 8 or later, leaving the signature whole so that the
        // file is still recognised as PNG.
        bytes.insert(bytes.begin() + static_cast<std::ptrdiff_t>(8 + pick(bytes.size() - 8)), 1 + pick(8),
                     static_cast<std::uint8_t>(pick(256)));
        break;
    }
    if (round % 2) testpng::fixCrcs(bytes);
    Picture out;
    std::string error;
    // Either outcome is allowed, since some damage does no harm. What counts is that success
    // brings a usable picture and failure a reason.
    if (Picture::decodePng(bytes.data(), bytes.size(), out, &error)) {
      ++decoded;
      ASSERT_GT(out.width(), 0);
      ASSERT_GT(out.height(), 0);
      ASSERT_FALSE(out.disposed());
    } else {
      ++rejected;
      ASSERT_FALSE(error.empty());
    }
  }
  // Both outcomes must have occurred, or the damage was too weak or too strong to test one of the
  // two paths.
  EXPECT_GT(decoded, 0);
  EXPECT_GT(rejected, 0);
}

}  // namespace
}  // namespace sv
