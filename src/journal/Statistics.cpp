// The statistics screen: the player as a person, in bars, words and numbers.
#include <array>
#include <string>

#include "engine/Saturating.h"
#include "journal/JournalFrame.h"

namespace sv {

namespace {

// Shows the player's abilities, health, papers, wealth and character traits on one panel. Opening
// draws the ability bars and numbers; a second call writes the titles in one forward pass and then
// the values, choosing journal IDs from the player's fields. Both passes share tempString1, and
// the title pass keeps its place in fastIndex, so it has to finish before the single lookups
// begin. Showing the text can also change the player, since a weight not yet set is worked out
// there.
constexpr int kIndex = 2;
constexpr double kBarWidth = 300;

struct Ability {
  const char* bar;
  const char* text;
  std::int32_t Player::*value;
};

constexpr std::array<Ability, 6> kAbilities{{
    {"strength", "strengthText", &Player::strength},
    {"agility", "agilityText", &Player::agility},
    {"endurance", "enduranceText", &Player::endurance},
    {"intelligence", "intelligenceText", &Player::intelligence},
    {"mind", "mindText", &Player::mind},
    {"charisma", "charismaText", &Player::charisma},
}};

// Read in one pass: each ID stands in the list after the one before it.
constexpr std::array<std::pair<const char*, const char*>, 25> kTitles{{
    {"statID", "titleText"},           {"abID", "abilitiesTitle"},
    {"healthID", "healthTitle"},       {"statusID", "statusTitle"},
    {"personaID", "personalityTitle"}, {"strID", "strengthTitle"},
    {"agiID", "agilityTitle"},         {"endID", "enduranceTitle"},
    {"intelID", "intelligenceTitle"},  {"mindID", "mindTitle"},
    {"charmID", "charismaTitle"},      {"healthSID", "healthSTitle"},
    {"recoveryID", "recoveryTitle"},   {"symptomID", "symptomTitle"},
    {"chemID", "chemTitle"},           {"nameID", "nameTitle"},
    {"geneticID", "geneticTitle"},     {"phyID", "physicalTitle"},
    {"visaID", "visaTitle"},           {"jobID", "jobTitle"},
    {"homeID", "homeTitle"},           {"wealthID", "psychicTitle"},
    {"socialID", "socialTitle"},       {"deterID", "determinationTitle"},
    {"attID", "attitudeTitle"},
}};

// Returns a copy, so two lookups can be joined in one expression although both go through
// tempString1.
std::string journalText(SVGainwright& game, const std::string& id) {
  game.tempString1.clear();  // a missing text shows nothing, not the last one read
  game.queryJournal(id, 0);
  return game.tempString1;
}

// Grams as kilograms, with the fraction only where there is one.
std::string kilograms(std::int64_t grams) {
  // For 52,050 g this gives "52" with a rest of 50. The rest is padded to "050", loses its last
  // zero and comes out as "52.05".
  std::string text = std::to_string(grams / 1000);
  std::int64_t rest = grams % 1000;
  if (rest == 0) return text;
  std::string fraction = std::to_string(rest);
  // Without the leading zeros 50 g would read as half a kilogram. The rest is 1 to 999 here for a
  // positive weight, so the count of zeros is 0 to 2.
  fraction.insert(0, 3 - fraction.size(), '0');
  while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
  return text + "." + fraction;
}

// Upper bounds belong to the lower band: 20 gives the first ID, 21 the second, 80 the fourth and
// 81 the last. The caller decides where "pNormal" stands: lowest for social and determination, in
// the middle (41 to 60) for attitude.
const char* traitBand(int value, const char* low, const char* b1, const char* b2, const char* b3, const char* b4) {
  if (value <= 20) return low;
  if (value <= 40) return b1;
  if (value <= 60) return b2;
  if (value <= 80) return b3;
  return b4;
}

}  // namespace

void SVGainwright::runStatisticPanel() {
  DisplayObject* clip = journal::open(*this, kIndex);
  if (!clip || !myPlayer) return;
  const Player& p = *myPlayer;
  for (const Ability& a : kAbilities) {
    // Dividing by 100.0 keeps the fraction: a value of 50 makes a bar of 150, where whole division
    // would give 0 for anything under 100.
    journal::setBar(clip, a.bar, p.*a.value / 100.0 * kBarWidth);
    journal::setText(clip, a.text, std::to_string(p.*a.value));
  }
  journal::pageTurn(*this);
}

void SVGainwright::showStatisticText() {
  if (!statisticPanel || !myPlayer) return;
  const DisplayObject* clip = statisticPanel.get();
  // Not const, because the weight may be stored below.
  Player& p = *myPlayer;

  fastIndex = 0;
  for (const auto& [id, child] : kTitles) {
    const int start = fastIndex;
    // The -1 marks "nothing found", so a hit can be told from a miss. With a start of 4, a hit at
    // 7 makes the next search begin at 8, and a miss makes it begin at 5.
    fastIndex = -1;
    tempString1.clear();
    queryJournal(id, start);
    // A miss keeps the last text and moves one record on.
    fastIndex = fastIndex >= 0 ? fastIndex + 1 : start + 1;
    journal::setText(clip, child, tempString1);
  }

  // Health.
  if (p.bleeding != 0) {
    // Bleeding is tested first, so a player who bleeds and has the flu sees only the bleeding
    // texts.
    journal::setText(clip, "healthText", journalText(*this, "sBleed1"));
    journal::setText(clip, "recoveryText", journalText(*this, "sNone"));
    journal::setText(clip, "symptomText", journalText(*this, "sBleed2"));
  } else if (p.sickness == SICKFLU) {
    journal::setText(clip, "healthText", journalText(*this, "sFlu1"));
    journal::setText(clip, "recoveryText", std::to_string(p.sicknessPeriod));
    journal::setText(clip, "symptomText", journalText(*this, "sFlu2"));
  } else {
    // Reached without bleeding and with any sickness value other than SICKFLU.
    journal::setText(clip, "healthText", journalText(*this, "sHealthy1"));
    journal::setText(clip, "recoveryText", journalText(*this, "sNone"));
    journal::setText(clip, "symptomText", journalText(*this, "sHealthy2"));
  }
  // Any chemID other than 0 and CHEMLINGZHI takes the "cCrimson" text. The minutes and the closing
  // bracket are added here, so the journal text has to supply the opening one.
  if (p.chemID == 0)
    journal::setText(clip, "chemText", journalText(*this, "sNone"));
  else
    journal::setText(clip, "chemText",
                     journalText(*this, p.chemID == CHEMLINGZHI ? "cLingzhi" : "cCrimson") +
                         std::to_string(p.chemPeriod) + " minutes left)");

  journal::setText(clip, "nameText", p.playerName + " (Gainwright)");
  // The order follows the values 1 to 4 of genetic; a value outside them leaves the field as the
  // layout has it.
  static constexpr std::array<const char*, 4> kGenetic{"gPhysical", "gTycoon", "gMuse", "gAnalytic"};
  if (p.genetic >= 1 && p.genetic <= 4)
    journal::setText(clip, "geneticText", journalText(*this, kGenetic[static_cast<std::size_t>(p.genetic - 1)]));

  // Height follows strength; the weight is fixed on the first visit.
  journal::setText(clip, "heightText", std::to_string(110 + p.strength));
  // Zero means not yet set. Strength 51 and agility 40 give 121 * 1000 / 2 = 60,500 g, shown as
  // "60.5"; multiplying before halving keeps the half kilogram. Later changes in strength move the
  // height but not this weight.
  if (p.playerWeight == 0) p.playerWeight = (110 + p.strength - p.agility) * 1000 / 2;
  journal::setText(clip, "weightText", kilograms(p.playerWeight));

  // A pending application hides the level already held. Otherwise levels of 3 and above share one
  // text, and anything but 1, 2 or higher reads as no visa.
  std::string visa;
  if (p.workVisaPending != 0)
    visa = journalText(*this, "vPending") + std::to_string(p.workVisaPending) + ")";
  else
    visa = journalText(*this, p.workVisa >= 3 ? "vL3" : p.workVisa == 2 ? "vL2" : p.workVisa == 1 ? "vL1" : "vNo");
  journal::setText(clip, "visaText", visa);

  writeJobTitlePay();
  writeHome();

  // Both numbers become part of a journal ID, so they are held to 0-3 and 1-10: a status of 5 asks
  // for "wealth3" and a rating of 0 for "rating1".
  const int wealth = p.wealthStatus < 0 ? 0 : p.wealthStatus > 3 ? 3 : p.wealthStatus;
  const int rating = p.rating < 1 ? 1 : p.rating > 10 ? 10 : p.rating;
  journal::setText(clip, "psychicText",
                   journalText(*this, "wealth" + std::to_string(wealth)) + " (" +
                       journalText(*this, "rating" + std::to_string(rating)) + ")");

  journal::setText(clip, "socialText",
                   journalText(*this, traitBand(p.social, "pNormal", "pSoc1", "pSoc2", "pSoc3", "pSoc4")) + " (" +
                       std::to_string(p.social) + ")");
  journal::setText(clip, "determinationText",
                   journalText(*this, traitBand(p.determination, "pNormal", "pDet1", "pDet2", "pDet3", "pDet4")) +
                       " (" + std::to_string(p.determination) + ")");
  journal::setText(clip, "attitudeText",
                   journalText(*this, traitBand(p.attitude, "pAtt1", "pAtt2", "pNormal", "pAtt3", "pAtt4")) + " (" +
                       std::to_string(p.attitude) + ")");
  journal::wire(*this, kIndex);
}

void SVGainwright::removeStatPanel() { journal::close(*this, kIndex); }

}  // namespace sv
