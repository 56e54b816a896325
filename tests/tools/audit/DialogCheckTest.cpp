// The audit's dialog check: a small sound file passes, and each rule broken
// on its own is caught with the rule named; the shipped files pass but for
// what the story rules still have to deliver.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "audit/DialogCheck.h"

namespace {

// Every field is text, numbers included, so a case can write a value such as "three" that a number
// field could not hold. The braces in rudolfo and in the Random test fill the fields by position,
// so their order matters.
struct Rec {
  std::string seq, character, topic, text, expression, sfx, nextSeq, trigger, reaction;
};

// Writes the values into the XML as they are, with no escaping, so a text with an ampersand or an
// opening angle bracket would break the file instead of testing a rule.
std::string fileOf(const std::vector<Rec>& recs) {
  std::string s = "<?xml version=\"1.0\"?>\n<dialogList>\n";
  for (const Rec& r : recs)
    s += "<dialog><seq>" + r.seq + "</seq><character>" + r.character + "</character><topic>" + r.topic +
         "</topic><text>" + r.text + "</text><expression>" + r.expression + "</expression><sfx>" + r.sfx +
         "</sfx><nextSeq>" + r.nextSeq + "</nextSeq><trigger>" + r.trigger + "</trigger><reaction>" + r.reaction +
         "</reaction></dialog>\n";
  return s + "</dialogList>\n";
}

// Rudolfo: greeting, first meeting, the knives subject (a long look at the
// blades) and Goodbye, with his one other opening at 17.
std::vector<Rec> rudolfo() {
  std::vector<Rec> r;
  // Numbers each record by its place, so seq is right by construction, but next is mostly written
  // by hand: a record put in the middle shifts the later ones, and the next values and the indices
  // used by the tests have to follow. In next, 0 waits and 999999 closes.
  auto add = [&](std::string ch, std::string topic, std::string text, std::string expr, int next,
                 std::string trigger = "0", std::string reaction = "0") {
    r.push_back({std::to_string(r.size() + 1), ch, topic, text, expr, "next", std::to_string(next), trigger, reaction});
  };
  add("Rudolfo", "sGreet", "Avatar! Mind the oil.", "explaining", 0);
  add("Rudolfo", "sGreet", "Rudolfo. I keep engines running.", "explaining", 3);
  add("Avatar", "sGreet", "Nice bike.", "happy", 4);
  add("Rudolfo", "sGreet", "Forty years old.", "explaining", 0, "0", "Rudolfo+1");
  add("Avatar", "sGoodbye", "Bye, Rudolfo.", "happy", 999999);
  add("Avatar", "sWeapon", "Show me your knives.", "questioning", 7);
  add("Rudolfo", "sWeapon", "Have a look.", "explaining", 8);
  while (r.size() < 16) {
    // Links a record to the one after it: with 7 records present, record 8 is added and gets 9. At
    // size 15 record 16 is added and closes the scene, which leaves 17 for the other opening.
    const int next = r.size() < 15 ? static_cast<int>(r.size()) + 2 : 999999;
    add("Rudolfo", "sWeapon", "And another.", "explaining", next);
  }
  add("Rudolfo", "sGreet", "Back again?", "questioning", 0);
  return r;
}

bool anyStarts(const std::vector<std::string>& problems, const std::string& start) {
  return std::any_of(problems.begin(), problems.end(), [&](const std::string& p) { return p.rfind(start, 0) == 0; });
}
bool anyHolds(const std::vector<std::string>& problems, const std::string& part) {
  return std::any_of(problems.begin(), problems.end(),
                     [&](const std::string& p) { return p.find(part) != std::string::npos; });
}

std::string joined(const std::vector<std::string>& v) {
  std::string s;
  for (const std::string& p : v) s += p + "\n";
  return s;
}

TEST(DialogCheck, ASoundFilePasses) {
  const std::vector<std::string> problems = audit::checkDialogText("Rudolfo", fileOf(rudolfo()));
  EXPECT_TRUE(problems.empty()) << joined(problems);
}

TEST(DialogCheck, EachBrokenRuleIsNamed) {
  struct Case {
    const char* what;
    std::function<void(std::vector<Rec>&)> breakIt;
    const char* expected;  // a part of the problem line
  };
  // r[n] is record n + 1. Sending record 4 back to 2 makes the circle 2, 3, 4, 2. Closing the
  // scene at record 7 cuts off 8 to 16, and the expected line names the first of them.
  const Case cases[] = {
      {"a seq out of place", [](auto& r) { r[2].seq = "9"; }, "record 3: rule 1"},
      {"a nextSeq that names no record", [](auto& r) { r[1].nextSeq = "40"; }, "record 2: rule 2"},
      {"a greeting that does not wait", [](auto& r) { r[0].nextSeq = "2"; }, "rule 3: record 1"},
      {"a greeting by someone else", [](auto& r) { r[0].character = "Avatar"; }, "rule 3: record 1"},
      {"a scene that runs in a circle", [](auto& r) { r[3].nextSeq = "2"; }, "rule 4"},
      {"a parting line that does not close", [](auto& r) { r[4].nextSeq = "2"; }, "rule 5: the parting line"},
      {"no parting line at all", [](auto& r) { r[4].topic = "sGreet"; }, "rule 5: no parting line"},
      {"a reaction on someone else's line", [](auto& r) { r[2].reaction = "Rudolfo+1"; }, "rule 7"},
      {"a reaction on a display name with its blank", [](auto& r) { r[3].reaction = "Madam Luz+1"; },
       "none of the reaction strings"},
      {"a reaction of an amount that does not exist", [](auto& r) { r[3].reaction = "Rudolfo+2"; },
       "none of the reaction strings"},
      {"two player names in one line", [](auto& r) { r[0].text = "Avatar, Avatar!"; }, "rule 8"},
      {"a face the speaker lacks", [](auto& r) { r[1].expression = "guitar"; }, "has no face \"guitar\""},
      {"a face the player lacks", [](auto& r) { r[2].expression = "grin"; }, "the player has no face"},
      {"an unknown sound key", [](auto& r) { r[1].sfx = "boom"; }, "is no sound-effect key"},
      {"a trigger the speaker ignores", [](auto& r) { r[1].trigger = "sSlap"; }, "does nothing for Rudolfo"},
      {"a field with a blank at its end", [](auto& r) { r[1].topic = "sGreet "; }, "white space"},
      {"a number that is no number", [](auto& r) { r[1].nextSeq = "three"; }, "nextSeq is not a number"},
      {"records no scene reaches", [](auto& r) { r[6].nextSeq = "999999"; },
       "record 8: no opening, cue or subject reaches it"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<Rec> recs = rudolfo();
    c.breakIt(recs);
    const std::vector<std::string> problems = audit::checkDialogText("Rudolfo", fileOf(recs));
    // Asks for one matching line and lets others stand, since one break can trip a second rule.
    // What must not turn up is an anchor line, because the openings and entry records are still in
    // place.
    EXPECT_TRUE(anyHolds(problems, c.expected)) << joined(problems);
    EXPECT_FALSE(anyStarts(problems, "dialog Rudolfo.xml: anchor")) << joined(problems);
  }
}

TEST(DialogCheck, MissingAnchorsAreToldApartFromBrokenRules) {
  std::vector<Rec> recs = rudolfo();
  recs.resize(16);           // the opening at 17 is gone
  recs[5].topic = "sGreet";  // and the knives have no entry record
  const std::vector<std::string> problems = audit::checkDialogText("Rudolfo", fileOf(recs));
  EXPECT_TRUE(anyHolds(problems, "dialog Rudolfo.xml: anchor: no record 17 for an opening")) << joined(problems);
  EXPECT_TRUE(anyHolds(problems, "dialog Rudolfo.xml: anchor: no entry record for sWeapon")) << joined(problems);
  // Record 6 was the way into the knives, so 6 to 16 lose it. Still, only anchor lines may come
  // back here: records cut off by a missing entry must not be told as a broken rule.
  for (const std::string& p : problems) EXPECT_EQ(p.rfind("dialog Rudolfo.xml: anchor: ", 0), 0u) << p;
}

TEST(DialogCheck, RandomEventsMustTurnOnWhatTheirMenuOffers) {
  // A coach scene that waits for a menu without turning anything on, and a
  // ring scene whose subject has no entry record.
  std::vector<Rec> recs;
  // Fills 51 one-line scenes that each close by themselves. The two changed below are counted from
  // 0, so index 17 is record 18 and index 7 is record 8.
  for (int n = 1; n <= 51; ++n)
    recs.push_back({std::to_string(n), "", "x", "A line.", "explaining", "next", "999999", "0", "0"});
  recs[17].nextSeq = "0";                            // coachEvent at 18 waits, nothing on
  recs[7].nextSeq = "0", recs[7].trigger = "sTake";  // ringEvent at 8 offers Take It
  const std::vector<std::string> problems = audit::checkDialogText("Random", fileOf(recs));
  EXPECT_TRUE(anyHolds(problems, "rule 6: the scene at 18 waits for a menu")) << joined(problems);
  EXPECT_TRUE(anyHolds(problems, "rule 6: the scene at 8 offers sTake")) << joined(problems);
  // "Avatar" in a line of this file would be shown as it stands.
  recs[0].text = "Well done, Avatar.";
  EXPECT_TRUE(anyHolds(audit::checkDialogText("Random", fileOf(recs)), "record 1: rule 8"));
}

TEST(DialogCheck, TopicListMustHoldEveryTitleOnce) {
  // Both records carry the text Goodbye, which brings one line for the repeated text and one for
  // sSlap's title. The total and the titles not in the list are reported from the same call, so
  // the check runs on past its first find.
  const std::string good =
      "<TopicList><topic><ID>sGoodbye</ID><text>Goodbye</text></topic>"
      "<topic><ID>sSlap</ID><text>Goodbye</text></topic></TopicList>";
  const std::vector<std::string> problems = audit::checkTopicText(good);
  EXPECT_TRUE(anyHolds(problems, "text \"Goodbye\" stands twice")) << joined(problems);
  EXPECT_TRUE(anyHolds(problems, "holds 2 records, not 58"));
  EXPECT_TRUE(anyHolds(problems, "no title for sKickGroin"));
  EXPECT_TRUE(anyHolds(problems, "sSlap reads \"Goodbye\""));
  EXPECT_TRUE(anyHolds(problems, "no text for love"));
}

TEST(DialogCheck, TheShippedFilesBreakNoRule) {
  // Runs over the asset source folder, not over test data, so an edit to a shipped dialog can fail
  // this test.
  const std::vector<std::string> problems = audit::checkDialogs(SOLVANE_ASSETS_SOURCE);
  for (const std::string& p : problems) {
    // An anchor is looked for inside the line because the file name comes before it; the other
    // three are matched at the start. A line outside these four kinds, such as one naming a broken
    // rule, fails.
    const bool later = p.find(": anchor: ") != std::string::npos || p.rfind("dialog faces:", 0) == 0 ||
                       p.rfind("dialog sheets:", 0) == 0 || p.rfind("dialog sounds:", 0) == 0;
    EXPECT_TRUE(later) << p;
  }
}

}  // namespace
