// Health runs down to 0 and no further: the last charge of starving or of a
// wound can be bigger than what is left (healing leaves odd amounts).
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "SimFixture.h"

namespace sv::testing_support {
namespace {

class HealthFloor : public SimFixture {};

TEST_F(HealthFloor, TheLastChargeStopsAtZero) {
  showDashboard();
  struct Case {
    const char* what;
    int hunger, bleeding, HP;
    std::function<void(SVGainwright&)> charge;
  };
  const Case cases[] = {
      {"a slice of starving", 0, 0, 7, [](SVGainwright& g) { g.deductHunger(); }},
      {"starving on foot", 0, 0, 3,
       [](SVGainwright& g) {
         for (int n = 0; n < 15; ++n) g.deductHungerWalk();
       }},
      {"a wound on foot at its mark", 2000, 46, 37, [](SVGainwright& g) { g.deductHungerWalk(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    player().hunger = c.hunger;
    player().bleeding = c.bleeding;
    player().HP = c.HP;
    game_->hungryCounter = 0;
    c.charge(*game_);
    EXPECT_EQ(player().HP, 0);
    game_->closeExpressionNow();
  }
}

}  // namespace
}  // namespace sv::testing_support
