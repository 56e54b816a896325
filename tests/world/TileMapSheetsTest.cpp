// The canvas, the sheet chains and where each loaded file lands.
#include "TileMapFixture.h"

namespace sv::tilemap_test {
namespace {

using SheetsTest = TileMapTest;

// The unlit copies hold exactly the files last read, in chain order.
std::vector<std::uint32_t> copiesOf(const TileMap& t, bool indoor) {
  std::vector<std::uint32_t> v = {t.tile1CopyBD->getPixel(0, 0), t.tile2CopyBD->getPixel(0, 0),
                                  t.wall1CopyBD->getPixel(0, 0)};
  if (indoor) v.push_back(t.wall2CopyBD->getPixel(0, 0));
  for (const auto* p : {&t.object1CopyBD, &t.object2CopyBD, &t.object3CopyBD}) v.push_back((*p)->getPixel(0, 0));
  return v;
}
std::vector<std::uint32_t> colours(const std::vector<std::string>& names) {
  std::vector<std::uint32_t> v;
  for (const auto& n : names) v.push_back(colourOf(n));
  return v;
}

TEST_F(SheetsTest, CanvasLiesUnderEveryScreen) {
  auto screen = std::make_shared<DisplayObject>();
  boot();
  const TileMap& t = *tileMap_;
  ASSERT_TRUE(t.canvasBD);
  EXPECT_EQ(t.canvasBD->width(), 1408);
  EXPECT_EQ(t.canvasBD->height(), 896);
  EXPECT_FALSE(t.canvasBD->transparent());
  EXPECT_EQ(at(t.canvasBD, 1407, 895), 0xff000000u);
  EXPECT_EQ(runtime_->stage->childAt(0), t.canvasBitmap.get());
  EXPECT_TRUE(t.canvasBitmap->smoothing);
  for (const auto* p : {&t.tile1BD, &t.tile2BD, &t.object1BD, &t.object3CopyBD}) {
    EXPECT_EQ((*p)->width(), 1024);
    EXPECT_EQ((*p)->height(), 960);
    EXPECT_EQ((*p)->getPixel(5, 5), 0u);
  }
  for (const auto* p : {&t.wall1BD, &t.wall1CopyBD, &t.avatarBD, &t.myNPC5BD}) {
    EXPECT_EQ((*p)->width(), 1024);
    EXPECT_EQ((*p)->height(), 1024);
  }
  // Only a building uses the second wall sheet; it holds no pixels before one.
  EXPECT_TRUE(t.wall2BD->disposed());
  EXPECT_TRUE(t.wall2CopyBD->disposed());
  EXPECT_TRUE(t.myLight.isIdentity());
  EXPECT_FALSE(t.lightCycle);

  // A screen made before the tile world still lies over its canvas.
  tileMap_.reset();
  EXPECT_EQ(runtime_->stage->numChildren(), 0);
  runtime_->stage->addChild(screen);
  tileMap_ = std::make_shared<TileMap>(*runtime_, runtime_->stage, player_, true);
  tileMap_->loadBitmapAssets();
  EXPECT_EQ(runtime_->stage->childAt(0), tileMap_->canvasBitmap.get());
  EXPECT_EQ(runtime_->stage->childAt(1), screen.get());
  EXPECT_FALSE(tileMap_->canvasBitmap->smoothing);
}

TEST_F(SheetsTest, PeopleChainAndPlayerSheetLandByTheirOwnRequest) {
  for (const char* n : {"NPC1", "NPC2", "NPC3", "NPC4", "NPC5"}) writeSheet(n, 1024, 1024);
  writeSheet("AvatarF2L", 1024, 1024);
  boot();
  // A game load asks for the player's sheet while the people chain runs.
  player_->character = 5;
  player_->cloth = 3;
  tileMap_->loadAvatarBitmap();
  EXPECT_EQ(tileMap_->pngString, "AvatarF2L");
  runner_->step(12);  // each link of the chain is asked for from the completion before
  const TileMap& t = *tileMap_;
  const std::shared_ptr<Picture>* people[] = {&t.myNPC1BD, &t.myNPC2BD, &t.myNPC3BD, &t.myNPC4BD, &t.myNPC5BD};
  for (int n = 0; n < 5; ++n) EXPECT_EQ(at(*people[n], 100, 900), colourOf("NPC" + std::to_string(n + 1))) << n;
  EXPECT_EQ(at(t.avatarBD, 1023, 1023), colourOf("AvatarF2L"));
  EXPECT_EQ(runtime_->loader.pending(), 0u);
}

TEST_F(SheetsTest, PlayerSheetNameFollowsFigureAndOutfit) {
  struct Case {
    int character, cloth;
    const char* sheetName;
  } cases[] = {{1, 1, "AvatarM1D"}, {2, 2, "AvatarM2F"}, {3, 4, "AvatarM3O"},
               {4, 1, "AvatarF1D"}, {6, 3, "AvatarF3L"}, {5, 4, "AvatarF2O"}};
  for (const Case& c : cases) writeSheet(c.sheetName, 1024, 1024);
  boot();
  runner_->step(12);  // the people chain, here all missing
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sheetName);
    player_->character = c.character;
    player_->cloth = c.cloth;
    tileMap_->loadAvatarBitmap();
    EXPECT_EQ(tileMap_->pngString, c.sheetName);
    EXPECT_NE(at(tileMap_->avatarBD, 10, 10), colourOf(c.sheetName));  // shown from the next redraw on
    runner_->step(2);
    EXPECT_EQ(at(tileMap_->avatarBD, 10, 10), colourOf(c.sheetName));
  }
  // No sheet exists for these: nothing is asked for and the sheet stays.
  const std::pair<int, int> noSheet[] = {{0, 1}, {7, 2}, {3, 0}, {3, 5}};
  for (auto [character, cloth] : noSheet) {
    log::Capture capture;
    player_->character = character;
    player_->cloth = cloth;
    tileMap_->loadAvatarBitmap();
    EXPECT_EQ(runtime_->loader.pending(), 0u);
    EXPECT_TRUE(capture.contains("no player sheet"));
  }
  EXPECT_EQ(at(tileMap_->avatarBD, 10, 10), colourOf("AvatarF2O"));
}

