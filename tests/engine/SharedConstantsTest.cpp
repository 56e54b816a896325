/*
 * Pins the numbers behind the shared game constants, so that a slip in one of them fails a test
 * named after it. A table written through a macro pairs a constant's name and live value with the
 * number expected of it, and one parameterized test compares the two. Two further tests check
 * relations between families rather than single values: work activities against their tasks, and
 * district codes against the activity and building codes around them. The tables are read but not
 * changed, so the tests do not depend on the order they run in.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/SharedConstants.h"

namespace sv {
namespace {

// One row of the value table. CASE fills name and actual from the same macro argument, so the row
// for TILEWIDTH becomes {"grid", "TILEWIDTH", TILEWIDTH, 64} and the label cannot drift from the
// constant it describes.
struct ConstantCase {
  // Used in the failure message alone, to say which group a wrong constant belongs to.
  const char* family;
  // Doubles as the test's name, so it has to be unique in the table and made of letters, digits
  // and underscores.
  const char* name;
  std::int32_t actual;
  std::int32_t expected;
};

// Reads the constant unqualified, as game code inside namespace sv does.
#define CASE(family, NAME, value) \
  ConstantCase { family, #NAME, NAME, value }

// For every family: the first and the last code, and some between, chosen
// next to the numbers a family skips, where a slip would most likely hide.
const ConstantCase kCases[] = {
    CASE("grid", TILEWIDTH, 64),
    CASE("grid", TILEHEIGHT, 64),
    CASE("grid", TOTALTILEROW, 30),
    CASE("grid", TOTALTILECOL, 60),
    CASE("grid", TOTALPATH, 60),
    CASE("grid", TOTALCREATURE, 25),

    CASE("direction", NORTH, 1),
    CASE("direction", WEST, 4),
    CASE("direction", NORTHEAST, 5),
    CASE("direction", NORTHWEST, 8),

    CASE("anim", ANIMWALK, 1),
    CASE("anim", ANIMWORK, 3),
    CASE("anim", ANIMDANCE1, 7),
    CASE("anim", ANIMLUXCAR, 19),
    CASE("anim", ANIMHIT, 23),

    CASE("panel", MAINMENUPANEL, 1),
    CASE("panel", INTROPANEL, 9),
    CASE("panel", DASHBOARDPANEL, 11),
    CASE("panel", CONFIRMPANEL, 28),
    CASE("panel", TAXIPANEL, 30),
    CASE("panel", GAMEENDINGPANEL, 32),
    CASE("panel", OPTIONPANEL, 38),

    CASE("time slice and map scale", TIMESLICE, 15),
    CASE("time slice and map scale", SECTORPIXELY, 16),
    CASE("time slice and map scale", SECTORPIXELX, 16),

    CASE("district", SVSTAR, 201),
    CASE("district", SVFOREST, 206),
    CASE("district", SVPORT, 209),

    CASE("building", BBEACHRESORT, 1001),
    CASE("building", BBUSSTAR, 1014),
    CASE("building", BFLATOLDA, 1015),
    CASE("building", BGYMCLUB, 1039),
    CASE("building", BCAMPSITE, 1054),
    CASE("building", BBANK, 1064),
    CASE("building", BFERRY, 1074),
    CASE("building", UMUSEUM, 1075),
    CASE("building", BBAKERY, 1076),

    CASE("opening days", OPENEVERYDAY, 1),
    CASE("opening days", OPENWEEKDAY, 2),

    CASE("home cost", HOMEFLATRENT, 400),
    CASE("home cost", HOMECONDORENT, 1500),
    CASE("home cost", HOMEFLATBILL, 100),
    CASE("home cost", HOMETOWNHOUSEBILL, 800),

    CASE("fee", RATEBUSINESSSCHOOL, 1000),
    CASE("fee", RATETECHSCHOOL, 4000),
    CASE("fee", RATESPADAILY, 3000),
    CASE("fee", RATEINTERNET, 200),
    CASE("fee", MOVIETICKET, 400),
    CASE("fee", SHOWTICKET, 2000),

    CASE("activity", ACTSLEEP, 1),
    CASE("activity", ACTMUSHROOM, 30),
    CASE("activity", ACTBUYCLOTH, 33),
    CASE("activity", ACTLEAVECITY, 81),
    CASE("activity", ACTCLIENTMEETING, 102),
    CASE("activity", ACTPRODUCTIONMEETING, 107),
    CASE("activity", ACTSHOWMEETING, 141),
    CASE("activity", ACTPARTTIME, 155),

    CASE("job", JOBUNEMPLOYED, 0),
    CASE("job", JOBADCLERK, 1),
    CASE("job", JOBLAWCEO, 10),
    CASE("job", JOBTRAINEEMODEL, 16),
    CASE("job", JOBMODELCEO, 20),

    CASE("pay", PAYPARTTIME, 400),
    CASE("pay", PAYADCLERK, 400),
    CASE("pay", PAYADCEO, 6400),
    CASE("pay", PAYMODEL, 3200),
    CASE("pay", PAYMODELDIRECTOR, 3200),
    CASE("pay", PAYMODELCEO, 6400),

    CASE("work task", WORKCLIENTMEETING, 2),
    CASE("work task", WORKPRODUCTIONMEETING, 7),
    CASE("work task", WORKRESEARCHCASE, 11),
    CASE("work task", WORKSHOWMEETING, 41),
    CASE("work task", WORKCLIENTMEETINGSTART, 9),
    CASE("work task", WORKRUNAWAYSHOWSTART, 18),
    CASE("work task", WORKSHOWMEETINGSTART, 9),
    CASE("work task", WORKCLIENTMEETINGMAX, 240),
    CASE("work task", WORKCOURTSESSIONMAX, 120),
    CASE("work task", WORKSHOWMEETINGMAX, 480),

    CASE("class", CLASSMARKET, 1),
    CASE("class", CLASSIQ, 10),
    CASE("class", CLASSMODEL, 11),
    CASE("class", CLASSFORENSIC, 20),

    CASE("sickness and remedy", SICKNONE, 1),
    CASE("sickness and remedy", SICKFLU, 2),
    CASE("sickness and remedy", CHEMLINGZHI, 1),
    CASE("sickness and remedy", CHEMCRIMSON, 2),

    CASE("item", ITEMCASH, 1),
    CASE("item", ITEMGAINWRIGHT, 3),
    CASE("item", ITEMAPPLEZSTOCK, 9),
    CASE("item", ITEMLUXURYCAR, 19),
    CASE("item", ITEMMETH, 33),
    CASE("item", ITEMRAWOYSTER, 79),
    CASE("item", ITEMBEEFFRIEDRICE, 100),
    CASE("item", ITEMOYSTERSOUP, 139),
    CASE("item", ITEMCOFFEEPACKET, 146),
    CASE("item", ITEMWHISKEY, 163),
    CASE("item", ITEMCRIMSONTEA, 169),
    CASE("item", ITEMBAIT, 174),
    CASE("item", ITEMKATANA, 186),
    CASE("item", ITEMCAMERA, 196),

    CASE("transport", TRANSWALK, 1),
    CASE("transport", TRANSBUS, 2),
    CASE("transport", TRANSSCOOTER, 4),
    CASE("transport", TRANSLUXURYCAR, 7),
    CASE("fuel", SCOOTERMAXFUEL, 5000),
    CASE("fuel", SEDANCARMAXFUEL, 60000),
    CASE("fuel", LUXURYCARMAXFUEL, 80000),
    CASE("fuel", SCOOTERFUELUSAGE, 2),
    CASE("fuel", SEDANCARFUELUSAGE, 3),
    CASE("fuel", LUXURYCARFUELUSAGE, 4),

    CASE("news", NEWSPETTYCRIME, 1),
    CASE("news", NEWSHIGHCRIME, 18),
    CASE("news", NEWSCATFISH, 34),

    CASE("character", NPCSARAH, 1),
    CASE("character", NPCSAMUEL, 24),
    CASE("character", NPCCECILIA2, 31),
    CASE("character", NPCNUDE, 58),
    CASE("character", NPCMODEL1, 65),
    CASE("character", NPCCEOAD, 89),
    CASE("character", NPCCEOMODEL, 92),
    CASE("character", NPCCASHIER1, 97),
    CASE("character", NPCCAMPFIRE, 125),
    CASE("character", NPCWORKER1, 129),
    CASE("character", NPCTEEN6, 138),
    CASE("character", NPCINVESTIGATE, 199),
    CASE("character", NPCINFO, 201),
    CASE("character", NPCMIRROR1, 211),
    CASE("character", NPCTAXI3, 215),

    CASE("sound", SOUNDCITYAMBIENCE1, 1),
    CASE("sound", SOUNDDANCE, 8),
    CASE("sound", SOUNDCAR, 10),
    CASE("sound", SOUNDSHORE, 22),

    CASE("document", DOCTREND, 1),
    CASE("document", DOCCECILIA, 3),
    CASE("document", DOCMAFIA2, 5),

    CASE("voucher", PROMOSFC, 11),
    CASE("voucher", PROMOCINEMA, 16),
    CASE("voucher", PROMODANCE, 20),

    CASE("notice", NOTICEEEL, 1),
    CASE("notice", NOTICESOUP, 10),
    CASE("notice", NOTICECAT, 19),
};

#undef CASE

// Carries one row per test instance; no set-up is needed because the row already holds both
// numbers.
class SharedConstantValue : public ::testing::TestWithParam<ConstantCase> {};

// Runs once per row, so a wrong constant fails its own instance and the other rows are still
// checked.
TEST_P(SharedConstantValue, HasItsAgreedValue) {
  const ConstantCase& c = GetParam();
  EXPECT_EQ(c.actual, c.expected) << c.family << " " << c.name;
}

// The lambda names the instances after their constants, where GoogleTest would otherwise number
// them. Listing a constant twice would give two instances the same name, which GoogleTest refuses.
INSTANTIATE_TEST_SUITE_P(EveryFamily, SharedConstantValue, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<ConstantCase>& info) {
                           return std::string(info.param.name);
                         });

// A work-task activity is 100 plus the work task of the same name: the work
// screen starts the activity straight from the day's task code.
struct TaskPair {
  // The part both constants share, without the ACT or WORK prefix; it is shown when the pair does
  // not match.
  const char* name;
  std::int32_t activity;
  std::int32_t task;
};

// Token pasting builds both constants from one word: PAIR(CLIENTMEETING) reads ACTCLIENTMEETING
// and WORKCLIENTMEETING. A task whose two names are spelled differently does not compile here, so
// the pairing by name is checked before the numbers are.
#define PAIR(TASK) \
  TaskPair { #TASK, ACT##TASK, WORK##TASK }

// clang-format off
const TaskPair kTaskPairs[] = {
    PAIR(CLIENTMEETING),     PAIR(WRITEPROPOSAL),       PAIR(ACCOUNTMEETING),   PAIR(CREATIVEMEETING),
    PAIR(READPROPOSAL),      PAIR(PRODUCTIONMEETING),   PAIR(RESEARCHCASE),     PAIR(PREPARECASE),
    PAIR(COURTSESSION),      PAIR(PREPARECLOTH),        PAIR(DESIGNCLOTH),      PAIR(SUPPLIERMEETING),
    PAIR(RETAILMEETING),     PAIR(PHOTOSHOOTSESSION),   PAIR(RUNAWAYSHOW),      PAIR(CATWALKREHEARSAL),
    PAIR(PHYSICALTRAINING),  PAIR(PSYCHIATRISTSESSION), PAIR(SEWCLOTH),         PAIR(INVOICE),
    PAIR(SHOWMEETING),
};
// clang-format on

#undef PAIR

// The pairs have to be kept complete by hand: a new work task is not covered until it gets its own
// PAIR entry.
TEST(SharedConstants, EveryWorkTaskActivityIsHundredPlusItsTask) {
  for (const TaskPair& p : kTaskPairs) {
    // For example ACTPRODUCTIONMEETING is 107 and WORKPRODUCTIONMEETING is 7, so 107 == 100 + 7
    // holds.
    EXPECT_EQ(p.activity, 100 + p.task) << p.name;
  }
}

// The outdoors test is one comparison with the first building code, and a
// target code mixes activities, districts and buildings, so every district
// must lie above the activities and below the buildings.
TEST(SharedConstants, DistrictsLieBetweenActivitiesAndBuildings) {
  // The braced list only compiles while the nine constants share one type, since the loop deduces
  // a single element type from them.
  for (std::int32_t district : {SVSTAR, SVOLD, SVCOVE, SVSUBURB, SVPARK, SVFOREST, SVDOWNTOWN, SVMETRO, SVPORT}) {
    // ACTPARTTIME, 155, stands for the top of the activity codes. If an activity with a higher
    // code is added, it has to take this place or the test loses its meaning.
    EXPECT_GT(district, ACTPARTTIME) << district;
    // BBEACHRESORT, 1001, is the first building code, so with districts running from 201 to 209
    // both bounds hold with room to spare.
    EXPECT_LT(district, BBEACHRESORT) << district;
  }
}

}  // namespace
}  // namespace sv
