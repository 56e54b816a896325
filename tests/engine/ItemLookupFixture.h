#pragma once
// A game object on a virtual clock with silent sound, its records made, and
// the test item list loaded into itemXML the way the load chain leaves it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "GameFixture.h"
#include "engine/SVGainwright.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/sound/Sound.h"

namespace sv::testing_support {

class GameTest : public GameFixture {
 protected:
  GameTest() : GameFixture(7) {}

  // Through the load chain's own parser, as the game reads xml/Item.xml.
  void loadItemList(const std::string& file = std::string(SOLVANE_TEST_DATA) + "/xml/Item.xml") {
    std::ifstream in(file, std::ios::binary);
    ASSERT_TRUE(in) << file;
    std::ostringstream text;
    text << in.rdbuf();
    game_->parseDataList(text.str(), game_->itemXML, game_->totalItem, "xml/Item.xml");
    ASSERT_GT(game_->totalItem, 0) << file;
  }

  // Advances the virtual clock in steps of 16 ms and runs the tweens alone, so
  // that the start-up chain of the game object stays out of the way.
  void runMs(int ms) {
    for (int t = 0; t < ms; t += 16) {
      clock_.advance(16);
      runtime_->tweens.update();
    }
  }
};

}  // namespace sv::testing_support
