// Hiring and promotion: who is taken on, at which rung, and who moves up.
#include "engine/SVGainwright.h"
#include "jobs/CareerTables.h"

namespace sv {

void SVGainwright::checkJobRequirement() {
  jobApplyOK = false;
  tempString1.clear();
  if (!myPlayer) return;
  Player& p = *myPlayer;
  const career::Employer* e = career::employerAt(p.building);
  if (!e) {
    // An application anywhere else still gets an answer on the status line.
    queryJob("noJobHere");
    return;
  }
  const char* rung1 = nullptr;
  const char* rung2 = nullptr;
  std::int32_t skill = p.*(e->skill);
  if (e->building == BMODELAGENCY) {
    const int height = 110 + p.strength;  // the visa is not asked here
    if (p.charisma < 50) {
      queryJob("modelNoCharisma");
      return;
    }
    if (height < 160) {
      queryJob("modelNoHeight");
      return;
    }
    rung1 = "traModelOK";
    rung2 = "modelOK";
  } else {
    if (p.workVisa < 2) {
      queryJob("noVisaJob");
      return;
    }
    switch (e->building) {
      case BADAGENCY:
        rung1 = "adClerkOK";
        rung2 = "accountExecOK1";
        break;
      case BLAWFIRM:
        rung1 = "lawClerkOK";
        rung2 = "lawyerOK";
        break;
      default:
        rung1 = "tailorOK";
        rung2 = "asstDesignOK";
        break;
    }
  }
  const bool second = skill >= 200000;
  p.job = e->firstJob + (second ? 1 : 0);
  jobApplyOK = true;
  queryJob(second ? rung2 : rung1);
}

void SVGainwright::checkPromotionRequirement() {
  jobPromotionOK = false;
  if (!myPlayer) return;
  Player& p = *myPlayer;
  const career::PromotionStep* s = career::promotionFrom(p.job);
  const career::Employer* e = career::employerOfJob(p.job);
  if (!s || !e) return;
  if (p.*(e->skill) < s->skillAtLeast) {
    queryJob(s->skillText);
  } else if (s->visaText && p.workVisa != 3) {
    queryJob(s->visaText);
  } else if (p.jobExperience < s->experienceAtLeast) {
    queryJob(s->experienceText);
  } else {
    p.job += 1;
    jobPromotionOK = true;
    queryJob(s->successText);
  }
}

}  // namespace sv
