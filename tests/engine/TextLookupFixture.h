#pragma once
// A game object on a virtual clock with silent sound, with helpers that hand
// the data lists their text the way the start-up chain does.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "GameFixture.h"
#include "engine/SVGainwright.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/sound/Sound.h"

namespace sv::text_lookup_test {

using Records = std::vector<std::pair<std::string, std::string>>;  // ID, text

// A text list in the shipped record form.
inline std::string textList(const std::string& root, const Records& records) {
  std::string xml = "<?xml version=\"1.0\"?>\n<" + root + ">\n";
  for (const auto& [id, text] : records) xml += "  <UI><ID>" + id + "</ID><text>" + text + "</text></UI>\n";
  return xml + "</" + root + ">\n";
}

class LookupGame : public testing_support::GameFixture {
 protected:
  LookupGame() : GameFixture(3) {}

  LocalStore& achievementStore() { return runtime_->stores.open("Achievement"); }
};

}  // namespace sv::text_lookup_test
