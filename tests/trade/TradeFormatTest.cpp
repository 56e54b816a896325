// The number forms of the trade screens: slot prices, totals and real quotients.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "trade/TradeScreens.h"

namespace sv::trade_test {
namespace {

TEST(TradeFormat, SlotPricesHaveExactlyTwoDecimalsAndTotalsTheShortestForm) {
  struct Case {
    std::int64_t cents;
    const char* slot;
    const char* total;
  } cases[] = {
      {0, "$0.00", "$0"},
      {5, "$0.05", "$0.05"},
      {250, "$2.50", "$2.5"},
      {1250, "$12.50", "$12.5"},
      {2000, "$20.00", "$20"},
      {100000, "$1000.00", "$1000"},
      {12345, "$123.45", "$123.45"},
      // Past 32 bits the amounts stay whole: no wrap, no rounding.
      {9'876'543'210'99, "$9876543210.99", "$9876543210.99"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(trade::slotPrice(c.cents), c.slot) << c.cents;
    EXPECT_EQ(trade::totalPrice(c.cents), c.total) << c.cents;
  }
}

TEST(TradeFormat, RealQuotientsReadBackAsTheSameDouble) {
  struct Case {
    double value;
    const char* text;
  } cases[] = {
      {500, "500"},
      {123.4, "123.4"},
      {123.45, "123.45"},
      {2.5, "2.5"},
      {100.0 / 30.0, "3.3333333333333335"},
      {4.998, "4.998"},
      {0, "0"},
      {-0.0, "0"},
      {1e21, "1000000000000000000000"},
  };
  for (const Case& c : cases) EXPECT_EQ(trade::realText(c.value), c.text) << c.value;
  EXPECT_EQ(trade::realText(1.0 / 0.0), "");  // a count of no serving shows nothing
}

}  // namespace
}  // namespace sv::trade_test
