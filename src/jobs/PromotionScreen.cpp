// The promotion screen: the five rungs of the employer's ladder with their
// monthly pay and what each asks, the player's own rung marked.
#include <array>
#include <string>

#include "engine/SVGainwright.h"
#include "jobs/CareerTables.h"
#include "jobs/JobScreens.h"
#include "platform/core/Log.h"
#include "platform/display/Keys.h"
#include "platform/text/TextField.h"

namespace sv {

namespace {

using job_screens::setText;
using job_screens::show;
using job_screens::shown;

constexpr char kAsk[] = "askForPromotion";
constexpr char kClose[] = "closePromotionPanel";
constexpr std::uint32_t kMarked = 0x125F78;

struct Row {
  const char* title;        // child: title with pay
  const char* requirement;  // child: requirement text
};
// Top row first.
constexpr std::array<Row, 5> kRows{{{"CEOText", "CEOSkillText"},
                                    {"directorText", "directorSkillText"},
                                    {"managerText", "managerSkillText"},
                                    {"executiveText", "executiveSkillText"},
                                    {"clerkText", "clerkSkillText"}}};

struct Ladder {
  int building;
  // Title and requirement IDs, top rung first; the bottom rung asks nothing.
  std::array<const char*, 5> titles;
  std::array<const char*, 4> requirements;
};
constexpr std::array<Ladder, 4> kLadders{{
    {BADAGENCY,
     {"CEOID", "directorID", "accManagerID", "accExecID", "clerkID"},
     {"adCEOReq", "adDirectorReq", "accManagerReq", "accExecReq"}},
    {BLAWFIRM,
     {"CEOID", "directorID", "partnerID", "lawyerID", "clerkID"},
     {"lawCEOReq", "lawDirectorReq", "partnerReq", "lawyerReq"}},
    {BMODELAGENCY,
     {"CEOID", "directorID", "superModelID", "modelJobID", "traineeID"},
     {"modelCEOReq", "modelDirectorReq", "superModelReq", "modelReq"}},
    {BFASHIONFIRM,
     {"CEOID", "directorID", "designerID", "asstDesignID", "tailorID"},
     {"fashionCEOReq", "fashionDirectorReq", "designerReq", "asstDesignReq"}},
}};

void colour(DisplayObject* screen, const char* name, std::uint32_t rgb) {
  if (auto* field = dynamic_cast<TextField*>(job_screens::part(screen, name))) field->setColor(0xFF000000u | rgb);
}

}  // namespace

void SVGainwright::showAskPromotionNow() {
  if (!myPlayer) return;
  const std::shared_ptr<DisplayObject> screen = runtime.screens.createClip("PromotionPanel");
  if (!screen) {
    log::line("promotion: no PromotionPanel layout");
    return;
  }
  // 1.
  removeDashboardPanel();
  // 2. Shown at once, no slide.
  panel = PROMOTIONPANEL;
  promotionPanel = screen;
  promotionPanel->name = "promotionPanel";
  runtime.stage->addChild(promotionPanel);
  DisplayObject* s = promotionPanel.get();
  // 3.
  for (const Row& r : kRows) colour(s, r.title, 0);
  // 4.
  queryJob("workVisa2");
  setText(s, "workVisa2", tempString1);
  queryJob("workVisa3");
  setText(s, "workVisa3", tempString1);
  // 5.
  const Player& p = *myPlayer;
  const career::Employer* e = career::employerAt(p.building);
  const Ladder* ladder = nullptr;
  for (const Ladder& l : kLadders)
    if (l.building == p.building) ladder = &l;
  if (e && ladder) {
    queryJob(e->nameID);
    setText(s, "titleText", tempString1);
    for (std::size_t n = 0; n < 5; ++n) {
      const int job = e->firstJob + 4 - static_cast<int>(n);
      // The rung's own week: the plan the pay is summed from.
      k = career::weekPay(job, career::weekOf(job));
      queryJob(ladder->titles[n]);
      tempString2 = tempString1;
      queryJob("monthlyPay");
      setText(s, kRows[n].title, tempString2 + "\n" + tempString1 + dollarText(k) + ")");
      if (n < 4) {
        queryJob(ladder->requirements[n]);
        setText(s, kRows[n].requirement, tempString1);
      } else {
        setText(s, kRows[n].requirement, "");
      }
      if (p.job == job) colour(s, kRows[n].title, kMarked);
    }
    show(s, "askPromotionButton", p.job != e->firstJob + 4);
  }
  // 6.
  job_screens::onPress(*this, s, "askPromotionButton", kAsk, &SVGainwright::askForPromotion);
  job_screens::onPress(*this, s, "closeButton", kClose, &SVGainwright::closePromotionPanel);
  const std::weak_ptr<DisplayObject> weakGame = weak_from_this();
  runtime.stage->addKeyListener(KeyEventType::Down, "runKeyboardUI", [weakGame](const KeyEvent& event) {
    if (const auto self = weakGame.lock()) static_cast<SVGainwright*>(self.get())->runKeyboardUI(event);
  });
  runtime.stage->setFocus(s);
}

void SVGainwright::removePromotionPanel() {
  DisplayObject* s = promotionPanel.get();
  if (!s) return;
  job_screens::offPress(s, "askPromotionButton", kAsk);
  job_screens::offPress(s, "closeButton", kClose);
  runtime.stage->removeKeyListener(KeyEventType::Down, "runKeyboardUI");
  job_screens::takeDown(*this, &SVGainwright::promotionPanel);
}

void SVGainwright::askForPromotion(const PointerEvent&) { askForPromotionNow(); }

void SVGainwright::askForPromotionNow() {
  if (!promotionPanel || panel != PROMOTIONPANEL || !shown(promotionPanel.get(), "askPromotionButton")) return;
  // 1.
  if (myProfile.soundOn) removeAnyLoopingSound();
  // 2-3.
  removePromotionPanel();
  runDashboardPanel();
  // 4.
  activityFrame = 0;
  activity = ACTASKPROMOTION;
  show(dashboardPanel.get(), "stopButton", true);
  activityTimeSlice = 4;
  totalTimeSlice = 4;
}

void SVGainwright::closePromotionPanel(const PointerEvent&) { closePromotionNow(); }

void SVGainwright::closePromotionNow() {
  if (!promotionPanel || panel != PROMOTIONPANEL) return;
  removePromotionPanel();
  runDashboardPanel();
}

void SVGainwright::runPromotionKeys(int code) {
  if (code == key::Enter)
    askForPromotionNow();
  else if (code == key::Space)
    closePromotionNow();
}

}  // namespace sv