TEST_F(SheetsTest, MissingSheetsLeavePlaceholdersAndChainsGoOn) {
  writeSheet("NPC1", 1024, 1024);
  writeSheet("NPC3", 1024, 1024);
  writeSheet("AvatarM1D", 1024, 1024);
  boot();
  log::Capture capture;
  runner_->step(12);
  const TileMap& t = *tileMap_;
  EXPECT_EQ(at(t.myNPC1BD), colourOf("NPC1"));
  EXPECT_EQ(at(t.myNPC3BD), colourOf("NPC3"));
  for (const auto* p : {&t.myNPC2BD, &t.myNPC4BD, &t.myNPC5BD}) {
    EXPECT_EQ((*p)->width(), 1024);
    EXPECT_EQ((*p)->height(), 1024);
    EXPECT_EQ(at(*p), 0u);
  }
  EXPECT_TRUE(capture.contains("NPC5 could not be loaded"));

  // A lost player sheet must not leave the last outfit half in place.
  player_->character = player_->cloth = 1;
  tileMap_->loadAvatarBitmap();
  runner_->step(2);
  ASSERT_EQ(at(t.avatarBD), colourOf("AvatarM1D"));
  player_->cloth = 2;
  tileMap_->loadAvatarBitmap();
  runner_->step(2);
  EXPECT_EQ(at(t.avatarBD), 0u);
  EXPECT_EQ(at(t.avatarBD, 1023, 1023), 0u);

  // An atlas that cannot be read draws no map: the world view stays.
  tileMap_->pngString = "MapInDark";
  tileMap_->loadPNG();
  runner_->step(2);
  EXPECT_EQ(mapDraws_, 0);
  EXPECT_EQ(t.mapBD, nullptr);
}

// What the drawn map shows is the area-map renderer's test; here, that it is drawn once.
TEST_F(SheetsTest, AtlasArrivesAndIsDrawn) {
  writeSheet("MapOutDay", 1024, 1024);
  boot();
  tileMap_->pngString = "MapOutDay";
  tileMap_->loadPNG();
  runner_->step(2);
  EXPECT_EQ(mapDraws_, 1);
  // A name of no row stores nothing.
  tileMap_->pngString = "MapOutDay2";
  tileMap_->loadPNG();
  runner_->step(2);
  EXPECT_EQ(mapDraws_, 1);
}

