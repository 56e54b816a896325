// The skills screen: twenty skills in four groups, each a bar and a number
// out of a million points.
#include <array>
#include <string>

#include "journal/JournalFrame.h"

namespace sv {

namespace {

// Fills the skills panel from one table, so a skill's bar, number, title and explanation come from
// the same row. Opening draws the bars and numbers first; the titles and their press handlers are
// added by a separate call, which needs the panel to exist. A press on a title then looks up that
// row's explanation. Text lookups pass through the shared tempString1, and the title pass also
// keeps its place in fastIndex.
constexpr int kIndex = 3;
constexpr double kFull = 1000000;
constexpr double kBarWidth = 300;

// The stem names three children of the layout: "law" is the bar, "lawText" the number and
// "lawTitle" the title that takes presses. The other two strings are journal IDs, not child names.
struct Skill {
  std::int32_t Player::*points;
  const char* stem;
  const char* title;
  const char* info;
};

// Row order matters, because showSkillText looks the titles up in this order without going back. A
// row moved here needs its title moved in the journal list too.
constexpr std::array<Skill, 20> kSkills{{
    {&Player::unarmedSP, "unarmed", "unarmedID", "unarmedInfo"},
    {&Player::meleeSP, "melee", "meleeID", "meleeInfo"},
    {&Player::markmanshipSP, "markmanship", "markmanID", "markmanInfo"},
    {&Player::cookingSP, "cooking", "cookID", "cookInfo"},
    {&Player::fishingSP, "fishing", "fishID", "fishInfo"},
    {&Player::tradeSP, "trade", "tradeID", "tradeInfo"},
    {&Player::marketingSP, "marketing", "marketID", "marketInfo"},
    {&Player::serviceSP, "service", "serviceID", "serviceInfo"},
    {&Player::recyclingSP, "recycling", "recycleID", "recycleInfo"},
    {&Player::foragingSP, "foraging", "foragingID", "foragingInfo"},
    {&Player::fashionSP, "fashion", "fashionID", "fashionInfo"},
    {&Player::modellingSP, "modelling", "modelID", "modelInfo"},
    {&Player::fineArtSP, "fineArt", "artID", "artInfo"},
    {&Player::writingSP, "writing", "writeID", "writeInfo"},
    {&Player::seductionSP, "seduction", "seduceID", "seduceInfo"},
    {&Player::lawSP, "law", "lawID", "lawInfo"},
    {&Player::medicalSP, "medical", "medicID", "medicInfo"},
    {&Player::mechanicalSP, "mechanical", "mechanicID", "mechanicInfo"},
    {&Player::investigationSP, "investigation", "investID", "investInfo"},
    {&Player::computerSP, "computer", "computeID", "computeInfo"},
}};

}  // namespace

void SVGainwright::runSkillPanel() {
  DisplayObject* clip = journal::open(*this, kIndex);
  if (!clip || !myPlayer) return;
  fastIndex = 0;
  const Player& p = *myPlayer;
  for (const Skill& s : kSkills) {
    const std::int64_t points = p.*s.points;
    journal::setBar(clip, s.stem, static_cast<double>(points) / kFull * kBarWidth);
    // Whole division by 10,000 turns points into percent and drops the rest: 259,999 points read
    // "259999(25%)", while the bar uses the exact fraction.
    journal::setText(clip, std::string(s.stem) + "Text",
                     std::to_string(points) + "(" + std::to_string(points / 10000) + "%)");
  }
  journal::pageTurn(*this);
}

void SVGainwright::showSkillText() {
  if (!skillPanel) return;
  const DisplayObject* clip = skillPanel.get();
  // One forward pass: each title stands in the list after the one before it.
  std::vector<std::pair<std::string, std::string>> pass = {{"skillID", "titleText"},
                                                           {"physicalID", "physicalTitle"},
                                                           {"tycoonID", "tycoonTitle"},
                                                           {"museID", "museTitle"},
                                                           {"analyticID", "analyticTitle"}};
  for (const Skill& s : kSkills) pass.emplace_back(s.title, std::string(s.stem) + "Title");
  pass.emplace_back("skillInfo", "infoText");
  fastIndex = 0;
  for (const auto& [id, child] : pass) {
    tempString1.clear();
    queryJournal(id, fastIndex);
    // The search leaves the place of its match in fastIndex, so one more starts the next search
    // just behind it.
    fastIndex += 1;
    journal::setText(clip, child, tempString1);
  }
  for (const Skill& s : kSkills)
    journal::listen(*this, journal::part(clip, std::string(s.stem) + "Title"), "showSkillInfo",
                    &SVGainwright::showSkillInfo);
  journal::wire(*this, kIndex);
}

void SVGainwright::showSkillInfo(const PointerEvent& event) {
  if (!skillPanel || !event.currentTarget) return;
  for (const Skill& s : kSkills) {
    // One handler serves every title, so the pressed child's name tells which row is meant.
    if (event.currentTarget->name != std::string(s.stem) + "Title") continue;
    tempString1.clear();
    // Titles are pressed in no fixed order, so this search starts from the top.
    queryJournal(s.info, 0);
    journal::setText(skillPanel.get(), "infoText", tempString1);
    if (myProfile.soundOn) playSound("TypeSound");
    return;
  }
}

void SVGainwright::removeSkillPanel() {
  if (skillPanel)
    for (const Skill& s : kSkills)
      if (DisplayObject* title = journal::part(skillPanel.get(), std::string(s.stem) + "Title"))
        title->removePointerListener(PointerEventType::Down, "showSkillInfo");
  journal::close(*this, kIndex);
}

}  // namespace sv
