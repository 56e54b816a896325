// What a loaded game shows of values no play of this version writes: a year
// from a hand-edited slot, a name typed before the name field held to the
// font. Each is loaded from the load screen as the player would.
#include <string>

#include "LoadScreenFixture.h"

namespace sv::slot_screen_test {
namespace {

// A field holds its one line: what runs past its width is cut off.
void expectFits(DisplayObject* clip, const std::string& child) {
  auto* field = clip ? dynamic_cast<TextField*>(clip->findChild(child)) : nullptr;
  ASSERT_NE(field, nullptr) << child;
  EXPECT_LE(field->textWidth(), field->width) << child << " \"" << field->text() << "\"";
}

TEST_F(SlotScreenTest, AYearNoPlayReachesIsBoundedAndTheDateFits) {
  seedSlot(1, SeedGame{"Vera", 1, SVPORT, 14, 34, 10, 5, 3, 12, 1'000'000});
  bootToMenu();
  openLoadScreen();
  key(key::Enter);
  ASSERT_TRUE(runUntil([&] { return onDashboard(); }));
  EXPECT_EQ(game_->myPlayer->year, 9999);
  DisplayObject* dashboard = game_->dashboardPanel.get();
  EXPECT_EQ(text(dashboard, "monthText") + " " + text(dashboard, "yearText"), "Dec 9999");
  for (const char* child : {"dayText", "monthText", "yearText"}) expectFits(dashboard, child);

  // Saved at the bound, the slot shows the date whole too.
  game_->currentSaveSlot = 1;
  game_->saveGameNow();
  ASSERT_FALSE(game_->lastSaveFailed);
  key(key::Home);
  runMs(600);
  click(3);
  runMs(600);
  ASSERT_EQ(game_->panel, LOADGAMEPANEL);
  EXPECT_EQ(text(screen(), "year1Text"), "9999");
  expectFits(screen(), "year1Text");
}

// A name the font cannot draw all of, kept as it was saved: the slot and the
// game show it as it is, with the font's box for what it lacks, and saving
// writes it back unchanged.
TEST_F(SlotScreenTest, ANameWithCharactersTheFontLacksLoadsAndShowsAsSaved) {
  const std::string name = "Mei\xE6\x9D\x8E\xF0\x9F\x98\x80\xE2\x80\x8B\xEF\xBC\xA1\t!";  // 李 😀 ZWSP Ａ tab
  seedSlot(1, SeedGame{name});
  bootToMenu();
  openLoadScreen();
  EXPECT_EQ(text(screen(), "name1Text"), name + " (Gainwright)");
  runtime_->composite();
  key(key::Enter);
  ASSERT_TRUE(runUntil([&] { return onDashboard(); }));
  EXPECT_EQ(game_->myPlayer->playerName, name);
  runtime_->composite();
  game_->saveGameNow();
  ASSERT_FALSE(game_->lastSaveFailed);
  EXPECT_EQ(storedName(1), name);
}

}  // namespace
}  // namespace sv::slot_screen_test
