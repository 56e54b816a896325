#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>

#include "engine/SVGainwright.h"
#include "platform/core/Log.h"

namespace sv {
namespace {

constexpr std::int64_t kAchievementGoal = 1000000;

bool hasID(const pugi::xml_node& record, const std::string& myID) {
  // A record without an ID field is nobody's text, not the answer to "".
  const pugi::xml_node id = record.child("ID");
  return id && std::strcmp(id.child_value(), myID.c_str()) == 0;
}

}  // namespace

// The one scan behind every text lookup: from record `first` to total - 1,
// the first record whose ID matches leaves its `text` in tempString1. Returns
// whether it hit; q ends on the hit, or at total after a miss.
static bool scanTexts(SVGainwright& game, const std::unique_ptr<pugi::xml_document>& list, int total,
                      const std::string& myID, int first) {
  // A negative start can only be a caller's slip; the list starts at 0.
  for (game.q = first < 0 ? 0 : first; game.q < total; ++game.q) {
    const pugi::xml_node record = game.dataRecord(list, game.q);
    if (record && hasID(record, myID)) {
      game.tempString1 = record.child("text").child_value();
      return true;
    }
  }
  return false;
}

void SVGainwright::queryUIText(const std::string& myID) { scanTexts(*this, uiTextList, totalUI, myID, 0); }

void SVGainwright::queryLongText(const std::string& myID) { scanTexts(*this, longTextList, totalLong, myID, 0); }

void SVGainwright::queryJournal(const std::string& myID, int startIndex) {
  if (scanTexts(*this, journalList, totalJournal, myID, startIndex)) fastIndex = q;
}

void SVGainwright::queryCharacter(const std::string& myID, int startIndex) {
  if (scanTexts(*this, characterList, totalCharacter, myID, startIndex)) fastIndex = q;
}

void SVGainwright::queryImmersion(const std::string& myID) { scanTexts(*this, immersionList, totalImmersion, myID, 0); }

void SVGainwright::queryJob(const std::string& myID) {
  // The furniture screen reads its texts in one forward pass.
  const int first = panel == FURNITUREPANEL ? fastIndex : 0;
  if (scanTexts(*this, jobList, totalJob, myID, first)) fastIndex = q;
}

void SVGainwright::queryBuilding(const std::string& myID) { scanTexts(*this, buildingXML, totalBuilding, myID, 0); }

// Counts grams toward one long-run achievement. A reached goal is final, so
// nothing more is counted or saved; a gram count that could not be real is
// refused rather than allowed to wind the counter back or past its range.
static void countAchievement(SVGainwright& game, std::int32_t Achievement::*counter, int weight, const char* key) {
  if (!game.myAchievement) {
    log::line(std::string("No achievement record yet; ") + key + " not counted");
    return;
  }
  std::int32_t& value = (*game.myAchievement).*counter;
  if (value >= kAchievementGoal) return;
  if (weight < 0) {
    log::line(std::string("Ignored a negative weight for ") + key + ": " + std::to_string(weight));
    return;
  }
  const std::int64_t sum = static_cast<std::int64_t>(value) + weight;
  value = static_cast<std::int32_t>(std::min<std::int64_t>(sum, std::numeric_limits<std::int32_t>::max()));
  if (value >= kAchievementGoal)
    game.showAchievementPopup(key);
  else
    game.saveAchievement();
}

void SVGainwright::testAchFish(int weight) { countAchievement(*this, &Achievement::aFish, weight, "aFish"); }

void SVGainwright::testAchCook(int weight) { countAchievement(*this, &Achievement::aCook, weight, "aCook"); }

void SVGainwright::testAchScrap(int weight) { countAchievement(*this, &Achievement::aScrap, weight, "aScrap"); }

void SVGainwright::removeEvent(const PointerEvent&) {
  // A second press in the same frame finds the panel already gone.
  if (!eventPanel) return;
  if (DisplayObject* closeButton = eventPanel->findChild("closeButton"))
    closeButton->removePointerListener(PointerEventType::Down, "removeEvent");
  eventPanel->removeFromParent();
  eventPanel = nullptr;

  if (!myPlayer || !myAchievement) return;
  bool Achievement::*flag = nullptr;
  const char* key = nullptr;
  switch (myPlayer->dialogHook) {
    case 1000:
      flag = &Achievement::a100K;
      key = "a100K";
      break;
    case 1001:
      flag = &Achievement::a1M;
      key = "a1M";
      break;
    case 1002:
      flag = &Achievement::a10M;
      key = "a10M";
      break;
    default:
      return;
  }
  myPlayer->dialogHook = 0;
  if ((*myAchievement).*flag) return;
  (*myAchievement).*flag = true;
  showAchievementPopup(key);
}

}  // namespace sv
