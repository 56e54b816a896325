// Every story character met as a new player meets them: the shipped map of
// their first meeting's place at an hour the tables stand them there, the
// game's own population pass, the player beside them clicking on them and
// pressing the arrow key toward them (the finder) and Enter (the interaction),
// then the talk read to its menu and left by Goodbye. Set
// SOLVANE_MEETING_SHOTS to a folder to keep a picture of one first meeting per
// district: the street or room with the cursor on them, and the first line.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <pugixml.hpp>
#include <string>
#include <utility>
#include <vector>

#include "StoryFixture.h"
#include "dialog/DialogData.h"
#include "engine/AreaNames.h"
#include "platform/runtime/Headless.h"

namespace sv::dialog_test {
namespace {

struct Meeting {
  int character;
  int creature;  // who stands on the map: Cecilia's stage figure on the stage
  int area;
  int month, day, hour;  // of 2004: a player of the first weeks
  bool raining;
  const char* shot = nullptr;        // the district's picture, for one meeting of each
  void (*state)(Player&) = nullptr;  // what the player has done to get there
};

// Alli trains members beyond the gym's paid door: the day's pass opens it.
void gymPass(Player& p) { p.gymDailyOK = true; }

// The places a stranger finds each of them, at hours their place is open.
// clang-format off
const Meeting kMeetings[] = {
    {NPCSARAH, NPCSARAH, BCOSMETIC, 1, 1, 11, false},
    {NPCMADAMLUZ, NPCMADAMLUZ, BBISTRO, 1, 1, 9, true},
    {NPCCECILIA, NPCCECILIA2, BTHEATRE, 1, 2, 21, false, "SVStar"},
    {NPCMARK, NPCMARK, BTHEATRE, 1, 2, 20, true},
    {NPCBRITNEY, NPCBRITNEY, BHYPERMARKET, 1, 3, 15, true},
    {NPCNED, NPCNED, BCARSHOP, 1, 3, 10, false},
    {NPCPATRICK, NPCPATRICK, BMOTORSHOP, 1, 4, 16, false, "SVOld"},
    {NPCPRENNY, NPCPRENNY, BFLATCOVE, 1, 4, 19, true, "SVCove"},
    {NPCZACH, NPCZACH, SVPARK, 1, 5, 18, true},
    {NPCMARIA, NPCMARIA, SVPARK, 1, 5, 22, false, "SVPark"},
    {NPCBUM, NPCBUM, SVPARK, 1, 6, 9, false},
    {NPCMADAMZUE, NPCMADAMZUE, BSPA, 1, 6, 11, false},
    {NPCALLI, NPCALLI, BGYMCLUB, 1, 7, 17, false, nullptr, gymPass},
    {NPCJEREMY, NPCJEREMY, BBUSINESSSCHOOL, 2, 1, 9, false},
    {NPCDARIUS, NPCDARIUS, BBOOKSHOP, 2, 2, 20, true},
    {NPCRYUKU, NPCRYUKU, BINTERNETCAFE, 2, 3, 13, false},
    {NPCRUDOLFO, NPCRUDOLFO, SVFOREST, 2, 4, 8, false, "SVForest"},
    {NPCDAMIEN, NPCDAMIEN, BCONDOMINIUM, 2, 5, 14, false, "SVDowntown"},
    {NPCALONSO, NPCALONSO, BLAWFIRM, 2, 2, 19, false},
    {NPCANNA, NPCANNA, BNEWSPAPER, 2, 1, 10, true},
    {NPCNAOMI, NPCNAOMI, BMODELAGENCY, 2, 3, 11, false},
    {NPCASHA, NPCASHA, BFASHIONFIRM, 2, 4, 15, false},
    // Kathy talks business with the holder of the firm's deed, which the
    // partner's first call hands over (the fixture's player holds it).
    {NPCRADIZIDEV, NPCRADIZIDEV, BCITYHALL, 2, 5, 10, false, "SVMetro"},
    {NPCSAMUEL, NPCSAMUEL, UMUSEUM, 2, 7, 12, false},
    // The other places the tables stand them for a stranger.
    {NPCALLI, NPCALLI, BFLATOLDA, 1, 3, 23, true},
    {NPCJEREMY, NPCJEREMY, BFLATOLDA, 2, 6, 21, false},
    {NPCRYUKU, NPCRYUKU, BTECHSCHOOL, 2, 2, 18, false},
    {NPCALONSO, NPCALONSO, BAPARTMENT, 2, 7, 7, false},
};
// clang-format on

// The district a building's door is in, as xml/Building.xml says.
int districtOf(int area) {
  if (area < BBEACHRESORT) return area;
  pugi::xml_document doc;
  if (!doc.load_file((std::string(SOLVANE_ASSETS) + "/xml/Building.xml").c_str())) return 0;
  for (const pugi::xml_node b : doc.document_element().children("building")) {
    if (areaConstantName(area) != b.child("ID").child_value()) continue;
    for (int d = SVSTAR; d <= SVPORT; ++d)
      if (areaConstantName(d) == b.child("location").child_value()) return d;
  }
  return 0;
}

int opaquePixels(const Picture& p) {
  int n = 0;
  for (int y = 0; y < p.height(); ++y)
    for (int x = 0; x < p.width(); ++x) n += (p.getPixel(x, y) >> 24) != 0;
  return n;
}

int keyToward(int facing) {
  switch (facing) {
    case NORTH:
      return key::Up;
    case EAST:
      return key::Right;
    case SOUTH:
      return key::Down;
    default:
      return key::Left;
  }
}

struct Side {
  int dy, dx, facing;  // the tile beside them, and the way the player faces from it
};

class FirstMeetingTest : public StoryTest, public ::testing::WithParamInterface<Meeting> {
 protected:
  // A new player's day: nobody met, no story begun, nothing done today.
  void newPlayerAt(const Meeting& m) {
    Player& p = player();
    p.year = 2004;
    p.month = m.month;
    p.day = m.day;
    p.hour = m.hour;
    p.minute = 0;
    p.raining = m.raining ? 1 : 0;
    p.NPCPerception = {};
    p.NPCQuest = {};
    p.NPCTalk = {};
    p.NPCAction = {};
    p.noticeBoard = 0;
    p.dialogHook = 0;
    p.job = 0;
    p.myDate = 0;
    if (m.state) m.state(p);
  }

