/*
 * Holds the fixed data of the four career ladders and the four schools, and answers lookups on it
 * by building, job, task or class code. The tables are constexpr, so the pointers handed out stay
 * valid for the whole run and nobody frees them; a code with no row gives nullptr, which callers
 * must test. Jobs tie the tables together: a job leads to its rung, the rung to its employer and
 * its pay, and the same job number picks a row of the week plan. The pay functions combine these,
 * going from a week's tasks to the activity each stands for and the pay of its slices.
 */
#include "jobs/CareerTables.h"

#include <array>

#include "engine/SharedConstants.h"

namespace sv::career {

namespace {

// The second column is the job on the building's first rung in kRungs. The skill is a pointer to a
// Player member, so one piece of code can read the right skill for whichever employer was found.
// The ID text and number beside it match those of the same skill in kSchools.
constexpr std::array<Employer, 4> kEmployers{{
    {BADAGENCY, JOBADCLERK, &Player::marketingSP, "marketID", 2, "bigTree"},
    {BLAWFIRM, JOBLAWCLERK, &Player::lawSP, "lawID", 4, "yinYang"},
    {BFASHIONFIRM, JOBTAILOR, &Player::fashionSP, "fashionID", 3, "GAApparel"},
    {BMODELAGENCY, JOBTRAINEEMODEL, &Player::modellingSP, "modelID", 3, "glitzModel"},
}};

// The model agency's rungs do not double: its director earns less than the
// supermodel below. Kept as the agency pays it.
constexpr std::array<Rung, 20> kRungs{{
    {JOBADCLERK, BADAGENCY, 1, PAYADCLERK, "jFileClerk"},
    {JOBACCOUNTEXEC, BADAGENCY, 2, PAYACCOUNTEXEC, "jAccExec"},
    {JOBACCOUNTMANAGER, BADAGENCY, 3, PAYACCOUNTMANAGER, "jAccManager"},
    {JOBADDIRECTOR, BADAGENCY, 4, PAYADDIRECTOR, "jDAd"},
    {JOBADCEO, BADAGENCY, 5, PAYADCEO, "jCEOAd"},
    {JOBLAWCLERK, BLAWFIRM, 1, PAYLAWCLERK, "jLawClerk"},
    {JOBLAWLAWYER, BLAWFIRM, 2, PAYLAWLAWYER, "jLawyer"},
    {JOBLAWPARTNER, BLAWFIRM, 3, PAYLAWPARTNER, "jPartner"},
    {JOBLAWDIRECTOR, BLAWFIRM, 4, PAYLAWDIRECTOR, "jDLaw"},
    {JOBLAWCEO, BLAWFIRM, 5, PAYLAWCEO, "jCEOLaw"},
    {JOBTAILOR, BFASHIONFIRM, 1, PAYTAILOR, "jTailor"},
    {JOBASSISTANTDESIGN, BFASHIONFIRM, 2, PAYASSISTANTDESIGN, "jAsstDesign"},
    {JOBFASHIONDESIGN, BFASHIONFIRM, 3, PAYFASHIONDESIGN, "jDesigner"},
    {JOBFASHIONDIRECTOR, BFASHIONFIRM, 4, PAYFASHIONDIRECTOR, "jDFashion"},
    {JOBFASHIONCEO, BFASHIONFIRM, 5, PAYFASHIONCEO, "jCEOFashion"},
    {JOBTRAINEEMODEL, BMODELAGENCY, 1, PAYTRAINEE, "jTraModel"},
    {JOBMODEL, BMODELAGENCY, 2, PAYMODEL, "jModel"},
    {JOBSUPERMODEL, BMODELAGENCY, 3, PAYSUPERMODEL, "jSuperModel"},
    {JOBMODELDIRECTOR, BMODELAGENCY, 4, PAYMODELDIRECTOR, "jDModel"},
    {JOBMODELCEO, BMODELAGENCY, 5, PAYMODELCEO, "jCEOModel"},
}};

// One row for each rung that has another above it, so the four CEO jobs have none. The fourth
// column is null in most rows and must be tested before it is used as text. The closing flag goes
// with the texts: true where they end in CEO, false where they do not, so change them together.
constexpr std::array<PromotionStep, 16> kSteps{{
    {JOBADCLERK, 200000, "marketing20SP", nullptr, 50, "marketingNoJobXPHR", "accountExecPromo", false},
    {JOBACCOUNTEXEC, 400000, "marketing40SP", "workVisa3No", 100, "marketingNoJobXPHR", "accountManagerPromo", false},
    {JOBACCOUNTMANAGER, 600000, "marketing60SP", nullptr, 200, "marketingNoJobXPCEO", "adDirectorPromo", true},
    {JOBADDIRECTOR, 800000, "marketing80SP", nullptr, 400, "marketingNoJobXPCEO", "adCEOPromo", true},
    {JOBLAWCLERK, 200000, "law20SP", nullptr, 50, "lawNoJobXPHR", "lawyerPromo", false},
    {JOBLAWLAWYER, 400000, "law40SP", "workVisa3NoCEO", 100, "lawNoJobXPCEO", "partnerPromo", true},
    {JOBLAWPARTNER, 600000, "law60SP", nullptr, 200, "lawNoJobXPCEO", "lawDirectorPromo", true},
    {JOBLAWDIRECTOR, 800000, "law80SP", nullptr, 400, "lawNoJobXPCEO", "lawCEOPromo", true},
    {JOBTAILOR, 200000, "fashion20SP", nullptr, 50, "fashionNoJobXPHR", "asstDesignPromo", false},
    {JOBASSISTANTDESIGN, 400000, "fashion40SP", nullptr, 100, "fashionNoJobXPHR", "designerPromo", false},
    {JOBFASHIONDESIGN, 600000, "fashion60SP", "workVisa3NoCEO", 200, "fashionNoJobXPCEO", "fashionDirectorPromo", true},
    {JOBFASHIONDIRECTOR, 800000, "fashion80SP", nullptr, 400, "fashionNoJobXPCEO", "fashionCEOPromo", true},
    {JOBTRAINEEMODEL, 200000, "pose20SP", nullptr, 50, "poseNoJobXPHR", "modelPromo", false},
    {JOBMODEL, 400000, "pose40SP", "workVisa3No", 100, "poseNoJobXPHR", "superModelPromo", false},
    {JOBSUPERMODEL, 600000, "pose60SP", "workVisa3NoCEO", 200, "poseNoJobXPCEO", "modelDirectorPromo", true},
    {JOBMODELDIRECTOR, 800000, "pose80SP", nullptr, 400, "poseNoJobXPCEO", "modelCEOPromo", true},
}};

// The work codes must stay exactly 100 below the matching activity codes, because weekPay adds 100
// to get from one to the other.
constexpr std::array<Task, 21> kTasks{{
    {WORKCLIENTMEETING, WORKCLIENTMEETINGSTART, WORKCLIENTMEETINGMAX, "clientMeeting"},
    {WORKWRITEPROPOSAL, WORKWRITEPROPOSALSTART, WORKWRITEPROPOSALMAX, "writeProposal"},
    {WORKACCOUNTMEETING, WORKACCOUNTMEETINGSTART, WORKACCOUNTMEETINGMAX, "accountMeeting"},
    {WORKCREATIVEMEETING, WORKCREATIVEMEETINGSTART, WORKCREATIVEMEETINGMAX, "creativeMeeting"},
    {WORKREADPROPOSAL, WORKREADPROPOSALSTART, WORKREADPROPOSALMAX, "readProposal"},
    {WORKPRODUCTIONMEETING, WORKPRODUCTIONMEETINGSTART, WORKPRODUCTIONMEETINGMAX, "productionMeeting"},
    {WORKRESEARCHCASE, WORKRESEARCHCASESTART, WORKRESEARCHCASEMAX, "researchCase"},
    {WORKPREPARECASE, WORKPREPARECASESTART, WORKPREPARECASEMAX, "prepareCase"},
    {WORKCOURTSESSION, WORKCOURTSESSIONSTART, WORKCOURTSESSIONMAX, "courtSession"},
    {WORKPREPARECLOTH, WORKPREPARECLOTHSTART, WORKPREPARECLOTHMAX, "prepareCloth"},
    {WORKDESIGNCLOTH, WORKDESIGNCLOTHSTART, WORKDESIGNCLOTHMAX, "designCloth"},
    {WORKSUPPLIERMEETING, WORKSUPPLIERMEETINGSTART, WORKSUPPLIERMEETINGMAX, "supplierMeeting"},
    {WORKRETAILMEETING, WORKRETAILMEETINGSTART, WORKRETAILMEETINGMAX, "retailMeeting"},
    {WORKPHOTOSHOOTSESSION, WORKPHOTOSHOOTSESSIONSTART, WORKPHOTOSHOOTSESSIONMAX, "photoShoot"},
    {WORKRUNAWAYSHOW, WORKRUNAWAYSHOWSTART, WORKRUNAWAYSHOWMAX, "runwayShow"},
    {WORKCATWALKREHEARSAL, WORKCATWALKREHEARSALSTART, WORKCATWALKREHEARSALMAX, "catWalk"},
    {WORKPHYSICALTRAINING, WORKPHYSICALTRAININGSTART, WORKPHYSICALTRAININGMAX, "physicalTraining"},
    {WORKPSYCHIATRISTSESSION, WORKPSYCHIATRISTSESSIONSTART, WORKPSYCHIATRISTSESSIONMAX, "psychiatrist"},
    {WORKSEWCLOTH, WORKSEWCLOTHSTART, WORKSEWCLOTHMAX, "sewCloth"},
    {WORKINVOICE, WORKINVOICESTART, WORKINVOICEMAX, "fileClient"},
    {WORKSHOWMEETING, WORKSHOWMEETINGSTART, WORKSHOWMEETINGMAX, "runwayMeeting"},
}};

// Short names that keep each week of kWeeks readable on one line. Each needs a row in kTasks, or
// weekPay counts its day as nothing.
constexpr int CM = WORKCLIENTMEETING, WP = WORKWRITEPROPOSAL, AM = WORKACCOUNTMEETING, CR = WORKCREATIVEMEETING,
              RP = WORKREADPROPOSAL, PM = WORKPRODUCTIONMEETING, RC = WORKRESEARCHCASE, PC = WORKPREPARECASE,
              CS = WORKCOURTSESSION, PR = WORKPREPARECLOTH, DC = WORKDESIGNCLOTH, SM = WORKSUPPLIERMEETING,
              RM = WORKRETAILMEETING, PS = WORKPHOTOSHOOTSESSION, RS = WORKRUNAWAYSHOW, CW = WORKCATWALKREHEARSAL,
              PT = WORKPHYSICALTRAINING, PY = WORKPSYCHIATRISTSESSION, SC = WORKSEWCLOTH, IV = WORKINVOICE,
              SH = WORKSHOWMEETING;

// By job - 1, Monday first.
constexpr int kWeeks[20][5] = {
    {IV, IV, IV, IV, IV}, {WP, WP, CR, AM, CM}, {RP, RP, PM, AM, CM}, {RP, RP, RP, AM, CM}, {RP, RP, RP, AM, CM},
    {RC, RC, RC, RC, RC}, {CM, PC, PC, PC, CS}, {CM, PC, PC, PC, CS}, {CM, PC, PC, PC, CS}, {CM, PC, PC, PC, CS},
    {SC, SC, SC, SC, SC}, {PR, PR, PR, PR, DC}, {DC, DC, DC, SM, RM}, {CM, CM, CM, SM, RM}, {CM, CM, CM, SM, RM},
    {PT, PT, PT, PT, PY}, {PS, PS, PS, PS, PY}, {PS, CW, CW, RS, PY}, {SH, SH, SH, RS, CM}, {CM, CM, CM, RS, CM},
};

// The flag is true only on the intelligence and charisma rows, which point at a plain trait
// instead of a skill-point field and carry 0 where the other rows have 2 to 4. Several classes may
// feed the same Player member, so a class is identified by its code, not by its skill.
constexpr std::array<School, 4> kSchools{{
    {BBUSINESSSCHOOL,
     RATEBUSINESSSCHOOL,
     &Player::businessTuitionDue,
     {{CLASSMARKET, "marketClass", &Player::marketingSP, false, "marketID", 2, 24, 4},
      {CLASSSTRATEGY, "strategyClass", &Player::marketingSP, false, "marketID", 2, 24, 12},
      {CLASSTRADE, "tradeClass", &Player::tradeSP, false, "tradeID", 2, 24, 29},
      {CLASSPERSUADE, "persuadeClass", &Player::tradeSP, false, "tradeID", 2, 24, 29},
      {CLASSWRITE, "writeClass", &Player::writingSP, false, "writeID", 3, 24, 37}}},
    {BLAWSCHOOL,
     RATELAWSCHOOL,
     &Player::lawTuitionDue,
     {{CLASSCIVLAW, "civLawClass", &Player::lawSP, false, "lawID", 4, 24, 4},
      {CLASSCRIMLAW, "crimLawClass", &Player::lawSP, false, "lawID", 4, 24, 12},
      {CLASSCRITICAL, "criticalClass", &Player::lawSP, false, "lawID", 4, 24, 29},
      {CLASSINVESTIGATE, "investClass", &Player::investigationSP, false, "investID", 4, 24, 29},
      {CLASSIQ, "IQClass", &Player::intelligence, true, "intelID", 0, 24, 37}}},
    {BARTSCHOOL,
     RATEARTSCHOOL,
     &Player::artTuitionDue,
     {{CLASSMODEL, "modelClass", &Player::modellingSP, false, "modelID", 3, 24, 4},
      {CLASSFASHION, "fashionClass", &Player::fashionSP, false, "fashionID", 3, 24, 13},
      {CLASSCALLI, "calliClass", &Player::fineArtSP, false, "fineArtID", 3, 24, 29},
      {CLASSPAINT, "paintClass", &Player::fineArtSP, false, "fineArtID", 3, 24, 29},
      {CLASSGROOM, "groomClass", &Player::charisma, true, "charismaID", 0, 24, 37}}},
    {BTECHSCHOOL,
     RATETECHSCHOOL,
     &Player::techTuitionDue,
     {{CLASSENGINE, "engineClass", &Player::mechanicalSP, false, "mechID", 4, 24, 6},
      {CLASSAID, "aidClass", &Player::medicalSP, false, "medicID", 4, 24, 14},
      {CLASSDIAG, "diagClass", &Player::medicalSP, false, "medicID", 4, 24, 14},
      {CLASSCOMPUTER, "computerClass", &Player::computerSP, false, "computerID", 4, 24, 30},
      {CLASSFORENSIC, "forensicClass", &Player::investigationSP, false, "investID", 4, 24, 37}}},
}};

}  // namespace

const Employer* employerAt(int building) {
  for (const Employer& e : kEmployers)
    if (e.building == building) return &e;
  return nullptr;
}

// Goes by way of the rung, so a job outside the ladder gives nullptr before any building is looked
// up.
const Employer* employerOfJob(int job) {
  const Rung* r = rungOf(job);
  return r ? employerAt(r->employerBuilding) : nullptr;
}

// Finds the row by position and never compares its job field: job 1 is row 0, job 20 is row 19.
// The rows of kRungs must therefore stay in job-code order without gaps.
const Rung* rungOf(int job) {
  if (job < 1 || job > static_cast<int>(kRungs.size())) return nullptr;
  return &kRungs[static_cast<std::size_t>(job - 1)];
}

// Null means there is no step up: either a top rung or a number that is no job.
const PromotionStep* promotionFrom(int job) {
  for (const PromotionStep& s : kSteps)
    if (s.job == job) return &s;
  return nullptr;
}

const Task* taskOf(int work) {
  for (const Task& t : kTasks)
    if (t.work == work) return &t;
  return nullptr;
}

// Points at five work codes, one per working day, with no end marker. The bound 20 is written out
// here and must follow the number of rows in kWeeks.
const int* weekOf(int job) {
  if (job < 1 || job > 20) return nullptr;
  return kWeeks[job - 1];
}

const School* schoolAt(int building) {
  for (const School& s : kSchools)
    if (s.building == building) return &s;
  return nullptr;
}

const SchoolClass* classOf(int code) {
  // Both loops go by reference, so the address returned is that of the table's own row and not of
  // a loop copy.
  for (const School& s : kSchools)
    for (const SchoolClass& c : s.classes)
      if (c.code == code) return &c;
  return nullptr;
}

// Pay for one 15-minute slice, a quarter of the rung's pay. Sessions with the psychiatrist earn
// nothing in any job, and an unknown job earns 0.
std::int64_t slicePay(int job, int activity) {
  const Rung* r = rungOf(job);
  if (!r || activity == ACTPSYCHIATRISTSESSION) return 0;
  // These two jobs are paid only for shoots and shows, so a supermodel's catwalk rehearsals bring
  // nothing. Other jobs do not have their activity checked any further.
  if (job == JOBMODEL || job == JOBSUPERMODEL) {
    if (activity == ACTPHOTOSHOOTSESSION) return r->pay / 4;
    // A show slice earns four ordinary slices. Dividing first keeps it an exact multiple of the
    // shoot slice: a pay of 1003 gives 250 and 1000.
    if (activity == ACTRUNAWAYSHOW) return r->pay / 4 * 4;
    return 0;
  }
  return r->pay / 4;
}

// Takes the result of weekOf as it is, null included; any other pointer must lead to five codes.
// Only full slices count: a task of length 60 gives four, one of 50 gives three.
std::int64_t weekPay(int job, const int* week) {
  if (!week) return 0;
  std::int64_t sum = 0;
  for (int d = 0; d < 5; ++d)
    if (const Task* t = taskOf(week[d])) sum += slicePay(job, t->work + 100) * (t->length / 15);
  return sum;
}

// Three-hour periods from 8 o'clock: 8 to 10 is period 1, 11 to 13 is 2, and 20 to 22 is 5. Zero
// means no period.
int classPeriod(int hour) {
  // The lower bound is needed because division rounds toward zero: hour 7 would give -1 / 3 + 1,
  // which is period 1. Hour 23 would give a sixth.
  if (hour < 8 || hour > 22) return 0;
  return (hour - 8) / 3 + 1;
}

}  // namespace sv::career
