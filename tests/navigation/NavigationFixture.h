/*
 * Extends the area fixture so that a test can copy shipped assets into its own game folder, walk
 * into an area, open the map panel and read back what it shows. Setup loads the lists, arrive()
 * copies the maps before entering, and openMap() has to come before the helpers that look inside
 * the panel. The job, building and immersion lookups share the game's tempString1, which each
 * clears first and returns by copy.
 */
#pragma once
// The game over the shipped maps and lists, for the map screen, the city map
// and the taxi: an area is entered as in play, and the screens are opened the
// way the dashboard opens them.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "../interaction/AreaFixture.h"
#include "engine/AreaNames.h"
#include "navigation/NavigationTables.h"

namespace sv::navigation_test {

namespace fs = std::filesystem;

class NavigationTest : public areas_test::AreaTest {
 protected:
  void SetUp() override {
    AreaTest::SetUp();
    const fs::path shipped(SOLVANE_ASSETS);
    auto parse = [&](const char* list, std::unique_ptr<pugi::xml_document>& doc, int& total) {
      std::ifstream in(shipped / "xml" / list);
      const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      game_->parseDataList(text, doc, total, list);
    };
    parse("Immersion.xml", game_->immersionList, game_->totalImmersion);
    parse("Recipe.xml", game_->recipeXML, game_->totalRecipe);
    // copy_file does not create missing folders, so this one is made before useArea copies maps.
    fs::create_directories(dir_ / "assets" / "png");
  }

  // The shipped map files of an area, day and night, into this game's assets.
  void useArea(int area) {
    const fs::path shipped(SOLVANE_ASSETS);
    // Noon and midnight may name the same file, and a test may call this twice, hence
    // overwrite_existing below.
    for (int hour : {12, 0}) {
      const std::string file = SVGainwright::mapFile(area, hour);
      if (file.empty() || !fs::is_regular_file(shipped / file)) continue;
      fs::copy_file(shipped / file, dir_ / "assets" / file, fs::copy_options::overwrite_existing);
    }
  }
  // Looks only at the map for the player's current hour, while useArea covers both day and night.
  bool shipped(int area) {
    const std::string file = SVGainwright::mapFile(area, player().hour);
    return !file.empty() && fs::is_regular_file(fs::path(SOLVANE_ASSETS) / file);
  }
  // Into `area` on the shipped map, as when arriving there from `from`.
  void arrive(int area, int from = 0) {
    useArea(area);
    enter(area, from);
  }

  // The dashboard's Map button.
  void openMap() {
    game_->gotoInfoMapNow();
    ASSERT_EQ(game_->panel, MAPPANEL);
    ASSERT_NE(game_->mapPanel, nullptr);
  }
  DisplayObject& mapScreen() { return *game_->mapPanel; }
  // Walks a dotted path one name at a time: for "buildingPopup.dayText" the dot is at 13, so the
  // second search starts at 14. Gives null when a step is missing or the panel is not open.
  DisplayObject* mapChild(const std::string& path) {
    DisplayObject* o = game_->mapPanel.get();
    std::size_t start = 0;
    while (o && start <= path.size()) {
      const std::size_t dot = path.find('.', start);
      o = o->findChild(path.substr(start, dot == std::string::npos ? std::string::npos : dot - start));
      if (dot == std::string::npos) break;
      start = dot + 1;
    }
    return o;
  }
  std::string mapText(const std::string& path) {
    auto* t = dynamic_cast<TextField*>(mapChild(path));
    return t ? t->text() : "<none>";
  }
  // Reads the clip's own flag only; a hidden parent does not count.
  bool shown(const std::string& path) {
    DisplayObject* o = mapChild(path);
    return o && o->visible;
  }
  bool lit(const std::string& path) {
    DisplayObject* o = mapChild(path);
    return o && o->colorTransform().redOffset == 50;
  }
  // Clearing first keeps an earlier answer from passing for this one when the id is unknown.
  std::string jobText(const std::string& id) {
    game_->tempString1.clear();
    game_->queryJob(id);
    EXPECT_FALSE(game_->tempString1.empty()) << "Job.xml lacks " << id;
    return game_->tempString1;
  }
  std::string buildingName(int building) {
    game_->tempString1.clear();
    game_->queryBuilding(areaConstantName(building));
    return game_->tempString1;
  }
  std::string immersion(const std::string& id) {
    game_->tempString1.clear();
    game_->queryImmersion(id);
    EXPECT_FALSE(game_->tempString1.empty()) << "Immersion.xml lacks " << id;
    return game_->tempString1;
  }
  void press(DisplayObject* target) {
    ASSERT_NE(target, nullptr);
    PointerEvent e;
    e.currentTarget = e.target = target;
    target->dispatchPointer(e);
  }
  void key(int code) {
    KeyEvent e;
    e.keyCode = code;
    game_->runKeyboardUI(e);
  }
  void frames(int n) { runner_->step(n); }
  // The division may round down, so one frame is added to cover the full time: 50 ms at 30 frames
  // a second gives 2 frames.
  void runMs(int ms) { runner_->step(ms * runtime_->stage->frameRate() / 1000 + 1); }
};

}  // namespace sv::navigation_test
