// What time and effort cost the player: energy, hunger, hygiene and morale,
// and the health lost to starving and bleeding. Every change is worked out in
// real numbers and stored cut toward zero; "below 0" is tested on what was
// stored, so a loss that leaves less than one whole unit below zero stores 0.
#include <algorithm>
#include <initializer_list>
#include <string>

#include "engine/CodeSets.h"
#include "engine/SVGainwright.h"
#include "platform/core/Log.h"
#include "platform/screens/PanelParts.h"

namespace sv {
namespace {

bool strenuous(int act) {
  return isOneOf(act, {ACTSHOWERBATH, ACTRENTHOME, ACTCOOK, ACTRUMMAGETRASH, ACTGARDENING, ACTEXERCISEFLOOR,
                       ACTEXERCISEHOME, ACTEXERCISEGYM, ACTYOGASESSION, ACTDANCE, ACTMASSAGE, ACTPHOTOSHOOTSESSION,
                       ACTRUNAWAYSHOW, ACTCATWALKREHEARSAL, ACTPHYSICALTRAINING, ACTPARTTIME});
}

// A shower is strenuous but washes; trash is its own, dirtier rate.
bool sweaty(int act) { return strenuous(act) && act != ACTSHOWERBATH && act != ACTRUMMAGETRASH; }
bool dirty(int act) { return act == ACTRUMMAGETRASH; }

bool quietLeisure(int act) {
  return isOneOf(act, {ACTWATCHTV, ACTREADBOOK, ACTREADBOOKLIBRARY, ACTPAINT, ACTPLAYGAMEHOME, ACTPLAYGAMECAFE,
                       ACTPLAYGAMEPRIVATE});
}

bool outing(int act) { return isOneOf(act, {ACTWATCHMOVIE, ACTWATCHSHOW, ACTYOGASESSION, ACTDANCE, ACTMASSAGE}); }
bool mildChore(int act) { return act == ACTRUMMAGETRASH || act == ACTATTENDCLASS; }

// Cut toward zero, as every need is stored.
int stored(double value) { return static_cast<int>(value); }

// The divisor of the body costs. A record damaged to 0 or less would divide by
// zero: it counts as 1, the smallest real endurance.
double enduranceOf(const Player& p) {
  if (p.endurance >= 1) return p.endurance;
  log::line("needs: endurance " + std::to_string(p.endurance) + " is not a real value, counted as 1");
  return 1;
}

bool dashboardOwnsBars(int panel) { return panel == DASHBOARDPANEL || panel == WORKPANEL || panel == SCHOOLPANEL; }

}  // namespace

void SVGainwright::drawNeedBar(const std::string& barName, double value, double maximum, bool onStove) {
  const DisplayObject* holder = onStove ? stovePanel.get() : dashboardPanel.get();
  auto* slider = dynamic_cast<Shape*>(panel_parts::find(panel_parts::find(holder, barName), "slider"));
  if (!slider || maximum <= 0) return;
  slider->width = std::clamp(static_cast<int>(value / maximum * 280), 0, 280);
}

void SVGainwright::writeNeedStatus(const std::string& text) {
  if (panel == DASHBOARDPANEL)
    panel_parts::setText(dashboardPanel.get(), "statusText", text);
  else if (panel == STOVEPANEL)
    panel_parts::setText(stovePanel.get(), "instructionText", text);
}

void SVGainwright::showNeedFace(const std::string& expression) {
  // An open popup takes the new face in place; otherwise it opens.
  if (panel == EXPRESSIONPANEL)
    showAvatarNow(expression);
  else
    showAvatarExpression(expression);
}

void SVGainwright::faintNow() {
  Player& p = *myPlayer;
  p.energy = 0;
  stopActivityNow();
  activity = ACTFAINTED;
  writeNeedStatus("Urgh...");
  showNeedFace("sleep");
  activityFrame = 0;  // the fainted activity starts ticking
}

void SVGainwright::deductEnergy() {
  if (!myPlayer) return;
  Player& p = *myPlayer;
  const int owner = panel;  // the bars stay under a face that opens now
  // Whole before the flu doubles it: 12.5 becomes 12, then 24.
  int charge = stored((strenuous(activity) ? 1500.0 : 750.0) / enduranceOf(p));
  if (p.sickness == SICKFLU) charge *= 2;
  p.energy -= charge;
  if (p.energy < 0) faintNow();
  if (dashboardOwnsBars(owner))
    drawNeedBar("energy", p.energy, 1000, false);
  else if (owner == STOVEPANEL)
    drawNeedBar("energy", p.energy, 1000, true);
}

void SVGainwright::deductEnergyWalk() {
  if (!myPlayer) return;
  Player& p = *myPlayer;
  const double charge = (p.sickness == SICKFLU ? 200.0 : 100.0) / enduranceOf(p);
  // The walker faints the player itself once energy is spent.
  p.energy = std::max(0, stored(p.energy - charge));
  drawNeedBar("energy", p.energy, 1000, false);
}

void SVGainwright::deductHunger() {
  if (!myPlayer) return;
  Player& p = *myPlayer;
  const double endurance = enduranceOf(p);
  const int owner = panel;
  p.hunger = stored(p.hunger - 1500.0 / endurance);
  if (p.hunger < 0) {
    p.hunger = 0;
    // Health stops at 0: the ending reads HP <= 0, and nothing below it means more.
    p.HP = std::max(0, p.HP - 10);
    if (owner == DASHBOARDPANEL) drawNeedBar("HP", p.HP, endurance * 10, false);
    // Asleep or out cold the player starves without waking.
    if (activity != ACTSLEEP && activity != ACTNAP && activity != ACTFAINTED) {
      activityFrame = -1;
      activity = 0;
      ticketPurchased = false;
      tempString1.clear();
      queryUIText("starve");
      writeNeedStatus(tempString1);
      showNeedFace("hungry");
    }
  }
  // A slice charges hunger alone; a wound is not this charge's business.
  const bool onStove = owner == STOVEPANEL;
  if (dashboardOwnsBars(owner) || onStove) {
    drawNeedBar("hunger", p.hunger, 2000, onStove);
    panel_parts::setText(onStove ? stovePanel.get() : dashboardPanel.get(), "hungerText", std::to_string(p.hunger));
  }
}

void SVGainwright::deductHungerWalk() {
  if (!myPlayer) return;
  Player& p = *myPlayer;
  const double endurance = enduranceOf(p);
  p.hunger = stored(p.hunger - 200.0 / endurance);
  if (p.hunger < 0) {
    p.hunger = 0;
    if (++hungryCounter >= 15) {
      hungryCounter = 0;
      p.HP = std::max(0, p.HP - 10);
      drawNeedBar("HP", p.HP, endurance * 10, false);
      tempString1.clear();
      queryUIText("starve");
      panel_parts::setText(dashboardPanel.get(), "statusText", tempString1);
      showNeedFace("hungry");
    }
  }
  if (p.bleeding > 0) {
    p.bleeding -= 1;
    if (p.bleeding == 45 || p.bleeding == 30 || p.bleeding == 15) {
      p.HP = std::max(0, p.HP - 50);
      drawNeedBar("HP", p.HP, endurance * 10, false);
      tempString1.clear();
      queryUIText("bleed");
      panel_parts::setText(dashboardPanel.get(), "statusText", tempString1);
      showNeedFace("hungry");
    }
  }
  drawNeedBar("hunger", p.hunger, 2000, false);
  panel_parts::setText(dashboardPanel.get(), "hungerText", std::to_string(p.hunger));
}

void SVGainwright::deductHygiene() {
  if (!myPlayer) return;
  Player& p = *myPlayer;
  double charge = 50;
  if (!dirty(activity)) charge = (sweaty(activity) ? 1500.0 : 750.0) / enduranceOf(p);
  p.hygiene = std::max(0, stored(p.hygiene - charge));
  drawNeedBar("hygiene", p.hygiene, 1000, false);
}

void SVGainwright::deductHygieneWalk() {
  if (!myPlayer) return;
  Player& p = *myPlayer;
  p.hygiene = std::max(0, stored(p.hygiene - p.mind * 2.0 / 100));
  drawNeedBar("hygiene", p.hygiene, 1000, false);
}

void SVGainwright::increaseMorale() {
  if (!myPlayer) return;
  Player& p = *myPlayer;
  double gain = 0;
  if (quietLeisure(activity))
    gain = p.mind * 12.5 / 100;
  else if (outing(activity))
    gain = p.mind * 25.0 / 100;
  p.morale = std::min(1000, stored(p.morale + gain));
  drawNeedBar("morale", p.morale, 1000, false);
}

void SVGainwright::decreaseMorale() {
  if (!myPlayer) return;
  Player& p = *myPlayer;
  const double loss = p.mind * (mildChore(activity) ? 12.5 : 25.0) / 100;
  p.morale = std::max(0, stored(p.morale - loss));
  drawNeedBar("morale", p.morale, 1000, false);
}

}  // namespace sv
