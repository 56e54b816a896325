/*
 * Turns the text of a map blueprint into three grids of tile ids in one forward pass over its
 * lines. The family line comes first because it decides which sheets are allowed and which half of
 * the catalogue the legends look names up in; the legends then give characters their ids, and the
 * layer blocks translate rows through them. A legend therefore has to stand before the layer that
 * uses it, and the sheet lines before legends with pinned tiles. A problem is noted with its
 * position and parsing goes on, so one run can show many of them.
 */
#include "maptools/Blueprint.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <optional>

namespace maptools {

namespace {

// One missing legend entry can fail at up to 30 * 60 = 1800 cells, so the messages of a single
// parse are cut off here. The first is kept in any case, which is what the return value relies on.
constexpr std::size_t kMaxErrors = 20;

// The result still points into the caller's text, even when nothing is left of it; parseBlueprint
// subtracts these pointers to work out columns.
std::string_view trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

// Decides whether a legend value is an id or a name. A sign or any letter makes it a name.
bool allDigits(std::string_view s) {
  if (s.empty()) return false;
  for (char c : s)
    if (c < '0' || c > '9') return false;
  return true;
}

// The text is a view, so it is good only as long as the string that was split.
struct Line {
  std::string_view text;
  int number = 0;
};

// Blank lines are kept so that the numbers match the file. A newline at the very end adds no line:
// "a\nb\n" gives two, and an empty text gives none.
std::vector<Line> splitLines(std::string_view text) {
  std::vector<Line> lines;
  std::size_t pos = 0;
  int n = 0;
  while (pos < text.size()) {
    std::size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    std::string_view l = text.substr(pos, end - pos);
    // Without this a row from a file with CRLF endings would count 61 columns instead of 60.
    if (!l.empty() && l.back() == '\r') l.remove_suffix(1);
    lines.push_back({l, ++n});
    pos = end + 1;
  }
  return lines;
}

// Applies between blocks and inside legends. The rows of a layer are read without it, so a blank
// or '#' line there counts as a row.
bool isSkippable(std::string_view l) {
  const auto t = trim(l);
  return t.empty() || t.front() == '#';
}

// Lets a layer block that is too short stop at the next keyword instead of swallowing it as a row.
bool isDirective(std::string_view l) {
  const auto t = trim(l);
  for (std::string_view k : {"family ", "wallsheet ", "objectsheet ", "versions ", "legend ", "layer "})
    if (t.substr(0, k.size()) == k) return true;
  return false;
}

}  // namespace

// A slot with several possible sheets resolves to the one the blueprint chose: "TOut3|4" becomes
// "TOut4" under objectsheet TOut4. Other slots are already sheet names. The result is empty while
// the sheet line has not been read.
std::string sheetForSlot(const Blueprint& bp, const std::string& slot) {
  if (slot == "TBuild?" || slot == "TWall?") return bp.wallSheet;
  if (slot == "TOut3|4" || slot == "TIn3|4") return bp.objectSheet;
  return slot;
}

bool parseBlueprint(std::string_view text, const std::string& source, const std::string& name,
                    const Catalogue& catalogue, Blueprint& out, std::vector<std::string>& errors) {
  // The caller's list may already hold messages, so both the limit and the result count only those
  // added from here on.
  const std::size_t errorsBefore = errors.size();
  auto fail = [&](int line, int column, const std::string& what) {
    if (errors.size() - errorsBefore < kMaxErrors)
      errors.push_back(source + ":" + std::to_string(line) + ":" + std::to_string(column) + ": " + what);
  };
  // Cells that cannot be read keep the 0 set here, and after a failure the blueprint holds
  // whatever was understood.
  out = Blueprint{};
  out.name = name;
  bool haveFamily = false;
  // One legend for each layer, indexed by the layer's number, so the same character may stand for
  // different tiles on different layers.
  std::map<char, int> legend[3];
  bool haveLayer[3] = {false, false, false};
  int legendLayer = -1;  // the legend being read, -1 outside one

  const auto lines = splitLines(text);
  std::size_t i = 0;
  while (i < lines.size()) {
    const Line& ln = lines[i];
    if (isSkippable(ln.text)) {
      ++i;
      continue;
    }
    const auto t = trim(ln.text);
    // Both views share one buffer, so the pointer difference is the indentation: two leading
    // blanks give column 3.
    const int col = static_cast<int>(t.data() - ln.text.data()) + 1;
    const auto sp = t.find_first_of(" \t");
    const auto word = t.substr(0, sp);
    const auto arg = sp == std::string_view::npos ? std::string_view{} : trim(t.substr(sp));

    if (word == "family") {
      if (haveFamily) {
        fail(ln.number, col, "family is given twice");
      } else if (auto f = parseFamily(arg)) {
        out.family = *f;
        haveFamily = true;
      } else {
        fail(ln.number, col, "family must be district or building");
      }
      // Any directive closes the open legend; a stray line after it is then reported instead of
      // being read as an entry.
      legendLayer = -1;
      ++i;
    } else if (word == "wallsheet" || word == "objectsheet") {
      if (!haveFamily) {
        fail(ln.number, col, "family must come first");
      } else {
        const bool wall = word == "wallsheet";
        // In a building, for example, wallsheet asks for slot "TWall?", which allows TWall2 to
        // TWall7.
        const std::string slot = out.family == Family::District ? (wall ? "TBuild?" : "TOut3|4")
                                                                : (wall ? "TWall?" : "TIn3|4");
        const auto allowed = sheetsOfSlot(slot);
        if (std::find(allowed.begin(), allowed.end(), arg) == allowed.end()) {
          std::string list;
          for (const auto& s : allowed) list += (list.empty() ? "" : ", ") + s;
          fail(ln.number, col, std::string(word) + " in a " + familyName(out.family) + " is one of " + list);
        } else {
          (wall ? out.wallSheet : out.objectSheet) = std::string(arg);
        }
      }
      legendLayer = -1;
      ++i;
    } else if (word == "versions") {
      if (arg == "day-dark")
        out.oneVersion = false;
      else if (arg == "one")
        out.oneVersion = true;
      else
        fail(ln.number, col, "versions is day-dark or one");
      legendLayer = -1;
      ++i;
    } else if (word == "legend") {
      // Closed before the name is tested: under an unknown layer the entries that follow are
      // reported as unexpected lines and fill no legend.
      legendLayer = -1;
      if (auto l = parseLayer(arg))
        legendLayer = static_cast<int>(*l);
      else
        fail(ln.number, col, "legend of an unknown layer '" + std::string(arg) + "' (floor, wall or object)");
      if (!haveFamily) fail(ln.number, col, "family must come before the legends");
      ++i;
    } else if (word == "layer") {
      legendLayer = -1;
      const auto l = parseLayer(arg);
      if (!l) fail(ln.number, col, "unknown layer '" + std::string(arg) + "' (floor, wall or object)");
      // With an unknown layer the rows are still consumed and their width checked, which keeps
      // them from being read as lines of their own.
      const int li = l ? static_cast<int>(*l) : -1;
      if (li >= 0 && haveLayer[li]) fail(ln.number, col, "layer " + std::string(arg) + " is given twice");
      if (li >= 0) haveLayer[li] = true;
      ++i;
      int rows = 0;
      // Rows are taken untrimmed, since every character, blanks included, is a column.
      while (i < lines.size() && rows < kRows && !isDirective(lines[i].text)) {
        const Line& row = lines[i];
        const auto& cells = row.text;
        if (static_cast<int>(cells.size()) != kColumns) {
          // Points at the first missing or first surplus column: 58 cells give column 59, 62 cells
          // give column 61.
          fail(row.number, std::min<int>(static_cast<int>(cells.size()), kColumns) + 1,
               "row " + std::to_string(rows) + " of layer " + std::string(arg) + " has " +
                   std::to_string(cells.size()) + " columns, needs " + std::to_string(kColumns));
        }
        if (li >= 0) {
          // Bounded by both widths: a long row cannot write past the grid and a short one leaves
          // its remaining cells at 0.
          for (int c = 0; c < std::min<int>(static_cast<int>(cells.size()), kColumns); ++c) {
            const char ch = cells[c];
            auto it = legend[li].find(ch);
            if (it == legend[li].end()) {
              std::string hint;
              for (int other = 0; other < 3; ++other)
                if (other != li && legend[other].count(ch))
                  hint = " (it is in the " + std::string(layerName(static_cast<Layer>(other))) + " legend)";
              fail(row.number, c + 1,
                   "unknown character '" + std::string(1, ch) + "' in layer " + std::string(arg) + hint);
            } else {
              out.layers[li][rows][c] = it->second;
            }
          }
        }
        ++rows;
        ++i;
      }
      if (rows < kRows) {
        // The block ended at the line that interrupted it, or just after the last line when the
        // text ran out.
        const int at = i < lines.size() ? lines[i].number : (lines.empty() ? 1 : lines.back().number + 1);
        fail(at, 1, "layer " + std::string(arg) + " has " + std::to_string(rows) + " rows, needs " +
                        std::to_string(kRows));
      } else {
        while (i < lines.size() && isSkippable(lines[i].text) && !trim(lines[i].text).empty()) ++i;
        // Comments after the last row have been stepped over; a blank line or a directive ends the
        // layer properly, anything else counts as row 31. The line is not consumed here, so the
        // main loop still sees it.
        if (i < lines.size() && !isDirective(lines[i].text) && !trim(lines[i].text).empty())
          fail(lines[i].number, 1,
               "layer " + std::string(arg) + " has more than " + std::to_string(kRows) + " rows");
      }
    } else if (legendLayer >= 0) {
      // A legend line: one character, then a catalogue name or id (0 for none).
      const int li = legendLayer;
      const Layer layer = static_cast<Layer>(li);
      if (t.size() < 3 || (t[1] != ' ' && t[1] != '\t')) {
        fail(ln.number, col, "a legend line is one character, a space and a tile name or id");
      } else {
        // Lines arrive trimmed and those starting with '#' were skipped, so neither a blank nor
        // '#' can be given a meaning.
        const char ch = t[0];
        const auto value = trim(t.substr(1));
        const int vcol = static_cast<int>(value.data() - ln.text.data()) + 1;
        // Stays -1 until the entry proves good; 0 cannot serve as that mark because it is the
        // valid id of an empty cell.
        int gid = -1;
        const Tile* tile = nullptr;
        if (allDigits(value)) {
          int v = 0;
          auto [p, ec] = std::from_chars(value.data(), value.data() + value.size(), v);
          // Too many digits for an int end up here and become a bad id.
          if (ec != std::errc() || p != value.data() + value.size()) v = -1;
          if (v == 0) {
            gid = 0;
          } else if (v > 0) {
            tile = catalogue.find(out.family, v);
            if (!tile) {
              const auto other = out.family == Family::District ? Family::Building : Family::District;
              fail(ln.number, vcol,
                   "id " + std::string(value) + " is not in the catalogue's " + familyName(out.family) + " family" +
                       (catalogue.find(other, v) ? std::string(" (only in the ") + familyName(other) + " one)" : ""));
            }
          } else {
            fail(ln.number, vcol, "bad id " + std::string(value));
          }
        } else {
          // A null result covers both an unknown name and a name shared by several ids;
          // nameIsRange tells them apart for the message.
          tile = catalogue.findName(out.family, value);
          if (!tile)
            fail(ln.number, vcol,
                 catalogue.nameIsRange(out.family, value)
                     ? "'" + std::string(value) + "' covers several ids; name one by its number"
                     : "unknown tile '" + std::string(value) + "' in the " + familyName(out.family) + " family");
        }
        if (tile) {
          if (tile->layer != layer) {
            fail(ln.number, vcol,
                 "id " + std::to_string(tile->gid) + " '" + tile->name + "' is a " + layerName(tile->layer) +
                     " tile, not " + (layer == Layer::Object ? "an " : "a ") + layerName(layer) + " tile");
          } else if (tile->pinned && tile->cell.sheet != sheetForSlot(out, tile->cell.slot)) {
            // A pinned tile exists on one sheet only. One pinned to TOut3 is refused in a map that
            // loads TOut4, where its cell would show something else.
            const std::string loaded = sheetForSlot(out, tile->cell.slot);
            fail(ln.number, vcol,
                 "id " + std::to_string(tile->gid) + " '" + tile->name + "' is drawn on " + tile->cell.sheet +
                     ", this map loads " + (loaded.empty() ? std::string("no such sheet") : loaded));
          } else {
            gid = tile->gid;
          }
        }
        // The first meaning of a character stays in force when it is given again.
        if (legend[li].count(ch))
          fail(ln.number, col, "character '" + std::string(1, ch) + "' is already in the " + layerName(layer) +
                                   " legend");
        else
          legend[li][ch] = gid >= 0 ? gid : 0;  // a bad entry is reported once, not at every cell
      }
      ++i;
    } else {
      fail(ln.number, col, "unexpected line (expected family, wallsheet, objectsheet, versions, legend or layer)");
      ++i;
    }
  }
  // Things that are absent have no line of their own, so they are reported at the last one.
  // Missing sheets are mentioned only once the family is known, because a sheet line before it has
  // already failed.
  const int endLine = lines.empty() ? 1 : lines.back().number;
  if (!haveFamily) fail(endLine, 1, "no family line");
  if (haveFamily && out.wallSheet.empty()) fail(endLine, 1, "no wallsheet line");
  if (haveFamily && out.objectSheet.empty()) fail(endLine, 1, "no objectsheet line");
  for (int li = 0; li < 3; ++li)
    if (!haveLayer[li]) fail(endLine, 1, std::string("no layer ") + layerName(static_cast<Layer>(li)));
  return errors.size() == errorsBefore;
}

}  // namespace maptools
