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

void TileMap::lightSheet(std::shared_ptr<Picture>& live, const std::shared_ptr<Picture>& copy, Rect whole,
                         const ColorTransform& light) {
  LitFrom& was = lit_[&live];
  LitFrom now{copy->serial(), copy->version(), live->serial(), live->version(), light};
  if (now == was) return;
  live->copyPixels(*copy, whole, {0, 0}, light);
  now.version = live->version();
  was = now;
}

void TileMap::copyLighting() {
  if (!tile1BD) {
    log::line("tile world: light asked for before loadBitmapAssets, nothing tinted");
    lightCycle = false;
    return;
  }
  // Every live sheet in use becomes its unlit copy in the light, from the copy,
  // so tints never add up.
  lightSheet(tile1BD, tile1CopyBD, copy960Rect, myLight);
  // Floor sheet 2 has one version: by day it stays as drawn.
  lightSheet(tile2BD, tile2CopyBD, copy960Rect, darkSheets_ ? myLight : ColorTransform{});
  lightSheet(wall1BD, wall1CopyBD, copy1024Rect, myLight);
  if (indoorSheets_) lightSheet(wall2BD, wall2CopyBD, copy1024Rect, myLight);
  lightSheet(object1BD, object1CopyBD, copy960Rect, myLight);
  lightSheet(object2BD, object2CopyBD, copy960Rect, myLight);
  lightSheet(object3BD, object3CopyBD, copy960Rect, myLight);
  lightBackdrop();
  lightCycle = false;
  updateScreen(myPlayer->gender, 1, true);
  if (afterViewRedraw) afterViewRedraw();
}

}  // namespace sv
