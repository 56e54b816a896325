#pragma once
// The dashboard fixture with the lists and sheets the home's screens read:
// the journal, job, item and recipe lists, the item icons and the screens'
// own pictures from the built assets.
#include <filesystem>
#include <string>

#include "../interaction/DashboardFixture.h"
#include "platform/store/StoreFiles.h"

namespace sv::home_test {

class HomeTest : public dashboard_test::DashboardTest {
 protected:
  void SetUp() override {
    DashboardTest::SetUp();
    g().parseDataList(readAsset("xml/Journal.xml"), g().journalList, g().totalJournal, "xml/Journal.xml");
    g().parseDataList(readAsset("xml/Job.xml"), g().jobList, g().totalJob, "xml/Job.xml");
    g().parseDataList(readAsset("xml/Item.xml"), g().itemXML, g().totalItem, "xml/Item.xml");
    g().parseDataList(readAsset("xml/Recipe.xml"), g().recipeXML, g().totalRecipe, "xml/Recipe.xml");
    g().itemBD = runtime_->screens.bitmap("Item");
    map().loadBitmapAssets();  // the player's sheet, which a change of clothes reloads
    g().myUnlock = std::make_shared<Unlock>();
    g().myProfile.soundOn = true;
    g().myProfile.voiceOn = true;
    player().home = BFLATOLDA;
    player().building = BFLATOLDA;
    player().genetic = 2;
    // A new game's book: the first 22 records of the list.
    for (int n = 0; n < 22 && n < g().totalRecipe; ++n)
      player().recipeKnown[static_cast<std::size_t>(n)] =
          g().dataRecord(g().recipeXML, n).child("cookID").text().as_int();
  }

  SVGainwright& g() { return *game_; }
  Item& items() { return *game_->myItem; }

  // The slide of a full-screen panel, and a little more.
  void slide() { runMs(700); }
  bool pressKey(int code) {
    KeyEvent e;
    e.keyCode = code;
    g().runKeyboardUI(e);
    return true;
  }
  // A press on a named child of the open screen, as the pointer gives it.
  bool press(DisplayObject* screen, const std::string& path) {
    double x = 0, y = 0;
    if (!screen || !runner_->centreOf(screen->name + "." + path, x, y)) return false;
    std::istringstream script("click " + std::to_string(static_cast<int>(x)) + " " +
                              std::to_string(static_cast<int>(y)));
    return runner_->runScript(script);
  }
  std::string textIn(DisplayObject* screen, const std::string& name) {
    if (!screen) return "<no screen>";
    auto* field = dynamic_cast<TextField*>(screen->findChild(name));
    return field ? field->text() : "<no " + name + ">";
  }
  bool shownIn(DisplayObject* screen, const std::string& name) {
    DisplayObject* part = screen ? screen->findChild(name) : nullptr;
    return part && part->visible;
  }
  std::string journal(const std::string& id) {
    g().tempString1.clear();
    g().queryJournal(id, 0);
    return g().tempString1;
  }
  std::string job(const std::string& id) {
    const int panel = g().panel;
    g().panel = 0;  // from the list's start
    g().tempString1.clear();
    g().queryJob(id);
    g().panel = panel;
    return g().tempString1;
  }
  void knowOnly(std::initializer_list<int> dishes) {
    player().recipeKnown.fill(0);
    std::size_t n = 0;
    for (const int d : dishes) player().recipeKnown[n++] = d;
  }
  void giveFood(std::initializer_list<std::pair<int, int>> slots) {
    items().foodType.fill(0);
    items().foodWeight.fill(0);
    std::size_t n = 0;
    for (const auto& [type, grams] : slots) {
      items().foodType[n] = type;
      items().foodWeight[n] = grams;
      ++n;
    }
  }
  // A store that cannot be written: a folder with something in it where its
  // temporary file must go.
  void breakStore(const std::string& name) {
    LocalStore& store = runtime_->stores.open(name);
    store.setBool("probe", true);
    ASSERT_TRUE(store.flush());
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir_))
      if (entry.path().filename() == store_files::storeFile(name)) {
        const auto blocker = entry.path().parent_path() / store_files::tempFile(name);
        std::filesystem::create_directories(blocker / "full");
        return;
      }
    FAIL() << "no file of the store " << name;
  }
};

}  // namespace sv::home_test
