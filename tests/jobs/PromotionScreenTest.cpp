/*
 * Opens the promotion ladder at four kinds of employer and checks the pay, the highlighted rung,
 * the requirements and the ways out of the screen. The building and job must be set before
 * showAskPromotionNow, because the screen is built for them. Leaving by Space returns to the
 * dashboard, while asking closes the screen and begins a timed activity.
 */
#include <gtest/gtest.h>

#include "JobsFixture.h"

namespace sv::jobs_test {
namespace {

class PromotionScreenTest : public JobsTest {
 protected:
  DisplayObject* screen() { return g().promotionPanel.get(); }
  // The mask drops any bits above the RGB colour. A missing field gives 0xDEAD, which equals
  // neither the highlight 0x125F78 nor plain black, so it fails both expectations.
  std::uint32_t colourOf(const char* name) {
    auto* field = dynamic_cast<TextField*>(find(screen(), name));
    return field ? field->style().color & 0xFFFFFF : 0xDEAD;
  }
};

// Both name tables run from the top rung down, so row r is the same rung here, in kReqs and in a
// case's amounts. Row 4 is the clerk.
constexpr const char* kTitles[] = {"CEOText", "directorText", "managerText", "executiveText", "clerkText"};
constexpr const char* kReqs[] = {"CEOSkillText", "directorSkillText", "managerSkillText", "executiveSkillText",
                                 "clerkSkillText"};

TEST_F(PromotionScreenTest, EachLadderShowsItsRungsPayAndTheMarkedRung) {
  struct Case {
    int building, job;
    const char* name;
    int amounts[5];
    int marked;  // row of the player's rung
  } cases[] = {{BADAGENCY, JOBACCOUNTEXEC, "bigTree", {2048, 1024, 448, 224, 160}, 3},
               {BLAWFIRM, JOBLAWCLERK, "yinYang", {1920, 960, 480, 240, 160}, 4},
               {BMODELAGENCY, JOBSUPERMODEL, "glitzModel", {1280, 1024, 1280, 512, 128}, 2},
               {BFASHIONFIRM, JOBFASHIONDIRECTOR, "GAApparel", {1280, 640, 512, 320, 160}, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    player().building = c.building;
    player().job = c.job;
    g().showAskPromotionNow();
    ASSERT_NE(screen(), nullptr);
    EXPECT_EQ(g().panel, PROMOTIONPANEL);
    // The dashboard may be gone or merely taken off the stage; either will do.
    EXPECT_TRUE(!g().dashboardPanel || !g().dashboardPanel->parent());
    EXPECT_EQ(textIn(screen(), "titleText"), jobText(c.name));
    for (int r = 0; r < 5; ++r) {
      const std::string t = textIn(screen(), kTitles[r]);
      EXPECT_NE(t.find(jobText("monthlyPay") + std::to_string(c.amounts[r]) + ".00)"), std::string::npos) << t;
      EXPECT_EQ(colourOf(kTitles[r]), r == c.marked ? 0x125F78u : 0u) << r;
      // The lowest rung has no requirement to show, so its field is empty.
      EXPECT_EQ(textIn(screen(), kReqs[r]).empty(), r == 4) << r;
    }
    EXPECT_EQ(textIn(screen(), "workVisa2"), jobText("workVisa2"));
    EXPECT_TRUE(shownIn(screen(), "askPromotionButton"));
    pressKey(key::Space);
    EXPECT_EQ(screen(), nullptr);
    EXPECT_EQ(g().panel, DASHBOARDPANEL);
    EXPECT_EQ(g().activity, 0);
  }
}

TEST_F(PromotionScreenTest, ACEOSeesNoAskButtonAndEnterDoesNothing) {
  player().building = BLAWFIRM;
  player().job = JOBLAWCEO;
  g().showAskPromotionNow();
  ASSERT_NE(screen(), nullptr);
  EXPECT_FALSE(shownIn(screen(), "askPromotionButton"));
  EXPECT_EQ(colourOf("CEOText"), 0x125F78u);
  // Without the ask button Enter must not start a request, and the screen stays up until Space
  // closes it.
  pressKey(key::Enter);
  EXPECT_NE(screen(), nullptr);
  EXPECT_EQ(g().activity, 0);
  pressKey(key::Space);
  EXPECT_EQ(screen(), nullptr);
}

TEST_F(PromotionScreenTest, AskingClosesTheScreenAndStartsTheFourSliceRequest) {
  player().building = BADAGENCY;
  player().job = JOBADCLERK;
  // The clock is noted because pressing the button just sets up four slices; neither time nor job
  // may have changed yet.
  const int hour = player().hour, minute = player().minute;
  g().showAskPromotionNow();
  ASSERT_TRUE(press(screen(), "askPromotionButton"));
  EXPECT_EQ(screen(), nullptr);
  EXPECT_EQ(g().activity, ACTASKPROMOTION);
  EXPECT_EQ(g().activityTimeSlice, 4);
  EXPECT_EQ(g().totalTimeSlice, 4);
  EXPECT_NE(g().dashboardPanel, nullptr);
  EXPECT_EQ(player().job, JOBADCLERK);
  EXPECT_EQ(player().hour * 60 + player().minute, hour * 60 + minute);
}

}  // namespace
}  // namespace sv::jobs_test
