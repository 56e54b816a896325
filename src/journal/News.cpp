// The news: the day's paper. The voucher of the day shows three seconds
// after the page opens, counted by the activity tick.
#include <array>
#include <string>

#include "journal/JournalFrame.h"

namespace sv {

namespace {

constexpr int kIndex = 4;

// The query leaves its answer in the shared tempString1, so the text is returned as a copy that
// the next query cannot overwrite.
std::string immersion(SVGainwright& game, const std::string& id) {
  game.tempString1.clear();  // a missing text shows nothing, not the last one read
  game.queryImmersion(id);
  return game.tempString1;
}

// The order decides: New Year's Day is tested first, then the months with a theme, which win on
// every day. Months 1, 6, 7, 11 and 12 fall through to the single days, so month 7 gives
// "nationalDay" on day 4 and "enjoyDay" on day 5.
const char* occasionID(int month, int day) {
  if (month == 1 && day == 1) return "newYearDay";
  switch (month) {
    case 2:
      return "foodMonth";
    case 3:
      return "fashionMonth";
    case 4:
      return "artMonth";
    case 5:
      return "historyMonth";
    case 8:
      return "fitnessMonth";
    case 9:
      return "literatureMonth";
    case 10:
      return "spiritMonth";
    default:
      break;
  }
  if (month == 7 && day == 4) return "nationalDay";
  if (month == 12 && day == 7) return "celebrationDay";
  return "enjoyDay";
}

// Both are IDs for immersion. A null story means that the text depends on the year and is picked
// in showNewsText.
struct Headline {
  const char* title;
  const char* story;
};

// The player's news code is the position here, so entries must keep their places and new ones
// belong at the end. Entry 0 also serves for codes out of range; entry 8 is the one without a
// fixed story.
constexpr std::array<Headline, 35> kHeadlines{{
    {"nNoTitle", "nNoDesc"},           {"nPettyTitle", "nPettyDesc"},     {"nSFCTitle", "nSFCDesc"},
    {"nFoodTitle", "nFoodDesc"},       {"nFine1Title", "nFine1Desc"},     {"nBoomingTitle", "nBoomingDesc"},
    {"nMarketTitle", "nMarketDesc"},   {"nFashionTitle", "nFashionDesc"}, {"nBodyTitle", nullptr},
    {"nDryTitle", "nDryDesc"},         {"nModelTitle", "nModelDesc"},     {"nArtTitle", "nArtDesc"},
    {"nOperaTitle", "nOperaDesc"},     {"nSquareTitle", "nSquareDesc"},   {"nCampTitle", "nCampDesc"},
    {"nUnderTitle", "nUnderDesc"},     {"nNudeTitle", "nNudeDesc"},       {"nTaxiTitle", "nTaxiDesc"},
    {"nCrimeTitle", "nCrimeDesc"},     {"nPervertTitle", "nPervertDesc"}, {"nNationTitle", "nNationDesc"},
    {"nFuryTitle", "nFuryDesc"},       {"nChaosTitle", "nChaosDesc"},     {"nRecessTitle", "nRecessDesc"},
    {"nBarTitle", "nBarDesc"},         {"nDeepTitle", "nDeepDesc"},       {"nDockTitle", "nDockDesc"},
    {"nWetTitle", "nWetDesc"},         {"nSightTitle", "nSightDesc"},     {"nMissingTitle", "nMissingDesc"},
    {"nStudentTitle", "nStudentDesc"}, {"nPlagueTitle", "nPlagueDesc"},   {"nRecoveryTitle", "nRecoveryDesc"},
    {"nPatientTitle", "nPatientDesc"}, {"nFishTitle", "nFishDesc"},
}};

// Upper limits are inclusive: 80 is still booming, 81 to 140 normal, 141 to 160 a recession, and
// 161 upwards deep.
const char* economyBand(int v) {
  return v <= 80 ? "boomingID" : v <= 140 ? "normalID" : v <= 160 ? "recessionID" : "deepID";
}
// Only exactly 0 counts as clean; 1 to 60 is low, 61 to 80 high, and more is the underworld.
const char* crimeBand(int v) {
  return v == 0 ? "cleanID" : v <= 60 ? "lowCrimeID" : v <= 80 ? "highCrimeID" : "underWorldID";
}
// Shares the ID "normalID" with economyBand, so a change to that text shows in both lines.
const char* seasonBand(int v) {
  return v <= 20 ? "drySeasonID" : v <= 60 ? "normalID" : v <= 80 ? "wetSeasonID" : "plagueID";
}

}  // namespace

void SVGainwright::runNewsPanel() {
  DisplayObject* clip = journal::open(*this, kIndex);
  if (!clip) return;
  adBD = runtime.screens.bitmap("AdBD");
  // The slot has the size of frameRect below, so the advertisement fills it whole.
  createFrameSlot(1, 340, 80, journal::part(clip, "ad"));
  frameRect = Rect{0, 0, 340, 80};
  framePoint = Point{0, 0};
  showFrame(1, "aFacebook");
  // Both counters start again with each opening, so nothing is carried over from an earlier visit.
  newsCounter = 0;
  activityFrame = 0;
}

void SVGainwright::showNewsText() {
  if (!newsPanel || !myPlayer) return;
  const DisplayObject* clip = newsPanel.get();
  const Player& p = *myPlayer;
  static constexpr std::array<const char*, 7> kDays{"mondayID", "tuesdayID",  "wednesdayID", "thursdayID",
                                                    "fridayID", "saturdayID", "sundayID"};
  static constexpr std::array<const char*, 12> kMonths{"januaryID",   "februaryID", "marchID",    "aprilID",
                                                       "mayID",       "juneID",     "julyID",     "augustID",
                                                       "septemberID", "octoberID",  "novemberID", "decemberID"};
  journal::setText(clip, "titleText", immersion(*this, "newsID"));
  // The check protects the array index. A day outside 1 to 7 leaves the field as the layout has
  // it, and the month below is treated alike.
  if (p.day >= 1 && p.day <= 7)
    journal::setText(clip, "dayText", immersion(*this, kDays[static_cast<std::size_t>(p.day - 1)]));
  if (p.month >= 1 && p.month <= 12)
    journal::setText(clip, "monthText", immersion(*this, kMonths[static_cast<std::size_t>(p.month - 1)]));
  journal::setText(clip, "yearText", std::to_string(p.year));
  journal::setText(clip, "specialText", immersion(*this, occasionID(p.month, p.day)));

  // A code below 0 or past the table, such as 35, is read as entry 0 instead of running off the
  // array.
  const int code = p.news >= 0 && p.news < static_cast<int>(kHeadlines.size()) ? p.news : 0;
  const Headline& h = kHeadlines[static_cast<std::size_t>(code)];
  journal::setText(clip, "newsTitleText", immersion(*this, h.title));
  std::string story;
  if (h.story) {
    story = immersion(*this, h.story);
  } else if (p.year >= 2004 && p.year <= 2007) {
    // The year picks the part: 2004 gives "nBody1Desc" and 2007 gives "nBody4Desc". Years before
    // 2004 take the branch below as well.
    story = immersion(*this, "nBody" + std::to_string(p.year - 2003) + "Desc");
  } else {
    // The lake's story is told for four years; later, the paper only says there was news.
    story = immersion(*this, "nBodyLaterDesc");
  }
  journal::setText(clip, "contentText", story);
  journal::setText(clip, "promotionText", immersion(*this, "nFindVoucher"));
  // Only the closing bracket is added here, so the band's text has to bring the opening one. An
  // economy of 150 shows the "recessionID" text followed by "150)". Crime and season are built the
  // same way.
  journal::setText(clip, "economyText", immersion(*this, economyBand(p.economy)) + std::to_string(p.economy) + ")");
  journal::setText(clip, "crimeText", immersion(*this, crimeBand(p.crime)) + std::to_string(p.crime) + ")");
  journal::setText(clip, "seasonText", immersion(*this, seasonBand(p.season)) + std::to_string(p.season) + ")");
  journal::listen(*this, journal::part(clip, "ad"), "claimVoucher", &SVGainwright::claimVoucher);
  journal::wire(*this, kIndex);
}

void SVGainwright::claimVoucher(const PointerEvent&) {}

// Gives back the slot, the picture and the shared frame fields that runNewsPanel set, then leaves
// the tabs, keys and clip to journal::close.
void SVGainwright::removeNewsPanel() {
  removeFrameSlot(1);
  adBD.reset();
  frameRect = Rect{};
  framePoint = Point{};
  journal::close(*this, kIndex, {{"ad", "claimVoucher"}});
}

}  // namespace sv
