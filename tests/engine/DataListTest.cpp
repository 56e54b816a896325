/*
 * Parses XML text into the game object's data lists and checks what comes out: the document, its
 * record count and the records found by position or by ID. The first tests pass short inline
 * strings to parseDataList; the later ones read the asset files and check that the IDs named here
 * can be found, also when they are asked for one after another as a screen does. Lists and counts
 * are named by pointers to members, so one loop can run over several of them. The queries leave
 * their answer in tempString1, so a test puts a marker there first and reads an unchanged marker
 * as a miss. They also share fastIndex, which has to be set before a run of lookups begins.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/SVGainwright.h"
#include "engine/TextLookupFixture.h"
#include "platform/core/Log.h"

namespace sv::text_lookup_test {
namespace {

using ListField = std::unique_ptr<pugi::xml_document> SVGainwright::*;
using CountField = int SVGainwright::*;

// --- parsing and counting ---

TEST_F(LookupGame, EachListCountsOnlyItsOwnRecordsDirectlyUnderTheRoot) {
  // One list to parse. The size of ids is also the expected total, and an empty string stands for
  // a record without an ID child, because child_value gives "" for a missing child.
  struct Case {
    ListField list;
    CountField total;
    const char* file;
    const char* text;
    std::vector<std::string> ids;  // of the records, in order
  };
  // Most rows carry something that must not be counted. The first has four UI elements, but one
  // sits inside a text element, so the total is 3; the building row holds a stray UI, and the
  // recipe records have no ID at all.
  const Case cases[] = {
      {&SVGainwright::uiTextList,
       &SVGainwright::totalUI,
       "xml/UIText.xml",
       "<UITextList><UI><ID>a</ID><text>A</text></UI><note>not a record</note>"
       "<UI><ID>b</ID><text>B<UI><ID>inner</ID></UI></text></UI><UI><ID>c</ID><text>C</text></UI></UITextList>",
       {"a", "b", "c"}},
      // The root's name is not checked.
      {&SVGainwright::jobList,
       &SVGainwright::totalJob,
       "xml/Job.xml",
       "<?xml version=\"1.0\"?><!-- jobs --><Whatever><UI><ID>j</ID><text>J</text></UI></Whatever>",
       {"j"}},
      {&SVGainwright::buildingXML,
       &SVGainwright::totalBuilding,
       "xml/Building.xml",
       "<buildingList><building><ID>BSPA</ID></building><UI><ID>no</ID></UI>"
       "<building><ID>BGYMCLUB</ID></building></buildingList>",
       {"BSPA", "BGYMCLUB"}},
      {&SVGainwright::itemXML,
       &SVGainwright::totalItem,
       "xml/Item.xml",
       "<itemList><item><ID>0</ID></item><item><ID>1</ID></item><item><ID>2</ID></item></itemList>",
       {"0", "1", "2"}},
      {&SVGainwright::layoutList,
       &SVGainwright::totalLayout,
       "xml/Layout.xml",
       "<LayoutList><layout><ID>logo</ID></layout><UI><ID>x</ID></UI></LayoutList>",
       {"logo"}},
      {&SVGainwright::recipeXML,
       &SVGainwright::totalRecipe,
       "xml/Recipe.xml",
       "<recipeList><recipe><note>Soup</note></recipe><recipe><note>Stew</note></recipe></recipeList>",
       {"", ""}},
      {&SVGainwright::immersionList, &SVGainwright::totalImmersion, "xml/Immersion.xml", "<ImmersionList/>", {}},
  };
  for (const Case& c : cases) {
    // Made anew for each row, so a message logged for one file is not charged to the next.
    log::Capture capture;
    // The shared pointer is dereferenced first because std::shared_ptr has no ->* operator for
    // pointers to members.
    game_->parseDataList(c.text, (*game_).*c.list, (*game_).*c.total, c.file);
    EXPECT_FALSE(capture.contains("Could not parse the XML")) << c.file;
    // An empty root such as ImmersionList is still a good document: the list must exist with a
    // total of 0, unlike the failed parses in the next test, which leave a null list.
    ASSERT_NE((*game_).*c.list, nullptr) << c.file;
    ASSERT_EQ((*game_).*c.total, static_cast<int>(c.ids.size())) << c.file;
    for (std::size_t n = 0; n < c.ids.size(); ++n) {
      const pugi::xml_node record = game_->dataRecord((*game_).*c.list, static_cast<int>(n));
      ASSERT_TRUE(record) << c.file << " record " << n;
      // Checks order as well as number: had the nested record been taken in, "inner" would turn up
      // where "c" is expected.
      EXPECT_STREQ(record.child_value("ID"), c.ids[n].c_str()) << c.file << " record " << n;
    }
    // One past the last record must give an empty node. For the list without records this asks for
    // position 0.
    EXPECT_FALSE(game_->dataRecord((*game_).*c.list, static_cast<int>(c.ids.size()))) << c.file;
    EXPECT_FALSE(game_->dataRecord((*game_).*c.list, -1)) << c.file;
  }
}

TEST_F(LookupGame, TextThatIsNotOneDocumentLeavesTheListEmptyAndPlayGoesOn) {
  // A successful load is not enough to tell these apart from good text: pugixml by itself accepts
  // a second top-level element and skips plain words after the root, so those two rows need a
  // stricter check in parseDataList.
  const char* bad[] = {
      "",
      "   \n",
      "plain words",
      "<UITextList><UI><ID>a</ID><text>A</text></UI>",               // never closed
      "<UITextList><UI><ID>a</ID><text>A</UI></text></UITextList>",  // crossed tags
      "<UITextList><UI><ID>a</ID></UI></UITextList><UITextList/>",   // two roots
      "<UITextList><UI><ID>a</ID></UI></UITextList>trailing words",  // text after the root
      "<UITextList><UI><ID a=1>a</ID></UI></UITextList>",            // unquoted attribute
  };
  for (const char* text : bad) {
    // Start from a good list, so a failure visibly takes it away.
    game_->parseDataList("<UITextList><UI><ID>a</ID><text>A</text></UI></UITextList>", game_->uiTextList,
                         game_->totalUI, "xml/UIText.xml");
    // Without a filled list here, the null pointer and zero count below could be left over from
    // the row before.
    ASSERT_EQ(game_->totalUI, 1);
    log::Capture capture;
    game_->parseDataList(text, game_->uiTextList, game_->totalUI, "xml/UIText.xml");
    EXPECT_TRUE(capture.contains("Could not parse the XML")) << text;
    // The message has to name the file, since the same parser serves all the lists.
    EXPECT_TRUE(capture.contains("xml/UIText.xml")) << text;
    EXPECT_EQ(game_->uiTextList, nullptr) << text;
    EXPECT_EQ(game_->totalUI, 0) << text;
    // The list pointer is null by now, and asking it for a record must still give an empty node.
    EXPECT_FALSE(game_->dataRecord(game_->uiTextList, 0)) << text;
    game_->tempString1 = "kept";
    game_->queryUIText("a");
    // A query on a lost list must leave tempString1 alone and not clear it, so the caller keeps
    // the text it had.
    EXPECT_EQ(game_->tempString1, "kept") << text;
  }
}

// Covers a list field that is assigned directly, without parseDataList. Whatever the parser
// remembered about the records belongs to the earlier document and must not be used for the new
// one.
TEST_F(LookupGame, ADocumentPutInAFieldByOtherMeansIsNotReadThroughAStaleIndex) {
  game_->parseDataList("<UITextList><UI><ID>a</ID><text>A</text></UI></UITextList>", game_->uiTextList, game_->totalUI,
                       "xml/UIText.xml");
  auto other = std::make_unique<pugi::xml_document>();
  ASSERT_TRUE(other->load_string("<UITextList><UI><ID>b</ID><text>B</text></UI></UITextList>"));
  // Assigning the pointer destroys the first document, and a pugi::xml_node is only a handle into
  // its document's memory, so any node kept from the parse would now dangle.
  game_->uiTextList = std::move(other);  // the old nodes are gone with the old document
  // totalUI still says 1 here, so the count alone cannot show that the document was changed. The
  // answer is an empty node, not the new document's record "b".
  EXPECT_FALSE(game_->dataRecord(game_->uiTextList, 0));
  game_->tempString1 = "kept";
  game_->queryUIText("a");
  EXPECT_EQ(game_->tempString1, "kept");
}

// --- the lists we ship ---

std::string readAsset(const std::string& relative) {
  // Binary mode keeps the bytes as they are on disk. A file that cannot be opened ends up as an
  // empty string, so callers have to check for that themselves.
  std::ifstream in(std::string(SOLVANE_ASSETS) + "/" + relative, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Counted on the raw text, independently of the parser.
int countOf(const std::string& text, const std::string& tag) {
  int n = 0;
  // Moves on one character after each hit and matches the tag literally: "<UI>" finds neither
  // "</UI>" nor "<UITextList>", but it does find nested records.
  for (auto at = text.find(tag); at != std::string::npos; at = text.find(tag, at + 1)) ++n;
  return n;
}

// Pairs an asset file with the fields it is parsed into and the IDs that must be in it. The file
// may hold more records than are named.
struct ShippedList {
  const char* file;
  ListField list;
  CountField total;
  std::vector<std::string> ids;  // asked for by the game
};

// Builds three IDs for each of the 20 pieces, 60 in all, with a piece's three side by side:
// uTVSet1ID, uTVSet1OK, uTVSet1H, then uTVSet2ID. The catalogue test cuts this into pages by
// position, so the order of the pieces matters.
std::vector<std::string> furnitureTexts() {
  std::vector<std::string> ids;
  for (const char* piece : {"uTVSet1",   "uTVSet2",    "uTVSet3",    "uBed1",      "uBed2",    "uDresser", "uKitchen1",
                            "uKitchen2", "uKitchen3",  "uFridge1",   "uFridge2",   "uDining1", "uArt1",    "uDesk1",
                            "uDesk2",    "uExercise1", "uExercise2", "uExercise3", "uToilet1", "uToilet2"})
    for (const char* suffix : {"ID", "OK", "H"}) ids.push_back(std::string(piece) + suffix);
  return ids;
}

// The order within this and the other Run lists counts, because the journal test looks the
// captions up one after another while fastIndex moves along. The whole-file test only needs them
// to be present.
const std::vector<std::string> kStatisticsRun = {
    "statID", "abID",    "healthID",  "statusID",   "personaID", "strID",   "agiID",  "endID",     "intelID",
    "mindID", "charmID", "healthSID", "recoveryID", "symptomID", "chemID",  "nameID", "geneticID", "phyID",
    "visaID", "jobID",   "homeID",    "wealthID",   "socialID",  "deterID", "attID"};
const std::vector<std::string> kSkillsRun = {
    "skillID", "physicalID", "tycoonID", "museID",    "analyticID", "unarmedID",  "meleeID",   "markmanID", "cookID",
    "fishID",  "tradeID",    "marketID", "serviceID", "recycleID",  "foragingID", "fashionID", "modelID",   "artID",
    "writeID", "seduceID",   "lawID",    "medicID",   "mechanicID", "investID",   "computeID", "skillInfo"};
// Each of these is also in kStatisticsRun, so this run is not added to the IDs expected of
// Journal.xml. It has its own list because it is read in another order and from another starting
// index.
const std::vector<std::string> kCreationRun = {"strID", "agiID", "endID", "intelID", "mindID", "charmID", "geneticID"};
const std::vector<std::string> kStashRun = {"sFoodID", "sFridgeID", "invID", "sStashDesc", "recipe1ID", "stashKey"};
// Shares invID with kStashRun. IDs may not repeat within a file, so both runs must reach the same
// record.
const std::vector<std::string> kStoveRun = {"invID", "sCookID", "sStoveID", "sStoveDesc", "recipe2ID", "stoveKey"};
const std::vector<std::string> kWardrobeRun = {"clothID", "instructionC"};
const std::vector<std::string> kShopNames = {"sClothID",  "sJewelID",   "sCosmeticID", "sHyperID", "sCakeID",
                                             "s24HourID", "sSFCID",     "sBistroID",   "sDinerID", "sSushiID",
                                             "sStallID",  "sCarID",     "sMotorID",    "sDanceID", "sBarID",
                                             "sPrennyID", "sRudolfoID", "sEstateID",   "sBankID",  "sMutualID"};
// Goes with kShopDescs position by position: sStoreID with sStoreDesc, sMenuID with sMenuDesc. The
// two shop runs in the journal test use one such pair each.
const std::vector<std::string> kShopKinds = {"sStoreID", "sSupplyID", "sHouseID", "sAccID", "sInvestID", "sMenuID"};
const std::vector<std::string> kShopDescs = {"sStoreDesc", "sSupplyDesc", "sHouseDesc",
                                             "sAccDesc",   "sInvestDesc", "sMenuDesc"};

// Keeps the order and does not drop repeats, which does no harm where the result is only used to
// ask whether an ID is present.
std::vector<std::string> joined(std::initializer_list<std::vector<std::string>> parts) {
  std::vector<std::string> all;
  for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

std::vector<ShippedList> shippedLists() {
  // Two IDs for each of the 24 stems, such as sarID and sarInt, so 48 in all.
  std::vector<std::string> characters;
  for (const char* stem : {"sar",  "luz", "cec", "mark", "brit", "ned", "pat", "pre",  "zach",  "mar",  "bum",  "mad",
                           "alli", "jer", "dar", "ryu",  "rud",  "dam", "alo", "anna", "naomi", "asha", "kath", "sam"})
    for (const char* suffix : {"ID", "Int"}) characters.push_back(std::string(stem) + suffix);
  std::vector<std::string> journalValues = {"gPhysical",
                                            "gTycoon",
                                            "gMuse",
                                            "gAnalytic",
                                            "vNo",
                                            "vL1",
                                            "vL2",
                                            "vL3",
                                            "officeUnlocked",
                                            "casualUnlocked",
                                            "casualLocked",
                                            "fitnessUnlocked",
                                            "fitnessLocked",
                                            "leatherUnlocked",
                                            "leatherLocked",
                                            "cartID",
                                            "storeKey",
                                            "tCartID",
                                            "voucherID",
                                            "bankID",
                                            "cashID"};
  // Runs from wealth0 to wealth3, while the ratings below begin at 1 and go up to rating10.
  for (int n = 0; n <= 3; ++n) journalValues.push_back("wealth" + std::to_string(n));
  for (int n = 1; n <= 10; ++n) journalValues.push_back("rating" + std::to_string(n));
  // The lists given here keep their records in UI elements, which is what lets the test below
  // compare each total with a plain count of "<UI>".
  return {
      {"xml/UIText.xml",
       &SVGainwright::uiTextList,
       &SVGainwright::totalUI,
       {"stopPCUI", "stopMobUI",  "stopAct", "gameLGainwright", "gameSaved", "wTVOff",   "starve",      "bleed",
        "pRecipe",  "cancelWalk", "wPCUI",   "wMobUI",          "vecDPad",   "cantWalk", "nothingPCUI", "nothingMobUI",
        "sPCUI",    "sMobUI",     "cPCUI",   "cMobUI",          "emptyTank", "eatUI",    "drinkUI"}},
      {"xml/LongText.xml", &SVGainwright::longTextList, &SVGainwright::totalLong, {"expTitlePC", "expTitleMob"}},
      {"xml/Journal.xml", &SVGainwright::journalList, &SVGainwright::totalJournal,
       joined({kStatisticsRun, kSkillsRun, kStashRun, kStoveRun, kWardrobeRun, kShopNames, kShopKinds, kShopDescs,
               journalValues})},
      {"xml/Character.xml", &SVGainwright::characterList, &SVGainwright::totalCharacter, characters},
      {"xml/Immersion.xml",
       &SVGainwright::immersionList,
       &SVGainwright::totalImmersion,
       {"w100KT", "w100KD", "w100KH", "w1MT", "w1MD", "w1MH", "w10MT", "w10MD", "w10MH"}},
      {"xml/Job.xml", &SVGainwright::jobList, &SVGainwright::totalJob,
       joined({{"lowID",    "mediumID",    "highID",
                "taxiMPC",  "taxiMMob",    "taxiFPC",
                "taxiFMob", "furnitureID", "furnitureMessage1",
                "aFish",    "aCook",       "aScrap",
                "aCEO",     "a100K",       "a1M",
                "a10M",     "a20H",        "gainwright",
                "saveGame", "universe"},
               furnitureTexts()})},
  };
}

TEST_F(LookupGame, ShippedListsParseWhole) {
  for (const ShippedList& l : shippedLists()) {
    const std::string text = readAsset(l.file);
    // Catches a missing asset, which readAsset returns as an empty string, before it can show up
    // as a parse error.
    ASSERT_FALSE(text.empty()) << l.file;
    log::Capture capture;
    game_->parseDataList(text, (*game_).*l.list, (*game_).*l.total, l.file);
    EXPECT_FALSE(capture.contains("Could not parse")) << l.file;
    // The raw count includes nested tags while the parser's total does not, so the two agree only
    // if no record has slipped inside another one.
    EXPECT_EQ((*game_).*l.total, countOf(text, "<UI>")) << l.file;

    // Every record has an ID and a text, and no ID hides behind an earlier one.
    std::set<std::string> seen;
    for (int n = 0; n < (*game_).*l.total; ++n) {
      const pugi::xml_node record = game_->dataRecord((*game_).*l.list, n);
      ASSERT_TRUE(record.child("ID") && record.child("text")) << l.file << " record " << n;
      const std::string id = record.child_value("ID");
      EXPECT_FALSE(id.empty()) << l.file << " record " << n;
      EXPECT_FALSE(std::string(record.child_value("text")).empty()) << l.file << " " << id;
      // insert reports false in second when the ID was already in the set.
      EXPECT_TRUE(seen.insert(id).second) << l.file << " repeats " << id;
    }
    // Checked in this direction only: extra IDs in the file are allowed, missing ones are not.
    for (const std::string& id : l.ids) EXPECT_TRUE(seen.count(id)) << l.file << " lacks " << id;
  }
}

TEST_F(LookupGame, ShippedJournalHoldsEachScreensRunInOrder) {
  game_->parseDataList(readAsset("xml/Journal.xml"), game_->journalList, game_->totalJournal, "xml/Journal.xml");
  // The job list is needed too, because the menu tips at the end are looked up there.
  game_->parseDataList(readAsset("xml/Job.xml"), game_->jobList, game_->totalJob, "xml/Job.xml");
  ASSERT_GT(game_->totalJournal, 0);
  // Each run must show every caption of its own, never the one before it again.
  auto expectRun = [&](const std::vector<std::string>& run, int start, const char* name) {
    // Sets the shared index once for the whole run. From then on each lookup starts one past the
    // value the previous one left behind.
    game_->fastIndex = start;
    for (const std::string& id : run) {
      // Put back before each lookup, since otherwise the caption found last would still be there
      // and hide a miss.
      game_->tempString1 = "(missed)";
      game_->queryJournal(id, game_->fastIndex);
      EXPECT_NE(game_->tempString1, "(missed)") << name << ": " << id;
      ++game_->fastIndex;
    }
  };
  expectRun(kStatisticsRun, 0, "statistics");
  expectRun(kSkillsRun, 0, "skills");
  expectRun(kStashRun, 0, "fridge");
  expectRun(kStoveRun, 0, "stove");
  expectRun(kWardrobeRun, 0, "wardrobe");
  expectRun({"officeUnlocked", "casualLocked", "fitnessUnlocked", "leatherLocked"}, 0, "wardrobe outfits");
  // A shop's run mixes its own name, kind and description with captions common to the shops, so
  // the lookups jump between different parts of the journal.
  expectRun({"sCarID", "sMenuID", "cartID", "sMenuDesc", "storeKey", "tCartID", "voucherID", "cashID"}, 0, "store");
  expectRun({"sMutualID", "sStoreID", "cartID", "sStoreDesc", "storeKey", "tCartID", "voucherID", "bankID"}, 0, "bank");
  // Character creation picks up from where the main menu's tip left fastIndex.
  for (const char* tip : {"gainwright", "saveGame", "universe"}) {
    // This searches the job list but leaves its position in fastIndex, which then serves as the
    // starting point in the journal. Each tip therefore gives the creation run a different start,
    // and it must succeed from all three.
    game_->queryJob(tip);
    expectRun(kCreationRun, game_->fastIndex + 1, tip);
  }
}

TEST_F(LookupGame, ShippedFurnitureTextsFollowTheCatalogueInOrder) {
  game_->parseDataList(readAsset("xml/Job.xml"), game_->jobList, game_->totalJob, "xml/Job.xml");
  // queryJob is given only the ID, so the panel and the index are set on the game object
  // beforehand.
  game_->panel = FURNITUREPANEL;
  game_->fastIndex = 0;
  for (const char* id : {"furnitureID", "furnitureMessage1"}) {
    game_->tempString1 = "(missed)";
    game_->queryJob(id);
    EXPECT_NE(game_->tempString1, "(missed)") << id;
  }
  // Page by page the screen restarts at 0, then reads each piece's three texts in turn.
  const std::vector<std::string> texts = furnitureTexts();
  // Five pages of 12 texts, four pieces with three texts each, use up all 60. Page 2 covers
  // positions 12 to 23, from uBed2ID to uKitchen2H. A change in the number of pieces needs a
  // change here, as texts[n] is not range checked.
  for (std::size_t page = 0; page < 5; ++page) {
    game_->fastIndex = 0;
    for (std::size_t n = page * 12; n < page * 12 + 12; ++n) {
      game_->tempString1 = "(missed)";
      // Unlike in the journal runs, the test does not step fastIndex between lookups, so any
      // movement comes from queryJob itself.
      game_->queryJob(texts[n]);
      EXPECT_NE(game_->tempString1, "(missed)") << "page " << page + 1 << ": " << texts[n];
    }
  }
}

}  // namespace
}  // namespace sv::text_lookup_test
