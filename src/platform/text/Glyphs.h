#pragma once
// Which characters the game's fonts can draw, for input that should hold only those.

namespace sv {

// True when the regular and the bold font both have a glyph of their own for
// `codepoint`, not the box a font shows for what it lacks. False when a font
// cannot be opened.
bool fontDraws(char32_t codepoint);

}  // namespace sv
