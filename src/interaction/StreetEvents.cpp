// Chance meetings in the streets: a ring found on a park path, a thief at the
// Metro's towers, and the flu for a player caught in the rain with no
// hygiene left, which an umbrella keeps off. Each opens a short scene of the
// random-event speaker; what the scene offers is the scene's own.
#include <string>

#include "engine/SVGainwright.h"
#include "world/TileMap.h"

namespace sv {

namespace {

// A whole number from 1 to n, each as likely.
int drawOneTo(SVGainwright& g, int n) { return static_cast<int>(g.runtime.random.next() * n) + 1; }

// A good attitude makes the lucky find likelier and the theft rarer.
int attitudeShift(int attitude) {
  if (attitude <= 20) return -20;
  if (attitude <= 40) return -10;
  if (attitude <= 60) return 0;
  if (attitude <= 80) return 10;
  return 20;
}

bool inRange(int v, int lo, int hi) { return v >= lo && v <= hi; }

// The scene opens over the dashboard, which stays on the stage with its handlers.
void openScene(SVGainwright& g, const char* cue) {
  g.streetEventCue = cue;
  if (g.dashboardPanel) g.dashboardPanel->visible = false;
  g.panel = DIALOGPANEL;
  g.NPCIDDialog = NPCRANDOM;
  g.runDialogPanel(cue);
}

bool ringEvent(SVGainwright& g, int y, int x) {
  Player& p = *g.myPlayer;
  if (p.randomEvent != 0 || p.vehicleUsed != 0 || p.raining != 0) return false;
  if (!inRange(y, 6, 19) || !inRange(x, 8, 45) || !inRange(p.hour, 7, 18)) return false;
  if (drawOneTo(g, 50) + attitudeShift(p.attitude) < 45) return false;
  p.randomEvent = 1;
  g.activity = ACTWAIT;
  g.activityFrame = 0;
  g.advanceTime(TIMESLICE);
  g.deductEnergy();
  g.deductHunger();
  g.deductHygiene();
  if (g.activity == ACTFAINTED) return true;  // out cold, the ring stays in the grass
  openScene(g, "ringEvent");
  return true;
}

constexpr std::int64_t kTemptingCash = 100000;  // cents a thief notices
constexpr int kQuickEnough = 70;                // agility that keeps hold of the cash

bool snatchEvent(SVGainwright& g, int y, int x) {
  Player& p = *g.myPlayer;
  if (p.randomEvent != 0 || p.raining != 0 || y != 14 || !inRange(x, 3, 30)) return false;
  if (p.gender != 2 || p.economy < 160 || p.moneyValue[0] <= kTemptingCash || !inRange(p.hour, 7, 18)) return false;
  if (drawOneTo(g, 50) - attitudeShift(p.attitude) < 40) return false;
  p.randomEvent = 1;
  g.activity = ACTWAIT;
  g.activityFrame = 0;
  g.deductEnergy();
  g.deductHunger();
  g.deductHygiene();
  g.advanceTime(TIMESLICE);
  if (g.activity == ACTFAINTED) return true;  // the faint comes first; the scene does not open over it
  if (p.agility >= kQuickEnough) {
    openScene(g, "snatchEvent1");
  } else {
    p.moneyValue[0] = 1;  // the thief leaves the loose change
    openScene(g, "snatchEvent2");
  }
  return true;
}

}  // namespace

// After a tile that crossed no district link: the district's street event,
// else the flu roll.
void SVGainwright::runStreetEventsNow() {
  if (!myPlayer || !tileMap) return;
  const int area = myPlayer->building;
  if (area >= BBEACHRESORT) return;
  const int y = tileMap->creatureTileY[0], x = tileMap->creatureTileX[0];
  if (area == SVPARK && ringEvent(*this, y, x)) return;
  if (area == SVMETRO && snatchEvent(*this, y, x)) return;
  runFluEvent();
}

void SVGainwright::runFluEvent() {
  if (!myPlayer || !myItem) return;
  Player& p = *myPlayer;
  if (p.raining == 0 || p.sickness != SICKNONE) return;
  // One chance event a day: once one has struck, the rain brings no more.
  if (p.randomEvent != 0) return;
  const int r = p.hygiene <= 0 ? static_cast<int>(runtime.random.next() * 100) + p.endurance : 100;
  if (r >= 80) return;
  p.randomEvent = 1;
  bool umbrella = false;
  for (const std::int32_t item : myItem->equipType)
    if (item == ITEMUMBRELLA) {
      umbrella = true;
      break;
    }
  if (umbrella) {
    openScene(*this, "umbrellaEvent");
    return;
  }
  p.sickness = SICKFLU;
  p.sicknessPeriod = 48;
  openScene(*this, "fluEvent");
}

}  // namespace sv
