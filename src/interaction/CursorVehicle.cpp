// The driving finder: the tile ahead of the ridden vehicle, with the pump's
// and the vehicle dealer's prices, and the aim both cursor callers share.
#include <cstdint>
#include <string>

#include "engine/SVGainwright.h"
#include "interaction/CursorParts.h"
#include "platform/core/Log.h"
#include "platform/text/TextField.h"
#include "world/TileMap.h"

namespace sv {
namespace {

constexpr int kPumpWallA = 499;
constexpr int kPumpWallB = 500;

struct Ride {
  int trans;
  int item;
  int fullTank;
  std::int32_t Player::*fuel;
};

constexpr Ride kRides[] = {
    {TRANSSCOOTER, ITEMSCOOTER, SCOOTERMAXFUEL, &Player::scooterFuel},
    {TRANSSMALLCAR, ITEMSMALLCAR, SMALLCARMAXFUEL, &Player::smallCarFuel},
    {TRANSSEDANCAR, ITEMSEDANCAR, SEDANCARMAXFUEL, &Player::sedanCarFuel},
    {TRANSLUXURYCAR, ITEMLUXURYCAR, LUXURYCARMAXFUEL, &Player::luxuryCarFuel},
};

const Ride* rideOf(int vehicleUsed) {
  for (const Ride& r : kRides)
    if (r.trans == vehicleUsed) return &r;
  return nullptr;
}

// Six tenths cut toward zero, exact for every amount (a double would round
// the last cents of large values).
std::int64_t sixTenths(std::int64_t cents) { return cents / 10 * 6 + cents % 10 * 6 / 10; }

}  // namespace

void cursor_parts::aimAhead(SVGainwright& game) {
  const TileMap& m = *game.tileMap;
  const int y = m.creatureTileY[0], x = m.creatureTileX[0];
  int dy = 0, dx = 0;
  switch (m.direction[0]) {
    case NORTH:
      dy = -1;
      break;
    case EAST:
      dx = 1;
      break;
    case SOUTH:
      dy = 1;
      break;
    case WEST:
      dx = -1;
      break;
    // A walk may end on a diagonal step; the tile ahead is then the corner.
    case NORTHEAST:
      dy = -1;
      dx = 1;
      break;
    case SOUTHEAST:
      dy = 1;
      dx = 1;
      break;
    case SOUTHWEST:
      dy = 1;
      dx = -1;
      break;
    case NORTHWEST:
      dy = -1;
      dx = -1;
      break;
    default:
      break;
  }
  if (dy != 0 || dx != 0) {
    const bool inside = TileMap::onGrid(y + dy, x + dx);
    game.targetTileY = inside ? y + dy : y;
    game.targetTileX = inside ? x + dx : x;
  }
  if (!game.dashboardPanel) return;
  if (auto* t = dynamic_cast<TextField*>(game.dashboardPanel->findChild("tileYText")))
    t->setText("Y:" + std::to_string(game.targetTileY));
  if (auto* t = dynamic_cast<TextField*>(game.dashboardPanel->findChild("tileXText")))
    t->setText("X:" + std::to_string(game.targetTileX));
}

void SVGainwright::showContextVehicle() {
  if (!tileMap || !myPlayer) return;
  cursor_parts::aimAhead(*this);
  const TileMap& m = *tileMap;
  const int y = targetTileY, x = targetTileX;
  const Ride* ride = rideOf(myPlayer->vehicleUsed);
  if (!ride) {
    log::line("cursor: the driving finder ran with vehicle " + std::to_string(myPlayer->vehicleUsed) +
              ", answered as an obstacle");
    showObstacle();
  } else if (!TileMap::onGrid(y, x)) {
    log::line("cursor: the tile ahead (" + std::to_string(y) + ", " + std::to_string(x) + ") is off the grid");
    showObstacle();
  } else if (cursor_parts::bareGround(m, y, x)) {
    currentTarget = 0;
    tempString1.clear();
    const bool icon = frameBD[11] != nullptr;
    switch (ride->trans) {
      case TRANSSCOOTER:
        if (icon) showFrame(11, "pScooter");
        break;
      case TRANSSMALLCAR:
        if (icon) showFrame(11, "pCSmall");
        break;
      case TRANSSEDANCAR:
        if (icon) showFrame(11, "pCSedan");
        break;
      default:
        if (icon) showFrame(11, "pCLux");
        break;
    }
    if (ride->trans == TRANSSCOOTER)
      cursor_parts::queryScooterHint(*this);
    else
      cursor_parts::queryCarHint(*this);
    writeCursorStatus();
  } else if (const int wall = m.tileMapLayer2[y][x]; wall == kPumpWallA || wall == kPumpWallB) {
    currentTarget = ACTREFUEL;
    if (frameBD[11]) showFrame(11, "pRefuel");
    tempString1.clear();
    if (ride->trans == TRANSSCOOTER)
      queryUIText("rScooRUI");
    else
      queryUIText("rCarRUI");
    queryRefuelPrice();
    writeCursorStatus(dollarText(k));
  } else if (m.tileMapLayer4[y][x] == NPCMANNY) {
    currentTarget = ACTSELLTRANSPORT;
    if (frameBD[11]) showFrame(11, "pPay");
    tempString1.clear();
    switch (ride->trans) {
      case TRANSSCOOTER:
        queryUIText("sScooUI");
        break;
      case TRANSSMALLCAR:
        queryUIText("sSmaCarUI");
        break;
      case TRANSSEDANCAR:
        queryUIText("sSedCarUI");
        break;
      default:
        queryUIText("sLuxCarUI");
        break;
    }
    queryTransportPrice();
    writeCursorStatus(dollarText(transportSellPrice));
  } else {
    showObstacle();
  }
  // The marker follows the target as on foot, so a pump or the dealer ahead
  // is marked and a marker from before the ride does not linger on the road.
  showInteractionMarker();
}

void SVGainwright::queryRefuelPrice() {
  const Ride* ride = myPlayer ? rideOf(myPlayer->vehicleUsed) : nullptr;
  if (!ride) {
    k = 100;
    return;
  }
  // A tank read as over full or below empty prices as full or empty, never
  // as money back or more than a whole tank.
  std::int64_t missing = static_cast<std::int64_t>(ride->fullTank) - (*myPlayer).*(ride->fuel);
  if (missing < 0) missing = 0;
  if (missing > ride->fullTank) missing = ride->fullTank;
  // missing / 1000 litres at economy / 100 dollars each, in whole cents.
  k = missing * myPlayer->economy / 1000;
  if (k <= 0) k = 100;  // a full tank still costs the stop at the pump
}

void SVGainwright::queryTransportPrice() {
  const Ride* ride = myPlayer ? rideOf(myPlayer->vehicleUsed) : nullptr;
  // No slot holding the vehicle offers nothing rather than an older quote.
  transportSellPrice = 0;
  if (!ride) return;
  bool held = false;
  for (std::size_t s = 0; s < myPlayer->vehicleType.size(); ++s) {
    if (myPlayer->vehicleType[s] != ride->item) continue;
    held = true;
    const std::int64_t value = myPlayer->vehicleValue[s];
    if (value < 0) {
      log::line("cursor: vehicle slot " + std::to_string(s) + " is worth " + std::to_string(value) +
                " cents, offered 0");
      transportSellPrice = 0;
    } else {
      transportSellPrice = sixTenths(value);
    }
  }
  if (!held) log::line("cursor: no vehicle slot holds item " + std::to_string(ride->item) + ", offered 0");
}

}  // namespace sv
