// A frame whose stage draws as before is neither composited nor presented
// again; every change that shows must still bring a new frame.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/Stage.h"
#include "platform/rain/Rain.h"
#include "platform/runtime/Runtime.h"
#include "platform/sound/Sound.h"
#include "platform/text/TextField.h"

namespace sv {
namespace {

// The stage is built by hand, without startGame: a panel with a bitmap, a text field and an
// editable field, and a rain view added after it. SetUp ends with one composite, so each test
// starts from a drawn frame and frameChanged() answers for what the test did since.
class FrameStampTest : public ::testing::Test {
 protected:
  void SetUp() override {
    log::setQuiet(true);
    dir = std::filesystem::temp_directory_path() / ("sv-stamp-" + std::to_string(::getpid()));
    RuntimeOptions options;
    options.assetsDir = (dir / "assets").string();
    options.dataDir = (dir / "data").string();
    options.seeded = true;
    runtime = std::make_unique<Runtime>(clock, std::make_unique<HeadlessSound>(), options);
    Stage& stage = *runtime->stage;
    panel = std::make_shared<Shape>();
    panel->width = 300;
    panel->height = 200;
    panel->fillColor = 0xfff4efe4;
    stage.addChild(panel);
    picture = std::make_shared<Picture>(40, 40, true, 0xff2f7f86);
    bitmap = std::make_shared<Bitmap>(picture);
    bitmap->x = 20;
    // Children take their index from the order they are added: bitmap 0, text 1, editable 2. The
    // reordering case below sends the bitmap to index 2 and needs the others there to pass.
    panel->addChild(bitmap);
    text = std::make_shared<TextField>();
    text->setText("Welcome back!");
    panel->addChild(text);
    editable = std::make_shared<EditableTextField>();
    editable->y = 100;
    panel->addChild(editable);
    emitter = std::make_shared<RainEmitter>(runtime->random);
    rain = std::make_shared<RainView>(emitter, 1280, 720);
    stage.addChild(rain);
    runtime->composite();
  }
  void TearDown() override {
    // The runtime was given paths below dir, so it goes before the folder is deleted.
    runtime.reset();
    std::filesystem::remove_all(dir);
  }

  std::filesystem::path dir;
  // Declared before runtime, which is built on it, because members are destroyed in reverse order.
  // No test here moves it, so passing time is not among the changes.
  ManualClock clock;
  std::unique_ptr<Runtime> runtime;
  std::shared_ptr<Shape> panel;
  std::shared_ptr<Picture> picture;
  std::shared_ptr<Bitmap> bitmap;
  std::shared_ptr<TextField> text;
  std::shared_ptr<EditableTextField> editable;
  std::shared_ptr<RainEmitter> emitter;
  std::shared_ptr<RainView> rain;
};

TEST_F(FrameStampTest, AStillStageIsDrawnOnceAndEveryVisibleChangeDrawsAgain) {
  runtime->composite();
  EXPECT_FALSE(runtime->frameChanged()) << "a stage left as it was is not drawn again";

  auto replacement = std::make_shared<Picture>(40, 40, true, 0xff2f7f86);
  // This pixel lies in the 8 by 8 region copied later, so the copy does alter the shown picture:
  // (3,3) turns red and (1,1), made white one step earlier, gets the ground colour back. The two
  // pictures then hold equal pixels, and swapping one for the other must still bring a frame.
  replacement->setPixel(3, 3, 0xffff0000);
  // The changes run in this order on one stage and build on each other: text, ink and width change
  // before the field is removed from the panel, after which they could not show.
  const std::vector<std::pair<std::string, std::function<void()>>> changes = {
      {"moved", [&] { bitmap->x += 1; }},
      {"faded", [&] { panel->alpha = 0.5; }},
      {"lit by the selection offset", [&] { bitmap->setColorTransform(ColorTransform::offset(50, 50, 50)); }},
      {"hidden", [&] { text->visible = false; }},
      {"shown again", [&] { text->visible = true; }},
      {"a pixel drawn into the shown picture", [&] { picture->setPixel(1, 1, 0xffffffff); }},
      {"a region copied into it",
       [&] {
         picture->copyPixels(*replacement, {0, 0, 8, 8}, {0, 0});
       }},
      {"another picture of the same size and look put in the holder", [&] { bitmap->picture = replacement; }},
      {"smoothing and scale", [&] { bitmap->scaleX = 2; }},
      {"new text", [&] { text->setText("Y:12 X:30"); }},
      {"new ink", [&] { text->setColor(0xff006482); }},
      {"a wider field", [&] { text->width = 260; }},
      {"a shape's colour", [&] { panel->fillColor = 0xffe0d8c8; }},
      {"a child added", [&] { panel->addChild(std::make_shared<Shape>()); }},
      {"children reordered", [&] { panel->setChildIndex(*bitmap, 2); }},
      {"a child removed", [&] { panel->removeChild(*text); }},
      {"the caret shown by focus", [&] { runtime->stage->setFocus(editable.get()); }},
      {"rain falling",
       [&] {
         // One step by hand, and none between the two composites below, so the second finds the
         // rain where the first drew it.
         emitter->start();
         emitter->step(16);
       }},
  };
  for (const auto& [what, change] : changes) {
    SCOPED_TRACE(what);
    change();
    runtime->composite();
    EXPECT_TRUE(runtime->frameChanged());
    // This also proves the change fully taken up, so a new frame in the next round is owed to the
    // next change alone.
    runtime->composite();
    EXPECT_FALSE(runtime->frameChanged()) << "drawn once, then still";
  }
}

TEST_F(FrameStampTest, ASkippedFrameIsThePictureADrawWouldGive) {
  text->setText("Gainwright Enterprise");
  bitmap->y = 30;
  const Picture drawn = runtime->composite();
  ASSERT_TRUE(runtime->frameChanged());
  runtime->composite();
  ASSERT_FALSE(runtime->frameChanged());
  Picture fresh;
  // Draws the stage straight into a picture of the test's own, past the runtime and its choice to
  // skip.
  runtime->stage->renderFrame(fresh);
  ASSERT_EQ(fresh.width(), drawn.width());
  // A differing height would show as a differing length. The second range takes its two ends from
  // separate composite() calls, so it relies on a skipped composite handing back the same buffer.
  EXPECT_EQ(std::vector<std::uint32_t>(fresh.data(), fresh.data() + fresh.width() * fresh.height()),
            std::vector<std::uint32_t>(runtime->composite().data(),
                                       runtime->composite().data() + drawn.width() * drawn.height()));
}

// Changes inside a hidden subtree, or a stopped rain with no drops left,
// cost no frame.
TEST_F(FrameStampTest, WhatCannotShowBringsNoFrame) {
  // Hiding the panel is itself a visible change and costs one frame, which has to be spent before
  // the changes inside it are judged.
  panel->visible = false;
  runtime->composite();
  ASSERT_TRUE(runtime->frameChanged());
  text->setText("hidden");
  picture->setPixel(2, 2, 0xff000000);
  runtime->composite();
  EXPECT_FALSE(runtime->frameChanged());
  // The emitter was never started in this test, so there are no drops for the step to move.
  emitter->stop();
  emitter->step(16);
  runtime->composite();
  EXPECT_FALSE(runtime->frameChanged());
}

}  // namespace
}  // namespace sv
