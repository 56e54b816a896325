// Place names, the greeting on entering a building and learning a dish.
#include "NavigationFixture.h"

namespace sv::navigation_test {
namespace {

// Checks the texts the game produces for a place, for a building just entered and for a dish just
// learnt, along with the player and sound state that goes with them. A place lookup answers
// through tempString1, while greetings and recipe messages land in the dashboard's statusText.
// Both outlive a call, so place() and several tests write a marker first, which tells a fresh
// answer from a leftover one. Player fields such as building, hour and job are set directly before
// each call, with no walking or map loading involved.
class BuildingInfo : public NavigationTest {
 protected:
  // The place name, or the literal when `building` is 0.
  std::string place(int district, int y, int x) {
    // If findLocation returned without writing, this marker would come back and match no expected
    // name, not even the empty one.
    game_->tempString1 = "<stale>";
    game_->findLocation(district, y, x);
    return game_->tempString1;
  }
  std::string statusLine() { return status(); }
  void setStatus(const std::string& text) { game_->dashboardPanel->child<TextField>("statusText").setText(text); }
};

// The samples sit on the edges of zones, so a limit that is off by one tile gives a neighbour's
// name. In SVSTAR, row 18, column 22 is still the beach resort and column 23 is the hotel; one row
// further down, at 19, the piers begin.
TEST_F(BuildingInfo, EveryZoneBoundaryOfEveryDistrictNamesItsPlace) {
  struct Case {
    int district, y, x;
    int building;  // 0: the literal below
    const char* literal;
  };
  // Row and column both decide. In SVPARK, column 12 is the spa at row 18 but the high school at
  // row 19, so a changed row limit needs samples on both sides of it.
  const Case cases[] = {
      {SVSTAR, 0, 0, BBEACHRESORT, ""},
      {SVSTAR, 18, 22, BBEACHRESORT, ""},
      {SVSTAR, 18, 23, BHOTEL, ""},
      {SVSTAR, 0, 31, BHOTEL, ""},
      {SVSTAR, 0, 32, BFASTFOODSTAR, ""},
      {SVSTAR, 0, 34, BBOUTIQUE, ""},
      {SVSTAR, 0, 37, BSHOESHOP, ""},
      {SVSTAR, 0, 38, BCLOTHSHOP, ""},
      {SVSTAR, 0, 40, BJEWELLERY, ""},
      {SVSTAR, 0, 41, BCOSMETIC, ""},
      {SVSTAR, 0, 44, BBISTRO, ""},
      {SVSTAR, 0, 45, BCINEMA, ""},
      {SVSTAR, 0, 47, BCINEMA, ""},
      {SVSTAR, 0, 48, BTHEATRE, ""},
      {SVSTAR, 18, 59, BTHEATRE, ""},
      {SVSTAR, 19, 0, 0, "Piers"},
      {SVSTAR, 20, 10, 0, "Piers"},
      {SVSTAR, 25, 22, 0, "Piers"},
      {SVSTAR, 20, 30, 0, "Parking"},
      {SVSTAR, 19, 45, 0, "Parking"},
      {SVSTAR, 19, 46, BHYPERMARKET, ""},
      {SVSTAR, 25, 50, BHYPERMARKET, ""},
      {SVSTAR, 25, 51, BGASSTATION, ""},
      {SVSTAR, 26, 0, 0, "Road"},
      {SVSTAR, 29, 59, 0, "Road"},
      {SVOLD, 20, 15, BFLATOLDA, ""},
      {SVOLD, 20, 16, BFLATOLDB, ""},
      {SVOLD, 0, 23, BFLATOLDB, ""},
      {SVOLD, 0, 24, 0, "Factory"},
      {SVOLD, 21, 5, BFASTFOODOLD, ""},
      {SVOLD, 21, 6, BCAKESHOP, ""},
      {SVOLD, 25, 8, BDINER, ""},
      {SVOLD, 25, 11, B24HOURSHOP, ""},
      {SVOLD, 25, 12, BBARBERSHOP, ""},
      {SVOLD, 25, 14, BPAWNSHOP, ""},
      {SVOLD, 25, 17, BCARSHOP, ""},
      {SVOLD, 25, 18, BMOTORSHOP, ""},
      {SVOLD, 26, 18, 0, "Road"},
      {SVCOVE, 15, 17, BCHURCH, ""},
      {SVCOVE, 15, 18, BCEMETERY, ""},
      {SVCOVE, 0, 30, BCEMETERY, ""},
      {SVCOVE, 0, 31, BASYLUM, ""},
      {SVCOVE, 0, 41, BLIGHTHOUSE, ""},
      {SVCOVE, 16, 0, 0, "Road"},
      {SVCOVE, 20, 59, 0, "Road"},
      {SVCOVE, 21, 17, BFLATCOVE, ""},
      {SVCOVE, 21, 18, 0, "Village"},
      {SVSUBURB, 0, 0, BSUBURBHOUSE, ""},
      {SVSUBURB, 29, 59, BSUBURBHOUSE, ""},
      {SVPARK, 18, 9, BDANCECLUB, ""},
      {SVPARK, 18, 10, BBAR, ""},
      {SVPARK, 18, 12, BSPA, ""},
      {SVPARK, 19, 12, BHIGHSCHOOL, ""},
      {SVPARK, 0, 13, BYOGACLUB, ""},
      {SVPARK, 0, 16, BGYMCLUB, ""},
      {SVPARK, 0, 17, BMARTIALCLUB, ""},
      {SVPARK, 0, 19, BCLINIC, ""},
      {SVPARK, 0, 22, BPHARMACY, ""},
      {SVPARK, 0, 23, 0, "Night Market"},
      {SVPARK, 0, 55, 0, "Night Market"},
      {SVPARK, 0, 56, 0, "Road"},
      {SVPARK, 19, 14, BBUSINESSSCHOOL, ""},
      {SVPARK, 26, 22, BLAWSCHOOL, ""},
      {SVPARK, 26, 29, BARTSCHOOL, ""},
      {SVPARK, 26, 30, BTECHSCHOOL, ""},
      {SVPARK, 26, 37, BFASTFOODPARK, ""},
      {SVPARK, 26, 38, BBOOKSHOP, ""},
      {SVPARK, 26, 41, BINTERNETCAFE, ""},
      {SVPARK, 26, 42, BCOMPUTERSHOP, ""},
      {SVPARK, 26, 43, BAPARTMENT, ""},
      {SVPARK, 26, 56, 0, "Road"},
      {SVPARK, 27, 0, 0, "Road"},
      {SVFOREST, 14, 30, BCAMPSITE, ""},
      {SVDOWNTOWN, 14, 10, 0, "Road"},
      {SVDOWNTOWN, 14, 11, BTOWNHOUSEA, ""},
      {SVDOWNTOWN, 0, 34, BTOWNHOUSEB, ""},
      {SVDOWNTOWN, 0, 49, BCONDOMINIUM, ""},
      {SVDOWNTOWN, 15, 49, 0, "Road"},
      {SVMETRO, 8, 2, 0, "Road"},
      {SVMETRO, 8, 3, 0, "Parking"},
      {SVMETRO, 8, 15, BADAGENCY, ""},
      {SVMETRO, 8, 18, BLAWFIRM, ""},
      {SVMETRO, 8, 23, BNEWSPAPER, ""},
      {SVMETRO, 8, 24, BMODELAGENCY, ""},
      {SVMETRO, 8, 27, BFASHIONFIRM, ""},
      {SVMETRO, 8, 29, 0, "Road"},
      {SVMETRO, 8, 34, 0, "Parking"},
      {SVMETRO, 8, 41, BCITYHALL, ""},
      {SVMETRO, 8, 49, 0, "Parking"},
      {SVMETRO, 8, 56, 0, "Road"},
      {SVMETRO, 9, 15, BBANK, ""},
      {SVMETRO, 9, 17, BMUTUALFIRM, ""},
      {SVMETRO, 14, 26, BFASTFOODMETRO, ""},
      {SVMETRO, 14, 27, BSUSHI, ""},
      {SVMETRO, 14, 33, 0, "Road"},
      {SVMETRO, 14, 34, 0, "Parking"},
      {SVMETRO, 15, 34, 0, "Road"},
      {SVPORT, 5, 11, BHOSPITAL, ""},
      {SVPORT, 5, 12, BPOLICE, ""},
      {SVPORT, 6, 0, 0, "Road"},
      {SVPORT, 10, 11, 0, "Parking"},
      {SVPORT, 14, 12, BPORT, ""},
      {SVPORT, 19, 30, 0, "Road"},
      {SVPORT, 20, 30, BFERRY, ""},
  };
  for (const Case& c : cases) {
    const std::string want = c.building ? buildingName(c.building) : c.literal;
    // An empty name would equal an empty answer and hide a failed lookup, so a building without a
    // name stops the test here.
    ASSERT_FALSE(want.empty()) << areaConstantName(c.building) << " has no name";
    EXPECT_EQ(place(c.district, c.y, c.x), want) << areaConstantName(c.district) << " " << c.y << "," << c.x;
  }
}

TEST_F(BuildingInfo, EveryPlaceLookupWritesItsOwnAnswerAndNeverAStaleOne) {
  // None of these is a district: zero, a building's constant and 210. The lookup must still
  // overwrite the marker, with an empty string.
  for (int sector : {0, BBOUTIQUE, 210}) EXPECT_EQ(place(sector, 3, 3), "") << sector;
  // Rows end at 29, so row 30 is just off the map, as is column -1 below. Neither may fall into a
  // neighbouring zone.
  EXPECT_EQ(place(SVSTAR, 30, 0), "");
  EXPECT_EQ(place(SVSTAR, 0, -1), "");
  EXPECT_EQ(place(SVSTAR, 26, 4), "Road");
}

// The hour is compared with the hour the shift begins. With a start of 4, hour 2 is early and
// names the time to return, hour 4 is the moment itself, and hour 5 is too late.
TEST_F(BuildingInfo, EnteringARestaurantRevealsItsShiftAndTheTimeToComeBack) {
  struct Case {
    const char* name;
    int building, hour;
    const char* id;
    // Joined on with nothing in between, hence the leading space and closing full stop in the
    // values. It stays empty once the shift has begun, as there is no time left to announce.
    const char* start;  // appended to partTimeROK
    int begin;
  };
  // The start is stored on the 24-hour clock but spoken on the 12-hour one: 19 reads 7:00 pm and
  // 12 reads 12:00 pm. A start of 0 checks that midnight counts as a real hour, not as no shift.
  const Case cases[] = {
      {"Star Hill at 2:15", BFASTFOODSTAR, 2, "partTimeROK", " 4:00 am.", 4},
      {"Star Hill at 4:40", BFASTFOODSTAR, 4, "partTimeRNow", "", 4},
      {"Star Hill at 5:00", BFASTFOODSTAR, 5, "partTimeRLate", "", 4},
      {"Old district at midnight", BFASTFOODOLD, 0, "partTimeRNow", "", 0},
      {"Old district at 1:00", BFASTFOODOLD, 1, "partTimeRLate", "", 0},
      {"Metro in the morning", BFASTFOODMETRO, 9, "partTimeROK", " 12:00 pm.", 12},
      {"bistro in the afternoon", BBISTRO, 15, "partTimeROK", " 7:00 pm.", 19},
      {"park at noon", BFASTFOODPARK, 12, "partTimeROK", " 4:00 pm.", 16},
  };
  for (const Case& c : cases) {
    player().building = c.building;
    player().hour = c.hour;
    // Cleared in each round, so the 1 expected below has to come from this call.
    player().partTimeReveal = 0;
    game_->writeBuildingDescription();
    EXPECT_EQ(statusLine(), immersion(c.id) + c.start) << c.name;
    EXPECT_EQ(player().partTimeBuilding, c.building) << c.name;
    EXPECT_EQ(player().partTimeBegin, c.begin) << c.name;
    EXPECT_EQ(player().partTimeReveal, 1) << c.name;
  }
}

// The staff greeting depends on job and building together: a law clerk gets it at the law firm,
// but hears the ordinary description at the ad agency.
TEST_F(BuildingInfo, OfficesGreetTheirOwnStaffAndOtherBuildingsDescribeThemselves) {
  struct Case {
    const char* name;
    int building, job;
    const char* id;  // null: the cursor's line stands
  };
  const Case cases[] = {
      {"law clerk at the law firm", BLAWFIRM, JOBLAWCLERK, "descWorkHere"},
      {"law clerk at the ad agency", BADAGENCY, JOBLAWCLERK, "descAd"},
      {"any job at the newspaper", BNEWSPAPER, JOBADCLERK, "descNews"},
      {"fashion chief at her firm", BFASHIONFIRM, JOBFASHIONCEO, "descWorkHere"},
      {"the boutique", BBOUTIQUE, 0, "descCloth"},
      {"the shoe shop", BSHOESHOP, 0, "descCloth"},
      {"the cake shop", BCAKESHOP, 0, "descFood"},
      {"the town house B", BTOWNHOUSEB, 0, "descTown"},
      {"the museum", UMUSEUM, 0, "descMuseum"},
      {"the pharmacy", BPHARMACY, 0, nullptr},
      {"the hospital", BHOSPITAL, 0, nullptr},
  };
  for (const Case& c : cases) {
    player().building = c.building;
    player().job = c.job;
    // Renewed for each case; otherwise the previous building's greeting would still be there when
    // a null case expects the line untouched.
    setStatus("the cursor's line");
    game_->writeBuildingDescription();
    EXPECT_EQ(statusLine(), c.id ? immersion(c.id) : "the cursor's line") << c.name;
  }
}

TEST_F(BuildingInfo, ADishIsLearntOnceIntoTheFirstFreeEntryAndAFullBookSaysSo) {
  Player& p = player();
  p.recipeKnown.fill(0);
  // Zero marks a free entry. Filling 0 to 21 makes 22 the first free one, which is where the cake
  // must go.
  for (int n = 0; n < 22; ++n) p.recipeKnown[static_cast<std::size_t>(n)] = 1000 + n;  // the basic dishes
  // The cake's note in the recipe list.
  std::string note;
  for (int n = 0; n < game_->totalRecipe; ++n) {
    const pugi::xml_node r = game_->dataRecord(game_->recipeXML, n);
    if (r.child("cookID").text().as_int() == ITEMCAKE) note = r.child("note").child_value();
  }
  ASSERT_FALSE(note.empty()) << "Recipe.xml has no cake";
  // Sounds are compared with this starting count, so whatever played earlier does not matter.
  const int correct = sound().count("CorrectSound");
  game_->learnNewRecipe(ITEMCAKE);
  EXPECT_EQ(p.recipeKnown[22], ITEMCAKE);
  EXPECT_EQ(statusLine(), uiText("pRecipe") + " " + note + ".");
  EXPECT_EQ(sound().count("CorrectSound"), correct + 1);
  // Twice: nothing changes, nothing is said.
  setStatus("unchanged");
  // The known dish must be noticed before a free entry is taken, or the cake would also fill entry
  // 23.
  game_->learnNewRecipe(ITEMCAKE);
  EXPECT_EQ(statusLine(), "unchanged");
  EXPECT_EQ(p.recipeKnown[23], 0);
  EXPECT_EQ(sound().count("CorrectSound"), correct + 1);
  // A full book learns nothing and tells the player so.
  for (std::size_t n = 0; n < p.recipeKnown.size(); ++n) p.recipeKnown[n] = 2000 + static_cast<int>(n);
  // Every entry now holds 2000 or more, so no zero is left. The whole book is copied because a
  // wrong write could land in any entry.
  const auto before = p.recipeKnown;
  game_->learnNewRecipe(ITEMCOOKIES);
  EXPECT_EQ(p.recipeKnown, before);
  // Searching backwards from position 0 can match only at the start, so this tests a prefix and
  // lets more text follow.
  EXPECT_EQ(statusLine().rfind(uiText("recipeFull"), 0), 0u) << statusLine();
  EXPECT_EQ(statusLine().find(uiText("pRecipe")), std::string::npos);
  // Still one above the starting count after three calls: neither the repeat nor the refusal may
  // play the success sound.
  EXPECT_EQ(sound().count("CorrectSound"), correct + 1);
}

TEST_F(BuildingInfo, EveryBuildingThePlayerCanWalkIntoGreetsThem) {
  for (int building = BBEACHRESORT; building <= BBAKERY; ++building) {
    // Buildings with no map file for hour 12 are passed over. The same hour is set on the player
    // below.
    if (SVGainwright::mapFile(building, 12).empty()) continue;
    player().building = building;
    player().hour = 12;
    setStatus("<the cursor's line>");
    game_->writeBuildingDescription();
    // Two checks are needed: the marker must be gone, and what replaced it must not be blank. A
    // building whose description leaves the line alone fails here unless it was skipped above.
    EXPECT_NE(statusLine(), "<the cursor's line>") << areaConstantName(building);
    EXPECT_FALSE(statusLine().empty()) << areaConstantName(building);
  }
}

}  // namespace
}  // namespace sv::navigation_test
