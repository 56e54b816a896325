// The light of the hour and the weather: which sheets a chain loads, the tint
// preset, and the re-tint that starts again from the unlit copies.
#include <string>

#include "platform/core/Log.h"
#include "platform/runtime/Runtime.h"
#include "world/TileMap.h"

namespace sv {

namespace {

struct Preset {
  double red, green, blue;
};

constexpr Preset kDark{1, 1, 1};
constexpr Preset kDawn{0.7, 0.9, 1};
constexpr Preset kMorning{0.8, 0.9, 1};
constexpr Preset kNoon{1, 1, 1};
constexpr Preset kEvening{0.9, 0.9, 0.8};
constexpr Preset kTwilight1{0.9, 0.8, 0.6};
constexpr Preset kTwilight2{0.7, 0.6, 0.4};
constexpr Preset kTwilight3{0.5, 0.4, 0.2};
constexpr Preset kTwilight4{0.5, 0.4, 0.3};
constexpr Preset kCloudy{0.6, 0.7, 0.6};

Preset presetFor(int area, int hour, int minute, bool rain) {
  if (area == UMUSEUM) return kDark;
  const bool district = area >= SVSTAR && area <= SVPORT;
  if (hour <= 5 || hour >= 19) return district && rain ? kCloudy : kDark;  // 24 at midnight counts as night
  if (hour == 6) return district && rain ? kCloudy : (district ? kDawn : kDark);
  if (rain) return kCloudy;
  if (hour <= 11) return kMorning;
  if (hour <= 14) return kNoon;
  if (hour <= 17) return kEvening;
  if (minute < 15) return kTwilight1;
  if (minute < 30) return kTwilight2;
  if (minute < 45) return kTwilight3;
  return kTwilight4;
}

}  // namespace

void TileMap::setLight() {
  const Preset p = presetFor(myPlayer->building, myPlayer->hour, myPlayer->minute, myPlayer->raining == 1);
  redMulti = p.red;
  greenMulti = p.green;
  blueMulti = p.blue;
  myLight = ColorTransform::multiply(static_cast<float>(redMulti), static_cast<float>(greenMulti),
                                     static_cast<float>(blueMulti));
}

void TileMap::loadTilesetAssets(bool loadAsset) {
  if (!canvasBD) {
    log::line("tile world: sheets asked for before loadBitmapAssets, nothing loaded");
    lightCycle = false;
    return;
  }
  if (!loadAsset) {
    // A chain still loading tints everything at its end: tinting now would
    // tint the sheets it already copied twice. Its end takes the light anew.
    if (chainRunning_) {
      retintPending_ = true;
      return;
    }
    if (chainId_ == 0) {  // nothing loaded yet: the sheets follow the area and the hour
      const int area = myPlayer->building;
      darkSheets_ = area == UMUSEUM || myPlayer->hour < 7 || myPlayer->hour > 18;
      indoorSheets_ = !(area >= SVSTAR && area <= SVPORT);
    }
    setLight();
    copyLighting();
    return;
  }

  // A new chain supersedes one still loading: its late sheets are dropped.
  pngLoader2.cancel();
  ++chainId_;
  retintPending_ = false;
  drawLoadingPicture();
  setLight();
  planTilesetChain();
  chainRunning_ = true;
  readAheadTilesetChain();
  pngString2 = chain_.front().name;
  loadPNG2();
}

void TileMap::drawLoadingPicture() {
  // Stays until the chain's end redraws the view; the rest of the canvas keeps what it showed.
  const std::shared_ptr<Picture> art = runtime.screens.bitmap("LoadingBD");
  if (!art || art->width() < loadingRect.w || art->height() < loadingRect.h)
    canvasBD->fillRect(loadingRect, 0xff000000);
  if (art) canvasBD->copyPixels(*art, loadingRect, loadingPoint);
}

void TileMap::finishTilesetChain() {
  chainRunning_ = false;
  // The clock asked for another light while the sheets loaded.
  if (retintPending_) {
    retintPending_ = false;
    setLight();
  }
  copyLighting();
}

TileMap::LazySheet* TileMap::lazyOf(const Picture* live) {
  if (!live) return nullptr;
  if (!lazy_[0].live) {
    std::shared_ptr<Picture>* lives[kLazySheets] = {&tile1BD,   &tile2BD,   &wall1BD,   &wall2BD,
                                                    &object1BD, &object2BD, &object3BD, &backgroundBD};
    for (int n = 0; n < kLazySheets; ++n) lazy_[static_cast<std::size_t>(n)].live = lives[n];
  }
  for (LazySheet& s : lazy_)
    if (s.live->get() == live) return &s;
  return nullptr;
}

void TileMap::newGeneration(LazySheet& s) {
  const Picture& live = **s.live;
  ++s.generation;
  s.columns = (live.width() + TILEWIDTH - 1) / TILEWIDTH;
  s.rows = (live.height() + TILEHEIGHT - 1) / TILEHEIGHT;
  s.unlit = s.columns * s.rows;
  s.litIn.resize(static_cast<std::size_t>(s.unlit), 0);
  s.liveSerial = live.serial();
  s.liveVersion = live.version();
}

void TileMap::askLight(std::shared_ptr<Picture>& live, const std::shared_ptr<Picture>& copy,
                       const ColorTransform& light) {
  LazySheet* s = lazyOf(live.get());
  if (!s || !copy) return;
  const bool same = s->active && s->copy && s->copy->get() == copy.get() && s->light == light &&
                    s->copySerial == copy->serial() && s->copyVersion == copy->version() &&
                    s->liveSerial == live->serial() && s->liveVersion == live->version();
  if (same) return;  // it is, or is becoming, exactly that already
  s->copy = &copy;
  s->active = true;
  s->light = light;
  s->copySerial = copy->serial();
  s->copyVersion = copy->version();
  newGeneration(*s);
}

const Picture& TileMap::litSheet(const std::shared_ptr<Picture>& live) {
  return litSheet(live, live ? live->bounds() : Rect{});
}

const Picture& TileMap::litSheet(const std::shared_ptr<Picture>& live, Rect area) {
  LazySheet* s = lazyOf(live.get());
  if (!s || !s->active || !s->copy || !*s->copy) return *live;
  Picture& picture = *live;
  // Written over or replaced behind our back: every cell is lit again.
  if (picture.serial() != s->liveSerial || picture.version() != s->liveVersion) newGeneration(*s);
  if (s->unlit == 0) return picture;
  const Rect r = area.intersect(picture.bounds());
  if (r.empty()) return picture;
  const Picture& copy = **s->copy;
  const int c0 = r.x / TILEWIDTH, c1 = (r.x + r.w - 1) / TILEWIDTH;
  const int r0 = r.y / TILEHEIGHT, r1 = (r.y + r.h - 1) / TILEHEIGHT;
  for (int row = r0; row <= r1; ++row)
    for (int column = c0; column <= c1; ++column) {
      std::uint32_t& stamp = s->litIn[static_cast<std::size_t>(row * s->columns + column)];
      if (stamp == s->generation) continue;
      const Point at{column * TILEWIDTH, row * TILEHEIGHT};
      picture.copyPixels(copy, {at.x, at.y, TILEWIDTH, TILEHEIGHT}, at, s->light);
      stamp = s->generation;
      --s->unlit;
    }
  s->liveVersion = picture.version();
  return picture;
}

std::uint64_t TileMap::litKey(const Picture& live) {
  const LazySheet* s = lazyOf(&live);
  if (!s || !s->active) return live.version();
  // What a cell reads as, once lit, holds for the whole generation.
  return (std::uint64_t{1} << 63) | s->generation;
}

void TileMap::copyLighting() {
  if (!tile1BD) {
    log::line("tile world: light asked for before loadBitmapAssets, nothing tinted");
    lightCycle = false;
    return;
  }
  // Every live sheet in use is to become its unlit copy in the light, from the
  // copy, so tints never add up; its cells are lit as the redraw reads them.
  askLight(tile1BD, tile1CopyBD, myLight);
  // Floor sheet 2 has one version: by day it stays as drawn.
  askLight(tile2BD, tile2CopyBD, darkSheets_ ? myLight : ColorTransform{});
  askLight(wall1BD, wall1CopyBD, myLight);
  if (indoorSheets_) askLight(wall2BD, wall2CopyBD, myLight);
  askLight(object1BD, object1CopyBD, myLight);
  askLight(object2BD, object2CopyBD, myLight);
  askLight(object3BD, object3CopyBD, myLight);
  lightBackdrop();
  lightCycle = false;
  updateScreen(myPlayer->gender, 1, true);
  if (afterViewRedraw) afterViewRedraw();
}

}  // namespace sv
