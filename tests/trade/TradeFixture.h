/*
 * Puts a test in front of an open store, sell or inventory screen and lets it press, click and
 * read back what is shown. SetUp adds the lists and the item sheet to the base game; the openers
 * then bring up a panel and run 600 ms before returning. Results are read by searching the panel's
 * tree of children by name.
 */
#pragma once
// The dashboard's game with what the trade screens read besides: the item
// list, the Journal texts and the item sheet. Screens open through their
// entry points and are driven by the headless runner's pointer and keys.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "../interaction/DashboardFixture.h"
#include "platform/picture/Picture.h"
#include "platform/text/TextField.h"
#include "trade/TradeScreens.h"

namespace sv::trade_test {

class TradeTest : public dashboard_test::DashboardTest {
 protected:
  void SetUp() override {
    DashboardTest::SetUp();
    game_->parseDataList(readAsset("xml/Journal.xml"), game_->journalList, game_->totalJournal, "xml/Journal.xml");
    game_->parseDataList(readAsset("xml/Item.xml"), game_->itemXML, game_->totalItem, "xml/Item.xml");
    game_->parseDataList(readAsset("xml/Building.xml"), game_->buildingXML, game_->totalBuilding, "xml/Building.xml");
    auto sheet = std::make_shared<Picture>(1, 1, true, 0);
    ASSERT_TRUE(Picture::readPng(std::string(SOLVANE_ASSETS) + "/png/Item.png", *sheet));
    game_->itemBD = sheet;
    game_->myProfile.soundOn = true;
    game_->myProfile.voiceOn = true;
    player().playerName = "Robin";
    player().genetic = 1;
  }

  Item& items() { return *game_->myItem; }

  // queryJournal leaves its text in tempString1, which is emptied first so that nothing from an
  // earlier lookup can be in the result.
  std::string journal(const std::string& id) {
    game_->tempString1.clear();
    game_->queryJournal(id, 0);
    return game_->tempString1;
  }

  // The way the interaction rows open a screen: the dashboard down, the family set.
  void openStore(int building, int shelf) {
    player().building = building;
    game_->removeDashboardPanel();
    // runStorePanel takes no arguments, so the building and the shelf have to be set before it
    // runs.
    game_->shelfMode = shelf;
    game_->runStorePanel();
    runMs(600);
  }
  void openSell(int building, int shelf) {
    player().building = building;
    game_->removeDashboardPanel();
    game_->shelfMode = shelf;
    game_->runSellPanel();
    runMs(600);
  }
  void openInventory() {
    openAndWire();
    key("Backspace");
    runMs(600);
  }

  // ASSERT_TRUE returns from this function only: after a failing line the test goes on with its
  // next statement.
  void script(const std::string& lines) {
    std::istringstream in(lines);
    std::string error;
    ASSERT_TRUE(runner_->runScript(in, &error)) << error;
  }
  void key(const std::string& name) { script("key " + name + "\n"); }
  void click(const std::string& path) { script("click " + path + "\n"); }

  // A null screen, an absent child and a child that is not a TextField all give a "missing" text
  // with the name in it, so a failed comparison tells which part was sought.
  static std::string textIn(const std::shared_ptr<DisplayObject>& screen, const std::string& name) {
    auto* field = dynamic_cast<TextField*>(panel_parts_find(screen.get(), name));
    return field ? field->text() : "<missing " + name + ">";
  }
  // Reads the part's own flag, not that of its holders. An absent part or a null screen counts as
  // not shown.
  static bool shownIn(const std::shared_ptr<DisplayObject>& screen, const std::string& name) {
    DisplayObject* p = panel_parts_find(screen.get(), name);
    return p && p->visible;
  }
  // Looks at the direct children before going deeper, so a name on this level wins over the same
  // name inside an earlier child.
  static DisplayObject* panel_parts_find(const DisplayObject* holder, const std::string& name) {
    if (!holder) return nullptr;
    if (DisplayObject* direct = holder->findChild(name)) return direct;
    for (int n = 0; n < holder->numChildren(); ++n)
      if (DisplayObject* deeper = panel_parts_find(holder->childAt(n), name)) return deeper;
    return nullptr;
  }

  std::string store(const std::string& name) { return textIn(game_->storePanel, name); }
  std::string sell(const std::string& name) { return textIn(game_->sellPanel, name); }
  std::string asset(const std::string& name) { return textIn(game_->assetPanel, name); }
  bool storeShows(const std::string& name) { return shownIn(game_->storePanel, name); }
  bool sellShows(const std::string& name) { return shownIn(game_->sellPanel, name); }
  bool assetShows(const std::string& name) { return shownIn(game_->assetPanel, name); }

  // The clock as minutes since the start of the week, for "a quarter hour passed".
  int minutesOfWeek() { return (player().day * 24 + player().hour) * 60 + player().minute; }
};

}  // namespace sv::trade_test
