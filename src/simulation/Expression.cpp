// The expression popup (the player's face answering an outcome), portraits
// from the shared face sheets, the dashboard's progress icon and the hand-off
// to the taxi screen.
#include <array>
#include <memory>
#include <string>

#include "engine/LayoutRecords.h"
#include "engine/SVGainwright.h"
#include "platform/core/Log.h"
#include "platform/text/TextField.h"
#include "world/TileMap.h"

namespace sv {
namespace {

constexpr char kCloseHandler[] = "closeExpression";
constexpr int kFace = 200;
constexpr int kBandPicture = 1000;
constexpr double kCanvasShift = 80;

enum class Cue { None, GrrVoice, TiredVoice, Intrigue, Faint };

struct Expression {
  const char* word;
  const char* layoutID;
  Cue cue;
};
constexpr std::array<Expression, 9> kExpressions{{
    {"normal", "avaNormal", Cue::None},
    {"thinking", "avaThink", Cue::None},
    {"angry", "avaAngry", Cue::None},
    {"happy", "avaHappy", Cue::None},
    {"disappointed", "avaDis", Cue::GrrVoice},
    {"surprised", "avaSurp", Cue::Intrigue},
    {"hungry", "avaHungry", Cue::Intrigue},
    {"tired", "avaTired", Cue::TiredVoice},
    {"sleep", "avaSleep", Cue::Faint},
}};

void playCue(SVGainwright& game, Cue cue) {
  const bool male = game.myPlayer && game.myPlayer->gender == 1;
  switch (cue) {
    case Cue::None:
      return;
    case Cue::GrrVoice:
      if (game.myProfile.voiceOn) game.runtime.sound().play(male ? "GrrMaleSound" : "GrrFemaleSound");
      return;
    case Cue::TiredVoice:
      if (game.myProfile.voiceOn) game.runtime.sound().play(male ? "TiredMaleSound" : "TiredFemaleSound");
      return;
    case Cue::Intrigue:
      game.playSound("IntrigueSound");
      return;
    case Cue::Faint:
      game.playSound("FaintSound");
      return;
  }
}

void writeInstruction(SVGainwright& game, const std::string& word) {
  game.tempString1.clear();
  game.queryLongText(word == "sleep" ? "waitNow" : (SVGainwright::mobileVersion ? "expTitleMob" : "expTitlePC"));
  if (!game.expressionPanel) return;
  if (auto* field = dynamic_cast<TextField*>(game.expressionPanel->findChild("instructionText")))
    field->setText(game.tempString1);
}

const char* portraitSheet(const std::string& bitmap) {
  if (bitmap == "npcMale1") return "NPCMale1";
  if (bitmap == "npcMale2") return "NPCMale2";
  if (bitmap == "npcFemale1") return "NPCFemale1";
  if (bitmap == "npcFemale2") return "NPCFemale2";
  return nullptr;
}

}  // namespace

void SVGainwright::showAvatarExpression(const std::string& expression) {
  // An open popup only changes its face and text.
  if (expressionPanel) {
    writeInstruction(*this, expression);
    tempString5 = expression;
    showAvatarNow(expression);
    return;
  }
  std::shared_ptr<DisplayObject> popup = runtime.screens.createClip("ExpressionPanel");
  if (!popup) {
    // Without its card nothing could close a modal popup: play goes on instead.
    log::line("expression: no ExpressionPanel layout, \"" + expression + "\" not shown");
    return;
  }
  // 1.
  panel = EXPRESSIONPANEL;
  // 2.
  expressionPanel = popup;
  expressionPanel->name = "expressionPanel";
  runtime.stage->addChild(expressionPanel);
  const std::weak_ptr<DisplayObject> weakSelf = weak_from_this();
  const bool shared = !weakSelf.expired();
  expressionPanel->addPointerListener(PointerEventType::Down, kCloseHandler,
                                      [this, weakSelf, shared](const PointerEvent& event) {
                                        if (shared && weakSelf.expired()) return;
                                        closeExpression(event);
                                      });
  // 3.
  writeInstruction(*this, expression);
  // 4.
  createFrameSlot(0, kFace, kFace, expressionPanel->findChild("avatarFace"));
  avatarRect = {0, 0, kFace, kFace};
  avatarPoint = {0, 0};
  avatarBD = std::make_shared<Picture>(kBandPicture, kBandPicture, true, 0x00000000);
  // 5.
  tempString5 = expression;
  assignAvatarBD();
}

void SVGainwright::assignAvatarBD() {
  if (!myPlayer) return;
  const int figure = myPlayer->character;
  const int cloth = myPlayer->cloth;
  if (figure < 1 || figure > 6 || cloth < 1 || cloth > 4) {
    log::line("assignAvatarBD: figure " + std::to_string(figure) + " in outfit " + std::to_string(cloth) +
              " has no face sheet, nothing asked for");
    return;
  }
  // One sheet per figure and outfit pair: Expression1A to Expression6B.
  const std::string sheetName = std::string("Expression") + std::to_string(figure) + (cloth <= 2 ? "A" : "B");
  pngString = sheetName;

  // The sheet loader copies the outfit's band into avatarBD; the pending face
  // is drawn from it here, once it has arrived for the picture still shown.
  SheetRequest request;
  request.name = pngString;
  request.target = avatarBD;
  request.hadTarget = avatarBD != nullptr;
  request.cloth = cloth;
  const std::weak_ptr<DisplayObject> weakSelf = weak_from_this();
  const bool shared = !weakSelf.expired();
  const auto arrive = [this, weakSelf, shared, request](std::shared_ptr<Picture> sheet) {
    if (shared && weakSelf.expired()) return;
    onPNGDataLoad(request, std::move(sheet));
    if (avatarBD && request.target.lock() == avatarBD) showAvatarNow(tempString5);
  };
  std::weak_ptr<void> owner;
  if (avatarBD) owner = avatarBD;
  pngLoader = runtime.loader.loadPicture(
      "png/" + pngString + ".png", arrive,
      [arrive, name = pngString](const std::string&) {
        log::line("assignAvatarBD: \"" + name + "\" could not be loaded, the face stays empty");
        arrive(std::make_shared<Picture>(kBandPicture, 2 * 400, true, 0x00000000));
      },
      {}, owner);
}

void SVGainwright::showAvatarNow(const std::string& expression1) {
  std::string id = expression1;
  for (const Expression& e : kExpressions)
    if (expression1 == e.word) {
      id = e.layoutID;
      playCue(*this, e.cue);
    }
  tempString5 = id;
  if (!frameBD[0] || !avatarBD) return;
  const pugi::xml_node record = findLayout(*this, id, 0);
  if (!record) return;
  Rect cell = avatarRect;
  if (!placeOnRecord(record, cell, "showAvatarNow")) return;
  avatarRect = {cell.x, cell.y, kFace, kFace};
  frameBD[0]->copyPixels(*avatarBD, avatarRect, avatarPoint);
}

void SVGainwright::closeExpression(const PointerEvent&) { closeExpressionNow(); }

void SVGainwright::closeExpressionNow() {
  // A stray Space or click with no popup up changes nothing.
  if (!expressionPanel && panel != EXPRESSIONPANEL) return;
  // 1. A faint (or any activity) runs to its end under the popup.
  if (activity != 0) {
    tempString5.clear();
    return;
  }
  // 2.
  removeFrameSlot(0);
  avatarBD.reset();
  avatarRect = Rect{};
  avatarPoint = Point{};
  if (expressionPanel) {
    expressionPanel->removePointerListener(PointerEventType::Down, kCloseHandler);
    expressionPanel->removeFromParent();
    expressionPanel.reset();
  }
  // 4. Cleared first: the ending and the dashboard read nothing from it.
  tempString5.clear();
  // 3.
  const Player* p = myPlayer.get();
  if (p && p->HP <= 0 && (p->hunger <= 0 || p->bleeding != 0)) {
    removeDashboardPanel();
    runGameEndingPanel(p->hunger <= 0 ? "starveDeath" : "bleedDeath");
    return;
  }
  // Cooking can open the popup over the stove: the input goes back to the
  // stove, since the dashboard beneath it is not on the stage.
  if (stovePanel && stoveReady) {
    runtime.stage->setFocus(stovePanel.get());
    panel = STOVEPANEL;
    return;
  }
  if (dashboardPanel) runtime.stage->setFocus(dashboardPanel.get());
  panel = DASHBOARDPANEL;
}

void SVGainwright::showNPCExpression(const std::string& expression) {
  const pugi::xml_node record = findLayout(*this, expression, 0);
  if (!record) {
    log::line("showNPCExpression: no portrait \"" + expression + "\"");
    return;
  }
  if (!placeOnRecord(record, avatarRect, "showNPCExpression")) return;
  const char* sheet = portraitSheet(record.child("bitmap").child_value());
  if (!sheet) return;
  pngString = sheet;
  loadPNG();
}

void SVGainwright::showActivityProgress() {
  if (totalTimeSlice <= 0) {
    log::line("showActivityProgress: the activity has no length, shown empty");
    i = 0;
  } else {
    i = static_cast<int>(static_cast<double>(totalTimeSlice - activityTimeSlice) / totalTimeSlice * 100);
  }
  showProgress(i);
}

void SVGainwright::showProgress(int myProgress) {
  if (myProgress < 10)
    tempString3 = "p0";
  else if (myProgress >= 100)
    tempString3 = "p100";
  else
    tempString3 = "p" + std::to_string(myProgress / 10 * 10);
  if (!frameBD[13] || !progressBD) return;
  const pugi::xml_node record = findLayout(*this, tempString3, 0);
  if (!record || !placeOnRecord(record, progressRect, "showProgress")) return;
  progressRect.w = progressRect.h = 60;
  frameBD[13]->copyPixels(*progressBD, progressRect, progressPoint);
}

void SVGainwright::showTaxiPanel() {
  if (!myPlayer) return;
  const Player& p = *myPlayer;
  // 1.
  keyPress = 0;
  directionPress = 0;
  // 2.
  if (tileMap) {
    tileMap->updateScreen(p.gender, myProfile.highPerformance, true);
    if (tileMap->canvasBitmap) tileMap->canvasBitmap->y -= kCanvasShift;
  }
  // 3. This ends the wait at the bus stop.
  activity = 0;
  activityFrame = -1;
  currentTarget = 0;
  // 4.
  panel = TAXIPANEL;
  // 5. The taxi screen slides in with the portrait in its driver holder; the
  // end of its slide fills it (showTaxiText).
  createFrameSlot(1, kFace, kFace);
  openTaxiPanel();
  avatarRect = {0, 0, kFace, kFace};
  avatarPoint = {0, 0};
  // 6. The night driver is the one of the taxi's night event.
  std::string driver;
  if (p.gender == 2 && p.randomEvent == 0 && p.cloth == 2 && p.hour < 6) {
    driver = "taxi4";
  } else {
    int n = static_cast<int>(runtime.random.next() * 3) + 1;
    if (n > 3) n = 3;
    driver = "taxi" + std::to_string(n);
  }
  showNPCExpression(driver);
  // 8.
  playSound("HornSound");
  // Without a screen there is nothing to choose on: the taxi is declined at once.
  if (!taxiPanel) showTaxiText();
}

}  // namespace sv
