// The boards played as a player finds them, on the shipped maps: the job
// board in the places a player looks for side jobs, walked up to from the
// door and read for the notice of the day, the park stall's shift taken on to
// Zach; and each district's information board, walked up to from a door of
// the district and read for its scene.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <pugixml.hpp>
#include <string>

#include "StoryFixture.h"
#include "dialog/DialogData.h"
#include "engine/AreaNames.h"

namespace sv::dialog_test {
namespace {

struct Place {
  int area;
  int from;  // the building whose door the player comes out of (a district), or the district (a building)
  const char* cue = "";
};

class BoardTest : public StoryTest {
 protected:
  // A player of the first week who has met only Zach: a board's draw gives
  // his stall shift or the cat errand, whoever else it would have named.
  void firstWeekPlayer() {
    Player& p = player();
    p.year = 2004;
    p.month = 1;
    p.day = 1;
    p.hour = 12;
    p.minute = 0;
    p.raining = 0;
    p.NPCPerception = {};
    p.NPCQuest = {};
    p.NPCTalk = {};
    p.noticeBoard = 0;
    p.dialogHook = 0;
    setPerception(NPCZACH, 1);
  }

  // The player comes in at the place, on its shipped map; (y, x) is the
  // board's left half, the first cell holding `leftId`.
  void arriveAt(const Place& c, int leftId, int& y, int& x) {
    ASSERT_NO_FATAL_FAILURE(useShippedMaps(c.area));
    firstWeekPlayer();
    enter(c.area, c.from);
    y = x = -1;
    for (int row = 0; row < TOTALTILEROW && y < 0; ++row)
      for (int col = 0; col < TOTALTILECOL && y < 0; ++col)
        if (map().tileMapLayer3[row][col] == leftId) {
          y = row;
          x = col;
        }
    ASSERT_GE(y, 0) << "no board " << leftId << " in " << areaConstantName(c.area);
    EXPECT_EQ(map().tileMapLayer3[y][x + 1], leftId + 1) << "the board's right half";
  }

  void aim(int y, int x) {
    game_->targetTileY = y;
    game_->targetTileX = x;
    if (player().building < BBEACHRESORT)
      game_->findOutdoorCursor();
    else
      game_->findIndoorCursor();
  }

  // From wherever the player stands: the cursor on the board, Enter to walk
  // up to it, and Enter again beside it, facing it.
  void walkUpAndRead(int y, int x) {
    aim(y, x);
    ASSERT_EQ(game_->currentTarget, ACTNOTICEBOARD) << "the board at " << y << "," << x << ": " << status();
    pressKey(key::Enter);
    if (walking()) {
      ASSERT_TRUE(walkToEnd()) << "the walk up to the board never ends";
    }
    runner_->step(2);
    const bool beside = std::abs(py() - y) + std::min(std::abs(px() - x), std::abs(px() - x - 1)) == 1;
    ASSERT_TRUE(beside) << "the walk ended at " << py() << "," << px() << ", not beside the board";
    ASSERT_EQ(game_->currentTarget, ACTNOTICEBOARD)
        << "beside the board the cursor offers " << game_->currentTarget << ": " << status();
    minuteOfRead_ = player().hour * 60 + player().minute;
    pressKey(key::Enter);
  }
  int minuteOfRead_ = 0;  // the clock when Enter was pressed beside the board

