// The interface sheet "Animation" (960 x 840, transparent): the 64 x 64
// cursor icons, the 80 x 80 portraits and achievement icons and the 40 x 80
// map figures, each at the corner xml/Layout.xml gives it.
#pragma once
#include <string>
#include <vector>

#include "platform/picture/Picture.h"

namespace art::ui {

constexpr int kSheetW = 960;
constexpr int kSheetH = 840;
constexpr int kIcon = 64;

// One picture of the sheet: its Layout.xml ID, its corner and its size.
struct Region {
  std::string id;
  int x, y, w, h;
};
const std::vector<Region>& animationRegions();

// Paints the cursor icon `id` into a 64 x 64 transparent picture (shadow and
// outline included); false, and nothing painted, for an ID it does not know.
bool paintIcon(sv::Picture& icon, const std::string& id);
const std::vector<std::string>& iconIds();  // in sheet order, 15 a row

sv::Picture drawAnimationSheet();

}  // namespace art::ui
