// The checklist's five lines for a table of player states.
#include <functional>
#include <memory>
#include <string>

#include "JournalFixture.h"

namespace sv::journal_test {
namespace {

// One row of the table. The name becomes the test's suffix, state edits the fixture's player
// before the journal opens, and child names the text field to read. The expected text is a
// function rather than a string because the rows are built before a fixture exists; the text lists
// are loaded in SetUp, so the lookup has to wait until the test body runs.
struct Case {
  const char* name;
  std::function<void(Player&)> state;
  const char* child;
  std::function<std::string(JournalTest&)> expected;
};

class CheckListLines : public JournalTest, public ::testing::WithParamInterface<Case> {};

// The row's state goes on top of what SetUp gave the player, and it must be in place before
// openJournal. Whatever a row leaves alone therefore keeps the fixture's value or a new player's.
TEST_P(CheckListLines, ShowsTheFirstRowThatHolds) {
  const Case& c = GetParam();
  c.state(player());
  openJournal();
  EXPECT_EQ(shown(c.child), c.expected(*this));
}

// The lambda keeps the bare pointer, not a copy of the text, so it must be given a string literal;
// a pointer into a temporary string would dangle by the time the test runs.
auto id(const char* text) {
  return [text](JournalTest& t) { return t.journalText(text); };
}

// The last argument turns each row's name into the test's name, so names must be unique within the
// table and made of letters and digits. FirstMilestone changes nothing: SetUp already hands over
// the trend report, which is why that row gets past getTrend.
INSTANTIATE_TEST_SUITE_P(
    Table, CheckListLines,
    ::testing::Values(Case{"OpeningCallComesFirst",
                           [](Player& p) {
                             // Two rows of the checklist hold here, the owed call and the absent
                             // trend report. The next case shows that the second alone gives
                             // getTrend, so talkMadJ proves the order.
                             p.dialogHook = 997;
                             p.documentID[0] = 0;
                           },
                           "NPCText", id("talkMadJ")},
                      Case{"NoTrendReport", [](Player& p) { p.documentID[0] = 0; }, "NPCText", id("getTrend")},
                      Case{"FirstMilestone", [](Player&) {}, "NPCText", id("p100K")},
                      Case{"LastMilestoneReached", [](Player& p) { p.wealthStatus = 3; }, "NPCText",
                           id("gainwrightOK")},
                      Case{"UnemployedTycoon",
                           [](Player& p) {
                             // SetUp already gives genetic 2; it is set again so that this row and
                             // the next, with genetic 4, can be read side by side as the same
                             // joblessness in different words.
                             p.job = 0;
                             p.genetic = 2;
                           },
                           "fullJobText", id("aBigTree")},
                      Case{"UnemployedAnalytic",
                           [](Player& p) {
                             p.job = 0;
                             p.genetic = 4;
                           },
                           "fullJobText", id("aYinYang")},
                      Case{"LawyerOnSaturday",
                           [](Player& p) {
                             // Days run from 1 for Monday, so 6 is Saturday and the 7 below is
                             // Sunday.
                             p.job = JOBLAWLAWYER;
                             p.day = 6;
                           },
                           "fullJobText", id("cLaw")},
                      Case{"ModelOnSunday",
                           [](Player& p) {
                             p.job = JOBMODEL;
                             p.day = 7;
                           },
                           "fullJobText", id("cModel")},
                      Case{"NoticeTakenBeforeMeetingRadizidev", [](Player& p) { p.noticeBoard = NOTICEGOLD; },
                           "noticeText", id("notice17")},
                      Case{"ErrandForMadamZue",
                           [](Player& p) {
                             // Character codes start at 1, hence the minus one for the array. Any
                             // errand in hand takes the line over from the notice board; 202 here
                             // and 201 in the newcomer table both lead to madamZue.
                             p.NPCPerception[NPCRADIZIDEV - 1] = 5;
                             p.errandHook = 202;
                           },
                           "noticeText", id("madamZue")},
                      Case{"NoticeTaken",
                           [](Player& p) {
                             p.NPCPerception[NPCRADIZIDEV - 1] = 5;
                             p.noticeBoard = NOTICECAT;
                           },
                           "noticeText", id("notice19")},
                      Case{"NoticeDone",
                           [](Player& p) {
                             p.NPCPerception[NPCRADIZIDEV - 1] = 5;
                             // The value 100 stands for a side job finished today, in place of the
                             // code of a notice taken.
                             p.noticeBoard = 100;
                           },
                           "noticeText", id("notice100")},
                      Case{"NoShiftReadToday", [](Player&) {}, "partJobText", id("ptSearch")},
                      Case{"ShiftAtNineteenDuringHourNineteen",
                           [](Player& p) {
                             // The boundary of the shift: begin 19 and hour 19 still show the
                             // shift, while the next case moves just the hour to 20 and gets
                             // ptGone. Comparing with "not later than" instead of "later than"
                             // would break this row.
                             p.partTimeReveal = 1;
                             p.partTimeBuilding = BSUSHI;
                             p.partTimeBegin = 19;
                             p.hour = 19;
                           },
                           "partJobText", id("ptReveal6")},
                      Case{"ShiftMissed",
                           [](Player& p) {
                             p.partTimeReveal = 1;
                             p.partTimeBuilding = BSUSHI;
                             p.partTimeBegin = 19;
                             p.hour = 20;
                           },
                           "partJobText", id("ptGone")},
                      Case{"ShiftWorked",
                           [](Player& p) {
                             // The reveal flag stays 1 after the work; it is the building going
                             // back to 0 that turns the line into ptDone.
                             p.partTimeReveal = 1;
                             p.partTimeBuilding = 0;
                           },
                           "partJobText", id("ptDone")},
                      Case{"Homeless", [](Player& p) { p.home = 0; }, "home1Text", id("rentHome")},
                      Case{"RentOfExactlyOneHundredIsNotDue",
                           [](Player& p) {
                             p.home = BAPARTMENT;
                             // Money is counted in cents, so 10000 is exactly one hundred and not
                             // yet due; 10001 in the next case is. The bill is zeroed so that it
                             // cannot take the line instead.
                             p.dueRent = 10000;
                             p.dueBill = 0;
                           },
                           "home1Text", id("customHome")},
                      Case{"RentOneCentOverComesBeforeBills",
                           [](Player& p) {
                             p.home = BAPARTMENT;
                             p.dueRent = 10001;
                             // A bill of 9000 would be due by itself, since 5001 is enough in the
                             // case below. With the rent due as well, the rent wins.
                             p.dueBill = 9000;
                           },
                           "home1Text", id("payRent")},
                      Case{"BillsDue",
                           [](Player& p) {
                             p.home = BAPARTMENT;
                             p.dueBill = 5001;
                           },
                           "home1Text", id("payBill")}),
    [](const auto& info) { return std::string(info.param.name); });

// Every job board is open to a newcomer: the side-job line does not wait for
// Radizidev. And the hour of the task line is today's; once it has passed, the
// line says so.
Case clerkOnMonday(const char* name, int hour, int jobTime, const char* note) {
  // Builds a clerk's Monday morning or afternoon. Hour and jobTime are captured by value because
  // the case outlives this call. With the start at 9:00 and the minute at 16, hour 8 gives no
  // note, hour 11 with nothing done gives wLate, and hour 13 with 120 already worked gives
  // wResume.
  return Case{name,
              [hour, jobTime](Player& p) {
                p.job = JOBADCLERK;
                p.day = 1;
                // The schedule is indexed by day minus one, so Monday's task sits in slot 0.
                p.jobSchedule[0] = WORKINVOICE;
                p.hour = hour;
                p.minute = 16;
                p.jobTime = jobTime;
              },
              "fullJobText",
              [note](JournalTest& t) {
                // A null note must not reach journalText, which would build a string from it. The
                // note brings its own trailing space, so a line without one has no double gap
                // before the task.
                return t.journalText("wBigTree") + " 9:00 am today. " +
                       (note ? t.journalText(note) + " " : std::string()) + t.journalText("wDeskCle");
              }};
}

// A second table for the same suite needs its own prefix; Newcomer keeps its test names apart from
// those of Table.
INSTANTIATE_TEST_SUITE_P(
    Newcomer, CheckListLines,
    ::testing::Values(
        Case{"NoSideJobBeforeMeetingRadizidev", [](Player& p) { p.noticeBoard = 0; }, "noticeText", id("noticeNo")},
        Case{"ParcelBeforeMeetingRadizidev", [](Player& p) { p.errandHook = 201; }, "noticeText", id("madamZue")},
        clerkOnMonday("ClerkBeforeNine", 8, 0, nullptr), clerkOnMonday("ClerkHiredAtEleven", 11, 0, "wLate"),
        clerkOnMonday("ClerkBackFromLunch", 13, 120, "wResume"),
        Case{"SupermodelBeforeTheRunwayShow",
             [](Player& p) {
               p.job = JOBSUPERMODEL;
               p.day = 4;
               p.jobSchedule[3] = WORKRUNAWAYSHOW;
               // The show starts at six and this is hour 18 with nothing worked yet, so the
               // expected line carries no wLate: the starting hour itself does not count as late.
               p.hour = 18;
               p.jobTime = 0;
             },
             "fullJobText",
             [](JournalTest& t) { return t.journalText("wGlitz") + " 6:00 pm today. " + t.journalText("wRunway"); }}),
    [](const auto& info) { return std::string(info.param.name); });

// The task line follows the workplace's own hours from the building list:
// before it closes the rest of the task is still to do; once it has closed
// (the law firm at six, the model agency at midnight) the day's work is over.
TEST_F(JournalTest, OnceTheWorkplaceHasClosedTheDaysWorkIsOver) {
  // SetUp does not load the building list, so the closing hours have to be brought in here. The
  // assertion after it stops the test if the list came out empty.
  game_->parseDataList(readAsset("xml/Building.xml"), game_->buildingXML, game_->totalBuilding, "xml/Building.xml");
  ASSERT_GT(game_->totalBuilding, 0);
  struct Evening {
    const char* name;
    int job, task, hour, minute;
    bool over;
  };
  // Closing is checked on both sides: 17:45 is still open for the clerk, while 18:00 sharp already
  // counts as closed. The supermodel at 23:00 shows that the limit belongs to the workplace and is
  // not one fixed hour.
  const Evening evenings[] = {
      {"a clerk at a quarter to six", JOBADCLERK, WORKINVOICE, 17, 45, false},
      {"a clerk at ten to midnight", JOBADCLERK, WORKINVOICE, 23, 50, true},
      {"a clerk at six", JOBADCLERK, WORKINVOICE, 18, 0, true},
      {"a lawyer's court day in the evening", JOBLAWLAWYER, WORKCOURTSESSION, 19, 0, true},
      {"a supermodel before the late show", JOBSUPERMODEL, WORKRUNAWAYSHOW, 23, 0, false},
  };
  for (const Evening& e : evenings) {
    SCOPED_TRACE(e.name);
    Player& p = player();
    p.job = e.job;
    p.day = 1;
    p.jobSchedule[0] = e.task;
    p.hour = e.hour;
    p.minute = e.minute;
    p.jobTime = 15;  // a start made, the rest still to do
    openJournal();
    const std::string line = shown("fullJobText");
    // A day that is over replaces the whole line, so it is compared in full. Otherwise the line
    // also holds the job's own words, and just the note is looked for.
    if (e.over)
      EXPECT_EQ(line, journalText("wOver"));
    else
      EXPECT_NE(line.find(journalText("wResume")), std::string::npos) << line;
    // Leaves the journal before the next round; with it still open, the Tab in openJournal would
    // move on to the next screen instead of opening the checklist.
    key(key::Space);
    runMs(700);
  }
}

// A gift to the soup kitchen or the cat shelter ends the day's side job as a
// paid delivery does; the line must hold for both, so it says nothing of pay.
TEST_F(JournalTest, TheDoneSideJobLineHoldsAfterADonation) {
  player().NPCPerception[NPCRADIZIDEV - 1] = 5;
  player().noticeBoard = 100;  // what a donation leaves, as a delivery does
  openJournal();
  const std::string line = shown("noticeText");
  // Checked first, because an empty line would pass the search for "paid" without proving a thing.
  EXPECT_FALSE(line.empty());
  EXPECT_EQ(line.find("paid"), std::string::npos) << line;
}

// A home is let bare; the line says so until a piece of furniture stands in it.
TEST_F(JournalTest, TheHomeLineTellsABareHomeFromAFurnishedOne) {
  // A fresh Unlock holds no furniture. Rent and bills are zeroed below, since a due payment would
  // take the line before the state of the home is looked at.
  game_->myUnlock = std::make_shared<Unlock>();
  player().home = BFLATOLDA;
  player().dueRent = 0;
  player().dueBill = 0;
  openJournal();
  EXPECT_EQ(shown("home1Text"), journalText("bareHome"));
  key(key::Space);
  runMs(700);

  // Bought but not set at home, it stands nowhere; set at home, the home is no longer bare.
  game_->myUnlock->bed1 = true;
  openJournal();
  EXPECT_EQ(shown("home1Text"), journalText("bareHome"));
  key(key::Space);
  runMs(700);
  // Ownership and placement are separate: bed1 says the bed is bought, bedChoice that it is the
  // one set up at home.
  game_->myUnlock->bedChoice = 1;
  openJournal();
  EXPECT_EQ(shown("home1Text"), journalText("customHome"));
}

}  // namespace
}  // namespace sv::journal_test
