// The three saved-game slots: what a slot holds on disk, its summary line on
// the load and save screens, and saving and loading a game.
//
// A slot is written whole or not at all, and read whole or not at all: a slot
// that cannot be read as a sound game is shown as damaged and never loaded, so
// neither a crash nor a hand-edited file can put a broken game in play.
#include <algorithm>
#include <charconv>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "character/RecordFields.h"
#include "engine/SVGainwright.h"
#include "lifecycle/SavedGames.h"
#include "lifecycle/SavedRanges.h"
#include "platform/core/Log.h"
#include "platform/text/TextField.h"
#include "world/TileMap.h"

namespace sv {
namespace {

constexpr int kSlotCount = 3;
constexpr const char* kFormatKey = "saveFormat";
constexpr const char* kSentinelKey = "noticeBoard";  // a slot is used once its Player record holds it
// Today's shift flags belong to the game object, not the record; the Player
// store keeps them beside it so that a reload scores the day as it stood.
struct ShiftKey {
  const char* key;
  bool saved_games::SlotRead::*read;
  bool SVGainwright::*game;
};
constexpr ShiftKey kShiftKeys[] = {{"lateWork", &saved_games::SlotRead::lateWork, &SVGainwright::lateWork},
                                   {"workBreak", &saved_games::SlotRead::workBreak, &SVGainwright::workBreak}};
constexpr double kCanvasShift = 80;

std::string playerStoreName(int slot) { return slot == 1 ? "Player" : "Player" + std::to_string(slot); }
std::string itemStoreName(int slot) { return slot == 1 ? "Item" : "Item" + std::to_string(slot); }
bool validSaveSlot(int slot) { return slot >= 1 && slot <= kSlotCount; }

// --- Money as text ---------------------------------------------------------

std::optional<std::int64_t> parseMoney(std::string_view text) {
  std::int64_t value = 0;
  const char* end = text.data() + text.size();
  const auto [at, error] = std::from_chars(text.data(), end, value);
  if (text.empty() || error != std::errc() || at != end) return std::nullopt;
  return value;
}

std::optional<std::vector<std::int64_t>> parseMoneyList(std::string_view text) {
  std::vector<std::int64_t> values;
  if (text.empty()) return values;
  std::size_t start = 0;
  while (true) {
    const std::size_t comma = text.find(',', start);
    const auto value = parseMoney(text.substr(start, comma == std::string_view::npos ? comma : comma - start));
    if (!value) return std::nullopt;
    values.push_back(*value);
    if (comma == std::string_view::npos) return values;
    start = comma + 1;
  }
}

std::string joinMoney(std::span<const std::int64_t> values) {
  std::string text;
  for (std::size_t n = 0; n < values.size(); ++n) {
    if (n) text += ',';
    text += std::to_string(values[n]);
  }
  return text;
}

// --- Writing a record ------------------------------------------------------

template <class Record>
void writeFields(LocalStore& store, std::span<const FieldInfo<Record>> fields, const Record& record) {
  for (const FieldInfo<Record>& field : fields) {
    const std::string key(field.name);
    std::visit(
        [&](const auto& value) {
          using V = std::decay_t<decltype(value)>;
          if constexpr (std::is_same_v<V, const std::int32_t*>) {
            store.setInt(key, *value);
          } else if constexpr (std::is_same_v<V, const std::int64_t*>) {
            store.setString(key, std::to_string(*value));
          } else if constexpr (std::is_same_v<V, const bool*>) {
            store.setBool(key, *value);
          } else if constexpr (std::is_same_v<V, const std::string*>) {
            store.setString(key, *value);
          } else if constexpr (std::is_same_v<V, std::span<const std::int32_t>>) {
            store.setIntList(key, std::vector<std::int32_t>(value.begin(), value.end()));
          } else if constexpr (std::is_same_v<V, std::span<const std::int64_t>>) {
            store.setString(key, joinMoney(value));
          } else {
            store.setIntList(key, *value);
          }
        },
        field.cref(record));
  }
}

// What a store held before a save, so a failed save can put it back in memory
// exactly as it still is on disk.
using StoredValue = std::variant<bool, std::int32_t, std::string, std::vector<std::int32_t>>;
using StoreSnapshot = std::vector<std::pair<std::string, StoredValue>>;

StoreSnapshot snapshot(const LocalStore& store) {
  StoreSnapshot values;
  for (const std::string& key : store.keys()) {
    if (const auto b = store.getBool(key)) {
      values.emplace_back(key, *b);
    } else if (const auto n = store.getInt(key)) {
      values.emplace_back(key, *n);
    } else if (const auto s = store.getString(key)) {
      values.emplace_back(key, *s);
    } else if (const auto list = store.getIntList(key)) {
      values.emplace_back(key, *list);
    }
  }
  return values;
}

void restore(LocalStore& store, const StoreSnapshot& values) {
  store.clear();
  for (const auto& entry : values) {
    const std::string& key = entry.first;
    std::visit(
        [&](const auto& v) {
          using V = std::decay_t<decltype(v)>;
          if constexpr (std::is_same_v<V, bool>) {
            store.setBool(key, v);
          } else if constexpr (std::is_same_v<V, std::int32_t>) {
            store.setInt(key, v);
          } else if constexpr (std::is_same_v<V, std::string>) {
            store.setString(key, v);
          } else {
            store.setIntList(key, v);
          }
        },
        entry.second);
  }
}

// --- Reading a record ------------------------------------------------------

// A field the slot lacked from element `from` on (0: all of it); it takes the
// new-game value there.
struct Fill {
  std::size_t field = 0;
  std::size_t from = 0;
};

struct RecordRead {
  std::vector<Fill> fills;
  std::string problem;  // the first key that cannot be read; empty when none
};

// A fixed array from a stored list: cut to its length, or marked to be padded.
template <class T, class U>
void fitList(std::span<T> to, const std::vector<U>& stored, std::size_t index, std::string_view key, RecordRead& read) {
  const std::size_t n = std::min(to.size(), stored.size());
  for (std::size_t e = 0; e < n; ++e) to[e] = static_cast<T>(stored[e]);
  if (stored.size() < to.size()) {
    read.fills.push_back({index, stored.size()});
  } else if (stored.size() > to.size()) {
    log::line("saved game: " + std::string(key) + " held " + std::to_string(stored.size()) +
              " values, kept the first " + std::to_string(to.size()));
  }
}

template <class Record>
RecordRead readFields(const LocalStore& store, std::span<const FieldInfo<Record>> fields, Record& record) {
  RecordRead read;
  for (std::size_t index = 0; index < fields.size(); ++index) {
    const FieldInfo<Record>& field = fields[index];
    const std::string key(field.name);
    if (!store.has(key)) {
      read.fills.push_back({index, 0});
      continue;
    }
    bool ok = true;
    std::visit(
        [&](auto to) {
          using V = decltype(to);
          if constexpr (std::is_same_v<V, std::int32_t*>) {
            const auto v = store.getInt(key);
            if ((ok = v.has_value())) *to = *v;
          } else if constexpr (std::is_same_v<V, std::int64_t*>) {
            // Format 0 kept money as a plain integer.
            std::optional<std::int64_t> v;
            if (const auto n = store.getInt(key))
              v = *n;
            else if (const auto s = store.getString(key))
              v = parseMoney(*s);
            if ((ok = v.has_value())) *to = *v;
          } else if constexpr (std::is_same_v<V, bool*>) {
            const auto v = store.getBool(key);
            if ((ok = v.has_value())) *to = *v;
          } else if constexpr (std::is_same_v<V, std::string*>) {
            const auto v = store.getString(key);
            if ((ok = v.has_value())) *to = *v;
          } else if constexpr (std::is_same_v<V, std::span<std::int32_t>>) {
            const auto v = store.getIntList(key);
            if ((ok = v.has_value())) fitList(to, *v, index, key, read);
          } else if constexpr (std::is_same_v<V, std::span<std::int64_t>>) {
            std::optional<std::vector<std::int64_t>> v;
            if (const auto n = store.getIntList(key))
              v.emplace(n->begin(), n->end());
            else if (const auto s = store.getString(key))
              v = parseMoneyList(*s);
            if ((ok = v.has_value())) fitList(to, *v, index, key, read);
          } else {
            const auto v = store.getIntList(key);
            if ((ok = v.has_value())) *to = *v;
          }
        },
        field.ref(record));
    if (!ok) {
      read.problem = "the key " + key + " does not hold a value of its kind";
      return read;
    }
  }
  return read;
}

// Copies one field from `from`, element `first` on for an array.
template <class Record>
void copyField(const FieldInfo<Record>& field, const Record& from, Record& to, std::size_t first) {
  const ConstFieldRef source = field.cref(from);
  std::visit(
      [&](auto target) {
        using V = decltype(target);
        if constexpr (std::is_pointer_v<V>) {
          *target = *std::get<std::add_pointer_t<const std::remove_pointer_t<V>>>(source);
        } else {
          const auto values = std::get<std::span<const typename V::element_type>>(source);
          for (std::size_t e = first; e < target.size(); ++e) target[e] = values[e];
        }
      },
      field.ref(to));
}

template <class Record>
void applyFills(std::span<const FieldInfo<Record>> fields, const std::vector<Fill>& fills, const Record& defaults,
                Record& record) {
  for (const Fill& fill : fills) copyField(fields[fill.field], defaults, record, fill.from);
}

// The new-game values of a game of the figure of `figure`, made on blank
// records: of the loaded record only its gender and its endurance (the full
// health bar) reach them, the endurance within its bounds first, so a
// hostile save cannot take the sums past what an int holds. No refill is
// rolled and the game is untouched.
void newGameValues(const Player& figure, Player& player, Item& item) {
  const int gender = figure.gender == 1 || figure.gender == 2 ? figure.gender : (figure.character >= 4 ? 2 : 1);
  const auto [low, high] = saved_ranges::boundsOf("endurance", FieldKind::Int);
  player = Player{};
  item = Item{};
  player.endurance = static_cast<std::int32_t>(std::clamp<std::int64_t>(figure.endurance, low, high));
  SVGainwright::newGameRecords(player, item, gender);
}

std::optional<std::int32_t> formatOf(const LocalStore& store) {
  if (!store.has(kFormatKey)) return 0;  // written before the format was numbered
  return store.getInt(kFormatKey);
}

}  // namespace

namespace saved_games {

SlotRead readRecords(const LocalStore& players, const LocalStore& items) {
  SlotRead read;
  read.used = players.has(kSentinelKey);
  if (!read.used) return read;

  const auto format = formatOf(players);
  if (!format || *format < 0 || *format > SVGainwright::saveFormatVersion) {
    read.damaged = true;
    read.problem = "its format is not one this game reads";
    return read;
  }
  // Both halves come from one commit, so they carry the same format.
  if (formatOf(items) != format) {
    read.damaged = true;
    read.problem = "its two records are of different formats";
    return read;
  }

  const RecordRead playerRead = readFields<Player>(players, playerFields(), read.player);
  const RecordRead itemRead = readFields<Item>(items, itemFields(), read.item);
  for (const RecordRead* r : {&playerRead, &itemRead}) {
    if (r->problem.empty()) continue;
    read.damaged = true;
    read.problem = r->problem;
    return read;
  }
  if (!playerRead.fills.empty() || !itemRead.fills.empty()) {
    Player playerDefaults;
    Item itemDefaults;
    newGameValues(read.player, playerDefaults, itemDefaults);
    applyFills<Player>(playerFields(), playerRead.fills, playerDefaults, read.player);
    applyFills<Item>(itemFields(), itemRead.fills, itemDefaults, read.item);
    read.filled = playerRead.fills.size() + itemRead.fills.size();
  }
  // A slot saved before they were kept has neither: a shift on time and whole.
  for (const ShiftKey& shift : kShiftKeys) {
    if (!players.has(shift.key)) continue;
    const auto v = players.getBool(shift.key);
    if (!v) {
      read.damaged = true;
      read.problem = std::string("the key ") + shift.key + " does not hold a value of its kind";
      return read;
    }
    read.*shift.read = *v;
  }
  // A game saved before the 24th story character existed.
  if (read.player.NPCID[23] == 0) read.player.NPCID[23] = NPCSAMUEL;
  // A game saved before the cove flats' mushroom tray was a forage spot: a
  // spot it keeps in no area takes the place a new game gives it, and keeps
  // what it was last filled with.
  // Blank records: the new game's spots do not hang on the loaded figure,
  // and a hostile save's values must not reach the new-game sums.
  Player newPlayer;
  Item newItem;
  newGameValues(Player{}, newPlayer, newItem);
  for (std::size_t s = 0; s < read.item.mushroomSector.size(); ++s)
    if (read.item.mushroomSector[s] == 0 && newItem.mushroomSector[s] != 0) {
      read.item.mushroomSector[s] = newItem.mushroomSector[s];
      read.item.mushroomY[s] = newItem.mushroomY[s];
      read.item.mushroomX[s] = newItem.mushroomX[s];
    }
  // A game saved before Maia's errand had a key of its own kept it in
  // dialogHook, over the partner's call: without the firm's deed that call had
  // rung already, and the meeting with her is still owed.
  if (!players.has("errandHook")) {
    Player& p = read.player;
    if (p.dialogHook >= 201 && p.dialogHook <= 203) {
      p.errandHook = p.dialogHook;
      const bool hasDeed = std::find(p.moneyType.begin(), p.moneyType.end(), ITEMGAINWRIGHT) != p.moneyType.end();
      p.dialogHook = hasDeed ? 0 : 997;
    }
  }

  read.problem = saved_ranges::check(read.player, read.item, read.clamped);
  read.damaged = !read.problem.empty();
  return read;
}

}  // namespace saved_games

namespace {

using saved_games::SlotRead;

// Reads slot `slot` into scratch records; the game is not changed. A slot
// that will not load offers the game it held before its last save, when
// that copy is whole and sound.
SlotRead readSlot(SVGainwright& game, int slot) {
  const LocalStore& players = game.runtime.stores.open(playerStoreName(slot));
  const LocalStore& items = game.runtime.stores.open(itemStoreName(slot));
  SlotRead read;
  // A file that could not be read at all may hold a sound game that reads
  // next time: the slot is neither empty nor damaged, and no older copy is
  // offered in its place.
  if (players.unreadable() || items.unreadable()) {
    read.used = read.unreadable = true;
    log::line("saved game: slot " + std::to_string(slot) + " could not be read this time, left as it is");
    return read;
  }
  // A file that could not be parsed was set aside by the store: whatever it
  // held is not a game we can trust, and the slot says so, this run and the
  // next, until a save fills it again.
  if ((players.lostToDamage() && players.keys().empty()) || (items.lostToDamage() && items.keys().empty())) {
    read.used = read.damaged = true;
    read.problem = "its file could not be read";
  } else {
    read = saved_games::readRecords(players, items);
  }
  const std::string where = "saved game: slot " + std::to_string(slot);
  if (read.filled)
    log::line(where + " lacked " + std::to_string(read.filled) + " keys or list values, given their new-game values");
  if (!read.clamped.empty()) {
    std::string keys;
    for (const std::string& key : read.clamped) keys += (keys.empty() ? "" : ", ") + key;
    log::line(where + ": held values no game reaches, brought within bounds: " + keys);
  }
  if (!read.damaged) return read;

  const auto playerCopy = game.runtime.stores.readBackup(playerStoreName(slot));
  const auto itemCopy = game.runtime.stores.readBackup(itemStoreName(slot));
  if (!playerCopy || !itemCopy) return read;
  SlotRead previous = saved_games::readRecords(*playerCopy, *itemCopy);
  if (!previous.used || previous.damaged) return read;
  previous.previous = true;
  previous.problem = read.problem;
  return previous;
}

// --- The open slot screen ----------------------------------------------------

DisplayObject* slotScreen(const SVGainwright& game) {
  if (game.panel == LOADGAMEPANEL) return game.loadGamePanel.get();
  if (game.panel == SAVEGAMEPANEL) return game.saveGamePanel.get();
  return nullptr;
}

void setScreenText(DisplayObject* screen, const std::string& childName, const std::string& text) {
  if (!screen) return;
  if (auto* field = dynamic_cast<TextField*>(screen->findChild(childName))) field->setText(text);
}

// Shown when the text list did not load.
constexpr const char* kDamagedFallback = "This saved game is damaged and cannot be loaded.";
constexpr const char* kUnreadableFallback = "This saved game could not be read just now.";
constexpr const char* kPreviousFallback = "Your previous save";
constexpr const char* kSaveFailedFallback = "The game could not be saved. Your saved games are unchanged.";
constexpr const char* kSaveUnsettledFallback =
    "The last save in this slot is not finished, so nothing was saved over it. Your saved games are unchanged.";

void moveCanvasDown(SVGainwright& game) {
  if (game.tileMap && game.tileMap->canvasBitmap) game.tileMap->canvasBitmap->y += kCanvasShift;
}

// Why the save failed, in the player's words: each cause is mended its own way.
void querySaveFailedText(SVGainwright& game, WriteFault fault) {
  game.tempString1 = kSaveFailedFallback;
  switch (fault) {
    case WriteFault::ReadOnly:
      game.queryUIText("saveFailedReadOnly");
      break;
    case WriteFault::NoPermission:
      game.queryUIText("saveFailedNoPermission");
      break;
    case WriteFault::NoRoom:
      game.queryUIText("saveFailedNoRoom");
      break;
    case WriteFault::DiskError:
      game.queryUIText("saveFailedDiskError");
      break;
    case WriteFault::None:
    case WriteFault::Other:
      game.queryUIText("saveFailed");
      break;
  }
}

void showSaveFailed(SVGainwright& game, WriteFault fault) {
  if (game.tempString5 == "gameSaved") game.tempString5.clear();
  if (game.panel != SAVEGAMEPANEL) return;
  querySaveFailedText(game, fault);
  setScreenText(game.saveGamePanel.get(), "statusText", game.tempString1);
}

// The slot's last save is neither finished nor undone, and could not be
// settled now: nothing was written over it.
void showSaveUnsettled(SVGainwright& game) {
  if (game.tempString5 == "gameSaved") game.tempString5.clear();
  if (game.panel != SAVEGAMEPANEL) return;
  game.tempString1 = kSaveUnsettledFallback;
  game.queryUIText("saveUnsettled");
  setScreenText(game.saveGamePanel.get(), "statusText", game.tempString1);
}

bool& slotFlag(SVGainwright& game, int slot) {
  return slot == 1 ? game.saveSlot1OK : slot == 2 ? game.saveSlot2OK : game.saveSlot3OK;
}

constexpr const char* kDays[] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
constexpr const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

}  // namespace

// --- Summaries ---------------------------------------------------------------

void SVGainwright::querySaveSlot() {
  DisplayObject* screen = slotScreen(*this);
  for (int n = 1; n <= kSlotCount; ++n) {
    saveSlotID = n;
    const SlotRead read = readSlot(*this, n);
    SlotSummary& summary = slotSummaries[static_cast<std::size_t>(n - 1)];
    summary = SlotSummary{};
    summary.used = read.used;
    summary.damaged = read.damaged;
    summary.unreadable = read.unreadable;
    summary.previous = read.previous;
    slotFlag(*this, n) = read.used;
    if (read.used && !read.damaged && !read.unreadable) {
      summary.character = read.player.character;
      showFrame(n, "pAvatar" + std::to_string(read.player.character));
      summary.name = read.player.playerName + " (Gainwright)";
      if (read.previous) {
        log::line("saved game: slot " + std::to_string(n) + " is damaged (" + read.problem +
                  "), offering the save before it");
        tempString1 = kPreviousFallback;
        queryUIText("slotPrevious");
        summary.name += "\n" + tempString1;
      }
      summary.year = std::to_string(read.player.year);
      writeTimeTemp(read.player.minute, read.player.hour);
      writeDayMonth(read.player.day, read.player.month);
    } else {
      showFrame(n, "pBlank");
      if (read.unreadable) {
        tempString1 = kUnreadableFallback;
        queryUIText("slotUnreadable");
        summary.name = tempString1;
      } else if (read.damaged) {
        log::line("saved game: slot " + std::to_string(n) + " is damaged: " + read.problem);
        tempString1 = kDamagedFallback;
        queryUIText("slotDamaged");
        summary.name = tempString1;
      }
    }
    const std::string number = std::to_string(n);
    setScreenText(screen, "name" + number + "Text", summary.name);
    setScreenText(screen, "time" + number + "Text", summary.time);
    setScreenText(screen, "day" + number + "Text", summary.day);
    setScreenText(screen, "month" + number + "Text", summary.month);
    setScreenText(screen, "year" + number + "Text", summary.year);
  }
  if (myProfile.soundOn) playSound("PageTurnSound");
}

void SVGainwright::writeTimeTemp(int myMinute, int myHour) {
  std::string text;
  if (myHour >= 0 && myHour <= 23 && myMinute >= 0 && myMinute <= 59) {
    const int shown = myHour % 12 == 0 ? 12 : myHour % 12;
    text = std::to_string(shown) + ":" + (myMinute < 10 ? "0" : "") + std::to_string(myMinute) +
           (myHour < 12 ? " am" : " pm");
  } else {
    log::line("writeTimeTemp: " + std::to_string(myHour) + ":" + std::to_string(myMinute) + " is not a time of day");
  }
  if (!validSaveSlot(saveSlotID)) return;
  slotSummaries[static_cast<std::size_t>(saveSlotID - 1)].time = text;
  setScreenText(slotScreen(*this), "time" + std::to_string(saveSlotID) + "Text", text);
}

void SVGainwright::writeDayMonth(int myDay, int myMonth) {
  const std::string day = myDay >= 1 && myDay <= 7 ? kDays[myDay - 1] : "";
  const std::string month = myMonth >= 1 && myMonth <= 12 ? kMonths[myMonth - 1] : "";
  if (day.empty() || month.empty())
    log::line("writeDayMonth: day " + std::to_string(myDay) + " of month " + std::to_string(myMonth) + " is no date");
  if (!validSaveSlot(saveSlotID)) return;
  SlotSummary& summary = slotSummaries[static_cast<std::size_t>(saveSlotID - 1)];
  summary.day = day;
  summary.month = month;
  const std::string number = std::to_string(saveSlotID);
  setScreenText(slotScreen(*this), "day" + number + "Text", day);
  setScreenText(slotScreen(*this), "month" + number + "Text", month);
}

// --- What the last save or load kept ----------------------------------------

namespace {

template <class Record>
bool sameFields(std::span<const FieldInfo<Record>> fields, const Record& a, const Record& b) {
  for (const FieldInfo<Record>& field : fields) {
    const bool same = std::visit(
        [&](const auto& left) {
          using V = std::decay_t<decltype(left)>;
          const V right = std::get<V>(field.cref(b));
          if constexpr (std::is_pointer_v<V>)
            return *left == *right;
          else
            return std::equal(left.begin(), left.end(), right.begin(), right.end());
        },
        field.cref(a));
    if (!same) return false;
  }
  return true;
}

// The player as a save would write them now: where the tile world has them.
Player asSaved(const SVGainwright& game) {
  Player p = *game.myPlayer;
  if (game.tileMap && game.tileMap->creatureID[0] == TileMap::PLAYERCREATURE) {
    p.tileY = game.tileMap->creatureTileY[0];
    p.tileX = game.tileMap->creatureTileX[0];
    p.direction = game.tileMap->direction[0];
  }
  return p;
}

// The records just written or read are what the slot holds.
void keep(SVGainwright& game) {
  game.keptPlayer = std::make_shared<const Player>(*game.myPlayer);
  game.keptItem = std::make_shared<const Item>(*game.myItem);
}

}  // namespace

bool SVGainwright::unsavedChanges() const {
  if (!gameRunning || !myPlayer || !myItem) return false;
  if (!keptPlayer || !keptItem) return true;
  return !sameFields<Player>(playerFields(), asSaved(*this), *keptPlayer) ||
         !sameFields<Item>(itemFields(), *myItem, *keptItem);
}

// --- Saving ------------------------------------------------------------------

void SVGainwright::saveGameNow() {
  lastSaveFailed = true;
  if (!myPlayer || !myItem) {
    log::line("saveGameNow: no game to save");
    return;
  }
  if (!validSaveSlot(currentSaveSlot)) {
    log::line("saveGameNow: slot " + std::to_string(currentSaveSlot) + " is not 1, 2 or 3, nothing saved");
    return;
  }
  const int slot = currentSaveSlot;
  // The player's place as the tile world has it; a grid without the player
  // (emptied for a load that has not landed) leaves the record's own.
  if (tileMap && tileMap->creatureID[0] == TileMap::PLAYERCREATURE) {
    myPlayer->tileY = tileMap->creatureTileY[0];
    myPlayer->tileX = tileMap->creatureTileX[0];
    myPlayer->direction = tileMap->direction[0];
  }

  LocalStore& players = runtime.stores.open(playerStoreName(slot));
  LocalStore& items = runtime.stores.open(itemStoreName(slot));
  // What could not be read is only replaced after the player said yes to it;
  // the old file then stays as the slot's previous save.
  const bool replacing = players.unreadable() || items.unreadable();
  if (replacing && !saveOverAgreed) {
    log::line("saveGameNow: slot " + std::to_string(slot) + " could not be read, not saved over without asking");
    showSaveFailed(*this, WriteFault::Other);
    return;
  }
  players.allowWritingOverUnreadable(replacing);
  items.allowWritingOverUnreadable(replacing);
  const StoreSnapshot oldPlayers = snapshot(players);
  const StoreSnapshot oldItems = snapshot(items);
  // Every key is written anew, so nothing of an older game lingers in the slot.
  players.clear();
  items.clear();
  players.setInt(kFormatKey, saveFormatVersion);
  items.setInt(kFormatKey, saveFormatVersion);
  writeFields<Player>(players, playerFields(), *myPlayer);
  writeFields<Item>(items, itemFields(), *myItem);
  for (const ShiftKey& shift : kShiftKeys) players.setBool(shift.key, this->*shift.game);
  const PairSave outcome = runtime.stores.savePair(players, items);
  if (outcome == PairSave::NotSaved || outcome == PairSave::NotSettled) {
    const WriteFault fault = runtime.stores.lastWriteFault();
    // The files still hold the old game; so must the stores in memory.
    restore(players, oldPlayers);
    restore(items, oldItems);
    players.allowWritingOverUnreadable(false);
    items.allowWritingOverUnreadable(false);
    log::line("saveGameNow: slot " + std::to_string(slot) + " could not be written, it keeps its old game");
    if (outcome == PairSave::NotSettled)
      showSaveUnsettled(*this);
    else
      showSaveFailed(*this, fault);
    return;
  }
  // Half written, the rest waits for the next start: the slot holds this
  // game all the same, and the player is told when it is finished.
  if (outcome == PairSave::FinishedAtNextStart) {
    log::line("saveGameNow: slot " + std::to_string(slot) + " saved, finished at the next start");
    dashboardNotice = "gameSavedLater";
  }
  lastSaveFailed = false;
  keep(*this);

  LocalStore& profile = runtime.stores.open("Profile");
  profile.setInt("totalMinute", myProfile.totalMinute);
  if (!profile.flush()) log::line("saveGameNow: the play time could not be saved, the game was");

  currentTarget = 0;  // the slot number must not act as a target on the dashboard
  removeSaveGame();
  tempString5 = "gameSaved";
  moveCanvasDown(*this);
  runDashboardPanel();
}

// --- Loading -----------------------------------------------------------------

void SVGainwright::loadGameNow() {
  lastLoadFailed = true;
  if (!myPlayer || !myItem) {
    log::line("loadGameNow: the records are not made yet, nothing loaded");
    return;
  }
  if (!validSaveSlot(currentSaveSlot)) {
    log::line("loadGameNow: slot " + std::to_string(currentSaveSlot) + " is not 1, 2 or 3, nothing loaded");
    return;
  }
  const int slot = currentSaveSlot;
  const SlotRead read = readSlot(*this, slot);
  if (!read.used) {
    log::line("loadGameNow: slot " + std::to_string(slot) + " holds no game");
    return;
  }
  if (read.unreadable) {
    log::line("loadGameNow: slot " + std::to_string(slot) + " could not be read, not loaded");
    if (panel == LOADGAMEPANEL) {
      tempString1 = kUnreadableFallback;
      queryUIText("slotUnreadable");
      setScreenText(loadGamePanel.get(), "statusText", tempString1);
    }
    return;
  }
  if (read.damaged) {
    log::line("loadGameNow: slot " + std::to_string(slot) + " is damaged (" + read.problem + "), not loaded");
    if (panel == LOADGAMEPANEL) {
      tempString1 = kDamagedFallback;
      queryUIText("slotDamaged");
      setScreenText(loadGamePanel.get(), "statusText", tempString1);
    }
    return;
  }
  lastLoadFailed = false;
  if (read.previous) log::line("loadGameNow: slot " + std::to_string(slot) + " is damaged, loading the save before it");

  // Refilled in place: every holder of the records sees the loaded game.
  *myPlayer = read.player;
  *myItem = read.item;
  keep(*this);
  // Nothing of the game left behind may act on the loaded one, nor show:
  // the dashboard aims anew from the loaded player.
  currentTarget = 0;
  targetTileY = targetTileX = 0;
  pathPossible = false;
  for (const ShiftKey& shift : kShiftKeys) this->*shift.game = read.*shift.read;
  // Today's task length is never saved: it is the loaded day's, as the work
  // spot would set it, so the day scores as it would have without the reload.
  maxJobTime = 0;
  if (myPlayer->job != 0 && myPlayer->day >= 1 && myPlayer->day <= 5) setMaxJobTime();
  napCounter = 0;
  hungryCounter = 0;

  removeLoadGame();
  tempString5 = "gameLGainwright";
  moveToNewSector = false;  // the map load places the player at the saved tile
  // Leaving play for the main menu or the ending moved the canvas up; before
  // any game it was never moved.
  if (gameRunning || gameEndingCounter != 0) moveCanvasDown(*this);
  if (tileMap) {
    tileMap->flushTileMap();
    tileMap->loadAvatarBitmap();
  }
  loadTMXFile();
}

}  // namespace sv