  // The real picture sheets, for a picture a person looks at: the people's
  // and the player's sheets read again, as the start of a game reads them.
  void useShippedSheets() {
    const fs::path shipped(SOLVANE_ASSETS);
    for (const auto& entry : fs::directory_iterator(shipped / "png"))
      fs::copy_file(entry.path(), dir_ / "assets" / "png" / entry.path().filename(), fs::copy_options::skip_existing);
    map().pngString = "NPC1";
    map().loadPNG();
    settle();
    map().loadAvatarBitmap();
    settle();
    // The cursor's icons, which the game's start reads with the interface sheets.
    Picture icons;
    ASSERT_TRUE(Picture::readPng((shipped / "png" / "Animation.png").string(), icons));
    game_->animationBD = std::make_shared<Picture>(icons);
  }

  int slotOf(int creature) {
    for (int s = 1; s < TOTALCREATURE; ++s)
      if (map().creatureID[s] == creature) return s;
    return 0;
  }

  bool freeBeside(int y, int x, bool outdoors) {
    if (!TileMap::onGrid(y, x)) return false;
    TileMap& m = map();
    const int occupant = m.tileMapLayer4[y][x] == TileMap::PLAYERCREATURE ? 0 : m.tileMapLayer4[y][x];
    return outdoors ? SVGainwright::outdoorWalkable(m.tileMapLayer1[y][x], m.tileMapLayer2[y][x], m.tileMapLayer3[y][x],
                                                    occupant)
                    : SVGainwright::indoorWalkable(m.tileMapLayer1[y][x], m.tileMapLayer2[y][x], m.tileMapLayer3[y][x],
                                                   occupant);
  }

