// What the game does once a talk has closed, by speaker, code and place: the
// bakes, gifts, payments, shops, the stall shift, the fighters and Madam J
// leaving, the night taxi's drop and the wealth milestones.
#include <algorithm>
#include <memory>
#include <string>

#include "dialog/Dialog.h"
#include "engine/SVGainwright.h"
#include "engine/Saturating.h"
#include "jobs/JobScreens.h"
#include "platform/core/Log.h"
#include "platform/display/Stage.h"
#include "platform/text/TextField.h"
#include "world/TileMap.h"

namespace sv {

namespace {

// DialogPanel.cpp holds a constant of the same size for opening and closing a talk. The two must
// stay equal, or the canvas drifts by the difference when a talk ends on the help panel.
constexpr double kCanvasShift = 80;

// The shift is relative, so each move up needs a matching move down later; a negative dy raises
// the canvas.
void shiftCanvas(SVGainwright& game, double dy) {
  if (game.tileMap && game.tileMap->canvasBitmap) game.tileMap->canvasBitmap->y += dy;
}

// Character codes count from 1 and the NPCAction and NPCQuest slots from 0. A code of 0 would wrap
// round to a huge index.
std::size_t who(int character) { return static_cast<std::size_t>(character - 1); }

// What is missing is simply not taken: the talk checked the totals first.
void takeFood(Item& item, int itemCode, int grams) {
  // What is still owed, carried from slot to slot. Taking 1000 from slots of 600 and 700 empties
  // the first, leaves 400 owed, and cuts the second to 300.
  int balance = grams;
  for (std::size_t s = 0; s < item.foodType.size() && balance != 0; ++s) {
    if (item.foodType[s] != itemCode) continue;
    if (item.foodWeight[s] <= balance) {
      balance -= item.foodWeight[s];
      item.foodType[s] = 0;
      item.foodWeight[s] = 0;
    } else {
      item.foodWeight[s] -= balance;
      balance = 0;
    }
  }
}

void cost(SVGainwright& g, int units, int minutes) {
  g.advanceTime(minutes);
  for (int n = 0; n < units; ++n) g.deductEnergy();
  for (int n = 0; n < units; ++n) g.deductHunger();
  for (int n = 0; n < units; ++n) g.deductHygiene();
}

// Morale by half the mind, kept within 0-1000. The new morale is cut to a
// whole point, not the change: 500 less 27.5 is 472.
void changeMorale(SVGainwright& g, int sign) {
  Player& p = *g.myPlayer;
  // Dividing as double keeps the half point: a mind of 55 moves morale by 27.5. From 500 a gain
  // then lands on 527 and a loss on 472, so the two are not mirror images.
  const double changed = p.morale + sign * (static_cast<double>(p.mind) / 100.0 * 50.0);
  p.morale = std::clamp(static_cast<int>(changed), 0, 1000);
}

void redrawMorale(SVGainwright& g) { g.drawNeedBar("morale", g.myPlayer->morale, 1000, false); }

void openStore(SVGainwright& g, int family) {
  // Spending the code here lets exitDialog put a held 997 or 999 back once the outcome returns.
  g.myPlayer->dialogHook = 0;
  g.removeDashboardPanel();
  g.shelfMode = family;
  g.runStorePanel();
}

// Written straight into the first empty slot; a full list drops it.
template <class Types, class Values, class Weights>
void intoFirstEmpty(Types& type, Values& value, Weights& weight, int itemCode, std::int64_t v, int w) {
  // The three lists run in parallel, so value and weight need at least as many slots as type. The
  // return after the first hit keeps one gift from filling every empty slot.
  for (std::size_t s = 0; s < type.size(); ++s) {
    if (type[s] != 0) continue;
    type[s] = itemCode;
    value[s] = v;
    weight[s] = w;
    return;
  }
}

std::int64_t priceOf(SVGainwright& g, int itemCode) {
  // The lookup leaves its answer in the shared field k, which the weight lookup uses too, so it
  // must be read before another query runs.
  g.queryItemPrice(itemCode);
  return g.k;
}

std::int64_t times(std::int64_t price, double factor) {
  return static_cast<std::int64_t>(static_cast<double>(price) * factor);
}

}  // namespace

void SVGainwright::showMilestonePanel(const std::string& titleID, const std::string& descriptionID,
                                      const std::string& hintID) {
  const std::shared_ptr<DisplayObject> clip = runtime.screens.createClip("EventPanel");
  if (!clip) {
    log::line("dialog: no EventPanel layout; the milestone is kept without its panel");
    return;
  }
  // The earlier panel goes only once the new clip exists; if the layout is absent, the one on
  // screen stays.
  if (eventPanel) eventPanel->removeFromParent();
  eventPanel = clip;
  eventPanel->name = "eventPanel";
  const auto fill = [&](const char* field, const std::string& id) {
    // The lookup hands its words over in tempString1, so each field is filled before the next ID
    // is queried.
    queryImmersion(id);
    if (auto* text = dynamic_cast<TextField*>(eventPanel->findChild(field))) text->setText(tempString1);
  };
  fill("titleText", titleID);
  fill("descriptionText", descriptionID);
  fill("hintText", hintID);
  if (DisplayObject* closeButton = eventPanel->findChild("closeButton"))
    closeButton->addPointerListener(PointerEventType::Down, "removeEvent",
                                    [this](const PointerEvent& e) { removeEvent(e); });
  runtime.stage->addChild(eventPanel);
  if (myProfile.soundOn) playSound("SkillImproveSound");
}

// exitDialog calls this after the talk is torn down and the dashboard is back. The speaker picks
// the case, then code, place or quest stage picks the branch. A short code left unspent here is
// overwritten by exitDialog if a held one is waiting.
void SVGainwright::applyDialogOutcome() {
  if (!myPlayer || !myItem) return;
  Player& p = *myPlayer;
  Item& it = *myItem;
  // A copy, so the tests below still see the code the talk closed with after a branch has cleared
  // the hook.
  const int code = p.dialogHook;
  const int place = p.building;
  auto& action = p.NPCAction;
  auto& stage = p.NPCQuest;

  switch (NPCIDDialog) {
    case NPCSARAH:
      if (place == BAPARTMENT && (code == 111 || code == 112)) {
        takeFood(it, ITEMFLOUR, 1000);
        takeFood(it, ITEMCHICKENEGG, 400);
        cost(*this, 4, 60);
        const int baked = code == 111 ? ITEMCOOKIES : ITEMCAKE;
        putFood2(baked, code == 111 ? 800 : 840);
        learnNewRecipe(baked);
        p.dialogHook = 0;
        action[who(NPCSARAH)] = 1;
      } else if (place == BAPARTMENT && code == 113) {
        takeFood(it, ITEMFLOUR, 35000);
        takeFood(it, ITEMBAKING, 700);
        takeFood(it, ITEMBUTTER, 16800);
        takeFood(it, ITEMCHICKENEGG, 7000);
        p.dialogHook = 0;
        stage[who(NPCSARAH)] = 4;
      } else if (place == BCITYHALL && code == 114) {
        putFood2(ITEMCOOKIES, 80);
        p.dialogHook = 0;
      }
      return;
    case NPCCECILIA:
      if (place != SVSTAR) return;
      // With neither 115 nor 116 morale stays put, but the half hour and the needs are still
      // charged.
      if (code == 115) changeMorale(*this, +1);
      if (code == 116) changeMorale(*this, -1);
      redrawMorale(*this);
      p.dialogHook = 0;
      action[who(NPCCECILIA)] = 1;
      cost(*this, 2, 30);
      return;
    case NPCBRITNEY:
      if (place == SVFOREST) {
        changeMorale(*this, -1);
        redrawMorale(*this);
        action[who(NPCBRITNEY)] = 1;
        cost(*this, 2, 30);
      } else if (stage[who(NPCBRITNEY)] == 6 && talkOpenedAt == dialog::kBritneyKatanaScene) {
        // Only the talk in which she takes it: a greeting or a second meeting at stage 6 leaves it.
        stage[who(NPCBRITNEY)] = 7;
        for (std::size_t s = 0; s < it.equipType.size(); ++s)
          if (it.equipType[s] == ITEMKATANA) {
            // There is no break after this: every katana in the list goes, not just the first.
            it.equipType[s] = 0;
            it.equipWeight[s] = 0;
          }
      } else if (stage[who(NPCBRITNEY)] == 8) {
        // The stage moves on whatever the code, so a talk closed without 118, 119 or 120 passes
        // the gift by.
        stage[who(NPCBRITNEY)] = 9;
        if (code == 118) putJewel(ITEMGOLDNECK, times(priceOf(*this, ITEMGOLDNECK), 4), 80);
        if (code == 119) putJewel(ITEMGOLDRING, times(priceOf(*this, ITEMGOLDRING), 5), 20);
        if (code == 120) {
          queryItemWeight(ITEMRAWCRIMSON);
          putConsume(ITEMRAWCRIMSON, static_cast<int>(k * 4));
        }
        p.dialogHook = 0;
      }
      return;
    case NPCPRENNY:
      if (code == 888) openStore(*this, 6);
      return;
    case NPCRUDOLFO:
      if (code == 888) openStore(*this, 7);
      return;
    case NPCDAMIEN:
      if (code == 888) openStore(*this, 3);
      return;
    case NPCZACH:
      if (code == 888 && p.noticeBoard == NOTICESTALL) {
        p.dialogHook = 0;
        // The shift has to be set at the close, because runDialogPanel resets activity to 0 and
        // its frame to -1 as a talk opens.
        activity = ACTPARTTIME;
        activityTimeSlice = 16;
        totalTimeSlice = 16;
        activityFrame = 0;
        if (tileMap) {
          tileMap->action[0] = 0;
          tileMap->direction[0] = NORTH;
          tileMap->myCurrentFrame[0] = 0;
        }
        job_screens::show(dashboardPanel.get(), "stopButton", true);
      }
      return;
    case NPCMADAMZUE:
      // The parcel code sits in errandHook, where setTalkOutcome puts 201 to 203. Clearing it is
      // what stops a second payment.
      if (p.errandHook >= 201 && p.errandHook <= 203) {
        p.moneyValue[0] = addSaturating(p.moneyValue[0], 10000);
        p.errandHook = 0;
        p.noticeBoard = 100;
        p.social += 1;
      }
      return;
    case NPCALLI:
      if (code == 666) {
        removeNPC(NPCALLI);
        p.dialogHook = 0;
        if (p.day == 7) removeNPC(NPCNARAF);
      } else if (code == 888) {
        p.dialogHook = 0;
        // Indexed by day 1 to 7, with entry 0 as filler; a 0 means nobody leaves. Day 3 removes
        // NPCKICK2F, day 4 no one.
        static constexpr int kOpponent[8] = {0, NPCBOXER1F, NPCBOXER2F, NPCKICK2F, 0, NPCMASKF, NPCBOBOF, NPCNARAF};
        if (p.day >= 1 && p.day <= 7 && kOpponent[p.day] != 0) removeNPC(kOpponent[p.day]);
      }
      return;
    case NPCRYUKU:
      // The handover hangs on Britney's stage, not Ryuku's. In month 4 it becomes 6, which her own
      // case needs to take the katana; in other months it falls back to 0.
      if (stage[who(NPCBRITNEY)] == 5) {
        queryItemWeight(ITEMKATANA);
        putEquip(ITEMKATANA, static_cast<int>(k * 4));
        stage[who(NPCBRITNEY)] = p.month == 4 ? 6 : 0;
      }
      return;
    case NPCINVESTIGATE:
      if (code == 997 && place == SVPORT) {
        // The partner's first call, taken in the port, ends on the help; the call stays owed.
        removeDashboardPanel();
        // exitDialog has just lowered the canvas by 80, so this raises it again for the help
        // panel.
        shiftCanvas(*this, -kCanvasShift);
        runHelpPanel();
      } else if (code == 997 && place == BFLATOLDB) {
        putJewel(ITEMGOLDBAR, times(priceOf(*this, ITEMGOLDBAR), 8), 800);
        intoFirstEmpty(p.moneyType, p.moneyValue, p.moneyWeight, ITEMGAINWRIGHT, 100, 1);
        p.dialogHook = 0;
        removeNPC(NPCMADAMJ);
      } else if (code == 1000) {
        intoFirstEmpty(p.vehicleType, p.vehicleValue, p.vehicleWeight, ITEMBEACHDEED, priceOf(*this, ITEMBEACHDEED), 1);
        // Set before the panel is tried, so the status holds even when showMilestonePanel returns
        // early.
        p.wealthStatus = 1;
        showMilestonePanel("w100KT", "w100KD", "w100KH");
        removeNPC(NPCMADAMJ);
      } else if (code == 1001) {
        // The value is 250 times the looked-up price: at 40 it would be 10000.
        putMoney(ITEMAPPLEZSTOCK, times(priceOf(*this, ITEMAPPLEZSTOCK), 250), 25000);
        p.wealthStatus = 2;
        showMilestonePanel("w1MT", "w1MD", "w1MH");
        removeNPC(NPCMADAMJ);
      } else if (code == 1002) {
        p.wealthStatus = 3;
        showMilestonePanel("w10MT", "w10MD", "w10MH");
        removeNPC(NPCMADAMJ);
      }
      return;
    case NPCRANDOM:
      if (code == 666) {
        // The night taxi drops the player at home in the cove; no fare.
        p.dialogHook = 0;
        // loadNewBuilding takes no arguments, so the destination must be in place before the call.
        p.building = BFLATCOVE;
        currentTarget = SVCOVE;
        loadNewBuilding();
      }
      return;
    default:
      return;
  }
}

}  // namespace sv
