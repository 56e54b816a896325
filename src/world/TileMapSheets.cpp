// The world canvas, the tile and people sheets, and their loading.
//
// Every request is routed by the sheet it asked for, captured with it, not by
// the loader's name field: several requests of one loader may be in flight (the
// people sheets and a player sheet at a game load), and each must land where it
// was meant to. A sheet that cannot be read leaves an empty placeholder of its
// size and the chain goes on, so a missing file never freezes the world.
#include <iterator>
#include <string>
#include <utility>
#include <cstddef>
#include <cstdint>

#include "platform/core/Log.h"
#include "platform/runtime/Runtime.h"
#include "world/TileMap.h"

namespace sv {

namespace {

constexpr std::uint32_t kBlack = 0xff000000;

constexpr const char* kPeopleSheets[] = {"NPC1", "NPC2", "NPC3", "NPC4", "NPC5"};

std::shared_ptr<Picture> sheet(int w, int h) { return std::make_shared<Picture>(w, h, true, 0x00000000); }

bool isAvatarSheet(const std::string& n) {
  return n.size() == 9 && n.compare(0, 6, "Avatar") == 0 && (n[6] == 'M' || n[6] == 'F') && n[7] >= '1' &&
         n[7] <= '3' && (n[8] == 'D' || n[8] == 'F' || n[8] == 'L' || n[8] == 'O');
}

bool isAtlas(const std::string& n) {
  return n == "MapOutDay" || n == "MapOutDark" || n == "MapInDay" || n == "MapInDark";
}

// The editor-made bitmap copied onto `target` at (0, 0); one of another size
// (a missing one is a small checker) first gets `fill` under it, so no stale
// pixels show around it.
void drawLibraryBitmap(Runtime& runtime, const std::string& className, Picture& target, Rect rect, Point at) {
  const std::shared_ptr<Picture> art = runtime.screens.bitmap(className);
  if (!art || art->width() < rect.w || art->height() < rect.h) target.fillRect({at.x, at.y, rect.w, rect.h}, kBlack);
  if (art) target.copyPixels(*art, rect, at);
}

}  // namespace

void TileMap::lightBackdrop() {
  // What lies past an area's edge: the city outdoors, the building's walls
  // indoors, by day or by night as the sheets are, and dimmed by their light.
  const char* name = indoorSheets_ ? (darkSheets_ ? "BackgroundInDarkBD" : "BackgroundInBD")
                                   : (darkSheets_ ? "BackgroundDarkBD" : "BackgroundBD");
  const std::shared_ptr<Picture> art = runtime.screens.bitmap(name);
  // Art that covers the backdrop whole and opaque is its unlit copy as it is:
  // its cells are lit as the redraw reads them, and no picture is made for it.
  const bool covers = art && backgroundPoint.x == 0 && backgroundPoint.y == 0 &&
                      backgroundRect == Rect{0, 0, backgroundBD->width(), backgroundBD->height()} &&
                      art->width() == backgroundRect.w && art->height() == backgroundRect.h;
  if (covers && (art->serial() != backdropArtSerial_ || art->version() != backdropArtVersion_)) {
    backdropArtSerial_ = art->serial();
    backdropArtVersion_ = art->version();
    bool opaque = true;
    if (art->transparent()) {
      const std::uint32_t* p = std::as_const(*art).data();
      const std::size_t n = static_cast<std::size_t>(art->width()) * static_cast<std::size_t>(art->height());
      std::uint32_t all = 0xffffffffu;
      for (std::size_t k = 0; k < n; ++k) all &= p[k];
      opaque = (all >> 24) == 0xff;
    }
    backdropArtOpaque_ = opaque;
  }
  if (covers && backdropArtOpaque_) {
    backdropArt_ = art;
    askLight(backgroundBD, backdropArt_, myLight);
    return;
  }
  // Anything else is drawn over what the backdrop held, and lit whole now.
  LazySheet* lazy = lazyOf(backgroundBD.get());
  if (lazy) lazy->active = false;
  backdropArt_.reset();
  const BackdropDrawn now{art ? art->serial() : 0, art ? art->version() : 0, backgroundBD->serial(),
                          backgroundBD->version(), myLight};
  if (art && now == backdropDrawn_) return;  // still this art in this light
  drawLibraryBitmap(runtime, name, *backgroundBD, backgroundRect, backgroundPoint);
  backgroundBD->colorTransform(backgroundRect, myLight);
  backdropDrawn_ = now;
  backdropDrawn_.version = backgroundBD->version();
}

void TileMap::loadBitmapAssets() {
  if (canvasBD) {
    log::line("tile world: loadBitmapAssets called twice, the second call is ignored");
    return;
  }
  totalUpdate = kViewCells;
  updateTotalTileRow = 14;
  updateTotalTileCol = 22;

  canvasBD = std::make_shared<Picture>(kCanvasWidth, kCanvasHeight, false, kBlack);
  canvasBitmap = std::make_shared<Bitmap>(canvasBD);
  canvasBitmap->name = "canvasBitmap";
  canvasBitmap->smoothing = !mobileVersion;
  // Under every screen, whatever is on the stage already.
  if (stageRef) stageRef->addChildAt(canvasBitmap, 0);
  backgroundRect = {0, 0, kCanvasWidth, kCanvasHeight};
  backgroundPoint = {0, 0};
  backgroundBD = std::make_shared<Picture>(kCanvasWidth, kCanvasHeight, false, kBlack);
  drawLibraryBitmap(runtime, "BackgroundBD", *backgroundBD, backgroundRect, backgroundPoint);

  for (auto* p : {&tile1BD, &tile2BD, &object1BD, &object2BD, &object3BD, &tile1CopyBD, &tile2CopyBD, &object1CopyBD,
                  &object2CopyBD, &object3CopyBD})
    *p = sheet(kSheetWidth, kSheet960);
  // The second wall sheet is a building's only: empty until the first building
  // chain makes it, so a re-tint or a redraw before then touches no pixels.
  for (auto* p : {&wall1BD, &wall1CopyBD}) *p = sheet(kSheetWidth, kSheet1024);
  for (auto* p : {&wall2BD, &wall2CopyBD}) *p = std::make_shared<Picture>();
  avatarBD = sheet(kSheetWidth, kSheet1024);
  for (auto* p : {&myNPC1BD, &myNPC2BD, &myNPC3BD, &myNPC4BD, &myNPC5BD}) *p = sheet(kSheetWidth, kSheet1024);

  tileRect = {0, 0, TILEWIDTH, TILEHEIGHT};
  wallRect = {0, 0, TILEWIDTH, 256};
  objectRect = {0, 0, TILEWIDTH, 192};
  avatarRect = {0, 0, TILEWIDTH, 128};
  myNPCRect = {0, 0, TILEWIDTH, 128};
  mapTileRect = {0, 0, MAPTILEWIDTH, MAPTILEHEIGHT};
  mapWallRect = {0, 0, MAPTILEWIDTH, 64};
  mapObjectRect = {0, 0, MAPTILEWIDTH, 48};
  copy960Rect = {0, 0, kSheetWidth, kSheet960};
  copy1024Rect = {0, 0, kSheetWidth, kSheet1024};
  copyAvatarRect = {0, 0, kSheetWidth, kSheet1024};
  loadingRect = {0, 0, Stage::kWidth, Stage::kHeight};
  tilePoint = wallPoint = objectPoint = avatarPoint = myNPCPoint = mapPoint = {0, 0};
  copy960Point = copy1024Point = copyAvatarPoint = loadingPoint = {0, 0};
  myLight = ColorTransform{};

  pngString = "NPC1";
  loadPNG();
}

void TileMap::loadPNG() {
  const auto request = [this](const std::string& name) {
    pngLoader = runtime.loader.loadPicture(
        "png/" + name + ".png", [this, name](std::shared_ptr<Picture> image) { onPNGDataLoad(name, std::move(image)); },
        [this, name](const std::string&) {
          log::line("tile world: sheet " + name + " could not be loaded, using an empty one");
          onPNGDataLoad(name, nullptr);
        },
        {}, alive_);
  };
  // The people sheets are asked for together, so the loader's workers decode
  // them side by side; each lands in its own place, in this order.
  if (pngString == kPeopleSheets[0]) {
    for (const char* name : kPeopleSheets) request(name);
    return;
  }
  request(pngString);
}

void TileMap::onPNGDataLoad(const std::string& sheetName, std::shared_ptr<Picture> image) {
  std::shared_ptr<Picture>* peopleSheets[] = {&myNPC1BD, &myNPC2BD, &myNPC3BD, &myNPC4BD, &myNPC5BD};
  for (std::size_t n = 0; n < std::size(kPeopleSheets); ++n) {
    if (sheetName != kPeopleSheets[n]) continue;
    // Used as loaded; a missing one keeps the empty placeholder made at set-up.
    if (image) {
      if (image->width() != kSheetWidth || image->height() != kSheet1024)
        log::line("tile world: sheet " + sheetName + " is " + std::to_string(image->width()) + " x " +
                  std::to_string(image->height()) + ", not 1024 x 1024");
      *peopleSheets[n] = std::move(image);
    }
    return;
  }
  if (isAvatarSheet(sheetName)) {
    // Overwritten whole, so a smaller image leaves no part of the last outfit.
    if (!image || image->width() < kSheetWidth || image->height() < kSheet1024) avatarBD->fill(0x00000000);
    if (image) avatarBD->copyPixels(*image, copyAvatarRect, copyAvatarPoint);
    return;  // the image is freed here; the next redraw shows the new sheet
  }
  if (isAtlas(sheetName)) {
    // No atlas, no map: the canvas keeps the world view under the map screen.
    if (!image) return;
    mapBD = std::move(image);
    renderMap();
    if (afterAreaMapDrawn) afterAreaMapDrawn();
    return;
  }
  // Any other name stores nothing.
}

void TileMap::loadAvatarBitmap() {
  static const char* const figures[] = {"M1", "M2", "M3", "F1", "F2", "F3"};
  static const char outfits[] = {'D', 'F', 'L', 'O'};
  const int figure = myPlayer->character;
  const int outfit = myPlayer->cloth;
  if (figure < 1 || figure > 6 || outfit < 1 || outfit > 4) {
    log::line("tile world: no player sheet for character " + std::to_string(figure) + " and cloth " +
              std::to_string(outfit) + ", the sheet is kept");
    return;
  }
  pngString = std::string("Avatar") + figures[figure - 1] + outfits[outfit - 1];
  loadPNG();
}

bool TileMap::holdsSheet(std::size_t step) const {
  if (step >= chain_.size()) return false;
  const auto held = copyHolds_.find(chain_[step].copy);
  return held != copyHolds_.end() && held->second == chain_[step].name;
}

void TileMap::readAheadTilesetChain() {
  // Every file of the chain is read at once on the loader's threads; the
  // chain still takes them one by one, in its order.
  for (ReadAhead& r : readAhead_) r.handle.cancel();
  readAhead_.assign(chain_.size(), ReadAhead{});
  const std::uint64_t chain = chainId_;
  for (std::size_t n = 0; n < chain_.size(); ++n) {
    if (holdsSheet(n)) continue;
    const std::string name = chain_[n].name;
    auto arrive = [this, chain, n, name](std::shared_ptr<Picture> image) {
      if (chain != chainId_ || n >= readAhead_.size()) return;
      if (!image) log::line("tile world: sheet " + name + " could not be loaded, using an empty one");
      readAhead_[n].image = std::move(image);
      readAhead_[n].arrived = true;
      if (readAhead_[n].awaited) {
        readAhead_[n].awaited = false;
        onPNGDataLoad2(name, std::move(readAhead_[n].image));
      }
    };
    readAhead_[n].handle = runtime.loader.loadPicture(
        "png/" + name + ".png", arrive, [arrive](const std::string&) { arrive(nullptr); }, {}, alive_);
  }
}

void TileMap::loadPNG2() {
  const std::string requested = pngString2;
  const std::uint64_t chain = chainId_;
  if (chainRunning_ && chainStep_ < chain_.size() && chain_[chainStep_].name == requested) {
    if (holdsSheet(chainStep_)) {
      // Still in its unlit copy: no file to read. Taken on a later frame, as
      // a loaded sheet would be, so the caller's own steps come first.
      const std::weak_ptr<int> alive = alive_;
      runtime.timers.after(0, [this, alive, chain] {
        if (!alive.expired() && chain == chainId_) reuseHeldSheet();
      });
      return;
    }
    if (chainStep_ < readAhead_.size()) {
      ReadAhead& r = readAhead_[chainStep_];
      if (!r.arrived) {
        r.awaited = true;  // its arrival goes straight on with the chain
        return;
      }
      const std::weak_ptr<int> alive = alive_;
      const std::size_t step = chainStep_;
      runtime.timers.after(0, [this, alive, chain, step, requested] {
        if (alive.expired() || chain != chainId_ || step >= readAhead_.size()) return;
        onPNGDataLoad2(requested, std::move(readAhead_[step].image));
      });
      return;
    }
  }
  pngLoader2 = runtime.loader.loadPicture(
      "png/" + requested + ".png",
      [this, requested, chain](std::shared_ptr<Picture> image) {
        if (chain == chainId_) onPNGDataLoad2(requested, std::move(image));
      },
      [this, requested, chain](const std::string&) {
        if (chain != chainId_) return;
        log::line("tile world: sheet " + requested + " could not be loaded, using an empty one");
        onPNGDataLoad2(requested, nullptr);
      },
      {}, alive_);
}

void TileMap::onPNGDataLoad2(const std::string& sheetName, std::shared_ptr<Picture> image) {
  if (!chainRunning_ || chainStep_ >= chain_.size() || chain_[chainStep_].name != sheetName) {
    log::line("tile world: sheet " + sheetName + " arrived outside its tileset chain, dropped");
    return;
  }
  storeTilesetSheet(chain_[chainStep_], std::move(image));
  if (++chainStep_ < chain_.size()) {
    pngString2 = chain_[chainStep_].name;
    loadPNG2();
    return;
  }
  finishTilesetChain();
}

bool TileMap::reuseHeldSheet() {
  if (!chainRunning_ || chainStep_ >= chain_.size()) return false;
  // The live sheet is lit from its copy at the chain's end; the steps held
  // after this one need no frame of their own either.
  do {
    ++chainStep_;
  } while (chainStep_ < chain_.size() && holdsSheet(chainStep_));
  if (chainStep_ < chain_.size()) {
    pngString2 = chain_[chainStep_].name;
    loadPNG2();
  } else {
    finishTilesetChain();
  }
  return true;
}

void TileMap::storeTilesetSheet(const SheetStep& step, std::shared_ptr<Picture> image) {
  // Only the unlit copy: the chain's end lights the live sheet from it.
  Picture& copy = **step.copy;
  // A placeholder is not the sheet: the next chain asks for the file again.
  copyHolds_[step.copy] = image && image->width() >= kSheetWidth && image->height() >= step.height ? step.name : "";
  const Rect whole = {0, 0, kSheetWidth, step.height};
  // A missing or short image must not leave the last area's cells behind.
  if (!image || image->width() < kSheetWidth || image->height() < step.height) {
    if (image) {
      log::line("tile world: sheet " + step.name + " is " + std::to_string(image->width()) + " x " +
                std::to_string(image->height()) + ", smaller than 1024 x " + std::to_string(step.height));
      runtime.damagedFiles.report("png/" + step.name + ".png");
    }
    copy.fill(0x00000000);
  }
  if (!image) return;
  // A decoded file nobody else holds, of the copy's own size, becomes the copy:
  // no second sheet-sized buffer at the door, and no copy of its pixels.
  if (image.use_count() == 1 && image->width() == copy.width() && image->height() == copy.height() &&
      image->transparent() == copy.transparent() && copy.width() == kSheetWidth && copy.height() == step.height) {
    copy = std::move(*image);
    return;
  }
  copy.copyPixels(*image, whole, {0, 0});
}

void TileMap::planTilesetChain() {
  const int area = myPlayer->building;
  const int hour = myPlayer->hour;
  const bool district = area >= SVSTAR && area <= SVPORT;
  if (!district && area < BBEACHRESORT)
    log::line("tile world: area " + std::to_string(area) + " is no district, loading building sheets");
  // One version for the whole chain, fixed with its light at the start, so a
  // clock that moves while it loads cannot mix Day and Dark sheets.
  darkSheets_ = area == UMUSEUM || hour < 7 || hour > 18;
  indoorSheets_ = !district;
  const std::string v = darkSheets_ ? "Dark" : "Day";
  // An area entry frees the editor-made bitmaps no screen shows any more (the
  // menus left behind); the loading picture and the backdrops are kept, as a
  // door or a re-tint must not wait to read them again.
  runtime.screens.releaseUnused(
      {"LoadingBD", "BackgroundBD", "BackgroundDarkBD", "BackgroundInBD", "BackgroundInDarkBD"});
  chain_.clear();
  chainStep_ = 0;
  if (district) {
    static const char* const build[] = {"TBuild1", "TBuild2", "TBuild3", "TBuild4", "TBuild5",
                                        "TBuild3", "TBuild4", "TBuild6", "TBuild7"};
    static const char* const out3[] = {"TOut3", "TOut3", "TOut4", "TOut3", "TOut3", "TOut4", "TOut3", "TOut3", "TOut4"};
    const int d = area - SVSTAR;
    chain_ = {
        {"TTileOut1" + v, &tile1BD, &tile1CopyBD, kSheet960}, {"TTileOut2", &tile2BD, &tile2CopyBD, kSheet960},
        {build[d] + v, &wall1BD, &wall1CopyBD, kSheet1024},   {"TOut1" + v, &object1BD, &object1CopyBD, kSheet960},
        {"TOut2" + v, &object2BD, &object2CopyBD, kSheet960}, {out3[d] + v, &object3BD, &object3CopyBD, kSheet960}};
    return;
  }
  // Kept once made, so going out and back in can take it from its unlit copy.
  for (auto* p : {&wall2BD, &wall2CopyBD})
    if (!*p || (*p)->disposed()) *p = sheet(kSheetWidth, kSheet1024);
  std::string wall = "TWall7", in3 = "TIn4";
  switch (area) {
    case BDANCECLUB:
    case BBAR:
    case BSPA:
    case BYOGACLUB:
    case BGYMCLUB:
    case BMARTIALCLUB:
      wall = "TWall2", in3 = "TIn3";
      break;
    case BCINEMA:
    case BTHEATRE:
    case BBUSINESSSCHOOL:
    case BLAWSCHOOL:
    case BARTSCHOOL:
    case BTECHSCHOOL:
    case BADAGENCY:
    case BLAWFIRM:
    case BMODELAGENCY:
    case BFASHIONFIRM:
    case BBANK:
    case BMUTUALFIRM:
    case BCITYHALL:
      wall = "TWall2", in3 = "TIn4";
      break;
    case BFASTFOODSTAR:
    case BBISTRO:
    case BHYPERMARKET:
    case BFASTFOODOLD:
    case BCAKESHOP:
    case BDINER:
    case B24HOURSHOP:
    case BFASTFOODPARK:
    case BBOOKSHOP:
    case BINTERNETCAFE:
    case BCOMPUTERSHOP:
    case BFASTFOODMETRO:
    case BSUSHI:
      wall = "TWall3", in3 = "TIn3";
      break;
    case BBOUTIQUE:
    case BSHOESHOP:
    case BCLOTHSHOP:
    case BJEWELLERY:
    case BCOSMETIC:
    case BBARBERSHOP:
    case BPAWNSHOP:
    case BCARSHOP:
    case BMOTORSHOP:
      wall = "TWall3", in3 = "TIn4";
      break;
    case BFLATOLDA:
    case BFLATOLDB:
    case BAPARTMENT:
    case BTOWNHOUSEA:
    case BTOWNHOUSEB:
    case BCONDOMINIUM:
      wall = "TWall4", in3 = "TIn3";
      break;
    case BFLATCOVE:
      wall = "TWall5", in3 = "TIn3";
      break;
    case BCHURCH:
    case BNEWSPAPER:
    case BBAKERY:
      wall = "TWall6", in3 = "TIn4";
      break;
    default:
      break;
  }
  chain_ = {{"TTileIn1" + v, &tile1BD, &tile1CopyBD, kSheet960}, {"TTileIn2", &tile2BD, &tile2CopyBD, kSheet960},
            {"TWall1" + v, &wall1BD, &wall1CopyBD, kSheet1024},  {wall + v, &wall2BD, &wall2CopyBD, kSheet1024},
            {"TIn1" + v, &object1BD, &object1CopyBD, kSheet960}, {"TIn2" + v, &object2BD, &object2CopyBD, kSheet960},
            {in3 + v, &object3BD, &object3CopyBD, kSheet960}};
}

}  // namespace sv
