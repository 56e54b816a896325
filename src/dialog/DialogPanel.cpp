// Opening a conversation over the frozen world and coming back from it:
// the caller's steps, runDialogPanel, the backdrop's tint and exitDialog.
#include <memory>
#include <string>

#include "dialog/Dialog.h"
#include "engine/SVGainwright.h"
#include "platform/core/Log.h"
#include "platform/display/Stage.h"
#include "world/TileMap.h"

namespace sv {
namespace {

constexpr double kCanvasShift = 80;

// Codes that wait past the talk in between: the partner's first call and
// the wealth message at the office door.
bool isHeldCode(int code) { return code == 997 || code == 999; }
// Codes the close of their own conversation always spends.
bool isShortCode(int code) { return (code >= 111 && code <= 120) || code == 666 || code == 888; }

void shiftCanvas(SVGainwright& game, double dy) {
  if (game.tileMap && game.tileMap->canvasBitmap) game.tileMap->canvasBitmap->y += dy;
}

}  // namespace

void SVGainwright::setTalkOutcome(int outcomeCode) {
  if (!myPlayer) return;
  // Maia's parcel waits for Madam Zue in a field of its own, so a call still
  // owed to the partner is not written over by it.
  if (outcomeCode >= 201 && outcomeCode <= 203) {
    myPlayer->errandHook = outcomeCode;
    return;
  }
  if (isHeldCode(myPlayer->dialogHook) && !isHeldCode(outcomeCode)) heldHook = myPlayer->dialogHook;
  myPlayer->dialogHook = outcomeCode;
}

void SVGainwright::startConversation(int speaker, const std::string& cue, int outcomeCode, bool costsSlice) {
  if (!myPlayer) return;
  if (dialogPanel) {
    log::line("dialog: \"" + cue + "\" asked for while a conversation is open; it waits");
    return;
  }
  if (costsSlice) {
    activity = ACTWAIT;
    activityFrame = 0;
    deductEnergy();
    deductHunger();
    deductHygiene();
    advanceTime(TIMESLICE);
  }
  // Out cold from what the start cost: the faint comes first, and no talk
  // opens over it to cut the recovery short.
  if (activity == ACTFAINTED) return;
  if (dashboardPanel) dashboardPanel->visible = false;
  panel = DIALOGPANEL;
  NPCIDDialog = speaker;
  if (outcomeCode != 0) setTalkOutcome(outcomeCode);
  runDialogPanel(cue);
}

void SVGainwright::runNoticeBoardTalk() {
  if (!myPlayer) return;
  const char* cue = nullptr;
  switch (myPlayer->building) {
    case SVSTAR:
      cue = "sStar";
      break;
    case SVOLD:
      cue = "sOld";
      break;
    case SVCOVE:
      cue = "sCove";
      break;
    case SVPARK:
      cue = "sPark";
      break;
    case SVFOREST:
      cue = "sForest";
      break;
    case SVMETRO:
      cue = "sMetro";
      break;
    case SVPORT:
      cue = "sPort";
      break;
    default:
      break;
  }
  if (!cue) {
    log::line("dialog: no notice board in area " + std::to_string(myPlayer->building));
    return;
  }
  startConversation(NPCINFO, cue, 0, true);
}

void SVGainwright::runMuseumOrderTalk(int order) {
  if (order < 1 || order > 4) {
    log::line("dialog: the museum has no order tile " + std::to_string(order));
    return;
  }
  startConversation(NPCINFO, "sOrder" + std::to_string(order), 0, true);
}

void SVGainwright::runLotteryTalk(int dollarsWon) {
  if (dollarsWon != 0 && dollarsWon != 1 && dollarsWon != 5 && dollarsWon != 50 && dollarsWon != 200) {
    log::line("dialog: no lottery scene for a win of " + std::to_string(dollarsWon));
    return;
  }
  startConversation(NPCRANDOM, "sLott" + std::to_string(dollarsWon), 0, true);
}

void SVGainwright::runDialogPanel(const std::string& cue) {
  if (!myPlayer || !myItem) return;
  // One conversation at a time: a call that comes while one is open (a story
  // hook at the end of a fade) waits, its code still pending.
  if (dialogPanel) {
    log::line("dialog: \"" + cue + "\" asked for while a conversation is open; it waits");
    NPCIDDialog = dialogPanel->NPCID;  // the open talk keeps its speaker
    return;
  }
  Player& p = *myPlayer;
  // 1.
  keyPress = 0;
  directionPress = 0;
  if (tileMap) tileMap->action[0] = 0;
  // 2.
  if (myProfile.soundOn) removeAnyLoopingSound();
  // 3.
  p.alertInteractionY = -1;
  p.alertInteractionX = -1;
  if (tileMap) tileMap->updateScreen(p.gender, myProfile.highPerformance, true);
  // 4.
  shiftCanvas(*this, -kCanvasShift);
  // 5.
  activity = 0;
  activityFrame = -1;
  // 6.
  if (NPCIDDialog >= 1 && NPCIDDialog <= static_cast<int>(p.NPCTalk.size()))
    ++p.NPCTalk[static_cast<std::size_t>(NPCIDDialog - 1)];
  // A waiting code the talk may displace is kept to come back afterwards.
  if (heldHook == 0 && isHeldCode(p.dialogHook)) heldHook = p.dialogHook;
  // 7.
  myDialogSubject = std::make_shared<DialogSubject>();
  // 8.
  dialogPanel = Dialog::create(runtime, NPCIDDialog, *myDialogSubject, p, *myItem, layoutList.get(), cue,
                               myProfile.soundOn, mobileVersion);
  dialogPanel->uiTextList = uiTextList.get();
  const std::weak_ptr<DisplayObject> weakSelf = weak_from_this();
  const bool shared = !weakSelf.expired();
  // 10.
  dialogPanel->onExitDialog = [this, weakSelf, shared] {
    if (shared && weakSelf.expired()) return;
    exitDialog();
  };
  if (!dialogPanel->clip) {
    // Without its layout the screen could never close: the talk ends at once.
    exitDialog();
    return;
  }
  // 9.
  dialogPanel->clip->alpha = 0;
  runtime.stage->addChild(dialogPanel->clip);
  runtime.tweens.to(dialogPanel->clip, TweenProperty::Alpha, 1.0, 1000);
  // 11.
  runtime.stage->setFocus(dialogPanel->dialogSequencePanel);
  // 12.
  changeIndoorLight();
}

void SVGainwright::changeIndoorLight() {
  if (!myPlayer || !dialogPanel || !dialogPanel->scene) return;
  const Player& p = *myPlayer;
  struct Preset {
    float r, g, b;
  };
  constexpr Preset dark{0.7f, 0.7f, 0.8f}, morning{0.8f, 0.9f, 1.f}, noon{1.f, 1.f, 1.f}, evening{0.9f, 0.9f, 0.8f},
      twilight{0.9f, 0.8f, 0.6f}, cloudy{0.6f, 0.7f, 0.6f};
  const bool rain = p.raining == 1;
  Preset preset = dark;
  if (p.building == UMUSEUM || p.hour <= 6 || p.hour >= 19)
    preset = dark;
  else if (rain)
    preset = cloudy;
  else if (p.hour <= 11)
    preset = morning;
  else if (p.hour <= 14)
    preset = noon;
  else if (p.hour <= 17)
    preset = evening;
  else
    preset = twilight;
  color.redMultiplier = preset.r;
  color.greenMultiplier = preset.g;
  color.blueMultiplier = preset.b;
  dialogPanel->scene->setColorTransform(color);
}

void SVGainwright::exitDialog() {
  // 1.
  color.redMultiplier = 1.f;
  color.greenMultiplier = 1.f;
  color.blueMultiplier = 1.f;
  // 2.
  shiftCanvas(*this, kCanvasShift);
  // 3. The screen is still running its teardown: it is kept until that returns.
  talkOpenedAt = dialogPanel ? dialogPanel->openedAt : 0;
  if (dialogPanel) {
    dialogPanel->onExitDialog = nullptr;
    if (dialogPanel->clip) dialogPanel->clip->removeFromParent();
  }
  dialogPanel.reset();
  myDialogSubject.reset();
  // 4.
  if (dashboardPanel) dashboardPanel->visible = true;
  // 5.
  if (dashboardPanel) runtime.stage->setFocus(dashboardPanel.get());
  // 6.
  panel = DASHBOARDPANEL;
  // 7.
  const int held = heldHook;
  heldHook = 0;
  const int codeAtClose = myPlayer ? myPlayer->dialogHook : 0;
  applyDialogOutcome();
  if (myPlayer && held != 0 && codeAtClose != held && (myPlayer->dialogHook == 0 || isShortCode(myPlayer->dialogHook)))
    myPlayer->dialogHook = held;
  // 8.
  if (panel != DASHBOARDPANEL) return;
  showContextPlayer();
  checkAmbience();
}

}  // namespace sv
