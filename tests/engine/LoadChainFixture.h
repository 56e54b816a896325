#pragma once
// The start-up fixture taken on past the logo: the shipped data lists and
// start-up screens in a fresh assets folder, run to the main menu.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <memory>
#include <pugixml.hpp>
#include <string>

#include "StartupFixture.h"

namespace sv::startup_test {

// The ten lists in load order, with the record element counted in each.
struct ListInfo {
  const char* file;  // below xml/
  const char* record;
  std::unique_ptr<pugi::xml_document> SVGainwright::*doc;
  int SVGainwright::*total;
};

inline const std::array<ListInfo, 10> kLists{{
    {"Building.xml", "building", &SVGainwright::buildingXML, &SVGainwright::totalBuilding},
    {"Item.xml", "item", &SVGainwright::itemXML, &SVGainwright::totalItem},
    {"UIText.xml", "UI", &SVGainwright::uiTextList, &SVGainwright::totalUI},
    {"Layout.xml", "layout", &SVGainwright::layoutList, &SVGainwright::totalLayout},
    {"LongText.xml", "UI", &SVGainwright::longTextList, &SVGainwright::totalLong},
    {"Journal.xml", "UI", &SVGainwright::journalList, &SVGainwright::totalJournal},
    {"Character.xml", "UI", &SVGainwright::characterList, &SVGainwright::totalCharacter},
    {"Immersion.xml", "UI", &SVGainwright::immersionList, &SVGainwright::totalImmersion},
    {"Job.xml", "UI", &SVGainwright::jobList, &SVGainwright::totalJob},
    {"Recipe.xml", "recipe", &SVGainwright::recipeXML, &SVGainwright::totalRecipe},
}};

// Records of a shipped list, counted straight from the built assets.
inline int shippedCount(const ListInfo& list) {
  pugi::xml_document doc;
  const std::string path = std::string(SOLVANE_ASSETS) + "/xml/" + list.file;
  if (!doc.load_file(path.c_str())) return -1;
  int count = 0;
  for (const pugi::xml_node& node : doc.document_element().children(list.record)) {
    (void)node;
    ++count;
  }
  return count;
}

class LoadChainTest : public StartupTest {
 protected:
  // The shipped lists and the start-up screens, the main menu among them.
  void copyShippedLists() {
    copyScreens();
    const fs::path source = fs::path(SOLVANE_ASSETS) / "xml";
    fs::create_directories(assets_ / "xml");
    for (const ListInfo& list : kLists)
      fs::copy_file(source / list.file, assets_ / "xml" / list.file, fs::copy_options::overwrite_existing);
  }

  void writeAsset(const fs::path& relative, const std::string& text) {
    const fs::path path = assets_ / relative;
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
  }

  // Up to the frame that ran runMovie.
  void runToMovie() {
    boot();
    preloadToEnd();
    clock_.advance(2000);
    frame();
    ASSERT_EQ(game_->movieTimer, 0) << "runMovie did not run";
  }

  // Frames until the main menu owns input; false if it never does.
  bool runToMenu(int maxFrames = 100) {
    for (int n = 0; n < maxFrames && game_->panel != MAINMENUPANEL; ++n) frame();
    return game_->panel == MAINMENUPANEL;
  }
};

}  // namespace sv::startup_test