TEST_F(SheetsTest, DayAndDarkSheetsByTheHour) {
  writeAllTilesets();
  boot();
  struct Case {
    int building, hour, minute;
    std::vector<std::string> names;
  } cases[] = {
      {SVSTAR, 18, 59, {"TTileOut1Day", "TTileOut2", "TBuild1Day", "TOut1Day", "TOut2Day", "TOut3Day"}},
      {SVSTAR, 19, 0, {"TTileOut1Dark", "TTileOut2", "TBuild1Dark", "TOut1Dark", "TOut2Dark", "TOut3Dark"}},
      {SVCOVE, 6, 59, {"TTileOut1Dark", "TTileOut2", "TBuild3Dark", "TOut1Dark", "TOut2Dark", "TOut4Dark"}},
      {SVFOREST, 7, 0, {"TTileOut1Day", "TTileOut2", "TBuild3Day", "TOut1Day", "TOut2Day", "TOut4Day"}},
      {SVDOWNTOWN, 24, 0, {"TTileOut1Dark", "TTileOut2", "TBuild4Dark", "TOut1Dark", "TOut2Dark", "TOut3Dark"}},
      {SVPORT, 12, 0, {"TTileOut1Day", "TTileOut2", "TBuild7Day", "TOut1Day", "TOut2Day", "TOut4Day"}},
      {BBAR, 18, 59, {"TTileIn1Day", "TTileIn2", "TWall1Day", "TWall2Day", "TIn1Day", "TIn2Day", "TIn3Day"}},
      {BBANK, 19, 0, {"TTileIn1Dark", "TTileIn2", "TWall1Dark", "TWall2Dark", "TIn1Dark", "TIn2Dark", "TIn4Dark"}},
      {BSUSHI, 6, 59, {"TTileIn1Dark", "TTileIn2", "TWall1Dark", "TWall3Dark", "TIn1Dark", "TIn2Dark", "TIn3Dark"}},
      {BCARSHOP, 7, 0, {"TTileIn1Day", "TTileIn2", "TWall1Day", "TWall3Day", "TIn1Day", "TIn2Day", "TIn4Day"}},
      {BTOWNHOUSEB, 9, 0, {"TTileIn1Day", "TTileIn2", "TWall1Day", "TWall4Day", "TIn1Day", "TIn2Day", "TIn3Day"}},
      {BFLATCOVE, 9, 0, {"TTileIn1Day", "TTileIn2", "TWall1Day", "TWall5Day", "TIn1Day", "TIn2Day", "TIn3Day"}},
      {BBAKERY, 9, 0, {"TTileIn1Day", "TTileIn2", "TWall1Day", "TWall6Day", "TIn1Day", "TIn2Day", "TIn4Day"}},
      // The museum is Dark at every hour.
      {UMUSEUM, 12, 0, {"TTileIn1Dark", "TTileIn2", "TWall1Dark", "TWall7Dark", "TIn1Dark", "TIn2Dark", "TIn4Dark"}},
      {UMUSEUM, 8, 0, {"TTileIn1Dark", "TTileIn2", "TWall1Dark", "TWall7Dark", "TIn1Dark", "TIn2Dark", "TIn4Dark"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.building) + " at " + std::to_string(c.hour) + ":" + std::to_string(c.minute));
    redraws_ = 0;
    loadArea(c.building, c.hour, c.minute);
    EXPECT_EQ(copiesOf(*tileMap_, c.building >= BBEACHRESORT), colours(c.names));
    EXPECT_FALSE(tileMap_->lightCycle);
    EXPECT_EQ(redraws_, 1);
    EXPECT_EQ(tileMap_->pngString2, c.names.back());
  }
}

