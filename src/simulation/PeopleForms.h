/*
 * Builds the pieces of the population tables: small functions return a Test, an inclusive range on
 * one reading, and row(), orElse() and drawRow() join tests to the people they place. An equality
 * is a range with equal ends, and a true in the fourth field turns the range inside out. The row
 * makers add no tile edits, so those are appended to the finished Row, as campfire() does.
 */
#pragma once
// Short forms for writing the population tables as they read in a plan:
// rows of tests, placements and tile edits.
#include "engine/SharedConstants.h"
#include "simulation/PeopleTables.h"

namespace sv::people::forms {

inline constexpr std::int32_t N = NORTH, E = EAST, S = SOUTH, W = WEST;
// Stands for "no upper end" in the at-least forms.
inline constexpr std::int32_t kMost = 1 << 30;

inline Test hours(std::int32_t lo, std::int32_t hi) { return {Reads::Hour, lo, hi}; }
inline Test hoursFrom(std::int32_t lo) { return {Reads::Hour, lo, 23}; }
inline Test notHours(std::int32_t lo, std::int32_t hi) { return {Reads::Hour, lo, hi, true}; }
inline Test days(std::int32_t lo, std::int32_t hi) { return {Reads::Day, lo, hi}; }
inline Test day(std::int32_t d) { return {Reads::Day, d, d}; }
inline Test months(std::int32_t lo, std::int32_t hi) { return {Reads::Month, lo, hi}; }
inline Test month(std::int32_t m) { return {Reads::Month, m, m}; }
inline Test notMonth(std::int32_t m) { return {Reads::Month, m, m, true}; }
inline Test year(std::int32_t y) { return {Reads::Year, y, y}; }
inline Test yearFrom(std::int32_t y) { return {Reads::Year, y, kMost}; }
inline Test dry() { return {Reads::Raining, 0, 0}; }
inline Test raining() { return {Reads::Raining, 1, 1}; }

inline Test questIs(std::int32_t who, std::int32_t v) { return {Reads::Quest, v, v, false, who}; }
inline Test questNot(std::int32_t who, std::int32_t v) { return {Reads::Quest, v, v, true, who}; }
inline Test questAtLeast(std::int32_t who, std::int32_t v) { return {Reads::Quest, v, kMost, false, who}; }
// The at-least range inverted: with v = 6, stage 5 passes and 6 fails.
inline Test questBelow(std::int32_t who, std::int32_t v) { return {Reads::Quest, v, kMost, true, who}; }
inline Test perceptionAtLeast(std::int32_t who, std::int32_t v) { return {Reads::Perception, v, kMost, false, who}; }
// Anything but 0 counts as met, so a negative perception does too.
inline Test met(std::int32_t who) { return {Reads::Perception, 0, 0, true, who}; }
inline Test talkIs(std::int32_t who, std::int32_t v) { return {Reads::Talk, v, v, false, who}; }
inline Test hookIs(std::int32_t v) { return {Reads::DialogHook, v, v}; }

inline Test drawIs(std::int32_t v) { return {Reads::Draw, v, v}; }
inline Test drawAtLeast(std::int32_t v) { return {Reads::Draw, v, kMost}; }

inline Row row(std::vector<Test> tests, std::vector<Place> places) {
  Row r;
  r.tests = std::move(tests);
  r.places = std::move(places);
  return r;
}
// Depends on the row before it, so the two must stay next to each other in a table.
inline Row orElse(std::vector<Test> tests, std::vector<Place> places) {
  Row r = row(std::move(tests), std::move(places));
  r.link = Link::Else;
  return r;
}
// The row that makes a draw 1-n once its other tests hold, then tests it.
inline Row drawRow(std::int32_t n, std::vector<Test> tests, std::vector<Place> places) {
  Row r = row(std::move(tests), std::move(places));
  r.draw = n;
  return r;
}

// A fire lit on (y, x): the lit-fire ground around it, its object cell
// cleared, then the fire itself.
inline void campfire(Row& r, std::int32_t y, std::int32_t x) {
  // The offsets run from -1 to 1, hence the + 1 in both indexes: for a fire on (10, 20), (9, 19)
  // gets 292, the fire's own tile 309 and (11, 21) gets 326.
  constexpr std::int32_t ground[3][3] = {{292, 293, 294}, {308, 309, 310}, {324, 325, 326}};
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx) r.edits.push_back({1, y + dy, x + dx, ground[dy + 1][dx + 1]});
  r.edits.push_back({3, y, x, 0});
  r.places.push_back({NPCCAMPFIRE, y, x, NORTH});
}

}  // namespace sv::people::forms
