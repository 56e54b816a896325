// The credits: the drop, the roll and its restarts, the music by its option,
// the faces every five seconds, Space and the close button, the maker's page,
// and a face sheet that arrives after the screen has gone.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "MenuScreensFixture.h"

namespace sv::menu_screens_test {
namespace {

using menu_test::shippedJobText;

// Helpers shared by the plain credits tests and the two table-driven suites below. The panel's
// parts are looked up by name on each call, so a test can go on asking after the screen has
// closed.
class CreditsScreen : public MenuScreensTest {
 protected:
  // A failed ASSERT in here ends only this helper, not the test that called it. Call bootToMenu()
  // first, since the click lands on the menu.
  void open() {
    click(6);
    ASSERT_EQ(game_->panel, CREDITSPANEL);
  }
  // Null both when the credits are closed and when no such child is found, so callers check before
  // they dereference.
  DisplayObject* part(const std::string& name) const {
    return game_->creditsPanel ? findIn(*game_->creditsPanel, name) : nullptr;
  }
  // A missing roll gives 99999, far outside every tolerance used below, so the test fails on the
  // number instead of crashing on a null pointer.
  double rollY() const { return part("creditsRoll") ? part("creditsRoll")->y : 99999; }
  // The credits opened from the menu and the maker's card pressed: the addresses opened.
  std::vector<std::string> pressTheMakersCard() {
    bootToMenu();
    open();
    // The panel starts 720 above its place and has come to rest by 600 ms. The card is pressed
    // only then, when it is where the player would find it.
    runMs(600);
    std::vector<std::string> opened;
    // The recorder has to be in place before the press, or the address would go to the previous
    // handler and the list would stay empty.
    runtime_->openLink = [&opened](const std::string& url) { opened.push_back(url); };
    clickAt("creditsPanel.tallowmere");
    return opened;
  }
};

TEST_F(CreditsScreen, OpensBeforeAnyGameAndRollsTheFirstPassToItsEnd) {
  bootToMenu();
  open();
  // 0 means the tick is running; after a close the same field reads -1.
  EXPECT_EQ(game_->activityFrame, 0) << "the once-a-second tick runs";
  EXPECT_EQ(game_->i, 0);
  EXPECT_DOUBLE_EQ(game_->creditsPanel->y, -720);
  EXPECT_EQ(textIn(game_->creditsPanel, "titleText"), shippedJobText("creditID"));
  runMs(600);
  EXPECT_DOUBLE_EQ(game_->creditsPanel->y, 0);
  // With the 600 ms above this is 30.1 s after opening, half of the 60 s pass: 720 - 3980 / 2 =
  // -1270. The roll moves about 66 a second, so a tolerance of 25 allows roughly 0.4 s of slack.
  runSeconds(29.5);
  EXPECT_NEAR(rollY(), 720 + (-3260 - 720) * 30.0 / 60.0, 25) << "constant speed";
  // Now 59.5 s in, just short of the restart, where the roll should be near -3227. Running past 60
  // s would find it back at 720.
  runSeconds(29.4);
  EXPECT_NEAR(rollY(), 720 + (-3260 - 720) * 59.5 / 60.0, 25) << "toward -3260, the first pass's end";
}

TEST_F(CreditsScreen, LeftOpenItRestartsEveryMinuteWithANewSheet) {
  bootToMenu();
  open();
  runSeconds(1);
  const Picture* first = game_->avatarBD.get();
  ASSERT_TRUE(first);
  // Together with the first second this makes 60.05 s, just past the restart. The roll has moved
  // only about 3 from 720, and the counter i has gone back to 0.
  runSeconds(59.05);
  EXPECT_EQ(game_->i, 0);
  EXPECT_NEAR(rollY(), 720, 10) << "back at the foot of the stage";
  const Picture* second = game_->avatarBD.get();
  EXPECT_NE(second, first) << "a new sheet at 60 s";
  runSeconds(60.0);
  EXPECT_NEAR(rollY(), 720, 10) << "the second restart at 120 s";
  EXPECT_NE(game_->avatarBD.get(), second) << "and another at 120 s";
  runSeconds(10);
  // i counts seconds within the current pass, not since opening: 130 s in, it reads 10.
  EXPECT_EQ(game_->i, 10);
  EXPECT_NEAR(rollY(), 720 + (-3200 - 720) * 10.0 / 60.0, 25) << "the later passes end at -3200";
}

TEST_F(CreditsScreen, AFaceFadesInEveryFiveSeconds) {
  bootToMenu();
  open();
  runSeconds(1);
  ASSERT_TRUE(game_->frameBD[1]);
  DisplayObject* npc = part("NPC");
  ASSERT_TRUE(npc);
  // The tick counts from the opening; a face fades in at 5, 10 and 15 s.
  double at = 1;
  for (int step = 1; step <= 3; ++step) {
    // Stops half a second before the change, then 0.3 s after it. For step 2, at is 5.3, so 10 -
    // 0.5 - 5.3 = 4.2 s leads to 9.5 s, and the 0.8 s below to 10.3 s.
    runSeconds(5.0 * step - 0.5 - at);
    EXPECT_GT(npc->alpha, 0.9) << "settled before " << step * 5 << " s";
    runSeconds(0.8);
    EXPECT_LT(npc->alpha, 0.9) << "fading in after " << step * 5 << " s";
    at = 5.0 * step + 0.3;
  }
  // The face drawn is one of the open sheet's faces.
  int opaque = 0;
  // Every tenth pixel each way gives 400 samples, so more than a tenth of them must be opaque.
  for (int y = 0; y < 200; y += 10)
    for (int x = 0; x < 200; x += 10)
      if ((game_->frameBD[1]->getPixel(x, y) >> 24) != 0) ++opaque;
  EXPECT_GT(opaque, 40);
}

// The two options are set opposite to each other in both rows, which shows that the tune follows
// musicOn and ignores soundOn.
struct MusicCase {
  const char* name;
  bool musicOn;
  bool soundOn;
  int eeriePlays;
};

class CreditsMusic : public CreditsScreen, public ::testing::WithParamInterface<MusicCase> {};

TEST_P(CreditsMusic, FollowsTheMusicOptionAndGoesWithTheScreen) {
  const MusicCase& c = GetParam();
  bootToMenu();
  // Options are set before opening, and the sound log is cleared last, so only what the credits
  // start is counted.
  game_->myProfile.musicOn = c.musicOn;
  game_->myProfile.soundOn = c.soundOn;
  sound_->clearEvents();
  open();
  EXPECT_EQ(played("Eerie1Loop"), c.eeriePlays);
  for (const SoundEvent& e : sound_->events())
    if (e.className == "Eerie1Loop") {
      EXPECT_EQ(e.repeats, 9) << "ten plays in all";
    }
  // An id of 0 means that no channel is held.
  EXPECT_EQ(game_->eerie1Channel.id() != 0, c.eeriePlays > 0);
  runSeconds(2);
  key(key::Space);
  EXPECT_EQ(game_->eerie1Channel.id(), 0u) << "the tune's channel is let go with the screen";
}

INSTANTIATE_TEST_SUITE_P(Table, CreditsMusic,
                         ::testing::Values(MusicCase{"MusicOn", true, false, 1}, MusicCase{"MusicOff", false, true, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// The delays put the close inside the drop (100 ms), after the first face change at 5 s (7000 ms),
// and at rest in between (3000 ms).
struct CloseCase {
  const char* name;
  int afterMs;
  bool bySpace;
};

class CreditsClose : public CreditsScreen, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(CreditsClose, ReturnsToTheMenuAndStopsTheTick) {
  const CloseCase& c = GetParam();
  bootToMenu();
  open();
  runMs(c.afterMs);
  // A weak pointer watches the panel without keeping it alive. It must be taken before the close,
  // which empties game_->creditsPanel.
  const std::weak_ptr<DisplayObject> closed = game_->creditsPanel;
  if (c.bySpace)
    key(key::Space);
  else
    clickAt("creditsPanel.closeButton");
  EXPECT_EQ(game_->panel, MAINMENUPANEL);
  EXPECT_FALSE(game_->creditsPanel);
  EXPECT_EQ(game_->activityFrame, -1);
  EXPECT_FALSE(game_->avatarBD);
  EXPECT_FALSE(runtime_->stage->hasPointerListener(PointerEventType::Down, "showEmberlight"));
  // Longer than the five seconds between faces, so a tick left running would show. By then
  // nothing, such as an animation or a listener, may still own the panel.
  runSeconds(6);
  EXPECT_TRUE(closed.expired());
  EXPECT_EQ(menuPanels(), 1);
  EXPECT_EQ(game_->activityFrame, -1) << "no tick under the menu";
}

INSTANTIATE_TEST_SUITE_P(Table, CreditsClose,
                         ::testing::Values(CloseCase{"SpaceDuringTheDrop", 100, true},
                                           CloseCase{"SpaceLater", 7000, true}, CloseCase{"CloseButton", 3000, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CreditsScreen, OtherKeysDoNothing) {
  bootToMenu();
  open();
  for (int code : {key::Enter, key::Left, key::Right, key::Home, key::Tab})
    game_->runKeyboardUI(KeyEvent{KeyEventType::Down, code});
  EXPECT_EQ(game_->panel, CREDITSPANEL);
  EXPECT_TRUE(game_->creditsPanel);
}

TEST_F(CreditsScreen, TheMakersCardOpensTheirPage) {
  const std::vector<std::string> opened = pressTheMakersCard();
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(game_->panel, CREDITSPANEL);
  // The build can name a page of its own. Then only that exact address counts, and the checks on
  // the shipped file do not apply.
  if (*SOLVANE_MAKER_PAGE != '\0') {
    EXPECT_EQ(opened[0], SOLVANE_MAKER_PAGE) << "the page the build names";
    return;
  }
  // The page that comes with the game, where the assets are: one that opens.
  const std::string prefix = "file://";
  // rfind from position 0 tests for a leading prefix. It has to be fatal, because the next line
  // cuts off that many characters unseen.
  ASSERT_EQ(opened[0].rfind(prefix, 0), 0u) << opened[0];
  const fs::path page = opened[0].substr(prefix.size());
  // Compares the files themselves, so two spellings of one path still match.
  EXPECT_TRUE(fs::equivalent(page, assets_ / "web" / "maker.html")) << opened[0];
  std::ifstream in(page);
  const std::string html((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_NE(html.find("Tallowmere"), std::string::npos);
}

TEST_F(CreditsScreen, WithoutTheShippedPageTheCardOpensNothing) {
  if (*SOLVANE_MAKER_PAGE != '\0') GTEST_SKIP() << "the build names its own page";
  // Removed before the game boots, so the page is already gone when the card is pressed.
  fs::remove(assets_ / "web" / "maker.html");
  EXPECT_TRUE(pressTheMakersCard().empty());
  EXPECT_EQ(game_->panel, CREDITSPANEL);
}

// Every library the program links is named on the roll.
TEST_F(CreditsScreen, TheRollNamesEveryLibraryTheGameIsBuiltWith) {
  bootToMenu();
  open();
  const DisplayObject* roll = part("creditsRoll");
  ASSERT_TRUE(roll);
  std::string words;
  // Only text fields directly on the roll are read. The newline keeps a name from being formed
  // across two neighbouring fields.
  for (int n = 0; n < roll->numChildren(); ++n)
    if (const auto* field = dynamic_cast<const TextField*>(roll->childAt(n))) words += field->text() + "\n";
  // This list is kept by hand: a newly linked library is required on the roll only once it is
  // added here.
  for (const char* library :
       {"SDL2", "SDL2_mixer", "X11", "libpng", "libdeflate", "pugixml", "nlohmann-json", "FreeType"})
    EXPECT_NE(words.find(library), std::string::npos) << library << " is not named in:\n" << words;
}

// What the game uses and did not make comes with its licence among the built
// assets: the fonts every word is drawn with, and the one library compiled
// into the program.
TEST(ShippedLicences, EachThirdPartyPartHasItsLicenceInTheAssets) {
  struct Case {
    const char* file;
    const char* holder;
    const char* grant;
  };
  const Case cases[] = {
      {"DejaVu-fonts.txt", "Copyright (c) 2003 by Bitstream, Inc.", "Permission is hereby granted, free of charge"},
      {"nlohmann-json.txt", "Copyright (c) 2013-2022 Niels Lohmann", "Permission is hereby granted, free of charge"},
  };
  for (const Case& c : cases) {
    std::ifstream in(fs::path(SOLVANE_ASSETS) / "licences" / c.file);
    ASSERT_TRUE(in) << c.file << " is not among the built assets";
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find(c.holder), std::string::npos) << c.file;
    EXPECT_NE(text.find(c.grant), std::string::npos) << c.file;
    // The warranty disclaimer comes near the end of both licences, so finding it shows that the
    // file goes on past the grant.
    EXPECT_NE(text.find("WITHOUT WARRANTY"), std::string::npos) << c.file << " is cut short";
  }
}

// Closed in the frame it opened: the face sheet arrives with the menu's logo
// in slot 1 and must not be drawn into it.
TEST_F(CreditsScreen, ASheetArrivingAfterTheCloseIsDropped) {
  bootToMenu();
  click(6);
  key(key::Space);
  ASSERT_EQ(game_->panel, MAINMENUPANEL);
  ASSERT_TRUE(game_->frameBD[1]);
  // A copy of the pixels, not a pointer: if the late sheet were drawn into the same picture, a
  // pointer would compare it with itself.
  const Picture logo = *game_->frameBD[1];
  // Time for the requested sheet to arrive under the menu.
  runSeconds(2);
  ASSERT_TRUE(game_->frameBD[1]);
  int differing = 0;
  for (int y = 0; y < logo.height(); y += 3)
    for (int x = 0; x < logo.width(); x += 3)
      if (game_->frameBD[1]->getPixel(x, y) != logo.getPixel(x, y)) ++differing;
  EXPECT_EQ(differing, 0);
  EXPECT_FALSE(game_->avatarBD);
}

}  // namespace
}  // namespace sv::menu_screens_test
