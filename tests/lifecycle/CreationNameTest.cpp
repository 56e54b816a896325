// The typed name: Space or a press on the field empties and focuses it, only
// characters the font draws go in (nothing invisible), at most 16 of them,
// and confirming keeps it (or, left empty, the name the screen offered).
#include <string>
#include <vector>

#include "CreationFixture.h"

namespace sv::creation_test {
namespace {

enum class Do { Key, Type, ClickName, SpaceAsTyped };

struct Step {
  Do what;
  std::string text;  // typed text; for Key the key code as its only char
};

Step press(int code) { return {Do::Key, std::string(1, static_cast<char>(code))}; }
Step type(std::string text) { return {Do::Type, std::move(text)}; }

struct NameCase {
  const char* name;
  std::vector<Step> steps;
  const char* expected;  // nullptr: the layout's default name, untouched
  bool focused;
};

class NameRules : public CreationTest, public ::testing::WithParamInterface<NameCase> {
 protected:
  void run(const Step& s) {
    switch (s.what) {
      case Do::Key:
        key(static_cast<unsigned char>(s.text[0]));
        break;
      case Do::Type:
        runtime_->stage->textInput(s.text);
        break;
      case Do::ClickName:
        clickAt("characterPanel.nameText");
        break;
      case Do::SpaceAsTyped:
        // A window sends the key and then the character it types.
        runtime_->stage->keyDown(key::Space);
        runtime_->stage->textInput(" ");
        runtime_->stage->keyUp(key::Space);
        break;
    }
  }
};

TEST_P(NameRules, HoldTheFieldAndTheConfirmedName) {
  const NameCase& c = GetParam();
  openCreation();
  runMs(1100);
  ASSERT_NE(nameField(), nullptr);
  const std::string defaultName = nameField()->text();
  ASSERT_FALSE(defaultName.empty());
  for (const Step& s : c.steps) run(s);
  const std::string expected = c.expected ? c.expected : defaultName;
  EXPECT_EQ(nameField()->text(), expected);
  EXPECT_EQ(nameField()->hasFocus(), c.focused);
  key(key::Enter);
  // A field left empty chooses the offered name: nobody arrives nameless.
  EXPECT_EQ(game_->myPlayer->playerName, expected.empty() ? defaultName : expected);
  EXPECT_EQ(game_->panel, DISCLAIMPANEL);
}

const std::string k20Letters = "ABCDEFGHIJKLMNOPQRST";
// Sixteen two-byte letters, then more.
const std::string kAccented = "ÅÉÎÕÜåéîõüÆØæøÇçÑñ";

INSTANTIATE_TEST_SUITE_P(
    Table, NameRules,
    ::testing::Values(
        NameCase{"DefaultKeptUntouched", {}, nullptr, false},
        NameCase{"TypingWithoutFocusDoesNothing", {type("Bob")}, nullptr, false},
        NameCase{"SpaceEmptiesAndFocuses", {press(key::Space)}, "", true},
        NameCase{"APressOnTheFieldEmptiesAndFocuses", {{Do::ClickName, ""}}, "", true},
        NameCase{"TypedAfterSpace", {press(key::Space), type("Rosa")}, "Rosa", true},
        NameCase{"SpaceWhileTypingEmptiesAgain",
                 {press(key::Space), type("Ann"), {Do::SpaceAsTyped, ""}, type("Lee")},
                 "Lee",
                 true},
        NameCase{"SpacesInTypedTextAreDropped", {press(key::Space), type("Ann Lee\u00a0Ray")}, "AnnLeeRay", true},
        NameCase{"OnlySpacesTypedLeaveItEmpty", {press(key::Space), type(" \u00a0 ")}, "", true},
        NameCase{"ControlsAreDropped",
                 {press(key::Space), type("A\tB\nC\x7f"
                                          "D")},
                 "ABCD",
                 true},
        NameCase{"AtMostSixteen", {press(key::Space), type(k20Letters)}, "ABCDEFGHIJKLMNOP", true},
        NameCase{"SixteenOverSeveralInputs",
                 {press(key::Space), type("ABCDEFGHIJ"), type("KLMNOPQRS")},
                 "ABCDEFGHIJKLMNOP",
                 true},
        NameCase{"SixteenCharactersNotBytes", {press(key::Space), type(kAccented)}, "ÅÉÎÕÜåéîõüÆØæøÇç", true},
        // Only what the font draws: no boxes for scripts, symbols or wide forms it lacks.
        NameCase{"CharactersTheFontLacksAreDropped",
                 {press(key::Space), type("Li\u674e\u660e\U0001f389\U0001f44d\uff21\uff42\ue000Wu")},
                 "LiWu",
                 true},
        NameCase{"OtherScriptsTheFontDrawsAreKept",
                 {press(key::Space), type("\u0395\u03bb\u03ad\u03bd\u03b7\u041e\u043b\u044f\u0141\u00e6\u263a")},
                 "\u0395\u03bb\u03ad\u03bd\u03b7\u041e\u043b\u044f\u0141\u00e6\u263a",
                 true},
        // Invisible characters draw nothing, even those the font maps.
        NameCase{"FormatCharactersAreDropped",
                 {press(key::Space),
                  type("A\u200bB\u200eC\ufeffD\u00adE\u2060F\u202eG\u200dH\ufe0fI\U000e0041J")},
                 "ABCDEFGHIJ",
                 true},
        NameCase{"ABrokenSequenceIsDropped",
                 {press(key::Space), type("Ro\xff\xc3sa")},
                 "Rosa",
                 true},
        NameCase{"BackspaceTakesOneCharacter", {press(key::Space), type("Joé"), press(key::Backspace)}, "Jo", true},
        NameCase{"ArrowsBrowseWithoutTouchingTheName",
                 {press(key::Space), type("Ro"), press(key::Right), press(key::Left), press(key::Left)},
                 "Ro",
                 true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CreationTest, ArrowsWhileTypingChangeTheFigure) {
  openCreation();
  key(key::Space);
  runtime_->stage->textInput("Ro");
  key(key::Left);
  EXPECT_EQ(game_->myPlayer->character, 6);
  EXPECT_EQ(game_->myPlayer->gender, 2);
  EXPECT_EQ(nameField()->text(), "Ro");
}

// Enter or a press on the portrait confirms: the screen and its face go, the
// game belongs to no slot, the figure's walking sheet in outfit 4 is asked for.
struct ConfirmCase {
  const char* name;
  bool byClick;
  int rights;
  const char* sheet;
};

class Confirming : public CreationTest, public ::testing::WithParamInterface<ConfirmCase> {};

TEST_P(Confirming, LeadsToTheDisclaimer) {
  const ConfirmCase& c = GetParam();
  openCreation();
  runMs(1100);
  game_->currentSaveSlot = 2;
  for (int n = 0; n < c.rights; ++n) key(key::Right);
  key(key::Space);
  runtime_->stage->textInput("Kim");
  if (c.byClick)
    clickAt("characterPanel.avatar");
  else
    key(key::Enter);
  EXPECT_FALSE(game_->characterPanel);
  EXPECT_EQ(runtime_->stage->findPath("characterPanel"), nullptr);
  EXPECT_FALSE(game_->frameBD[0]);
  EXPECT_FALSE(game_->avatarBD);
  EXPECT_EQ(game_->myPlayer->playerName, "Kim");
  EXPECT_EQ(game_->myPlayer->gender, c.rights + 1 <= 3 ? 1 : 2);
  EXPECT_EQ(game_->currentSaveSlot, 0);
  EXPECT_EQ(game_->tileMap->pngString, c.sheet);
  EXPECT_EQ(game_->panel, DISCLAIMPANEL);
  ASSERT_TRUE(game_->disclaimerPanel);
  // The face sheet still on its way finds nothing to draw into.
  runMs(200);
  EXPECT_FALSE(game_->avatarBD);
  EXPECT_FALSE(game_->frameBD[0]);
}

INSTANTIATE_TEST_SUITE_P(Table, Confirming,
                         ::testing::Values(ConfirmCase{"EnterOnTheFirstFigure", false, 0, "AvatarM1O"},
                                           ConfirmCase{"PortraitOnTheFourth", true, 3, "AvatarF1O"},
                                           ConfirmCase{"EnterOnTheSixth", false, 5, "AvatarF3O"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace sv::creation_test
