// Paying what the home costs, the tour that rents one, and moving into the
// townhouse: each slice's checks, money, texts and where the player stands.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ActivityFixture.h"

namespace sv::testing_support {
namespace {

// Payments settle in one slice, while renting a home and moving into the townhouse take four and
// change home and money only at the last. Each test sets debts, cash, hour and position, starts
// the activity and steps through it. During a tour the game keeps the word "checkingHouse" in a
// shared string; it tells a tour under way from one about to begin and so decides which checks
// apply and which refusal is shown. Every ending has to clear it, or the next tour would start as
// if half done.
class ActivityHousingTest : public ActivityFixture {
 protected:
  void SetUp() override {
    ActivityFixture::SetUp();
    game_->targetBuilding = BFLATOLDA;
  }
};

TEST_F(ActivityHousingTest, PayingRentAndBills) {
  struct Case {
    const char* name;
    bool bill;
    std::int64_t due, cash;
    int hour;
    const char* wantStatus;
    const char* wantSuffix;
    std::int64_t wantDue, wantCash;
    int wantMinutes;
    const char* wantFace;
  };
  // Exact cash is enough: 2500 pays 2500, while 4999 does not pay 5000. The row at 6 am fails both
  // on money and on the hour and expects the text about money, which fixes the order of the two
  // checks. The closed text takes its "8:00 am." from the fixture's opening hour of 8.
  const std::vector<Case> cases = {
      {"rent paid", false, 5000, 8000, 9, "pRentAct", "", 0, 3000, 15, ""},
      {"bills paid", true, 2500, 2500, 9, "pBillAct", "", 0, 0, 15, ""},
      {"too little for the rent", false, 5000, 4999, 9, "poorRent", "", 5000, 4999, 0, "disappointed"},
      {"too little wins before opening", true, 5000, 10, 6, "poorBill", "", 5000, 10, 0, "disappointed"},
      {"no rent owed", false, 0, 8000, 9, "noRent", "", 0, 8000, 0, ""},
      {"no bills owed", true, 0, 8000, 9, "noBill", "", 0, 8000, 0, ""},
      {"the office opens at 8", false, 5000, 8000, 7, "pRentC", " 8:00 am.", 5000, 8000, 0, "disappointed"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    closeFace();
    Player& p = player();
    p.hour = c.hour;
    p.minute = 0;
    // Only the debt under test is set and the other is 0, so an activity that read the wrong one
    // would answer that nothing is owed.
    p.dueRent = c.bill ? 0 : c.due;
    p.dueBill = c.bill ? c.due : 0;
    p.moneyValue[0] = c.cash;
    start(c.bill ? ACTPAYBILL : ACTPAYRENT);
    stopButton().visible = false;
    const int refusals = sound().count("Male1NoSound");
    game_->runActivityTimeSlice();
    EXPECT_EQ(game_->activity, 0);
    EXPECT_EQ(status(), ui(c.wantStatus) + c.wantSuffix);
    EXPECT_EQ(c.bill ? p.dueBill : p.dueRent, c.wantDue);
    EXPECT_EQ(p.moneyValue[0], c.wantCash);
    // A payment takes 15 minutes; a refusal leaves the clock alone whatever its reason.
    EXPECT_EQ(minutes(), c.hour * 60 + c.wantMinutes);
    EXPECT_EQ(face(), c.wantFace);
    if (c.due == 0) {
      EXPECT_EQ(sound().count("Male1NoSound"), refusals + 1);
    }
  }
}

TEST_F(ActivityHousingTest, ABillPaidOnTheLastOfTheEnergyIsPaidAndTheFaintStands) {
  Player& p = player();
  // Too little energy for the quarter hour, so payment and faint fall in the same slice. The debt
  // is cleared and 5000 - 3000 = 2000 stays, but the status line belongs to the faint and not to
  // the receipt.
  p.energy = 5;
  p.dueBill = 3000;
  p.moneyValue[0] = 5000;
  start(ACTPAYBILL);
  game_->runActivityTimeSlice();
  EXPECT_EQ(p.dueBill, 0);
  EXPECT_EQ(p.moneyValue[0], 2000);
  EXPECT_EQ(game_->activity, ACTFAINTED);
  EXPECT_EQ(game_->activityFrame, 0);
  EXPECT_EQ(status(), "Urgh...");
}

struct TourCase {
  const char* name;
  int building, home;
  std::int64_t cash;
  const char* wantStatus;
  std::int64_t wantCash;
  int wantHome;
};

TEST_F(ActivityHousingTest, AFourSliceTourRentsTheHome) {
  // The fee is 10000 and is charged only when another home is given up: 25000 becomes 15000 on a
  // move, a first home leaves 10000 as it was, and asking for the home already held changes
  // nothing but still ends with a happy face.
  const std::vector<TourCase> cases = {
      {"a first home costs nothing", BFLATOLDA, 0, 10000, "rHomeNew", 10000, BFLATOLDA},
      {"moving from the apartment pays the fee", BFLATOLDA, BAPARTMENT, 25000, "rHomeDone", 15000, BFLATOLDA},
      {"the condominium tour", BCONDOMINIUM, BFLATOLDA, 25000, "rHomeDone", 15000, BCONDOMINIUM},
      // The home already held is not sold again.
      {"renting the home one has", BCONDOMINIUM, BCONDOMINIUM, 25000, "rHomeSame", 25000, BCONDOMINIUM},
  };
  for (const TourCase& c : cases) {
    SCOPED_TRACE(c.name);
    closeFace();
    Player& p = player();
    p.hour = 10;
    p.minute = 0;
    p.home = c.home;
    p.moneyValue[0] = c.cash;
    p.energy = 1000;
    p.hunger = 2000;
    game_->targetBuilding = c.building;
    at(c.building, 24, 23, NORTH);
    // A leftover word from an earlier tour would make the first slice count as the middle of one
    // and skip the checks made at the counter.
    game_->tempString4.clear();
    start(ACTRENTHOME, 4);
    game_->runActivityTimeSlice();
    EXPECT_EQ(status(), ui("rHomeAct"));
    EXPECT_EQ(game_->tempString4, "checkingHouse");
    EXPECT_EQ(py(), 25);
    EXPECT_EQ(px(), 51);
    EXPECT_EQ(map().direction[0], SOUTH);
    // Home and money must stay as they were until the last slice, since a tour can be stopped or
    // refused on the way with nothing to pay back.
    EXPECT_EQ(p.home, c.home);
    game_->runActivityTimeSlice();
    EXPECT_EQ(py(), 11);
    EXPECT_EQ(px(), 51);
    game_->runActivityTimeSlice();
    EXPECT_EQ(px(), 8);
    EXPECT_EQ(p.moneyValue[0], c.cash);
    game_->runActivityTimeSlice();
    EXPECT_EQ(game_->activity, 0);
    EXPECT_EQ(minutes(), 11 * 60);
    EXPECT_EQ(py(), 16);
    EXPECT_EQ(px(), 8);
    EXPECT_EQ(p.home, c.wantHome);
    EXPECT_EQ(p.moneyValue[0], c.wantCash);
    EXPECT_EQ(status(), ui(c.wantStatus));
    EXPECT_EQ(face(), "happy");
    EXPECT_EQ(game_->currentTarget, 0);
    EXPECT_FALSE(stopButton().visible);
  }
}

TEST_F(ActivityHousingTest, TourRefusals) {
  struct Case {
    const char* name;
    std::int64_t dueRent, dueBill, cash;
    int hour, energy, hunger;
    bool touring;
    const char* wantStatus;
    const char* wantSuffix;
    const char* wantFace;
    int wantY, wantX;
  };
  // The first four rows are refused at the counter and the last three with the tour under way. The
  // same hour, 7, reads as too early at the counter and as too late on the tour. That late ending
  // leaves the player in the rooms at (11, 51), while tiredness and hunger lead back to (24, 23).
  // Cash of 9999 is refused although a first home charges nothing: the fee has to be at hand
  // anyway.
  const std::vector<Case> cases = {
      {"rent owed", 100, 0, 20000, 10, 1000, 2000, false, "payDueRent", "", "disappointed", 24, 23},
      {"bills owed", 0, 100, 20000, 10, 1000, 2000, false, "payDueBill", "", "disappointed", 24, 23},
      {"short of the fee", 0, 0, 9999, 10, 1000, 2000, false, "noTransport", "", "disappointed", 24, 23},
      {"before the office opens", 0, 0, 20000, 7, 1000, 2000, false, "rHomeEarly", " 8:00 am.", "disappointed", 24, 23},
      {"a tour into the night", 0, 0, 20000, 7, 1000, 2000, true, "rHomeLate", "", "disappointed", 11, 51},
      {"tired on the tour goes back to the counter", 0, 0, 20000, 10, 99, 2000, true, "tired", "", "tired", 24, 23},
      {"hungry on the tour", 0, 0, 20000, 10, 1000, 199, true, "hungry", "", "hungry", 24, 23},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    closeFace();
    Player& p = player();
    p.home = 0;
    p.dueRent = c.dueRent;
    p.dueBill = c.dueBill;
    p.moneyValue[0] = c.cash;
    p.hour = c.hour;
    p.minute = 0;
    p.energy = c.energy;
    p.hunger = c.hunger;
    at(BFLATOLDA, c.touring ? 11 : 24, c.touring ? 51 : 23, SOUTH);
    start(ACTRENTHOME, c.touring ? 2 : 4);
    // Stands in for the slices already run: with this word set and two slices left, the activity
    // takes itself to be halfway through.
    game_->tempString4 = c.touring ? "checkingHouse" : "";
    game_->runActivityTimeSlice();
    EXPECT_EQ(game_->activity, 0);
    EXPECT_EQ(status(), ui(c.wantStatus) + c.wantSuffix);
    EXPECT_EQ(face(), c.wantFace);
    EXPECT_EQ(minutes(), c.hour * 60);
    EXPECT_EQ(p.home, 0);
    EXPECT_EQ(p.moneyValue[0], c.cash);
    EXPECT_EQ(py(), c.wantY);
    EXPECT_EQ(px(), c.wantX);
    EXPECT_FALSE(stopButton().visible);
    EXPECT_TRUE(game_->tempString4.empty());
  }
}

// A home is let unfurnished, and furniture bought once moves along: the lease
// line says the rooms are bare, and where furniture is bought, only while none stands.
TEST_F(ActivityHousingTest, TheLeaseLineSaysWhenTheNewHomeIsBare) {
  for (const bool furnished : {false, true}) {
    SCOPED_TRACE(furnished ? "a bed bought and set" : "nothing bought");
    // A fresh set of unlocks for each pass, so the bed of one cannot furnish the other. The bed is
    // both owned and chosen when furnished.
    game_->myUnlock = std::make_shared<Unlock>();
    game_->myUnlock->bed1 = furnished;
    game_->myUnlock->bedChoice = furnished ? 1 : 0;
    Player& p = player();
    p.hour = 10;
    p.minute = 0;
    p.home = 0;
    p.moneyValue[0] = 10000;
    p.energy = 1000;
    p.hunger = 2000;
    game_->targetBuilding = BFLATOLDA;
    at(BFLATOLDA, 24, 23, NORTH);
    game_->tempString4.clear();
    start(ACTRENTHOME, 4);
    EXPECT_EQ(runUntilEnd(), 4);
    EXPECT_EQ(p.home, BFLATOLDA);
    EXPECT_EQ(status(), ui("rHomeNew") + (furnished ? std::string() : " " + ui("rHomeBare")));
  }
}

TEST_F(ActivityHousingTest, MovingIntoTheTownhouse) {
  Player& p = player();
  p.home = BFLATOLDA;
  p.moneyValue[0] = 30000;
  game_->targetBuilding = BTOWNHOUSEA;
  at(BTOWNHOUSEA, 26, 14, WEST);
  start(ACTSETHOME, 4);
  game_->runActivityTimeSlice();
  EXPECT_EQ(status(), ui("sHomeAct"));
  EXPECT_EQ(px(), 14);  // the papers are signed where the player stands
  // One slice has run already, so these three make four in all, which is the hour from 9:00 to
  // 10:00. The move costs 30000 - 20000 = 10000, the same as the fee for a rented home.
  EXPECT_EQ(runUntilEnd(), 3);
  EXPECT_EQ(p.home, BTOWNHOUSEA);
  EXPECT_EQ(p.moneyValue[0], 20000);
  EXPECT_EQ(status(), ui("sHomeDone"));
  EXPECT_EQ(map().direction[0], SOUTH);
  EXPECT_EQ(minutes(), 10 * 60);

  // Before 8 the agent is not there.
  closeFace();
  // The old home is put back so that the refusal comes from the hour and not from already living
  // in the townhouse.
  p.home = BFLATOLDA;
  p.hour = 7;
  start(ACTSETHOME, 4);
  game_->runActivityTimeSlice();
  EXPECT_EQ(status(), ui("sHomeEarly"));
  EXPECT_EQ(p.home, BFLATOLDA);
  EXPECT_EQ(p.moneyValue[0], 20000);
  EXPECT_EQ(face(), "disappointed");
}

TEST_F(ActivityHousingTest, AStoppedTourKeepsTheSlicesRunAndTheHome) {
  Player& p = player();
  p.home = BAPARTMENT;
  p.moneyValue[0] = 50000;
  at(BFLATOLDA, 24, 23, NORTH);
  start(ACTRENTHOME, 4);
  slices(2);
  // Stopping puts the player back at the counter and keeps the two quarter hours already spent,
  // but charges nothing and changes no home.
  game_->stopActivityNow();
  EXPECT_EQ(py(), 24);
  EXPECT_EQ(px(), 23);
  EXPECT_EQ(p.home, BAPARTMENT);
  EXPECT_EQ(p.moneyValue[0], 50000);
  EXPECT_EQ(minutes(), 9 * 60 + 30);
  // A new tour starts from the counter, not from where the last one stopped.
  closeFace();
  // At 7 the text tells the two states apart: a word left over from the stopped tour would give
  // the late refusal, so the early one shows that stopping cleared it.
  p.hour = 7;
  start(ACTRENTHOME, 4);
  game_->runActivityTimeSlice();
  EXPECT_EQ(status(), ui("rHomeEarly") + " 8:00 am.");
}

}  // namespace
}  // namespace sv::testing_support