TEST_F(SheetsTest, OutdoorsTheBuildingWallSheetIsKept) {
  writeAllTilesets();
  boot();
  // A district's chain has no use for the second wall sheet and makes none.
  loadArea(SVPORT, 10);
  EXPECT_TRUE(tileMap_->wall2BD->disposed());
  EXPECT_TRUE(tileMap_->wall2CopyBD->disposed());
  loadArea(BCINEMA, 10);
  for (const auto* p : {&tileMap_->wall2BD, &tileMap_->wall2CopyBD}) {
    ASSERT_TRUE(*p);
    EXPECT_EQ((*p)->width(), 1024);
    EXPECT_EQ((*p)->height(), 1024);
  }
  const std::uint32_t indoors = at(tileMap_->wall2BD);
  ASSERT_NE(indoors, colourOf("TWall2Day"));  // tinted for the morning
  loadArea(SVSTAR, 10);
  player_->hour = 12;
  tileMap_->loadTilesetAssets(false);
  EXPECT_EQ(at(tileMap_->wall2BD), indoors);
  EXPECT_EQ(at(tileMap_->wall2CopyBD), colourOf("TWall2Day"));
}

TEST_F(SheetsTest, FullSheetsAreCopiedFromTheTopLeftCorner) {
  writeAllTilesets();
  writeSheet("TTileOut1Day", 1100, 1000);
  writeSheet("TBuild1Day", 1024, 1024);
  boot();
  // What the last area left must not survive in the parts a short sheet lacks.
  tileMap_->object1BD->fill(0xff123456);
  tileMap_->object1CopyBD->fill(0xff123456);
  loadArea(SVSTAR, 12);
  const TileMap& t = *tileMap_;
  EXPECT_EQ(at(t.tile1CopyBD, 1023, 959), colourOf("TTileOut1Day"));
  EXPECT_EQ(at(t.tile1BD, 1023, 959), colourOf("TTileOut1Day"));  // noon leaves colours as they are
  EXPECT_EQ(at(t.wall1CopyBD, 1023, 1023), colourOf("TBuild1Day"));
  EXPECT_EQ(at(t.object1CopyBD, 7, 7), colourOf("TOut1Day"));
  EXPECT_EQ(at(t.object1CopyBD, 8, 8), 0u);
  EXPECT_EQ(at(t.object1BD, 500, 500), 0u);
}

TEST_F(SheetsTest, LoadingPictureCoversTheTopLeftOfTheCanvas) {
  writeAllTilesets();
  boot();
  tileMap_->canvasBD->fill(0xff336699);
  tileMap_->lightCycle = true;
  tileMap_->loadTilesetAssets(true);
  EXPECT_NE(at(tileMap_->canvasBD, 1279, 719), 0xff336699u);
  EXPECT_EQ(at(tileMap_->canvasBD, 1280, 100), 0xff336699u);
  EXPECT_EQ(at(tileMap_->canvasBD, 100, 720), 0xff336699u);
  EXPECT_EQ(at(tileMap_->canvasBD, 1407, 895), 0xff336699u);
  EXPECT_TRUE(tileMap_->lightCycle);
  runChain();
  EXPECT_FALSE(tileMap_->lightCycle);
}

TEST_F(SheetsTest, MissingTilesetSheetStillEndsTheChain) {
  writeAllTilesets();
  boot();
  loadArea(SVSTAR, 12);
  ASSERT_EQ(at(tileMap_->object2BD), colourOf("TOut2Day"));
  std::filesystem::remove(dir_ / "assets" / "png" / "TOut2Dark.png");
  log::Capture capture;
  redraws_ = 0;
  loadArea(SVOLD, 21);
  const TileMap& t = *tileMap_;
  EXPECT_FALSE(t.lightCycle);
  EXPECT_EQ(redraws_, 1);
  EXPECT_TRUE(capture.contains("TOut2Dark could not be loaded"));
  // An empty sheet of its size, not the last area's pictures.
  EXPECT_EQ(t.object2BD->width(), 1024);
  EXPECT_EQ(t.object2BD->height(), 960);
  EXPECT_EQ(at(t.object2BD), 0u);
  EXPECT_EQ(at(t.object2CopyBD), 0u);
  // The sheet after it was still read.
  EXPECT_EQ(at(t.object3CopyBD), colourOf("TOut3Dark"));
}

TEST_F(SheetsTest, NoSheetsAtAllStillEndsTheChain) {
  boot();
  loadArea(BHYPERMARKET, 20);
  EXPECT_FALSE(tileMap_->lightCycle);
  EXPECT_EQ(redraws_, 1);
}

