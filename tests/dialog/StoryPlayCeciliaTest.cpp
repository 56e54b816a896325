// Cecilia's story played through: met on the theatre stage, heard on the
// square, Mark's singer found, the album paid for twice, the City Hall in
// April, three shares of the takings, and the label's offer answered both
// ways from the same saved game.
#include <gtest/gtest.h>

#include <set>

#include "StoryFixture.h"

namespace sv::dialog_test {
namespace {

class CeciliaStory : public StoryTest {
 protected:
  int stage() { return stageOf(NPCCECILIA); }
  int atTheatre() { return talkToMenu(NPCCECILIA, BTHEATRE, 19); }
};

TEST_F(CeciliaStory, FromTheTheatreStageToTheLabelsOffer) {
  Player& p = player();
  p.year = 2004;
  p.month = 1;
  p.day = 1;
  p.mind = 100;

  // A stranger meets her on the theatre stage; the next day she remembers.
  EXPECT_EQ(atTheatre(), 2);
  leave();
  EXPECT_EQ(perceptionOf(NPCCECILIA), 1);
  EXPECT_EQ(visit(NPCMARK, BTHEATRE, 19), 2) << "and Mark, who runs the theatre";
  newDay();
  EXPECT_EQ(atTheatre(), 10);
  leave();
  EXPECT_EQ(perceptionOf(NPCCECILIA), 2) << "the second meeting lets her be found on the square";

  // An ally: she asks for someone who believes in her songs.
  setPerception(NPCCECILIA, 21);
  newDay();
  EXPECT_EQ(atTheatre(), 76);
  EXPECT_EQ(stage(), 1);
  EXPECT_FALSE(offers("Music Album")) << "the menu was set before the stage moved";
  leave();

  // The studio: refused short of $1,000, booked with it.
  newDay();
  atTheatre();
  ASSERT_TRUE(offers("Music Album"));
  p.moneyValue[0] = 90000;
  EXPECT_EQ(choose("Music Album"), 89);
  EXPECT_EQ(stage(), 1);
  EXPECT_EQ(cash(), 90000);
  p.moneyValue[0] = 130000;
  EXPECT_EQ(choose("Music Album"), 92);
  EXPECT_EQ(stage(), 2);
  EXPECT_EQ(cash(), 30000);
  EXPECT_EQ(p.documentID[DOCCECILIA - 1], 1) << "her album note";
  leave();

  // February in the studio, March with the songs recorded.
  nextMonth();
  EXPECT_EQ(stage(), 3);
  nextMonth();
  ASSERT_EQ(p.month, 3);
  EXPECT_EQ(stage(), 4);

  // Mark's opera wants a voice: the trend report's March sign sends him
  // looking, and she takes the part herself on any talk.
  p.documentID[DOCTREND - 1] = 1;
  EXPECT_EQ(visit(NPCMARK, BTHEATRE, 19), 26);
  EXPECT_EQ(stageOf(NPCMARK), 1);
  EXPECT_EQ(atTheatre(), 38);
  EXPECT_EQ(stageOf(NPCMARK), 2);
  leave();
  EXPECT_EQ(visit(NPCMARK, BTHEATRE, 20), 31) << "Mark has heard";
  EXPECT_EQ(atTheatre(), 1);

  // The songs are done; the pressing needs another $1,000.
  ASSERT_TRUE(offers("Music Album"));
  EXPECT_EQ(choose("Music Album"), 99);
  EXPECT_EQ(stage(), 5);
  p.moneyValue[0] = 50000;
  EXPECT_EQ(choose("Music Album"), 117);
  EXPECT_EQ(stage(), 5);
  EXPECT_EQ(cash(), 50000);
  p.moneyValue[0] = 100000;
  EXPECT_EQ(choose("Music Album"), 120);
  EXPECT_EQ(stage(), 6);
  EXPECT_EQ(cash(), 0);
  leave();

  // April: she plays the City Hall.
  nextMonth();
  ASSERT_EQ(p.month, 4);
  EXPECT_EQ(stage(), 7);
  EXPECT_EQ(visit(NPCCECILIA, BCITYHALL, 10), 127);
  EXPECT_EQ(stage(), 7);

  // The album sells: three shares of the takings, each after its months away.
  auto share = [&](int month, int before, int opens, std::int64_t paid) {
    SCOPED_TRACE("the share at " + std::to_string(opens));
    untilDate(month);
    EXPECT_EQ(stage(), before);
    const std::int64_t held = cash();
    EXPECT_EQ(visit(NPCCECILIA, BTHEATRE, 19), opens);
    EXPECT_EQ(cash(), held + paid);
    EXPECT_EQ(stage(), before + 1);
  };
  share(5, 8, 134, 15000);  // June takes her away on concerts, July brings her back
  share(7, 11, 139, 30000);

  // Back on the square between the tours: every talk is a song. A glad one
  // lifts the morale, a sad one lowers it, a tuning-up leaves it.
  std::set<int> heard;
  for (int days = 0; days < 28 && heard.size() < 3 && p.month < 11; ++days) {
    newDay();
    p.morale = 500;
    const int opened = talkToMenu(NPCCECILIA, SVSTAR, 16);
    ASSERT_TRUE(opened == 15 || opened == 25 || opened == 33) << opened;
    heard.insert(opened);
    leave();
    SCOPED_TRACE("busking scene " + std::to_string(opened));
    EXPECT_EQ(p.morale, opened == 15 ? 550 : opened == 25 ? 450 : 500);
    EXPECT_EQ(clockText(), "16:45") << "the talk's quarter hour and the song's half";
    EXPECT_EQ(p.NPCAction[NPCCECILIA - 1], 1) << "one song a day";
  }
  EXPECT_EQ(heard.size(), 3u);
  EXPECT_EQ(stage(), 12) << "the square moves no story";

  untilDate(11);  // the second pressing sends her on a tour
  EXPECT_EQ(stage(), 13);
  share(12, 14, 146, 45000);

  // The label's offer: every talk opens it and only an answer ends it. Mark
  // knows of it and will not decide for the player.
  newDay();
  EXPECT_EQ(visit(NPCMARK, BTHEATRE, 19), 111);
  const Player saved = p;
  const Item savedItems = *game_->myItem;
  EXPECT_EQ(atTheatre(), 162);
  EXPECT_FALSE(offers("Goodbye"));
  EXPECT_TRUE(offers("Accept Offer"));
  EXPECT_TRUE(offers("Don't Accept Offer"));
  EXPECT_EQ(choose("Accept Offer"), 171);
  EXPECT_FALSE(open()) << "the answer closes the talk";
  EXPECT_EQ(stage(), 16);
  EXPECT_EQ(cash(), saved.moneyValue[0] + 210000);

  // The same evening again, and the other answer.
  p = saved;
  *game_->myItem = savedItems;
  EXPECT_EQ(atTheatre(), 162);
  EXPECT_EQ(choose("Don't Accept Offer"), 177);
  EXPECT_FALSE(open());
  EXPECT_EQ(stage(), 17);
  EXPECT_EQ(cash(), saved.moneyValue[0]);
  newDay();
  const int after = atTheatre();
  EXPECT_TRUE(after == 44 || after == 50 || after == 56 || after == 64 || after == 71) << after;
  EXPECT_TRUE(offers("Goodbye")) << "she stays, and the talks are everyday ones again";
  leave();
}

}  // namespace
}  // namespace sv::dialog_test
