// The log's line per screen: which screen has input, once it has come to rest
// (nothing sliding or fading, so its keys are wired), and where and when the
// game stands then. Read back, the log follows a run from screen to screen;
// the window tests wait on these lines rather than on what the screen shows.
#include <string>

#include "engine/SVGainwright.h"
#include "platform/core/Log.h"
#include "world/TileMap.h"

namespace sv {

namespace {

struct ScreenName {
  int panel;
  const char* name;
};

constexpr ScreenName kScreenNames[] = {
    {0, "none"},
    {MAINMENUPANEL, "main menu"},    {LOADGAMEPANEL, "load"},          {SAVEGAMEPANEL, "save"},
    {ACHIEVEPANEL, "achievements"},  {FURNITUREPANEL, "furniture"},    {CREDITSPANEL, "credits"},
    {CHARACTERPANEL, "character"},   {DISCLAIMPANEL, "disclaimer"},    {INTROPANEL, "intro"},
    {DASHBOARDPANEL, "dashboard"},   {MAPPANEL, "map"},                {CITYMAPPANEL, "city map"},
    {WORKPANEL, "work"},             {SCHOOLPANEL, "school"},          {CLOTHPANEL, "wardrobe"},
    {PROMOTIONPANEL, "promotion"},   {CHECKLISTPANEL, "checklist"},    {RELATIONSHIPPANEL, "relationships"},
    {STATISTICPANEL, "statistics"},  {SKILLPANEL, "skills"},           {NEWSPANEL, "news"},
    {DOCUMENTPANEL, "documents"},    {HELPPANEL, "help"},              {DIALOGPANEL, "conversation"},
    {EXPRESSIONPANEL, "expression"}, {EVENTPANEL, "event"},            {CONFIRMPANEL, "question"},
    {TAXIPANEL, "taxi"},             {GAMEENDINGPANEL, "game ending"}, {ASSETPANEL, "inventory"},
    {STOREPANEL, "store"},           {SELLPANEL, "sell"},              {STASHPANEL, "stash"},
    {STOVEPANEL, "stove"},           {OPTIONPANEL, "options"},
};

std::string twoDigits(int n) { return (n >= 0 && n < 10 ? "0" : "") + std::to_string(n); }

std::string screenName(int panel) {
  for (const ScreenName& known : kScreenNames)
    if (known.panel == panel) return known.name;
  return "screen " + std::to_string(panel);
}

}  // namespace

void SVGainwright::reportScreen() {
  if (runtime.tweens.count() != 0) return;
  if (panel == DASHBOARDPANEL && !dashboardWired) return;
  std::string screen = screenName(panel);
  if (panel == CONFIRMPANEL && confirmPanel) screen += " " + confirmQuestion();
  // The window's close question: over which screen, which may change while it is up.
  if (closeQuestionUp()) screen += " over " + screenName(closeReturnPanel);
  // Another area, or an activity begun or ended, is news on the same screen too.
  const std::string key =
      screen + "/" + std::to_string(myPlayer ? myPlayer->building : 0) + "/" + std::to_string(activity);
  if (key == reportedScreen) return;
  reportedScreen = key;
  std::string line = "screen: " + screen;
  if (gameRunning && myPlayer) {
    const Player& p = *myPlayer;
    const bool placed = tileMap && tileMap->creatureID[0] != 0;
    const int y = placed ? tileMap->creatureTileY[0] : p.tileY;
    const int x = placed ? tileMap->creatureTileX[0] : p.tileX;
    line += "; area " + std::to_string(p.building) + " at (" + std::to_string(y) + ", " + std::to_string(x) +
            "); clock " + std::to_string(p.hour) + ":" + twoDigits(p.minute) + " day " + std::to_string(p.day) +
            "; energy " + std::to_string(p.energy) + "; activity " + std::to_string(activity);
  }
  log::line(line);
}

}  // namespace sv
