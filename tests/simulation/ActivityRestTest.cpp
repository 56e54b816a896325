// Rest and leisure slices: what each family costs, gives, says and shows,
// slice by slice, and how it ends.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ActivityFixture.h"
#include "platform/core/Random.h"

namespace sv::testing_support {
namespace {

// Each test places the player, starts a rest or leisure activity, runs slices by hand and reads
// back needs, clock, status line, popup and position. A slice that goes ahead passes 15 minutes;
// most refusals and endings at full energy pass none. An activity ends by setting its code to 0,
// except that running out of energy hands over to the faint, which runs as an activity of its own.
// The frame counter tells the same story: 0 while slices go on, -1 once the ticker is to stop. The
// first test goes through the game loop to tie slices to frames, and the last two check screens
// that use the slice without any activity.
class ActivityRestTest : public ActivityFixture {};

// ---- The ticker ----

TEST_F(ActivityRestTest, OneSliceASecondOfFramesAndNoneWhileTheWorldRetints) {
  game_->gameFPS = 30;
  player().energy = 500;
  start(ACTSLEEP, 0, ANIMSLEEP);
  // At 30 frames a second the first 29 frames must change nothing, and the thirtieth runs the
  // slice.
  for (int f = 0; f < 29; ++f) game_->gameLoop();
  EXPECT_EQ(minutes(), 9 * 60);
  game_->gameLoop();
  EXPECT_EQ(minutes(), 9 * 60 + 15);
  // A re-tint holds the count where it stands.
  map().lightCycle = true;
  // Sixty frames would be two slices. None runs while the light changes, and the 30 frames after
  // it bring just one, so the held time is not made up later.
  for (int f = 0; f < 60; ++f) game_->gameLoop();
  EXPECT_EQ(minutes(), 9 * 60 + 15);
  map().lightCycle = false;
  for (int f = 0; f < 30; ++f) game_->gameLoop();
  EXPECT_EQ(minutes(), 9 * 60 + 30);
}

TEST_F(ActivityRestTest, ACodeWithoutABranchPassesNoTimeAndKeepsTicking) {
  // The code is set but has no work in a slice, so it neither moves the clock nor ends by itself;
  // something other than the slice has to finish it.
  start(ACTWAITBUS, 0, ANIMWAIT);
  slices(5);
  EXPECT_EQ(minutes(), 9 * 60);
  EXPECT_EQ(game_->activity, ACTWAITBUS);
  EXPECT_EQ(game_->activityFrame, 0);
}

// ---- Sleep and nap ----

struct SleepCase {
  const char* name;
  int energy, hunger, HP, chem;
  int flu;  // sicknessPeriod of a flu, -1 none
  int act;
  int wantEnergy, wantHP, wantMinutes;
  const char* wantStatus;  // UI text, or a literal when it starts with '='
  bool ended;
};

TEST_F(ActivityRestTest, SleepAndNapSlices) {
  // Endurance 60: 36 energy a slice, 18 HP (36 with the lingzhi), hunger 25.
  const std::vector<SleepCase> cases = {
      {"a night's slice", 400, 2000, 500, 0, -1, ACTSLEEP, 436, 518, 15, "=Zzzz...", false},
      {"lingzhi doubles the healing", 400, 2000, 500, CHEMLINGZHI, -1, ACTSLEEP, 436, 536, 15, "=Zzzz...", false},
      {"an empty stomach heals nothing", 400, 10, 500, CHEMLINGZHI, -1, ACTSLEEP, 436, 490, 15, "=Zzzz...", false},
      {"energy caps at 1000, HP at ten times endurance", 990, 2000, 595, 0, -1, ACTSLEEP, 1000, 600, 15, "=Zzzz...",
       false},
      {"full energy wakes at once", 1000, 2000, 500, 0, -1, ACTSLEEP, 1000, 500, 0, "wakeUpF", true},
      {"waking ends a flu whose hours ran out", 1000, 2000, 500, 0, 0, ACTSLEEP, 1000, 500, 0, "", true},
      {"a flu with hours left stays", 1000, 2000, 500, 0, 5, ACTSLEEP, 1000, 500, 0, "wakeUpF", true},
      {"a nap slice", 400, 2000, 500, 0, -1, ACTNAP, 436, 518, 15, "=Zzz...", false},
      {"a nap at full energy", 1000, 2000, 500, 0, -1, ACTNAP, 1000, 500, 0, "wakeUpF", true},
  };
  // Examples from the rows: 400 + 36 = 436 energy and 500 + 18 = 518 HP for a plain slice; 990 +
  // 36 stops at 1000 and 595 + 18 at 600. With hunger 10 the slice's 25 cannot be met, so HP falls
  // by 10 even with the lingzhi. At full energy the rest ends before any time passes.
  for (const SleepCase& c : cases) {
    SCOPED_TRACE(c.name);
    closeFace();
    Player& p = player();
    p.hour = 9;
    p.minute = 0;
    p.energy = c.energy;
    p.hunger = c.hunger;
    p.HP = c.HP;
    p.chemID = c.chem;
    p.chemPeriod = c.chem ? 360 : 0;
    // The flu column gives three states: -1 is healthy, 0 is still ill with no hours left, and
    // above 0 is ill with hours to go. Waking cures only the middle one.
    p.sickness = c.flu >= 0 ? SICKFLU : SICKNONE;
    p.sicknessPeriod = c.flu >= 0 ? c.flu : 0;
    at(BFLATOLDA, 20, 20, SOUTH);
    start(c.act, 0, c.act == ACTSLEEP ? ANIMSLEEP : ANIMWAIT);
    game_->runActivityTimeSlice();
    EXPECT_EQ(p.energy, c.wantEnergy);
    EXPECT_EQ(p.HP, c.wantHP);
    EXPECT_EQ(minutes(), 9 * 60 + c.wantMinutes);
    EXPECT_EQ(game_->activity == 0, c.ended);
    // The mark separates literal text from a text id, and + 1 skips it. The flu row leaves the
    // field empty because its line comes from another table and is checked below.
    if (c.wantStatus[0] == '=') {
      EXPECT_EQ(status(), std::string(c.wantStatus + 1));
    } else if (c.wantStatus[0] != 0) {
      EXPECT_EQ(status(), ui(c.wantStatus));
    }
    if (c.flu == 0) {
      EXPECT_EQ(status(), immersion("fluGoneEvent"));
      EXPECT_EQ(p.sickness, SICKNONE);
      EXPECT_EQ(face(), "happy");
    } else if (c.flu > 0) {
      EXPECT_EQ(p.sickness, SICKFLU);
    }
    if (c.ended && c.act == ACTSLEEP) {
      EXPECT_EQ(px(), 19);  // off the bed to the west
      EXPECT_EQ(map().action[0], 0);
      EXPECT_FALSE(stopButton().visible);
    }
  }
}

// Waking full of energy "for the day" is said in the morning only; a rest that
// ends full in the evening, a nap at 8 pm among them, says so without the day.
TEST_F(ActivityRestTest, TheLineOfARestEndedFullFitsTheHour) {
  // The hours sit on both sides of noon: 11 still counts as morning and 12 does not. The 2 shows
  // that the small hours are not morning either, so a bare test for "before noon" would fail here.
  const struct {
    int hour;
    const char* text;
  } hours[] = {{6, "wakeUpF"}, {11, "wakeUpF"}, {12, "restedF"}, {20, "restedF"}, {2, "restedF"}};
  for (int act : {ACTSLEEP, ACTNAP})
    for (const auto& h : hours) {
      SCOPED_TRACE(std::to_string(act) + " at " + std::to_string(h.hour));
      Player& p = player();
      p.hour = h.hour;
      p.minute = 0;
      p.energy = 1000;
      p.sickness = SICKNONE;
      at(BFLATOLDA, 20, 20, SOUTH);
      start(act, 0, act == ACTSLEEP ? ANIMSLEEP : ANIMWAIT);
      game_->runActivityTimeSlice();
      EXPECT_EQ(game_->activity, 0);
      EXPECT_EQ(status(), ui(h.text));
    }
}

TEST_F(ActivityRestTest, ANapEndsAfterEightSlicesOnTheSeatsSide) {
  Player& p = player();
  // Endurance 50 gives 30 energy a slice where 60 gave 36, so eight slices make the 240 expected
  // below. Starting from 0 keeps the nap far from full energy, so it is the count of eight that
  // ends it.
  p.endurance = 50;
  p.energy = 0;
  p.HP = 400;
  map().tileMapLayer3[10][10] = 929;  // a seat whose sitter faces south
  at(BFASTFOODSTAR, 10, 10, SOUTH);
  start(ACTNAP, 0, ANIMWAIT);
  EXPECT_EQ(runUntilEnd(), 8);
  EXPECT_EQ(p.energy, 240);
  EXPECT_EQ(minutes(), 9 * 60 + 120);
  EXPECT_EQ(status(), ui("wakeUpN"));
  // The count has to go back to 0, or the next nap would end early by the slices of this one.
  EXPECT_EQ(game_->napCounter, 0);
  EXPECT_EQ(py(), 11);
  EXPECT_EQ(map().direction[0], SOUTH);
  EXPECT_FALSE(stopButton().visible);
}

// ---- Wait ----

TEST_F(ActivityRestTest, WaitingIsOneQuarterHourSeatedOrAFaint) {
  struct Case {
    const char* name;
    int energy;
    bool faints;
  };
  // With 500 energy the wait ends by itself after one slice; with 5 the same quarter hour uses up
  // the rest and turns into a faint. Time passes in both cases.
  for (const Case& c : {Case{"rested", 500, false}, Case{"spent", 5, true}}) {
    SCOPED_TRACE(c.name);
    closeFace();
    player().hour = 9;
    player().minute = 0;
    player().energy = c.energy;
    const int ticks = sound().count("TickSound");
    at(SVSTAR, 12, 12, SOUTH);
    start(ACTWAIT, 0, ANIMWAIT);
    stopButton().visible = false;
    game_->runActivityTimeSlice();
    EXPECT_EQ(minutes(), 9 * 60 + 15);
    if (c.faints) {
      EXPECT_EQ(game_->activity, ACTFAINTED);
      EXPECT_EQ(game_->activityFrame, 0);
      EXPECT_EQ(status(), "Urgh...");
      EXPECT_EQ(game_->tempString5.empty(), false);
    } else {
      EXPECT_EQ(game_->activity, 0);
      // The ticker is stopped here, while a faint leaves the counter at 0 because its own slices
      // still have to come.
      EXPECT_EQ(game_->activityFrame, -1);
      EXPECT_EQ(status(), ui("waitAct"));
      EXPECT_EQ(map().action[0], ANIMWAIT);  // still seated
      EXPECT_EQ(sound().count("TickSound"), ticks + 1);
    }
  }
}

// A street bench passes the time and costs energy like any waiting; the
// homeless player's checklist line promises no rest on one.
TEST_F(ActivityRestTest, ABenchOnlyPassesTheTimeAndTheChecklistSaysNoMore) {
  player().hour = 9;
  player().minute = 0;
  player().energy = 500;
  at(SVSTAR, 12, 12, SOUTH);
  start(ACTWAIT, 0, ANIMWAIT);
  game_->runActivityTimeSlice();
  EXPECT_LT(player().energy, 500) << "waiting on a bench rests nobody";
  game_->parseDataList(readAsset("xml/Journal.xml"), game_->journalList, game_->totalJournal, "xml/Journal.xml");
  game_->tempString1.clear();
  game_->queryJournal("rentHome", 0);
  const std::string line = game_->tempString1;
  const std::size_t bench = line.find("bench");
  // An assertion and not an expectation: the search below starts from this position and makes no
  // sense without the word.
  ASSERT_NE(bench, std::string::npos) << line;
  // The clause that speaks of the bench, between its stops.
  const std::size_t stop = line.find_last_of(".;", bench);
  const std::size_t begin = stop == std::string::npos ? 0 : stop + 1;
  // If no stop follows the word, find_first_of gives npos and the length becomes huge; substr cuts
  // it at the end of the line, so the clause simply runs to there.
  const std::string clause = line.substr(begin, line.find_first_of(".;", bench) - begin);
  // A plain search for the letters, so "rested" or "forest" in the same clause would fail it too.
  EXPECT_EQ(clause.find("rest"), std::string::npos) << "\"" << clause << "\"";
}

// ---- TV, reading, painting; exercise and gardening ----

struct OpenEndedCase {
  int act;
  int energy, hunger;
  const char* wantStatus;
  const char* wantFace;  // empty: still running
  int wantMinutes, wantMorale, wantEnergy, wantX;
};

TEST_F(ActivityRestTest, OpenEndedFamiliesRunUntilTiredOrHungry) {
  // Mind 60 gives 7 morale; endurance 60 costs 12 energy, or 25 when strenuous.
  const std::vector<OpenEndedCase> cases = {
      {ACTWATCHTV, 500, 1000, "wTV", "", 15, 107, 488, 20},
      {ACTWATCHTV, 99, 1000, "TVT", "tired", 0, 100, 99, 20},
      {ACTWATCHTV, 500, 199, "TVH", "hungry", 0, 100, 500, 20},
      {ACTREADBOOK, 500, 1000, "read2", "", 15, 107, 488, 20},
      {ACTREADBOOK, 99, 1000, "readT", "tired", 0, 100, 99, 19},
      {ACTREADBOOK, 500, 199, "readH", "hungry", 0, 100, 500, 19},
      {ACTPAINT, 500, 1000, "paint", "", 15, 107, 488, 20},
      {ACTPAINT, 99, 1000, "paintT", "tired", 0, 100, 99, 20},
      {ACTPAINT, 500, 199, "paintH", "hungry", 0, 100, 500, 20},
      {ACTEXERCISEFLOOR, 500, 1000, "exerAct", "", 15, 100, 475, 20},
      {ACTEXERCISEFLOOR, 99, 1000, "sExerT", "tired", 0, 100, 99, 19},
      {ACTEXERCISEHOME, 500, 1000, "exerHAct", "", 15, 100, 475, 20},
      {ACTEXERCISEHOME, 500, 199, "sExerH", "hungry", 0, 100, 500, 19},
      {ACTGARDENING, 500, 1000, "gardenAct", "", 15, 100, 475, 20},
      {ACTGARDENING, 99, 1000, "sGardenT", "tired", 0, 100, 99, 20},
      {ACTGARDENING, 500, 199, "sGardenH", "hungry", 0, 100, 500, 20},
  };
  // A slice that runs gives 500 - 12 = 488 energy and 100 + 7 = 107 morale for television, reading
  // and painting, and 500 - 25 = 475 with no morale for exercise and gardening. Energy 99 and
  // hunger 199 are just under the limits, and such a slice ends the activity at no cost. Reading
  // and exercise then leave the player one tile to the west, at 19, while the others end where
  // they stood.
  for (const OpenEndedCase& c : cases) {
    SCOPED_TRACE(std::string(c.wantStatus));
    closeFace();
    Player& p = player();
    p.hour = 9;
    p.minute = 0;
    p.energy = c.energy;
    p.hunger = c.hunger;
    p.morale = 100;
    at(BFLATOLDA, 20, 20, NORTH);
    start(c.act);
    game_->runActivityTimeSlice();
    EXPECT_EQ(status(), ui(c.wantStatus));
    EXPECT_EQ(minutes(), 9 * 60 + c.wantMinutes);
    EXPECT_EQ(p.morale, c.wantMorale);
    EXPECT_EQ(p.energy, c.wantEnergy);
    EXPECT_EQ(px(), c.wantX);
    EXPECT_EQ(face(), c.wantFace);
    // An empty face in the row means the activity goes on, so one column decides three checks: the
    // popup, the activity code and the stop button.
    EXPECT_EQ(game_->activity == 0, c.wantFace[0] != 0);
    EXPECT_EQ(stopButton().visible, c.wantFace[0] == 0);
  }
}

TEST_F(ActivityRestTest, EachLoopStartsOnceAndStopsAtTheEnd) {
  struct Case {
    int act, gender;
    const char* loop;
    int code;
  };
  for (const Case& c :
       {Case{ACTWATCHTV, 1, "TVSound", SOUNDTV}, Case{ACTEXERCISEFLOOR, 2, "ExerciseFemaleSound", SOUNDEXERCISE},
        Case{ACTEXERCISEHOME, 1, "ExerciseMaleSound", SOUNDEXERCISE}, Case{ACTSLEEP, 1, "SleepSound", SOUNDSLEEP}}) {
    SCOPED_TRACE(c.loop);
    closeFace();
    player().gender = c.gender;
    // Both values keep the activity alive through the three slices below. Sleep from 900 gains 36
    // a slice and is full only after the third; exercise, the dearest of the others, takes 25 a
    // slice and still has 125 left, above the limit of 100.
    player().energy = c.act == ACTSLEEP ? 900 : 200;
    const int before = sound().count(c.loop);
    at(BFLATOLDA, 20, 20, NORTH);
    start(c.act);
    slices(3);
    EXPECT_EQ(game_->currentSoundPlaying, c.code);
    // One start over three slices: the loop is begun once and left to play, not started anew by
    // every slice.
    EXPECT_EQ(sound().count(c.loop), before + 1);
    // 200 is where runUntilEnd gives up, so reaching it would mean that the activity never ended.
    EXPECT_LT(runUntilEnd(), 200);
    EXPECT_NE(game_->currentSoundPlaying, c.code);
  }
}

// ---- Shower and hand wash ----

TEST_F(ActivityRestTest, WashingUsesSoapAndRefusesWithoutItOrWhenClean) {
  struct Case {
    const char* name;
    int act, soap, hygiene;
    const char* wantStatus;
    int wantSoap, wantHygiene, wantMinutes;
  };
  // A shower takes 10 grams and fills hygiene to 1000; a wash takes 2 and adds 200, held at 1000,
  // so 900 does not become 1100. Both refusals leave soap, hygiene and clock as they were.
  const std::vector<Case> cases = {
      {"a shower uses up a small bar", ACTSHOWERBATH, 10, 300, "showerAct", 0, 1000, 15},
      {"a shower takes 10 grams", ACTSHOWERBATH, 50, 300, "showerAct", 40, 1000, 15},
      {"a wash takes 2 grams and gives 200", ACTWASHHAND, 30, 300, "washAct", 28, 500, 15},
      {"a wash stops at clean", ACTWASHHAND, 30, 900, "washAct", 28, 1000, 15},
      {"no soap, no wash", ACTSHOWERBATH, 0, 300, "zeroToilet", 0, 300, 0},
      {"already clean", ACTWASHHAND, 30, 1000, "hygieneFull", 30, 1000, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    closeFace();
    Item& it = *game_->myItem;
    it.consumeType = {};
    it.consumeWeight = {};
    it.consumeType[0] = ITEMSOAP + 1;  // something else first
    it.consumeWeight[0] = 5;
    if (c.soap > 0) {
      // The soap is in slot 3 behind another item, so it has to be searched for, and the 5 grams
      // in slot 0 must stay untouched.
      it.consumeType[3] = ITEMSOAP;
      it.consumeWeight[3] = c.soap;
    }
    player().hour = 9;
    player().minute = 0;
    player().hygiene = c.hygiene;
    start(c.act);
    stopButton().visible = false;
    const int refusals = sound().count("Male1NoSound");
    game_->runActivityTimeSlice();
    EXPECT_EQ(game_->activity, 0);
    EXPECT_EQ(status(), ui(c.wantStatus));
    EXPECT_EQ(it.consumeWeight[3], c.wantSoap);
    // Once the weight reaches 0 the type is cleared too, which frees the slot; the 10 gram bar is
    // the row that shows it.
    EXPECT_EQ(it.consumeType[3], c.wantSoap > 0 ? ITEMSOAP : 0);
    EXPECT_EQ(it.consumeWeight[0], 5);
    EXPECT_EQ(player().hygiene, c.wantHygiene);
    EXPECT_EQ(minutes(), 9 * 60 + c.wantMinutes);
    if (std::string(c.wantStatus) == "hygieneFull") {
      EXPECT_EQ(sound().count("Male1NoSound"), refusals + 1);
    }
    if (std::string(c.wantStatus) == "zeroToilet") {
      EXPECT_EQ(face(), "disappointed");
    }
  }
}

// ---- Game cafe, film, show ----

TEST_F(ActivityRestTest, AFilmPaidByAVoucherRunsSixSlicesFromItsSeat) {
  Player& p = player();
  // A voucher of 100 covers the whole ticket: it is used up at the first slice and the cash stays
  // at 5000 to the end.
  p.promoCinema = 100;
  p.moneyValue[0] = 5000;
  p.hour = 12;
  game_->buildingOpenHour = 10;
  game_->buildingCloseHour = 22;
  at(BCINEMA, 20, 30, SOUTH);
  start(ACTWATCHMOVIE, 6);
  game_->runActivityTimeSlice();
  EXPECT_EQ(p.promoCinema, 0);
  EXPECT_EQ(p.moneyValue[0], 5000);
  EXPECT_EQ(status(), ui("moviePayV"));
  // This flag carries the payment from one slice to the next, so the five slices that follow do
  // not charge again.
  EXPECT_TRUE(game_->ticketPurchased);
  EXPECT_EQ(py(), 4);
  EXPECT_EQ(px(), 6);
  EXPECT_EQ(map().direction[0], NORTH);
  EXPECT_EQ(game_->activityTimeSlice, 5);
  slices(2);
  EXPECT_EQ(status(), ui("movieActNow"));
  EXPECT_EQ(game_->activityTimeSlice, 3);
  EXPECT_EQ(runUntilEnd(), 3);
  // Six slices of 15 minutes, counting the first, which both sells the ticket and starts the film.
  EXPECT_EQ(minutes(), 12 * 60 + 90);
  EXPECT_EQ(status(), ui("movieActDone"));
  EXPECT_EQ(face(), "happy");
  EXPECT_FALSE(game_->ticketPurchased);
  EXPECT_EQ(px(), 5);
  EXPECT_EQ(p.moneyValue[0], 5000);
}

TEST_F(ActivityRestTest, VenueFirstSlices) {
  struct Case {
    const char* name;
    int act, building, open, close, hour;
    std::int64_t cash;
    const char* wantStatus;
    const char* wantSuffix;
    std::int64_t wantCash;
    int wantMinutes;
    bool running;
  };
  // A refusal for money and one for the hour differ in cost: too little cash still spends the
  // quarter hour, a closed door spends none. The closing hour itself counts as closed, so 22:00 is
  // refused when the house closes at 22. The cash rows show a cafe price of 1000 - 800 = 200 and a
  // show price of 5000 - 3000 = 2000.
  const std::vector<Case> cases = {
      {"the game cafe takes cash", ACTPLAYGAMECAFE, BINTERNETCAFE, 8, 24, 12, 1000, "gPublicPay", "", 800, 15, true},
      {"a show paid in cash", ACTWATCHSHOW, BTHEATRE, 20, 24, 21, 5000, "showPayC", "", 3000, 15, true},
      {"too poor for a film: refused, the quarter hour spent", ACTWATCHMOVIE, BCINEMA, 10, 22, 12, 399, "poorSpend", "",
       399, 15, false},
      {"the theatre before 8 pm", ACTWATCHSHOW, BTHEATRE, 20, 24, 19, 5000, "showClosed", " 8:00 pm.", 5000, 0, false},
      {"the cafe before 8 am", ACTPLAYGAMECAFE, BINTERNETCAFE, 8, 24, 3, 5000, "gPublicClosed", " 8:00 am.", 5000, 0,
       false},
      {"the cinema at its closing hour", ACTWATCHMOVIE, BCINEMA, 10, 22, 22, 5000, "buildingC2", " 10:00 pm.", 5000, 0,
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    closeFace();
    Player& p = player();
    p.hour = c.hour;
    p.minute = 0;
    p.moneyValue[0] = c.cash;
    p.promoCinema = p.promoTheater = 0;
    // A ticket left from the row before would count as paid and let this one in without charge.
    game_->ticketPurchased = false;
    game_->buildingOpenHour = c.open;
    game_->buildingCloseHour = c.close;
    at(c.building, 20, 30, SOUTH);
    start(c.act, c.act == ACTPLAYGAMECAFE ? 4 : 6);
    game_->runActivityTimeSlice();
    EXPECT_EQ(status(), ui(c.wantStatus) + c.wantSuffix);
    EXPECT_EQ(p.moneyValue[0], c.wantCash);
    EXPECT_EQ(minutes(), c.hour * 60 + c.wantMinutes);
    EXPECT_EQ(game_->activity != 0, c.running);
    EXPECT_EQ(game_->ticketPurchased, c.running);
    EXPECT_EQ(stopButton().visible, c.running);
    if (!c.running) {
      EXPECT_EQ(face(), "disappointed");
    }
    // A row that got in is still in its first slice's activity, so it is dropped by hand before
    // the next one is set up.
    game_->activity = 0;
  }
}

TEST_F(ActivityRestTest, AFilmCutShortByClosingTimeLeavesNoTicketAndChargesOnce) {
  Player& p = player();
  p.moneyValue[0] = 5000;
  p.hour = 21;
  p.minute = 0;
  game_->buildingOpenHour = 10;
  game_->buildingCloseHour = 22;
  at(BCINEMA, 20, 30, SOUTH);
  start(ACTWATCHMOVIE, 6);
  EXPECT_EQ(runUntilEnd(), 4);  // the fourth quarter reaches 22:00
  EXPECT_EQ(p.hour, 22);
  EXPECT_EQ(p.moneyValue[0], 5000 - MOVIETICKET);
  // An ending forced by the clock has to clear the ticket just as a finished film does. Otherwise
  // the second visit below would be free, and the total would stay at one ticket instead of two.
  EXPECT_FALSE(game_->ticketPurchased);
  EXPECT_FALSE(stopButton().visible);
  EXPECT_NE(status(), ui("movieActDone"));
  // The next visit pays again.
  p.hour = 12;
  at(BCINEMA, 20, 30, SOUTH);
  start(ACTWATCHMOVIE, 6);
  game_->runActivityTimeSlice();
  EXPECT_EQ(p.moneyValue[0], 5000 - 2 * MOVIETICKET);
}

TEST_F(ActivityRestTest, AHomeGameSitsDownAtTheFirstSliceAndGetsUpAtTheLast) {
  at(BFLATOLDA, 12, 30, SOUTH);
  player().home = BFLATOLDA;
  start(ACTPLAYGAMEHOME, 4);
  game_->runActivityTimeSlice();
  // The player is moved one tile east onto the seat at the first slice and back to 30 at the last,
  // so the place where the game was started is restored.
  EXPECT_EQ(px(), 31);
  EXPECT_EQ(map().action[0], ANIMWORK);
  EXPECT_EQ(map().direction[0], NORTH);
  EXPECT_EQ(status(), ui("gPrivateNow"));
  EXPECT_EQ(runUntilEnd(), 3);
  EXPECT_EQ(minutes(), 9 * 60 + 60);
  EXPECT_EQ(px(), 30);
  EXPECT_EQ(status(), ui("gPublicDone"));
  EXPECT_EQ(face(), "happy");
}

// ---- Fainted ----

TEST_F(ActivityRestTest, AFaintLastsUntilEnergyReachesTwoHundred) {
  Player& p = player();
  p.energy = 0;
  p.hygiene = 500;
  at(BFLATOLDA, 20, 20, SOUTH);
  start(ACTFAINTED);
  stopButton().visible = false;
  EXPECT_EQ(runUntilEnd(), 7);  // 36 a slice: 216 after six, the seventh ends it
  // Six slices of 36 make 216, the first total at or above 200; five would give 180. The seventh
  // only finds the limit reached and ends the faint, which is why the clock shows six quarters and
  // not seven.
  EXPECT_EQ(p.energy, 216);
  EXPECT_EQ(p.hygiene, 500);  // lying out cold costs no hygiene
  EXPECT_EQ(minutes(), 9 * 60 + 6 * 15);
  EXPECT_EQ(status(), ui("fainted"));
  EXPECT_EQ(face(), "surprised");
}

TEST_F(ActivityRestTest, AFaintInABusyStreetMayCostTheWallet) {
  struct Case {
    const char* name;
    int building, economy, attitude, crime;
    std::int64_t cash;
  };
  const std::vector<Case> cases = {
      {"metro, boom, careless", SVMETRO, 160, 10, 100, 20000},
      {"metro, boom, careful: never", SVMETRO, 160, 90, 100, 20000},
      {"the forest: never", SVFOREST, 160, 10, 100, 20000},
      {"little cash: never", SVMETRO, 160, 10, 100, 10000},
      {"an ordinary economy: never", SVMETRO, 100, 10, 100, 20000},
  };
  for (int seed = 1; seed <= 6; ++seed) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + ", seed " + std::to_string(seed));
      closeFace();
      Player& p = player();
      // At 200 the faint ends in its first slice, and that is where the loss of the wallet is
      // decided, so one slice is enough for each case.
      p.energy = 200;
      p.randomEvent = 0;
      p.economy = c.economy;
      p.attitude = c.attitude;
      p.crime = c.crime;
      p.moneyValue[0] = c.cash;
      at(c.building, 20, 20, SOUTH);
      runtime_->random.reseed(static_cast<std::uint64_t>(seed));
      // A copy of the game's generator, so looking at the coming draw does not use it up.
      Random peek = runtime_->random;
      const int draw = static_cast<int>(peek.next() * 50) + 1;
      const bool possible = c.building == SVMETRO && c.economy >= 160 && c.cash > 10000;
      // The draw runs from 1 to 50 and needs 25 or more, since 25 + 20 = 45; that is 26 draws of
      // 50. The careless row is the only one that can meet it, and the others must keep their cash
      // whatever the seed. Cash has to be above 10000, so the row with exactly 10000 is spared.
      const bool robbed = possible && c.attitude <= 20 && draw + 20 >= 45;
      start(ACTFAINTED);
      game_->runActivityTimeSlice();
      EXPECT_EQ(game_->activity, 0);
      // A robbery leaves 1 and not 0.
      EXPECT_EQ(p.moneyValue[0], robbed ? 1 : c.cash);
      EXPECT_EQ(p.randomEvent, robbed ? 1 : 0);
      EXPECT_EQ(status(), robbed ? immersion("walletEvent") : ui("fainted"));
    }
  }
}

TEST_F(ActivityRestTest, FaintingWhileDrivingParksTheVehicleAndStaysOut) {
  Player& p = player();
  p.energy = 0;
  p.vehicleUsed = TRANSSCOOTER;
  at(SVSTAR, 10, 10, NORTH);
  map().action[0] = ANIMSCOOTER;
  start(ACTFAINTED);
  game_->runActivityTimeSlice();
  EXPECT_EQ(p.vehicleUsed, 0);
  // The scooter is left on the map in the cell where the player fell, and the player no longer
  // counts as driving.
  EXPECT_EQ(map().tileMapLayer3[10][10], 1019);
  EXPECT_EQ(game_->activity, ACTFAINTED);
  EXPECT_EQ(game_->activityFrame, 0);
  // The slice that parks the vehicle also gives its 36 energy, far below 200, so the faint goes
  // on.
  EXPECT_EQ(p.energy, 36);
}

// ---- The screens that borrow the beat ----

TEST_F(ActivityRestTest, TheNewsRevealsTheVoucherAtTheThirdSecond) {
  for (int promotion : {0, PROMOCINEMA}) {
    SCOPED_TRACE(promotion);
    // A bare panel with the one text field the slice writes to; setting the current panel to the
    // news is what sends the slice there, as no activity is started.
    auto news = std::make_shared<DisplayObject>();
    addText(*news, "promotionText");
    game_->newsPanel = news;
    game_->panel = NEWSPANEL;
    player().promotion = promotion;
    game_->newsCounter = 0;
    game_->activityFrame = 0;
    const int refusals = sound().count("Male1NoSound");
    slices(2);
    EXPECT_EQ(text(news, "promotionText"), immersion("waitVoucherOK"));
    EXPECT_EQ(game_->activityFrame, 0);
    slices(1);
    // The reveal happens once: the ticker stops with it, so later frames do not repeat the text or
    // the refusing voice.
    EXPECT_EQ(game_->activityFrame, -1);
    EXPECT_EQ(text(news, "promotionText"), immersion(promotion ? "voucherCinema" : "voucherNo"));
    EXPECT_EQ(sound().count("Male1NoSound"), refusals + (promotion ? 0 : 1));
  }
}

TEST_F(ActivityRestTest, TheCreditsChangeFaceSheetAndRestartTheRollEveryMinute) {
  auto credits = std::make_shared<DisplayObject>();
  auto roll = std::make_shared<DisplayObject>();
  // The roll is given the name by which the slice can find it among the panel's children.
  roll->name = "creditsRoll";
  roll->y = -1000;
  credits->addChild(roll);
  game_->creditsPanel = credits;
  game_->panel = CREDITSPANEL;
  game_->i = 0;
  game_->activityFrame = 0;
  game_->pngString.clear();
  // Fifty-nine slices must leave roll and face sheet alone, and the sixtieth changes both, which
  // at one slice a second is a minute.
  slices(59);
  EXPECT_EQ(game_->i, 59);
  EXPECT_EQ(roll->y, -1000);
  EXPECT_TRUE(game_->pngString.empty());
  slices(1);
  EXPECT_EQ(game_->i, 0);
  EXPECT_EQ(roll->y, 720);
  EXPECT_EQ(game_->pngString.rfind("NPC", 0), 0u);  // one of the four face sheets asked for
  EXPECT_EQ(minutes(), 9 * 60);                     // no activity, no time
}

}  // namespace
}  // namespace sv::testing_support