  // The once-a-second slice of the board's errand.
  void readTheNotices() {
    for (int n = 0; n < 200 && game_->activity != 0; ++n) runner_->step(1);
    EXPECT_EQ(game_->activity, 0);
  }
};

// ---- The job boards ------------------------------------------------------------

class JobBoardTest : public BoardTest, public ::testing::WithParamInterface<Place> {};

TEST_P(JobBoardTest, WalkedUpToFromTheDoorItGivesTheSideJobOfTheDayOnce) {
  const Place& c = GetParam();
  SCOPED_TRACE(areaConstantName(c.area));
  int y = 0, x = 0;
  ASSERT_NO_FATAL_FAILURE(arriveAt(c, 1027, y, x));

  ASSERT_NO_FATAL_FAILURE(walkUpAndRead(y, x));
  readTheNotices();
  const int notice = player().noticeBoard;
  ASSERT_TRUE(notice == NOTICESTALL || notice == NOTICECAT) << notice;
  EXPECT_EQ(status(), uiText(notice == NOTICESTALL ? "noticeZach" : "noticeKat"));
  EXPECT_EQ(player().hour * 60 + player().minute, minuteOfRead_ + TIMESLICE) << "reading costs one slice";

  // One notice a day: the board refuses until the next.
  aim(y, x + 1);
  EXPECT_EQ(game_->currentTarget, 0);
  EXPECT_EQ(status(), uiText("noticeNoUI"));
  newDay();
  aim(y, x + 1);
  EXPECT_EQ(game_->currentTarget, ACTNOTICEBOARD);
}

INSTANTIATE_TEST_SUITE_P(WhereSideJobsAreLookedFor, JobBoardTest,
                         ::testing::Values(Place{BFASTFOODSTAR, SVSTAR}, Place{BFASTFOODOLD, SVOLD},
                                           Place{BFASTFOODPARK, SVPARK}, Place{BFASTFOODMETRO, SVMETRO},
                                           Place{BINTERNETCAFE, SVPARK}, Place{BCITYHALL, SVMETRO}),
                         [](const ::testing::TestParamInfo<Place>& info) { return areaConstantName(info.param.area); });

// The stall shift, from the Park's fried-chicken restaurant to Zach's stall at six.
TEST_F(BoardTest, TheParkStallShiftTakenFromTheBoardIsWorkedAtZachsStall) {
  int y = 0, x = 0;
  ASSERT_NO_FATAL_FAILURE(arriveAt({BFASTFOODPARK, SVPARK}, 1027, y, x));
  ASSERT_NO_FATAL_FAILURE(walkUpAndRead(y, x));
  readTheNotices();
  // A notice a day until the stall's comes up (one draw in eleven).
  for (int day = 0; day < 60 && player().noticeBoard != NOTICESTALL; ++day) {
    ASSERT_EQ(player().noticeBoard, NOTICECAT);
    newDay();
    aim(y, x);
    ASSERT_EQ(game_->currentTarget, ACTNOTICEBOARD) << status();
    pressKey(key::Enter);
    readTheNotices();
  }
  ASSERT_EQ(player().noticeBoard, NOTICESTALL);
  EXPECT_EQ(status(), uiText("noticeZach"));

  // Out into the Park by six, where Zach opens his stall.
  useShippedMaps(SVPARK);
  player().hour = 18;
  player().minute = 0;
  enter(SVPARK, BFASTFOODPARK);
  talkToMenu(NPCZACH, SVPARK, 18);
  ASSERT_TRUE(offers("Stall Helper"));
  choose("Stall Helper");
  EXPECT_FALSE(open()) << "the talk closes on the shift";
  EXPECT_EQ(game_->activity, ACTPARTTIME);
  EXPECT_EQ(game_->totalTimeSlice, 16) << "four hours at the stall";
}

// Stall helpers are found where the game posts the stall's notice: on the job
// boards, as the table above plays it. A board line about stallholders who
// want a hand sends the player there.
TEST(ParkBoard, StallholdersWhoWantAHandAreFoundOnTheJobBoards) {
  pugi::xml_document info;
  ASSERT_TRUE(info.load_file((std::string(SOLVANE_ASSETS) + "/xml/Info.xml").c_str()));
  int lines = 0;
  for (pugi::xml_node d : info.first_child().children("dialog")) {
    std::string text = d.child_value("text");
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (text.find("stallholder") == std::string::npos) continue;
    ++lines;
    EXPECT_NE(text.find("job board"), std::string::npos)
        << d.child_value("topic") << " " << d.child_value("seq") << ": " << text;
  }
  EXPECT_GE(lines, 1);
}

// ---- The information boards ---------------------------------------------------

class InfoBoardTest : public BoardTest, public ::testing::WithParamInterface<Place> {};

TEST_P(InfoBoardTest, WalkedUpToFromADoorItTellsTheDistrictsScene) {
  const Place& c = GetParam();
  SCOPED_TRACE(areaConstantName(c.area));
  int y = 0, x = 0;
  ASSERT_NO_FATAL_FAILURE(arriveAt(c, 1085, y, x));
  int boards = 0;
  for (const auto& row : map().tileMapLayer3)
    for (const int object : row) boards += object == 1085;
  EXPECT_EQ(boards, 1) << "one board a district";

  ASSERT_NO_FATAL_FAILURE(walkUpAndRead(y, x));
  settleTalk();
  ASSERT_TRUE(open()) << "Enter beside the board opened no scene; " << status();
  EXPECT_EQ(game_->NPCIDDialog, NPCINFO);
  EXPECT_EQ(d().myString, c.cue);
  EXPECT_EQ(d().sequenceNum, dialog::cueSequence("Information", c.cue));
  EXPECT_FALSE(line().empty());
  for (int n = 0; n < 20 && open(); ++n) {
    EXPECT_FALSE(line().empty()) << "record " << d().sequenceNum;
    press(key::Space);
  }
  EXPECT_FALSE(open()) << "the scene closes by itself";
  runner_->step(70);
  EXPECT_EQ(game_->panel, DASHBOARDPANEL);
  EXPECT_EQ(player().hour * 60 + player().minute, minuteOfRead_ + TIMESLICE) << "reading costs one slice";
}

INSTANTIATE_TEST_SUITE_P(EveryDistrictWithAScene, InfoBoardTest,
                         ::testing::Values(Place{SVSTAR, BFASTFOODSTAR, "sStar"}, Place{SVOLD, BFLATOLDA, "sOld"},
                                           Place{SVCOVE, BCHURCH, "sCove"}, Place{SVPARK, BBUSINESSSCHOOL, "sPark"},
                                           Place{SVFOREST, BCAMPSITE, "sForest"}, Place{SVMETRO, BCITYHALL, "sMetro"},
                                           Place{SVPORT, BPORT, "sPort"}),
                         [](const ::testing::TestParamInfo<Place>& info) { return areaConstantName(info.param.area); });

}  // namespace
}  // namespace sv::dialog_test
