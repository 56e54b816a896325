// The tile catalogue: what every tile id of the map files means, read from
// assets/tiles/catalogue.txt (its format is described at the top of that file).
// Used by the map compiler, and by the art generator and the content audit.
#pragma once
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace maptools {

enum class Family { District, Building };
enum class Layer { Floor, Wall, Object };

const char* familyName(Family f);
const char* layerName(Layer l);
std::optional<Family> parseFamily(std::string_view s);
std::optional<Layer> parseLayer(std::string_view s);

// Id ranges of the three map layers (0 is an empty cell on every layer).
inline constexpr int kFloorFirst = 1, kFloorLast = 480;
inline constexpr int kWallFirst = 481, kWallLast = 928;
inline constexpr int kObjectFirst = 929, kObjectLast = 1248;

// The layer an id belongs to; none for 0 and ids past 1248.
std::optional<Layer> layerOfGid(int gid);

// Where an id is drawn from. `sheet` is a concrete sheet name without its
// Day/Dark suffix ("TTileOut1", "TWall1", "TIn2") when the family fixes it,
// or a slot ("TBuild?", "TWall?", "TOut3|4", "TIn3|4") when the area chooses
// the sheet. `slot` is the slot in both cases; `row` and `column` are the cell.
struct SheetCell {
  std::string slot;
  std::string sheet;
  int row = 0;
  int column = 0;
  int cellWidth = 64;
  int cellHeight = 64;
};
// The tileGid cell arithmetic; gid must be 1-1248.
SheetCell sheetCellOf(Family family, int gid);
// The concrete sheets a slot can stand for.
std::vector<std::string> sheetsOfSlot(const std::string& slot);

struct Tile {
  int gid = 0;
  Family family = Family::District;
  Layer layer = Layer::Floor;
  std::string name;         // the entry's name; shared by every id of a range
  std::string description;
  SheetCell cell;           // sheet is the pinned sheet when the entry names one
  bool pinned = false;
  int line = 0;             // line of the entry in the catalogue file
};

class Catalogue {
 public:
  // Reads a catalogue text. On failure returns false and leaves one message
  // per problem in errors(), each as "source:line: text".
  bool parse(std::string_view text, const std::string& source);
  bool load(const std::string& path);

  const std::vector<std::string>& errors() const { return errors_; }
  const Tile* find(Family family, int gid) const;
  // A name that stands for exactly one id; null for unknown names and ranges.
  const Tile* findName(Family family, std::string_view name) const;
  // True when the name exists but covers more than one id.
  bool nameIsRange(Family family, std::string_view name) const;
  // Every tile of a family, by id.
  std::vector<const Tile*> tiles(Family family) const;
  std::size_t size() const { return tiles_[0].size() + tiles_[1].size(); }

 private:
  bool addEntry(Family family, Layer layer, int first, int last, const std::string& name,
                const std::string& pin, const std::string& description, int line, const std::string& source);
  void checkCells(const std::string& source);

  std::map<int, Tile> tiles_[2];
  std::map<std::string, std::vector<int>, std::less<>> names_[2];
  std::vector<std::string> errors_;
};

}  // namespace maptools
