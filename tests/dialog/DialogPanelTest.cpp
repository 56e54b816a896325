// Opening and closing a conversation over the game: the start and exit
// protocol, the backdrop's tint, the errand's code kept across other talks,
// the rows that start a talk, and a whole talk played from the street.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "DialogFixture.h"
#include "world/TileMap.h"

namespace sv::dialog_test {
namespace {

TEST_F(DialogTest, ATalkFreezesTheWorldAndTheCloseGivesItBack) {
  Player& p = player();
  p.NPCPerception[NPCNED - 1] = 5;
  const double canvasY = map().canvasBitmap->y;
  game_->activity = ACTWAIT;
  game_->activityFrame = 0;
  game_->keyPress = key::Up;
  p.NPCTalk[NPCNED - 1] = 1;  // a later talk of the day opens the greeting
  const int nedTalks = p.NPCTalk[NPCNED - 1];
  talk(NPCNED);
  ASSERT_TRUE(open());
  EXPECT_EQ(game_->panel, DIALOGPANEL);
  EXPECT_FALSE(game_->dashboardPanel->visible);
  EXPECT_EQ(map().canvasBitmap->y, canvasY - 80);
  EXPECT_EQ(game_->activity, 0);
  EXPECT_EQ(game_->activityFrame, -1);
  EXPECT_EQ(game_->keyPress, 0);
  EXPECT_EQ(p.alertInteractionY, -1);
  EXPECT_EQ(p.NPCTalk[NPCNED - 1], nedTalks + 1);
  EXPECT_EQ(d().clip->alpha, 1.0);
  EXPECT_EQ(d().NPCText->text(), "Ned");
  EXPECT_EQ(d().playerNameText->text(), "Robin");
  EXPECT_EQ(runtime_->stage->focus(), d().dialogSequencePanel);
  // The shipped greeting waits for the menu, which offers Goodbye.
  EXPECT_EQ(line(), shown(1));
  press(key::Space);
  ASSERT_TRUE(menu());
  EXPECT_EQ(title(1), "Goodbye");
  press(key::Enter);
  press(key::Space);
  EXPECT_FALSE(open());
  EXPECT_EQ(game_->panel, DASHBOARDPANEL);
  EXPECT_TRUE(game_->dashboardPanel->visible);
  EXPECT_EQ(map().canvasBitmap->y, canvasY);
  EXPECT_EQ(game_->color.redMultiplier, 1.f);
  EXPECT_EQ(game_->color.blueMultiplier, 1.f);
  EXPECT_EQ(runtime_->stage->focus(), game_->dashboardPanel.get());
  // The voices without a person are never counted.
  const Player::CharacterSlots before = p.NPCTalk;
  talk(NPCRANDOM, "umbrellaEvent");
  ASSERT_TRUE(open());
  EXPECT_EQ(line(), "The rain comes down hard, but your umbrella keeps you dry. ");
  EXPECT_EQ(d().NPCPerceptionText->text(), "");
  EXPECT_EQ(p.NPCTalk, before);
}

TEST_F(DialogTest, TheBackdropIsTintedByHourWeatherAndPlace) {
  struct Case {
    const char* what;
    int building, hour, raining;
    float r, g, b;
  };
  const Case cases[] = {
      {"the museum is dark at noon", UMUSEUM, 12, 0, 0.7f, 0.7f, 0.8f},
      {"hour 6 is dark", SVPARK, 6, 0, 0.7f, 0.7f, 0.8f},
      {"hour 7 is morning", SVPARK, 7, 0, 0.8f, 0.9f, 1.f},
      {"noon", SVPARK, 13, 0, 1.f, 1.f, 1.f},
      {"evening", SVPARK, 17, 0, 0.9f, 0.9f, 0.8f},
      {"twilight", SVPARK, 18, 0, 0.9f, 0.8f, 0.6f},
      {"rain at 7 is cloudy", SVPARK, 7, 1, 0.6f, 0.7f, 0.6f},
      {"rain at 18 is cloudy", SVPARK, 18, 1, 0.6f, 0.7f, 0.6f},
      {"rain at 19 is dark", SVPARK, 19, 1, 0.7f, 0.7f, 0.8f},
  };
  player().NPCPerception[NPCNED - 1] = 5;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    player().building = c.building;
    player().hour = c.hour;
    player().raining = c.raining;
    game_->color.redOffset = 50;  // a keyboard highlight's offsets stay as they are
    talk(NPCNED);
    ASSERT_TRUE(open());
    const ColorTransform& tint = d().scene->colorTransform();
    EXPECT_FLOAT_EQ(tint.redMultiplier, c.r);
    EXPECT_FLOAT_EQ(tint.greenMultiplier, c.g);
    EXPECT_FLOAT_EQ(tint.blueMultiplier, c.b);
    EXPECT_FLOAT_EQ(tint.redOffset, 50);
    game_->exitDialog();
    EXPECT_EQ(game_->color.greenMultiplier, 1.f);
    EXPECT_EQ(game_->color.redOffset, 50);
    game_->color.redOffset = 0;
  }
  player().building = SVPARK;
}

TEST_F(DialogTest, AWaitingCodeOutlivesTheTalksInBetween) {
  Player& p = player();
  struct Case {
    const char* what;
    int waiting;  // in dialogHook before the talk
    int errand;   // Maia's parcel carried before the talk
    int speaker;
    int talkCode;    // set by the row that starts the talk, 0 none
    int codeInTalk;  // what the screen leaves in dialogHook during the talk, 0 unchanged
    int afterClose, errandAfter;
  };
  const Case cases[] = {
      {"a bake at Sarah's does not lose the errand", 0, 202, NPCSARAH, 111, 0, 111, 202},
      {"a bout won at the club does not lose it either", 0, 201, NPCALLI, 0, 888, 0, 201},
      {"a talk that sets nothing leaves it", 0, 203, NPCNED, 0, 0, 0, 203},
      {"Madam Zue's own talk acts on it and nothing comes back", 0, 202, NPCMADAMZUE, 0, 0, 0, 0},
      {"no errand, nothing held", 0, 0, NPCSARAH, 114, 0, 114, 0},
      {"the partner's call outlives a bake", 997, 0, NPCSARAH, 111, 0, 997, 0},
      {"and a store's code", 997, 0, NPCALLI, 0, 888, 997, 0},
      {"the wealth message outlives busking", 999, 0, NPCCECILIA, 116, 0, 999, 0},
      {"the office door's milestone takes the message's place", 999, 0, NPCINVESTIGATE, 1000, 0, 1000, 0},
      {"Maia's parcel taken while the call is owed keeps both", 997, 0, NPCINVESTIGATE, 201, 0, 997, 201},
      {"and while the message waits", 999, 0, NPCINVESTIGATE, 203, 0, 999, 203},
      {"Madam Zue's talk spends the errand, not the call", 997, 202, NPCMADAMZUE, 0, 0, 997, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    p.dialogHook = c.waiting;
    p.errandHook = c.errand;
    // The three voices (the call, the boards, the random events) are no one's friends.
    if (c.speaker <= static_cast<int>(p.NPCPerception.size()))
      p.NPCPerception[static_cast<std::size_t>(c.speaker - 1)] = 5;
    talk(c.speaker, "greet", c.talkCode);
    ASSERT_TRUE(open());
    if (c.talkCode >= 201 && c.talkCode <= 203) {
      EXPECT_EQ(p.errandHook, c.talkCode);
    } else if (c.talkCode != 0) {
      EXPECT_EQ(p.dialogHook, c.talkCode);
    }
    if (c.codeInTalk != 0) p.dialogHook = c.codeInTalk;
    game_->exitDialog();
    EXPECT_EQ(p.dialogHook, c.afterClose);
    EXPECT_EQ(p.errandHook, c.errandAfter);
    EXPECT_EQ(game_->heldHook, 0);
  }
}

TEST_F(DialogTest, TheTalkRowsPickTheCueAndTheCode) {
  Player& p = player();
  Item& it = *game_->myItem;
  struct Case {
    const char* what;
    int target, building, hour, quest, talksToday, noticeBoard, hook;
    int flour, eggs;
    int speaker, hookAfter, sequence;  // the opening the cue leads to in the shipped files
    int errand = 0, errandAfter = 0;   // Maia's parcel before and after the start
  };
  const Case cases[] = {
      {"Sarah at home without flour: no bake", 10000 + NPCSARAH, BAPARTMENT, 12, 0, 0, 0, 0, 900, 400, NPCSARAH, 0, 20},
      {"Sarah at home at 19: cookies", 10000 + NPCSARAH, BAPARTMENT, 19, 0, 0, 0, 0, 1000, 400, NPCSARAH, 111, 25},
      {"Sarah at home at 20: cake", 10000 + NPCSARAH, BAPARTMENT, 20, 0, 0, 0, 0, 1000, 400, NPCSARAH, 112, 32},
      {"Sarah at the city hall, first talk", 10000 + NPCSARAH, BCITYHALL, 12, 0, 0, 0, 0, 0, 0, NPCSARAH, 114, 71},
      {"Sarah at the city hall, later talk", 10000 + NPCSARAH, BCITYHALL, 12, 0, 1, 0, 0, 0, 0, NPCSARAH, 0, 1},
      {"Maia with the weed errand", 10000 + NPCMAIA, SVPARK, 12, 0, 0, NOTICEWEED, 0, 0, 0, NPCINVESTIGATE, 0, 73, 0,
       201},
      {"Maia with the third errand", 10000 + NPCMAIA, SVPARK, 12, 0, 0, NOTICEEVER, 0, 0, 0, NPCINVESTIGATE, 0, 93, 0,
       203},
      {"Maia with the partner's call owed", 10000 + NPCMAIA, SVPARK, 12, 0, 0, NOTICEMETH, 997, 0, 0, NPCINVESTIGATE,
       997, 84, 0, 202},
      {"Madam Zue reads the errand and keeps it", 10000 + NPCMADAMZUE, SVPARK, 12, 0, 0, 0, 0, 0, 0, NPCMADAMZUE, 0, 21,
       202, 202},
      {"the office door with the call pending", 8008, BFLATOLDB, 12, 0, 0, 0, 997, 0, 0, NPCINVESTIGATE, 997, 1},
      {"the office door with the message pending", 8008, BFLATOLDB, 12, 0, 0, 0, 999, 0, 0, NPCINVESTIGATE, 1000, 26},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    p.building = c.building;
    p.hour = c.hour;
    p.minute = 0;
    p.wealthStatus = 0;
    p.NPCQuest[NPCSARAH - 1] = c.quest;
    p.NPCTalk[NPCSARAH - 1] = c.talksToday;
    p.NPCPerception[NPCSARAH - 1] = 5;
    p.NPCPerception[NPCMADAMZUE - 1] = 5;
    p.noticeBoard = c.noticeBoard;
    p.dialogHook = c.hook;
    p.errandHook = c.errand;
    it.foodType[2] = ITEMFLOUR, it.foodWeight[2] = c.flour / 2;
    it.foodType[5] = ITEMFLOUR, it.foodWeight[5] = c.flour - c.flour / 2;  // grams over slots add up
    it.foodType[3] = ITEMCHICKENEGG, it.foodWeight[3] = c.eggs;
    game_->currentTarget = c.target;
    game_->runConversationOutcome();
    settleTalk();
    ASSERT_TRUE(open());
    EXPECT_EQ(game_->NPCIDDialog, c.speaker);
    EXPECT_EQ(p.dialogHook, c.hookAfter);
    EXPECT_EQ(p.errandHook, c.errandAfter);
    EXPECT_EQ(d().sequenceNum, c.sequence);
    EXPECT_EQ(clockText(), std::to_string(c.hour) + ":15") << "one slice";
    p.dialogHook = 0;
    p.errandHook = 0;
    game_->exitDialog();
  }
  // Maia without an errand says nothing, and no time passes.
  p.noticeBoard = 0;
  p.hour = 9;
  p.minute = 0;
  game_->currentTarget = 10000 + NPCMAIA;
  game_->runConversationOutcome();
  EXPECT_FALSE(open());
  EXPECT_EQ(clockText(), "9:0");
}

TEST_F(DialogTest, NoticeBoardsMuseumTilesAndTicketsOpenTheirScenes) {
  Player& p = player();
  struct Case {
    const char* what;
    int building, order, dollars;  // order 0: a notice board; -1 dollars: no ticket
    int speaker, sequence;
    const char* line;  // shown as stored, with its blank
  };
  const Case cases[] = {
      {"the park's board", SVPARK, 0, -1, NPCINFO, 7,
       "Park notice board. Jogging club meets at dawn by the fountain. All speeds welcome. "},
      {"the port's board", SVPORT, 0, -1, NPCINFO, 16,
       "Port notice board. Ferry departures daily. Tickets one way only, no refunds. "},
      {"the museum's third tile", UMUSEUM, 3, -1, NPCINFO, 24,
       "The third age. Rail and road reached the city, and the towers of the South Metro went up in ten busy "
       "years. "},
      {"a ticket that won fifty", SVPARK, -1, 50, NPCRANDOM, 47,
       "You scratch the ticket. Five matching numbers: fifty dollars! "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    p.building = c.building;
    p.hour = 10;
    p.minute = 0;
    if (c.dollars >= 0)
      game_->runLotteryTalk(c.dollars);
    else if (c.order > 0)
      game_->runMuseumOrderTalk(c.order);
    else
      game_->runNoticeBoardTalk();
    settleTalk();
    ASSERT_TRUE(open());
    EXPECT_EQ(game_->NPCIDDialog, c.speaker);
    EXPECT_EQ(d().sequenceNum, c.sequence);
    EXPECT_EQ(line(), c.line);
    EXPECT_EQ(clockText(), "10:15");
    game_->exitDialog();
  }
  // Where there is nothing to read, nothing opens and no time passes.
  p.building = SVSUBURB;
  game_->runNoticeBoardTalk();
  game_->runLotteryTalk(7);
  EXPECT_FALSE(open());
  EXPECT_EQ(clockText(), "10:15");
  p.building = SVPARK;
}

// The whole road of a talk: walk up to a story character in the street, talk
// through the greeting and a subject, and say Goodbye.
TEST_F(DialogTest, PlayWalkToRudolfoAskAboutKnivesAndSayGoodbye) {
  Player& p = player();
  p.randomEvent = 1;  // no street event on the way
  p.NPCPerception[NPCRUDOLFO - 1] = 3;
  placePlayer(10, 10, SOUTH);
  // Rudolfo by his workshop, four tiles east.
  TileMap& m = map();
  m.creatureID[5] = NPCRUDOLFO;
  m.creatureTileY[5] = 10;
  m.creatureTileX[5] = 14;
  m.direction[5] = WEST;
  m.tileMapLayer4[10][14] = NPCRUDOLFO;
  target(10000 + NPCRUDOLFO, 10, 14);
  game_->interactNowYes();
  ASSERT_TRUE(walkToEnd());
  EXPECT_EQ(std::abs(px() - 14) + std::abs(py() - 10), 1) << "beside him";
  const int minutes = p.hour * 60 + p.minute;
  // The end of the walk offers him anew; the second press talks.
  target(10000 + NPCRUDOLFO, 10, 14);
  game_->interactNowYes();
  settleTalk();
  ASSERT_TRUE(open()) << "the talk opens once the player stands beside him";
  EXPECT_EQ(game_->NPCIDDialog, NPCRUDOLFO);
  EXPECT_EQ(p.hour * 60 + p.minute, minutes + 15) << "the talk cost one slice";
  EXPECT_EQ(d().NPCText->text(), "Rudolfo");
  EXPECT_EQ(d().NPCPerceptionText->text(), "Acquaintance (3)");
  // The day's first talk: one of his everyday scenes, read to the menu.
  EXPECT_EQ(line(), shown(d().sequenceNum));
  EXPECT_GE(sound().count("TalkingSound") + sound().count("NextSound"), 1);
  // His knives are always for sale; the story rules will turn the subject
  // on, here the test does.
  d().myDialogSubject.sWeapon = true;
  for (int n = 0; n < 10 && !menu(); ++n) press(key::Space);
  ASSERT_TRUE(menu());
  EXPECT_EQ(title(1), "Buy Knives");
  EXPECT_EQ(title(2), "Goodbye");
  press(key::Right);
  EXPECT_EQ(d().highlightSubject, 2);
  press(key::Right);
  EXPECT_EQ(d().highlightSubject, 1);
  press(key::Enter);
  const int entry = d().sequenceNum;
  EXPECT_EQ(d().recordWithSeq(entry)->topic, "sWeapon");
  EXPECT_EQ(line(), shown(entry));
  clickBox();
  EXPECT_EQ(line(), shown(entry + 1)) << "a click shows his answer";
  EXPECT_EQ(p.dialogHook, 888) << "asking for knives leaves his shelf to open";
  for (int n = 0; n < 10 && open(); ++n) clickBox();
  EXPECT_FALSE(open()) << "his answer ends the talk, and the shelf opens";
  runner_->step(30);
  EXPECT_EQ(game_->panel, STOREPANEL);
  EXPECT_EQ(map().action[0], 0);
  EXPECT_EQ(p.NPCTalk[NPCRUDOLFO - 1], 1);
}

}  // namespace
}  // namespace sv::dialog_test
