// Every tile of every shipped map through the finders, by day and by night,
// dry and in the rain, bare and with people on it: no tile goes unanswered
// and every target is one that interacting knows what to do with.
#include <array>
#include <filesystem>
#include <set>
#include <string>

#include "CursorFixture.h"
#include "interaction/Bystanders.h"
#include "interaction/IndoorTargets.h"
#include "interaction/OutdoorTargets.h"
#include "simulation/PeopleTables.h"
#include "world/TmxReader.h"

namespace sv::cursor_test {
namespace {

// The target families interacting acts on.
bool knownTarget(int code) {
  // Single activity codes are looked up in this set, built once and shared by the calls for every
  // tile, while the families below are number ranges. A new activity that a finder can return has
  // to be listed here or the walk reports it as unknown.
  static const std::set<int> activities{
      ACTSLEEP,         ACTNAP,          ACTWAIT,         ACTWATCHTV,         ACTREADBOOK,
      ACTPAINT,         ACTPLAYGAMEHOME, ACTPLAYGAMECAFE, ACTPLAYGAMEPRIVATE, ACTWATCHMOVIE,
      ACTWATCHSHOW,     ACTWASHHAND,     ACTSHOWERBATH,   ACTRENTHOME,        ACTSETHOME,
      ACTPAYRENT,       ACTPAYBILL,      ACTFURNITURE,    ACTCHANGECLOTH,     ACTPUTSTASH,
      ACTCOOK,          ACTBUYMEAL,      ACTBUYFOOD,      ACTSOUPKITCHEN,     ACTFISHING,
      ACTSELLFISH,      ACTBUYTOILET,    ACTBUYALCOHOL,   ACTMUSHROOM,        ACTBUYCLOTH,
      ACTSAVECASH,      ACTWITHDRAWCASH, ACTINVESTSTOCK,  ACTSELLSTOCK,       ACTBUYJEWELLERY,
      ACTSELLJEWELLERY, ACTBUYSCOOTER,   ACTBUYCAR,       ACTSELLTRANSPORT,   ACTRUMMAGETRASH,
      ACTRECYCLE,       ACTLOTTERY,      ACTNOTICEBOARD,  ACTAPPLYJOB,        ACTAPPLYWORKVISA,
      ACTWORK,          ACTCOLLECTPAY,   ACTASKPROMOTION, ACTQUITJOB,         ACTPAYDAILYACCESS,
      ACTCLAIMVOUCHER,  ACTATTENDCLASS,  ACTPAYTUITION,   ACTGARDENING,       ACTEXERCISEFLOOR,
      ACTEXERCISEHOME,  ACTEXERCISEGYM,  ACTYOGASESSION,  ACTDANCE,           ACTMASSAGE,
      ACTCAMPFIRE,      ACTWAITBUS,      ACTRIDESCOOTER,  ACTRIDESMALLCAR,    ACTRIDESEDANCAR,
      ACTRIDELUXURYCAR, ACTREFUEL,       ACTJERRYSCOO,    ACTJERRYSMALL,      ACTJERRYSEDAN,
      ACTJERRYLUXURY,   ACTLEAVECITY,    ACTPARTTIME,
  };
  // Zero is a valid answer, a tile with nothing to act on. The -1 that the walk presets belongs to
  // no family, so a finder that never sets a target fails here.
  if (code == 0 || activities.count(code) != 0) return true;
  // This range and the next take both ends in and lean on the order of the area constants, so an
  // area added outside them is rejected as a target.
  if (code >= SVSTAR && code <= SVPORT) return true;
  if (code >= BBEACHRESORT && code <= BBAKERY) return true;
  if (code >= 8000 && code <= 8011) return true;
  // A person's target is 10000 plus the person's number: 10001 to 10024 pass, 10000 alone does
  // not, and NPCMAIA is let in separately. The stranger 97 of kPeople must therefore not turn into
  // a target of 10097.
  return (code > 10000 && code <= 10000 + 24) || code == 10000 + NPCMAIA;
}

// Adds the job, item and building lists to the cursor fixture, because the finders and queryJob
// are run here over every area and not on a few chosen tiles.
class EveryTileTest : public CursorTest {
 protected:
  void SetUp() override {
    CursorTest::SetUp();
    game_->parseDataList(readAsset("xml/Job.xml"), game_->jobList, game_->totalJob, "xml/Job.xml");
    game_->parseDataList(readAsset("xml/Item.xml"), game_->itemXML, game_->totalItem, "xml/Item.xml");
    game_->parseDataList(readAsset("xml/Building.xml"), game_->buildingXML, game_->totalBuilding, "xml/Building.xml");
    game_->frameBD[11] = nullptr;  // the icons are the row tables' business; this walk is about the codes
  }
};

// People the finders know by name, and a stranger, spread over the tiles.
constexpr std::array<int, 12> kPeople{NPCSARAH,  NPCCECILIA, NPCCECILIA2, NPCMANNY,     NPCPHOTOGRAPHER, NPCRUNWAY,
                                      NPCDANCE1, NPCWORKER1, NPCMAIA,     NPCRADIZIDEV, NPCZACH,         97};

// Walks area by area, up to four passes each, and asks the finder about every tile. Failures on a
// tile are added without stopping, so one run lists all the bad tiles, while an unreadable map or
// a missing status line ends the test.
TEST_F(EveryTileTest, EveryTileOfEveryShippedMapGetsATargetThatInteractingKnows) {
  int areas = 0;
  long long tiles = 0, targets = 0, remarks = 0;
  std::set<int> seen;
  std::set<std::pair<int, int>> silent;  // area and target of a blank line, each reported once
  auto* statusField = dynamic_cast<TextField*>(game_->dashboardPanel->findChild("statusText"));
  ASSERT_NE(statusField, nullptr);
  for (int area = SVSTAR; area <= BBAKERY; ++area) {
    // Area numbers have a gap between the last district and the first interior.
    if (area > SVPORT && area < BBEACHRESORT) continue;
    enum class People { none, population, everywhere };
    // Noon and dry without people, evening and noon in the rain with the area's own people, and
    // two at night with somebody on every tile.
    const struct {
      int hour, raining;
      People people;
    } passes[] = {
        {12, 0, People::none}, {21, 1, People::population}, {12, 1, People::population}, {2, 0, People::everywhere}};
    for (const auto& pass : passes) {
      // The map file depends on the hour as well as the area. An area without a file for that hour
      // is passed over silently, which is why the count of areas is checked at the end.
      const std::string file = SVGainwright::mapFile(area, pass.hour);
      if (file.empty() || !std::filesystem::exists(std::string(SOLVANE_ASSETS) + "/" + file)) continue;
      SCOPED_TRACE(file + " as area " + std::to_string(area) + " at " + std::to_string(pass.hour));
      TmxMap tmx;
      std::string error;
      ASSERT_TRUE(readTmxFile(std::string(SOLVANE_ASSETS) + "/" + file, tmx, error)) << error;
      // Only the bare pass counts, and it comes once per area, so an area is not counted four
      // times.
      if (pass.people == People::none) ++areas;
      Player& p = player();
      p.building = area;
      p.hour = pass.hour;
      p.raining = pass.raining;
      p.year = 2005;
      p.day = 3;
      p.crime = 100;
      p.NPCPerception.fill(1);
      game_->targetBuilding = area;
      for (int y = 0; y < TOTALTILEROW; ++y)
        for (int x = 0; x < TOTALTILECOL; ++x) {
          map().tileMapLayer1[y][x] = tmx.layers[0][y][x];
          map().tileMapLayer2[y][x] = tmx.layers[1][y][x];
          map().tileMapLayer3[y][x] = tmx.layers[2][y][x];
          // The fourth layer holds the people and is not read from the map file. In the crowded
          // pass the twelve entries repeat along the tiles: in row 0, x = 0 gets NPCSARAH, x = 11
          // the stranger 97 and x = 12 NPCSARAH again.
          map().tileMapLayer4[y][x] = pass.people == People::everywhere
                                          ? kPeople[static_cast<std::size_t>(y * TOTALTILECOL + x) % kPeople.size()]
                                          : 0;
        }
      // Creatures of the previous pass must not linger in this one. Slot 0 is the player, placed
      // on the next line.
      for (int slot = 1; slot < TOTALCREATURE; ++slot) map().creatureID[static_cast<std::size_t>(slot)] = 0;
      placePlayer(15, 30, SOUTH);
      // The area's own people as its table puts them at this hour.
      if (const people::Table* table = people::peopleTable(area); table && pass.people == People::population) {
        map().i = 1;
        // Runs after the hour is set and the fourth layer emptied, since the table places its
        // people by the hour.
        people::runTable(*table, map(), p);
      }
      for (int y = 0; y < TOTALTILEROW; ++y)
        for (int x = 0; x < TOTALTILECOL; ++x) {
          // The target and status line are reset for each tile, so an answer left by the previous
          // tile cannot pass for this one's.
          game_->currentTarget = -1;
          game_->targetTileY = y;
          game_->targetTileX = x;
          statusField->setText("");
          if (area < BBEACHRESORT)
            game_->findOutdoorCursor();
          else
            game_->findIndoorCursor();
          ++tiles;
          const int code = game_->currentTarget;
          seen.insert(code);
          if (code != 0) ++targets;
          if (!knownTarget(code)) ADD_FAILURE() << "(" << y << ", " << x << ") gives unknown target " << code;
          // Whatever the cursor lands on, the status line says something about it.
          if (status().find_first_not_of(' ') == std::string::npos && silent.insert({area, code}).second)
            ADD_FAILURE() << "(" << y << ", " << x << ") target " << code << " leaves the status line blank";
          const bool marked = code != 0;
          // The marker must sit on the tile when there is a target and be -1, -1 when there is
          // none; a marker left from the tile before fails.
          if (p.alertInteractionY != (marked ? y : -1) || p.alertInteractionX != (marked ? x : -1))
            ADD_FAILURE() << "(" << y << ", " << x << ") target " << code << " with the marker at ("
                          << p.alertInteractionY << ", " << p.alertInteractionX << ")";
          // Whoever the population put on a remark's tile, with nothing else there, says it.
          const bool onlyAPerson = area < BBEACHRESORT ? outdoor_targets::firstOutdoorStep(map(), y, x) == 22
                                                       : indoor_targets::firstIndoorTest(map(), y, x) == 0 &&
                                                             indoor_targets::firstFacilityTest(map(), y, x) == 37;
          if (const char* remark = bystanders::remarkAt(area, y, x);
              remark && onlyAPerson && pass.people == People::population) {
            ++remarks;
            // queryJob delivers its text in tempString1, which is emptied first so that only this
            // remark is compared with the status line.
            game_->tempString1.clear();
            game_->queryJob(remark);
            const std::string said = status();
            if (said != game_->tempString1)
              ADD_FAILURE() << "(" << y << ", " << x << ") should say " << remark << ", says \"" << said << "\"";
          }
        }
    }
  }
  // All nine districts and every interior the game ships.
  EXPECT_GE(areas, 9 + 50);
  EXPECT_GT(targets, 0);
  // Without this floor the remark check could pass by never having run.
  EXPECT_GT(remarks, 100) << "the people tables put bystanders on most remark tiles by day or night";
  // One sample from each kind of target: activity, shop, district, interior and person. Seen is a
  // set, so the count is 1 or 0 however many tiles gave it.
  for (const int family : {ACTWAIT, ACTBUYFOOD, SVMETRO, BBANK, 10000 + NPCSARAH})
    EXPECT_EQ(seen.count(family), 1u) << "no tile gave " << family;
  RecordProperty("tiles", static_cast<int>(tiles));
}

}  // namespace
}  // namespace sv::cursor_test
