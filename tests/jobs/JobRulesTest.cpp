/*
 * Checks the two rule functions of the career ladders, hiring by the building the player stands in
 * and promotion by the job already held. Each table row loads the player's skill, visa and other
 * attributes, makes one call and compares the resulting job, the success flag and the verdict left
 * in tempString1. All verdicts are compared by their ID in the job list, so the wording can change
 * without touching the tables.
 */
#include <gtest/gtest.h>

#include "JobsFixture.h"

namespace sv::jobs_test {
namespace {

// On a refusal the expected job is 0, as each case starts unemployed.
struct HireCase {
  const char* name;
  int building;
  int visa;
  int skill;  // the employer's ladder skill
  int charisma, strength;
  bool hired;
  int job;
  const char* text;
};

class HiringTest : public JobsTest {};

TEST_F(HiringTest, EachEmployerHiresBySkillAttributeAndVisa) {
  // The ad, law and fashion firms refuse a visa below 2; the model agency takes even visa 0 but
  // wants charisma 50 and strength 50. Charisma is judged before height, and height follows
  // strength: 49 counts as 159 cm and fails, 50 as 160 cm and passes. Skill 200000 opens the
  // second rung at the ad agency, and even 1000000 hires no higher.
  const HireCase cases[] = {
      {"ad agency, skill just short of rung 2", BADAGENCY, 2, 199999, 0, 0, true, JOBADCLERK, "adClerkOK"},
      {"ad agency, skill for rung 2", BADAGENCY, 2, 200000, 0, 0, true, JOBACCOUNTEXEC, "accountExecOK1"},
      {"ad agency, no skill hires above rung 2", BADAGENCY, 3, 1000000, 0, 0, true, JOBACCOUNTEXEC, "accountExecOK1"},
      {"law firm, clerk", BLAWFIRM, 2, 0, 0, 0, true, JOBLAWCLERK, "lawClerkOK"},
      {"law firm, lawyer", BLAWFIRM, 3, 250000, 0, 0, true, JOBLAWLAWYER, "lawyerOK"},
      {"fashion firm, tailor", BFASHIONFIRM, 2, 10, 0, 0, true, JOBTAILOR, "tailorOK"},
      {"fashion firm, assistant designer", BFASHIONFIRM, 2, 200000, 0, 0, true, JOBASSISTANTDESIGN, "asstDesignOK"},
      {"ad agency, visa 1", BADAGENCY, 1, 500000, 0, 0, false, 0, "noVisaJob"},
      {"law firm, visa 0", BLAWFIRM, 0, 0, 0, 0, false, 0, "noVisaJob"},
      {"model agency, charisma 49", BMODELAGENCY, 2, 0, 49, 40, false, 0, "modelNoCharisma"},
      {"model agency, charisma 49 and tall", BMODELAGENCY, 2, 0, 49, 90, false, 0, "modelNoCharisma"},
      {"model agency, 159 cm", BMODELAGENCY, 2, 0, 50, 49, false, 0, "modelNoHeight"},
      {"model agency, 160 cm", BMODELAGENCY, 2, 0, 50, 50, true, JOBTRAINEEMODEL, "traModelOK"},
      {"model agency ignores the visa", BMODELAGENCY, 0, 200000, 80, 60, true, JOBMODEL, "modelOK"},
      {"not an employer", BNEWSPAPER, 3, 900000, 90, 90, false, 0, "noJobHere"},
  };
  for (const HireCase& c : cases) {
    SCOPED_TRACE(c.name);
    Player& p = player();
    // The previous case may have hired the player, which would spoil the expected 0 of a refusal.
    p.job = 0;
    p.building = c.building;
    p.workVisa = c.visa;
    // Setting all four skills alike spares the table from saying which one an employer reads.
    p.marketingSP = p.lawSP = p.fashionSP = p.modellingSP = c.skill;
    p.charisma = c.charisma;
    p.strength = c.strength;
    // Starts as the opposite of the expected answer, so the case passes only if the call really
    // writes the flag.
    g().jobApplyOK = !c.hired;
    g().checkJobRequirement();
    EXPECT_EQ(g().jobApplyOK, c.hired);
    EXPECT_EQ(p.job, c.job);
    // Every verdict, refusals included, reaches the status line with words.
    EXPECT_FALSE(g().tempString1.empty());
    EXPECT_EQ(g().tempString1, jobText(c.text));
  }
}

// On a refusal the job afterwards equals the job before.
struct PromoCase {
  const char* name;
  int job;
  int skill, visa, experience;
  bool granted;
  int jobAfter;
  const char* text;
};

TEST_F(HiringTest, PromotionIsGrantedOrRefusedByTheFirstFailingTest) {
  // Skill is tested before the rest: the law clerk with 150000 and only 10 experience hears about
  // skill. Limits are inclusive, so an account executive passes with 100 experience and fails with
  // 99. A promotion climbs a single rung however high the skill, as the tailor with 500000 shows.
  // Visa 3 is asked at certain steps only; the ad director becomes CEO with visa 2.
  const PromoCase cases[] = {
      {"exec without visa 3", JOBACCOUNTEXEC, 400000, 2, 100, false, JOBACCOUNTEXEC, "workVisa3No"},
      {"exec with visa 3", JOBACCOUNTEXEC, 400000, 3, 100, true, JOBACCOUNTMANAGER, "accountManagerPromo"},
      {"exec one point short", JOBACCOUNTEXEC, 400000, 3, 99, false, JOBACCOUNTEXEC, "marketingNoJobXPHR"},
      {"tailor moves one rung only", JOBTAILOR, 500000, 2, 60, true, JOBASSISTANTDESIGN, "asstDesignPromo"},
      {"assistant designer needs no visa", JOBASSISTANTDESIGN, 400000, 2, 100, true, JOBFASHIONDESIGN, "designerPromo"},
      {"designer needs visa 3", JOBFASHIONDESIGN, 600000, 2, 200, false, JOBFASHIONDESIGN, "workVisa3NoCEO"},
      {"skill is tested first", JOBLAWCLERK, 150000, 2, 10, false, JOBLAWCLERK, "law20SP"},
      {"lawyer short of experience asks the CEO", JOBLAWLAWYER, 400000, 3, 50, false, JOBLAWLAWYER, "lawNoJobXPCEO"},
      {"director to CEO", JOBADDIRECTOR, 800000, 2, 400, true, JOBADCEO, "adCEOPromo"},
      {"supermodel needs visa 3", JOBSUPERMODEL, 600000, 2, 300, false, JOBSUPERMODEL, "workVisa3NoCEO"},
      {"model director to CEO", JOBMODELDIRECTOR, 800000, 3, 400, true, JOBMODELCEO, "modelCEOPromo"},
      {"trainee short of skill", JOBTRAINEEMODEL, 199999, 3, 400, false, JOBTRAINEEMODEL, "pose20SP"},
  };
  for (const PromoCase& c : cases) {
    SCOPED_TRACE(c.name);
    Player& p = player();
    p.job = c.job;
    p.marketingSP = p.lawSP = p.fashionSP = p.modellingSP = c.skill;
    p.workVisa = c.visa;
    p.jobExperience = c.experience;
    g().checkPromotionRequirement();
    EXPECT_EQ(g().jobPromotionOK, c.granted);
    EXPECT_EQ(p.job, c.jobAfter);
    EXPECT_EQ(g().tempString1, jobText(c.text));
    EXPECT_FALSE(g().tempString1.empty());
    EXPECT_EQ(p.jobExperience, c.experience);  // a promotion keeps the career's experience
  }
}

TEST_F(HiringTest, ACEOOrAnUnemployedPlayerHasNoStepAndNoText) {
  // Job 0 is the unemployed player; the others are the tops of the four ladders.
  for (const int job : {0, JOBADCEO, JOBLAWCEO, JOBFASHIONCEO, JOBMODELCEO}) {
    player().job = job;
    // Skill, experience and visa are all ample, so the missing next rung is the only reason left
    // for no promotion.
    player().marketingSP = player().lawSP = player().fashionSP = player().modellingSP = 1000000;
    player().jobExperience = 1000;
    player().workVisa = 3;
    // A marker text, to show that the call leaves the old verdict in place instead of writing or
    // clearing one.
    g().tempString1 = "untouched";
    g().checkPromotionRequirement();
    EXPECT_FALSE(g().jobPromotionOK);
    EXPECT_EQ(player().job, job);
    EXPECT_EQ(g().tempString1, "untouched");
  }
}

// Also covers verdicts that no case above reaches, such as marketing80SP and lawCEOPromo, whose
// absence would otherwise go unnoticed.
TEST_F(HiringTest, EveryVerdictTextOfTheLaddersIsInTheJobList) {
  for (const char* id :
       {"adClerkOK",      "accountExecOK1", "lawClerkOK",      "lawyerOK",          "tailorOK",  "asstDesignOK",
        "traModelOK",     "modelOK",        "modelNoCharisma", "modelNoHeight",     "noVisaJob", "noJobHere",
        "marketing20SP",  "marketing80SP",  "law40SP",         "fashion60SP",       "pose80SP",  "workVisa3No",
        "workVisa3NoCEO", "poseNoJobXPCEO", "lawCEOPromo",     "modelDirectorPromo"}) {
    SCOPED_TRACE(id);
    EXPECT_FALSE(jobText(id).empty());
  }
}

}  // namespace
}  // namespace sv::jobs_test
