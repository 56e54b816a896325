// The end of a game: leaving the city at the ferry, starving or bleeding to
// death. The screen names the cause, shows the three scores and leads back
// to the main menu, which then offers neither resume nor save.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/SVGainwright.h"
#include "platform/core/Log.h"
#include "platform/text/TextField.h"
#include "world/TileMap.h"

namespace sv {

namespace {

constexpr char kCloseHandler[] = "gotoMainMenuFromEnding";
constexpr int kSlideMs = 500;
constexpr double kCanvasShift = 80;
constexpr int kMusicPlays = 10;

void shiftCanvas(SVGainwright& game, double dy) {
  if (game.tileMap && game.tileMap->canvasBitmap) game.tileMap->canvasBitmap->y += dy;
}

TextField* field(SVGainwright& game, const char* name) {
  if (!game.gameEndingPanel) return nullptr;
  auto* text = dynamic_cast<TextField*>(game.gameEndingPanel->findChild(name));
  if (!text) log::line(std::string("game ending: no text field ") + name + " to write in");
  return text;
}

// The lookup was cleared before it ran, so an empty result is a missing ID:
// the field keeps the layout's own text rather than the previous lookup's.
void putLookedUp(SVGainwright& game, const char* name, const char* id) {
  if (game.tempString1.empty()) {
    log::line(std::string("game ending: no LongText \"") + id + "\" for " + name);
    return;
  }
  if (TextField* text = field(game, name)) text->setText(game.tempString1);
}

void putText(SVGainwright& game, const char* name, const std::string& value) {
  if (TextField* text = field(game, name)) text->setText(value);
}

void setShown(SVGainwright& game, const char* name, bool shown) {
  if (DisplayObject* child = game.gameEndingPanel ? game.gameEndingPanel->findChild(name) : nullptr)
    child->visible = shown;
  else
    log::line(std::string("game ending: the layout has no ") + name);
}

// Handlers off, the clip off the stage and dropped, the music dropped; the
// canvas and panel are left to what comes next.
void removeGameEndingPanel(SVGainwright& game) {
  if (game.myProfile.musicOn) game.eerie1Channel.stop();
  if (game.gameEndingPanel) {
    if (DisplayObject* close = game.gameEndingPanel->findChild("closeButton"))
      close->removePointerListener(PointerEventType::Down, kCloseHandler);
    game.gameEndingPanel->removeFromParent();
    game.gameEndingPanel.reset();
  }
  game.eerie1Channel = SoundChannel{};
}

}  // namespace

void SVGainwright::runGameEndingPanel(const std::string& cause) {
  // A second call over an open ending would leave the first clip and its music behind.
  const bool reopened = gameEndingPanel != nullptr;
  if (reopened) removeGameEndingPanel(*this);

  // 1. Only once per showing: reopening keeps the canvas where the first call put it.
  if (!reopened) shiftCanvas(*this, -kCanvasShift);

  // 2.
  panel = GAMEENDINGPANEL;
  gameEndingPanel = runtime.screens.createClip("GameEndingPanel");
  tempString4 = cause;

  // 5. The game is over whether or not the screen can show.
  gameRunning = false;
  gameEndingCounter = 1;

  // 6. Each slot is cut to whole dollars on its own; 64 bits, as the holdings are.
  const Player* p = myPlayer.get();
  wealthScore = survivalScore = totalScore = 0;
  if (p) {
    const std::array<std::pair<const Player::Slots*, const Player::MoneySlots*>, 4> holdings{{
        {&p->moneyType, &p->moneyValue},
        {&p->jewelType, &p->jewelValue},
        {&p->vehicleType, &p->vehicleValue},
        {&p->scrapType, &p->scrapValue},
    }};
    for (const auto& [types, values] : holdings)
      for (std::size_t n = 0; n < types->size(); ++n)
        if ((*types)[n] != 0) wealthScore += (*values)[n] / 100;
    const std::array<std::int32_t, 20> skills{p->unarmedSP,   p->meleeSP,      p->markmanshipSP,   p->cookingSP,
                                              p->fishingSP,   p->tradeSP,      p->marketingSP,     p->serviceSP,
                                              p->recyclingSP, p->foragingSP,   p->fashionSP,       p->modellingSP,
                                              p->fineArtSP,   p->writingSP,    p->seductionSP,     p->lawSP,
                                              p->medicalSP,   p->mechanicalSP, p->investigationSP, p->computerSP};
    std::int64_t points = 0;
    for (const std::int32_t sp : skills) points += sp;
    survivalScore = points / 100;
  }
  totalScore = wealthScore + survivalScore;
  log::line("game ending: \"" + cause + "\", scores " + std::to_string(wealthScore) + " + " +
            std::to_string(survivalScore) + " = " + std::to_string(totalScore));

  if (!gameEndingPanel) {
    // Without its layout the ending would leave an empty stage with no way on.
    log::line("game ending: no GameEndingPanel layout; straight back to the main menu");
    gotoMainMenuFromEndingNow();
    return;
  }
  gameEndingPanel->name = "gameEndingPanel";
  runtime.stage->addChild(gameEndingPanel);

  // 3.
  tempString1.clear();
  queryLongText("wealthID");
  putLookedUp(*this, "wealthScoreTitle", "wealthID");
  tempString1.clear();
  queryLongText("survivalID");
  putLookedUp(*this, "survivalScoreTitle", "survivalID");
  tempString1.clear();
  queryLongText("lifeID");
  putLookedUp(*this, "lifeScoreTitle", "lifeID");

  // 4. Nothing waits for the slide: the close button works from the start.
  gameEndingPanel->x = -1280;
  runtime.tweens.to(gameEndingPanel, TweenProperty::X, 0, kSlideMs, Ease::ExpoIn);

  putText(*this, "wealthScoreText", std::to_string(wealthScore));
  putText(*this, "survivalScoreText", std::to_string(survivalScore));
  putText(*this, "lifeScoreText", std::to_string(totalScore));

  // 7.
  showGameEndingText();

  // 8.
  if (DisplayObject* close = gameEndingPanel->findChild("closeButton")) {
    const std::weak_ptr<DisplayObject> weakSelf = weak_from_this();
    close->addPointerListener(PointerEventType::Down, kCloseHandler, [weakSelf](const PointerEvent& event) {
      if (const auto self = weakSelf.lock()) static_cast<SVGainwright*>(self.get())->gotoMainMenuFromEnding(event);
    });
  } else {
    log::line("game ending: the layout has no closeButton; no way back to the menu");
  }

  // 9.
  if (myProfile.musicOn) eerie1Channel = runtime.sound().play("Eerie1Loop", kMusicPlays - 1);
}

void SVGainwright::showGameEndingText() {
  if (tempString4 == "leaveCity") {
    tempString1.clear();
    queryLongText("eLeaveID");
    putLookedUp(*this, "titleText", "eLeaveID");
    tempString1.clear();
    queryLongText("eLeaveDesc");
    putLookedUp(*this, "descriptionText", "eLeaveDesc");
  } else if (tempString4 == "starveDeath") {
    tempString1.clear();
    queryLongText("eStarveID");
    putLookedUp(*this, "titleText", "eStarveID");
    tempString1.clear();
    queryLongText("eStarveDesc");
    putLookedUp(*this, "descriptionText", "eStarveDesc");
  } else if (tempString4 == "bleedDeath") {
    tempString1.clear();
    queryLongText("eBleedID");
    putLookedUp(*this, "titleText", "eBleedID");
    tempString1.clear();
    queryLongText("eBleedDesc");
    putLookedUp(*this, "descriptionText", "eBleedDesc");
  } else {
    log::line("game ending: unknown cause \"" + tempString4 + "\"; the scores show without a story");
  }
  playSound("BadEventSound");
  setShown(*this, "nextButton", false);
  setShown(*this, "submitScoreButton", false);
  setShown(*this, "closeButton", true);
}

void SVGainwright::gotoMainMenuFromEnding(const PointerEvent&) { gotoMainMenuFromEndingNow(); }

void SVGainwright::gotoMainMenuFromEndingNow() {
  // A press that arrives after the screen has gone changes nothing.
  if (panel != GAMEENDINGPANEL) return;
  removeGameEndingPanel(*this);
  // The canvas stays up: the next new game or load brings it down.
  runMainMenuPanel();
}

}  // namespace sv
