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

std::string readFile(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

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
  for (const std::string& p : report.problems) EXPECT_NE(text.find("\n" + p + "\n"), std::string::npos) << p;
}

// ---- record order, case by case on a list written for each ----

class AuditOrder : public ::testing::Test {
 protected:
  void SetUp() override {
    root = std::filesystem::temp_directory_path() / ("audit-order-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "xml");
    sv::log::setQuiet(true);
  }
  void TearDown() override {
    sv::log::setQuiet(false);
    std::filesystem::remove_all(root);
  }
  audit::Report withJournal(const std::vector<std::string>& ids) {
    std::ofstream out(root / "xml/Journal.xml");
    out << "<JournalList>";
    for (const auto& id : ids) out << "<UI><ID>" << id << "</ID><text>t</text></UI>";
    out << "</JournalList>";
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
  EXPECT_FALSE(clean.failed());
}

}  // namespace
