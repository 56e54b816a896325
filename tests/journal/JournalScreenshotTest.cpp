// The seven journal pages over the real port district, opened from the
// dashboard with Tab as a player does, each written as a picture for a person
// to look at (journal-<page>.png in $SOLVANE_SHOTS, or the temp folder). The
// checks make sure each page is drawn: its card, its title and its pictures.
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include "JournalFixture.h"

namespace sv::journal_test {
namespace {

std::string shotPath(const std::string& name) {
  const char* dir = std::getenv("SOLVANE_SHOTS");
  return ((dir ? std::filesystem::path(dir) : std::filesystem::temp_directory_path()) / name).string();
}

class JournalScreenshot : public JournalTest {
 protected:
  void SetUp() override {
    JournalTest::SetUp();
    for (const char* file : {"xml/Building.xml", "xml/Job.xml"})
      game_->parseDataList(readAsset(file), file[4] == 'B' ? game_->buildingXML : game_->jobList,
                           file[4] == 'B' ? game_->totalBuilding : game_->totalJob, file);
    Player& p = player();
    p.hour = 12;
    p.day = 2;
    p.news = NEWSFOODFESTIVAL;
    p.economy = 100;
    p.crime = 20;
    p.season = 40;
    p.cookingSP = 300000;
    p.tradeSP = 450000;
    p.fishingSP = 120000;
    p.NPCPerception[NPCSARAH - 1] = 24;
    p.NPCQuest[NPCSARAH - 1] = 2;
    p.promoSFC = 2000;
    game_->tileMap->loadBitmapAssets();
    game_->moveToNewSector = true;
    game_->tileMap->flushTileMap();
    game_->loadTMXFile();
    for (int n = 0; n < 600 && !(runtime_->loader.pending() == 0 && game_->pendingMapLoad.serial == 0 &&
                                 !game_->tileMap->lightCycle && game_->dashboardWired);
         ++n)
      runner_->step(1);
  }

  Picture shoot(const std::string& name) {
    runMs(600);
    const std::string file = shotPath("journal-" + name + ".png");
    EXPECT_TRUE(runner_->screenshot(file));
    Picture shot;
    EXPECT_TRUE(Picture::readPng(file, shot));
    return shot;
  }

  static std::size_t colours(const Picture& shot, int x0, int y0, int x1, int y1) {
    std::set<std::uint32_t> seen;
    for (int y = y0; y < y1; y += 3)
      for (int x = x0; x < x1; x += 3) seen.insert(shot.getPixel(x, y));
    return seen.size();
  }
};

TEST_F(JournalScreenshot, EveryPageIsDrawnOverTheWorld) {
  ASSERT_TRUE(game_->dashboardWired);
  openJournal();
  const char* pages[] = {"checklist", "relationships", "statistics", "skills", "news", "documents", "help"};
  for (int n = 0; n < 7; ++n) {
    if (n > 0) {
      key(key::Tab);
      runMs(700);
    }
    const Picture shot = shoot(pages[n]);
    ASSERT_EQ(shot.width(), 1280);
    // The paper card, and words in the title band.
    const std::uint32_t card = shot.getPixel(640, 690);
    EXPECT_GT((card >> 16) & 0xff, 200u) << pages[n];
    EXPECT_GT(colours(shot, 80, 84, 600, 120), 3u) << pages[n] << ": no title";
    if (game_->panel == RELATIONSHIPPANEL) {
      EXPECT_GT(colours(shot, 96, 150, 176, 230), 10u) << "Sarah's portrait";
      EXPECT_GT(colours(shot, 360, 150, 560, 350), 10u) << "Sarah's face";
    }
    if (game_->panel == HELPPANEL) {
      EXPECT_GT(colours(shot, 80, 170, 280, 370), 10u) << "the first help picture";
    }
    if (game_->panel == NEWSPANEL) {
      EXPECT_GT(colours(shot, 868, 190, 1208, 270), 6u) << "the advert";
    }
    if (game_->panel == DOCUMENTPANEL) {
      EXPECT_GT(colours(shot, 660, 138, 1170, 648), 3u) << "the note paper";
    }
  }
}

}  // namespace
}  // namespace sv::journal_test
