// The outcome rows of the interaction: mounting a parked vehicle, leaving a
// building, entering one within its hours, the lockable interior doors, and
// the rows that start an activity or open a screen. Each place row checks
// that the tile still shows what the cursor offered, so a target left over
// from before a change acts on nothing.
#include <array>
#include <cstdint>
#include <string>

#include "engine/SVGainwright.h"
#include "platform/core/Log.h"
#include "platform/screens/PanelParts.h"
#include "world/TileMap.h"

namespace sv {

namespace {

// Carries out what the cursor offered: each entry point reads currentTarget and, where a place
// matters, the target tile, finds its row in a constant table and applies it to the player, the
// map and the panels. The checks run first, so a refused action leaves the map as it was. Members
// of the game carry values between calls: tempString5 tells loadNewBuilding which way to go,
// tempString1 receives queried texts, and the opening hours set on entering a building are
// compared again when the player asks for work or promotion. Starting an activity means setting
// activity and activityFrame; while activity is not 0, runActivityOutcome starts nothing else.
bool inRange(int v, int lo, int hi) { return v >= lo && v <= hi; }

// One row per kind of vehicle, so a single method can mount all four. The index into heads plus
// one must equal the direction constant: a small car showing 1028 matches index 1 and so faces
// direction 2, east.
struct Ride {
  std::int32_t target, trans, pose;
  // A pointer to the player's field that holds this kind's saved facing, so the shared code can
  // read and repair the right one.
  std::int32_t Player::*facing;
  std::int32_t firstCell, lastCell;   // the object ids of every cell of this kind of parked vehicle
  std::array<std::int32_t, 4> heads;  // the front cell facing north, east, south, west
  int sound;
};

// clang-format off
constexpr std::array<Ride, 4> kRides{{
    {ACTRIDESCOOTER,   TRANSSCOOTER,   ANIMSCOOTER,  &Player::scooterDirection,   1019, 1024, {1019, 1021, 1022, 1023}, SOUNDSCOOTER},
    {ACTRIDESMALLCAR,  TRANSSMALLCAR,  ANIMSMALLCAR, &Player::smallCarDirection,  1025, 1032, {1025, 1028, 1029, 1030}, SOUNDCAR},
    {ACTRIDESEDANCAR,  TRANSSEDANCAR,  ANIMSEDANCAR, &Player::sedanCarDirection,  1033, 1040, {1033, 1036, 1037, 1038}, SOUNDCAR},
    {ACTRIDELUXURYCAR, TRANSLUXURYCAR, ANIMLUXCAR,   &Player::luxuryCarDirection, 1041, 1048, {1041, 1044, 1045, 1046}, SOUNDCAR},
}};
// clang-format on

void stepBehind(int facing, int n, int& y, int& x) {
  // Moves the point n cells away from the way the vehicle faces; y grows to the south and x to the
  // east. Facing east at x = 10 with n = 2 gives x = 8. A facing that is no direction leaves the
  // point where it was.
  if (facing == NORTH) y += n;
  if (facing == EAST) x -= n;
  if (facing == SOUTH) y -= n;
  if (facing == WEST) x += n;
}

// Buildings open at every hour.
constexpr std::array<std::int32_t, 15> kAlwaysOpen{
    BFASTFOODSTAR, BFLATOLDA,  BFLATOLDB,   BFASTFOODOLD, B24HOURSHOP,  BCHURCH,        BFLATCOVE, BFASTFOODPARK,
    BINTERNETCAFE, BAPARTMENT, BTOWNHOUSEA, BTOWNHOUSEB,  BCONDOMINIUM, BFASTFOODMETRO, UMUSEUM};
// Buildings that keep the hours of the building list.
constexpr std::array<std::int32_t, 37> kKeepsHours{
    BBOUTIQUE,    BSHOESHOP,   BCLOTHSHOP,  BJEWELLERY,    BCOSMETIC,   BBISTRO,      BCINEMA,         BTHEATRE,
    BHYPERMARKET, BBAKERY,     BCAKESHOP,   BDINER,        BBARBERSHOP, BPAWNSHOP,    BCARSHOP,        BMOTORSHOP,
    BDANCECLUB,   BBAR,        BSPA,        BYOGACLUB,     BGYMCLUB,    BMARTIALCLUB, BBUSINESSSCHOOL, BLAWSCHOOL,
    BARTSCHOOL,   BTECHSCHOOL, BBOOKSHOP,   BCOMPUTERSHOP, BADAGENCY,   BLAWFIRM,     BNEWSPAPER,      BMODELAGENCY,
    BFASHIONFIRM, BBANK,       BMUTUALFIRM, BSUSHI,        BCITYHALL};

template <std::size_t N>
bool listed(const std::array<std::int32_t, N>& list, int code) {
  for (std::int32_t c : list)
    if (c == code) return true;
  return false;
}

// The open code is even and its closing code is the odd number after it, which lets switchDoorNow
// find the row from either. A new row needs an even openCode.
struct InteriorDoor {
  int openCode;  // closing is openCode + 1
  std::int32_t building;
  int y, x;
  bool home;  // closing it lets a visitor call
};

// A building may have more than one door, as BFLATOLDB does here, so the code alone picks the row;
// building and tile are then compared with it.
constexpr std::array<InteriorDoor, 6> kInteriorDoors{{
    {8000, BFLATOLDA, 15, 8, true},
    {8002, BAPARTMENT, 15, 8, true},
    {8004, BCONDOMINIUM, 15, 8, true},
    {8006, BTOWNHOUSEA, 26, 13, true},
    {8008, BFLATOLDB, 15, 51, false},  // the firm's office
    {8010, BFLATOLDB, 19, 51, false},  // the safe house
}};

// 917-919 count as closed doors, but 12 past them is no wall: they never open.
bool closedDoorWall(int wall) { return inRange(wall, 521, 532) || inRange(wall, 713, 716) || inRange(wall, 777, 780); }
// These ranges are the closed ones moved up by 12: 521 to 532 becomes 533 to 544, and 713 becomes
// 725. switchDoorNow moves a wall between the two sets by TileMap::openDoorOffset, so ranges and
// offset must change together.
bool openDoorWall(int wall) { return inRange(wall, 533, 544) || inRange(wall, 725, 728) || inRange(wall, 789, 792); }

// --- The activity rows ---

enum class Pose { None, Target, NapSeat, BelowTarget, TwoBelow, DeskChair, WorkTile };

// anim and facing are read for Target, BelowTarget, TwoBelow and DeskChair. NapSeat and WorkTile
// bring their own values, and None leaves the player where they stand.
struct TimedRow {
  int code;
  int slices;  // 0: open-ended
  Pose pose;
  int anim, facing;
};

// The activities the player may stop at will, with where they put the player.
// clang-format off
constexpr TimedRow kTimedRows[] = {
    {ACTSLEEP,           0,  Pose::Target,      ANIMSLEEP,   SOUTH},
    {ACTNAP,             0,  Pose::NapSeat,     ANIMWAIT,    SOUTH},
    {ACTPAINT,           0,  Pose::None,        0,           0},
    {ACTGARDENING,       0,  Pose::None,        0,           0},
    {ACTREFUEL,          0,  Pose::None,        0,           0},
    {ACTFISHING,         0,  Pose::None,        0,           0},
    {ACTEXERCISEFLOOR,   0,  Pose::Target,      ANIMDANCE1,  SOUTH},
    {ACTEXERCISEHOME,    0,  Pose::Target,      ANIMDANCE1,  SOUTH},
    {ACTEXERCISEGYM,     0,  Pose::Target,      ANIMDANCE1,  SOUTH},
    {ACTYOGASESSION,     0,  Pose::Target,      ANIMDANCE1,  SOUTH},
    {ACTDANCE,           0,  Pose::BelowTarget, ANIMDANCE1,  NORTH},
    {ACTMASSAGE,         0,  Pose::Target,      ANIMMASSAGE, SOUTH},
    {ACTWATCHTV,         0,  Pose::TwoBelow,    ANIMWAIT,    NORTH},
    {ACTREADBOOK,        0,  Pose::DeskChair,   ANIMWORK,    NORTH},
    {ACTRENTHOME,        4,  Pose::None,        0,           0},
    {ACTSETHOME,         4,  Pose::None,        0,           0},
    {ACTPLAYGAMECAFE,    4,  Pose::None,        0,           0},
    {ACTPLAYGAMEPRIVATE, 4,  Pose::None,        0,           0},
    {ACTPLAYGAMEHOME,    4,  Pose::None,        0,           0},
    {ACTAPPLYWORKVISA,   4,  Pose::None,        0,           0},
    {ACTAPPLYJOB,        4,  Pose::None,        0,           0},
    {ACTPARTTIME,        16, Pose::WorkTile,    0,           NORTH},
    {ACTWATCHMOVIE,      6,  Pose::None,        0,           0},
    {ACTWATCHSHOW,       6,  Pose::None,        0,           0},
    {ACTWAITBUS,         0,  Pose::Target,      ANIMWAIT,    SOUTH},
};
// clang-format on

const TimedRow* timedRow(int code) {
  // A null result is no error: it sends runActivityOutcome on to its next table. A code listed in
  // two tables would be served by the first one asked.
  for (const TimedRow& r : kTimedRows)
    if (r.code == code) return &r;
  return nullptr;
}

// Started without the stop button: the next slice does the whole job.
constexpr std::array<std::int32_t, 20> kQuietStarts{
    ACTPAYRENT,       ACTPAYBILL,    ACTWAIT,    ACTPAYTUITION,   ACTSOUPKITCHEN, ACTPAYDAILYACCESS, ACTNOTICEBOARD,
    ACTSELLTRANSPORT, ACTCOLLECTPAY, ACTQUITJOB, ACTRUMMAGETRASH, ACTJERRYSCOO,   ACTJERRYSMALL,     ACTJERRYSEDAN,
    ACTJERRYLUXURY,   ACTMUSHROOM,   ACTLOTTERY, ACTSHOWERBATH,   ACTWASHHAND,    ACTCLAIMVOUCHER};

// Takes the object id on layer 3 of the seat's tile. An id outside the list, including the 0 used
// when there is no map, makes the nap face north.
bool napFacesSouth(int gid) {
  for (int g : {929, 931, 933, 935, 937, 938, 941, 942, 945, 946})
    if (g == gid) return true;
  return false;
}

// Waiting turns south on two more ids than napping does: on 949 a nap faces north while a wait
// faces south.
bool waitFacesSouth(int gid) { return napFacesSouth(gid) || gid == 949 || gid == 950; }

struct PartTimeTile {
  std::int32_t building;
  int y, x;
};

// The player is put on this fixed tile, not on the tile that was clicked. A building without a row
// cannot start part-time work, so a new workplace needs one here.
constexpr std::array<PartTimeTile, 7> kPartTimeTiles{{
    {BFASTFOODSTAR, 6, 4},
    {BFASTFOODOLD, 6, 4},
    {BFASTFOODPARK, 6, 4},
    {BFASTFOODMETRO, 6, 4},
    {BBISTRO, 6, 46},
    {BDINER, 6, 35},
    {BSUSHI, 6, 25},
}};

const PartTimeTile* partTimeTileOf(int building) {
  for (const PartTimeTile& t : kPartTimeTiles)
    if (t.building == building) return &t;
  return nullptr;
}

enum class ScreenKind { Store, Sell, Furniture, Cloth, Stash, Stove };

// The steps in runActivityOutcome follow a fixed order: voucher, dashboard, shelf, then the panel.
// A shelf of 0 leaves shelfMode at its former value.
struct ScreenRow {
  int code;
  ScreenKind screen;
  int shelf;  // 0: the screen needs none
  bool removeDashboard;
  bool voucherFirst;  // the voucher of the day is claimed before the till opens
};

// clang-format off
constexpr ScreenRow kScreenRows[] = {
    {ACTFURNITURE,     ScreenKind::Furniture, 0, true,  false},
    {ACTCHANGECLOTH,   ScreenKind::Cloth,     0, false, false},
    {ACTBUYFOOD,       ScreenKind::Store,     5, true,  true},
    {ACTBUYMEAL,       ScreenKind::Store,     5, true,  true},
    {ACTBUYTOILET,     ScreenKind::Store,     6, true,  true},
    {ACTBUYALCOHOL,    ScreenKind::Store,     6, true,  true},
    {ACTBUYJEWELLERY,  ScreenKind::Store,     2, true,  false},
    {ACTBUYSCOOTER,    ScreenKind::Store,     3, true,  false},
    {ACTBUYCAR,        ScreenKind::Store,     3, true,  false},
    {ACTINVESTSTOCK,   ScreenKind::Store,     1, true,  false},
    {ACTSAVECASH,      ScreenKind::Store,     1, true,  false},
    {ACTSELLSTOCK,     ScreenKind::Sell,      1, true,  false},
    {ACTWITHDRAWCASH,  ScreenKind::Sell,      1, true,  false},
    {ACTSELLJEWELLERY, ScreenKind::Sell,      2, true,  false},
    {ACTRECYCLE,       ScreenKind::Sell,      4, true,  false},
    {ACTSELLFISH,      ScreenKind::Sell,      5, true,  false},
    {ACTBUYCLOTH,      ScreenKind::Store,     7, true,  false},
    {ACTPUTSTASH,      ScreenKind::Stash,     0, true,  false},
    {ACTCOOK,          ScreenKind::Stove,     0, true,  false},
};
// clang-format on

const ScreenRow* screenRow(int code) {
  for (const ScreenRow& r : kScreenRows)
    if (r.code == code) return &r;
  return nullptr;
}

constexpr std::array<std::int32_t, 4> kFastFood{BFASTFOODSTAR, BFASTFOODOLD, BFASTFOODPARK, BFASTFOODMETRO};

// " 9:00 am." up to noon, " 6:00 pm." after it.
std::string hourText(int hour) {
  // The text begins with a space because callers append it straight to the end of a sentence.
  if (hour <= 12) return " " + std::to_string(hour) + ":00 am.";
  return " " + std::to_string(hour - 12) + ":00 pm.";
}

// Shows a job text with an optional ending and sets the avatar's face. tempString1 is emptied
// before the query so that nothing left from an earlier text can show up in this one.
void refuseWithJobText(SVGainwright& g, const char* textID, const std::string& suffix, const char* face) {
  g.tempString1.clear();
  g.queryJob(textID);
  panel_parts::setText(g.dashboardPanel.get(), "statusText", g.tempString1 + suffix);
  g.showAvatarExpression(face);
}

}  // namespace

// Mounts in a fixed order once all checks have passed: player state, parked picture, player, body,
// stop button, sound. The parked cells are cleared and the player placed before the body creatures
// look for room behind.
void SVGainwright::rideVehicleNow() {
  if (!myPlayer || !tileMap) return;
  Player& p = *myPlayer;
  TileMap& m = *tileMap;
  const Ride* ride = nullptr;
  for (const Ride& r : kRides)
    if (r.target == currentTarget) ride = &r;
  if (!ride) return;
  const int y = targetTileY, x = targetTileX;
  // A vehicleUsed other than 0 means the player already rides something. The grid test must come
  // before the layers are indexed with y and x below.
  if (p.vehicleUsed != 0 || !TileMap::onGrid(y, x)) {
    log::line("interaction: cannot mount a vehicle now, nothing done");
    return;
  }
  // The front cell tells which way the vehicle stands, should the saved facing be lost.
  int shown = 0;
  // Only a front cell counts; the other cells of the same vehicle leave shown at 0 and the mount
  // is refused.
  for (int d = 0; d < 4; ++d)
    if (m.tileMapLayer3[y][x] == ride->heads[static_cast<std::size_t>(d)]) shown = d + 1;
  if (shown == 0) {
    log::line("interaction: no vehicle of that kind stands at (" + std::to_string(y) + ", " + std::to_string(x) +
              ") any more, nothing done");
    return;
  }
  // The player may already stand on the front cell; any other creature there blocks the mount.
  if (m.tileMapLayer4[y][x] != 0 && m.tileMapLayer4[y][x] != TileMap::PLAYERCREATURE) {
    log::line("interaction: someone stands on the vehicle, nothing done");
    return;
  }
  // A valid saved facing is used even if the map shows another; the map's answer only replaces a
  // value outside NORTH to WEST, and is then written back to the player.
  int facing = p.*(ride->facing);
  if (facing < NORTH || facing > WEST) {
    log::line("interaction: the vehicle's saved facing " + std::to_string(facing) + " is no direction; it faces " +
              std::to_string(shown) + " on the map");
    facing = shown;
    p.*(ride->facing) = facing;
  }
  // A car covers its front and two cells behind it, a scooter its front and one, which sets the
  // length of both loops below.
  const bool car = ride->trans != TRANSSCOOTER;
  // 1.
  p.vehicleUsed = ride->trans;
  // Mounting ends whatever activity was under way.
  activity = 0;
  activityFrame = -1;
  // 2. The parked picture goes: its front, and along the row the cells behind it.
  m.tileMapLayer3[y][x] = 0;
  // Facing north or south, only the front cell is cleared. A car facing east with its front at x =
  // 10 also loses the cells at x = 9 and 8.
  if (facing == EAST || facing == WEST) {
    for (int n = 1; n <= (car ? 2 : 1); ++n) {
      int cy = y, cx = x;
      stepBehind(facing, n, cy, cx);
      // The id range keeps the loop from wiping some other kind of object that lies behind the
      // vehicle.
      if (TileMap::onGrid(cy, cx) && inRange(m.tileMapLayer3[cy][cx], ride->firstCell, ride->lastCell))
        m.tileMapLayer3[cy][cx] = 0;
    }
  }
  // 3.
  placePlayerNow(y, x, facing, ride->pose);
  // 4. The body follows in free slots; a cell off the grid or taken leaves it out.
  const std::array<std::int32_t, 2> bodies{NPCMIRROR1, NPCMIRROR2};
  for (int n = 1; n <= (car ? 2 : 1); ++n) {
    int by = y, bx = x;
    stepBehind(facing, n, by, bx);
    // The slot is looked up afresh for each piece, since placing the first one uses up a free
    // slot.
    const int slot = m.firstFreeSlot(0);
    if (slot < 0 || !TileMap::onGrid(by, bx) || m.tileMapLayer4[by][bx] != 0) {
      log::line("interaction: no room for the vehicle's body at (" + std::to_string(by) + ", " + std::to_string(bx) +
                "), mounted without it");
      // Stopping at the first blocked cell keeps the body joined to the front: a second piece is
      // never placed with a gap before it. The player stays mounted either way.
      break;
    }
    m.placeCreature(slot, bodies[static_cast<std::size_t>(n - 1)], by, bx, facing, ride->pose);
  }
  // 5.
  panel_parts::setVisible(dashboardPanel.get(), "stopButton", true);
  // 6.
  if (myProfile.soundOn) {
    // The old loop is taken away first so that it does not play on under the engine.
    removeAnyLoopingSound();
    startLoopingSound(ride->sound, 100);
  }
}

// Building codes below BBEACHRESORT are districts, the outdoors, so there is nothing to leave
// there.
void SVGainwright::leaveBuildingNow() {
  if (!myPlayer) return;
  if (myPlayer->building < BBEACHRESORT) {
    log::line("interaction: a way out offered in a district, nothing done");
    return;
  }
  // Must be set before loadNewBuilding, which takes no argument and is called for both leaving and
  // entering.
  tempString5 = "goOutsideBuilding";
  loadNewBuilding();
}

// The target code is itself the code of the building. Three cases follow: always open goes
// straight in, listed hours are checked against the clock, and a code in neither list is refused.
void SVGainwright::enterBuildingNow() {
  if (!myPlayer) return;
  const Player& p = *myPlayer;
  const int code = currentTarget;
  if (p.building >= BBEACHRESORT) {
    log::line("interaction: a street door offered inside a building, nothing done");
    return;
  }
  if (!listed(kAlwaysOpen, code)) {
    if (!listed(kKeepsHours, code)) {
      log::line("interaction: building " + std::to_string(code) + " cannot be entered");
      return;
    }
    targetBuilding = code;
    const int oldOpen = buildingOpenHour, oldClose = buildingCloseHour;
    // The -1 marks an hour as not found. Without it, the hours of the building looked up before
    // would pass for this one's.
    buildingOpenHour = buildingCloseHour = -1;
    writeBuildingDayHour();
    if (buildingOpenHour < 0 || buildingCloseHour < 0) {
      // Without known hours the door is not held shut.
      log::line("interaction: no hours for building " + std::to_string(code) + " in the building list; let in");
      // Only the half that is still missing gets its former value back, so no -1 stays behind for
      // later comparisons with the clock.
      if (buildingOpenHour < 0) buildingOpenHour = oldOpen;
      if (buildingCloseHour < 0) buildingCloseHour = oldClose;
    } else if (p.hour < buildingOpenHour || p.hour >= buildingCloseHour) {
      // The opening hour counts as open and the closing hour does not: with 9 to 17, hours 9 to 16
      // let the player in.
      tempString1.clear();
      queryUIText("buildingClose");
      writeCursorStatus();
      sayNo();
      return;
    }
  }
  tempString5 = "goInsideBuilding";
  loadNewBuilding();
}

// Opens or closes one interior door by changing its wall tile on layer 2. The row, the player's
// building and the target tile must all agree, and the wall must be in the expected state, before
// anything changes.
void SVGainwright::switchDoorNow() {
  if (!myPlayer || !tileMap) return;
  TileMap& m = *tileMap;
  const int code = currentTarget;
  // Rounds down to the even code: 8005 gives 8004, the row of the BCONDOMINIUM door, and since
  // 8005 differs from 8004 it means closing.
  const int openCode = code - code % 2;
  const InteriorDoor* door = nullptr;
  for (const InteriorDoor& d : kInteriorDoors)
    if (d.openCode == openCode) door = &d;
  if (!door || door->building != myPlayer->building || door->y != targetTileY || door->x != targetTileX) {
    log::line("interaction: door code " + std::to_string(code) + " does not belong to this tile, nothing done");
    return;
  }
  // A reference into the map, so the additions and subtractions below change the tile itself.
  int& wall = m.tileMapLayer2[door->y][door->x];
  const bool opening = code == openCode;
  if (opening) {
    // Before the partner has been met the office door leads to her call instead.
    if (code == 8008 && (myPlayer->dialogHook == 997 || myPlayer->dialogHook == 999)) {
      runConversationOutcome();
      return;
    }
    // Without this check, a second opening would add the offset twice and leave a tile that is no
    // door at all.
    if (!closedDoorWall(wall)) {
      log::line("interaction: the wall at the door is " + std::to_string(wall) + ", not a closed door; left as it is");
      return;
    }
    wall += TileMap::openDoorOffset;
    if (myProfile.soundOn) playSound("DoorOpenSound");
  } else {
    if (!openDoorWall(wall)) {
      log::line("interaction: the wall at the door is " + std::to_string(wall) + ", not an open door; left as it is");
      return;
    }
    // Nobody is shut into the frame.
    if (m.tileMapLayer4[door->y][door->x] != 0) {
      sayNo();
      return;
    }
    wall -= TileMap::openDoorOffset;
    if (myProfile.soundOn) playSound("DoorCloseSound");
  }
  // The cursor at once offers the other way.
  showContextPlayer();
  if (!opening && door->home) checkVisitor();
}

// Nobody calls on the player at home yet; the hook stays so closing the door keeps its place.
void SVGainwright::checkVisitor() {}

// Tries the code against the timed rows, the quiet starts and the screen rows in turn, and leaves
// the rest to the switch at the end. The first table that knows the code handles it and returns.
void SVGainwright::runActivityOutcome() {
  if (!myPlayer) return;
  // Nothing opens over an activity that is still running.
  if (activity != 0) {
    log::line("interaction: activity " + std::to_string(activity) + " still runs; " + std::to_string(currentTarget) +
              " not started");
    return;
  }
  Player& p = *myPlayer;
  const int code = currentTarget;
  const int y = targetTileY, x = targetTileX;
  const bool outdoors = p.building < BBEACHRESORT;
  // Read before the player is moved; it decides which way a nap or a wait faces.
  const int seatGid = tileMap ? TileMap::cellAt(tileMap->tileMapLayer3, y, x) : 0;

  if (const TimedRow* row = timedRow(code)) {
    switch (row->pose) {
      case Pose::Target:
        placePlayerNow(y, x, row->facing, row->anim);
        break;
      case Pose::NapSeat:
        placePlayerNow(y, x, napFacesSouth(seatGid) ? SOUTH : NORTH, ANIMWAIT);
        break;
      case Pose::BelowTarget:
        // One row south of the target, so that the row's north facing looks at it. For a target at
        // (10, 5), dancing puts the player at (11, 5), watching television at (12, 5) and reading
        // at (11, 6).
        placePlayerNow(y + 1, x, row->facing, row->anim);
        break;
      case Pose::TwoBelow:
        placePlayerNow(y + 2, x, row->facing, row->anim);
        break;
      case Pose::DeskChair:
        placePlayerNow(y + 1, x + 1, row->facing, row->anim);
        break;
      case Pose::WorkTile: {
        const PartTimeTile* tile = partTimeTileOf(p.building);
        if (!tile) {
          log::line("interaction: no part-time work tile in building " + std::to_string(p.building) + ", not started");
          // Returns before activity is set, so the player is left free to start something else.
          return;
        }
        placePlayerNow(tile->y, tile->x, NORTH, 0);
        break;
      }
      case Pose::None:
        break;
    }
    if (code == ACTNAP) napCounter = 0;
    // Each tour starts without the marks of one broken off before.
    if (code == ACTRENTHOME) tempString4.clear();
    // Both counters start at the same number, for example 16 for part-time work. Open-ended rows
    // touch neither.
    if (row->slices > 0) activityTimeSlice = totalTimeSlice = row->slices;
    activity = code;
    activityFrame = 0;
    panel_parts::setVisible(dashboardPanel.get(), "stopButton", true);
    if (code == ACTWAITBUS) {
      // The path is set before the taxi is added to the map.
      setTaxiPath();
      if (tileMap) tileMap->addTaxi();
    }
    return;
  }

  if (listed(kQuietStarts, code)) {
    if (code == ACTWAIT) {
      // The condition joins both parts before choosing: outdoors a wait faces south whatever the
      // seat, while indoors the seat's id decides.
      const int facing = outdoors || waitFacesSouth(seatGid) ? SOUTH : NORTH;
      placePlayerNow(y, x, facing, ANIMWAIT);
    }
    activity = code;
    activityFrame = 0;
    return;
  }

  if (const ScreenRow* row = screenRow(code)) {
    // A claimed voucher uses up this action and the store stays shut. The claim clears the
    // promotion, so the next try opens the store.
    if (row->voucherFirst && claimVoucherOfTheDay()) return;
    // Must follow the voucher claim, which writes its message on the dashboard.
    if (row->removeDashboard) removeDashboardPanel();
    // Set before the panel runs, since the store and sell screens are shared by several shelves
    // and get no argument.
    if (row->shelf > 0) shelfMode = row->shelf;
    switch (row->screen) {
      case ScreenKind::Store:
        runStorePanel();
        break;
      case ScreenKind::Sell:
        runSellPanel();
        break;
      case ScreenKind::Furniture:
        runFurniturePanel();
        break;
      case ScreenKind::Cloth:
        showChangeCloth();
        break;
      case ScreenKind::Stash:
        runStashPanel();
        break;
      case ScreenKind::Stove:
        runStovePanel();
        break;
    }
    return;
  }

  // These codes leave activity unchanged here and hand over to a method of their own.
  switch (code) {
    case ACTATTENDCLASS:
      if (myProfile.soundOn) removeAnyLoopingSound();
      showClassSchedule();
      return;
    case ACTWORK:
      askForWork();
      return;
    case ACTASKPROMOTION:
      askForPromotion();
      return;
    case ACTLEAVECITY:
      showConfirm();
      return;
    case ACTCAMPFIRE:
      switchLightCamp();
      return;
    default:
      log::line("interaction: activity " + std::to_string(code) + " has no row");
      return;
  }
}

// Credits the promotion that fits the building and returns true, or changes nothing and returns
// false. It uses myPlayer unchecked, so the caller must have made sure there is a player, as
// runActivityOutcome does.
bool SVGainwright::claimVoucherOfTheDay() {
  Player& p = *myPlayer;
  const bool fastFood = listed(kFastFood, p.building);
  // Points at the balance to credit; still null after both cases means that no promotion applies
  // here.
  std::int64_t* balance = nullptr;
  const char* textID = nullptr;
  std::int64_t amount = 0;
  if (fastFood && p.promotion == PROMOSFC) {
    balance = &p.promoSFC;
    textID = "getVouSFC";
    amount = 2000;
  } else if (p.building == BHYPERMARKET && p.promotion == PROMOHYPERMART) {
    balance = &p.promoHyperMart;
    textID = "getVouHyper";
    amount = 3000;
  }
  if (!balance) return false;
  *balance += amount;
  // Clearing the promotion keeps the same voucher from being credited a second time.
  p.promotion = 0;
  tempString1.clear();
  queryUIText(textID);
  panel_parts::setText(dashboardPanel.get(), "statusText", tempString1);
  if (myProfile.soundOn) playSound("MoneySound");
  return true;
}

// Shows the work schedule if every condition holds, otherwise names the first reason that fails.
// Like askForPromotion, it counts days 1 to 5 as weekdays and relies on the caller for a valid
// myPlayer.
void SVGainwright::askForWork() {
  const Player& p = *myPlayer;
  const bool weekday = p.day >= 1 && p.day <= 5;
  // Reset so that a limit from an earlier day cannot linger; at the weekend setMaxJobTime is not
  // called and the limit stays 0.
  maxJobTime = 0;
  j = 0;
  if (weekday) setMaxJobTime();
  if (weekday && p.hour >= buildingOpenHour && p.jobTime < maxJobTime && p.hour >= j) {
    if (myProfile.soundOn) removeAnyLoopingSound();
    showWorkSchedule();
    return;
  }
  // The weekend must be asked first: maxJobTime is then 0, so even a jobTime of 0 would otherwise
  // be answered as work already done.
  if (!weekday)
    refuseWithJobText(*this, "noWorkWeekend", "", "disappointed");
  else if (p.jobTime >= maxJobTime)
    refuseWithJobText(*this, "workDone", "", "happy");
  else if (p.hour < buildingOpenHour)
    refuseWithJobText(*this, "buildingO", hourText(buildingOpenHour), "disappointed");
  else
    refuseWithJobText(*this, "workEarly", hourText(j), "disappointed");
}

// Needs an economy below 180, a weekday and an hour within the building's hours, the closing hour
// excluded. The refusals below test the same conditions one by one to pick the fitting text.
void SVGainwright::askForPromotion() {
  const Player& p = *myPlayer;
  const bool weekday = p.day >= 1 && p.day <= 5;
  if (p.economy < 180 && weekday && buildingOpenHour <= p.hour && p.hour < buildingCloseHour) {
    showAskPromotionNow();
    return;
  }
  if (!weekday) {
    refuseWithJobText(*this, "promoWeek", "", "disappointed");
  } else if (p.economy >= 180) {
    refuseWithJobText(*this, "noPromoFroz", "", "disappointed");
  } else if (p.hour < buildingOpenHour) {
    // This text comes from queryUIText, not queryJob, so the steps of refuseWithJobText are
    // written out here.
    tempString1.clear();
    queryUIText("buildingC1");
    panel_parts::setText(dashboardPanel.get(), "statusText", tempString1 + hourText(buildingOpenHour));
    showAvatarExpression("disappointed");
  } else {
    // What remains is a weekday at or past the closing hour: with a close of 17, hour 17 already
    // lands here.
    refuseWithJobText(*this, "promoLate", "", "disappointed");
  }
}

}  // namespace sv
