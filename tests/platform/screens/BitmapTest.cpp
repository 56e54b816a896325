#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/screens/ScreenLibrary.h"
#include "ScreensTestUtil.h"

namespace sv {
namespace {

using screenstest::fixtureRoot;
using screenstest::lineWith;

class BitmapTest : public screenstest::QuietTest {
 protected:
  ScreenLibrary library{fixtureRoot("assets")};
};

TEST_F(BitmapTest, AnEditorBitmapIsReadOnceAndShared) {
  log::Capture capture;
  const auto crate = library.bitmap("Crate");
  ASSERT_NE(crate, nullptr);
  ASSERT_EQ(crate->width(), 4);
  ASSERT_EQ(crate->height(), 2);
  EXPECT_EQ(crate->getPixel(0, 0), 0xffff0000u);
  EXPECT_EQ(crate->getPixel(1, 0), 0xff00ff00u);
  EXPECT_EQ(crate->getPixel(2, 0), 0xff0000ffu);
  EXPECT_EQ(crate->getPixel(3, 0), 0xffffffffu);
  EXPECT_EQ(crate->getPixel(0, 1), 0x80000000u);  // alpha kept, not premultiplied
  EXPECT_EQ(library.bitmap("Crate"), crate);
  EXPECT_EQ(capture.text(), "");
}

TEST_F(BitmapTest, AMissingBitmapIsLoggedOnceAndShowsAMagentaChecker) {
  const char* names[] = {"NoSuchPicture", "Broken", "../png/Crate", ""};
  for (const char* name : names) {
    SCOPED_TRACE(std::string("'") + name + "'");
    std::shared_ptr<Picture> first;
    {
      log::Capture capture;
      first = library.bitmap(name);
      EXPECT_NE(lineWith(capture, std::string("bitmap '") + name + "'"), "") << capture.text();
    }
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->width(), 64);
    EXPECT_EQ(first->height(), 64);
    // Two colours in squares, one of them magenta, so a gap is plain to see.
    EXPECT_EQ(first->getPixel(0, 0), 0xffff00ffu);
    EXPECT_EQ(first->getPixel(63, 63), 0xffff00ffu);
    EXPECT_NE(first->getPixel(8, 0), first->getPixel(0, 0));
    EXPECT_EQ(alphaOf(first->getPixel(8, 0)), 0xffu);

    log::Capture again;
    EXPECT_EQ(library.bitmap(name), first);
    EXPECT_EQ(again.text(), "");
  }
}

TEST_F(BitmapTest, ReleasedBitmapsAreReadAgainAndShownOnesStay) {
  const auto pixels = [](const Picture& p) { return std::vector<std::uint32_t>(p.data(), p.data() + 8); };
  const std::vector<std::uint32_t> crateWas = pixels(*library.bitmap("Crate"));
  // Not shown: dropped, and read again to the same pixels.
  EXPECT_EQ(library.releaseUnused(), 1u);
  auto reread = library.bitmap("Crate");
  EXPECT_EQ(pixels(*reread), crateWas);

  // Shown by a screen: the release leaves the screen's picture alive and whole,
  // and a screen built afterwards shares it.
  auto clip = library.createClip("Kinds");
  ASSERT_NE(clip, nullptr);
  std::shared_ptr<Picture> shown = clip->child<Bitmap>("crate").picture;
  ASSERT_EQ(shown, reread);
  const std::weak_ptr<Picture> watch = shown;
  EXPECT_EQ(library.releaseUnused(), 0u);
  EXPECT_FALSE(watch.expired());
  EXPECT_EQ(pixels(*clip->child<Bitmap>("crate").picture), crateWas);
  EXPECT_EQ(library.createClip("Kinds")->child<Bitmap>("crate").picture, shown);

  // Named to keep: stays though nothing shows it; missing: keeps its checker
  // and is not logged again.
  clip.reset();
  const Picture* crateAt = shown.get();
  shown.reset();
  reread.reset();
  library.bitmap("NoSuchPicture");
  EXPECT_EQ(library.releaseUnused({"Crate"}), 0u);
  EXPECT_FALSE(watch.expired());
  EXPECT_EQ(library.bitmap("Crate").get(), crateAt);
  log::Capture capture;
  EXPECT_EQ(library.bitmap("NoSuchPicture")->width(), 64);
  EXPECT_EQ(capture.text(), "");
  // Neither kept nor shown: it goes.
  EXPECT_EQ(library.releaseUnused(), 1u);
  EXPECT_TRUE(watch.expired());
}

}  // namespace
}  // namespace sv
