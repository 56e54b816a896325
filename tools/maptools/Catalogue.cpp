/*
 * Reads the tile catalogue into a table by id and an index by name for each family, and computes
 * where on the drawing sheets each id is found. Parsing starts from empty tables, hands each
 * well-formed line to addEntry once for every family of its section, and compares the sheet cells
 * after the last line. Errors collect in the catalogue while reading continues, so the good
 * entries can be looked up even when the parse as a whole fails.
 */
#include "maptools/Catalogue.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <sstream>
#include <tuple>

namespace maptools {

const char* familyName(Family f) { return f == Family::District ? "district" : "building"; }

const char* layerName(Layer l) {
  switch (l) {
    case Layer::Floor: return "floor";
    case Layer::Wall: return "wall";
    case Layer::Object: return "object";
  }
  return "?";
}

std::optional<Family> parseFamily(std::string_view s) {
  if (s == "district") return Family::District;
  if (s == "building") return Family::Building;
  return std::nullopt;
}

std::optional<Layer> parseLayer(std::string_view s) {
  if (s == "floor") return Layer::Floor;
  if (s == "wall") return Layer::Wall;
  if (s == "object") return Layer::Object;
  return std::nullopt;
}

// An id outside the three ranges has no layer; parse uses that to refuse unknown ids.
std::optional<Layer> layerOfGid(int gid) {
  if (gid >= kFloorFirst && gid <= kFloorLast) return Layer::Floor;
  if (gid >= kWallFirst && gid <= kWallLast) return Layer::Wall;
  if (gid >= kObjectFirst && gid <= kObjectLast) return Layer::Object;
  return std::nullopt;
}

// Expects an id that layerOfGid accepts, since the object branch indexes four-entry arrays without
// a check. The offset within a sheet is split into rows of 16 cells: id 18 has offset 17, so row
// 1, column 1.
SheetCell sheetCellOf(Family family, int gid) {
  const bool out = family == Family::District;
  SheetCell c;
  int o = 0;
  if (gid <= 240) {
    c.slot = out ? "TTileOut1" : "TTileIn1";
    o = gid - 1;
  } else if (gid <= kFloorLast) {
    c.slot = out ? "TTileOut2" : "TTileIn2";
    o = gid - 241;
  } else if (gid <= kWallLast) {
    // Seven sets of 64 that all address the same 64 cells of a wall sheet.
    const int set = (gid - kWallFirst) / 64;
    // Ids 64 apart fall on the same cell: 6 and 70 past the first wall id both give offset 6. In a
    // building the first set has TWall1 to itself; the other sets use whichever wall sheet the map
    // loads.
    o = (gid - kWallFirst) % 64;
    c.slot = out ? "TBuild?" : (set == 0 ? "TWall1" : "TWall?");
    c.cellHeight = 256;
  } else {
    // The third and fourth blocks of 80 share the third object sheet.
    const int block = (gid - kObjectFirst) / 80;
    // Offsets 165 and 245 lie in blocks 2 and 3 but both come to cell 5, so such a pair needs
    // different sheets to look different.
    o = (gid - kObjectFirst) % 80;
    static const char* outSheets[] = {"TOut1", "TOut2", "TOut3|4", "TOut3|4"};
    static const char* inSheets[] = {"TIn1", "TIn2", "TIn3|4", "TIn3|4"};
    c.slot = out ? outSheets[block] : inSheets[block];
    c.cellHeight = 192;
  }
  // For a slot with several sheets this is only a placeholder, which addEntry replaces when the
  // entry names a sheet.
  c.sheet = c.slot;
  c.row = o / 16;
  c.column = o % 16;
  return c;
}

// A single result means the sheet is fixed, and checkCells depends on that. The building walls
// start at 2 because TWall1 is a slot of its own.
std::vector<std::string> sheetsOfSlot(const std::string& slot) {
  std::vector<std::string> all;
  if (slot == "TBuild?")
    for (int n = 1; n <= 7; ++n) all.push_back("TBuild" + std::to_string(n));
  else if (slot == "TWall?")
    for (int n = 2; n <= 7; ++n) all.push_back("TWall" + std::to_string(n));
  else if (slot == "TOut3|4")
    all = {"TOut3", "TOut4"};
  else if (slot == "TIn3|4")
    all = {"TIn3", "TIn4"};
  else
    all = {slot};
  return all;
}

namespace {

// The words are views into the line, which lets parse find where the description begins by pointer
// distance.
std::vector<std::string_view> words(std::string_view s) {
  std::vector<std::string_view> out;
  std::size_t i = 0;
  while (i < s.size()) {
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
    const std::size_t b = i;
    while (i < s.size() && s[i] != ' ' && s[i] != '\t') ++i;
    if (i > b) out.push_back(s.substr(b, i - b));
  }
  return out;
}

// Six digits at most, so the value cannot overflow an int. The whole text must be used up, which
// makes "1-2-3" fail at its second part "2-3"; the sign test catches the "-6" in "5--6".
bool parseInt(std::string_view s, int& v) {
  if (s.empty() || s.size() > 6) return false;
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  return ec == std::errc() && p == s.data() + s.size() && v >= 0;
}

bool validName(std::string_view s) {
  if (s.empty()) return false;
  for (char ch : s)
    if (!((ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') || ch == '.' ||
          ch == '-' || ch == '_'))
      return false;
  return true;
}

}  // namespace

// Name and id clashes are looked for over the whole range before the storing loop begins, so a
// clash adds nothing. Names and ids are unique within a family only; the other family may use the
// same ones.
bool Catalogue::addEntry(Family family, Layer layer, int first, int last, const std::string& name,
                         const std::string& pin, const std::string& description, int line,
                         const std::string& source) {
  const auto where = source + ":" + std::to_string(line) + ": ";
  const int f = static_cast<int>(family);
  if (names_[f].count(name)) {
    errors_.push_back(where + "name '" + name + "' is already used in the " + familyName(family) + " family");
    return false;
  }
  for (int gid = first; gid <= last; ++gid) {
    if (auto it = tiles_[f].find(gid); it != tiles_[f].end()) {
      errors_.push_back(where + "id " + std::to_string(gid) + " is already '" + it->second.name + "' (line " +
                        std::to_string(it->second.line) + ") in the " + familyName(family) + " family");
      return false;
    }
  }
  Tile t;
  t.family = family;
  t.layer = layer;
  t.name = name;
  t.description = description;
  t.line = line;
  // Each id is placed separately because a range can run from one sheet into the next. A pin has
  // to suit every id: TOut4 fits slot "TOut3|4" but not "TOut2".
  for (int gid = first; gid <= last; ++gid) {
    t.gid = gid;
    t.cell = sheetCellOf(family, gid);
    if (!pin.empty()) {
      const auto allowed = sheetsOfSlot(t.cell.slot);
      if (std::find(allowed.begin(), allowed.end(), pin) == allowed.end()) {
        errors_.push_back(where + "id " + std::to_string(gid) + " is drawn from " + t.cell.slot +
                          " in a " + familyName(family) + ", not from " + pin);
        return false;
      }
      t.cell.sheet = pin;
      t.pinned = true;
    }
    tiles_[f][gid] = t;
    // A range puts several ids under one name, and that count is what findName and nameIsRange
    // look at.
    names_[f][name].push_back(gid);
  }
  return true;
}

bool Catalogue::parse(std::string_view text, const std::string& source) {
  for (auto& m : tiles_) m.clear();
  for (auto& m : names_) m.clear();
  errors_.clear();
  // An [any] section lists both families, so its entries are stored twice, each with the sheets of
  // its own family.
  std::vector<Family> families;  // of the current section
  bool inSection = false;
  int lineNo = 0;
  std::size_t pos = 0;
  while (pos <= text.size()) {
    std::size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(pos, end - pos);
    pos = end + 1;
    ++lineNo;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    const auto w = words(line);
    if (w.empty() || w[0][0] == '#') {
      if (end == text.size()) break;
      continue;
    }
    const auto where = source + ":" + std::to_string(lineNo) + ": ";
    if (w[0].front() == '[') {
      inSection = true;
      if (w.size() == 1 && w[0] == "[district]")
        families = {Family::District};
      else if (w.size() == 1 && w[0] == "[building]")
        families = {Family::Building};
      else if (w.size() == 1 && w[0] == "[any]")
        families = {Family::District, Family::Building};
      else {
        errors_.push_back(where + "unknown section " + std::string(line));
        // Entries below an unknown heading are then reported as being outside a section and do not
        // slip into the previous one.
        inSection = false;
      }
      if (end == text.size()) break;
      continue;
    }
    if (!inSection) {
      errors_.push_back(where + "entry outside a [district], [building] or [any] section");
    } else if (w.size() < 4) {
      errors_.push_back(where + "an entry needs a layer, an id, a name and a description");
    } else {
      const auto layer = parseLayer(w[0]);
      int first = 0, last = 0;
      const auto dash = w[1].find('-');
      // A lone id is a range of one: "18" gives first and last 18, "18-20" gives 18 and 20.
      const bool ids = dash == std::string_view::npos
                           ? parseInt(w[1], first) && (last = first, true)
                           : parseInt(w[1].substr(0, dash), first) && parseInt(w[1].substr(dash + 1), last);
      std::string pin;
      // The fourth word is either a sheet pin or already the start of the description; with a pin,
      // a fifth word is required.
      std::size_t descWord = 3;
      if (w[3].substr(0, 6) == "sheet=") {
        pin = std::string(w[3].substr(6));
        descWord = 4;
      }
      // The order of these tests matters: the later ones dereference the layer and use both ids,
      // which are known to be good only once the earlier ones have passed. Id 0 is refused because
      // blueprints use it for an empty cell.
      if (!layer) {
        errors_.push_back(where + "unknown layer '" + std::string(w[0]) + "' (floor, wall or object)");
      } else if (!ids || first == 0 || last < first) {
        errors_.push_back(where + "bad id or id range '" + std::string(w[1]) + "'");
      } else if (layerOfGid(first) != layer || layerOfGid(last) != layer) {
        // Each layer is one unbroken range, so testing both ends covers the ids between them.
        errors_.push_back(where + "ids " + std::string(w[1]) + " are not all " + layerName(*layer) + " ids");
      } else if (!validName(w[2])) {
        errors_.push_back(where + "bad name '" + std::string(w[2]) + "'");
      } else if (descWord >= w.size()) {
        errors_.push_back(where + "missing description");
      } else {
        // Cut from the line itself, not joined from the words, so the spacing inside the
        // description survives.
        const std::size_t from = w[descWord].data() - line.data();
        const std::string description(line.substr(from));
        for (Family fam : families)
          addEntry(fam, *layer, first, last, std::string(w[2]), pin, description, lineNo, source);
      }
    }
    if (end == text.size()) break;
  }
  // Has to wait for the last line, since an entry may clash with one that comes much later.
  checkCells(source);
  return errors_.empty();
}

// Two ids pinned to one sheet may not use the same cell, and an id that is on
// every sheet of its slot may not take a cell that a pinned id draws there.
void Catalogue::checkCells(const std::string& source) {
  for (int f = 0; f < 2; ++f) {
    std::map<std::tuple<std::string, int, int>, const Tile*> pinned;
    for (const auto& [gid, t] : tiles_[f]) {
      // Ids that could be on several sheets wait for the second loop. Those whose slot has one
      // sheet count as pinned, whether or not the entry said so.
      if (!t.pinned && sheetsOfSlot(t.cell.slot).size() > 1) continue;
      auto key = std::make_tuple(t.cell.sheet, t.cell.row, t.cell.column);
      // The first id to claim a cell keeps it, and later ones are reported against that id.
      auto [it, fresh] = pinned.emplace(key, &t);
      if (!fresh)
        errors_.push_back(source + ":" + std::to_string(t.line) + ": id " + std::to_string(gid) + " '" + t.name +
                          "' uses the cell of id " + std::to_string(it->second->gid) + " '" + it->second->name +
                          "' on " + t.cell.sheet);
    }
    // A second loop, because the map of claimed cells must be complete before the unpinned ids are
    // held against it. An unpinned id in "TOut3|4" is tried on both sheets, so a pinned id in the
    // same cell of TOut4 is enough to report it.
    for (const auto& [gid, t] : tiles_[f]) {
      if (t.pinned || sheetsOfSlot(t.cell.slot).size() == 1) continue;
      for (const auto& sheet : sheetsOfSlot(t.cell.slot)) {
        auto it = pinned.find(std::make_tuple(sheet, t.cell.row, t.cell.column));
        if (it != pinned.end())
          errors_.push_back(source + ":" + std::to_string(t.line) + ": id " + std::to_string(gid) + " '" + t.name +
                            "' shares its cell on " + sheet + " with id " + std::to_string(it->second->gid) +
                            " '" + it->second->name + "'");
      }
    }
  }
}

// An unreadable file also empties the tables, so tiles from an earlier load cannot be taken for
// its contents. An empty file is no error and gives a catalogue without tiles.
bool Catalogue::load(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    for (auto& m : tiles_) m.clear();
    for (auto& m : names_) m.clear();
    errors_ = {path + ": cannot be read"};
    return false;
  }
  std::ostringstream s;
  s << in.rdbuf();
  return parse(s.str(), path);
}

// The pointer leads into this catalogue's own table, so it must not be kept across another parse
// or load.
const Tile* Catalogue::find(Family family, int gid) const {
  const auto& m = tiles_[static_cast<int>(family)];
  auto it = m.find(gid);
  return it == m.end() ? nullptr : &it->second;
}

// Answers only when the name stands for exactly one id, because picking one out of a range would
// be arbitrary.
const Tile* Catalogue::findName(Family family, std::string_view name) const {
  const auto& m = names_[static_cast<int>(family)];
  auto it = m.find(name);
  if (it == m.end() || it->second.size() != 1) return nullptr;
  return find(family, it->second.front());
}

bool Catalogue::nameIsRange(Family family, std::string_view name) const {
  const auto& m = names_[static_cast<int>(family)];
  auto it = m.find(name);
  return it != m.end() && it->second.size() > 1;
}

// Lists each id of a range as a separate tile. The pointers last no longer than those from find.
std::vector<const Tile*> Catalogue::tiles(Family family) const {
  std::vector<const Tile*> out;
  for (const auto& [gid, t] : tiles_[static_cast<int>(family)]) out.push_back(&t);
  return out;
}

}  // namespace maptools
