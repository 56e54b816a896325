#include "dialog/SubjectEffects.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/SharedConstants.h"

namespace sv::dialog {
namespace {

constexpr std::int64_t kTrainingFee = 100000;
// From the album's entry: the studio time is already paid for.
constexpr int kStudioBooked = 95;

std::size_t at(int id) { return static_cast<std::size_t>(id - 1); }

// One holdings list: types and weights, and values where the list keeps them.
struct Family {
  std::array<std::int32_t, 10>& type;
  std::array<std::int32_t, 10>& weight;
  std::array<std::int64_t, 10>* value = nullptr;
  bool oneSlot = true;  // jewels, scrap and lingzhi keep one slot per item
};

// The weight in the highest slot holding the item. Goods spread over slots
// are not added up, so a split stack can be refused; it never pays for
// more than is taken.
std::int32_t amountHeld(const Family& f, int item) {
  for (std::size_t n = f.type.size(); n-- > 0;)
    if (f.type[n] == item) return f.weight[n];
  return 0;
}

// What is left of a value once part of its weight is gone: in proportion,
// never below 0. Split so that a large value times a large weight cannot overflow.
std::int64_t valueLeft(std::int64_t value, std::int32_t before, std::int32_t left) {
  if (value <= 0 || before <= 0 || left <= 0) return 0;
  const std::int64_t q = value / before, r = value % before;
  return q * left + r * left / before;
}

void take(Family& f, int item, std::int32_t quantity) {
  if (!f.oneSlot) {
    std::int32_t rest = quantity;
    for (std::size_t n = 0; n < f.type.size() && rest != 0; ++n) {
      if (f.type[n] != item) continue;
      if (f.weight[n] <= rest) {
        rest -= f.weight[n];
        f.type[n] = 0;
        f.weight[n] = 0;
      } else {
        f.weight[n] -= rest;
        rest = 0;
      }
    }
    return;
  }
  for (std::size_t n = 0; n < f.type.size(); ++n) {
    if (f.type[n] != item) continue;
    if (f.weight[n] <= quantity) {
      f.type[n] = 0;
      f.weight[n] = 0;
      if (f.value) (*f.value)[n] = 0;
    } else {
      const std::int32_t before = f.weight[n];
      f.weight[n] -= quantity;
      if (f.value) (*f.value)[n] = valueLeft((*f.value)[n], before, f.weight[n]);
    }
    return;
  }
}

// Delivers quantity of item if held: the success offset, else the short one.
bool deliver(Family f, int item, std::int32_t quantity) {
  if (amountHeld(f, item) < quantity) return false;
  take(f, item, quantity);
  return true;
}

struct Delivery {
  const char* topic;
  char family;  // f food, s scrap, c consumables, j jewels
  int item;
  std::int32_t quantity;
  std::int64_t price;  // -1: the gold bar, priced at the day's level
};
constexpr Delivery kDeliveries[] = {
    {"sEel", 'f', ITEMWHOLEEEL, 6000, 20000},
    {"sSteak", 'f', ITEMBEEFSTEAK, 4080, 10000},
    {"sSkewer", 'f', ITEMCHICKENKEBAB, 3960, 7000},
    {"sEgg", 'f', ITEMBOILEDEGG, 6000, 6000},
    {"sChicken", 'f', ITEMBOILEDCHICKEN, 6800, 10000},
    {"sBeef", 'f', ITEMBOILEDBEEF, 4500, 12000},
    {"sGlass", 's', ITEMGLASSSCRAP, 40000, 16000},
    {"sMetal", 's', ITEMMETALSCRAP, 2000, 4000},
    {"sMagazine", 's', ITEMMAGAZINE, 40000, 8000},
    {"sBandage", 's', ITEMFABRICSCRAP, 8000, 8000},
    {"sAluminium", 's', ITEMALUSCRAP, 4000, 8000},
    {"sLingzhi", 'c', ITEMRAWLINGZHI, 1000, 20000},
    {"sGold", 'j', ITEMGOLDBAR, 100, -1},
};

Family family(char which, Player& p, Item& item) {
  switch (which) {
    case 'f':
      return {item.foodType, item.foodWeight, nullptr, false};
    case 's':
      return {p.scrapType, p.scrapWeight, &p.scrapValue, true};
    case 'c':
      return {item.consumeType, item.consumeWeight, nullptr, true};
    default:
      return {p.jewelType, p.jewelWeight, &p.jewelValue, true};
  }
}

// A paid charity: soup kitchen and cat shelter.
int charity(Player& p, std::int64_t cost, int refusedOffset) {
  if (p.moneyValue[0] < cost) return refusedOffset;
  p.moneyValue[0] -= cost;
  p.rating += 1;
  p.noticeBoard = 100;
  p.social += 1;
  if (p.rating >= 5 && p.NPCQuest[at(NPCASHA)] == 4) p.NPCQuest[at(NPCASHA)] = 5;
  return 0;
}

void sellDeed(Player& p, int deed) {
  for (std::size_t n = 0; n < p.vehicleType.size(); ++n) {
    if (p.vehicleType[n] != deed) continue;
    const std::int64_t price = p.vehicleValue[n];
    p.vehicleType[n] = 0;
    p.vehicleValue[n] = 0;
    // Paid into the bank once.
    for (std::size_t m = 0; m < p.moneyType.size(); ++m)
      if (p.moneyType[m] == ITEMBANKACCOUNT) {
        p.moneyValue[m] += price;
        break;
      }
    return;
  }
}

int bakery(Player& p) {
  int& s = p.NPCQuest[at(NPCSARAH)];
  std::int64_t& cash = p.moneyValue[0];
  switch (s) {
    case 8:
      if (cash < 200000) return 0;
      s = 9;
      p.documentID[DOCSARAH - 1] = 1;
      cash -= 200000;
      return 3;
    case 9:
    case 11:
    case 13:
    case 15:
    case 17:
    case 19:
    case 21:
    case 23:
      return 8;
    case 10:
    case 12:
      ++s;
      cash -= 10000;
      return 10;
    case 14:
    case 16:
      ++s;
      cash += 10000;
      return 14;
    case 18:
    case 20:
      ++s;
      cash += 20000;
      return 19;
    case 22:
      s = 23;
      cash += 40000;
      return 23;
    case 24:
      s = 25;
      cash += 200000;
      return 30;
    default:
      return 0;
  }
}

int album(Player& p) {
  int& c = p.NPCQuest[at(NPCCECILIA)];
  std::int64_t& cash = p.moneyValue[0];
  switch (c) {
    case 1:
      if (cash < 100000) return 0;
      c = 2;
      p.documentID[DOCCECILIA - 1] = 1;
      cash -= 100000;
      return 3;
    case 2:
      return kStudioBooked;
    case 4:
      c = 5;
      return 10;
    case 5:
      if (cash < 100000) return 28;
      c = 6;
      cash -= 100000;
      return 31;
    default:
      return 0;
  }
}

int katana(Player& p) {
  int& b = p.NPCQuest[at(NPCBRITNEY)];
  Family scrap{p.scrapType, p.scrapWeight, &p.scrapValue, true};
  if (b == 2) {
    if (!deliver(scrap, ITEMALUSCRAP, 4000)) return 0;
    b = 4;
    return 6;
  }
  if (b == 3) {
    if (!deliver(scrap, ITEMALUSCRAP, 10000)) return 3;
    b = 4;
    return 9;
  }
  return 0;
}

// Bum's rod: no rod held and cash for it, and somewhere to put it.
int fishing(Item& item, Player& p) {
  auto& types = item.equipType;
  if (std::find(types.begin(), types.end(), ITEMFISHROD) != types.end()) return 13;
  const auto free = std::find(types.begin(), types.end(), 0);
  // No rod to hand over, no sale: a full bag is refused like short cash.
  if (p.moneyValue[0] < 5000 || free == types.end()) return 8;
  p.moneyValue[0] -= 5000;
  *free = ITEMFISHROD;
  item.equipWeight[static_cast<std::size_t>(free - types.begin())] = 200;
  return 0;
}

void ringGift(Player& p) {
  const std::int64_t worth = goldMarketValue(10000, p.economy);
  for (std::size_t n = 0; n < p.jewelType.size(); ++n)
    if (p.jewelType[n] == ITEMGOLDRING) {
      p.jewelWeight[n] += 4;
      p.jewelValue[n] += worth;
      return;
    }
  for (std::size_t n = 0; n < p.jewelType.size(); ++n)
    if (p.jewelType[n] == 0) {
      p.jewelType[n] = ITEMGOLDRING;
      p.jewelWeight[n] = 4;
      p.jewelValue[n] = worth;
      return;
    }
}

void rumourBeer(Item& item) {
  for (std::size_t n = 0; n < item.consumeType.size(); ++n) {
    if (item.consumeType[n] != ITEMBEER) continue;
    item.consumeWeight[n] -= 340;
    if (item.consumeWeight[n] <= 0) {
      item.consumeType[n] = 0;
      item.consumeWeight[n] = 0;
    }
    return;
  }
}

}  // namespace

std::int64_t goldMarketValue(std::int64_t base, int economy) {
  struct Level {
    int economy;
    int percent;
  };
  static constexpr Level kLevels[] = {{180, 132}, {160, 124}, {140, 116}, {120, 108}, {100, 100}, {80, 92}, {60, 84}};
  for (const Level& l : kLevels)
    if (l.economy == economy) return base * l.percent / 100;
  return base;
}

SubjectResult applySubject(const std::string& topicId, int entrySeq, Player& p, Item& item, DialogSubject& subjects,
                           const std::function<double()>& uniform) {
  SubjectResult r{entrySeq, false};
  // A subject that has moved money or goods leaves the menu for the rest of the talk.
  auto done = [&subjects](std::string_view id) {
    if (bool* flag = subjects.flag(id)) *flag = false;
  };
  for (const Delivery& d : kDeliveries) {
    if (topicId != d.topic) continue;
    std::int64_t price = d.price;
    if (d.price < 0) price = goldMarketValue(250000, p.economy) * 11 / 10;
    if (!deliver(family(d.family, p, item), d.item, d.quantity)) return r;
    p.moneyValue[0] += price;
    p.noticeBoard = 100;
    p.social += 1;
    done(topicId);
    r.seq += 3;
    return r;
  }
  std::int64_t& cash = p.moneyValue[0];
  const std::int64_t cashBefore = cash;
  if (topicId == "sKatana") {
    const int b = p.NPCQuest[at(NPCBRITNEY)];
    r.seq += katana(p);
    if (p.NPCQuest[at(NPCBRITNEY)] != b) done(topicId);
  } else if (topicId == "sBakery") {
    r.seq += bakery(p);
    if (cash != cashBefore) done(topicId);
  } else if (topicId == "sAlbum") {
    r.seq += album(p);
    if (cash != cashBefore) done(topicId);
  } else if (topicId == "sNightOK") {
    p.NPCQuest[at(NPCCECILIA)] = 16;
    cash += 210000;
    done("sNightOK");
    done("sNightNo");
  } else if (topicId == "sNightNo") {
    p.NPCQuest[at(NPCCECILIA)] = 17;
  } else if (topicId == "sSoupKitchen" || topicId == "sCat") {
    const bool soup = topicId == "sSoupKitchen";
    r.seq += charity(p, soup ? 114000 : 112000, soup ? 9 : 10);
    if (cash != cashBefore) done(topicId);
  } else if (topicId == "sTrend") {
    if (cash >= 20000) {
      p.documentID[DOCTREND - 1] = 1;
      cash -= 20000;
      done(topicId);
    } else {
      r.seq += 3;
    }
  } else if (topicId == "sDonate") {
    if (cash >= 500) {
      cash -= 500;
      r.seq += 6;
    }
    p.goodDeed = 1;
    p.attitude += 1;
    done(topicId);
  } else if (topicId == "sFishing") {
    r.seq += fishing(item, p);
    if (cash != cashBefore) done(topicId);
  } else if (topicId == "sMedic" || topicId == "sStall" || topicId == "sWeapon" || topicId == "sBuyHouse") {
    p.dialogHook = 888;
  } else if (topicId == "sSellSuburb" || topicId == "sSellTown") {
    sellDeed(p, topicId == "sSellSuburb" ? ITEMSUBURBDEED : ITEMTOWNDEED);
    done(topicId);
  } else if (topicId == "sSellBeach") {
    p.NPCQuest[at(NPCDAMIEN)] = 1;
  } else if (topicId == "sRumour") {
    p.NPCAction[at(NPCDAMIEN)] = 1;
    rumourBeer(item);
    done(topicId);
    static constexpr int kRumours[] = {108, 114, 119, 125, 131};
    r.seq = kRumours[std::clamp(static_cast<int>(uniform() * 5), 0, 4)];
  } else if (topicId == "sTake" || topicId == "sOwner") {
    // Kept or handed in: either way the find is settled.
    if (topicId == "sTake")
      ringGift(p);
    else
      cash += 10000;
    done("sTake");
    done("sOwner");
  } else if (topicId == "sBikini") {
    p.modellingSP = std::min(p.modellingSP + 20000, 1000000);
  } else if (topicId == "sNude") {
    p.modellingSP = std::min(p.modellingSP + 50000, 1000000);
  } else if (topicId == "sTrainStrength" || topicId == "sTrainEndurance") {
    // The coach is paid up front; without the fee there is no session.
    if (cash < kTrainingFee) {
      r.refused = true;
      return r;
    }
    cash -= kTrainingFee;
    std::int32_t& skill = topicId == "sTrainStrength" ? p.strength : p.endurance;
    skill = std::min(skill + 5, 100);
    done(topicId);
  }
  return r;
}

}  // namespace sv::dialog
