// The game clock: the minutes spent, carried into hours, days, months and
// years, and the world's steps at each hour crossed and each new day.
#include <algorithm>
#include <array>
#include <initializer_list>
#include <string>

#include "engine/CodeSets.h"
#include "engine/SVGainwright.h"
#include "engine/Saturating.h"
#include "platform/core/Log.h"
#include "platform/screens/PanelParts.h"
#include "world/TileMap.h"

namespace sv {
namespace {

// Indexed by day - 1, so day 1 is Monday and day 7 Sunday. A day of 8 exists only between midnight
// and the week roll in the same advanceTime call.
constexpr std::array<const char*, 7> kDayNames = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
constexpr std::array<const char*, 12> kMonthNames = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                     "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// Copied whole into the player record at each month roll. Only season is read again in this file,
// as the fixed part of the rain roll.
struct MonthRow {
  int economy, crime, season;
};
// One row per month, at index month - 1. With a draw below 1, a season of 40 or less adds at most
// 24 to the rain roll's 40 and can't reach 70, so those months stay dry. November's 100 adds 60,
// which gives rain three times in four.
constexpr std::array<MonthRow, 12> kMonthTable = {{{100, 0, 60},
                                                   {80, 20, 40},
                                                   {60, 20, 20},
                                                   {80, 40, 20},
                                                   {100, 40, 0},
                                                   {120, 60, 0},
                                                   {140, 80, 20},
                                                   {160, 100, 40},
                                                   {180, 80, 60},
                                                   {160, 60, 80},
                                                   {140, 40, 100},
                                                   {120, 20, 80}}};

// Row before column, as the tile layers are indexed. These tiles equal the ones kIntoBuilding uses
// for the same buildings in ArrivalTable.cpp, so moving an entrance means changing both tables.
struct DoorTile {
  int building, y, x;
};
// Where a closing building leaves the player: its exit, facing south.
constexpr DoorTile kClosingDoors[] = {
    {BBOUTIQUE, 28, 10},
    {BSHOESHOP, 28, 25},
    {BCLOTHSHOP, 28, 35},
    {BJEWELLERY, 28, 45},
    {BCOSMETIC, 28, 55},
    {BBISTRO, 28, 50},
    {BCINEMA, 28, 10},
    {BTHEATRE, 28, 35},
    {BHYPERMARKET, 28, 4},
    {BBAKERY, 18, 33},
    {BCAKESHOP, 28, 25},
    {BDINER, 28, 40},
    {BBARBERSHOP, 28, 5},
    {BPAWNSHOP, 28, 15},
    {BCARSHOP, 18, 30},
    {BMOTORSHOP, 18, 50},
    {BDANCECLUB, 28, 6},
    {BBAR, 28, 25},
    {BSPA, 28, 36},
    {BYOGACLUB, 28, 6},
    {BGYMCLUB, 28, 26},
    {BMARTIALCLUB, 28, 46},
    {BBUSINESSSCHOOL, 28, 20},
    {BLAWSCHOOL, 28, 20},
    {BARTSCHOOL, 28, 20},
    {BTECHSCHOOL, 28, 20},
    {BBOOKSHOP, 28, 30},
    {BINTERNETCAFE, 28, 10},
    {BCOMPUTERSHOP, 28, 25},
    {BADAGENCY, 28, 16},
    {BLAWFIRM, 28, 46},
    {BNEWSPAPER, 28, 16},
    {BMODELAGENCY, 28, 15},
    {BFASHIONFIRM, 28, 46},
    {BBANK, 28, 5},
    {BMUTUALFIRM, 28, 25},
    {BSUSHI, 28, 30},
    {BCITYHALL, 28, 30},
};

// The building field also holds district codes, which lie below BBEACHRESORT. arrivalTile splits
// areas at the same border.
bool outdoors(const Player& p) { return p.building < BBEACHRESORT; }

// A slot emptied: its occupancy mark first, then its fields. Only its own
// mark goes: someone else standing on the tile keeps theirs.
void clearSlot(TileMap& map, int slot) {
  // The position is read before the fields are zeroed, because the occupancy mark has to be looked
  // up at the old tile.
  const int y = map.creatureTileY[slot], x = map.creatureTileX[slot];
  if (TileMap::cellAt(map.tileMapLayer4, y, x) == map.creatureID[slot]) TileMap::setCell(map.tileMapLayer4, y, x, 0);
  // An id of 0 is what marks a slot as empty for the loops in this file.
  map.creatureID[slot] = map.creatureTileY[slot] = map.creatureTileX[slot] = 0;
  map.direction[slot] = map.action[slot] = 0;
}

// Slots 1-24 holding one of the ids, or (keep true) holding anyone but them.
void clearPeople(TileMap& map, std::initializer_list<int> ids, bool keep) {
  // Starts at 1 because slot 0 is the player, who must survive every clearing.
  for (int s = 1; s < TOTALCREATURE; ++s) {
    if (map.creatureID[s] == 0) continue;
    // With keep false a listed id makes the two sides differ and is cleared; with keep true an
    // unlisted one does. Either way the rest stay.
    if (isOneOf(map.creatureID[s], ids) != keep) clearSlot(map, s);
  }
}

// In the first free slot from 1, or nobody when all are taken or someone
// (the player among them) already stands on the tile.
void placeInFreeSlot(TileMap& map, int id, int y, int x, int facing) {
  const int s = map.firstFreeSlot(1);
  // The grid check must come before the direct index into the layer below, which has no bounds
  // check of its own.
  if (s < 1 || !TileMap::onGrid(y, x)) return;
  if (map.tileMapLayer4[y][x] != 0) {
    log::line("clock: " + std::to_string(id) + " does not arrive at (" + std::to_string(y) + ", " + std::to_string(x) +
              "): the tile is taken by " + std::to_string(map.tileMapLayer4[y][x]));
    return;
  }
  map.placeCreature(s, id, y, x, facing, 0);
}

// The player's creature moved within the area, keeping the occupancy layer true.
void movePlayer(TileMap& map, int y, int x, int facing) {
  // The old mark goes before the coordinates are overwritten, and the new one is set last, so a
  // move onto the same tile still ends up marked. The new mark replaces that of anyone standing
  // there, though their slot keeps its position.
  TileMap::setCell(map.tileMapLayer4, map.creatureTileY[0], map.creatureTileX[0], 0);
  map.creatureTileY[0] = y;
  map.creatureTileX[0] = x;
  map.direction[0] = facing;
  map.action[0] = 0;
  TileMap::setCell(map.tileMapLayer4, y, x, TileMap::PLAYERCREATURE);
  map.alignAnchorTile("setup");
}

// Ends the activity and resets its frame to -1. The text comes back through tempString1, so it is
// cleared first; otherwise an older text could show if the query wrote nothing.
void turnOffTV(SVGainwright& game, const std::string& textID) {
  panel_parts::setVisible(game.dashboardPanel.get(), "stopButton", false);
  game.tempString1.clear();
  game.queryUIText(textID);
  panel_parts::setText(game.dashboardPanel.get(), "statusText", game.tempString1);
  if (game.myProfile.soundOn) game.removeAnyLoopingSound();
  game.activityFrame = -1;
  game.activity = 0;
}

}  // namespace

// Adds the minutes, then runs either the steps of the one hour crossed or the twilight check.
// Midnight only marks the new day; its rules run after the hour steps, when hour and day are
// already right. For example, 23:50 plus 20 minutes gives minute 10 and hour 24, which becomes
// 0:10 of the next day.
void SVGainwright::advanceTime(int advancedMinute) {
  if (!myPlayer) {
    log::line("clock: time passed before the player record exists, ignored");
    return;
  }
  // The carry handles one hour a call, and the clock never runs backwards.
  if (advancedMinute < 1) {
    log::line("clock: " + std::to_string(advancedMinute) + " minutes asked for, no time passes");
    return;
  }
  // From a minute of at most 59, 60 more gives 119, so taking 60 off once always brings it back
  // below 60. A larger step would need a loop over the hours.
  if (advancedMinute > 60) {
    log::line("clock: " + std::to_string(advancedMinute) + " minutes asked for, 60 pass");
    advancedMinute = 60;
  }
  Player& p = *myPlayer;
  newDayMarked = false;
  p.minute += advancedMinute;

  // A herbal effect lasts a number of calls, whatever each call's length.
  if (p.chemPeriod != 0) {
    // The effect's id is cleared together with its period, so no id remains once the period has
    // run out.
    p.chemPeriod = countDown(p.chemPeriod, TIMESLICE);
    if (p.chemPeriod <= 0) p.chemID = p.chemPeriod = 0;
  }

  if (p.minute >= 60) {
    p.minute -= 60;
    p.hour += 1;
    runSicknessCountdown();
    // Rolls at 3, 6 and so on up to 24. Midnight shows up here as 24, never as 0, because the hour
    // is reset further down.
    if (p.hour >= 3 && p.hour % 3 == 0) runRainRoll();
    if (p.hour == 7 || p.hour == 19) runDayNightSwap();
    if (!outdoors(p) && p.hour == buildingOpenHour) runOpeningHourStep();
    runHourlyArrivals();
    // Comes after the arrivals, so anyone who has just been placed is cleared out with the rest
    // when the building closes.
    if (!outdoors(p) && p.hour == buildingCloseHour) runClosingHourStep();
    // Must stay last among the hour steps: it turns 24 into 0, and a closing hour of 24 could not
    // match after that.
    if (p.hour >= 24) runMidnightStep();
  } else {
    runTwilightStep();
  }

  // The mark is dropped before the rules run, so they run once for each midnight.
  if (newDayMarked) {
    newDayMarked = false;
    runNewDayRules();
  }
  writeTime();
}

// Besides the labels, this leaves the month name in tempString1, the hour in tempString2 and the
// full time in tempString3, overwriting whatever a caller kept there.
void SVGainwright::writeTime() {
  if (!myPlayer) return;
  const Player& p = *myPlayer;
  const std::string minuteText = (p.minute < 10 ? "0" : "") + std::to_string(p.minute);
  // Hours 0 and 12 both read as 12, and 15 reads as 3. The am or pm is taken from the 24-hour
  // value, so 0:05 is 12:05 am and 12:05 is 12:05 pm.
  const int twelve = p.hour % 12 == 0 ? 12 : p.hour % 12;
  tempString2 = std::to_string(twelve);
  tempString3 = tempString2 + ":" + minuteText + (p.hour < 12 ? " am" : " pm");
  // A damaged record shows no name rather than reading past the tables.
  tempString1 = p.month >= 1 && p.month <= 12 ? kMonthNames[p.month - 1] : "";

  const DisplayObject* holder = nullptr;
  if (isOneOf(panel, {DASHBOARDPANEL, WORKPANEL, SCHOOLPANEL, EXPRESSIONPANEL}))
    holder = dashboardPanel.get();
  else if (panel == STOVEPANEL)
    holder = stovePanel.get();
  else if (panel == ASSETPANEL)
    holder = assetPanel.get();
  panel_parts::setText(holder, "timeText", tempString3);

  // The expression panel shares the dashboard's time label but is left out here, so its day, month
  // and year are not rewritten.
  if (isOneOf(panel, {DASHBOARDPANEL, WORKPANEL, SCHOOLPANEL})) {
    panel_parts::setText(dashboardPanel.get(), "dayText", p.day >= 1 && p.day <= 7 ? kDayNames[p.day - 1] : "");
    panel_parts::setText(dashboardPanel.get(), "monthText", tempString1);
    panel_parts::setText(dashboardPanel.get(), "yearText", std::to_string(p.year));
  }
}

void SVGainwright::writeHome() {
  if (!myPlayer) return;
  std::string id;
  switch (myPlayer->home) {
    case BFLATOLDA:
      id = "hFlat";
      break;
    case BAPARTMENT:
      id = "hApartment";
      break;
    case BCONDOMINIUM:
      id = "hCondo";
      break;
    case BTOWNHOUSEA:
      id = "hTownHouse";
      break;
    case BFLATCOVE:
      id = "hOFlat";
      break;
    case 0:
      id = "homeless";
      break;
    default:
      // Returns before any text is set, so the panel keeps the home line it had.
      log::line("clock: home " + std::to_string(myPlayer->home) + " has no home line");
      return;
  }
  tempString1.clear();
  queryJournal(id, 0);
  panel_parts::setText(statisticPanel.get(), "homeText", tempString1);
}

// ---- Hourly steps ----

void SVGainwright::runSicknessCountdown() {
  // Called once per hour crossed, so the period counts game hours. It stops at 0.
  if (myPlayer->sicknessPeriod > 0) --myPlayer->sicknessPeriod;
}

void SVGainwright::requestRetint() {
  if (!tileMap) {
    log::line("clock: a change of light before the tile world exists, nothing tinted");
    return;
  }
  // The flag is set before the load, and nothing in this file lowers it again.
  tileMap->lightCycle = true;
  tileMap->loadTilesetAssets(false);
}

// Runs four seconds of the emitter in advance, so that the rain is already falling when it first
// shows. At 30 frames a second that is 120 steps of 33 ms. The fallback of 30 also keeps a zero
// rate out of the division.
void SVGainwright::startRain() {
  if (!emitterHD || !rendererHD || !dashboardPanel) return;
  dashboardPanel->addChild(rendererHD);
  emitterHD->start();
  const int fps = gameFPS > 0 ? gameFPS : 30;
  for (int n = 0; n < 4 * fps; ++n) emitterHD->step(1000 / fps);
}

void SVGainwright::stepRain() {
  if (!emitterHD || !rendererHD) return;
  const std::int64_t t = runtime.clock.nowMs();
  // A negative rainStepMs means no step has been taken yet, so the first call only records the
  // time and moves nothing.
  const std::int64_t elapsed = rainStepMs < 0 ? 0 : t - rainStepMs;
  // Stored even while the rain is hidden. If it were not, the whole hidden time would count as
  // elapsed at the next showing.
  rainStepMs = t;
  // Only shown rain falls; a stopped emitter still lets its last drops land.
  // A long stall (a load, a dragged window) moves the drops by a quarter second at most.
  if (rendererHD->parent() == nullptr || elapsed <= 0) return;
  emitterHD->step(static_cast<int>(std::min<std::int64_t>(elapsed, 250)));
}

void SVGainwright::stopRain() {
  if (emitterHD) emitterHD->stop();
  // Detaches the renderer only from the dashboard; under another parent it stays. Once detached,
  // stepRain no longer moves the drops.
  if (rendererHD && dashboardPanel && rendererHD->parent() == dashboardPanel.get()) rendererHD->removeFromParent();
}

void SVGainwright::runRainRoll() {
  Player& p = *myPlayer;
  // The season gives up to 60 points and chance up to 40, with rain from 70. January's season of
  // 60 gives 36, so the draw must bring 34 of its 40: about 15 percent.
  const int r = static_cast<int>(runtime.random.next() * 40 + p.season / 100.0 * 60);
  const int wasRaining = p.raining;
  p.raining = r >= 70 ? 1 : 0;
  bool retint = false;
  if (p.raining != wasRaining) {
    // Outdoors the sky changes at once; indoors only the daytime rain hours show it.
    retint = isOneOf(p.hour, {9, 12, 15, 18}) || outdoors(p);
    if ((panel == DASHBOARDPANEL || panel == EXPRESSIONPANEL) && outdoors(p)) {
      if (p.raining == 1)
        startRain();
      else
        stopRain();
      // Runs after p.raining has changed, so the ambience is chosen for the new weather.
      if (myProfile.soundOn) {
        removeAnyLoopingSound();
        checkAmbience();
      }
    }
  }
  if (!retint) {
    // With no change of weather, the light still moves at fixed hours. Hour 6 counts only
    // outdoors, and 9 is missing because indoors it matters only when the rain has just started or
    // stopped.
    retint = outdoors(p) ? isOneOf(p.hour, {6, 12, 15, 18}) : isOneOf(p.hour, {12, 15, 18});
  }
  if (retint) requestRetint();
}

void SVGainwright::runDayNightSwap() {
  Player& p = *myPlayer;
  dayNightCycle = true;
  if (p.building == UMUSEUM) {
    dayNightCycle = false;  // one map for every hour
  } else {
    // Must precede the map load and the sound check below, since it sets activity back to 0 and
    // stops the looping sound.
    if (activity == ACTWATCHTV) turnOffTV(*this, "wTVOff");
    loadTMXFile();  // applied later as a day and night reload: the people stay
  }
  if (panel == DASHBOARDPANEL && outdoors(p) && p.raining == 0 && p.vehicleUsed == 0 && myProfile.soundOn) {
    removeAnyLoopingSound();
    checkAmbience();
  }
}

void SVGainwright::runOpeningHourStep() {
  Player& p = *myPlayer;
  // Kept because both the TV switch-off and the eviction below zero activity, while the status
  // text still depends on whether the player was asleep.
  const int runningActivity = activity;
  bool rentalEnded = false;
  if (p.building == BINTERNETCAFE && p.roomDailyOK) {
    p.roomDailyOK = false;
    rentalEnded = true;
    // Takes the open-door offset off the tile at row 4, column 2. The player is then put on row 5,
    // just below that door. This runs only while roomDailyOK is set, so the offset is not taken
    // off twice.
    if (tileMap) tileMap->tileMapLayer2[4][2] -= TileMap::openDoorOffset;
  }
  if (activity == ACTWATCHTV) turnOffTV(*this, "glitch");
  if (rentalEnded && tileMap) {
    movePlayer(*tileMap, 5, 2, SOUTH);
    activityFrame = -1;
    activity = 0;
    currentTarget = 0;
    ticketPurchased = false;
    if (panel == DASHBOARDPANEL) {
      panel_parts::setVisible(dashboardPanel.get(), "stopButton", false);
      showFrame(11, "pObstacle");
      tempString1.clear();
      queryUIText(runningActivity == ACTSLEEP ? "wakeUpWorker" : "shoveWorker");
      panel_parts::setText(dashboardPanel.get(), "statusText", tempString1);
    }
    showAvatarExpression("disappointed");
  }
  if (tileMap) tileMap->putCreatureTileMap(false, tempString5, moveToNewSector);
  // Any other running activity keeps its own sound. A TV just switched off has left activity at 0,
  // so the ambience comes back here.
  if (panel == DASHBOARDPANEL && myProfile.soundOn && (activity == 0 || activity == ACTWAIT)) {
    removeAnyLoopingSound();
    checkAmbience();
  }
}

void SVGainwright::runHourlyArrivals() {
  Player& p = *myPlayer;
  // Done in whatever area the player is in, and before the map check. The opening step runs
  // earlier in the hour, so an opening hour of 8 still finds the flag set.
  if (p.hour == 8) p.roomDailyOK = false;  // the room's door stays as it is
  if (!tileMap) return;
  TileMap& map = *tileMap;
  const int b = p.building;
  if (p.hour == 7 && b == SVFOREST && p.raining == 0) placeInFreeSlot(map, NPCRUDOLFO, 8, 30, SOUTH);
  // A new class period: the group of the last one makes way for the next.
  if (isOneOf(p.hour, {11, 14, 17, 20}) && isOneOf(b, {BBUSINESSSCHOOL, BLAWSCHOOL, BARTSCHOOL, BTECHSCHOOL})) {
    clearPeople(map,
                {NPCCEOAD, NPCCEOLAW, NPCCEOFASHION, NPCCEOMODEL, NPCMALEOFF1, NPCMALEOFF4, NPCRECEPTIONIST3, NPCRYUKU,
                 NPCSTUDENT1, NPCSTUDENT2, NPCSTUDENT3, NPCSTUDENT4, NPCSTUDENT5, NPCSTUDENT6},
                false);
    // Called after the clearing, so the slots of the old group are free for the new one.
    map.addTeacherStudent();
  }
  // Keep is true here: at 18 everyone but the listed people leaves the office.
  if (p.hour == 18 && isOneOf(b, {BADAGENCY, BLAWFIRM, BNEWSPAPER, BMODELAGENCY, BFASHIONFIRM}))
    clearPeople(map,
                {NPCCEOAD, NPCCEOLAW, NPCCEOFASHION, NPCCEOMODEL, NPCCATWALK, NPCRUNWAY, NPCTRAINER, NPCMODEL1,
                 NPCMODEL2, NPCNAOMI},
                true);
  if (p.hour == 18 && b == SVPARK) placeInFreeSlot(map, NPCZACH, 6, 40, NORTH);
  if (p.hour == 19 && b == SVFOREST) clearPeople(map, {NPCRUDOLFO, NPCTOURIST1, NPCTOURIST4}, false);
  if (p.hour == 20 && b == SVPARK && p.raining == 0) placeInFreeSlot(map, NPCMARIA, 7, 22, SOUTH);
}

void SVGainwright::runClosingHourStep() {
  Player& p = *myPlayer;
  const DoorTile* door = nullptr;
  for (const DoorTile& d : kClosingDoors)
    if (d.building == p.building) door = &d;
  if (!door || !tileMap) return;  // homes, all-night places and the rest stay open
  // A task whose last quarter hour ends at the closing time is done, not cut short.
  const bool taskDone = activity >= ACTCLIENTMEETING && activity <= ACTSHOWMEETING && p.jobTime >= maxJobTime;
  // The work is settled before activity is reset below, and before cutOff is read, so cutOff only
  // reports what is still running afterwards.
  if (taskDone) {
    writePunchTime();
    finishWorkTask();
  }
  const bool cutOff = activity != 0;
  // The work screen goes with the day's task; the class screen keeps its stop button.
  if (workSchedule && workScheduleShown) leaveWorkSchedule();
  TileMap& map = *tileMap;
  // A rented cafe room is the player's until its own hour.
  if (!(p.building == BINTERNETCAFE && p.roomDailyOK)) {
    // What was cut short leaves no share of itself on the progress icon.
    if (cutOff) showProgress(0);
    movePlayer(map, door->y, door->x, SOUTH);
    activity = 0;
    activityFrame = -1;
    ticketPurchased = false;
    showContextPlayer();
    // The finished day keeps its word on the status line over the cursor's.
    if (taskDone) {
      tempString1.clear();
      queryJob("workDone");
      panel_parts::setText(dashboardPanel.get(), "statusText", tempString1);
    }
  }
  // Everyone else leaves, even when the player stays in a rented room. It follows movePlayer on
  // purpose: if someone stood on the exit tile, the mark there is now the player's, and clearSlot
  // leaves it alone.
  for (int s = 1; s < TOTALCREATURE; ++s)
    if (map.creatureID[s] != 0) clearSlot(map, s);
  if (myProfile.soundOn) removeAnyLoopingSound();
}

void SVGainwright::runMidnightStep() {
  Player& p = *myPlayer;
  if (tileMap) {
    // Fast food places keep their staff through midnight. Elsewhere only the listed mirrors, taxis
    // and campfire stay.
    if (isOneOf(p.building, {BFASTFOODSTAR, BFASTFOODOLD, BFASTFOODPARK, BFASTFOODMETRO}))
      clearPeople(*tileMap, {NPCCASHIER1, NPCCASHIER2, NPCCASHIER3, NPCCASHIER4, NPCMANAGER, NPCWORKER4}, true);
    else
      clearPeople(*tileMap, {NPCMIRROR1, NPCMIRROR2, NPCTAXI1, NPCTAXI2, NPCTAXI3, NPCCAMPFIRE}, true);
  }
  if (myProfile.soundOn && activity == 0 && p.vehicleUsed == 0) removeAnyLoopingSound();
  rateWorkdayAtMidnight();  // still hour 24: the office is closing
  // The hour and day change only after the rating, which uses p.day to find the ending day's
  // entry.
  p.hour = 0;
  p.day += 1;
  newDayMarked = true;
}

void SVGainwright::rateWorkdayAtMidnight() {
  Player& p = *myPlayer;
  // The range test on day guards the array index after it, and limits rating to Monday to Friday.
  // A nonzero entry means the day is already rated and is not rated again.
  if (p.job == 0 || p.day < 1 || p.day > 5 || p.jobPerformance[p.day - 1] != 0) return;
  rateWorkPerformance();
}

void SVGainwright::runTwilightStep() {
  const Player& p = *myPlayer;
  // Compares exact minutes, so a step from 18:10 to 18:20 passes the quarter without a tint. 18:00
  // itself is covered by the rain roll, which always retints at that hour.
  if (p.hour == 18 && (p.minute == 15 || p.minute == 30 || p.minute == 45) && p.raining == 0) requestRetint();
}

// ---- New-day rules ----

void SVGainwright::runNewDayRules() {
  // The order matters: the week roll corrects the date first, then the voucher, headline and story
  // steps read it. Before the roll the day could be 8, which matches none of their dates.
  Player& p = *myPlayer;
  p.news = 0;
  soupKitchenEat = false;

  switch (p.home) {
    case BFLATOLDA:
      p.dueRent += HOMEFLATRENT;
      p.dueBill += HOMEFLATBILL;
      break;
    case BAPARTMENT:
      p.dueRent += HOMEAPARTMENTRENT;
      p.dueBill += HOMEAPARTMENTBILL;
      break;
    case BCONDOMINIUM:
      p.dueRent += HOMECONDORENT;
      p.dueBill += HOMECONDOBILL;
      break;
    case BTOWNHOUSEA:
      p.dueBill += HOMETOWNHOUSEBILL;
      break;
    default:
      break;  // the cove flat and no home owe nothing
  }
  p.jobTime = 0;

  // The new work schedule is assigned while day is still 8 and month still the old one;
  // runWeekRoll changes both afterwards.
  if (p.day >= 8) {
    rollWorkWeek();
    runWeekRoll();
  }
  chooseVoucherOfTheDay();
  chooseHeadlineOfTheDay();

  lateWork = workBreak = false;
  p.gymDailyOK = p.yogaDailyOK = p.danceDailyOK = p.spaDailyOK = false;
  p.randomEvent = 0;
  p.goodDeed = 0;
  // Counts new days. When the wait reaches 0, a visa stage of 1 becomes 2, or 2 becomes 3; other
  // stages are left as they are.
  if (p.workVisaPending > 0) {
    p.workVisaPending -= 1;
    if (p.workVisaPending == 0 && (p.workVisa == 1 || p.workVisa == 2)) p.workVisa += 1;
  }
  p.partTimeReveal = 0;
  p.noticeBoard = 0;
  p.errandHook = 0;  // an undelivered parcel lapses
  p.NPCTalk.fill(0);
  p.NPCAction.fill(0);
  runDailyStorySteps();
  populateTrash();
  populateMushroom();
}

void SVGainwright::rollWorkWeek() {
  // The week's tasks come from the career's own table; a fresh week is unrated.
  assignWorkSchedule();
}

// A month lasts one week of seven days, so each roll moves the month on and a year has 84 days.
void SVGainwright::runWeekRoll() {
  Player& p = *myPlayer;
  p.day = 1;
  p.month += 1;
  if (p.month >= 13) {
    p.month = 1;
    p.year += 1;
  }
  // Together with the wrap above, this keeps month within 1 to 12, so the table index below is in
  // range even for a damaged record.
  if (p.month < 1) {
    log::line("clock: month " + std::to_string(p.month) + " is not in the calendar, counted as 1");
    p.month = 1;
  }
  const MonthRow& row = kMonthTable[p.month - 1];
  p.economy = row.economy;
  p.crime = row.crime;
  p.season = row.season;

  // Prices of the new month. A code missing from the item list keeps its value.
  auto priceOf = [this](int item) {
    // The query answers through the member k. Setting it to -1 first lets the callers tell a
    // missing item from a real price, including a price of 0.
    k = -1;
    queryItemPrice(item);
    return k;
  };
  // The counter is the member i, so nothing called inside the loop may change it. The price must
  // also be copied out of k before k is used again for the weight.
  for (i = 0; i < static_cast<int>(Player::kListSlots); ++i) {
    const int gold = p.jewelType[i];
    if (isOneOf(gold, {ITEMGOLDNECK, ITEMGOLDBRACELET, ITEMGOLDRING, ITEMGOLDBAR})) {
      const std::int64_t price = priceOf(gold);
      k = 0;
      queryItemWeight(gold);
      // The value scales with weight: at a price of 500 for a piece of 10, a weight of 25 is worth
      // 1250. A piece of 0 is refused below, as it would be a divisor.
      const std::int64_t piece = k;
      if (price >= 0 && piece > 0)
        p.jewelValue[i] = static_cast<std::int64_t>(price * (static_cast<double>(p.jewelWeight[i]) / piece));
      else
        log::line("clock: no price or weight for item " + std::to_string(gold) + ", its value is kept");
    }
    const int share = p.moneyType[i];
    if (isOneOf(share,
                {ITEMMUNCHYSTOCK, ITEMSFCSTOCK, ITEMMUTUALSTOCK, ITEMBANKSTOCK, ITEMGASSTOCK, ITEMAPPLEZSTOCK})) {
      // The holding is counted in hundredths: 250 at a price of 40 is worth 100. Fractions are cut
      // off.
      const std::int64_t price = priceOf(share);
      if (price >= 0)
        p.moneyValue[i] = static_cast<std::int64_t>(price * (p.moneyWeight[i] / 100.0));
      else
        log::line("clock: no price for item " + std::to_string(share) + ", its value is kept");
    }
    const int vehicle = p.vehicleType[i];
    std::int64_t& value = p.vehicleValue[i];
    // Deeds take the listed price, while vehicles lose a fixed sum each month until they are at or
    // below their threshold. A scooter worth 12000 drops to 9500 and then stays there.
    if (isOneOf(vehicle, {ITEMSUBURBDEED, ITEMBEACHDEED, ITEMTOWNDEED})) {
      const std::int64_t price = priceOf(vehicle);
      if (price >= 0)
        value = price;
      else
        log::line("clock: no price for item " + std::to_string(vehicle) + ", its value is kept");
    } else if (vehicle == ITEMSCOOTER && value > 10000) {
      value -= 2500;
    } else if (vehicle == ITEMSMALLCAR && value > 100000) {
      value -= 15000;
    } else if (vehicle == ITEMSEDANCAR && value > 200000) {
      value -= 30000;
    } else if (vehicle == ITEMLUXURYCAR && value > 400000) {
      value -= 60000;
    }
  }
  p.documentID[DOCTREND - 1] = 0;  // the month's trend report goes back
  runWeeklyStorySteps();
}

void SVGainwright::runWeeklyStorySteps() {
  Player& p = *myPlayer;
  int& sarah = p.NPCQuest[NPCSARAH - 1];
  // Moves one stage a week and comes to rest at 25.
  if (sarah >= 9 && sarah <= 24) ++sarah;

  int& cecilia = p.NPCQuest[NPCCECILIA - 1];
  // The else-if chain allows one stage per week. Stages 6, 9 and 12 wait for April, June and
  // November, judged by the month just begun, and 4 does not move on here.
  if (cecilia == 2)
    cecilia = 3;
  else if (cecilia == 3)
    cecilia = 4;
  else if (cecilia == 6 && p.month == 4)
    cecilia = 7;
  else if (cecilia == 7)
    cecilia = 8;
  else if (cecilia == 9 && p.month == 6)
    cecilia = 10;
  else if (cecilia == 10)
    cecilia = 11;
  else if (cecilia == 12 && p.month == 11)
    cecilia = 13;
  else if (cecilia == 13)
    cecilia = 14;

  int& jeremy = p.NPCQuest[NPCJEREMY - 1];
  // Each of these stages moves on once, to 4, 8 or 12, and then waits for something other than the
  // week roll.
  if (jeremy == 3 || jeremy == 7 || jeremy == 11) ++jeremy;
}

void SVGainwright::chooseVoucherOfTheDay() {
  Player& p = *myPlayer;
  const int m = p.month, d = p.day;
  if (m == 1 && d == 1)
    p.promotion = PROMOSFC;
  else if (m == 2 && (d == 1 || d == 2))
    p.promotion = PROMONIGHT;
  else if (m == 3 && d == 1)
    p.promotion = PROMOCLOTH;
  else if (m == 3 && d == 2)
    p.promotion = PROMOJEWELLERY;
  else if (m == 4 && d == 1)
    p.promotion = PROMOCINEMA;
  else if (m == 4 && d == 2)
    p.promotion = PROMOTHEATER;
  else if (m == 8 && d == 5)
    p.promotion = PROMOGYM;
  else if (m == 8 && d == 6)
    p.promotion = PROMOSPA;
  else if (m == 8 && d == 7)
    p.promotion = PROMODANCE;
  else {
    // Drawn only when no fixed date matches. The draw runs from 1 to 100: up to 20 gives the
    // hypermarket, 21 to 40 SFC, and the remaining 60 percent no voucher.
    const int draw = static_cast<int>(runtime.random.next() * 100 + 1);
    p.promotion = draw <= 20 ? PROMOHYPERMART : draw <= 40 ? PROMOSFC : 0;
  }
}

void SVGainwright::chooseHeadlineOfTheDay() {
  Player& p = *myPlayer;
  struct Headline {
    int month, day, news;
  };
  // Each date appears once, so the order of the rows doesn't matter. Day 4 of March has no row, so
  // the opera below replaces no other headline.
  static constexpr Headline kHeadlines[] = {
      {1, 1, NEWSPETTYCRIME},      {1, 2, NEWSFOODFESTIVAL},  {1, 3, NEWSSFCPROTEST},    {1, 4, NEWSFINE1},
      {2, 1, NEWSBOOMING},         {2, 2, NEWSMARKETFIGHT},   {2, 3, NEWSFASHION},       {2, 4, NEWSBODYLAKE},
      {3, 1, NEWSDRYSEASON},       {3, 2, NEWSMODELFIGHT},    {3, 3, NEWSARTFESTIVAL},   {4, 1, NEWSDRYSEASON},
      {4, 2, NEWSSQUAREFIGHT},     {4, 6, NEWSCAMPFIGHT},     {5, 1, NEWSUNDERCITY},     {5, 2, NEWSNUDETOURIST},
      {6, 1, NEWSDRYSEASON},       {6, 2, NEWSCRAZYTAXI},     {7, 1, NEWSHIGHCRIME},     {7, 2, NEWSPERVERTBEATEN},
      {7, 4, NEWSNATIONAL},        {7, 7, NEWSREDFURY},       {8, 1, NEWSCHAOS},         {8, 2, NEWSRECESSION},
      {8, 3, NEWSBARFIGHT},        {9, 1, NEWSDEEPRECESSION}, {9, 2, NEWSDOCKPROTEST},   {10, 1, NEWSWETSEASON},
      {10, 2, NEWSSIGHTING},       {10, 4, NEWSSTUDENTMISS},  {10, 7, NEWSSTUDENTFOUND}, {11, 1, NEWSPLAGUE},
      {11, 2, NEWSRECOVERYNORMAL}, {11, 3, NEWSPATIENTFIGHT}, {12, 1, NEWSCATFISH},
  };
  p.news = 0;
  for (const Headline& h : kHeadlines)
    if (h.month == p.month && h.day == p.day) p.news = h.news;
  // The opera runs only once Mark's story has reached it.
  if (p.month == 3 && p.day == 4 && p.NPCQuest[NPCMARK - 1] == 4) p.news = NEWSOPERA;
}

// Runs after any week roll, so month and day are those of the new day. The tests are separate ifs,
// so a later one sees what an earlier one set.
void SVGainwright::runDailyStorySteps() {
  Player& p = *myPlayer;
  const int m = p.month, d = p.day;
  int& sarah = p.NPCQuest[NPCSARAH - 1];
  if (sarah == 1) sarah = 2;
  if (sarah == 3 && m == 2) sarah = 0;
  if (sarah == 4 && m == 3) sarah = 5;
  if (sarah == 6 && p.NPCPerception[NPCSARAH - 1] >= 21) sarah = 7;

  int& britney = p.NPCQuest[NPCBRITNEY - 1];
  if (britney == 4) britney = 5;
  // Stage 4 has already become 5 in the line above, so it escapes the reset in May.
  if (m == 5 && ((britney >= 1 && britney <= 3) || britney == 6)) britney = 0;
  if (britney == 7 && m == 6) britney = 8;

  int& mark = p.NPCQuest[NPCMARK - 1];
  if (mark == 4 && m == 6) mark = 5;

  int& alli = p.NPCQuest[NPCALLI - 1];
  if (alli <= 2 && m == 8) alli = 0;
  // Each step needs its own day of August, so the chain moves at most once a day. A stage reached
  // after its day has passed is not moved on by these lines that month.
  if (alli == 3 && m == 8 && d == 2) alli = 4;
  if (alli == 4 && m == 8 && d == 3) alli = 5;
  if (alli == 5 && m == 8 && d == 4) alli = 6;
  if (alli == 6 && m == 8 && d == 6) alli = 10;
  if (alli == 7 && m == 8 && d == 7) alli = 11;
  if (alli == 8 && m == 9) alli = 12;

  int& damien = p.NPCQuest[NPCDAMIEN - 1];
  if (damien == 1 && d == 1) damien = 2;

  int& asha = p.NPCQuest[NPCASHA - 1];
  if (asha == 1) asha = 2;
  // A stage 1 that has just become 2 is reset here on the same day if it is March.
  if (asha <= 4 && m == 3) asha = 0;
  if (asha == 7 && m == 4) asha = 8;
}

}  // namespace sv
