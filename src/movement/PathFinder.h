// The path finder is TileMap::findPath; this is only its switch for tests.
#pragma once

namespace sv::path {

// Whether the blocked test may use sixteen-cell lanes where the processor has
// them; the tests turn it off to check the eight-cell path as well.
bool& wideLanesAllowed();

}  // namespace sv::path
