// GCC 12 warns inside <regex> itself when built with the sanitizers.
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"

#include "audit/Audit.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <map>
#include <pugixml.hpp>
#include <regex>
#include <set>
#include <sstream>

#include "platform/picture/Picture.h"
#include "platform/screens/ScreenLibrary.h"
#include "world/TmxReader.h"

namespace fs = std::filesystem;

namespace audit {

namespace {

// What the code asks for, one row per code form. Group 1 is the name. Add a
// row when a new form appears; a literal no row matches is simply not seen.
struct Pattern {
  Kind kind;
  const char* expression;
  bool skipWhereXmlIsRead;  // the form is also pugixml's (node.child("ID"))
};
const Pattern kPatterns[] = {
    {Kind::UIText, R"re(\bqueryUIText\s*\(\s*"([^"\\]+)")re", false},
    {Kind::LongText, R"re(\bqueryLongText\s*\(\s*"([^"\\]+)")re", false},
    {Kind::Journal, R"re(\bqueryJournal\s*\(\s*"([^"\\]+)")re", false},
    {Kind::Character, R"re(\bqueryCharacter\s*\(\s*"([^"\\]+)")re", false},
    {Kind::Immersion, R"re(\bqueryImmersion\s*\(\s*"([^"\\]+)")re", false},
    {Kind::Job, R"re(\bqueryJob\s*\(\s*"([^"\\]+)")re", false},
    {Kind::Building, R"re(\bqueryBuilding\s*\(\s*"([^"\\]+)")re", false},
    // The picture lookups take a slot number first, except showVoucher.
    {Kind::Picture, R"re(\bshow(?:Frame|UnlockFrame|ClothFrame)\s*\(\s*[^,;"()]+,\s*"([^"\\]+)")re", false},
    {Kind::Picture, R"re(\bshowVoucher\s*\(\s*"([^"\\]+)")re", false},
    {Kind::Sheet, R"re("png/([A-Za-z0-9_]+)\.png")re", false},
    {Kind::Sheet, R"re(\bpngString2?\s*=\s*"([^"\\]+)")re", false},
    {Kind::Map, R"re("tmx/([A-Za-z0-9_]+\.tmx)")re", false},
    {Kind::Screen, R"re(\bcreateClip\s*\(\s*"([^"\\]+)")re", false},
    {Kind::Child, R"re((?:->|\.)findChild\s*\(\s*"([^"\\]+)")re", false},
    {Kind::Child, R"re(->child\s*(?:<[^<>]*>)?\s*\(\s*"([^"\\]+)")re", false},
    {Kind::Child, R"re(\.child\s*<[^<>]*>\s*\(\s*"([^"\\]+)")re", false},
    {Kind::Child, R"re(\.child\s*\(\s*"([^"\\]+)")re", true},
    {Kind::Bitmap, R"re(\bscreens\s*\.\s*bitmap\s*\(\s*"([^"\\]+)")re", false},
    {Kind::Sound, R"re(\bplaySound\s*\(\s*"([^"\\]+)")re", false},
    {Kind::Sound, R"re(\bsound\s*\(\s*\)\s*\.\s*(?:play|loop)\s*\(\s*"([^"\\]+)")re", false},
    {Kind::Sound, R"re(\bloop\s*\(\s*"([^"\\]+)")re", false},
};

const std::vector<std::pair<Pattern, std::regex>>& compiledPatterns() {
  static const std::vector<std::pair<Pattern, std::regex>> compiled = [] {
    std::vector<std::pair<Pattern, std::regex>> out;
    for (const Pattern& p : kPatterns) out.emplace_back(p, std::regex(p.expression));
    return out;
  }();
  return compiled;
}

// Blanks out comments, keeping string literals and line breaks, so a name in
// a comment is not taken for one the code asks for.
std::string stripComments(std::string_view in) {
  std::string out(in);
  enum { Code, Line, Block, String, Char } state = Code;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const char c = out[i];
    const char next = i + 1 < out.size() ? out[i + 1] : '\0';
    switch (state) {
      case Code:
        if (c == '/' && next == '/') {
          state = Line;
          out[i] = ' ';
        } else if (c == '/' && next == '*') {
          state = Block;
          out[i] = ' ';
          out[++i] = ' ';
        } else if (c == '"') {
          state = String;
        } else if (c == '\'') {
          state = Char;
        }
        break;
      case Line:
        if (c == '\n')
          state = Code;
        else
          out[i] = ' ';
        break;
      case Block:
        if (c == '*' && next == '/') {
          out[i] = ' ';
          out[++i] = ' ';
          state = Code;
        } else if (c != '\n') {
          out[i] = ' ';
        }
        break;
      case String:
      case Char:
        if (c == '\\')
          ++i;
        else if (c == (state == String ? '"' : '\'') || c == '\n')
          state = Code;
        break;
    }
  }
  return out;
}

bool readText(const fs::path& path, std::string& text) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream buffer;
  buffer << in.rdbuf();
  text = buffer.str();
  return static_cast<bool>(in) || in.eof();
}

bool isRegular(const fs::path& path) {
  std::error_code ec;
  return fs::is_regular_file(path, ec);
}

// A data list as the game reads it: the record elements of one name directly
// under the root, in file order. `loaded` is false for a missing or broken file.
struct List {
  bool loaded = false;
  std::string error;
  std::vector<std::string> ids;

  int find(const std::string& id, int from) const {
    for (std::size_t q = static_cast<std::size_t>(std::max(from, 0)); q < ids.size(); ++q)
      if (ids[q] == id) return static_cast<int>(q);
    return -1;
  }
};

List loadList(const fs::path& path, const char* recordName) {
  List list;
  pugi::xml_document doc;
  const pugi::xml_parse_result parsed = doc.load_file(path.c_str());
  if (!parsed) {
    list.error = isRegular(path) ? std::string("does not parse: ") + parsed.description() : "is missing";
    return list;
  }
  list.loaded = true;
  for (const pugi::xml_node record : doc.document_element().children(recordName))
    list.ids.emplace_back(record.child("ID").child_value());
  return list;
}

struct ListForm {
  const char* file;
  const char* record;
};

// The list each text and picture kind is looked up in.
bool listOf(Kind kind, ListForm& form) {
  switch (kind) {
    case Kind::UIText:
      form = {"UIText.xml", "UI"};
      return true;
    case Kind::LongText:
      form = {"LongText.xml", "UI"};
      return true;
    case Kind::Journal:
      form = {"Journal.xml", "UI"};
      return true;
    case Kind::Character:
      form = {"Character.xml", "UI"};
      return true;
    case Kind::Immersion:
      form = {"Immersion.xml", "UI"};
      return true;
    case Kind::Job:
      form = {"Job.xml", "UI"};
      return true;
    case Kind::Building:
      form = {"Building.xml", "building"};
      return true;
    case Kind::Picture:
      form = {"Layout.xml", "layout"};
      return true;
    default:
      return false;
  }
}

bool isWav(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  char head[12] = {};
  if (!in.read(head, sizeof head)) return false;
  return std::memcmp(head, "RIFF", 4) == 0 && std::memcmp(head + 8, "WAVE", 4) == 0;
}

std::string where(const Reference& ref) { return ref.file + ":" + std::to_string(ref.line); }

std::string quoted(const std::string& s) { return "\"" + s + "\""; }

bool hasChildNamed(const sv::ScreenLibrary& library, const std::string& className, const std::string& name) {
  // Paths are dotted ("slot1.icon"); a name may be reached at any depth.
  for (const std::string& path : library.childNames(className)) {
    std::istringstream parts(path);
    for (std::string part; std::getline(parts, part, '.');)
      if (part == name) return true;
  }
  return false;
}

void checkMaps(const fs::path& assets, Report& report) {
  const fs::path dir = assets / "tmx";
  std::error_code ec;
  if (!fs::is_directory(dir, ec)) return;
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(dir, ec))
    if (entry.path().extension() == ".tmx") files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  for (const fs::path& file : files) {
    ++report.mapFiles;
    sv::TmxMap map;
    std::string error;
    if (!sv::readTmxFile(file.string(), map, error)) {
      ++report.brokenMaps;
      report.problems.push_back("broken map tmx/" + file.filename().string() + ": " + error);
      continue;
    }
    // Several tilesets may share one sheet; name each missing one once.
    std::vector<std::string> missing;
    for (const sv::TmxTileset& tileset : map.tilesets) {
      if (tileset.image.empty() || isRegular(file.parent_path() / tileset.image)) continue;
      if (std::find(missing.begin(), missing.end(), tileset.image) == missing.end()) missing.push_back(tileset.image);
    }
    if (missing.empty()) continue;
    ++report.brokenMaps;
    std::string line = "map tmx/" + file.filename().string() + ": tileset pictures missing:";
    for (const std::string& image : missing) line += " " + image;
    report.problems.push_back(line);
  }
}

void checkOrder(const fs::path& assets, Report& report) {
  std::map<std::string, List> lists;
  for (const OrderRun& run : orderRuns()) {
    auto it = lists.find(run.list);
    if (it == lists.end())
      it = lists.emplace(run.list, loadList(assets / "xml" / run.list, run.recordName.c_str())).first;
    const List& list = it->second;
    if (!list.loaded) continue;  // the missing list is reported where the code asks for it
    ++report.orderRuns;
    // Each step is searched from just after the last hit of the step before,
    // as the resuming lookups do.
    int from = 0;
    const std::string* previous = nullptr;
    bool runBroken = false;
    for (const auto& step : run.steps) {
      int last = -1;
      for (const std::string& id : step) {
        const int first = list.find(id, 0);
        if (first < 0) {
          ++report.runIdsAbsent;
          continue;
        }
        const int hit = list.find(id, from);
        if (hit < 0) {
          if (!runBroken) ++report.orderProblems;
          runBroken = true;
          report.problems.push_back("out of order in xml/" + run.list + " (" + run.what + "): " + quoted(id) +
                                    " at record " + std::to_string(first) + " must stand after " +
                                    quoted(previous ? *previous : std::string()) + " at record " +
                                    std::to_string(from - 1));
          continue;
        }
        last = std::max(last, hit);
      }
      if (last >= 0) {
        from = last + 1;
        previous = &list.ids[static_cast<std::size_t>(last)];
      }
    }
  }
}

}  // namespace

const char* kindName(Kind kind) {
  static const char* const names[kKindCount] = {"UIText", "LongText", "Journal", "Character", "Immersion",
                                                "Job",    "Building", "picture", "sheet",     "map",
                                                "screen", "child",    "bitmap",  "sound"};
  return names[static_cast<int>(kind)];
}

std::vector<Reference> scanSource(std::string_view text, const std::string& file) {
  const std::string code = stripComments(text);
  const bool readsXml = code.find("pugixml") != std::string::npos || code.find("pugi::") != std::string::npos;

  struct Hit {
    std::size_t offset;
    Kind kind;
    std::string name;
  };
  std::vector<Hit> hits;
  for (const auto& [pattern, re] : compiledPatterns()) {
    if (pattern.skipWhereXmlIsRead && readsXml) continue;
    for (auto m = std::sregex_iterator(code.begin(), code.end(), re); m != std::sregex_iterator(); ++m)
      hits.push_back({static_cast<std::size_t>((*m).position(1)), pattern.kind, (*m)[1].str()});
  }
  std::sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) { return a.offset < b.offset; });

  std::vector<std::string> screens;
  for (const Hit& h : hits)
    if (h.kind == Kind::Screen && std::find(screens.begin(), screens.end(), h.name) == screens.end())
      screens.push_back(h.name);

  std::vector<Reference> refs;
  std::size_t counted = 0;
  int line = 1;
  for (const Hit& h : hits) {
    line += static_cast<int>(std::count(code.begin() + static_cast<std::ptrdiff_t>(counted),
                                        code.begin() + static_cast<std::ptrdiff_t>(h.offset), '\n'));
    counted = h.offset;
    Reference ref{h.kind, h.name, file, line, {}};
    if (h.kind == Kind::Child) ref.screens = screens;
    refs.push_back(std::move(ref));
  }
  return refs;
}

std::vector<Reference> scanTree(const fs::path& root) {
  std::vector<fs::path> files;
  std::error_code ec;
  for (auto it = fs::recursive_directory_iterator(root, ec); !ec && it != fs::recursive_directory_iterator();
       it.increment(ec)) {
    const fs::path& p = it->path();
    if (it->is_regular_file(ec) && (p.extension() == ".cpp" || p.extension() == ".h")) files.push_back(p);
  }
  std::sort(files.begin(), files.end());
  std::vector<Reference> refs;
  for (const fs::path& p : files) {
    std::string text;
    if (!readText(p, text)) continue;
    const std::string label = (root.filename() / p.lexically_relative(root)).generic_string();
    for (Reference& r : scanSource(text, label)) refs.push_back(std::move(r));
  }
  return refs;
}

Report check(const std::vector<Reference>& refs, const fs::path& assets) {
  Report report;
  std::map<std::string, List> lists;
  std::set<std::string> reportedLists;
  sv::ScreenLibrary library(assets.string());
  std::set<std::pair<Kind, std::string>> seen;

  for (const Reference& ref : refs) {
    std::string key = ref.name;
    if (ref.kind == Kind::Child) {
      if (ref.screens.empty()) {
        ++report.unattributedChildren;
        continue;
      }
      for (const std::string& s : ref.screens) key += "|" + s;
    }
    if (!seen.emplace(ref.kind, key).second) continue;
    Count& count = report.counts[static_cast<std::size_t>(ref.kind)];
    ++count.askedFor;

    bool present = false;
    std::string missing = std::string("missing ") + kindName(ref.kind) + " " + quoted(ref.name);
    ListForm form{};
    if (listOf(ref.kind, form)) {
      auto it = lists.find(form.file);
      if (it == lists.end()) it = lists.emplace(form.file, loadList(assets / "xml" / form.file, form.record)).first;
      const List& list = it->second;
      if (!list.loaded && reportedLists.insert(form.file).second)
        report.problems.push_back(std::string("data list xml/") + form.file + " " + list.error);
      present = list.find(ref.name, 0) >= 0;
      missing += std::string(" in xml/") + form.file;
    } else {
      switch (ref.kind) {
        case Kind::Sheet:
        case Kind::Bitmap: {
          const fs::path png = assets / "png" / (ref.name + ".png");
          sv::Picture picture;
          std::string error;
          present = isRegular(png) && sv::Picture::readPng(png.string(), picture, &error);
          missing += isRegular(png) ? ": png/" + ref.name + ".png does not decode" : ": no png/" + ref.name + ".png";
          break;
        }
        case Kind::Map:
          present = isRegular(assets / "tmx" / ref.name);
          missing += ": no tmx/" + ref.name;
          break;
        case Kind::Screen:
          present = library.hasClip(ref.name);
          missing += isRegular(assets / "screens" / (ref.name + ".xml"))
                         ? ": screens/" + ref.name + ".xml does not load"
                         : ": no screens/" + ref.name + ".xml";
          break;
        case Kind::Child: {
          std::string classes;
          for (const std::string& s : ref.screens) {
            present = present || hasChildNamed(library, s, ref.name);
            classes += (classes.empty() ? "" : ", ") + s;
          }
          missing += " in the layouts of " + classes;
          break;
        }
        case Kind::Sound: {
          const fs::path wav = assets / "sounds" / (ref.name + ".wav");
          present = isWav(wav);
          missing +=
              isRegular(wav) ? ": sounds/" + ref.name + ".wav is not a WAV file" : ": no sounds/" + ref.name + ".wav";
          break;
        }
        default:
          break;
      }
    }
    if (present) {
      ++count.present;
    } else {
      ++count.missing;
      report.problems.push_back(missing + " (" + where(ref) + ")");
    }
  }

  checkMaps(assets, report);
  checkOrder(assets, report);
  return report;
}

std::string format(const Report& report) {
  std::ostringstream out;
  out << "content audit\n";
  out << "  kind        asked  present  missing\n";
  for (int k = 0; k < kKindCount; ++k) {
    const Count& c = report.counts[static_cast<std::size_t>(k)];
    char row[96];
    std::snprintf(row, sizeof row, "  %-10s %6d %8d %8d\n", kindName(static_cast<Kind>(k)), c.askedFor, c.present,
                  c.missing);
    out << row;
  }
  out << "  map files: " << report.mapFiles << " read, " << report.brokenMaps << " broken\n";
  out << "  ordered runs: " << report.orderRuns << " checked, " << report.orderProblems << " out of order, "
      << report.runIdsAbsent << " run IDs not in their list yet\n";
  out << "  child names in files that create no screen (not checked): " << report.unattributedChildren << "\n";
  out << "  pending (to be delivered later): " << report.pending.size() << "\n";
  for (const std::string& p : report.pending) out << "  pending: " << p << "\n";
  out << "  problems: " << report.problems.size() << "\n";
  for (const std::string& p : report.problems) out << p << "\n";
  return out.str();
}

std::vector<std::string> readPending(const std::filesystem::path& file) {
  std::vector<std::string> entries;
  std::ifstream in(file);
  if (!in) {
    entries.push_back("");  // an empty entry matches nothing and is reported as stale
    return entries;
  }
  std::string line;
  while (std::getline(in, line)) {
    if (const auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    const auto first = line.find_first_not_of(" \t");
    if (first == std::string::npos) continue;
    const auto last = line.find_last_not_of(" \t\r");
    entries.push_back(line.substr(first, last - first + 1));
  }
  return entries;
}

void applyPending(Report& report, const std::vector<std::string>& pending) {
  std::vector<bool> used(pending.size(), false);
  std::vector<std::string> kept;
  for (std::string& problem : report.problems) {
    bool matched = false;
    for (std::size_t e = 0; e < pending.size(); ++e) {
      // An entry names a problem by its start: 'missing sheet "Animation"'.
      if (!pending[e].empty() && problem.compare(0, pending[e].size(), pending[e]) == 0) {
        used[e] = matched = true;
      }
    }
    (matched ? report.pending : kept).push_back(std::move(problem));
  }
  for (std::size_t e = 0; e < pending.size(); ++e) {
    if (!used[e]) kept.push_back("pending entry matches no problem any more, remove it: " + pending[e]);
  }
  report.problems = std::move(kept);
}

const std::vector<OrderRun>& orderRuns() {
  static const std::vector<OrderRun> runs = [] {
    using Steps = std::vector<std::vector<std::string>>;
    auto single = [](std::initializer_list<const char*> ids) {
      Steps steps;
      for (const char* id : ids) steps.push_back({id});
      return steps;
    };
    std::vector<OrderRun> out;
    auto journal = [&](const char* what, Steps steps) { out.push_back({"Journal.xml", "UI", what, std::move(steps)}); };
    journal("character creation", single({"strID", "agiID", "endID", "intelID", "mindID", "charmID", "geneticID"}));
    journal("wardrobe", single({"clothID", "instructionC"}));
    journal("wardrobe outfits", {{"officeUnlocked"},
                                 {"casualUnlocked", "casualLocked"},
                                 {"fitnessUnlocked", "fitnessLocked"},
                                 {"leatherUnlocked", "leatherLocked"}});
    journal("store and sell screen",
            {{"sClothID",  "sJewelID",  "sCosmeticID", "sHyperID",  "sCakeID", "s24HourID", "sSFCID",
              "sBistroID", "sDinerID",  "sSushiID",    "sStallID",  "sCarID",  "sMotorID",  "sDanceID",
              "sBarID",    "sPrennyID", "sRudolfoID",  "sEstateID", "sBankID", "sMutualID"},
             {"sStoreID", "sSupplyID", "sHouseID", "sAccID", "sInvestID", "sMenuID"},
             {"cartID"},
             {"sStoreDesc", "sSupplyDesc", "sHouseDesc", "sAccDesc", "sInvestDesc", "sMenuDesc"},
             {"storeKey"},
             {"tCartID"},
             {"voucherID"},
             {"bankID", "cashID"}});
    journal("fridge stash", single({"sFoodID", "sFridgeID", "invID", "sStashDesc", "recipe1ID", "stashKey"}));
    journal("stove", single({"invID", "sCookID", "sStoveID", "sStoveDesc", "recipe2ID", "stoveKey"}));
    journal("statistics screen",
            single({"statID",   "abID",     "healthID",  "statusID", "personaID", "strID",      "agiID",
                    "endID",    "intelID",  "mindID",    "charmID",  "healthSID", "recoveryID", "symptomID",
                    "chemID",   "nameID",   "geneticID", "phyID",    "visaID",    "jobID",      "homeID",
                    "wealthID", "socialID", "deterID",   "attID"}));
    journal("skills screen",
            single({"skillID",    "physicalID", "tycoonID", "museID",    "analyticID", "unarmedID", "meleeID",
                    "markmanID",  "cookID",     "fishID",   "tradeID",   "marketID",   "serviceID", "recycleID",
                    "foragingID", "fashionID",  "modelID",  "artID",     "writeID",    "seduceID",  "lawID",
                    "medicID",    "mechanicID", "investID", "computeID", "skillInfo"}));

    // The furniture screen: four pieces to a page, each page read afresh.
    const char* const pages[5][4] = {{"uTVSet1", "uTVSet2", "uTVSet3", "uBed1"},
                                     {"uBed2", "uDresser", "uKitchen1", "uKitchen2"},
                                     {"uKitchen3", "uFridge1", "uFridge2", "uDining1"},
                                     {"uArt1", "uDesk1", "uDesk2", "uExercise1"},
                                     {"uExercise2", "uExercise3", "uToilet1", "uToilet2"}};
    out.push_back({"Job.xml", "UI", "furniture screen", single({"furnitureID", "furnitureMessage1"})});
    for (int page = 0; page < 5; ++page) {
      Steps texts, pictures;
      for (const char* piece : pages[page]) {
        const std::string stem = piece;
        texts.push_back({stem + "ID", stem + "OK", stem + "H"});
        pictures.push_back({stem});
      }
      const std::string what = "furniture page " + std::to_string(page + 1);
      out.push_back({"Job.xml", "UI", what, std::move(texts)});
      out.push_back({"Layout.xml", "layout", what, std::move(pictures)});
    }
    return out;
  }();
  return runs;
}

}  // namespace audit
