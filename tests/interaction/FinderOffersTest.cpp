// The content audit holds what the finders offer to the maps from its own
// table of offers. Every tile id is put through both finders here, so that a
// row which takes an id the table does not know, or a table entry whose ids
// the row no longer takes, fails before a map can go without it unnoticed.
#include <set>
#include <string>

#include "CursorFixture.h"
#include "audit/OfferCheck.h"
#include "interaction/IndoorTargets.h"
#include "interaction/OutdoorTargets.h"

namespace sv::cursor_test {
namespace {

using audit::Layer;

const char* layerName(Layer layer) {
  return layer == Layer::Floor ? "floor" : layer == Layer::Wall ? "wall" : "object";
}

class FinderOffersTest : public CursorTest {
 protected:
  // The name of the finder row that takes a tile holding only `id` (on bare
  // floor), or "" when no row does and the tile is an obstacle.
  std::string rowTaking(bool outdoors, Layer layer, int id, int creature = 0) {
    TileMap& m = map();
    m.tileMapLayer1 = {};
    m.tileMapLayer2 = {};
    m.tileMapLayer3 = {};
    m.tileMapLayer4 = {};
    const int y = 10, x = 10;
    m.tileMapLayer1[y][x] = layer == Layer::Floor ? id : 3;
    if (layer == Layer::Wall) m.tileMapLayer2[y][x] = id;
    if (layer == Layer::Object) m.tileMapLayer3[y][x] = id;
    m.tileMapLayer4[y][x] = creature;
    if (outdoors) {
      const int step = outdoor_targets::firstOutdoorStep(m, y, x);
      for (const auto& s : outdoor_targets::outdoorSteps())
        if (s.number == step) return s.name;
      return "";
    }
    if (const int test = indoor_targets::firstIndoorTest(m, y, x))
      for (const auto& t : indoor_targets::indoorTests())
        if (t.number == test) return t.name;
    if (const int test = indoor_targets::firstFacilityTest(m, y, x))
      for (const auto& t : indoor_targets::facilityTests())
        if (t.number == test) return t.name;
    return "";
  }
};

TEST_F(FinderOffersTest, EveryRowThatTakesATileIdIsHeldToTheMapsOrSaysWhyNot) {
  struct Range {
    Layer layer;
    int low, high;
  };
  const Range ranges[] = {{Layer::Floor, 1, 480}, {Layer::Wall, 481, 928}, {Layer::Object, 929, 1248}};
  std::set<std::pair<bool, std::string>> rowsSeen;
  for (const bool outdoors : {true, false})
    for (const Range& r : ranges)
      for (int id = r.low; id <= r.high; ++id) {
        const std::string row = rowTaking(outdoors, r.layer, id);
        if (row.empty()) continue;
        rowsSeen.emplace(outdoors, row);
        bool known = false;
        for (const audit::UnplacedRow& u : audit::unplacedFinderRows())
          known = known || (u.outdoors == outdoors && row == u.row);
        for (const audit::Offer& o : audit::finderOffers())
          known = known || (o.outdoors == outdoors && o.row == row && o.layer == r.layer && o.y < 0 && id >= o.low &&
                            id <= o.high);
        EXPECT_TRUE(known) << (outdoors ? "the street finder's" : "the indoor finder's") << " row \"" << row
                           << "\" takes " << layerName(r.layer) << " " << id
                           << ", which the audit neither holds to the maps nor says why not";
      }

  for (const audit::Offer& o : audit::finderOffers()) {
    if (o.y >= 0) {
      // A story door: a row of one tile, which takes the door there.
      EXPECT_EQ(rowTaking(o.outdoors, Layer::Wall, 521), o.row) << o.cue;
      continue;
    }
    for (int id = o.low; id <= o.high; ++id)
      EXPECT_EQ(rowTaking(o.outdoors, o.layer, id), o.row)
          << "the audit has \"" << o.row << "\" take " << layerName(o.layer) << " " << id;
  }
  // The people on bare floor: someone known by name, and a stranger.
  for (const int creature : {NPCZACH, NPCSARAH, 97})
    for (const bool outdoors : {true, false})
      rowsSeen.emplace(outdoors, rowTaking(outdoors, Layer::Object, 0, creature));
  for (const audit::UnplacedRow& u : audit::unplacedFinderRows())
    EXPECT_TRUE(rowsSeen.count({u.outdoors, u.row}))
        << "\"" << u.row << "\" is no row of the " << (u.outdoors ? "street" : "indoor")
        << " finder that takes a tile id";
}

}  // namespace
}  // namespace sv::cursor_test
