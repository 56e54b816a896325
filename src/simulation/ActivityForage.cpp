// Living off the streets: a bin rummaged for scrap, a forage spot picked, and
// a line cast from the shore until something bites.
#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#include "engine/CodeSets.h"
#include "engine/SVGainwright.h"
#include "platform/core/Log.h"

namespace sv {
namespace {

// The ceiling for recycling, foraging and fishing points alike.
constexpr std::int32_t kSkillCap = 1000000;

// Gains past the cap are lost: 999800 plus 500 gives 1000000. As points stay within the cap, the
// sum is far from overflowing 32 bits.
void gainSkill(std::int32_t& points, int gain) { points = std::min(kSkillCap, points + gain); }

// What a bin's content is worth once taken: the text to show, and the value and weight given to
// putScrap.
struct ScrapFind {
  int item;
  const char* textID;
  std::int64_t cents;
  int grams;
};

constexpr std::array<ScrapFind, 6> kScrap{{
    {ITEMNEWSPAPER, "findNews", 100, 1000},
    {ITEMMAGAZINE, "findMag", 200, 2000},
    {ITEMALUSCRAP, "findAlu", 200, 200},
    {ITEMGLASSSCRAP, "findGlass", 200, 2000},
    {ITEMFABRICSCRAP, "findFabric", 400, 400},
    {ITEMMETALSCRAP, "findMetal", 100, 200},
}};

// What bites, by district: for draws 71-74, 75-94 and 95-99.
struct Waters {
  // Rows with fewer than four districts repeat one to fill the array, because a spare 0 could be
  // mistaken for a district code.
  std::array<int, 4> districts;
  std::array<int, 3> catches;
};

constexpr std::array<Waters, 5> kWaters{{
    {{SVSTAR, SVSUBURB, SVDOWNTOWN, SVPORT}, {ITEMALUSCRAP, ITEMWHOLESARDINE, ITEMWHOLESALMON}},
    {{SVOLD, SVMETRO, SVOLD, SVOLD}, {ITEMALUSCRAP, ITEMWHOLEMACKEREL, ITEMWHOLESALMON}},
    {{SVCOVE, SVCOVE, SVCOVE, SVCOVE}, {ITEMWHOLEMACKEREL, ITEMWHOLEMACKEREL, ITEMWHOLESALMON}},
    {{SVPARK, SVPARK, SVPARK, SVPARK}, {ITEMALUSCRAP, ITEMWHOLECATFISH, ITEMWHOLECATFISH}},
    {{SVFOREST, SVFOREST, SVFOREST, SVFOREST}, {ITEMALUSCRAP, ITEMWHOLESALMON, ITEMWHOLEEEL}},
}};

// A district in none of the rows fishes the waters of the first row. Draws of 70 or less are not
// expected, as the caller has already treated them as no bite.
int catchAt(int district, int r) {
  const Waters* w = &kWaters[0];
  for (const Waters& row : kWaters)
    if (std::find(row.districts.begin(), row.districts.end(), district) != row.districts.end()) w = &row;
  // A draw of 80 in SVCOVE, for example, takes the middle entry, ITEMWHOLEMACKEREL.
  return w->catches[r <= 74 ? 0 : r <= 94 ? 1 : 2];
}

// Skill points for one success, doubled when the player's genetic talent is the one asked for.
// Rummaging and foraging ask for talent 2, fishing for talent 1.
int talentGain(const Player& p, int talent) { return p.genetic == talent ? 1000 : 500; }

// Supplies only the closing bracket, so the text it follows has to open it.
std::string gainSuffix(int gain) { return std::to_string(gain) + ")"; }

}  // namespace

// Takes the scrap from the bin of the current building. The bin is emptied only after the find has
// been stored, so a find without a slot can be fetched later.
void SVGainwright::runRummageSlice() {
  Player& p = *myPlayer;
  Item& it = *myItem;
  int content = 0;
  for (std::size_t b = 0; b < it.trashBuilding.size(); ++b)
    if (it.trashBuilding[b] == p.building && it.trashType[b] != 0) content = it.trashType[b];
  const ScrapFind* find = nullptr;
  for (const ScrapFind& f : kScrap)
    if (f.item == content) find = &f;
  // Content that is not in the scrap table is treated like an empty bin.
  if (!find) {
    // An empty bin is seen at a glance: no time, no mood and no skill go on it.
    log::line("activity: the bin of " + std::to_string(p.building) + " holds nothing to take");
    activityEnd(ActivityEndSpec().text("trashEmpty"));
    return;
  }
  const int act = activity;
  sliceCost();
  decreaseMorale();
  const bool fainted = activity != act;
  const int gain = talentGain(p, 2);
  // The skill is earned by searching, so it is granted even if the find then has no slot.
  gainSkill(p.recyclingSP, gain);
  putScrap(find->item, find->cents, find->grams);
  if (!slotStored) {
    // No slot to carry it in: the find stays in the bin for later.
    if (!fainted) {
      activityEnd(ActivityEndSpec().text("trashNoRoom"));
      showNeedFace("disappointed");
    }
    return;
  }
  // Clears all entries for this building, not just the one that was read.
  for (std::size_t b = 0; b < it.trashBuilding.size(); ++b)
    if (it.trashBuilding[b] == p.building) it.trashType[b] = 0;
  testAchScrap(find->grams);
  // After a faint the find is still kept and counted; only this closing text is left out.
  if (!fainted) activityEnd(ActivityEndSpec().text(find->textID).suffix(gainSuffix(gain)));
  showAssetGain(find->item);
  if (myProfile.soundOn) playSound("TrashSound");
}

// Picks what grows on the targeted tile, following the same order as the bin: cost, skill,
// storing, and only then clearing the spot.
void SVGainwright::runMushroomSlice() {
  Player& p = *myPlayer;
  Item& it = *myItem;
  int content = 0;
  // The building and both tile coordinates must match, as a building can have several spots.
  for (std::size_t s = 0; s < it.mushroomSector.size(); ++s)
    if (it.mushroomSector[s] == p.building && it.mushroomY[s] == targetTileY && it.mushroomX[s] == targetTileX &&
        it.mushroomType[s] != 0)
      content = it.mushroomType[s];
  if (content == 0) {
    // Nothing to pick is seen at a glance: no time and no skill go on it.
    log::line("activity: nothing grows at (" + std::to_string(targetTileY) + ", " + std::to_string(targetTileX) + ")");
    activityEnd(ActivityEndSpec().text("mushEmpty"));
    return;
  }
  const int act = activity;
  sliceCost();
  const bool fainted = activity != act;
  const int gain = talentGain(p, 2);
  gainSkill(p.foragingSP, gain);
  // Anything growing here other than the three kinds tested below is stored as a beetle.
  const char* textID = "findBeetle";
  int item = ITEMRAWBEETLE;
  if (content == ITEMRAWLINGZHI || content == ITEMRAWCRIMSON || content == ITEMRAWOYSTER) {
    item = content;
    textID = content == ITEMRAWLINGZHI ? "findLingzhi" : content == ITEMRAWCRIMSON ? "findCrimson" : "findOyster";
  }
  k = 0;
  queryItemWeight(item);
  const int weight = static_cast<int>(k);
  // The oyster is put away as food, the other finds as consumables.
  if (item == ITEMRAWOYSTER)
    putFood2(item, weight);
  else
    putConsume(item, weight);
  if (!slotStored) {
    // Nowhere to put it: it stays where it grows.
    if (!fainted) {
      activityEnd(ActivityEndSpec().text("mushNoRoom"));
      showNeedFace("disappointed");
    }
    return;
  }
  for (std::size_t s = 0; s < it.mushroomSector.size(); ++s)
    if (it.mushroomSector[s] == p.building && it.mushroomY[s] == targetTileY && it.mushroomX[s] == targetTileX)
      it.mushroomType[s] = 0;
  if (!fainted) activityEnd(ActivityEndSpec().text(textID).suffix(gainSuffix(gain)));
  showAssetGain(content);
  if (myProfile.soundOn) playSound("ForageSound");
}

// Unlike the other two, this can take many slices. Without a bite the activity is left running and
// the next slice draws again; a catch, a refusal or a faint stops it.
void SVGainwright::runFishingSlice() {
  Player& p = *myPlayer;
  Item& it = *myItem;
  const bool rod = std::find(it.equipType.begin(), it.equipType.end(), ITEMFISHROD) != it.equipType.end();
  const auto bait = std::find(it.consumeType.begin(), it.consumeType.end(), ITEMBAIT);
  // Checked again on each slice, so a long wait ends once energy falls below 100 or hunger below
  // 200. The rod is asked for first, then the bait, then energy.
  if (!rod || bait == it.consumeType.end() || p.energy < 100 || p.hunger < 200) {
    if (!rod) {
      activityEnd(ActivityEndSpec().text("fishRodNo"));
      sayNo();
    } else if (bait == it.consumeType.end()) {
      activityEnd(ActivityEndSpec().text("fishBaitNo"));
      sayNo();
    } else if (p.energy < 100) {
      activityEnd(ActivityEndSpec().text("tired").face("tired"));
    } else {
      activityEnd(ActivityEndSpec().text("hungry").face("hungry"));
    }
    return;
  }
  const int act = activity;
  advanceTime(TIMESLICE);
  deductEnergy();
  deductHunger();
  deductHygiene();
  const bool fainted = activity != act;
  const int r = static_cast<int>(runtime.random.next() * 100);
  // Draws 0 to 70 are no bite, leaving 71 to 99, about 29 slices in 100. The draw itself is shown
  // as the percentage, and no bait is used.
  if (r <= 70) {
    if (fainted) return;
    showActivityStatus("fishAct", " " + std::to_string(r) + "%.");
    if (myProfile.soundOn) playSound("TickSound");
    return;
  }
  const int caught = catchAt(p.building, r);
  int grams = 200;
  if (caught == ITEMALUSCRAP) {
    putScrap(ITEMALUSCRAP, 200, 200);
  } else {
    k = 0;
    queryItemWeight(caught);
    grams = static_cast<int>(k);
    putFood2(caught, grams);
  }
  // Granted before the slot is checked, so a catch that has to be let go still teaches the player.
  const int gain = talentGain(p, 1);
  gainSkill(p.fishingSP, gain);
  if (!slotStored) {
    // Nowhere to keep it: it goes back in the water and the bait stays on the hook.
    if (!fainted) activityEnd(ActivityEndSpec().text("fishNoRoom").face("disappointed"));
    return;
  }
  // Scrap pulled from the water counts towards the scrap achievement, not the fish one.
  if (caught == ITEMALUSCRAP)
    testAchScrap(grams);
  else
    testAchFish(grams);
  showAssetGain(caught);
  k = 0;
  queryItemServing(ITEMBAIT);
  const auto s = static_cast<std::size_t>(std::find(it.consumeType.begin(), it.consumeType.end(), ITEMBAIT) -
                                          it.consumeType.begin());
  // Bait is used only for a catch that was kept. The amount stops at 0, and a slot used up is
  // freed below so that it can hold something else.
  it.consumeWeight[s] = static_cast<std::int32_t>(std::max<std::int64_t>(0, it.consumeWeight[s] - k));
  if (it.consumeWeight[s] <= 0) {
    it.consumeType[s] = 0;
    it.consumeWeight[s] = 0;
  }
  // The catch is already stored and the bait used by now; a faint only leaves out the closing text
  // and its sound.
  if (fainted) return;
  activityEnd(ActivityEndSpec().text("findFish").suffix(gainSuffix(gain)).sound("FishingSound"));
}

}  // namespace sv
