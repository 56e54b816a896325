#pragma once
// Reading the picture regions of the Layout list (xml/Layout.xml), shared by
// the sprite lookups and the credits faces.
#include <pugixml.hpp>
#include <string>

#include "platform/picture/Geometry.h"

namespace sv {

class SVGainwright;

// Scans the Layout list from record `first` for the ID: returns the first
// record with it, or an empty node. Leaves q on the hit, or at totalLayout.
pugi::xml_node findLayout(SVGainwright& game, const std::string& pictureID, int first);

// Moves `rect` to the record's sourceX, sourceY. A corner that is not a whole
// number from 0 to 65536 leaves `rect` as it was, logs a line naming `who`
// and returns false.
bool placeOnRecord(const pugi::xml_node& record, Rect& rect, const char* who);

}  // namespace sv
