/*
 * Turns amounts into short decimal text and fits text into fields of a set width, by dropping
 * decimals or by shrinking the type.
 */
#include "engine/Figures.h"

#include <charconv>
#include <cmath>
#include <string>

#include "platform/text/TextField.h"

namespace sv::figures {

namespace {

// The search for a first figure stops here, so 0.0000001 comes out as 0.
constexpr int kMostPlaces = 6;

}  // namespace

std::string rounded(double value, int places) {
  if (!std::isfinite(value)) return {};
  const double magnitude = std::fabs(value);
  while (magnitude > 0 && places < kMostPlaces && magnitude * std::pow(10.0, places) < 0.5) ++places;
  char buffer[400];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, places);
  if (result.ec != std::errc()) return {};
  std::string text(buffer, result.ptr);
  // Without this test 100 would lose its zeros and read 1.
  if (text.find('.') != std::string::npos) {
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
  }
  // A tiny negative amount such as -0.0000001 is trimmed to -0.
  return text == "-0" ? "0" : text;
}

void showRounded(TextField* field, double value) {
  if (!field) return;
  for (int places = 2; places >= 0; --places) {
    field->setText(rounded(value, places));
    // If even the last try is too wide, its text stays.
    if (field->textWidth() <= field->width) return;
  }
}

void shrinkToFit(TextField* field, int smallest) {
  if (!field) return;
  TextStyle style = field->style();
  while (field->textWidth() > field->width && style.size > smallest) {
    --style.size;
    field->setStyle(style);
  }
}

}  // namespace sv::figures