TEST_F(SheetsTest, NewChainSupersedesOneStillLoading) {
  writeAllTilesets();
  boot();
  player_->building = SVSTAR;
  player_->hour = 12;
  tileMap_->lightCycle = true;
  tileMap_->loadTilesetAssets(true);
  ASSERT_TRUE(tileMap_->tilesetChainRunning());  // the district's sheets are on their way
  loadArea(BCINEMA, 12);
  runner_->step(10);  // nothing late of the first chain may land
  EXPECT_EQ(copiesOf(*tileMap_, true),
            colours({"TTileIn1Day", "TTileIn2", "TWall1Day", "TWall2Day", "TIn1Day", "TIn2Day", "TIn4Day"}));
  EXPECT_EQ(redraws_, 1);
  EXPECT_FALSE(tileMap_->lightCycle);
}

TEST_F(SheetsTest, CompletionsAfterTheTileWorldIsGoneAreDropped) {
  writeAllTilesets();
  for (const char* n : {"NPC1", "NPC2"}) writeSheet(n);
  boot();
  tileMap_->lightCycle = true;
  tileMap_->loadTilesetAssets(true);
  runner_->step(1);
  ASSERT_TRUE(tileMap_->tilesetChainRunning());
  tileMap_.reset();
  EXPECT_EQ(runtime_->stage->numChildren(), 0);
  runner_->step(10);  // a delivery into a freed tile world would fault here under the sanitizers
  EXPECT_EQ(runtime_->loader.pending(), 0u);
  EXPECT_EQ(redraws_, 0);
}

}  // namespace
}  // namespace sv::tilemap_test

namespace sv::tilemap_test {
namespace {

// The files of a chain are read side by side, not one after another.
TEST_F(SheetsTest, AChainAsksForAllItsFilesAtOnce) {
  writeAllTilesets();
  boot();
  player_->building = BCINEMA;
  const std::size_t before = runtime_->loader.pending();
  tileMap_->lightCycle = true;
  tileMap_->loadTilesetAssets(true);
  EXPECT_EQ(runtime_->loader.pending() - before, 7u);
  runChain();
  EXPECT_EQ(copiesOf(*tileMap_, true),
            colours({"TTileIn1Day", "TTileIn2", "TWall1Day", "TWall2Day", "TIn1Day", "TIn2Day", "TIn4Day"}));
}

// A sheet still held in its unlit copy is not read again; a placeholder is.
TEST_F(SheetsTest, AChainTakesSheetsItStillHoldsWithoutReadingThem) {
  for (const auto& n : allTilesetNames()) writeSheet(n, 1024, 1024);
  boot();
  loadArea(SVSTAR, 12);
  const std::vector<std::string> star = {"TTileOut1Day", "TTileOut2", "TBuild1Day", "TOut1Day", "TOut2Day",
                                         "TOut3Day"};
  ASSERT_EQ(copiesOf(*tileMap_, false), colours(star));

  // With the files gone, the same area still gets its sheets, lit and drawn.
  for (const auto& n : allTilesetNames()) fs::remove(dir_ / "assets" / "png" / (n + ".png"));
  redraws_ = 0;
  loadArea(SVSTAR, 12);
  EXPECT_EQ(copiesOf(*tileMap_, false), colours(star));
  EXPECT_EQ(at(tileMap_->tile1BD), colourOf("TTileOut1Day"));
  EXPECT_EQ(redraws_, 1);
  EXPECT_FALSE(tileMap_->lightCycle);

  // Another building sheet is read: it is missing now, so its cells are empty,
  // and the next chain reads it again rather than trusting the placeholder.
  loadArea(SVOLD, 12);
  EXPECT_EQ(tileMap_->wall1CopyBD->getPixel(0, 0), 0u);
  EXPECT_EQ(at(tileMap_->tile1CopyBD), colourOf("TTileOut1Day"));
  writeSheet("TBuild2Day", 1024, 1024);
  loadArea(SVOLD, 12);
  EXPECT_EQ(tileMap_->wall1CopyBD->getPixel(0, 0), colourOf("TBuild2Day"));
}

}  // namespace
}  // namespace sv::tilemap_test
