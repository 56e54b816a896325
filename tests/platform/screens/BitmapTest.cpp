#include <gtest/gtest.h>

#include <string>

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

}  // namespace
}  // namespace sv
