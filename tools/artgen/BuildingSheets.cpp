/*
 * Registers a deferred painter under each indoor sheet name and draws a sheet when asked for it by
 * name. The name is parsed into kind, number and variant: the kind picks the canvas height and
 * painter, the variant picks the day picture or its night transform. The list of names and the
 * parser's limits are separate, so a new sheet must be added to both.
 */
#include "artgen/BuildingSheets.h"

#include <string_view>

#include "artgen/Sheets.h"
#include "platform/core/Log.h"

namespace indoor {
namespace {

constexpr int kSheetW = 1024;

// "TWall3Dark" -> kind "TWall", number 3, dark true.
struct Parsed {
  std::string kind;
  int number = 0;
  bool dark = false;
  bool ok = false;
};

Parsed parse(std::string_view name) {
  Parsed p;
  for (std::string_view kind : {"TTileIn", "TWall", "TIn"}) {
    // The size test keeps the digit read in bounds when the name is a bare prefix such as "TIn".
    if (name.substr(0, kind.size()) != kind || name.size() < kind.size() + 1) continue;
    const char digit = name[kind.size()];
    const std::string_view suffix = name.substr(kind.size() + 1);
    p.kind = std::string(kind);
    // Only one digit is read: "TWall10Day" gives 1 and the suffix "0Day", which is then refused.
    p.number = digit - '0';
    const int last = kind == "TTileIn" ? 2 : kind == "TWall" ? 7 : 4;
    if (p.number < 1 || p.number > last) return {};
    // The second floor sheet has one version for day and night.
    const bool single = kind == "TTileIn" && p.number == 2;
    p.dark = suffix == "Dark";
    p.ok = single ? suffix.empty() : (suffix == "Day" || suffix == "Dark");
    return p;
  }
  return p;
}

}  // namespace

std::vector<std::string> sheetNames() {
  std::vector<std::string> names = {"TTileIn1Day", "TTileIn1Dark", "TTileIn2"};
  for (int n = 1; n <= 7; ++n)
    for (const char* v : {"Day", "Dark"}) names.push_back("TWall" + std::to_string(n) + v);
  for (int n = 1; n <= 4; ++n)
    for (const char* v : {"Day", "Dark"}) names.push_back("TIn" + std::to_string(n) + v);
  return names;
}

sv::Picture drawSheet(const std::string& name) {
  const Parsed p = parse(name);
  if (!p.ok) {
    sv::log::line("artgen: no indoor sheet is called " + name);
    return sv::Picture();
  }
  // Day and Dark come from one drawing: the Dark one is its transform.
  if (p.kind == "TTileIn") {
    Sheet s(kSheetW, 960);
    paintFloors(s, p.number == 2);
    return p.dark ? nightOf(s) : s.day;
  }
  if (p.kind == "TWall") {
    // Sixteen columns of 64 pixels by four rows of 256 hold the 64 wall cells.
    Sheet s(kSheetW, 1024);
    paintWalls(s, p.number);
    return p.dark ? nightOf(s) : s.day;
  }
  Sheet s(kSheetW, 960);
  paintObjects(s, p.number);
  return p.dark ? nightOf(s) : s.day;
}

}  // namespace indoor

void addBuildingSheets(SheetTable& table) {
  // Captured by value, because the list of names is gone once the loop ends.
  for (const std::string& name : indoor::sheetNames()) table[name] = [name] { return indoor::drawSheet(name); };
}
