/*
 * Checks how the game object finds texts by ID in its loaded XML lists, and what the achievement
 * counters and milestone panel do with those texts. A lookup has no return value here: results are
 * read from the shared fields tempString1 (the text) and fastIndex (the record's position). The
 * tests therefore put marker values in both before a query, and a miss shows as markers left
 * alone. A list must be loaded before it can answer. Counters and milestones fetch their popup
 * text from the job list, so their tests load that list first and also check the saved values.
 */
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/SVGainwright.h"
#include "engine/TextLookupFixture.h"
#include "platform/core/Log.h"

namespace sv::text_lookup_test {
namespace {

using Query = std::function<void(SVGainwright&, const std::string&)>;

// One lookup with its list, its file and record form, and how to call it from the list's start.
struct Lookup {
  const char* name;
  // Pointers to members let one test body reach a different list and total for each row; they need
  // a game object to be applied to, as in g.*l.list.
  std::unique_ptr<pugi::xml_document> SVGainwright::*list;
  int SVGainwright::*total;
  const char* file;
  const char* root;
  const char* record;
  // True where a hit also writes the record's position to fastIndex; where it is false, tests
  // expect fastIndex to keep its old value even on a hit.
  bool setsFastIndex;
  Query query;
};

// Other tests pick rows by position: 2 is queryJournal, 3 is queryCharacter and 5 is queryJob. Add
// new rows at the end, or update those subscripts. The vector is static, so references to its rows
// stay valid between tests.
const std::vector<Lookup>& lookups() {
  static const std::vector<Lookup> all = {
      {"queryUIText", &SVGainwright::uiTextList, &SVGainwright::totalUI, "xml/UIText.xml", "UITextList", "UI", false,
       [](SVGainwright& g, const std::string& id) { g.queryUIText(id); }},
      {"queryLongText", &SVGainwright::longTextList, &SVGainwright::totalLong, "xml/LongText.xml", "LongTextList", "UI",
       false, [](SVGainwright& g, const std::string& id) { g.queryLongText(id); }},
      {"queryJournal", &SVGainwright::journalList, &SVGainwright::totalJournal, "xml/Journal.xml", "JournalList", "UI",
       true, [](SVGainwright& g, const std::string& id) { g.queryJournal(id, 0); }},
      {"queryCharacter", &SVGainwright::characterList, &SVGainwright::totalCharacter, "xml/Character.xml",
       "CharacterList", "UI", true, [](SVGainwright& g, const std::string& id) { g.queryCharacter(id, 0); }},
      {"queryImmersion", &SVGainwright::immersionList, &SVGainwright::totalImmersion, "xml/Immersion.xml",
       "ImmersionList", "UI", false, [](SVGainwright& g, const std::string& id) { g.queryImmersion(id); }},
      {"queryJob", &SVGainwright::jobList, &SVGainwright::totalJob, "xml/Job.xml", "JobList", "UI", true,
       [](SVGainwright& g, const std::string& id) { g.queryJob(id); }},
      {"queryBuilding", &SVGainwright::buildingXML, &SVGainwright::totalBuilding, "xml/Building.xml", "buildingList",
       "building", false, [](SVGainwright& g, const std::string& id) { g.queryBuilding(id); }},
  };
  return all;
}

// The record form of the lookup's list; building records carry their other fields too.
std::string listOf(const Lookup& l, const Records& records, const std::string& extra = "") {
  const std::string rec = l.record;
  // These fields go into every building record, while the orphan record passed through extra does
  // without them.
  const std::string more = rec == "building" ? "<location>SVSTAR</location><openDay>OPENEVERYDAY</openDay>"
                                               "<openHour>8</openHour><closeHour>22</closeHour>"
                                               "<sectorY>3</sectorY><sectorX>4</sectorX>"
                                             : "";
  // Whatever is in extra comes before the first record, so one extra record moves each later one
  // up by one position.
  std::string xml = std::string("<") + l.root + ">" + extra;
  for (const auto& [id, text] : records)
    xml += "<" + rec + "><ID>" + id + "</ID>" + more + "<text>" + text + "</text></" + rec + ">";
  return xml + "</" + l.root + ">";
}

void load(SVGainwright& g, const Lookup& l, const std::string& text) {
  // Hands over both the list and its total, so a parse updates them together; a failed parse is
  // expected to leave the total at 0.
  g.parseDataList(text, g.*l.list, g.*l.total, l.file);
}

// --- hits and misses, the same for all seven ---

TEST_F(LookupGame, EveryLookupMatchesWholeIDsExactlyAndTakesTheFirstOfTwo) {
  const Records records = {
      {"hello", "Hello there"}, {"Hello", "Capitalised"}, {"dup", "first"}, {"dup", "second"}, {"blank", ""},
      {"last", "The end"}};
  // The index is the position in records above, before the orphan shifts it, and is ignored on a
  // miss.
  struct Case {
    const char* id;
    bool hit;
    const char* text;
    int index;
  };
  // The misses are near ones: other case, a bare prefix, a trailing space and the empty ID. The
  // blank row is a hit whose text is empty, which the marker "before" tells apart from a miss.
  const Case cases[] = {{"hello", true, "Hello there", 0},
                        {"Hello", true, "Capitalised", 1},
                        {"HELLO", false, "", 0},
                        {"hell", false, "", 0},
                        {"hello ", false, "", 0},
                        {"dup", true, "first", 2},
                        {"blank", true, "", 4},
                        {"last", true, "The end", 5},
                        {"missing", false, "", 0},
                        {"", false, "", 0}};
  for (const Lookup& l : lookups()) {
    // A record that lacks an ID must not answer the empty ID.
    load(*game_, l, listOf(l, records, std::string("<") + l.record + "><text>orphan</text></" + l.record + ">"));
    // Six records plus the orphan: a record without an ID still counts towards the total and takes
    // up a position.
    ASSERT_EQ((*game_).*l.total, 7) << l.name;
    for (const Case& c : cases) {
      // Both markers are set again for every query, or a miss would show the previous hit's result
      // and could pass by accident.
      game_->tempString1 = "before";
      game_->fastIndex = 42;
      l.query(*game_, c.id);
      const std::string what = std::string(l.name) + "(\"" + c.id + "\")";
      EXPECT_EQ(game_->tempString1, c.hit ? c.text : "before") << what;
      // Record 0 is the orphan, so list index = case index + 1.
      EXPECT_EQ(game_->fastIndex, c.hit && l.setsFastIndex ? c.index + 1 : 42) << what;
    }
  }
}

TEST_F(LookupGame, ListsNotLoadedOrUnparsableFindNothingAndLogOnlyTheParseFailure) {
  for (const Lookup& l : lookups()) {
    // Set once per lookup and not renewed, because neither the query before loading nor the one
    // after the failed parse may change them.
    game_->tempString1 = "previous";
    game_->fastIndex = 9;
    l.query(*game_, "hello");
    EXPECT_EQ(game_->tempString1, "previous") << l.name << " before loading";

    // A good list replaced by a broken one finds nothing any more.
    load(*game_, l, listOf(l, {{"hello", "Hello"}}));
    // Proves that the good list was really loaded, so the 0 checked further down comes from the
    // failed parse and not from a list that was empty all along.
    ASSERT_EQ((*game_).*l.total, 1) << l.name;
    // Created after the good load, so the message it must contain belongs to the broken one.
    log::Capture capture;
    const std::string good = listOf(l, {{"hello", "Hello"}});
    // For the UI list this drops "List>" and leaves the text ending in "</UIText", so the records
    // are whole but the root element is not closed.
    load(*game_, l, good.substr(0, good.size() - 5));  // cut off in the closing tag
    EXPECT_TRUE(capture.contains("Could not parse the XML")) << l.name;
    EXPECT_EQ((*game_).*l.total, 0) << l.name;
    l.query(*game_, "hello");
    EXPECT_EQ(game_->tempString1, "previous") << l.name << " after a failed parse";
    EXPECT_EQ(game_->fastIndex, 9) << l.name;
  }
}

// --- the resume index ---

const Records kRun = {{"a", "A"}, {"b", "B"}, {"early", "Early"}, {"target", "T1"},
                      {"x", "X"}, {"y", "Y"}, {"target", "T2"},   {"after", "After"}};

// The start is inclusive and the reported index counts from the top of the list, not from the
// start. Searching "target" from 4 skips the one at 3 and reports 6, not 2.
TEST_F(LookupGame, JournalAndCharacterScansStartAtTheGivenRecord) {
  struct Case {
    const char* id;
    int start;
    const char* text;  // null: a miss
    int index;
  };
  const Case cases[] = {
      {"after", 5, "After", 7}, {"early", 5, nullptr, 0}, {"early", 2, "Early", 2},  // the hit itself
      {"target", 0, "T1", 3},   {"target", 4, "T2", 6},   {"target", 7, nullptr, 0},
      {"after", 8, nullptr, 0}, {"a", 1000, nullptr, 0},  {"a", -3, "A", 0},  // a slip below 0 reads from the top
  };
  using Resume = void (SVGainwright::*)(const std::string&, int);
  // Holds the two-argument methods directly, because the query in the lookup table always passes 0
  // as the start.
  struct List {
    const char* name;
    const Lookup& lookup;
    Resume query;
  };
  const List lists[] = {{"queryJournal", lookups()[2], &SVGainwright::queryJournal},
                        {"queryCharacter", lookups()[3], &SVGainwright::queryCharacter}};
  for (const List& list : lists) {
    // textList adds no orphan record, so positions in the loaded list equal positions in kRun.
    load(*game_, list.lookup, textList(list.lookup.root, kRun));
    for (const Case& c : cases) {
      game_->tempString1 = "prev";
      game_->fastIndex = 99;
      ((*game_).*list.query)(c.id, c.start);
      const std::string what = std::string(list.name) + "(" + c.id + ", " + std::to_string(c.start) + ")";
      EXPECT_EQ(game_->tempString1, c.text ? c.text : "prev") << what;
      // A miss must leave fastIndex at 99 and not reset it, since callers may use it as their next
      // start.
      EXPECT_EQ(game_->fastIndex, c.text ? c.index : 99) << what;
    }
  }
}

// queryJob has no start parameter. The panel decides whether fastIndex is read as the starting
// point, so fastIndex can be both input and output of the same call.
TEST_F(LookupGame, JobTextsResumeOnlyInTheFurnitureScreen) {
  load(*game_, lookups()[5], textList("JobList", kRun));
  struct Case {
    int panel;
    int fastIndex;
    const char* id;
    const char* text;  // null: a miss
    int index;
  };
  const Case cases[] = {
      {0, 6, "early", "Early", 2},                // elsewhere: from the top, whatever fastIndex held
      {DASHBOARDPANEL, 7, "target", "T1", 3},     // and the first of two
      {FURNITUREPANEL, 4, "early", nullptr, 0},   // stands before the resume point
      {FURNITUREPANEL, 4, "target", "T2", 6},     // after it
      {FURNITUREPANEL, 6, "target", "T2", 6},     // at it: no increment between alternatives
      {FURNITUREPANEL, 7, "target", nullptr, 0},  // past both
      {FURNITUREPANEL, 0, "target", "T1", 3},     // the screen restarts each group at 0
  };
  for (const Case& c : cases) {
    game_->panel = c.panel;
    game_->fastIndex = c.fastIndex;
    game_->tempString1 = "prev";
    game_->queryJob(c.id);
    const std::string what =
        std::string(c.id) + " panel " + std::to_string(c.panel) + " from " + std::to_string(c.fastIndex);
    EXPECT_EQ(game_->tempString1, c.text ? c.text : "prev") << what;
    // On a miss the expected value is the one put in, so a failed search in the furniture screen
    // does not lose the resume point.
    EXPECT_EQ(game_->fastIndex, c.text ? c.index : c.fastIndex) << what;
  }
}

// A screen's forward run: each text searched one record past the previous hit.
std::vector<std::string> forwardRun(SVGainwright& g, const std::vector<std::string>& ids) {
  std::vector<std::string> shown;
  // The run starts from the top whatever an earlier screen or test left in fastIndex.
  g.fastIndex = 0;
  for (const std::string& id : ids) {
    g.queryJournal(id, g.fastIndex);
    // Stored without asking whether the query hit, so a miss repeats the caption before it.
    shown.push_back(g.tempString1);
    // Moves past the record just found. It also happens after a miss, which can skip a record that
    // was still needed.
    ++g.fastIndex;
  }
  return shown;
}

// In the second list statID hits at 1 and the start becomes 2; abID misses and the start becomes
// 3, where healthID still is. In the third list healthID stands at 2, so that same extra step
// passes it and Statistics shows three times.
TEST_F(LookupGame, AForwardRunNeedsItsTextsInFileOrder) {
  struct Case {
    Records list;
    std::vector<std::string> shown;
  };
  const Case cases[] = {
      {{{"statID", "Statistics"}, {"abID", "Attributes"}, {"healthID", "Health"}},
       {"Statistics", "Attributes", "Health"}},
      // Out of order: the run cannot go back; the miss shows the previous caption
      // again and still moves the start one record on.
      {{{"abID", "Attributes"}, {"statID", "Statistics"}, {"note", "-"}, {"healthID", "Health"}},
       {"Statistics", "Statistics", "Health"}},
      {{{"abID", "Attributes"}, {"statID", "Statistics"}, {"healthID", "Health"}},
       {"Statistics", "Statistics", "Statistics"}},
  };
  for (const Case& c : cases) {
    load(*game_, lookups()[2], textList("JournalList", c.list));
    // Without this, a miss on the first text would show the last caption of the previous case.
    game_->tempString1.clear();
    EXPECT_EQ(forwardRun(*game_, {"statID", "abID", "healthID"}), c.shown) << c.list[0].first;
  }
}

// --- achievement counters ---

const Records kAchievementTexts = {{"filler", "-"},          {"aFish", "Angler ("}, {"aCook", "Chef ("},
                                   {"aScrap", "Scrapper ("}, {"a100K", "Rich ("},   {"a1M", "Richer ("},
                                   {"a10M", "Richest ("}};

// The position equals the job list index only while that list is built from kAchievementTexts
// alone. The filler record keeps real keys off index 0, which the counter test uses as its "no
// popup" value. Callers subscript with the result, so an unknown key, which gives -1, must not
// reach them.
int jobIndexOf(const std::string& key) {
  for (std::size_t n = 0; n < kAchievementTexts.size(); ++n)
    if (kAchievementTexts[n].first == key) return static_cast<int>(n);
  return -1;
}

// The key does double duty: it names the saved value in the store and is the ID of the popup text
// in the job list.
struct Counter {
  const char* key;
  void (SVGainwright::*add)(int);
  std::int32_t Achievement::*value;
};
const Counter kCounters[] = {{"aFish", &SVGainwright::testAchFish, &Achievement::aFish},
                             {"aCook", &SVGainwright::testAchCook, &Achievement::aCook},
                             {"aScrap", &SVGainwright::testAchScrap, &Achievement::aScrap}};

// The popup belongs to the step that reaches 1000000: from 999800, adding 199 stops one short and
// adding 200 lands on it. Adding 0 grams still saves, while a refused or frozen call does not.
TEST_F(LookupGame, CountersAddGramsSaveAndShowThePopupOnceAtAMillion) {
  load(*game_, lookups()[5], textList("JobList", kAchievementTexts));
  constexpr int kUntouched = -7;  // what the store holds when nothing was saved
  struct Case {
    std::int32_t before;
    int grams;
    std::int32_t after;
    bool saved;
    bool popup;
  };
  const Case cases[] = {
      {0, 200, 200, true, false},
      {500, 0, 500, true, false},
      {999800, 199, 999999, true, false},
      {999800, 200, 1000000, true, true},
      {999999, 600, 1000599, true, true},      // the overshoot is kept
      {999999, INT_MAX, INT_MAX, true, true},  // cannot wrap round below zero
      {1000000, 500, 1000000, false, false},   // won: frozen, nothing saved
      {1000599, 100, 1000599, false, false},
      {300, -100, 300, false, false},  // a weight below zero is refused
  };
  for (const Counter& counter : kCounters) {
    for (const Case& c : cases) {
      (*game_->myAchievement).*counter.value = c.before;
      // Renewed for each case, so a value left by the previous case cannot pass for a fresh save.
      achievementStore().setInt(counter.key, kUntouched);
      game_->tempString1 = "status";
      game_->fastIndex = 0;
      ((*game_).*counter.add)(c.grams);
      const std::string what =
          std::string(counter.key) + " " + std::to_string(c.before) + " + " + std::to_string(c.grams);
      EXPECT_EQ((*game_->myAchievement).*counter.value, c.after) << what;
      EXPECT_EQ(achievementStore().getInt(counter.key), c.saved ? c.after : kUntouched) << what;
      // The popup fetches its text from the job list, which the caller then sees.
      EXPECT_EQ(game_->tempString1, c.popup ? kAchievementTexts[jobIndexOf(counter.key)].second : "status") << what;
      // The popup's job lookup moves fastIndex as a side effect: for aCook it goes from 0 to 2.
      // Code that relies on fastIndex must not expect it to survive a counter call.
      EXPECT_EQ(game_->fastIndex, c.popup ? jobIndexOf(counter.key) : 0) << what;
    }
  }
}

// The first catch wins for real here, instead of starting from a value already over the limit, so
// it covers the change from counting to frozen.
TEST_F(LookupGame, AReachedCounterStaysPutOnLaterCatches) {
  load(*game_, lookups()[5], textList("JobList", kAchievementTexts));
  game_->myAchievement->aCook = 999999;
  game_->testAchCook(600);
  ASSERT_EQ(game_->myAchievement->aCook, 1000599);
  ASSERT_EQ(game_->tempString1, "Chef (");
  game_->tempString1 = "after";
  // A marker that differs from the counter, so a second save would show up as 1000599 or more in
  // place of 5.
  achievementStore().setInt("aCook", 5);
  game_->testAchCook(600);
  EXPECT_EQ(game_->myAchievement->aCook, 1000599);
  EXPECT_EQ(achievementStore().getInt("aCook"), 5);
  EXPECT_EQ(game_->tempString1, "after");
}

TEST_F(LookupGame, CountersWithoutTheirRecordLogAndGoOn) {
  // Drops the whole achievement record, so the counters have nothing to add to.
  game_->myAchievement.reset();
  log::Capture capture;
  for (const Counter& counter : kCounters) ((*game_).*counter.add)(500);
  EXPECT_TRUE(capture.contains("aFish"));
  // aScrap is the last counter called, so finding it in the log shows that the earlier calls did
  // not stop the loop.
  EXPECT_TRUE(capture.contains("aScrap"));
  EXPECT_FALSE(achievementStore().has("aCook"));
}

// --- closing the wealth-milestone panel ---

TEST_F(LookupGame, ClosingTheEventPanelAwardsItsMilestoneOnce) {
  load(*game_, lookups()[5], textList("JobList", kAchievementTexts));
  struct Case {
    // The hook selects the milestone: 1000, 1001 and 1002 match one each and are set back to 0 on
    // closing, won before or not. Another value such as 999 is left as it was.
    int hook;
    bool wonBefore;
    int hookAfter;
    const char* key;  // the milestone whose popup shows, or null
  };
  const Case cases[] = {{1000, false, 0, "a100K"},  {1001, false, 0, "a1M"},  {1002, false, 0, "a10M"},
                        {1000, true, 0, nullptr},   {1001, true, 0, nullptr}, {1002, true, 0, nullptr},
                        {999, false, 999, nullptr}, {0, false, 0, nullptr}};
  const std::vector<std::pair<const char*, bool Achievement::*>> flags = {
      {"a100K", &Achievement::a100K}, {"a1M", &Achievement::a1M}, {"a10M", &Achievement::a10M}};
  for (const Case& c : cases) {
    // All three flags are set alike before each case, which clears what the previous case awarded.
    for (const auto& [name, flag] : flags) (*game_->myAchievement).*flag = c.wonBefore;
    auto panel = std::make_shared<DisplayObject>();
    auto button = std::make_shared<DisplayObject>();
    button->name = "closeButton";
    panel->addChild(button);
    runtime_->stage->addChild(panel);
    // Registered under the name that is checked after the press, since closing must also take the
    // listener off the button.
    button->addPointerListener(PointerEventType::Down, "removeEvent",
                               [g = game_.get()](const PointerEvent& e) { g->removeEvent(e); });
    // The local pointer shares ownership, so the panel can still be asked for its parent after the
    // game has let go of it.
    game_->eventPanel = panel;
    game_->myPlayer->dialogHook = c.hook;
    game_->tempString1 = "status";

    PointerEvent press;
    // The event is filled in by hand with plain pointers, so the button must outlive the dispatch;
    // the local shared pointer sees to that.
    press.currentTarget = button.get();
    press.target = button.get();
    button->dispatchPointer(press);

    const std::string what = "hook " + std::to_string(c.hook) + (c.wonBefore ? " won" : " new");
    EXPECT_EQ(game_->eventPanel, nullptr) << what;
    EXPECT_EQ(panel->parent(), nullptr) << what;
    EXPECT_FALSE(button->hasPointerListener(PointerEventType::Down, "removeEvent")) << what;
    EXPECT_EQ(game_->myPlayer->dialogHook, c.hookAfter) << what;
    EXPECT_EQ(game_->tempString1, c.key ? kAchievementTexts[jobIndexOf(c.key)].second : "status") << what;
    for (const auto& [name, flag] : flags) {
      // With hook 1001 and nothing won before, only a1M may turn true; flags that were already set
      // stay set.
      const bool won = c.wonBefore || (c.key && std::string(c.key) == name);
      EXPECT_EQ((*game_->myAchievement).*flag, won) << what << " " << name;
      if (c.key) {
        // The store is not cleared between cases. After hook 1000 has saved a100K as true, the
        // case for 1001 expects it to read false, so an award has to write the flags that are not
        // won as well.
        EXPECT_EQ(achievementStore().getBool(name), won) << what << " " << name << " stored";
      }
    }
  }
  // A second press after the panel is gone does nothing.
  game_->myPlayer->dialogHook = 1000;
  // The hook holds a value that would award a milestone, so its staying at 1000 shows that nothing
  // ran without a panel.
  game_->removeEvent(PointerEvent{});
  EXPECT_EQ(game_->myPlayer->dialogHook, 1000);
}

}  // namespace
}  // namespace sv::text_lookup_test
