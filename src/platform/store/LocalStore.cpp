/*
 * Keeps a named set of typed values in memory and moves it to and from one JSON file. Setters
 * change only values_; load() fills it from disk and flush() writes it to a temporary file that is
 * then renamed into place. Both directions share one format: serialize() puts a type tag beside
 * each value, and parseValues() accepts a file only when every tag fits its value. What load()
 * finds also governs saving: a damaged file is set aside, while an unreadable one makes mayWrite()
 * refuse the next flush() unless overwriting was allowed.
 */
#include "platform/store/LocalStore.h"

#include <filesystem>
#include <limits>
#include <nlohmann/json.hpp>
#include <type_traits>

#include "platform/core/Log.h"
#include "platform/store/StoreFiles.h"

namespace sv {
namespace {

namespace files = store_files;
using nlohmann::json;
// Must match LocalStore's own map; the assignment in load() checks it.
using Values = std::map<std::string, std::variant<bool, std::int32_t, std::string, std::vector<std::int32_t>>>;

// Strict UTF-8 (no overlongs, no surrogates): the only text a JSON file can hold.
bool validUtf8(const std::string& s) {
  std::size_t i = 0;
  while (i < s.size()) {
    const auto c = static_cast<unsigned char>(s[i]);
    std::size_t extra = 0;
    std::uint32_t cp = 0;
    // The lead byte gives the number of bytes that follow and the top bits of the code point. 0xc0
    // and 0xc1 are left out because they could only start overlong forms.
    if (c < 0x80) {
      ++i;
      continue;
    } else if (c >= 0xc2 && c <= 0xdf) {
      extra = 1;
      cp = c & 0x1f;
    } else if (c >= 0xe0 && c <= 0xef) {
      extra = 2;
      cp = c & 0x0f;
    } else if (c >= 0xf0 && c <= 0xf4) {
      extra = 3;
      cp = c & 0x07;
    } else {
      return false;
    }
    // The last byte needed is s[i + extra]. E2 82 alone has extra 2 and size 2, so 0 + 2 >= 2
    // refuses it before the loop could read past the end.
    if (i + extra >= s.size()) return false;  // cut short
    for (std::size_t k = 1; k <= extra; ++k) {
      const auto cc = static_cast<unsigned char>(s[i + k]);
      if ((cc & 0xc0) != 0x80) return false;
      cp = (cp << 6) | (cc & 0x3f);
    }
    // The lead byte alone lets some bad forms through: E0 80 80 decodes to 0, ED A0 80 to 0xd800
    // and F4 90 80 80 to 0x110000.
    if ((extra == 2 && (cp < 0x800 || (cp >= 0xd800 && cp <= 0xdfff))) ||
        (extra == 3 && (cp < 0x10000 || cp > 0x10ffff)))
      return false;
    i += extra + 1;
  }
  return true;
}

// Unsigned is tested first because is_number_integer() is true for it too, and
// 18446744073709551615 read as int64 would become -1 and pass the range check. A number written
// with a fraction, even 2.0, is refused.
std::optional<std::int32_t> asInt32(const json& v) {
  if (v.is_number_unsigned()) {
    const auto u = v.get<std::uint64_t>();
    if (u > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) return std::nullopt;
    return static_cast<std::int32_t>(u);
  }
  if (v.is_number_integer()) {
    const auto i = v.get<std::int64_t>();
    if (i < std::numeric_limits<std::int32_t>::min() || i > std::numeric_limits<std::int32_t>::max())
      return std::nullopt;
    return static_cast<std::int32_t>(i);
  }
  return std::nullopt;
}

// A key held with another type gives nullopt, just like an absent key; nothing is converted.
template <class T>
std::optional<T> getAs(const auto& values, const std::string& key) {
  const auto it = values.find(key);
  if (it == values.end()) return std::nullopt;
  if (const T* v = std::get_if<T>(&it->second)) return *v;
  return std::nullopt;
}

}  // namespace

LocalStore::LocalStore(StoreFolder* folder, std::string dir, std::string name)
    : folder_(folder), dir_(std::move(dir)), name_(std::move(name)) {}

std::optional<bool> LocalStore::getBool(const std::string& key) const { return getAs<bool>(values_, key); }
std::optional<std::int32_t> LocalStore::getInt(const std::string& key) const {
  return getAs<std::int32_t>(values_, key);
}
std::optional<std::string> LocalStore::getString(const std::string& key) const {
  return getAs<std::string>(values_, key);
}
std::optional<std::vector<std::int32_t>> LocalStore::getIntList(const std::string& key) const {
  return getAs<std::vector<std::int32_t>>(values_, key);
}

void LocalStore::setBool(const std::string& key, bool value) { set(key, value); }
void LocalStore::setInt(const std::string& key, std::int32_t value) { set(key, value); }
void LocalStore::setIntList(const std::string& key, std::vector<std::int32_t> value) { set(key, std::move(value)); }
// A refused value leaves the former one under the key in place.
void LocalStore::setString(const std::string& key, std::string value) {
  if (!validUtf8(value)) {
    log::line("store " + name_ + ": value of " + key + " is not UTF-8, not stored");
    return;
  }
  set(key, std::move(value));
}

// The setters all store through here, replacing a former value even when its type differs. Keys
// are checked because they become JSON text too.
void LocalStore::set(const std::string& key, Value value) {
  if (!validUtf8(key)) {
    log::line("store " + name_ + ": a key is not UTF-8, not stored");
    return;
  }
  values_.insert_or_assign(key, std::move(value));
}

void LocalStore::remove(const std::string& key) { values_.erase(key); }
void LocalStore::clear() { values_.clear(); }
bool LocalStore::has(const std::string& key) const { return values_.contains(key); }

std::vector<std::string> LocalStore::keys() const {
  std::vector<std::string> out;
  out.reserve(values_.size());
  for (const auto& [key, value] : values_) out.push_back(key);
  return out;
}

// Gives one compact line, for example {"format":1,"values":{"level":{"t":"int","v":3}}}.
std::string LocalStore::serialize() const {
  json values = json::object();
  for (const auto& entry : values_) {
    const std::string& key = entry.first;
    std::visit(
        [&](const auto& v) {
          using T = std::decay_t<decltype(v)>;
          const char* type = std::is_same_v<T, bool>           ? "bool"
                             : std::is_same_v<T, std::int32_t> ? "int"
                             : std::is_same_v<T, std::string>  ? "string"
                                                               : "ints";
          values[key] = {{"t", type}, {"v", v}};
        },
        entry.second);
  }
  // Everything stored was checked to be UTF-8; replacing is only a last guard.
  return json{{"format", 1}, {"values", values}}.dump(-1, ' ', false, json::error_handler_t::replace) + "\n";
}

namespace {

// The values of a whole, well-formed file; nullopt (with why) otherwise.
std::optional<Values> parseValues(const std::string& text, std::string& why) {
  const json j = json::parse(text, nullptr, false);
  if (j.is_discarded()) {
    why = "not JSON";
    return std::nullopt;
  }
  // contains() must come before each [] here: j is const, and indexing a const object with an
  // absent key is undefined in this library.
  if (!j.is_object() || !j.contains("format") || j["format"] != 1 || !j.contains("values") ||
      !j["values"].is_object()) {
    why = "not a format 1 store";
    return std::nullopt;
  }
  Values out;
  for (const auto& [key, entry] : j["values"].items()) {
    // Set before the checks so that each early return below names the key. After a good entry the
    // text is left over, and callers ignore it on success.
    why = "bad value " + key;
    if (!entry.is_object() || !entry.contains("t") || !entry.contains("v") || !entry["t"].is_string())
      return std::nullopt;
    const std::string type = entry["t"].get<std::string>();
    const json& v = entry["v"];
    // Tag and JSON type must both fit. An int of 2147483648 or a bool holding 1 refuses the whole
    // file, so a store is never half loaded.
    if (type == "bool" && v.is_boolean()) {
      out.emplace(key, v.get<bool>());
    } else if (type == "int" && asInt32(v)) {
      out.emplace(key, *asInt32(v));
    } else if (type == "string" && v.is_string()) {
      out.emplace(key, v.get<std::string>());
    } else if (type == "ints" && v.is_array()) {
      std::vector<std::int32_t> list;
      list.reserve(v.size());
      for (const json& item : v) {
        const auto i = asInt32(item);
        if (!i) return std::nullopt;
        list.push_back(*i);
      }
      out.emplace(key, std::move(list));
    } else {
      return std::nullopt;
    }
  }
  return out;
}

}  // namespace

bool LocalStore::hasDamagedCopy() const {
  std::error_code ec;
  const std::string prefix = name_ + ".damaged-";
  std::filesystem::directory_iterator it(dir_, ec), end;
  // A folder that cannot be listed ends the loop as if it held no copy.
  for (; !ec && it != end; it.increment(ec)) {
    const std::string entry = it->path().filename().string();
    if (entry.starts_with(prefix) && entry.ends_with(".json")) return true;
  }
  return false;
}

// values_ changes only after the whole copy has parsed, so false leaves the store as it was.
// Unlike load(), a failure here sets no flag and moves no file.
bool LocalStore::loadCopy(const std::string& path) {
  std::string text, error;
  if (files::readFile(path, text, error) != files::Read::Ok) return false;
  try {
    std::string why;
    auto values = parseValues(text, why);
    if (!values) return false;
    values_ = std::move(*values);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

void LocalStore::load() {
  std::string text, error;
  switch (files::readFile(dir_ + "/" + files::storeFile(name_), text, error)) {
    case files::Read::Missing:
      // Set aside in an earlier run and never saved again: still lost.
      lost_ = hasDamagedCopy();
      return;
    case files::Read::Failed:
      // Not damage: the file may be fine and readable again next time, so
      // it is neither set aside nor written over.
      unreadable_ = true;
      log::line("store " + name_ + ": cannot read, starting empty and leaving the file as it is: " + error);
      return;
    case files::Read::Damaged:
    case files::Read::TooLarge:
      setAside(error);
      return;
    case files::Read::Ok:
      break;
  }
  try {
    std::string why;
    if (auto values = parseValues(text, why)) {
      values_ = std::move(*values);
    } else {
      setAside(why);
    }
  } catch (const std::exception& e) {
    // An exception while reading the values is treated like a failed parse: the file goes aside
    // and the store starts empty.
    setAside(e.what());
  }
}

void LocalStore::holdUnsettled() {
  // The same flag as for a failed read, so mayWrite() refuses to save over the files.
  unreadable_ = true;
  log::line("store " + name_ + ": its last save is not settled yet, starting empty and leaving its files as they are");
}

void LocalStore::setAside(const std::string& reason) {
  // lost_ holds until a save succeeds; saved() does not reset damaged_.
  damaged_ = lost_ = true;
  values_.clear();
  const std::string file = dir_ + "/" + files::storeFile(name_);
  for (int n = 1; n < 100000; ++n) {
    const std::string aside = name_ + ".damaged-" + std::to_string(n) + ".json";
    // A taken number is skipped, since renaming onto it could replace an earlier copy: with 1 and
    // 2 present, this file becomes 3.
    if (files::exists(dir_ + "/" + aside)) continue;
    std::string error;
    if (files::renameFile(file, dir_ + "/" + aside, error)) {
      log::line("store " + name_ + ": damaged file (" + reason + "), kept as " + aside + ", starting empty");
    } else {
      log::line("store " + name_ + ": damaged file (" + reason + "), starting empty; " + error);
    }
    return;
  }
  log::line("store " + name_ + ": damaged file (" + reason + "), starting empty; no free name to keep it");
}

bool LocalStore::mayWrite() const {
  if (!unreadable_ || overwriteAllowed_) return true;
  log::line("store " + name_ + ": its file could not be read, not saved over it");
  return false;
}

// The file now holds this store's values, so nothing counts as lost or unread. Clearing
// overwriteAllowed_ makes the permission good for one save only.
void LocalStore::saved() { lost_ = unreadable_ = overwriteAllowed_ = false; }

bool LocalStore::flush() {
  files::clearFailure();
  if (!folder_) {
    log::line("store " + name_ + ": refused name, lives only in memory, not saved");
    return false;
  }
  // The refusals come before the first write or removal, so a store that may not be saved leaves
  // its files untouched.
  if (!folder_->stillInPlace("store " + name_ + ": not saved")) return false;
  if (!mayWrite()) return false;
  try {
    const std::string file = dir_ + "/" + files::storeFile(name_);
    const std::string temp = dir_ + "/" + files::tempFile(name_);
    std::string error;
    bool kept = false;
    // A paired save of this store that is neither finished nor undone is
    // settled first, so that it cannot finish later over this one.
    if (!folder_->settle({name_})) {
      log::line("store " + name_ + ": not saved, its last paired save could not be settled first");
      return false;
    }
    // Comes after settle(), which may still have had to finish or undo the paired save.
    files::removeFile(dir_ + "/" + files::pairTempFile(name_));
    // The order matters: the new text is written in full beside the old file, then the backup is
    // kept, and only then does the rename replace the old file. The first step to fail skips the
    // rest, and the temporary file is removed.
    if (!files::writeFile(temp, serialize(), error) ||
        !files::keepBackup(file, dir_ + "/" + files::backupFile(name_), kept, error) ||
        !files::renameFile(temp, file, error)) {
      files::removeFile(temp);
      log::line("store " + name_ + ": not saved, old file kept: " + error);
      return false;
    }
    // The new file is in place whatever the sync says; failing here would
    // make the caller believe the old record still stands.
    saved();
    if (!files::syncFolder(dir_, error)) log::line("store " + name_ + ": warning: saved but not synced: " + error);
    return true;
  } catch (const std::exception& e) {
    log::line("store " + name_ + ": not saved: " + e.what());
    return false;
  }
}

}  // namespace sv