  // A free tile beside (y, x) the player can walk to from where they came in:
  // in front of the person first, then the other sides.
  bool findSide(int y, int x, int personFacing, bool outdoors, Side& out) {
    std::vector<Side> sides = {{1, 0, NORTH}, {-1, 0, SOUTH}, {0, 1, WEST}, {0, -1, EAST}};
    for (std::size_t n = 0; n < sides.size(); ++n) {
      const Side& s = sides[n];
      const bool inFront = (personFacing == SOUTH && s.dy == 1) || (personFacing == NORTH && s.dy == -1) ||
                           (personFacing == EAST && s.dx == 1) || (personFacing == WEST && s.dx == -1);
      if (inFront) std::swap(sides[0], sides[n]);
    }
    for (const Side& s : sides) {
      const int ny = y + s.dy, nx = x + s.dx;
      if (!freeBeside(ny, nx, outdoors)) continue;
      const bool here = py() == ny && px() == nx;
      if (!here && !map().findPath(py(), px(), ny, nx)) continue;
      out = s;
      return true;
    }
    return false;
  }

  std::string keptShot(const std::string& name) {
    const char* dir = std::getenv("SOLVANE_MEETING_SHOTS");
    return ((dir ? fs::path(dir) : dir_) / name).string();
  }
};

TEST_P(FirstMeetingTest, TheFinderOffersThemAndTheFirstMeetingPlaysToGoodbye) {
  const Meeting& c = GetParam();
  const dialog::Speaker& who = *dialog::speakerById(c.character);
  const std::string area = areaConstantName(c.area);
  SCOPED_TRACE(std::string(who.key) + " in " + area + ", 2004/" + std::to_string(c.month) + " day " +
               std::to_string(c.day) + " " + std::to_string(c.hour) + ":00" + (c.raining ? ", raining" : ", dry"));
  const bool outdoors = c.area < BBEACHRESORT;
  useShippedMaps(c.area);
  if (c.shot) {
    ASSERT_NO_FATAL_FAILURE(useShippedSheets());
  }
  newPlayerAt(c);
  const int street = districtOf(c.area);
  ASSERT_NE(street, 0);
  enter(c.area, street);
  ASSERT_EQ(player().building, c.area);

  // The population pass of the hour stands them on the map.
  const int slot = slotOf(c.creature);
  ASSERT_NE(slot, 0) << "the tables stand nobody " << c.creature << " in " << area << " at this hour";
  const int cy = map().creatureTileY[slot], cx = map().creatureTileX[slot];
  ASSERT_EQ(map().tileMapLayer4[cy][cx], c.creature);

  // The player walks up beside them and turns to them.
  Side side{};
  ASSERT_TRUE(findSide(cy, cx, map().direction[slot], outdoors, side))
      << "no free tile beside " << cy << "," << cx << " can be walked to from " << py() << "," << px();
  placePlayer(cy + side.dy, cx + side.dx, side.facing);
  // A click on them offers the talk ...
  const int stageY = (cy - map().anchorTileY + 1) * TILEHEIGHT + TILEHEIGHT / 2;
  const int stageX = (cx - map().anchorTileX - 1) * TILEWIDTH + TILEWIDTH / 2;
  runtime_->stage->pointerDown(stageX, stageY);
  runtime_->stage->pointerUp(stageX, stageY);
  runner_->step(1);
  EXPECT_EQ(game_->targetTileY, cy) << "the click at " << stageX << "," << stageY << " picked another tile";
  EXPECT_EQ(game_->targetTileX, cx);
  EXPECT_EQ(game_->currentTarget, 10000 + c.character)
      << "a click on " << who.key << " is not offered a talk; the status line says \"" << status() << "\"";
  game_->currentTarget = 0;
  // ... and so does the arrow key toward them.
  pressKey(keyToward(side.facing));
  EXPECT_EQ(py(), cy + side.dy) << "the arrow toward a person turns the player, it does not step";
  EXPECT_EQ(px(), cx + side.dx);
  EXPECT_EQ(map().direction[0], side.facing);
  EXPECT_EQ(game_->targetTileY, cy);
  EXPECT_EQ(game_->targetTileX, cx);
  ASSERT_EQ(game_->currentTarget, 10000 + c.character)
      << "the finder does not offer " << who.key << " at " << cy << "," << cx << " from " << py() << "," << px()
      << "; the status line says \"" << status() << "\"";
  EXPECT_FALSE(status().empty());
  EXPECT_EQ(player().alertInteractionY, cy);
  EXPECT_EQ(player().alertInteractionX, cx);
  if (c.shot) {
    runner_->step(30);
    const std::string file = keptShot(std::string("meeting-") + c.shot + "-map.png");
    ASSERT_TRUE(runner_->screenshot(file));
  }

  // Enter: the talk opens at the first meeting.
  const int minuteBefore = player().hour * 60 + player().minute;
  const auto moneyBefore = player().moneyValue;
  const auto typesBefore = player().moneyType;
  pressKey(key::Enter);
  settleTalk();
  ASSERT_TRUE(open()) << "Enter beside " << who.key << " opened no talk";
  EXPECT_EQ(game_->NPCIDDialog, c.character);
  EXPECT_EQ(d().sequenceNum, 2) << "a stranger's talk opens at the first meeting";
  EXPECT_EQ(d().NPCText->text(), who.key);
  EXPECT_GT(opaquePixels(*d().frame1BD), 200 * 200 / 4) << "a face is shown";
  if (c.shot) {
    const std::string file = keptShot(std::string("meeting-") + c.shot + "-talk.png");
    ASSERT_TRUE(runner_->screenshot(file));
  }

  // Read on to the menu, every line a line.
  int lines = 0;
  for (; lines < 40 && open() && !menu(); ++lines) {
    EXPECT_FALSE(line().empty()) << "record " << d().sequenceNum;
    EXPECT_EQ(line().find("Avatar"), std::string::npos) << line();
    EXPECT_LE(d().dialogText->textHeight(), d().dialogText->height) << "runs out of the box: " << line();
    press(key::Space);
  }
  ASSERT_TRUE(open()) << "the first meeting closed before its menu";
  ASSERT_TRUE(menu()) << "the first meeting reached no menu in " << lines << " lines";
  EXPECT_GE(lines, 1);
  EXPECT_EQ(player().NPCPerception[static_cast<std::size_t>(c.character - 1)], 1) << "met now";
  EXPECT_EQ(d().NPCPerceptionText->text(), "Acquaintance (1)");

  // Goodbye closes it, back to the dashboard where the player stood.
  int goodbye = 1;
  while (goodbye < 8 && title(goodbye) != "Goodbye") ++goodbye;
  ASSERT_EQ(title(goodbye), "Goodbye");
  pointTitle(goodbye, PointerEventType::Over);
  pointTitle(goodbye, PointerEventType::Down);
  EXPECT_FALSE(line().empty()) << "a parting line";
  for (int n = 0; n < 10 && open(); ++n) press(key::Space);
  EXPECT_FALSE(open());
  runner_->step(70);
  EXPECT_EQ(game_->panel, DASHBOARDPANEL);
  EXPECT_EQ(player().building, c.area);
  EXPECT_EQ(py(), cy + side.dy);
  EXPECT_EQ(px(), cx + side.dx);

  // One talk's slice of the clock, and not a cent more or less.
  EXPECT_EQ(player().hour * 60 + player().minute, minuteBefore + TIMESLICE);
  EXPECT_EQ(player().day, c.day);
  EXPECT_EQ(player().moneyType, typesBefore);
  EXPECT_EQ(player().moneyValue, moneyBefore);
  EXPECT_EQ(player().NPCPerception[static_cast<std::size_t>(c.character - 1)], 1);
}

INSTANTIATE_TEST_SUITE_P(EveryStoryCharacter, FirstMeetingTest, ::testing::ValuesIn(kMeetings),
                         [](const ::testing::TestParamInfo<Meeting>& info) {
                           return std::string(dialog::speakerById(info.param.character)->fileWord) + "At" +
                                  areaConstantName(info.param.area);
                         });

}  // namespace
}  // namespace sv::dialog_test
