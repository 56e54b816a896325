// The information boards, the museum plaques, the bystanders and the lines on
// health send the player to places: every place they name must be one the
// city has, with a way in. The table below holds each place phrase the texts
// use and the buildings of the building list (or the district, for what lies
// in its streets) it stands for; a word for a place that no phrase of the
// table covers fails the text.
#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <pugixml.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/AreaNames.h"
#include "interaction/Bystanders.h"
#include "interaction/DoorTable.h"

namespace sv {
namespace {

struct Place {
  const char* phrase;              // as the texts write it, in any case
  std::vector<const char*> where;  // building or district IDs; none: not a place at all
};

// clang-format off
const std::vector<Place> kPlaces = {
    {"the bank", {"BBANK"}},
    {"the first bank", {"BBANK"}},
    {"the bistro", {"BBISTRO"}},
    {"the coffee bistro", {"BBISTRO"}},
    {"the bar", {"BBAR", "BDANCECLUB"}},
    {"the sushi bar", {"BSUSHI"}},
    {"a bar of soap", {}},
    {"jogging club", {}},
    {"the pawnshop", {"BPAWNSHOP"}},
    {"the car shop", {"BCARSHOP"}},
    {"the computer shop", {"BCOMPUTERSHOP"}},
    {"every shop in town", {"BBOUTIQUE", "BSHOESHOP", "BCLOTHSHOP", "BCOSMETIC", "B24HOURSHOP"}},
    {"the shops", {"BHYPERMARKET", "B24HOURSHOP", "BCAKESHOP"}},
    {"the hypermarket", {"BHYPERMARKET"}},
    {"hypermarket vouchers", {"BHYPERMARKET"}},
    {"the bakery", {"BBAKERY"}},
    {"the diner", {"BDINER"}},
    {"an sfc restaurant", {"BFASTFOODSTAR", "BFASTFOODOLD", "BFASTFOODPARK", "BFASTFOODMETRO"}},
    {"the cinema", {"BCINEMA"}},
    {"the theatre", {"BTHEATRE"}},
    {"the church", {"BCHURCH"}},
    {"pharmacy shares", {"BPHARMACY"}},
    {"the harbour", {"BPORT"}},
    {"this quay", {"BPORT"}},
    {"the quay", {"BPORT"}},
    {"the city hall", {"BCITYHALL"}},
    {"the museum", {"UMUSEUM"}},
    {"this museum", {"UMUSEUM"}},
    {"the schools", {"BBUSINESSSCHOOL", "BLAWSCHOOL", "BARTSCHOOL", "BTECHSCHOOL"}},
    {"the firm", {"BADAGENCY", "BLAWFIRM", "BFASHIONFIRM", "BMUTUALFIRM"}},
    {"the mutual fund firm", {"BMUTUALFIRM"}},
    {"the apartment", {"BAPARTMENT"}},
    {"the apartment's letting office", {"BAPARTMENT"}},
    {"the condominium", {"BCONDOMINIUM"}},
    {"this flat", {"BFLATOLDA"}},
    {"flats to let in block a", {"BFLATOLDA"}},
    {"the letting office", {"BFLATOLDA", "BAPARTMENT", "BCONDOMINIUM"}},
    {"the beach house", {"BBEACHHOUSE"}},
    {"a bus stop", {"BBUSSTAR", "BBUSOLD", "BBUSSUBURB", "BBUSPARK", "BBUSDOWNTOWN", "BBUSMETRO"}},
    {"the bus stops", {"BBUSSTAR", "BBUSOLD", "BBUSSUBURB", "BBUSPARK", "BBUSDOWNTOWN", "BBUSMETRO"}},
    {"the evening market", {"SVPARK"}},
};

// The words a text uses for a place the player could go looking for.
const std::vector<std::string> kPlaceWords = {
    "mall", "market", "office", "bar", "shop", "store", "supermarket", "restaurant", "cafe", "bistro", "diner",
    "church", "cathedral", "chapel", "clinic", "hospital", "pharmacy", "bank", "museum", "library", "theatre",
    "cinema", "pier", "jetty", "quay", "harbour", "dock", "platform", "hotel", "resort", "gym", "spa", "club",
    "firm", "agency", "showroom", "pawnshop", "hypermarket", "bakery", "lighthouse", "cemetery", "asylum",
    "campsite", "workshop", "bookshop", "school", "hall", "station", "stop", "pub", "inn", "casino", "stadium",
    "airport", "zoo", "university", "college", "temple", "factory", "warehouse", "apartment", "condominium",
    "townhouse", "flat", "block", "villa", "doctor"};

// The buildings a phrase may stand for without a street door of their own.
const std::set<std::string> kNoDoorNeeded = {
    "BBUSSTAR", "BBUSOLD", "BBUSSUBURB", "BBUSPARK", "BBUSDOWNTOWN", "BBUSMETRO",  // stops on the pavement
    "BPORT",                                                                       // the quay is the district's
    "BBEACHHOUSE",                                                                 // reached along the beach
    "BPHARMACY",                                                                   // its shares, not a visit
};
// clang-format on

std::string lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

bool letter(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; }

pugi::xml_document readList(const std::string& file) {
  pugi::xml_document doc;
  const std::string path = std::string(SOLVANE_ASSETS) + "/xml/" + file;
  EXPECT_TRUE(doc.load_file(path.c_str())) << path;
  return doc;
}

struct Text {
  std::string where;  // which board or bystander
  std::string text;
};

// Every board and plaque record, and the remark of every bystander's tile.
std::vector<Text> boardAndBystanderTexts() {
  std::vector<Text> texts;
  const pugi::xml_document info = readList("Info.xml");
  for (pugi::xml_node d : info.first_child().children("dialog"))
    texts.push_back(
        {std::string("Info.xml ") + d.child_value("topic") + " seq " + d.child_value("seq"), d.child_value("text")});
  const pugi::xml_document job = readList("Job.xml");
  std::set<std::string> seen;
  for (const bystanders::Remark& r : bystanders::remarks()) {
    if (!seen.insert(r.jobTextID).second) continue;
    bool found = false;
    for (pugi::xml_node n : job.first_child().children("UI"))
      if (std::string(n.child_value("ID")) == r.jobTextID) {
        texts.push_back({std::string("Job.xml ") + r.jobTextID, n.child_value("text")});
        found = true;
      }
    EXPECT_TRUE(found) << "no Job text " << r.jobTextID;
  }
  // What the game says of getting well: the health page, the cursor's line
  // while bleeding and the skill that covers it.
  const struct {
    const char* file;
    const char* id;
  } health[] = {{"Journal.xml", "sBleed2"}, {"Journal.xml", "medicInfo"}, {"UIText.xml", "bleedUI"}};
  for (const auto& h : health) {
    const pugi::xml_document list = readList(h.file);
    bool found = false;
    for (pugi::xml_node n : list.first_child().children("UI"))
      if (std::string(n.child_value("ID")) == h.id) {
        texts.push_back({std::string(h.file) + " " + h.id, n.child_value("text")});
        found = true;
      }
    EXPECT_TRUE(found) << "no text " << h.id << " in " << h.file;
  }
  return texts;
}

// The place words of a text that no phrase of the table covers.
std::vector<std::string> uncovered(const std::string& text) {
  const std::string t = lower(text);
  std::vector<bool> covered(t.size(), false);
  for (const Place& p : kPlaces) {
    const std::string phrase = lower(p.phrase);
    for (std::size_t at = t.find(phrase); at != std::string::npos; at = t.find(phrase, at + 1)) {
      const std::size_t end = at + phrase.size();
      if ((at > 0 && letter(t[at - 1])) || (end < t.size() && letter(t[end]))) continue;
      for (std::size_t c = at; c < end; ++c) covered[c] = true;
    }
  }
  std::vector<std::string> left;
  for (std::size_t at = 0; at < t.size();) {
    if (!letter(t[at])) {
      ++at;
      continue;
    }
    std::size_t end = at;
    while (end < t.size() && letter(t[end])) ++end;
    const std::string word = t.substr(at, end - at);
    for (const std::string& w : kPlaceWords)
      if ((word == w || word == w + "s" || word == w + "es") && !covered[at]) left.push_back(word);
    at = end;
  }
  return left;
}

TEST(PlaceNames, EveryPlaceOfTheTableIsABuildingOrADistrictOfTheCity) {
  const pugi::xml_document buildings = readList("Building.xml");
  std::set<std::string> known;
  for (pugi::xml_node b : buildings.first_child().children("building")) {
    known.insert(b.child_value("ID"));
    known.insert(b.child_value("location"));
  }
  ASSERT_GT(known.size(), 70u);
  for (const Place& p : kPlaces)
    for (const char* id : p.where) EXPECT_TRUE(known.count(id)) << p.phrase << " stands for " << id;
}

// A text that sends the player to a building sends them to one they can go
// into: its street door is on the district's map.
TEST(PlaceNames, EveryBuildingOfTheTableHasAWayIn) {
  std::set<std::string> doors;
  for (const door_table::OutdoorDoor& d : door_table::outdoorDoors()) doors.insert(areaConstantName(d.building));
  ASSERT_GT(doors.size(), 40u);
  for (const Place& p : kPlaces)
    for (const char* id : p.where) {
      const std::string where(id);
      if (where.rfind("SV", 0) == 0 || kNoDoorNeeded.count(where)) continue;
      EXPECT_TRUE(doors.count(where)) << p.phrase << " stands for " << where << ", which has no door";
    }
}

TEST(PlaceNames, EveryPhraseOfTheTableIsStillUsed) {
  std::string all;
  for (const Text& t : boardAndBystanderTexts()) all += lower(t.text) + "\n";
  for (const Place& p : kPlaces) EXPECT_NE(all.find(lower(p.phrase)), std::string::npos) << p.phrase;
}

TEST(PlaceNames, NoBoardOrBystanderNamesAPlaceOutsideTheTable) {
  const std::vector<Text> texts = boardAndBystanderTexts();
  ASSERT_GT(texts.size(), 200u);
  for (const Text& t : texts) {
    std::ostringstream words;
    for (const std::string& w : uncovered(t.text)) words << " " << w;
    EXPECT_TRUE(words.str().empty()) << t.where << ": \"" << t.text << "\" names" << words.str();
  }
}

// The check itself: a place the city lacks is caught, one it has passes.
TEST(PlaceNames, AWordForAPlaceIsCoveredOnlyByAPhraseOfTheTable) {
  const struct {
    const char* text;
    std::vector<std::string> left;
  } cases[] = {
      {"Reward at the mall's information desk.", {"mall"}},
      {"Rooms for rent above the noodle bar.", {"bar"}},
      {"Ask at the post office.", {"office"}},
      {"Sell the catch at the sushi bar in South Metro.", {}},
      {"A bar of soap lasts longer than you think.", {}},
      {"The bus stops don't serve the streets after curfew.", {}},
      {"The banks are shut.", {"banks"}},
  };
  for (const auto& c : cases) EXPECT_EQ(uncovered(c.text), c.left) << c.text;
}

}  // namespace
}  // namespace sv
