// Money wherever it is shown: cents as dollars and two-digit cents.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <ostream>
#include <string>

#include "engine/SVGainwright.h"

namespace sv {
namespace {

// Feeds amounts in cents to SVGainwright::dollarText and compares the exact text, from zero
// through ordinary prices to both ends of the 64-bit range. Each amount runs as its own test.
struct MoneyCase {
  std::int64_t cents;
  const char* shown;
};
// Failures then name the amount in cents.
void PrintTo(const MoneyCase& c, std::ostream* os) { *os << c.cents; }

class DollarText : public ::testing::TestWithParam<MoneyCase> {};

TEST_P(DollarText, WritesDollarsAndTwoDigitCents) {
  EXPECT_EQ(SVGainwright::dollarText(GetParam().cents), GetParam().shown);
}

// The edge rows each rule out a shortcut. -7 divided by 100 is 0, so the minus sign has to be kept
// apart from the dollars. At 10^17 neighbouring doubles lie 16 apart, so the final 7 cents survive
// only in integer arithmetic. The smallest value has no positive counterpart in 64 signed bits, so
// it cannot simply be negated.
INSTANTIATE_TEST_SUITE_P(Amounts, DollarText,
                         ::testing::Values(MoneyCase{0, "0.00"}, MoneyCase{1, "0.01"}, MoneyCase{10, "0.10"},
                                           MoneyCase{59, "0.59"}, MoneyCase{100, "1.00"}, MoneyCase{300, "3.00"},
                                           MoneyCase{450, "4.50"}, MoneyCase{480, "4.80"}, MoneyCase{1005, "10.05"},
                                           MoneyCase{1600, "16.00"},
                                           // No thousands separators: the figure stands as one number.
                                           MoneyCase{100000, "1000.00"}, MoneyCase{1139020, "11390.20"},
                                           MoneyCase{123456789, "1234567.89"}, MoneyCase{1'000'000'000, "10000000.00"},
                                           // Past what a double carries to the cent.
                                           MoneyCase{100'000'000'000'000'007, "1000000000000000.07"},
                                           MoneyCase{std::numeric_limits<std::int64_t>::max(), "92233720368547758.07"},
                                           MoneyCase{-450, "-4.50"}, MoneyCase{-7, "-0.07"},
                                           MoneyCase{std::numeric_limits<std::int64_t>::min(),
                                                     "-92233720368547758.08"}));

}  // namespace
}  // namespace sv
