#pragma once
// What the tests need of an interior map contract (maps/<Map>.contract in the
// built assets): the ways in and out of each building and the places the
// player must be able to walk to. Only the entries that ask for a walk are
// kept; the content audit reads the whole contract and checks every line.
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace sv::testing_support {

struct InteriorTile {
  int line = 0;
  int y = 0, x = 0;
};

struct InteriorBuilding {
  std::vector<InteriorTile> arrivals, exits, walks;
  std::vector<InteriorTile> used;       // a thing the player uses from a side
  std::vector<InteriorTile> wallExits;  // a way out the player climbs from beside it
};

struct InteriorContractFile {
  bool read = false;
  std::map<std::string, InteriorBuilding> buildings;  // by area constant
};

// "20-22,41-45" into its tiles; nothing for a word or a group off the 30 x 60 grid.
inline std::vector<std::pair<int, int>> tilesOfGroup(const std::string& group) {
  std::vector<std::pair<int, int>> out;
  const auto comma = group.find(',');
  if (comma == std::string::npos) return out;
  const auto span = [](const std::string& s, int& lo, int& hi) {
    const auto dash = s.find('-');
    try {
      lo = std::stoi(s.substr(0, dash));
      hi = dash == std::string::npos ? lo : std::stoi(s.substr(dash + 1));
    } catch (...) {
      return false;
    }
    return lo <= hi;
  };
  int y0, y1, x0, x1;
  // A group off the grid is the audit's to report; it names no tile here.
  if (!span(group.substr(0, comma), y0, y1) || !span(group.substr(comma + 1), x0, x1) || y0 < 0 || y1 > 29 || x0 < 0 ||
      x1 > 59)
    return out;
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) out.emplace_back(y, x);
  return out;
}

inline InteriorContractFile readInteriorContract(const std::string& path) {
  InteriorContractFile out;
  std::ifstream in(path);
  if (!in) return out;
  out.read = true;
  std::string raw;
  for (int line = 1; std::getline(in, raw); ++line) {
    std::istringstream words(raw.substr(0, raw.find('#')));
    std::vector<std::string> w;
    for (std::string t; words >> t;) w.push_back(t);
    if (w.size() < 4) continue;
    const std::string& kind = w[1];
    std::vector<std::pair<int, int>> tiles;
    std::vector<std::string> values;
    for (std::size_t k = 2; k < w.size(); ++k) {
      if (w[k].find(',') == std::string::npos) {
        values.push_back(w[k]);
        continue;
      }
      for (const auto& t : tilesOfGroup(w[k])) tiles.push_back(t);
    }
    // Entries naming a building end with it; an object without one asks for no walk.
    if (values.empty() || (kind == "object" && values.size() < 2)) continue;
    InteriorBuilding& b = out.buildings[values.back()];
    std::vector<InteriorTile>* into = kind == "arrive"   ? &b.arrivals
                                      : kind == "walk"   ? &b.walks
                                      : kind == "object" ? &b.used
                                                         : nullptr;
    // An exit with a wall id is climbed from beside it.
    if (kind == "exit") into = values.size() == 2 && std::atoi(values[0].c_str()) >= 481 ? &b.wallExits : &b.exits;
    if (into == nullptr) continue;
    for (const auto& [y, x] : tiles) into->push_back({line, y, x});
  }
  return out;
}

}  // namespace sv::testing_support
