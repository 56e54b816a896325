/*
 * Tests the content audit from the reading of source text to the finished report. scanSource and
 * scanTree turn C++ text into Reference records, check holds those against an asset folder and
 * fills a Report, and format and applyPending work on that Report; a second group parses a
 * district map contract and holds maps built in memory to it. The fixture tree under kData has a
 * src and an assets half that must fit each other, because names, line numbers and totals here are
 * read off both. Tests that call check quiet the log first and switch it back afterwards.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "audit/Audit.h"
#include "platform/core/Log.h"

namespace {

using audit::Kind;
using audit::Reference;

const std::filesystem::path kData = std::filesystem::path(SOLVANE_TEST_DATA) / "audit";

// A file that cannot be opened comes back as an empty string, so a misplaced fixture shows up as
// references not found, not as an open error.
std::string readFile(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Returns the first reference with this kind and exact name, or null. The pointer leads into refs,
// so the vector must outlive it and must not grow in the meantime.
const Reference* findRef(const std::vector<Reference>& refs, Kind kind, const std::string& name) {
  auto it =
      std::find_if(refs.begin(), refs.end(), [&](const Reference& r) { return r.kind == kind && r.name == name; });
  return it == refs.end() ? nullptr : &*it;
}

bool anyProblemHas(const audit::Report& report, const std::string& needle) {
  return std::any_of(report.problems.begin(), report.problems.end(),
                     [&](const std::string& p) { return p.find(needle) != std::string::npos; });
}

// ---- scanner ----

TEST(AuditScanner, FindsEachCodeFormWithItsLine) {
  const auto refs = audit::scanSource(readFile(kData / "src/Fixture.cpp"), "src/Fixture.cpp");
  struct Case {
    Kind kind;
    const char* name;
    int line;
  };
  // The numbers are positions in the fixture source: a line added there above an entry moves its
  // number. Kind and name together pick a reference, as Sheet stands twice, once as a Sheet at 16
  // and once as a Bitmap at 25.
  const Case cases[] = {
      {Kind::UIText, "hello", 7},          {Kind::UIText, "nowhere", 9},       {Kind::Journal, "statID", 11},
      {Kind::Picture, "logo", 13},         {Kind::Picture, "pNoSuchIcon", 14}, {Kind::Picture, "uTVSet1", 15},
      {Kind::Sheet, "Sheet", 16},          {Kind::Sheet, "Broken", 17},        {Kind::Map, "GoodDay.tmx", 18},
      {Kind::Map, "AbsentDay.tmx", 19},    {Kind::Screen, "FixturePanel", 20}, {Kind::Child, "closeButton", 21},
      {Kind::Child, "icon", 22},           {Kind::Child, "noSuchChild", 23},   {Kind::Screen, "NoSuchPanel", 24},
      {Kind::Bitmap, "Sheet", 25},         {Kind::Sound, "Click", 26},         {Kind::Sound, "Rain", 27},
      {Kind::LongText, "afterString", 29},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Reference* r = findRef(refs, c.kind, c.name);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->line, c.line);
    EXPECT_EQ(r->file, "src/Fixture.cpp");
  }
  // A child name is tied to the screens its file creates.
  const Reference* child = findRef(refs, Kind::Child, "closeButton");
  ASSERT_NE(child, nullptr);
  EXPECT_EQ(child->screens, (std::vector<std::string>{"FixturePanel", "NoSuchPanel"}));
}

TEST(AuditScanner, IgnoresCommentsAndWhatItCannotAttribute) {
  const auto refs = audit::scanSource(readFile(kData / "src/Fixture.cpp"), "src/Fixture.cpp");
  // In comments, or not a literal (queryJob(key)).
  for (const char* name : {"commented", "Hidden", "key"})
    EXPECT_FALSE(std::any_of(refs.begin(), refs.end(), [&](const Reference& r) { return r.name == name; })) << name;
  EXPECT_EQ(std::count_if(refs.begin(), refs.end(), [](const Reference& r) { return r.kind == Kind::Job; }), 0);
}

TEST(AuditScanner, ReadsEachFormOnItsOwn) {
  struct Case {
    const char* code;
    bool found;
    Kind kind;
    const char* name;
  };
  // Each snippet must give one reference or none; in the rows with found false, kind and name are
  // fillers that are not read. An assignment to pngString2 counts and a comparison with == does
  // not, and png/Cloth.png is recorded as Cloth, without folder and extension.
  const Case cases[] = {
      {"pngString2 = \"NPC2Dark\";", true, Kind::Sheet, "NPC2Dark"},
      {"if (pngString == \"Item\") {}", false, Kind::Sheet, ""},
      {"load(\"png/Cloth.png\");", true, Kind::Sheet, "Cloth"},
      {"showVoucher(\"vGym\");", true, Kind::Picture, "vGym"},
      {"showClothFrame(k, \"cM1Casual\");", true, Kind::Picture, "cM1Casual"},
      {"queryBuilding(\"BBEACHRESORT\");", true, Kind::Building, "BBEACHRESORT"},
      {"queryCharacter(\"sarahBio\", fastIndex);", true, Kind::Character, "sarahBio"},
      {"queryImmersion(\"w1MT\");", true, Kind::Immersion, "w1MT"},
      {"runtime.sound().play(\"ButtonClick\");", true, Kind::Sound, "ButtonClick"},
      {"rainChannel = loop(\"CityRainLoop\");", true, Kind::Sound, "CityRainLoop"},
      {"queryUIText(\"a\\\"b\");", false, Kind::UIText, ""},  // an escaped quote is no plain ID
      {"queryUIText(prefix + \"UI\");", false, Kind::UIText, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    const auto refs = audit::scanSource(c.code, "f.cpp");
    if (c.found) {
      ASSERT_EQ(refs.size(), 1u);
      EXPECT_EQ(refs[0].kind, c.kind);
      EXPECT_EQ(refs[0].name, c.name);
    } else {
      EXPECT_TRUE(refs.empty());
    }
  }
}

// Names made at run time ("pAvatar" + figure) are held to their start.
TEST(AuditScanner, ALiteralFollowedByPlusIsAPrefix) {
  // The second literal and its plus sign stand on different lines, so the look ahead has to cross
  // a line break.
  const auto refs = audit::scanSource("showFrame(1, \"pAvatar\" + std::to_string(c));\npngString = \"Expression\"\n  + n;",
                                      "f.cpp");
  ASSERT_EQ(refs.size(), 2u);
  EXPECT_TRUE(refs[0].prefix);
  EXPECT_TRUE(refs[1].prefix);
  EXPECT_FALSE(audit::scanSource("showFrame(1, \"logo\");", "f.cpp")[0].prefix);

  sv::log::setQuiet(true);
  // Built by hand, with the closing true marking a prefix. uTVSet is met by the fixture's uTVSet1
  // and She by Sheet, while zzNone starts no name there.
  const std::vector<Reference> asked = {{Kind::Picture, "uTVSet", "f.cpp", 1, {}, true},
                                        {Kind::Picture, "zzNone", "f.cpp", 2, {}, true},
                                        {Kind::Picture, "uTVSet1", "f.cpp", 3, {}, true},
                                        {Kind::Sheet, "She", "f.cpp", 4, {}, true}};
  const audit::Report report = audit::check(asked, kData / "assets");
  EXPECT_TRUE(anyProblemHas(report, "missing picture \"zzNone...\"")) << audit::format(report);
  // The whole name is no prefix of itself: something must follow it.
  EXPECT_TRUE(anyProblemHas(report, "missing picture \"uTVSet1...\"")) << audit::format(report);
  // The dots and the quotes belong to the needle: without them uTVSet would also match the line
  // about uTVSet1, which must be there.
  EXPECT_FALSE(anyProblemHas(report, "\"uTVSet...\"")) << audit::format(report);
  EXPECT_FALSE(anyProblemHas(report, "\"She...\"")) << audit::format(report);
  sv::log::setQuiet(false);
}

TEST(AuditScanner, TellsXmlNodesFromScreenChildren) {
  const auto refs = audit::scanSource(readFile(kData / "src/Reader.h"), "src/Reader.h");
  EXPECT_EQ(findRef(refs, Kind::Child, "ID"), nullptr);
  const Reference* slot = findRef(refs, Kind::Child, "slot1");
  ASSERT_NE(slot, nullptr);
  EXPECT_EQ(slot->screens, std::vector<std::string>{"FixturePanel"});
  // A file that creates no screen still records the name, with no class to check it against.
  const auto other = audit::scanSource(readFile(kData / "src/Dashboard.cpp"), "src/Dashboard.cpp");
  const Reference* orphan = findRef(other, Kind::Child, "orphan");
  ASSERT_NE(orphan, nullptr);
  EXPECT_TRUE(orphan->screens.empty());
}

TEST(AuditScanner, WalksTheTreeWithRelativeLabels) {
  const auto refs = audit::scanTree(kData / "src");
  const Reference* hello = findRef(refs, Kind::UIText, "hello");
  ASSERT_NE(hello, nullptr);
  // The label starts with the name of the scanned folder itself and carries no part of kData, so
  // it reads the same wherever the tree lies.
  EXPECT_EQ(hello->file, "src/Fixture.cpp");
  const Reference* slot = findRef(refs, Kind::Child, "slot1");
  ASSERT_NE(slot, nullptr);
  EXPECT_EQ(slot->file, "src/Reader.h");
}

// ---- checker ----

class AuditCheck : public ::testing::Test {
 protected:
  void SetUp() override {
    sv::log::setQuiet(true);
    report = audit::check(audit::scanTree(kData / "src"), kData / "assets");
  }
  void TearDown() override { sv::log::setQuiet(false); }
  audit::Report report;
};

TEST_F(AuditCheck, ReportsEachMissingThingWithWhereItIsAsked) {
  // Each text is a part of one problem line. The thirteen are the eight missing references counted
  // per kind further down, the absent LongText list, two map files and two order problems, so a
  // change to the fixture has to be carried into both tables.
  const char* const expected[] = {
      "missing UIText \"nowhere\" in xml/UIText.xml (src/Fixture.cpp:9)",  // only in a non-record element
      "missing picture \"pNoSuchIcon\" in xml/Layout.xml (src/Fixture.cpp:14)",
      "missing LongText \"afterString\"",
      "data list xml/LongText.xml is missing",
      "missing sheet \"Broken\": png/Broken.png does not decode",
      "missing map \"AbsentDay.tmx\": no tmx/AbsentDay.tmx",
      "missing screen \"NoSuchPanel\": no screens/NoSuchPanel.xml",
      "missing child \"noSuchChild\" in the layouts of FixturePanel, NoSuchPanel (src/Fixture.cpp:23)",
      "missing sound \"Rain\": sounds/Rain.wav is not a WAV file",
      "broken map tmx/BrokenDay.tmx",
      "map tmx/NoSheetDay.tmx: tileset pictures missing: ../png/Missing.png",
      "out of order in xml/Journal.xml (statistics screen): \"abID\" at record 0 must stand after \"statID\" at record "
      "1",
      // The dresser's texts must all follow all three of the bed's.
      "out of order in xml/Job.xml (furniture page 2): \"uDresserH\" at record 7 must stand after \"uBed2OK\" at "
      "record 8",
  };
  for (const char* e : expected) EXPECT_TRUE(anyProblemHas(report, e)) << e << "\n" << audit::format(report);
  // Equal counts close the list: with each expected text found, one problem more than these fails
  // the test.
  EXPECT_EQ(report.problems.size(), std::size(expected)) << audit::format(report);
  EXPECT_TRUE(report.failed());
}

TEST_F(AuditCheck, FindsWhatIsThere) {
  // Present names, alternatives in any order within one step, and a child at any depth.
  for (const char* name :
       {"UIText \"hello\"", "Journal \"statID\"", "picture \"logo\"", "picture \"uTVSet1\"", "sheet \"Sheet\"",
        "map \"GoodDay", "tmx/GoodDay", "screen \"FixturePanel\"", "child \"closeButton\"", "child \"icon\"",
        "child \"slot1\"", "sound \"Click\"", "wardrobe outfits", "furniture page 1", "out of order in xml/Layout.xml"})
    EXPECT_FALSE(anyProblemHas(report, name)) << name;
}

TEST_F(AuditCheck, CountsPerKind) {
  struct Case {
    Kind kind;
    int asked, present, missing;
  };
  // In each row asked is present plus missing. Child comes to 4 from closeButton, icon,
  // noSuchChild and slot1; the orphan in Dashboard.cpp has no screen to be checked against and is
  // counted apart, as the one unattributed child below.
  const Case cases[] = {
      {Kind::UIText, 2, 1, 1}, {Kind::Journal, 1, 1, 0},  {Kind::Picture, 3, 2, 1}, {Kind::Sheet, 2, 1, 1},
      {Kind::Map, 2, 1, 1},    {Kind::Screen, 2, 1, 1},   {Kind::Child, 4, 3, 1},   {Kind::Bitmap, 1, 1, 0},
      {Kind::Sound, 2, 1, 1},  {Kind::LongText, 1, 0, 1}, {Kind::Job, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(audit::kindName(c.kind));
    EXPECT_EQ(report.count(c.kind).askedFor, c.asked);
    EXPECT_EQ(report.count(c.kind).present, c.present);
    EXPECT_EQ(report.count(c.kind).missing, c.missing);
  }
  // Counted over the files in the folder, not over what the code asks for: GoodDay, BrokenDay and
  // NoSheetDay make 3, while AbsentDay has no file. NoSheetDay counts as broken because a tileset
  // picture is gone.
  EXPECT_EQ(report.mapFiles, 3);
  EXPECT_EQ(report.brokenMaps, 2);
  EXPECT_EQ(report.unattributedChildren, 1);
  EXPECT_EQ(report.orderProblems, 2);
}

TEST_F(AuditCheck, SummaryLeadsThenOneLinePerProblem) {
  const std::string text = audit::format(report);
  EXPECT_EQ(text.rfind("content audit\n", 0), 0u);
  EXPECT_NE(text.find("  UIText          2        1        1\n"), std::string::npos) << text;
  EXPECT_NE(text.find("problems: " + std::to_string(report.problems.size()) + "\n"), std::string::npos);
  // The line breaks on both sides demand that a problem fills a line of its own, unshortened.
  for (const std::string& p : report.problems) EXPECT_NE(text.find("\n" + p + "\n"), std::string::npos) << p;
}

// ---- record order, case by case on a list written for each ----

class AuditOrder : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process ID keeps test runs going on side by side out of each other's folder. Within one
    // process the path stays the same, and TearDown clears it between tests.
    root = std::filesystem::temp_directory_path() / ("audit-order-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "xml");
    sv::log::setQuiet(true);
  }
  void TearDown() override {
    sv::log::setQuiet(false);
    std::filesystem::remove_all(root);
  }
  // Writes a journal with these IDs in this order and checks the folder with no references, so the
  // problems that come back concern the content itself. A second call replaces the file of the
  // first. Job.xml and the other lists do not exist here, and the cases expecting 0 rely on that
  // raising no problem.
  audit::Report withJournal(const std::vector<std::string>& ids) {
    std::ofstream out(root / "xml/Journal.xml");
    out << "<JournalList>";
    for (const auto& id : ids) out << "<UI><ID>" << id << "</ID><text>t</text></UI>";
    out << "</JournalList>";
    // Must come before check, which reads the file through its path: text still in the stream's
    // buffer would be missing from it.
    out.close();
    return audit::check({}, root);
  }
  std::filesystem::path root;
};

TEST_F(AuditOrder, StepsMustFollowEveryIDOfTheStepBefore) {
  struct Case {
    const char* what;
    std::vector<std::string> ids;
    int problems;
  };
  // In the fourth row fitnessUnlocked at record 2 follows casualLocked at 1 but stands before
  // casualUnlocked at 3, which is one problem. In the duplicate row the search goes on after
  // clothID at 1 and meets instructionC again at 2.
  const Case cases[] = {
      {"in order", {"clothID", "instructionC"}, 0},
      {"reversed", {"instructionC", "clothID"}, 1},
      {"alternatives either way round", {"officeUnlocked", "casualLocked", "casualUnlocked", "fitnessLocked"}, 0},
      // The next step must follow both alternatives, not just the first one found.
      {"step between alternatives", {"officeUnlocked", "casualLocked", "fitnessUnlocked", "casualUnlocked"}, 1},
      // A later duplicate is what the resuming lookup finds.
      {"duplicate after", {"instructionC", "clothID", "instructionC"}, 0},
      {"absent IDs are no order fault", {"stoveKey"}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const audit::Report r = withJournal(c.ids);
    EXPECT_EQ(static_cast<int>(r.problems.size()), c.problems) << audit::format(r);
    EXPECT_EQ(r.failed(), c.problems > 0);
  }
}

TEST(AuditRuns, CoverEveryOrderedList) {
  int journal = 0, job = 0, layout = 0;
  // Adds each comparison as 0 or 1. The totals below are exact, so a run added to or taken from
  // orderRuns for one of these lists needs its total changed here.
  for (const auto& run : audit::orderRuns()) {
    journal += run.list == "Journal.xml";
    job += run.list == "Job.xml";
    layout += run.list == "Layout.xml";
    EXPECT_GE(run.steps.size(), 2u) << run.what;
  }
  EXPECT_EQ(journal, 8);
  EXPECT_EQ(job, 6);
  EXPECT_EQ(layout, 5);
}

TEST(AuditPending, ParksKnownGapsAndFailsOnStaleEntries) {
  audit::Report r;
  r.problems = {"missing sheet \"Animation\": no png/Animation.png (a.cpp:1)",
                "missing sound \"Knock\": no sounds/Knock.wav (b.cpp:2)"};
  // The first entry holds only the text before the colon, so it still fits when the file or line
  // changes. The second fits no problem and so comes back as a problem itself, after those left
  // over.
  audit::applyPending(r, {"missing sheet \"Animation\"", "missing screen \"Gone\""});
  ASSERT_EQ(r.pending.size(), 1u);
  EXPECT_NE(r.pending[0].find("Animation"), std::string::npos);
  ASSERT_EQ(r.problems.size(), 2u);  // the unlisted sound, and the stale entry
  EXPECT_NE(r.problems[0].find("Knock"), std::string::npos);
  EXPECT_NE(r.problems[1].find("remove it: missing screen \"Gone\""), std::string::npos);
  EXPECT_TRUE(r.failed());

  audit::Report clean;
  clean.problems = {"missing sheet \"Animation\": no png/Animation.png (a.cpp:1)"};
  audit::applyPending(clean, {"missing sheet \"Animation\""});
  // The one problem is parked, and parked problems do not count as failure.
  EXPECT_FALSE(clean.failed());
}

// ---- district map contract ----

TEST(AuditContract, ReadsTileRangesAndRefusesBadLinesWithTheirLine) {
  const audit::Contract good = audit::parseContract(
      "# comment\n\nSVPort road 6-8,0 15,0-2  # two spans\nSVMetro door 13,16 834 BBANK\n"
      "SVPark object 5,33 1137-1155\n",
      "c");
  ASSERT_TRUE(good.errors.empty()) << good.errors.front();
  ASSERT_EQ(good.entries.size(), 3u);
  EXPECT_EQ(good.entries[0].tiles.size(), 6u);
  EXPECT_EQ(good.entries[0].line, 3);
  EXPECT_EQ(good.entries[1].building, "BBANK");
  EXPECT_EQ(good.entries[1].low, 834);
  EXPECT_EQ(good.entries[2].high, 1155);

  struct Case {
    const char* line;
    const char* reason;
  };
  // Tiles are written row first, then column. Row 30 and column 60 are refused, as is a span that
  // runs downwards such as 5-2. How many values must follow depends on the kind: none for walk,
  // one for wall.
  const Case cases[] = {
      {"SVMoon walk 1,1", "unknown area"},         {"SVPort walk 30,0", "bad tiles"},
      {"SVPort walk 0,60", "bad tiles"},           {"SVPort walk 5-2,0", "bad tiles"},
      {"SVPort stroll 1,1", "unknown kind"},       {"SVPort wall 1,1", "takes 1 value"},
      {"SVPort walk 1,1 9", "takes 0 value"},      {"SVPort wall 1,1 abc", "bad id"},
      {"SVPort door 1,1-2 834 BBANK", "one door"}, {"SVPort walk", "needs an area"},
      {"SVPort walk x", "names no tile"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const audit::Contract bad = audit::parseContract(std::string("\n") + c.line + "\n", "maps/contract.list");
    ASSERT_EQ(bad.errors.size(), 1u);
    EXPECT_NE(bad.errors[0].find("maps/contract.list:2: "), std::string::npos) << bad.errors[0];
    EXPECT_NE(bad.errors[0].find(c.reason), std::string::npos) << bad.errors[0];
    EXPECT_TRUE(bad.entries.empty());
  }
}

// A port of pavement, the same by day and by night unless a case says otherwise.
struct ContractFixture {
  sv::TmxMap map;
  // 11,10 is the ground one row below a door wall at 10,10, which is where the Building list has
  // to point.
  std::map<std::string, std::pair<int, int>> doors{{"BFERRY", {11, 10}}};
  ContractFixture() {
    for (auto& row : map.layers[0]) row.fill(10);
  }
  // Hands the same map over as Day and Dark unless dark is given, so a problem with a tile of the
  // shared map comes back twice. Both have to be there, since a missing map is a problem of its
  // own. The report is dropped and only the list of problems returned.
  std::vector<std::string> check(const std::string& text, const sv::TmxMap* dark = nullptr) {
    const audit::Contract c = audit::parseContract(text, "c");
    EXPECT_TRUE(c.errors.empty());
    std::map<std::string, sv::TmxMap> maps{{"SVPortDay", map}, {"SVPortDark", dark ? *dark : map}};
    audit::Report report;
    return audit::checkContract(c, maps, doors, report);
  }
};

TEST(AuditContract, HoldsEachTileToWhatItsKindAsks) {
  struct Case {
    const char* entry;
    int floor, wall, object;  // put at (10, 10); -1 keeps the pavement or the empty cell
    const char* problem;      // empty: the tile keeps to it
  };
  // Object 1017 leaves a tile open to standing, so blocked complains, but walk refuses it too.
  // Floors 145 and 129 are both closed to walking, yet of the two just 145 passes as fishing
  // water. Object 1150 lies inside 1137-1155, while 1156, one past the end, does not.
  const Case cases[] = {
      {"walk 10,10", -1, -1, -1, ""},
      {"walk 10,10", -1, 481, -1, "is not free ground"},
      {"walk 10,10", -1, -1, 1012, "is not free ground"},
      {"walk 10,10", -1, -1, 1017, "is not free ground"},  // a placement needs the bare tile
      {"walk 10,10", 129, -1, -1, "is not free ground"},
      {"walk 10,10", 241, -1, -1, "is not free ground"},
      {"walk 10,10", 0, -1, -1, "is not free ground"},
      {"road 10,10", 8, -1, -1, ""},
      {"road 10,10", -1, -1, -1, "is not free road"},
      {"road 10,10", 9, -1, 1025, "is not free road"},
      {"water 10,10", 145, -1, -1, ""},
      {"water 10,10", -1, -1, -1, "can be walked on"},
      {"blocked 10,10", -1, -1, 933, ""},
      {"blocked 10,10", 257, -1, -1, ""},
      {"blocked 10,10", -1, -1, 1017, "can be stood on"},
      {"floor 10,10 145-146", 146, -1, -1, ""},
      {"floor 10,10 145-146", 129, -1, -1, "has not floor 145-146"},
      {"wall 10,10 499", -1, 499, -1, ""},
      {"wall 10,10 481", -1, 482, -1, "has not wall 481"},
      {"object 10,10 1137-1155", -1, -1, 1150, ""},
      {"object 10,10 1137-1155", -1, -1, 1156, "has not object 1137-1155"},
      {"door 10,10 873 BFERRY", -1, 873, -1, ""},
      {"door 10,10 873 BFERRY", -1, 874, -1, "has not BFERRY's door 873"},
      {"sector 10,10 BFERRY", -1, -1, 935, "is not free ground"},
      {"fishing 10,10", 145, -1, -1, ""},
      {"fishing 10,10", 129, -1, -1, "is not fishing water"},
      {"campfire 10,10", -1, -1, 1200, ""},
      {"campfire 10,10", -1, -1, 1007, "has no fire pit"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    ContractFixture f;
    // Indices run layer, row, column. Floor 0 is a case of its own, which is why -1 and not 0
    // means leave the cell alone.
    if (c.floor >= 0) f.map.layers[0][10][10] = c.floor;
    if (c.wall >= 0) f.map.layers[1][10][10] = c.wall;
    if (c.object >= 0) f.map.layers[2][10][10] = c.object;
    // A sector entry keeps the Building list in step; this case is about the tile.
    if (std::string(c.entry).rfind("sector", 0) == 0) f.doors["BFERRY"] = {10, 10};
    const std::vector<std::string> problems = f.check(std::string("SVPort ") + c.entry + "\n");
    if (*c.problem == 0) {
      EXPECT_TRUE(problems.empty()) << problems.front();
    } else {
      ASSERT_EQ(problems.size(), 2u);  // once for the Day map, once for the Dark one
      EXPECT_NE(problems[0].find(c.problem), std::string::npos) << problems[0];
      EXPECT_NE(problems[0].find("SVPortDay 10,10"), std::string::npos) << problems[0];
      EXPECT_NE(problems[1].find("SVPortDark 10,10"), std::string::npos) << problems[1];
    }
  }
}

TEST(AuditContract, DoorsFishingWaterAndFirePitsNeedFreeGroundBesideThem) {
  ContractFixture door;
  door.map.layers[1][10][10] = 873;
  door.map.layers[2][11][10] = 935;
  auto problems = door.check("SVPort door 10,10 873 BFERRY\n");
  ASSERT_FALSE(problems.empty());
  EXPECT_NE(problems[0].find("no free ground below the door"), std::string::npos) << problems[0];

  ContractFixture pond;  // fishing water with only water round it
  // Turns 10,10 and its eight neighbours into water; the middle gets its own value afterwards, as
  // this loop would overwrite it.
  for (int y = 9; y <= 11; ++y)
    for (int x = 9; x <= 11; ++x) pond.map.layers[0][y][x] = 129;
  pond.map.layers[0][10][10] = 146;
  problems = pond.check("SVPort fishing 10,10\n");
  ASSERT_FALSE(problems.empty());
  EXPECT_NE(problems[0].find("no free ground beside it"), std::string::npos) << problems[0];

  ContractFixture fire;
  fire.map.layers[2][10][10] = 1200;
  // 9,11 touches the pit only at a corner, so the ring that must be free includes the diagonal
  // tiles.
  fire.map.layers[1][9][11] = 481;
  problems = fire.check("SVPort campfire 10,10\n");
  ASSERT_FALSE(problems.empty());
  EXPECT_NE(problems[0].find("around the fire pit at 9,11"), std::string::npos) << problems[0];
}

TEST(AuditContract, ChecksTheNightMapAndTheBuildingListToo) {
  ContractFixture f;
  f.map.layers[1][10][10] = 873;
  // Copied after the door is placed, so both maps have it and the bench stays the only difference.
  // One problem, not two, then shows that Day and Dark are judged apart.
  sv::TmxMap dark = f.map;
  dark.layers[2][11][10] = 1012;  // a bench in front of the door, by night only
  auto problems = f.check("SVPort door 10,10 873 BFERRY\n", &dark);
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_NE(problems[0].find("SVPortDark"), std::string::npos) << problems[0];

  // The door at 10,10 leads out to 11,10, so a list saying 12,10 disagrees. That is reported once,
  // not once for each map.
  f.doors["BFERRY"] = {12, 10};
  problems = f.check("SVPort door 10,10 873 BFERRY\n");
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_NE(problems[0].find("BFERRY has its door tile at 12,10, the map at 11,10"), std::string::npos) << problems[0];

  // Wall 873 still stands at 10,10, but this contract names no door, so it does not count as out
  // of place and the unknown building is the one problem.
  problems = f.check("SVPort sector 11,10 BPOLICE\n");
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_NE(problems[0].find("has no record BPOLICE"), std::string::npos) << problems[0];

  const audit::Contract c = audit::parseContract("SVMetro walk 1,1\n", "c");
  audit::Report report;
  problems = audit::checkContract(c, {}, f.doors, report);
  ASSERT_EQ(problems.size(), 2u);
  EXPECT_NE(problems[0].find("no map tmx/SVMetroDay.tmx"), std::string::npos) << problems[0];
}

TEST(AuditContract, ADoorOrAPumpStandsOnlyWhereTheContractPutsIt) {
  ContractFixture f;
  f.map.layers[1][10][10] = 873;
  EXPECT_TRUE(f.check("SVPort door 10,10 873 BFERRY\n").empty());
  f.map.layers[1][20][30] = 873;  // the same door again, elsewhere
  auto problems = f.check("SVPort door 10,10 873 BFERRY\n");
  ASSERT_EQ(problems.size(), 2u);
  EXPECT_NE(problems[0].find("20,30 holds wall 873"), std::string::npos) << problems[0];

  ContractFixture pump;
  pump.map.layers[1][5][5] = 499;
  // Wall 499 is watched even when the contract has no entry that names it, unlike door wall 873 in
  // the sector check above. Listing its tile, as below, settles it.
  problems = pump.check("SVPort walk 1,1\n");
  ASSERT_EQ(problems.size(), 2u);
  EXPECT_NE(problems[0].find("5,5 holds wall 499"), std::string::npos) << problems[0];
  EXPECT_TRUE(pump.check("SVPort wall 5,5 499\n").empty());
}

TEST(AuditContract, OutdoorWalkingFollowsTheBlockedGroundSets) {
  // The numbers mark the ends of the closed ranges: 129 and 140 are shut while 128 and 141, just
  // outside, are open. A range that is off by one fails in this list or the next.
  for (int f : {1, 2, 129, 140, 145, 146, 241, 246, 257, 262, 273, 278, 0, 481})
    EXPECT_FALSE(audit::outdoorFloorWalkable(f)) << f;
  for (int f : {3, 8, 128, 141, 144, 147, 240, 247, 256, 263, 272, 279, 480})
    EXPECT_TRUE(audit::outdoorFloorWalkable(f)) << f;
}

}  // namespace
