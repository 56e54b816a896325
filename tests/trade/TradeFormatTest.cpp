// The number forms of the screens: money everywhere, and the counts of the slots.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "engine/Figures.h"
#include "engine/SVGainwright.h"
#include "platform/text/TextField.h"
#include "trade/TradeScreens.h"

namespace sv::trade_test {
namespace {

TEST(TradeFormat, ShelfPricesTotalsAndBalancesReadAsEveryOtherAmount) {
  for (const std::int64_t cents : {std::int64_t{0}, std::int64_t{5}, std::int64_t{480}, std::int64_t{1139020},
                                   std::int64_t{-500}, std::int64_t{9'876'543'210'99}}) {
    EXPECT_EQ(trade::slotPrice(cents), "$" + SVGainwright::dollarText(cents)) << cents;
    EXPECT_EQ(trade::totalPrice(cents), "$" + SVGainwright::dollarText(cents)) << cents;
  }
  EXPECT_EQ(trade::totalPrice(480), "$4.80");
}

TEST(TradeFormat, CountsAreRoundedToTwoDecimalsWithoutTrailingZeros) {
  struct Case {
    double value;
    const char* text;
  } cases[] = {
      {340.0 / 30.0, "11.33"},
      {100.0 / 30.0, "3.33"},
      {200.0 / 30.0, "6.67"},
      {2.5, "2.5"},
      {4.998, "5"},
      {500, "500"},
      {0, "0"},
      {-0.0, "0"},
      // Less than a hundredth keeps its first figure: a crumb is not nothing.
      {1.0 / 340.0, "0.003"},
      {2147483647.0 / 3.0, "715827882.33"},
  };
  for (const Case& c : cases) EXPECT_EQ(figures::rounded(c.value), c.text) << c.value;
  EXPECT_EQ(figures::rounded(2.0 / 3.0, 0), "1");
  EXPECT_EQ(figures::rounded(1.0 / 0.0), "");  // a count of no serving shows nothing
}

TEST(TradeFormat, ACountTooWideForItsFieldLosesDecimalsNotDigits) {
  TextField field;
  TextStyle style;
  style.size = 14;
  style.bold = true;
  style.align = TextAlign::Center;
  field.setStyle(style);
  field.width = 100;
  figures::showRounded(&field, 340.0 / 30.0);
  EXPECT_EQ(field.text(), "11.33");
  // Narrower than the two decimals, wider than the whole number.
  field.setText("715827882");
  const int whole = field.textWidth();
  field.setText("715827882.33");
  ASSERT_GT(field.textWidth(), whole);
  field.width = whole + 1;
  figures::showRounded(&field, 2147483647.0 / 3.0);
  EXPECT_EQ(field.text(), "715827882");
  EXPECT_LE(field.textWidth(), field.width);
}

TEST(TradeFormat, RealQuotientsReadBackAsTheSameDouble) {
  struct Case {
    double value;
    const char* text;
  } cases[] = {
      {500, "500"}, {2.5, "2.5"}, {4.998, "4.998"}, {0, "0"}, {-0.0, "0"}, {1e21, "1000000000000000000000"},
  };
  for (const Case& c : cases) EXPECT_EQ(trade::realText(c.value), c.text) << c.value;
  EXPECT_EQ(trade::realText(1.0 / 0.0), "");
}

}  // namespace
}  // namespace sv::trade_test
