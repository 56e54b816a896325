// The checklist: the journal's hub, five lines on what to do next, chosen
// from the player's state when the page lands.
#include <string>

#include "engine/AreaNames.h"
#include "home/HomeLayout.h"
#include "journal/JournalFrame.h"

namespace sv {

namespace {

// The number of this page in the journal. Opening, wiring and closing must all pass the same one.
constexpr int kIndex = 0;

// A career takes five job codes in a row, so the code of its lowest post is enough: first = 6
// covers 6 to 10.
bool inJobs(int job, int first) { return job >= first && job <= first + 4; }

// The employer's call to work, the start time and where to go.
std::string workLine(SVGainwright& game, const Player& p, int startHour) {
  const int job = p.job;
  // Needs a day from 1 to 5. showCheckListText tests this before it calls; day 0 would index far
  // outside the schedule.
  const int task = p.jobSchedule[static_cast<std::size_t>(p.day - 1)];
  std::string employer;
  if (inJobs(job, JOBADCLERK)) employer = "wBigTree";
  // Court sessions take place away from the law firm, so that one task names another place.
  if (inJobs(job, JOBLAWCLERK)) employer = task == WORKCOURTSESSION ? "wCHall" : "wYinYang";
  if (inJobs(job, JOBTRAINEEMODEL)) employer = "wGlitz";
  if (inJobs(job, JOBTAILOR)) employer = "wGA";

  std::string where;
  switch (task) {
    case WORKINVOICE:
    case WORKRESEARCHCASE:
      where = "wDeskCle";
      break;
    case WORKWRITEPROPOSAL:
      where = "wDeskExec";
      break;
    case WORKCREATIVEMEETING:
    case WORKACCOUNTMEETING:
    case WORKCLIENTMEETING:
    case WORKPRODUCTIONMEETING:
    case WORKSUPPLIERMEETING:
    case WORKRETAILMEETING:
    case WORKSHOWMEETING:
      where = "wMeeting";
      break;
    // The same task is done in different rooms depending on the post, so the job decides here and
    // for preparing a case.
    case WORKREADPROPOSAL:
      where = job == JOBACCOUNTMANAGER ? "wDeskMan" : "wDeskRoom";
      break;
    case WORKPREPARECASE:
      where = job == JOBLAWLAWYER ? "wDeskLaw" : job == JOBLAWPARTNER ? "wDeskPat" : "wDeskRoom";
      break;
    case WORKCOURTSESSION:
      where = "wCourt";
      break;
    case WORKSEWCLOTH:
      where = "wTailor";
      break;
    case WORKPREPARECLOTH:
    case WORKDESIGNCLOTH:
      where = "wTable";
      break;
    case WORKPHOTOSHOOTSESSION:
      where = "wPhoto";
      break;
    case WORKPHYSICALTRAINING:
      where = "wTrainer";
      break;
    case WORKCATWALKREHEARSAL:
      where = "wCatwalk";
      break;
    case WORKRUNAWAYSHOW:
      where = "wRunway";
      break;
    case WORKPSYCHIATRISTSESSION:
      where = "wPsy";
      break;
    default:
      break;
  }
  // Without this, a job outside the four careers would show whatever text was read last.
  game.tempString1.clear();
  if (!employer.empty()) game.queryJournal(employer, 0);
  std::string line = game.tempString1 + " ";
  // The hour is today's: a player hired late in the morning is still expected today.
  line +=
      startHour <= 12 ? std::to_string(startHour) + ":00 am today." : std::to_string(startHour - 12) + ":00 pm today.";
  // With a start at 9, nothing is added during hour 9. From hour 10 the line says late if no work
  // was done yet, or resume if some was.
  if (p.hour > startHour) {
    game.tempString1.clear();
    game.queryJournal(p.jobTime == 0 ? "wLate" : "wResume", 0);
    line += " " + game.tempString1;
  }
  // A task the switch does not list leaves this empty, and the line then ends without a place.
  if (!where.empty()) {
    game.tempString1.clear();
    game.queryJournal(where, 0);
    line += " " + game.tempString1;
  }
  return line;
}

// The hour today's task's workplace closes, from the building list; 24 when
// the list does not say.
int workplaceCloseHour(const SVGainwright& game, const Player& p) {
  const int job = p.job;
  const int task = p.jobSchedule[static_cast<std::size_t>(p.day - 1)];
  int building = 0;
  if (inJobs(job, JOBADCLERK)) building = BADAGENCY;
  // The closing hour that counts is that of the building where the task is done, so a court
  // session follows the city hall.
  if (inJobs(job, JOBLAWCLERK)) building = task == WORKCOURTSESSION ? BCITYHALL : BLAWFIRM;
  if (inJobs(job, JOBTRAINEEMODEL)) building = BMODELAGENCY;
  if (inJobs(job, JOBTAILOR)) building = BFASHIONFIRM;
  // The building list identifies its records by the name of the constant, not its number, so the
  // code is turned into that name first. An empty name skips the search and leaves 24.
  const std::string name = areaConstantName(building);
  int close = 24;
  for (int n = 0; n < game.totalBuilding && !name.empty(); ++n) {
    const pugi::xml_node record = game.dataRecord(game.buildingXML, n);
    if (name != record.child("ID").child_value()) continue;
    const std::string hour = record.child("closeHour").child_value();
    // Only one or two plain digits are accepted, which keeps std::stoi from throwing: "22" is
    // used, while an empty field or "9pm" leaves the hour as it was.
    if (!hour.empty() && hour.find_first_not_of("0123456789") == std::string::npos && hour.size() <= 2)
      close = std::stoi(hour);
  }
  return close;
}

// Returns a copy, so the next query into tempString1 cannot change a text already fetched.
std::string text(SVGainwright& game, const char* id) {
  game.tempString1.clear();  // a missing text shows nothing, not the last one read
  game.queryJournal(id, 0);
  return game.tempString1;
}

}  // namespace

// The page sound is played only if the journal page really opened.
void SVGainwright::runCheckListPanel() {
  if (!journal::open(*this, kIndex)) return;
  journal::pageTurn(*this);
}

// Fills the page from top to bottom, each section picking one text ID from the player's state, and
// wires the buttons last. It does nothing without the panel or a player.
void SVGainwright::showCheckListText() {
  if (!checkListPanel || !myPlayer) return;
  const DisplayObject* clip = checkListPanel.get();
  Player& p = *myPlayer;
  journal::setText(clip, "titleText", text(*this, "cListID"));
  journal::setText(clip, "objTitle", text(*this, "objID"));
  journal::setText(clip, "taskTitle", text(*this, "taskID"));
  journal::setText(clip, "sideTitle", text(*this, "sideID"));
  journal::setText(clip, "homeTitle", text(*this, "home1ID"));

  // The objective.
  const char* objective = "gainwrightOK";
  // The first match wins: a pending talk comes before the missing trend paper, and that comes
  // before the wealth goals. The default remains when wealthStatus is none of 0, 1 and 2.
  if (p.dialogHook == 997 || p.dialogHook == 999)
    objective = "talkMadJ";
  else if (p.documentID[DOCTREND - 1] == 0)
    objective = "getTrend";
  else if (p.wealthStatus == 0)
    objective = "p100K";
  else if (p.wealthStatus == 1)
    objective = "p1M";
  else if (p.wealthStatus == 2)
    objective = "p10M";
  journal::setText(clip, "NPCText", text(*this, objective));

  // Today's work.
  std::string task;
  if (p.job == JOBUNEMPLOYED) {
    task = text(*this, p.genetic == 3 ? "aGA" : p.genetic == 4 ? "aYinYang" : "aBigTree");
  } else if (p.day >= 1 && p.day <= 5) {
    // Must run before the tests below, since they read the maxJobTime and j it sets; j is the
    // start hour given to workLine. Being done is tested before being closed, so a finished task
    // still reads as done in the evening.
    setMaxJobTime();
    // Once the workplace has closed, what was not done today stays undone.
    task = p.jobTime >= maxJobTime                  ? text(*this, "wDone")
           : p.hour >= workplaceCloseHour(*this, p) ? text(*this, "wOver")
                                                    : workLine(*this, p, j);
  } else {
    // On other days there is no task to announce, so the line speaks of the career as a whole.
    const char* career = inJobs(p.job, JOBADCLERK)        ? "cBusiness"
                         : inJobs(p.job, JOBLAWCLERK)     ? "cLaw"
                         : inJobs(p.job, JOBTRAINEEMODEL) ? "cModel"
                                                          : "cFashion";
    task = text(*this, career);
  }
  journal::setText(clip, "fullJobText", task);

  // The notice board's side job. Every job board is open to a newcomer, so the
  // line is never held back until Radizidev has been met.
  std::string side = " ";
  // An errand in this range hides the notice board's own state. Values that no branch covers, such
  // as 50, leave the line blank.
  if (p.errandHook >= 201 && p.errandHook <= 203)
    side = text(*this, "madamZue");
  else if (p.noticeBoard == 0)
    side = text(*this, "noticeNo");
  else if (p.noticeBoard >= 1 && p.noticeBoard <= 19)
    side = text(*this, ("notice" + std::to_string(p.noticeBoard)).c_str());
  else if (p.noticeBoard == 100)
    side = text(*this, "notice100");
  journal::setText(clip, "noticeText", side);

  // The part-time shift.
  const char* shift = "ptGone";
  // The tests run from shift not yet revealed, to no building set, to shift still ahead. With a
  // beginning at 17, the place is still named during hour 17; from hour 18 the default "ptGone"
  // stays.
  if (p.partTimeReveal == 0) {
    shift = "ptSearch";
  } else if (p.partTimeBuilding == 0) {
    shift = "ptDone";
  } else if (p.hour <= p.partTimeBegin) {
    switch (p.partTimeBuilding) {
      case BFASTFOODOLD:
        shift = "ptReveal1";
        break;
      case BBISTRO:
        shift = "ptReveal2";
        break;
      case BFASTFOODSTAR:
        shift = "ptReveal3";
        break;
      case BDINER:
        shift = "ptReveal4";
        break;
      case BFASTFOODMETRO:
        shift = "ptReveal5";
        break;
      case BSUSHI:
        shift = "ptReveal6";
        break;
      case BFASTFOODPARK:
        shift = "ptReveal7";
        break;
      default:
        shift = "ptSearch";
        break;
    }
  }
  journal::setText(clip, "partJobText", text(*this, shift));

  // The home.
  const char* home = p.home == 0                             ? "rentHome"
                     : p.dueRent > 10000                     ? "payRent"
                     : p.dueBill > 5000                      ? "payBill"
                     : myUnlock && home::bareHome(*myUnlock) ? "bareHome"
                                                             : "customHome";
  // The most pressing need was chosen above: no home, then rent over 10,000, then bills over
  // 5,000, then an empty home. A rent of exactly 10,000 does not count yet. Without unlock data
  // the line falls through to "customHome".
  journal::setText(clip, "home1Text", text(*this, home));

  journal::wire(*this, kIndex);
}

void SVGainwright::removeCheckListPanel() { journal::close(*this, kIndex); }

}  // namespace sv
