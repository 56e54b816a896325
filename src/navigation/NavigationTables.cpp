/*
 * Answers what each area of the map offers: which buttons and labels it shows, where a walk from
 * the map should end, and which district an exit leads to. The map screen finds a building by
 * position or clip name, takes the area's location row, asks for the text of each label, and
 * passes a pressed spot button to the tile lookup. Searches run linearly over constant tables and
 * take the first match, which matters where work rows overlap. A miss comes back as null, 0, an
 * empty tile or a default row, and callers test for that or rely on it. The taxi's destinations
 * are kept here as well.
 */
#include "navigation/NavigationTables.h"

#include <algorithm>
#include <initializer_list>

#include "engine/CodeSets.h"
#include "engine/SVGainwright.h"
#include "engine/SharedConstants.h"

namespace sv::navigation {

namespace {

// The layer name is looked up as a child of both the map screen and the city map, so it must exist
// under the same name in both layouts. The title goes through queryJob to become the shown text.
// The array size is fixed: a tenth row does not compile, and a removed one would leave an empty
// entry at the end.
constexpr std::array<DistrictSetup, 9> kDistricts{{
    {SVSTAR, "star", "SVStar"},
    {SVOLD, "old", "SVOld"},
    {SVCOVE, "cove", "SVCove"},
    {SVSUBURB, "suburb", "SVSuburb"},
    {SVPARK, "park", "SVPark"},
    {SVFOREST, "forest", "SVForest"},
    {SVDOWNTOWN, "downtown", "SVDowntown"},
    {SVMETRO, "metro", "SVMetro"},
    {SVPORT, "port", "SVPort"},
}};

// Positions run from 1 without a gap inside each district. The Right key steps from position to
// position up to the district's row count and uses the row it finds without a null test, so a gap
// would crash it. In SVSTAR, with 14 rows, the step after 14 is 1. A clip must also be a child of
// its district's layer, or it can be neither pressed nor highlighted.
const std::vector<MapBuilding> kMapBuildings{
    {SVSTAR, 1, "beachResort", BBEACHRESORT},
    {SVSTAR, 2, "hotel", BHOTEL},
    {SVSTAR, 3, "fastFoodStar", BFASTFOODSTAR},
    {SVSTAR, 4, "boutique", BBOUTIQUE},
    {SVSTAR, 5, "shoeShop", BSHOESHOP},
    {SVSTAR, 6, "clothShop", BCLOTHSHOP},
    {SVSTAR, 7, "jewellery", BJEWELLERY},
    {SVSTAR, 8, "cosmetic", BCOSMETIC},
    {SVSTAR, 9, "bistro", BBISTRO},
    {SVSTAR, 10, "cinema", BCINEMA},
    {SVSTAR, 11, "theatre", BTHEATRE},
    {SVSTAR, 12, "hyperMarket", BHYPERMARKET},
    {SVSTAR, 13, "gasStation", BGASSTATION},
    {SVSTAR, 14, "busStar", BBUSSTAR},
    {SVOLD, 1, "flatA", BFLATOLDA},
    {SVOLD, 2, "flatB", BFLATOLDB},
    {SVOLD, 3, "bakery", BBAKERY},
    {SVOLD, 4, "fastFoodOld", BFASTFOODOLD},
    {SVOLD, 5, "cakeShop", BCAKESHOP},
    {SVOLD, 6, "diner", BDINER},
    {SVOLD, 7, "twentyFour", B24HOURSHOP},
    {SVOLD, 8, "barberShop", BBARBERSHOP},
    {SVOLD, 9, "pawnShop", BPAWNSHOP},
    {SVOLD, 10, "carShop", BCARSHOP},
    {SVOLD, 11, "motorShop", BMOTORSHOP},
    {SVOLD, 12, "busOld", BBUSOLD},
    {SVCOVE, 1, "church", BCHURCH},
    {SVCOVE, 2, "cemetery", BCEMETERY},
    {SVCOVE, 3, "asylum", BASYLUM},
    {SVCOVE, 4, "lightHouse", BLIGHTHOUSE},
    {SVCOVE, 5, "flatCove", BFLATCOVE},
    {SVSUBURB, 1, "suburbHouse", BSUBURBHOUSE},
    {SVSUBURB, 2, "busSuburb", BBUSSUBURB},
    {SVPARK, 1, "danceClub", BDANCECLUB},
    {SVPARK, 2, "spa", BSPA},
    {SVPARK, 3, "yogaClub", BYOGACLUB},
    {SVPARK, 4, "gymClub", BGYMCLUB},
    {SVPARK, 5, "martialClub", BMARTIALCLUB},
    {SVPARK, 6, "clinic", BCLINIC},
    {SVPARK, 7, "businessSchool", BBUSINESSSCHOOL},
    {SVPARK, 8, "lawSchool", BLAWSCHOOL},
    {SVPARK, 9, "artSchool", BARTSCHOOL},
    {SVPARK, 10, "techSchool", BTECHSCHOOL},
    {SVPARK, 11, "fastFoodPark", BFASTFOODPARK},
    {SVPARK, 12, "internetCafe", BINTERNETCAFE},
    {SVPARK, 13, "apartment", BAPARTMENT},
    {SVPARK, 14, "busPark", BBUSPARK},
    {SVFOREST, 1, "campSite", BCAMPSITE},
    {SVDOWNTOWN, 1, "townHouseA", BTOWNHOUSEA},
    {SVDOWNTOWN, 2, "townHouseB", BTOWNHOUSEB},
    {SVDOWNTOWN, 3, "condominium", BCONDOMINIUM},
    {SVDOWNTOWN, 4, "busDowntown", BBUSDOWNTOWN},
    {SVMETRO, 1, "adAgency", BADAGENCY},
    {SVMETRO, 2, "lawFirm", BLAWFIRM},
    {SVMETRO, 3, "newspaper", BNEWSPAPER},
    {SVMETRO, 4, "modelAgency", BMODELAGENCY},
    {SVMETRO, 5, "fashionFirm", BFASHIONFIRM},
    {SVMETRO, 6, "bank", BBANK},
    {SVMETRO, 7, "mutualFirm", BMUTUALFIRM},
    {SVMETRO, 8, "fastFoodMetro", BFASTFOODMETRO},
    {SVMETRO, 9, "sushi", BSUSHI},
    {SVMETRO, 10, "cityHall", BCITYHALL},
    {SVMETRO, 11, "busMetro", BBUSMETRO},
    {SVPORT, 1, "hospital", BHOSPITAL},
    {SVPORT, 2, "policeStation", BPOLICE},
    {SVPORT, 3, "port", BPORT},
    {SVPORT, 4, "ferry", BFERRY},
};

// One district with the buildings whose exit leads out to it.
struct ExitRow {
  int district;
  std::vector<int> buildings;
};
// Every location row that shows the exit button needs its buildings listed here, otherwise the
// press does nothing. The list cannot be derived from the map's buildings: BBAR and UMUSEUM have
// an exit but no clip row, while BHOTEL has a clip row but no exit.
const std::vector<ExitRow> kExits{
    {SVSTAR,
     {BFASTFOODSTAR, BBOUTIQUE, BSHOESHOP, BCLOTHSHOP, BJEWELLERY, BCOSMETIC, BBISTRO, BCINEMA, BTHEATRE,
      BHYPERMARKET}},
    {SVOLD,
     {BFLATOLDA, BFLATOLDB, BBAKERY, BFASTFOODOLD, BCAKESHOP, BDINER, B24HOURSHOP, BBARBERSHOP, BPAWNSHOP, BCARSHOP,
      BMOTORSHOP}},
    {SVCOVE, {BCHURCH, BFLATCOVE}},
    {SVPARK,
     {BDANCECLUB, BBAR, BSPA, BYOGACLUB, BGYMCLUB, BMARTIALCLUB, BBUSINESSSCHOOL, BLAWSCHOOL, BARTSCHOOL, BTECHSCHOOL,
      BFASTFOODPARK, BBOOKSHOP, BINTERNETCAFE, BCOMPUTERSHOP, BAPARTMENT}},
    {SVDOWNTOWN, {BTOWNHOUSEA, BTOWNHOUSEB, BCONDOMINIUM}},
    {SVMETRO,
     {BADAGENCY, BLAWFIRM, BNEWSPAPER, BMODELAGENCY, BFASHIONFIRM, BBANK, BMUTUALFIRM, BFASTFOODMETRO, BSUSHI,
      BCITYHALL, UMUSEUM}},
};

// The exit with the pay, wash and trash spots but no work button; each flag is tested on its own
// when the buttons are shown.
constexpr unsigned kPWT = kPay | kWash | kTrash | kExit;
// Adds the work button, so a building given this set also needs a row in kWorkRows. The fast food
// places, bistro, diner, sushi bar, offices and city hall have both.
constexpr unsigned kAll = kWork | kPay | kWash | kTrash | kExit;

// The position is written straight to the text field. Only labels moved off the player's marker
// are checked against the map's window, so the values given here must already lie inside it: the
// smallest used, 164 and 244, are the window's left 160 and top 240 plus the 4 pixels of frame
// clearance.
Label at(int slot, const char* text, int x, int y) { return Label{slot, text, x, y}; }
// Same as at(), but the text appears only while the player's home is the building they are in.
Label home(int slot, const char* text, int x, int y) { return Label{slot, text, x, y, LabelTest::Home}; }

// The schools share one floor plan and differ only in the hours on the two middle rooms, so those
// are the parameters. Slots 1 to 5 are used up here; an extra label has to start at 6.
std::vector<Label> schoolLabels(const char* second, const char* third) {
  return {at(1, "8am", 164, 570), at(2, second, 290, 570), at(3, third, 590, 570), at(4, "8pm", 730, 570),
          at(5, "Tuition", 400, 310)};
}

// Each area appears in one row, so the order of rows is free. Within a row a slot is used once,
// and a skipped slot, such as 3 in BNEWSPAPER, is blanked on screen. Slots go from 1 to 9, the
// number of legend fields. The trailing true on the car and motor shops is washMoved, which shifts
// the wash button to (1010, 100).
std::vector<LocationRow> makeRows() {
  std::vector<LocationRow> rows{
      // Districts: no buttons; the labels name the neighbours at the exits.
      {{SVSTAR}, 0, {at(1, "Suburban", 560, 680), at(2, "Old District", 1000, 680)}},
      {{SVOLD},
       0,
       {at(1, "Star Hill", 180, 660), at(2, "Aspire Park", 580, 680), at(3, "Aspire Park", 1000, 680),
        at(4, "Cove District", 980, 520)}},
      {{SVCOVE}, 0, {at(1, "Old District", 180, 520), at(2, "Forest", 490, 680)}},
      {{SVSUBURB}, 0, {at(1, "Star Hill", 560, 260), at(2, "Aspire Park", 1000, 470), at(3, "Downtown", 500, 680)}},
      {{SVPARK},
       0,
       {at(1, "Bum", 710, 400), at(2, "Maria", 480, 340), at(3, "Old District", 570, 260),
        at(4, "Old District", 1000, 260), at(5, "Suburban", 180, 470), at(6, "South Metro", 630, 680),
        at(7, "Forest", 1040, 660)}},
      {{SVFOREST}, 0, {at(1, "Rudolfo", 600, 380), at(2, "Cove District", 450, 260), at(3, "Aspire Park", 180, 660)}},
      {{SVDOWNTOWN}, 0, {at(1, "Suburban", 500, 260), at(2, "South Metro", 1000, 490)}},
      {{SVMETRO},
       0,
       {at(1, "Downtown", 180, 480), at(2, "Aspire Park", 620, 260), at(3, "Aspire Park", 1020, 260),
        at(4, "Port", 1060, 340), at(5, "Port", 1060, 480)}},
      {{SVPORT}, 0, {at(1, "South Metro", 180, 340), at(2, "South Metro", 180, 480)}},
      // Buildings: the exit always, the spot buttons where the building has the spot.
      {{BFASTFOODSTAR, BFASTFOODOLD, BFASTFOODPARK, BFASTFOODMETRO},
       kAll,
       {at(1, "Manager", 164, 276), at(2, "Buy Meal", 210, 400)}},
      {{BBOUTIQUE}, kPWT, {at(1, "Buy Cloth", 340, 610)}},
      {{BSHOESHOP}, kPWT, {at(1, "Buy Cloth", 540, 610)}},
      {{BCLOTHSHOP}, kPWT, {at(1, "Buy Cloth", 700, 610)}},
      {{BJEWELLERY}, kPWT, {at(1, "Jewellery", 820, 420)}},
      {{BCOSMETIC}, kPWT, {at(1, "Buy Cloth", 970, 550), at(2, "Sarah", 970, 600)}},
      {{BBISTRO}, kAll, {at(1, "Manager", 800, 276), at(2, "Buy Meal", 820, 400), at(3, "Madam Luz", 850, 360)}},
      {{BCINEMA}, kPWT, {at(1, "Ticket", 180, 560)}},
      {{BTHEATRE},
       kPWT,
       {at(1, "Ticket", 670, 560), Label{2, "Cecilia", 480, 244, LabelTest::StageDiffers, NPCCECILIA, 16},
        at(3, "Mark", 860, 244)}},
      {{BHYPERMARKET}, kPWT, {at(1, "Buy Food", 164, 430), at(2, "Britney", 530, 300)}},
      {{BFLATOLDA}, kPWT, {home(1, "My Home", 220, 470), at(2, "Rent+Bill", 380, 580), at(3, "Rent Home", 500, 580)}},
      {{BFLATOLDB},
       kTrash | kExit,
       {at(1, "Gainwright", 930, 480), Label{2, "Safe House", 930, 540, LabelTest::StageAtLeast, NPCANNA, 1}}},
      {{BBAKERY}, kWash | kTrash | kExit, {}},
      {{BCAKESHOP}, kPWT, {at(1, "Buy Food", 530, 600)}},
      {{BDINER}, kAll, {at(1, "Manager", 640, 276), at(2, "Buy Meal", 650, 400)}},
      {{B24HOURSHOP}, kPWT, {at(1, "Buy Food", 1000, 600)}},
      {{BBARBERSHOP}, kPWT, {}},
      {{BPAWNSHOP}, kPWT, {at(1, "Jim", 330, 560), at(2, "Recycle", 380, 360)}},
      {{BCARSHOP},
       kPWT,
       {at(1, "Small Car", 560, 244), at(2, "Sedan Car", 670, 300), at(3, "Luxury Car", 670, 330),
        at(4, "Ned", 570, 360)},
       true},
      {{BMOTORSHOP}, kPWT, {at(1, "Scooter", 890, 244), at(2, "Patrick", 890, 360)}, true},
      {{BCHURCH}, kWash | kTrash | kExit, {}},
      {{BFLATCOVE}, kPWT, {at(1, "Prenny", 240, 400)}},
      {{BDANCECLUB}, kPWT, {at(1, "Access", 200, 560), at(2, "Dance", 220, 380), at(3, "Darius", 350, 560)}},
      {{BBAR}, kPWT, {at(1, "Bartender", 480, 440)}},
      {{BSPA}, kPWT, {at(1, "Access", 660, 550), at(2, "Massage", 830, 460), at(3, "Madam Zue", 890, 570)}},
      {{BYOGACLUB}, kPWT, {at(1, "Access", 220, 610)}},
      {{BGYMCLUB}, kPWT, {at(1, "Access", 530, 610), at(2, "Alli", 490, 360)}},
      {{BMARTIALCLUB}, kPWT, {at(1, "Access", 860, 610)}},
      {{BLAWSCHOOL}, kPWT, schoolLabels("11am", "2pm & 5pm")},
      {{BARTSCHOOL}, kPWT, schoolLabels("11am", "2pm & 5pm")},
      {{BTECHSCHOOL}, kPWT, schoolLabels("11am & 2pm", "5pm")},
      {{BBOOKSHOP}, kPWT, {at(1, "Darius", 480, 244)}},
      {{BINTERNETCAFE}, kPWT, {at(1, "Room", 200, 360), at(2, "Ryuku", 280, 360), at(3, "Play", 200, 620)}},
      {{BCOMPUTERSHOP}, kPWT, {}},
      {{BAPARTMENT},
       kPWT,
       {home(1, "My Home", 220, 470), at(2, "Rent+Bill", 470, 580), at(3, "Rent Home", 580, 580),
        at(4, "Ned's Home", 870, 470), at(5, "Sarah's Home", 870, 530)}},
      {{BTOWNHOUSEA}, kWash | kExit, {home(1, "My Home", 320, 620)}},
      {{BTOWNHOUSEB}, kExit, {}},
      {{BCONDOMINIUM},
       kPWT,
       {home(1, "My Home", 220, 470), at(2, "Rent+Bill", 290, 580), at(3, "Rent Home", 410, 580),
        at(4, "Real Estate", 164, 560), at(5, "Naomi's Home", 900, 470)}},
      {{BADAGENCY},
       kAll,
       {at(1, "Meeting", 370, 330), at(2, "CEO", 510, 330), at(3, "Clerk", 380, 380), at(4, "Payment", 350, 430),
        at(5, "HR Exec", 440, 430), at(6, "Executive", 180, 530), at(7, "Director", 164, 632),
        at(8, "Manager", 240, 650)}},
      {{BLAWFIRM},
       kAll,
       {at(1, "Meeting", 860, 330), at(2, "CEO", 1000, 330), at(3, "Director", 660, 330), at(4, "Partner", 660, 420),
        at(5, "Payment", 830, 430), at(6, "HR Exec", 920, 430), at(7, "Clerk", 670, 530), at(8, "Lawyer", 960, 650),
        at(9, "Alonso", 1060, 650)}},
      {{BNEWSPAPER},
       kAll,
       {at(1, "Meeting", 370, 330), at(2, "CEO", 510, 330), at(4, "Payment", 350, 430), at(5, "HR Exec", 440, 430)}},
      {{BMODELAGENCY},
       kAll,
       {at(1, "Photo", 200, 350), at(2, "Trainer", 200, 400), at(3, "Catwalk", 330, 520), at(4, "Runway", 240, 620),
        at(5, "Naomi", 300, 650), at(6, "Meeting", 520, 330), at(7, "Payment", 470, 410), at(8, "HR Exec", 560, 410),
        at(9, "Psychiatrist", 510, 500)}},
      {{BFASHIONFIRM},
       kAll,
       {at(1, "Director", 660, 310), at(2, "Meeting", 860, 330), at(3, "CEO", 1000, 330), at(4, "Payment", 840, 420),
        at(5, "HR Exec", 930, 420), at(6, "Tailor", 680, 530), at(7, "Asha", 780, 530), at(8, "Assistant", 940, 600),
        at(9, "Designer", 1030, 600)}},
      {{BBANK}, kPWT, {at(1, "Deposit", 164, 490), at(2, "Withdraw", 244, 490)}},
      {{BMUTUALFIRM},
       kPWT,
       {at(1, "Buy", 460, 480), at(2, "Buy", 530, 510), at(3, "Buy", 560, 480), at(4, "Sell", 620, 510)}},
      {{BSUSHI}, kAll, {at(1, "Manager", 480, 276), at(2, "Buy Meal", 600, 410)}},
      {{BCITYHALL}, kAll, {at(1, "Radizidev", 190, 380)}},
      {{UMUSEUM},
       kTrash | kExit,
       {at(1, "West Gate", 220, 300), at(2, "Samuel", 820, 300), at(3, "East Gate", 960, 300)}},
  };
  // The business school marks the same rooms as the law and art schools, and its tutor.
  LocationRow business{{BBUSINESSSCHOOL}, kPWT, schoolLabels("11am", "2pm & 5pm")};
  // Slot 6 is the first one schoolLabels leaves free. Reusing a lower slot would replace that
  // label, since the last label of a slot wins when the row is applied.
  business.labels.push_back(at(6, "Jeremy", 360, 430));
  rows.push_back(business);
  return rows;
}

// The table is built on the first call and then kept unchanged, so references to its rows stay
// valid after the lookup returns.
const std::vector<LocationRow>& rowsTable() {
  static const std::vector<LocationRow> rows = makeRows();
  return rows;
}

// --- Spot buttons ---

struct WorkRow {
  // A row applies when the building, the job and today's task all fit; an empty job list or a task
  // of 0 drops that condition.
  std::vector<int> buildings;
  std::vector<int> jobs;  // empty: any job
  int task;               // 0: any task
  // Row before column, the same order as Tile: the bistro's 2, 42 means row 2, column 42.
  int y, x;
};
// The first fitting row wins, so within a building the narrow rows must stand before the broad
// ones. At the ad agency a JOBACCOUNTEXEC with WORKWRITEPROPOSAL is sent to (20, 2), with another
// task to (6, 14), and a player whose job has no agency row falls through to (14, 19). Moving that
// last row up would hide the ones after it.
const std::vector<WorkRow> kWorkRows{
    {{BFASTFOODSTAR, BFASTFOODOLD, BFASTFOODPARK, BFASTFOODMETRO}, {}, 0, 2, 2},
    {{BBISTRO}, {}, 0, 2, 42},
    {{BDINER}, {}, 0, 2, 32},
    {{BSUSHI}, {}, 0, 2, 22},
    {{BNEWSPAPER}, {}, 0, 13, 19},
    {{BADAGENCY}, {JOBADCLERK}, 0, 11, 14},
    {{BADAGENCY}, {JOBACCOUNTEXEC}, WORKWRITEPROPOSAL, 20, 2},
    {{BADAGENCY}, {JOBACCOUNTEXEC}, 0, 6, 14},
    {{BADAGENCY}, {JOBACCOUNTMANAGER}, WORKREADPROPOSAL, 27, 5},
    {{BADAGENCY}, {JOBACCOUNTMANAGER}, 0, 6, 14},
    {{BADAGENCY}, {JOBADDIRECTOR}, WORKREADPROPOSAL, 27, 1},
    {{BADAGENCY}, {JOBADDIRECTOR}, 0, 6, 14},
    {{BADAGENCY}, {JOBADCEO}, WORKREADPROPOSAL, 6, 22},
    {{BADAGENCY}, {JOBADCEO}, 0, 6, 14},
    {{BADAGENCY}, {}, 0, 14, 19},
    {{BLAWFIRM}, {JOBLAWCLERK}, 0, 20, 32},
    {{BLAWFIRM}, {JOBLAWLAWYER}, WORKPREPARECASE, 27, 50},
    {{BLAWFIRM}, {JOBLAWPARTNER}, WORKPREPARECASE, 12, 32},
    {{BLAWFIRM}, {JOBLAWDIRECTOR}, WORKPREPARECASE, 6, 32},
    {{BLAWFIRM}, {JOBLAWCEO}, WORKPREPARECASE, 6, 52},
    {{BLAWFIRM}, {JOBLAWLAWYER, JOBLAWPARTNER, JOBLAWDIRECTOR, JOBLAWCEO}, WORKCOURTSESSION, 28, 46},
    {{BLAWFIRM}, {JOBLAWLAWYER, JOBLAWPARTNER, JOBLAWDIRECTOR, JOBLAWCEO}, 0, 6, 44},
    {{BLAWFIRM}, {}, 0, 13, 49},
    {{BMODELAGENCY}, {JOBTRAINEEMODEL}, WORKPHYSICALTRAINING, 11, 6},
    {{BMODELAGENCY}, {JOBTRAINEEMODEL}, 0, 19, 25},
    {{BMODELAGENCY}, {JOBMODEL}, WORKPHOTOSHOOTSESSION, 8, 4},
    {{BMODELAGENCY}, {JOBMODEL}, 0, 19, 25},
    {{BMODELAGENCY}, {JOBSUPERMODEL}, WORKPHOTOSHOOTSESSION, 8, 4},
    {{BMODELAGENCY}, {JOBSUPERMODEL}, WORKCATWALKREHEARSAL, 18, 11},
    {{BMODELAGENCY}, {JOBSUPERMODEL}, WORKRUNAWAYSHOW, 26, 5},
    {{BMODELAGENCY}, {JOBSUPERMODEL}, 0, 19, 25},
    {{BMODELAGENCY}, {JOBMODELDIRECTOR, JOBMODELCEO}, WORKRUNAWAYSHOW, 26, 5},
    {{BMODELAGENCY}, {JOBMODELDIRECTOR, JOBMODELCEO}, 0, 6, 23},
    {{BMODELAGENCY}, {}, 0, 13, 26},
    {{BFASHIONFIRM}, {JOBTAILOR}, 0, 19, 33},
    {{BFASHIONFIRM}, {JOBASSISTANTDESIGN}, 0, 23, 51},
    {{BFASHIONFIRM}, {JOBFASHIONDESIGN}, WORKDESIGNCLOTH, 23, 54},
    {{BFASHIONFIRM}, {JOBFASHIONDESIGN}, 0, 6, 44},
    {{BFASHIONFIRM}, {JOBFASHIONDIRECTOR, JOBFASHIONCEO}, 0, 6, 44},
    {{BFASHIONFIRM}, {}, 0, 13, 49},
    {{BCITYHALL}, {}, WORKCOURTSESSION, 3, 35},
    {{BCITYHALL}, {}, 0, 10, 14},
};

// Pay, wash (male / any other) and trash tiles; -1 where the button is hidden.
struct SpotRow {
  int building;
  // Both wash tiles are always given; where gender makes no difference the same tile is repeated,
  // as for the shoe shop's (6, 28).
  Tile pay, washMale, washOther, trash;
};
// A default tile counts as not found, and the map screen then stays open without starting a walk.
constexpr Tile none{};
// The tiles left out match the buttons left out of the building's location row: BTOWNHOUSEA shows
// only wash and exit, and has only wash tiles here. Giving a building another of these buttons
// means changing both tables. The work button is served by kWorkRows instead.
const std::vector<SpotRow> kSpots{
    {BFASTFOODSTAR, {13, 9}, {6, 14}, {6, 18}, {1, 17}},
    {BBOUTIQUE, {26, 15}, {6, 14}, {6, 18}, {1, 17}},
    {BSHOESHOP, {27, 27}, {6, 28}, {6, 28}, {1, 22}},
    {BCLOTHSHOP, {27, 37}, {6, 38}, {6, 38}, {1, 32}},
    {BJEWELLERY, {14, 45}, {6, 48}, {6, 48}, {1, 42}},
    {BCOSMETIC, {22, 55}, {6, 58}, {6, 58}, {1, 52}},
    {BBISTRO, {13, 46}, {6, 54}, {6, 58}, {1, 57}},
    {BCINEMA, {23, 5}, {17, 14}, {17, 18}, {22, 15}},
    {BTHEATRE, {23, 36}, {17, 24}, {17, 28}, {22, 25}},
    {BHYPERMARKET, {15, 5}, {1, 2}, {1, 6}, {1, 47}},
    {BFLATOLDA, {24, 20}, {16, 8}, {16, 8}, {17, 57}},
    {BFLATOLDB, none, none, none, {17, 57}},
    {BFASTFOODOLD, {13, 9}, {6, 14}, {6, 18}, {1, 17}},
    {BCAKESHOP, {25, 27}, {6, 21}, {6, 21}, {1, 27}},
    {BDINER, {13, 36}, {6, 44}, {6, 48}, {1, 47}},
    {B24HOURSHOP, {25, 57}, {6, 51}, {6, 51}, {1, 57}},
    {BBARBERSHOP, {12, 4}, {1, 1}, {1, 1}, {1, 7}},
    {BPAWNSHOP, {23, 13}, {1, 11}, {1, 11}, {1, 17}},
    {BCARSHOP, {2, 29}, {1, 21}, {1, 24}, {4, 25}},
    {BMOTORSHOP, {2, 49}, {1, 41}, {1, 44}, {4, 45}},
    {BCHURCH, none, {13, 23}, {13, 27}, {17, 27}},
    {BFLATCOVE, {12, 8}, {13, 11}, {13, 11}, {21, 29}},
    {BDANCECLUB, {23, 5}, {1, 14}, {1, 18}, {19, 19}},
    {BBAR, {15, 22}, {1, 22}, {1, 26}, {1, 29}},
    {BSPA, {22, 33}, {1, 40}, {1, 44}, {1, 47}},
    {BYOGACLUB, {27, 6}, {1, 2}, {1, 6}, {1, 11}},
    {BGYMCLUB, {27, 26}, {1, 22}, {1, 26}, {1, 31}},
    {BMARTIALCLUB, {27, 46}, {1, 42}, {1, 46}, {1, 51}},
    {BBUSINESSSCHOOL, {7, 19}, {5, 12}, {5, 28}, {10, 11}},
    {BLAWSCHOOL, {7, 19}, {5, 12}, {5, 28}, {10, 11}},
    {BARTSCHOOL, {7, 19}, {5, 12}, {5, 28}, {10, 11}},
    {BTECHSCHOOL, {7, 19}, {5, 12}, {5, 28}, {10, 11}},
    {BFASTFOODPARK, {13, 9}, {6, 14}, {6, 18}, {1, 17}},
    {BBOOKSHOP, {27, 29}, {6, 34}, {6, 38}, {1, 37}},
    {BINTERNETCAFE, {27, 5}, {8, 14}, {8, 18}, {13, 1}},
    {BCOMPUTERSHOP, {17, 24}, {6, 21}, {6, 21}, {1, 27}},
    {BAPARTMENT, {24, 25}, {16, 8}, {16, 8}, {17, 57}},
    {BTOWNHOUSEA, none, {27, 13}, {27, 13}, none},
    {BCONDOMINIUM, {24, 15}, {16, 8}, {16, 8}, {17, 58}},
    {BADAGENCY, {14, 16}, {5, 28}, {11, 28}, {17, 28}},
    {BLAWFIRM, {13, 46}, {5, 58}, {11, 58}, {17, 58}},
    {BNEWSPAPER, {13, 16}, {5, 28}, {11, 28}, {17, 28}},
    {BMODELAGENCY, {13, 23}, {17, 2}, {17, 6}, {17, 9}},
    {BFASHIONFIRM, {13, 46}, {5, 58}, {11, 58}, {9, 40}},
    {BBANK, {18, 4}, {5, 14}, {5, 18}, {9, 1}},
    {BMUTUALFIRM, {19, 26}, {5, 34}, {5, 38}, {9, 20}},
    {BFASTFOODMETRO, {13, 9}, {6, 14}, {6, 18}, {1, 17}},
    {BSUSHI, {13, 29}, {6, 34}, {6, 38}, {1, 37}},
    {BCITYHALL, {18, 30}, {1, 53}, {1, 58}, {9, 58}},
    {UMUSEUM, none, none, none, {21, 41}},
    {BBAKERY, none, {1, 2}, {1, 6}, {8, 29}},
};

// The owner's wash place inside the three rented flats' home part (rows 0-14),
// beside the shower or bath, and in the town house.
Tile ownerWash(int building) {
  // Ownership and the player's row are not tested here; hotspotTile checks them before it calls.
  switch (building) {
    case BFLATOLDA:
      return {13, 11};
    case BAPARTMENT:
      return {13, 16};
    case BCONDOMINIUM:
      return {13, 19};
    case BTOWNHOUSEA:
      return {9, 9};
    default:
      return {};
  }
}

// An empty list contains nothing, so a caller that reads an empty list as "any" has to test for
// that first.
bool contains(const std::vector<int>& list, int code) {
  return std::find(list.begin(), list.end(), code) != list.end();
}

// The district is stored with each destination because exitDistrict could not supply it for all of
// them: BSUBURBHOUSE and BHIGHSCHOOL have no exit row and would give 0. The button and text names
// must match the children of the screen, even where they differ from the building.
constexpr std::array<TaxiDestination, 16> kTaxi{{
    {"boutiqueButton", "boutiqueText", BBOUTIQUE, SVSTAR},
    {"cinemaButton", "cinemaText", BCINEMA, SVSTAR},
    {"hyperButton", "hyperText", BHYPERMARKET, SVSTAR},
    {"flatButton", "flatText", BFLATOLDA, SVOLD},
    {"dinerButton", "dinerText", BDINER, SVOLD},
    // The car shop keeps the bakery's names in the screen.
    {"bakeryButton", "bakeryText", BCARSHOP, SVOLD},
    {"suburbButton", "suburbText", BSUBURBHOUSE, SVSUBURB},
    {"danceButton", "danceText", BDANCECLUB, SVPARK},
    {"highSchoolButton", "highSchoolText", BHIGHSCHOOL, SVPARK},
    {"businessButton", "businessText", BBUSINESSSCHOOL, SVPARK},
    {"apartmentButton", "apartmentText", BAPARTMENT, SVPARK},
    {"townButton", "townText", BTOWNHOUSEA, SVDOWNTOWN},
    {"condoButton", "condoText", BCONDOMINIUM, SVDOWNTOWN},
    {"adAgencyButton", "adAgencyText", BADAGENCY, SVMETRO},
    {"bankButton", "bankText", BBANK, SVMETRO},
    {"cityHallButton", "cityHallText", BCITYHALL, SVMETRO},
}};

}  // namespace

const std::array<DistrictSetup, 9>& districtSetups() { return kDistricts; }

// Null also serves as the test for "not a district": with a building's code the map screen shows
// no building popup, and the Right key and the walk outside do nothing.
const DistrictSetup* districtSetup(int area) {
  for (const DistrictSetup& d : kDistricts)
    if (d.district == area) return &d;
  return nullptr;
}

const std::vector<MapBuilding>& mapBuildingList() { return kMapBuildings; }

// Counts from 1, so 0 or a position past the district's last gives null.
const MapBuilding* mapBuildingAt(int district, int position) {
  for (const MapBuilding& b : kMapBuildings)
    if (b.district == district && b.position == position) return &b;
  return nullptr;
}

// The district is part of the search because clip names may repeat between layers. The name must
// match exactly; on null the map screen keeps its earlier selection.
const MapBuilding* mapBuildingNamed(int district, const std::string& clip) {
  for (const MapBuilding& b : kMapBuildings)
    if (b.district == district && clip == b.clip) return &b;
  return nullptr;
}

// Doubles as the highest position, which holds only while positions have no gaps. SVFOREST gives
// 1, so there is nothing to step through there.
int mapBuildingCount(int district) {
  return static_cast<int>(std::count_if(kMapBuildings.begin(), kMapBuildings.end(),
                                        [district](const MapBuilding& b) { return b.district == district; }));
}

// 0 means no exit, and the caller then returns before it closes the map or changes the player's
// building. This works only as long as no district has the code 0.
int exitDistrict(int building) {
  for (const ExitRow& row : kExits)
    if (contains(row.buildings, building)) return row.district;
  return 0;
}

// Counts buildings, not rows: 10 + 11 + 2 + 15 + 3 + 11 = 52 for the table above. A building
// listed twice would be counted twice.
int exitDistrictCount() {
  int n = 0;
  for (const ExitRow& row : kExits) n += static_cast<int>(row.buildings.size());
  return n;
}

const std::vector<LocationRow>& locationRows() { return rowsTable(); }

const LocationRow& locationRow(int area) {
  // An area without a row gets this shared default instead of a null, so the caller can apply it
  // like any other; having no labels, it clears the legend texts left in the layout.
  static const LocationRow fallback{};
  for (const LocationRow& row : rowsTable())
    if (contains(row.areas, area)) return row;
  return fallback;
}

// A label whose condition fails becomes an empty text rather than being removed. The map screen
// treats a blank field as not shown and hides the plate behind it.
std::string labelText(const Label& label, const Player& player) {
  const auto stageOf = [&](int character) {
    // Characters are numbered from 1 and quest stages are stored from index 0. A character of 0
    // wraps to a huge index here, which is harmless because the next line tests the character
    // before it reads.
    const std::size_t n = static_cast<std::size_t>(character - 1);
    // An unknown character counts as stage 0, which passes a "differs from 16" test but fails an
    // "at least 1" test.
    return character >= 1 && n < player.NPCQuest.size() ? player.NPCQuest[n] : 0;
  };
  switch (label.test) {
    case LabelTest::Always:
      return label.text;
    case LabelTest::Home:
      return player.home == player.building ? label.text : "";
    case LabelTest::StageDiffers:
      // Hidden at exactly one stage: Cecilia's label in the theatre disappears at stage 16 and is
      // back at 17.
      return stageOf(label.character) != label.stage ? label.text : "";
    case LabelTest::StageAtLeast:
      // Once reached, the label stays for all later stages: the safe house shows from stage 1 on.
      return stageOf(label.character) >= label.stage ? label.text : "";
  }
  return "";
}

// The button is the child name used in the map screen's layout. The player's row matters only for
// washing at home, and an empty tile means there is nowhere to go.
Tile hotspotTile(const std::string& button, int building, const Player& player, int playerRow) {
  if (button == "workButton") {
    const int day = player.day;
    // Days 1 to 5 read schedule entries 0 to 4, so day 3 reads entry 2. On any other day the task
    // is -1 and the rows open to any task decide: an account executive then goes to (6, 14).
    const int task = day >= 1 && day <= 5 ? player.jobSchedule[static_cast<std::size_t>(day - 1)] : -1;
    for (const WorkRow& row : kWorkRows) {
      if (!contains(row.buildings, building)) continue;
      // The empty test comes first because contains() is false for an empty list, which here
      // stands for any job.
      if (!row.jobs.empty() && !contains(row.jobs, player.job)) continue;
      if (row.task != 0 && row.task != task) continue;
      return {row.y, row.x};
    }
    return {};
  }
  // Looked up only after the work button is dealt with, since work tiles do not depend on this
  // table. A building with no row, such as BTOWNHOUSEB, has no spot for the remaining buttons.
  const auto spot =
      std::find_if(kSpots.begin(), kSpots.end(), [&](const SpotRow& s) { return s.building == building; });
  if (spot == kSpots.end()) return {};
  if (button == "payButton") {
    // With one of these five promotions the city hall's pay button leads to (12, 4) instead of its
    // usual (18, 30); other buildings ignore the promotion.
    if (building == BCITYHALL &&
        isOneOf(player.promotion, {PROMONIGHT, PROMOCLOTH, PROMOJEWELLERY, PROMOCINEMA, PROMOTHEATER}))
      return {12, 4};
    return spot->pay;
  }
  if (button == "washButton") {
    const bool owner = player.home == building;
    // The town house owner is sent to (9, 9) from any row, so this case comes before the row test
    // for the flats. Someone who does not live there gets (27, 13) from the table.
    if (building == BTOWNHOUSEA && owner) return ownerWash(building);
    // In these three buildings the home part is rows 0 to 14, and only an owner standing inside it
    // uses their own bathroom. For the apartment, an owner on row 10 goes to (13, 16), but on row
    // 15 or below to the shared (16, 8).
    if (owner && playerRow < 15 && isOneOf(building, {BFLATOLDA, BAPARTMENT, BCONDOMINIUM})) return ownerWash(building);
    return player.gender == 1 ? spot->washMale : spot->washOther;
  }
  if (button == "trashButton") return spot->trash;
  // Any other name, the exit button included, has no tile; leaving a building is handled without a
  // walk.
  return {};
}

const std::array<TaxiDestination, 16>& taxiDestinations() { return kTaxi; }

// The amount is passed on as it is, so callers must give whole cents, not dollars.
std::string money(std::int64_t cents) { return "$" + SVGainwright::dollarText(cents); }

}  // namespace sv::navigation
