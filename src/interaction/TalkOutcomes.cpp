// The outcome rows that start a conversation: talking to a story character
// or to Maia, and the two story calls behind the firm's office door. Each
// pays the talk's slice, picks the opening cue and, where the close of the
// talk must act, its outcome code.
#include <algorithm>
#include <string>

#include "engine/SVGainwright.h"
#include "platform/core/Log.h"
#include "world/TileMap.h"

namespace sv {
namespace {

int drawOneTo(SVGainwright& game, int n) { return static_cast<int>(game.runtime.random.next() * n) + 1; }

// Grams of one food over all ten slots.
int foodGrams(const Item& item, int food) {
  int grams = 0;
  for (std::size_t n = 0; n < item.foodType.size(); ++n)
    if (item.foodType[n] == food) grams += item.foodWeight[n];
  return grams;
}

struct Opening {
  std::string cue = "greet";
  int hook = 0;
  bool talk = true;  // false: nothing happens at all
};

Opening sarahOpening(SVGainwright& game) {
  const Player& p = *game.myPlayer;
  const Item& it = *game.myItem;
  Opening o;
  if (p.building == BAPARTMENT) {
    if (p.NPCQuest[NPCSARAH - 1] == 3) {
      if (foodGrams(it, ITEMFLOUR) >= 35000 && foodGrams(it, ITEMBAKING) >= 700 && foodGrams(it, ITEMBUTTER) >= 16800 &&
          foodGrams(it, ITEMCHICKENEGG) >= 7000) {
        o.cue = "yesDeal";
        o.hook = 113;
      } else {
        o.cue = "noDeal";
      }
    } else if (foodGrams(it, ITEMFLOUR) < 1000 || foodGrams(it, ITEMCHICKENEGG) < 400) {
      o.cue = "noBake";
    } else if (p.hour < 20) {
      o.cue = "bakeCookies";
      o.hook = 111;
    } else {
      o.cue = "bakeCake";
      o.hook = 112;
    }
  } else if (p.building == BCITYHALL && p.NPCTalk[NPCSARAH - 1] == 0) {
    o.cue = "giveCookies";
    o.hook = 114;
  }
  return o;
}

}  // namespace

void SVGainwright::runConversationOutcome() {
  if (!myPlayer || !myItem) return;
  Player& p = *myPlayer;

  // The office door while the partner's call or the wealth message waits.
  if (currentTarget == 8008) {
    if (p.dialogHook != 997 && p.dialogHook != 999) return;
    placePlayerNow(12, 51, NORTH, 0);
    if (p.dialogHook == 997) {
      startConversation(NPCINVESTIGATE, "getDeed", 0, true);
      return;
    }
    static constexpr const char* kMilestone[] = {"getBeach", "getApplez", "get100"};
    if (p.wealthStatus < 0 || p.wealthStatus > 2) {
      log::line("interaction: no wealth milestone after status " + std::to_string(p.wealthStatus));
      return;
    }
    startConversation(NPCINVESTIGATE, kMilestone[p.wealthStatus], 1000 + p.wealthStatus, true);
    return;
  }

  const int code = currentTarget - 10000;
  Opening o;
  int speaker = code;
  switch (code) {
    case NPCSARAH:
      o = sarahOpening(*this);
      break;
    case NPCCECILIA:
      if (p.building == SVSTAR) {
        const int r = drawOneTo(*this, 10);
        o.cue = r <= 6 ? "busking1" : r <= 8 ? "busking2" : "busking3";
        o.hook = r <= 6 ? 115 : r <= 8 ? 116 : 117;
      }
      break;
    case NPCBRITNEY:
      if (p.building == SVFOREST) {
        o.cue = "ghost" + std::to_string(drawOneTo(*this, 3));
      } else if (p.NPCQuest[NPCBRITNEY - 1] == 8) {
        const int r = drawOneTo(*this, 3);
        o.cue = "find" + std::to_string(r);
        o.hook = 117 + r;
      }
      break;
    case NPCPATRICK:
      if (p.myDate == NPCPATRICK && p.hour == 20) {
        // The evening date: an hour together, and dinner instead of a hunger slice.
        p.myDate = 0;
        activity = ACTWAIT;
        activityFrame = 0;
        for (int n = 0; n < 4; ++n) deductEnergy();
        p.hunger = std::min(p.hunger + 400, 2000);
        for (int n = 0; n < 4; ++n) deductHygiene();
        for (int n = 0; n < 4; ++n) advanceTime(15);
        startConversation(NPCPATRICK, "date", 0, false);
        return;
      }
      if (p.myDate != 0) return;
      break;
    case NPCMADAMZUE:
      if (p.errandHook == 201) o.cue = "madamWeed";
      if (p.errandHook == 202) o.cue = "madamMeth";
      if (p.errandHook == 203) o.cue = "madamEver";
      break;
    case NPCMAIA:
      speaker = NPCINVESTIGATE;
      if (p.noticeBoard == NOTICEWEED) {
        o.cue = "maiaWeed";
        o.hook = 201;
      } else if (p.noticeBoard == NOTICEMETH) {
        o.cue = "maiaMeth";
        o.hook = 202;
      } else if (p.noticeBoard == NOTICEEVER) {
        o.cue = "maiaEver";
        o.hook = 203;
      } else {
        // The finder offers her only while one of her errands is taken.
        log::line("interaction: Maia has no errand to talk about");
        return;
      }
      break;
    default:
      if (code < 1 || code > 24) {
        log::line("interaction: talk target " + std::to_string(currentTarget) + " is nobody to talk to");
        return;
      }
      break;
  }
  if (!o.talk) return;
  startConversation(speaker, o.cue, o.hook, true);
}

}  // namespace sv
