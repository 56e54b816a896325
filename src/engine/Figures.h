#pragma once
// Figures and labels as the screens show them: counts of servings, shots and units
// rounded to fit their slots, and labels that must be read whole.
#include <string>

namespace sv {
class TextField;
}

namespace sv::figures {

// `value` rounded to at most `places` decimals, trailing zeros dropped: 11.33, 2.5, 3.
// An amount too small for those places keeps its first figure (0.003), so it never reads 0.
std::string rounded(double value, int places = 2);

// The field shows `value` with as many of those two decimals as its width holds:
// a long quotient is rounded, never clipped at its ends.
void showRounded(TextField* field, double value);

// A label too wide for its field is set a size smaller at a time, down to `smallest`.
void shrinkToFit(TextField* field, int smallest = 10);

}  // namespace sv::figures
