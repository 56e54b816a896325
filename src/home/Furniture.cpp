// The furniture of the four home buildings is stamped into the object layer
// after every load of their maps: the player's own home gets what was bought
// and placed, any other of the four shows its furniture cells bare.
#include "engine/SVGainwright.h"
#include "home/HomeLayout.h"
#include "world/TileMap.h"

namespace sv {

void SVGainwright::setFurniture() {
  if (!myPlayer || !tileMap) return;
  const int home = home::homeIndex(myPlayer->building);
  if (home < 0) return;  // a shop or any other building keeps its map as it is
  const bool ownHome = myPlayer->building == myPlayer->home;
  const Unlock none{};
  const Unlock& unlock = (ownHome && myUnlock) ? *myUnlock : none;
  for (int c = 0; c < home::kCategories; ++c) {
    const auto cells = home::categoryCells(c, home);
    const auto ids = home::variantIds(c, home::placedVariant(unlock, c));
    for (std::size_t n = 0; n < cells.size(); ++n) {
      const auto [row, column] = cells[n];
      tileMap->tileMapLayer3[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] =
          n < ids.size() ? ids[n] : 0;
    }
  }
}

}  // namespace sv
