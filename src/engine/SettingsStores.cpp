// The three settings records and their local stores "Profile", "Unlock" and
// "Achievement": read at start-up, written by the options, furniture and
// achievement screens.
#include <cstdint>
#include <span>
#include <string>

#include "engine/SVGainwright.h"
#include "platform/core/Log.h"

namespace sv {

namespace {

// One record field as it is kept in its store: under its own name, with its
// own type. Exactly one of the two members is set.
template <class R>
struct StoreField {
  const char* name;
  bool R::*flag;
  std::int32_t R::*number;
};

template <class R>
constexpr StoreField<R> flag(const char* name, bool R::*m) {
  return {name, m, nullptr};
}
template <class R>
constexpr StoreField<R> number(const char* name, std::int32_t R::*m) {
  return {name, nullptr, m};
}

// In the order the fields are written.
const StoreField<Profile> kProfileFields[] = {
    flag("soundOn", &Profile::soundOn),
    flag("musicOn", &Profile::musicOn),
    flag("voiceOn", &Profile::voiceOn),
    number("totalMinute", &Profile::totalMinute),
    number("highPerformance", &Profile::highPerformance),
    flag("dPad", &Profile::dPad),
    flag("screen", &Profile::screen),
};

const StoreField<Achievement> kAchievementFields[] = {
    number("aFish", &Achievement::aFish), number("aCook", &Achievement::aCook), number("aScrap", &Achievement::aScrap),
    flag("aCEO", &Achievement::aCEO),     flag("a100K", &Achievement::a100K),   flag("a1M", &Achievement::a1M),
    flag("a10M", &Achievement::a10M),     flag("a20H", &Achievement::a20H),
};

const StoreField<Unlock> kUnlockFields[] = {
    flag("tvSet1", &Unlock::tvSet1),
    flag("tvSet2", &Unlock::tvSet2),
    flag("tvSet3", &Unlock::tvSet3),
    flag("bed1", &Unlock::bed1),
    flag("bed2", &Unlock::bed2),
    flag("dresser", &Unlock::dresser),
    flag("kitchen1", &Unlock::kitchen1),
    flag("kitchen2", &Unlock::kitchen2),
    flag("kitchen3", &Unlock::kitchen3),
    flag("fridge1", &Unlock::fridge1),
    flag("fridge2", &Unlock::fridge2),
    flag("dining1", &Unlock::dining1),
    flag("art1", &Unlock::art1),
    flag("desk1", &Unlock::desk1),
    flag("desk2", &Unlock::desk2),
    flag("exercise1", &Unlock::exercise1),
    flag("exercise2", &Unlock::exercise2),
    flag("exercise3", &Unlock::exercise3),
    flag("toilet1", &Unlock::toilet1),
    flag("toilet2", &Unlock::toilet2),
    number("tvSetChoice", &Unlock::tvSetChoice),
    number("bedChoice", &Unlock::bedChoice),
    number("dresserChoice", &Unlock::dresserChoice),
    number("kitchenChoice", &Unlock::kitchenChoice),
    number("fridgeChoice", &Unlock::fridgeChoice),
    number("diningChoice", &Unlock::diningChoice),
    number("artChoice", &Unlock::artChoice),
    number("deskChoice", &Unlock::deskChoice),
    number("exerciseChoice", &Unlock::exerciseChoice),
    number("toiletChoice", &Unlock::toiletChoice),
};

// A key of the wrong type is as good as absent: it cannot be read as the field.
template <class R>
bool holds(const LocalStore& store, const StoreField<R>& f) {
  return f.flag ? store.getBool(f.name).has_value() : store.getInt(f.name).has_value();
}

template <class R>
void write(LocalStore& store, const StoreField<R>& f, const R& record) {
  if (f.flag)
    store.setBool(f.name, record.*f.flag);
  else
    store.setInt(f.name, record.*f.number);
}

template <class R>
void writeAll(LocalStore& store, std::span<const StoreField<R>> fields, const R& record) {
  for (const auto& f : fields) write(store, f, record);
}

// A key the store lacks reads as false or 0.
template <class R>
void readAll(const LocalStore& store, std::span<const StoreField<R>> fields, R& record) {
  for (const auto& f : fields) {
    if (f.flag)
      record.*f.flag = store.getBool(f.name).value_or(false);
    else
      record.*f.number = store.getInt(f.name).value_or(0);
  }
}

bool flushOrGoOn(LocalStore& store) {
  // The values stay in memory for this run; the next save tries again.
  if (store.flush()) return true;
  log::line("settings: the store " + store.name() + " could not be saved, going on");
  return false;
}

// A store whose sentinel key holds a value is read as it stands. Without it,
// each field the store lacks gets its default, written back; fields it does
// hold are kept, so a store that lost one key keeps the player's other
// settings. A store that holds nothing at all is the first run: every default.
// A store whose file could not be read is no first run: the record takes the
// defaults for this run, nothing is written, and the result is false.
template <class R>
bool loadSettings(LocalStore& store, std::span<const StoreField<R>> fields, const char* sentinel, const R& defaults,
                  R& record) {
  if (store.unreadable()) {
    log::line("settings: the store " + store.name() + " could not be read, playing on its defaults this time");
    record = defaults;
    return false;
  }
  bool sentinelHeld = false;
  for (const auto& f : fields)
    if (std::string(f.name) == sentinel) sentinelHeld = holds(store, f);
  if (!sentinelHeld) {
    int filled = 0;
    for (const auto& f : fields) {
      if (holds(store, f)) continue;
      write(store, f, defaults);
      ++filled;
    }
    if (filled < static_cast<int>(fields.size()))
      log::line("settings: the store " + store.name() + " had lost " + std::to_string(filled) +
                " of its keys, they are back at their defaults");
    flushOrGoOn(store);
  }
  readAll(store, fields, record);
  return true;
}

constexpr std::int32_t defaultPerformanceLevel() { return SVGainwright::mobileVersion ? 2 : 1; }

Profile profileDefaults() {
  Profile p;
  p.soundOn = true;
  p.musicOn = false;
  p.voiceOn = true;
  p.totalMinute = 0;
  p.highPerformance = defaultPerformanceLevel();
  p.dPad = false;
  p.screen = true;
  return p;
}

}  // namespace

void SVGainwright::loadProfileData() {
  LocalStore& store = runtime.stores.open("Profile");
  if (!loadSettings<Profile>(store, kProfileFields, "dPad", profileDefaults(), myProfile)) settingsUnread = true;
  // Only a damaged store holds another level; it would match no row of the
  // performance table, so it goes back to this build's first-run level.
  if (myProfile.highPerformance < 1 || myProfile.highPerformance > 3) {
    log::line("settings: performance level " + std::to_string(myProfile.highPerformance) + " is not 1, 2 or 3, using " +
              std::to_string(defaultPerformanceLevel()));
    myProfile.highPerformance = defaultPerformanceLevel();
    store.setInt("highPerformance", myProfile.highPerformance);
    flushOrGoOn(store);
  }
}

void SVGainwright::loadUnlock() {
  if (!myUnlock) myUnlock = std::make_shared<Unlock>();
  if (!loadSettings<Unlock>(runtime.stores.open("Unlock"), kUnlockFields, "dresserChoice", Unlock{}, *myUnlock))
    settingsUnread = true;
}

void SVGainwright::loadAchievement() {
  if (!myAchievement) myAchievement = std::make_shared<Achievement>();
  if (!loadSettings<Achievement>(runtime.stores.open("Achievement"), kAchievementFields, "aFish", Achievement{},
                                 *myAchievement))
    settingsUnread = true;
}

void SVGainwright::saveProfileData() {
  LocalStore& store = runtime.stores.open("Profile");
  writeAll<Profile>(store, kProfileFields, myProfile);
  flushOrGoOn(store);
}

void SVGainwright::saveAchievement() {
  if (!myAchievement) {
    log::line("settings: no achievements to save yet");
    return;
  }
  LocalStore& store = runtime.stores.open("Achievement");
  writeAll<Achievement>(store, kAchievementFields, *myAchievement);
  flushOrGoOn(store);
}

void SVGainwright::saveMyUnlockData() {
  if (!myUnlock) {
    log::line("settings: no furniture to save yet");
    unlockSaveFailed = true;
    return;
  }
  LocalStore& store = runtime.stores.open("Unlock");
  writeAll<Unlock>(store, kUnlockFields, *myUnlock);
  // The furniture shop reads this: a sale that was not kept is not made.
  unlockSaveFailed = !flushOrGoOn(store);
}

}  // namespace sv
