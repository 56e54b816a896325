// What the game tells about places: the map screen's detail lines, the name
// of the place a vehicle stands at, the greeting on entering a building, and
// the note of a newly learnt dish.
#include <array>
#include <string>

#include "engine/AreaNames.h"
#include "engine/CodeSets.h"
#include "engine/SVGainwright.h"
#include "navigation/NavigationTables.h"
#include "platform/text/TextField.h"

namespace sv {

namespace {

// A null parent, a missing child or a child that is not a TextField leaves everything as it is, so
// callers can pass a panel's get() without testing it first.
void setText(DisplayObject* parent, const char* child, const std::string& text) {
  if (!parent) return;
  if (auto* field = dynamic_cast<TextField*>(parent->findChild(child))) field->setText(text);
}

// writeDetails blanks all of these before it fills any, so a line left from another kind of
// building cannot stay on the screen. A field added to one of its branches belongs in this list
// too.
constexpr std::array<const char*, 10> kDetailFields{
    "monthlyRentTitle", "monthlyRentText", "dueRentTitle", "dueRentText", "dueBillTitle",
    "dueBillText",      "xpTitle",         "xpText",       "cashTitle",   "cashText"};

// One band of a place-name row: up to and including `last`, a building or a literal name.
struct Band {
  // Inclusive, and a band starts right after the one before it, so the bands of a row must stand
  // in ascending order: the first one that reaches the column wins.
  int last;
  int building;      // 0: the literal
  const char* name;  // the literal, when building is 0
};
struct RowBand {
  // Inclusive like Band::last, with the rows in ascending order from the top of the grid.
  int last;
  std::vector<Band> columns;
};
// The last column and the last row that findLocation accepts. Each row ends with a kEnd band and
// each district with a kBottom row, so a tile within these limits always meets a band.
constexpr int kEnd = 59;
constexpr int kBottom = 29;

Band b(int last, int building) { return {last, building, nullptr}; }
Band n(int last, const char* name) { return {last, 0, name}; }

// The tables are built on the first call and live until the program ends, so the returned
// reference stays valid. A code that is no district gets the empty table, which findLocation takes
// as "no place".
const std::vector<RowBand>& bandsOf(int district) {
  static const std::vector<RowBand> star{
      {18,
       {b(22, BBEACHRESORT), b(31, BHOTEL), b(33, BFASTFOODSTAR), b(35, BBOUTIQUE), b(37, BSHOESHOP), b(38, BCLOTHSHOP),
        b(40, BJEWELLERY), b(42, BCOSMETIC), b(44, BBISTRO), b(47, BCINEMA), b(kEnd, BTHEATRE)}},
      {25, {n(22, "Piers"), n(45, "Parking"), b(50, BHYPERMARKET), b(kEnd, BGASSTATION)}},
      {kBottom, {n(kEnd, "Road")}}};
  static const std::vector<RowBand> old{{20, {b(15, BFLATOLDA), b(23, BFLATOLDB), n(kEnd, "Factory")}},
                                        {25,
                                         {b(5, BFASTFOODOLD), b(7, BCAKESHOP), b(9, BDINER), b(11, B24HOURSHOP),
                                          b(13, BBARBERSHOP), b(15, BPAWNSHOP), b(17, BCARSHOP), b(kEnd, BMOTORSHOP)}},
                                        {kBottom, {n(kEnd, "Road")}}};
  static const std::vector<RowBand> cove{{15, {b(17, BCHURCH), b(30, BCEMETERY), b(40, BASYLUM), b(kEnd, BLIGHTHOUSE)}},
                                         {20, {n(kEnd, "Road")}},
                                         {kBottom, {b(17, BFLATCOVE), n(kEnd, "Village")}}};
  static const std::vector<RowBand> suburb{{kBottom, {b(kEnd, BSUBURBHOUSE)}}};
  static const std::vector<RowBand> park{
      {18,
       {b(9, BDANCECLUB), b(10, BBAR), b(12, BSPA), b(14, BYOGACLUB), b(16, BGYMCLUB), b(18, BMARTIALCLUB),
        b(20, BCLINIC), b(22, BPHARMACY), n(55, "Night Market"), n(kEnd, "Road")}},
      {26,
       {b(13, BHIGHSCHOOL), b(21, BBUSINESSSCHOOL), b(25, BLAWSCHOOL), b(29, BARTSCHOOL), b(33, BTECHSCHOOL),
        b(37, BFASTFOODPARK), b(38, BBOOKSHOP), b(41, BINTERNETCAFE), b(42, BCOMPUTERSHOP), b(55, BAPARTMENT),
        n(kEnd, "Road")}},
      {kBottom, {n(kEnd, "Road")}}};
  static const std::vector<RowBand> forest{{kBottom, {b(kEnd, BCAMPSITE)}}};
  static const std::vector<RowBand> downtown{
      {14, {n(10, "Road"), b(33, BTOWNHOUSEA), b(48, BTOWNHOUSEB), b(kEnd, BCONDOMINIUM)}},
      {kBottom, {n(kEnd, "Road")}}};
  static const std::vector<RowBand> metro{
      {8,
       {n(2, "Road"), n(14, "Parking"), b(17, BADAGENCY), b(20, BLAWFIRM), b(23, BNEWSPAPER), b(26, BMODELAGENCY),
        b(28, BFASHIONFIRM), n(33, "Road"), n(40, "Parking"), b(48, BCITYHALL), n(55, "Parking"), n(kEnd, "Road")}},
      {14,
       {n(2, "Road"), n(14, "Parking"), b(16, BBANK), b(17, BMUTUALFIRM), b(26, BFASTFOODMETRO), b(28, BSUSHI),
        n(33, "Road"), n(55, "Parking"), n(kEnd, "Road")}},
      {kBottom, {n(kEnd, "Road")}}};
  static const std::vector<RowBand> port{{5, {b(11, BHOSPITAL), b(kEnd, BPOLICE)}},
                                         {9, {n(kEnd, "Road")}},
                                         {14, {n(11, "Parking"), b(kEnd, BPORT)}},
                                         {19, {n(kEnd, "Road")}},
                                         {kBottom, {b(kEnd, BFERRY)}}};
  static const std::vector<RowBand> none;
  switch (district) {
    case SVSTAR:
      return star;
    case SVOLD:
      return old;
    case SVCOVE:
      return cove;
    case SVSUBURB:
      return suburb;
    case SVPARK:
      return park;
    case SVFOREST:
      return forest;
    case SVDOWNTOWN:
      return downtown;
    case SVMETRO:
      return metro;
    case SVPORT:
      return port;
    default:
      return none;
  }
}

// `begin` is an hour of the 24-hour clock, compared directly with the player's hour.
struct Shift {
  int restaurant;
  int begin;
};
// These restaurants appear in neither kOffices nor kDescriptions. The three tables are searched
// one after the other and a later match would replace the line, so a building should stand in one
// of them only.
constexpr std::array<Shift, 7> kShifts{{{BFASTFOODSTAR, 4},
                                        {BBISTRO, 19},
                                        {BFASTFOODOLD, 0},
                                        {BDINER, 19},
                                        {BFASTFOODPARK, 16},
                                        {BFASTFOODMETRO, 12},
                                        {BSUSHI, 19}}};

struct Description {
  int building;
  const char* id;
};
// Several buildings may share one text, as the three clothing and shoe shops do. The array's size
// has to follow the number of rows: a size too large would leave entries with building 0 and a
// null id.
constexpr std::array<Description, 41> kDescriptions{{
    {BBOUTIQUE, "descCloth"},
    {BSHOESHOP, "descCloth"},
    {BCLOTHSHOP, "descCloth"},
    {BJEWELLERY, "descJewel"},
    {BCOSMETIC, "descToilet"},
    {BCINEMA, "descCinema"},
    {BTHEATRE, "descTheatre"},
    {BHYPERMARKET, "descFood"},
    {BCAKESHOP, "descFood"},
    {B24HOURSHOP, "descFood"},
    {BFLATOLDA, "descFlatOld"},
    {BFLATOLDB, "descFlatOld"},
    {BBAKERY, "descBakery"},
    {BBARBERSHOP, "descBarber"},
    {BPAWNSHOP, "descPawn"},
    {BCARSHOP, "descCar"},
    {BMOTORSHOP, "descMotor"},
    {BCHURCH, "descChurch"},
    {BFLATCOVE, "descFlatCove"},
    {BDANCECLUB, "descDance"},
    {BBAR, "descBar"},
    {BSPA, "descSpa"},
    {BYOGACLUB, "descYoga"},
    {BGYMCLUB, "descGym"},
    {BMARTIALCLUB, "descMartial"},
    {BCLINIC, "descClinic"},
    {BBUSINESSSCHOOL, "descBusiness"},
    {BLAWSCHOOL, "descLaw"},
    {BARTSCHOOL, "descArt"},
    {BTECHSCHOOL, "descTech"},
    {BBOOKSHOP, "descBook"},
    {BINTERNETCAFE, "descInternet"},
    {BCOMPUTERSHOP, "descComp"},
    {BAPARTMENT, "descApartment"},
    {BTOWNHOUSEA, "descTown"},
    {BTOWNHOUSEB, "descTown"},
    {BCONDOMINIUM, "descCondo"},
    {BBANK, "descBank"},
    {BMUTUALFIRM, "descInvest"},
    {BCITYHALL, "descHall"},
    {UMUSEUM, "descMuseum"},
}};

struct Office {
  int building;
  const char* id;
};
// The id is the text for a player who does not work there; an employee gets "descWorkHere"
// instead. writeDetails names the same five buildings in its own list, so a new office goes into
// both.
constexpr std::array<Office, 5> kOffices{{{BADAGENCY, "descAd"},
                                          {BLAWFIRM, "descLawFirm"},
                                          {BNEWSPAPER, "descNews"},
                                          {BMODELAGENCY, "descModel"},
                                          {BFASHIONFIRM, "descFashion"}}};

// " 4:00 am.", " 12:00 pm.": the start of a shift as the greeting says it.
std::string startText(int hour) {
  // Hours 0 and 12 both leave no remainder and are shown as 12; the half of the day comes from the
  // unreduced hour. So 0 gives " 12:00 am.", 12 gives " 12:00 pm." and 19 gives " 7:00 pm.".
  const int shown = hour % 12 == 0 ? 12 : hour % 12;
  return " " + std::to_string(shown) + (hour < 12 ? ":00 am." : ":00 pm.");
}

}  // namespace

// Fills the map screen's lines for the building the player is in, and does nothing unless that
// screen is up. Everything is blanked first, then one branch at most adds the lines for a home, a
// school or an office, and the cash line closes the list.
void SVGainwright::writeDetails() {
  if (!myPlayer || panel != MAPPANEL || !mapPanel) return;
  const Player& p = *myPlayer;
  DisplayObject* screen = mapPanel.get();
  for (const char* field : kDetailFields) setText(screen, field, "");
  const int here = p.building;
  // Codes below BBEACHRESORT count as outdoors. With no building around the player, the name, day
  // and hour lines are emptied as well, and not even the cash is shown.
  if (here < BBEACHRESORT) {
    for (const char* field : {"buildingText", "dayText", "hourText"}) setText(screen, field, "");
    return;
  }
  // The lookup hands its text back through tempString1. It is emptied beforehand so that an
  // earlier lookup's text cannot turn up as this title.
  const auto title = [&](const char* field, const char* id) {
    tempString1.clear();
    queryJob(id);
    setText(screen, field, tempString1);
  };
  if (isOneOf(here, {BFLATOLDA, BFLATOLDB, BSUBURBHOUSE, BAPARTMENT, BCONDOMINIUM, BTOWNHOUSEA, BTOWNHOUSEB})) {
    // Seven times the rent constant of the home. The suburb house and the two town houses match
    // none of the three cases and keep 0, while their due rent and bill are still written below.
    std::int64_t rent = 0;
    if (here == BFLATOLDA || here == BFLATOLDB) rent = 7 * HOMEFLATRENT;
    if (here == BAPARTMENT) rent = 7 * HOMEAPARTMENTRENT;
    if (here == BCONDOMINIUM) rent = 7 * HOMECONDORENT;
    title("monthlyRentTitle", "mRentID");
    setText(screen, "monthlyRentText", navigation::money(rent));
    title("dueRentTitle", "rentID");
    setText(screen, "dueRentText", navigation::money(p.dueRent));
    title("dueBillTitle", "billID");
    setText(screen, "dueBillText", navigation::money(p.dueBill));
  } else if (isOneOf(here, {BBUSINESSSCHOOL, BLAWSCHOOL, BARTSCHOOL, BTECHSCHOOL})) {
    // The last arm needs no test of its own: the enclosing condition leaves only BTECHSCHOOL.
    const std::int64_t due = here == BBUSINESSSCHOOL ? p.businessTuitionDue
                             : here == BLAWSCHOOL    ? p.lawTuitionDue
                             : here == BARTSCHOOL    ? p.artTuitionDue
                                                     : p.techTuitionDue;
    title("dueBillTitle", "tutDueID");
    setText(screen, "dueBillText", navigation::money(due));
  } else if (isOneOf(here, {BADAGENCY, BLAWFIRM, BNEWSPAPER, BMODELAGENCY, BFASHIONFIRM})) {
    // checkWorkHere takes no argument, so the building is handed over in targetBuilding and the
    // answer is read from workHere. targetBuilding keeps this value afterwards, which matters to
    // writeBuildingDayHour, as it reads the same member.
    targetBuilding = here;
    checkWorkHere();
    // For someone employed elsewhere the pay and experience lines stay blank from the clearing
    // above, and only the cash is shown.
    if (workHere) {
      title("monthlyRentTitle", "mPayID");
      writeJobTitlePay();
      title("dueRentTitle", "mPayDueID");
      setText(screen, "dueRentText", navigation::money(p.duePay));
      title("xpTitle", "expID");
      showJobExperience();
    }
  }
  title("cashTitle", "cashID");
  setText(screen, "cashText", navigation::money(p.moneyValue[0]));
}

// Leaves the name of the place at a tile in tempString1. The first row band that reaches myY is
// taken, then the first column band in it that reaches myX. In SVOLD, row 21 and column 6 pass
// over the band ending at row 20, take the one ending at 25, skip the column band ending at 5 and
// stop at 7, which is BCAKESHOP.
void SVGainwright::findLocation(int mySec, int myY, int myX) {
  // Each call writes its own answer: a sector that is no district, or a tile
  // off the grid, names no place rather than repeating the last lookup's.
  tempString1.clear();
  const std::vector<RowBand>& rows = bandsOf(mySec);
  if (rows.empty()) return;
  // The lower limits matter as much as the upper ones: a negative row or column would satisfy the
  // first band's test and be given that band's name.
  if (myY < 0 || myY > kBottom || myX < 0 || myX > kEnd) return;
  for (const RowBand& row : rows) {
    if (myY > row.last) continue;
    for (const Band& band : row.columns) {
      if (myX > band.last) continue;
      // A literal is the finished name, while a building's name is looked up under the constant's
      // own spelling, with the result again in tempString1.
      if (band.building == 0) {
        tempString1 = band.name;
      } else {
        queryBuilding(areaConstantName(band.building));
      }
      return;
    }
    return;
  }
}

// Puts the greeting for the player's building into the dashboard's status line. It is more than
// text: entering a restaurant with shifts also records its part-time job on the player, and an
// office sets targetBuilding and workHere.
void SVGainwright::writeBuildingDescription() {
  if (!myPlayer) return;
  Player& p = *myPlayer;
  const int here = p.building;
  std::string line;
  bool found = false;
  // Returns a copy, so the line already chosen survives later lookups that reuse tempString1.
  const auto text = [&](const char* id) {
    tempString1.clear();
    queryImmersion(id);
    return tempString1;
  };
  for (const Shift& s : kShifts) {
    if (s.restaurant != here) continue;
    // The offer is recorded whatever the hour, even when the greeting says the shift has been
    // missed.
    p.partTimeBuilding = here;
    p.partTimeReveal = 1;
    p.partTimeBegin = s.begin;
    // With a shift beginning at 16, hour 15 gives the first text followed by " 4:00 pm.", hour 16
    // says it is now, and from 17 on it is too late. A shift at 0 is already late from hour 1.
    if (p.hour < s.begin)
      line = text("partTimeROK") + startText(s.begin);
    else if (p.hour == s.begin)
      line = text("partTimeRNow");
    else
      line = text("partTimeRLate");
    found = true;
  }
  for (const Office& o : kOffices) {
    if (o.building != here) continue;
    targetBuilding = here;
    checkWorkHere();
    line = text(workHere ? "descWorkHere" : o.id);
    found = true;
  }
  for (const Description& d : kDescriptions) {
    if (d.building != here) continue;
    line = text(d.id);
    found = true;
  }
  if (!found) return;  // the cursor's line stands
  if (dashboardPanel)
    if (auto* status = dynamic_cast<TextField*>(dashboardPanel->findChild("statusText"))) status->setText(line);
}

// Adds a dish to the player's recipes unless it is known already. In recipeKnown a 0 marks a free
// slot, so 0 cannot serve as a dish's code: the search for known dishes would take a free slot for
// it.
void SVGainwright::learnNewRecipe(int myRecipe) {
  if (!myPlayer) return;
  Player& p = *myPlayer;
  // 1.
  for (const int known : p.recipeKnown)
    if (known == myRecipe) return;
  std::string notes;
  for (int n = 0; n < totalRecipe; ++n) {
    // A record without a readable cookID counts as -1 and so matches no dish with a code of 0 or
    // more. Each matching record adds its note, with a space before and a full stop after.
    const pugi::xml_node record = dataRecord(recipeXML, n);
    if (record.child("cookID").text().as_int(-1) == myRecipe)
      notes += std::string(" ") + record.child("note").child_value() + ".";
  }
  // 2. A full book learns nothing, and says so instead of announcing the dish.
  std::size_t free = p.recipeKnown.size();
  // size() stands for "no free slot". The second half of the condition ends the loop at the first
  // 0, so slots fill from the front.
  for (std::size_t n = 0; n < p.recipeKnown.size() && free == p.recipeKnown.size(); ++n)
    if (p.recipeKnown[n] == 0) free = n;
  tempString1.clear();
  if (free == p.recipeKnown.size()) {
    queryUIText("recipeFull");
    setText(dashboardPanel.get(), "statusText", tempString1 + notes);
    return;
  }
  // Reached only with a real slot: the full case, where `free` would index past the end, has
  // returned above.
  p.recipeKnown[free] = myRecipe;
  // 3. - 5.
  queryUIText("pRecipe");
  setText(dashboardPanel.get(), "statusText", tempString1 + notes);
  showAssetGain(myRecipe);
  playSound("CorrectSound");
}

}  // namespace sv
