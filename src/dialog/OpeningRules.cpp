/*
 * Chooses the record a conversation opens with and makes the changes to the player that go with
 * that opening. For speakers 1 to 24 the flags of the menu are set first, then a first meeting is
 * handled, then the speaker's rules are tried from top to bottom until one opens a record, and
 * last come the lesson and the casual draw. Story progress lives in the player's NPCQuest stages,
 * which the rules of one speaker may read and move for another. Because a rule that acts moves
 * stages, cash or items, asking twice for the same talk can give a different answer.
 */
#include "dialog/OpeningRules.h"

#include <algorithm>
#include <concepts>
#include <cstddef>
#include <map>
#include <vector>

#include "dialog/DialogData.h"
#include "engine/SharedConstants.h"

namespace sv::dialog {
namespace {

// What one talk's rules see and change.
struct Talk {
  // From 1 to 24 by the time a Talk is made; slot() relies on that to index the player's arrays.
  int npc;
  // This and the members below are references, so a Talk must not outlive the call that made it.
  const std::string& cue;
  Player& p;
  Item& item;
  DialogSubject& s;
  // Expected to give numbers from 0 to 1. With 0.5, drawOf(5) takes 2.5 down to 2 and returns 3;
  // the clamp there keeps an exact 1.0 at 5 instead of 6.
  const std::function<double()>& uniform;

  // A draw of n: 1 to n, equal chances.
  int drawOf(int n) const { return std::clamp(static_cast<int>(uniform() * n), 0, n - 1) + 1; }
  // IDs count from 1 and the arrays from 0. An ID of 0 would wrap round to a huge index.
  static std::size_t slot(int id) { return static_cast<std::size_t>(id - 1); }
  int perception() const { return p.NPCPerception[slot(npc)]; }
  int stage() const { return p.NPCQuest[slot(npc)]; }
  int stageOf(int id) const { return p.NPCQuest[slot(id)]; }
  int perceptionOf(int id) const { return p.NPCPerception[slot(id)]; }
  void setStage(int n) { p.NPCQuest[slot(npc)] = n; }
  // Lets one speaker move another's story. Madam Luz takes Jeremy from stage 1 to 2, and his own
  // rule for stage 2 then opens 53 and pays the player.
  void setStageOf(int id, int n) { p.NPCQuest[slot(id)] = n; }
  // Cash is the first money slot, counted in cents.
  std::int64_t cash() const { return p.moneyValue[0]; }
  void addCash(int cents) { p.moneyValue[0] += cents; }
  // A document is held when its slot has 1, the same mark hold() sets.
  bool trendHeld() const { return p.documentID[DOCTREND - 1] == 1; }
  void hold(int doc) { p.documentID[static_cast<std::size_t>(doc - 1)] = 1; }
  bool cueIs(const char* c) const { return cue == c; }
};

// Any rules are tried in every talk after the first meeting; First rules only in the first talk of
// the day.
enum class When { Any, First };

// One line of a speaker's story: when it may be tried, what must be true, and what it opens and
// changes.
struct Rule {
  When when;
  // Should only look and never change anything, since a rule that is tested may still be passed
  // over.
  std::function<bool(const Talk&)> holds;
  // Not used when run is set; those rules carry 0 here.
  int opens;
  // Applied just before the rule opens its record, and skipped for rules with run, which make
  // their own changes.
  std::function<void(Talk&)> change{};
  // Where the opening is worked out as the rule acts (a bout, a sale): its
  // record, or 0 when the rule turns out not to hold.
  std::function<int(Talk&)> run{};
};

// One entry of a casual draw: a record, or a further test that picks one.
struct DrawEntry {
  // Stays 0 for an entry built from a test, where pick supplies the record.
  int seq = 0;
  std::function<int(const Talk&)> pick{};
  DrawEntry(int n) : seq(n) {}  // NOLINT: a plain number reads best in the tables
  // Accepts only what can be called with a Talk, so plain numbers in the tables go to the
  // constructor above.
  template <std::invocable<const Talk&> F>
  DrawEntry(F f) : pick(std::move(f)) {}  // NOLINT
};

// Everything one speaker needs for an opening, in the order it is used apart from lesson, which
// comes between rules and draw.
struct Rules {
  // Run before any rule, so it sees the stages as they were when the talk began.
  std::function<void(Talk&)> flags;
  std::vector<Rule> rules;  // after the first meeting; Any rules come first
  // Must have at least one entry, because draw() picks an index without checking for an empty
  // list.
  std::vector<DrawEntry> draw;
  // A dynamic opening tried among the first-talk rules, before the draw
  // (Prenny's recipe lesson): 0 when it does not apply.
  std::function<int(Talk&)> lesson{};
};

// The pointer is captured, not the text, so cue must be a string literal or live as long as the
// tables. Being an Any rule, it answers its cue in later talks of the day too.
auto cueRule(const char* cue, int seq) {
  return Rule{When::Any, [cue](const Talk& t) { return t.cueIs(cue); }, seq};
}
// Tests the stage of the speaker being talked to; rules about another speaker use stageOf
// directly.
auto stageIs(int n) {
  return [n](const Talk& t) { return t.stage() == n; };
}
// An exact match, so the rule stops holding as soon as perception moves past n.
auto perceptionIs(int n) {
  return [n](const Talk& t) { return t.perception() == n; };
}
auto toStage(int n) {
  return [n](Talk& t) { t.setStage(n); };
}
// A negative amount takes money. Mark's toStagePaid(4, -300000) charges the player, and his rule
// first checks that cash covers it, because nothing here does.
auto toStagePaid(int n, int cents) {
  return [n, cents](Talk& t) {
    t.setStage(n);
    t.addCash(cents);
  };
}
// Gives back a test, not an answer, which is why the flag setters call it at once with a second
// pair of brackets.
auto noticeAt(int notice, int place) {
  return [notice, place](const Talk& t) { return t.p.noticeBoard == notice && t.p.building == place; };
}

// Alli's answer when the tea brought falls short of the order.
constexpr int kAlliShortTea = kAlliShortTeaRecord;

// Decides Sarah's fourth casual entry: 93 for a player with one of these jobs, 97 for anyone else.
bool adAgencyJob(int job) {
  return job == JOBADCLERK || job == JOBACCOUNTEXEC || job == JOBACCOUNTMANAGER || job == JOBADDIRECTOR ||
         job == JOBADCEO;
}

// Prenny teaches the first recipe not yet known, if its ingredient is carried.
int recipeLesson(Talk& t) {
  struct Lesson {
    int recipe, ingredient;
    bool food;
    int opens;
  };
  // The order is the teaching order. Food marks which item list holds the ingredient, and the last
  // number is the record that opens.
  static constexpr Lesson kLessons[] = {{ITEMOYSTERSOUP, ITEMRAWOYSTER, true, 32},
                                        {ITEMLINGZHIPOWDER, ITEMRAWLINGZHI, false, 35},
                                        {ITEMCRIMSONPOWDER, ITEMRAWCRIMSON, false, 38}};
  auto& known = t.p.recipeKnown;
  for (const Lesson& l : kLessons) {
    // Recipes already known are passed over, so the first unknown one decides the whole lesson.
    if (std::find(known.begin(), known.end(), l.recipe) != known.end()) continue;
    const auto& list = l.food ? t.item.foodType : t.item.consumeType;
    // Ends the lesson instead of trying the next recipe: a player who lacks the oyster is not
    // taught the lingzhi powder, even when carrying raw lingzhi. The 0 sends the opening on to the
    // casual draw.
    if (std::find(list.begin(), list.end(), l.ingredient) == list.end()) return 0;
    // A 0 marks a free place in the list of known recipes.
    const auto free = std::find(known.begin(), known.end(), 0);
    if (free != known.end()) *free = l.recipe;
    return l.opens;
  }
  return 0;
}

// Alli's tournament at the martial club in August: the bout of the day.
int tournament(Talk& t) {
  // One fight: the stage and day it needs, the chance of winning, and the record and stage for
  // each result.
  struct Bout {
    int stage, day, limit;  // limit 0: always won
    int wonSeq, wonStage, lostSeq, lostStage;
  };
  // Each win leads to the stage the next row asks for, so the days must be fought in order. The
  // last win leaves stage 9 and the three possible losses leave 10, 11 and 12; Alli's rules from
  // September on pay out for each of these.
  static constexpr Bout kBouts[] = {{3, 1, 0, 66, 4, 0, 0},      {4, 2, 0, 73, 5, 0, 0},
                                    {5, 3, 0, 82, 6, 0, 0},      {6, 5, 60, 92, 7, 103, 10},
                                    {7, 6, 40, 112, 8, 121, 11}, {8, 7, 20, 130, 9, 142, 12}};
  for (const Bout& b : kBouts) {
    if (t.stage() != b.stage || t.p.day != b.day) continue;
    // The test is strictly below the limit, so a limit of 60 wins on draws 1 to 59, which is 59 in
    // 100. A limit of 0 skips the draw.
    const bool won = b.limit == 0 || t.drawOf(100) < b.limit;
    t.setStage(won ? b.wonStage : b.lostStage);
    // Win and loss leave different hook values in the player, beside the stage set above.
    t.p.dialogHook = won ? 888 : 666;
    return won ? b.wonSeq : b.lostSeq;
  }
  // No bout fits this stage and day. As this is not 0, Alli's rule still opens here, and at the
  // club in August none of her later rules is reached.
  return 65;
}

// Alli's crimson tea: the last tea slot must hold the whole order.
int teaDelivery(Talk& t) {
  // Both the least the counted slot must hold and the amount taken away.
  constexpr int kTea = 1020;
  auto& type = t.item.consumeType;
  auto& weight = t.item.consumeWeight;
  // Overwritten by each tea slot in turn, not added up, so two slots of 600 count as 600 and fall
  // short.
  int counted = 0;
  for (std::size_t n = 0; n < type.size(); ++n)
    if (type[n] == ITEMCRIMSONTEA) counted = weight[n];
  // Leaves before anything has changed, so the stage stays at 2 and the player can try again with
  // more tea.
  if (counted < kTea) return kAlliShortTea;
  // The rule that runs this has already checked that cash is at least 80000, so it cannot drop
  // below zero here.
  t.addCash(-80000);
  int rest = kTea;
  // Taking starts from the first tea slot, not the one counted. With slots of 300 and 1100, the
  // first is emptied, 720 is left to take, and the second keeps 380.
  for (std::size_t n = 0; n < type.size() && rest > 0; ++n) {
    if (type[n] != ITEMCRIMSONTEA) continue;
    // A slot holding exactly the rest is emptied too, so no tea slot stays behind with a weight of
    // 0.
    if (weight[n] <= rest) {
      rest -= weight[n];
      // Type and weight are cleared together, which frees the slot.
      type[n] = 0;
      weight[n] = 0;
    } else {
      weight[n] -= rest;
      rest = 0;
    }
  }
  t.p.rating += 1;
  // Moves past stage 2, so the order cannot be delivered twice.
  t.setStage(3);
  return 52;
}

// Deeds sit in the vehicle slots as well, so this is also the test for owning a house.
bool holdsVehicle(const Player& p, int type) {
  return std::find(p.vehicleType.begin(), p.vehicleType.end(), type) != p.vehicleType.end();
}

// Damien buys the beach house off the player, into the bank.
int beachSale(Talk& t) {
  // Read from the deed before its slot is cleared; the price is worked out from it afterwards.
  std::int64_t value = 0;
  for (std::size_t n = 0; n < t.p.vehicleType.size(); ++n)
    if (t.p.vehicleType[n] == ITEMBEACHDEED) {
      value = t.p.vehicleValue[n];
      t.p.vehicleType[n] = 0;
      t.p.vehicleValue[n] = 0;
    }
  // Draws 1 to 19 of 50 give the low price, 20 to 50 the high one.
  const bool low = t.drawOf(50) < 20;
  // Multiplies before dividing, as whole numbers would turn 12 / 10 into 1. A deed worth 1000000
  // brings 1200000 or 1500000.
  value = low ? value * 12 / 10 : value * 15 / 10;
  for (std::size_t n = 0; n < t.p.moneyType.size(); ++n)
    if (t.p.moneyType[n] == ITEMBANKACCOUNT) t.p.moneyValue[n] += value;
  // The rule for this sale needs stage 2, so it cannot hold again after this.
  t.setStage(3);
  return low ? 43 : 54;
}

// Anna keeps a calendar of where she is found on given days.
int annaCalendar(Talk& t) {
  // A day of a month, the place to be on it, and the record that opens there.
  struct Date {
    int month, day, place, opens;
  };
  static constexpr Date kDates[] = {
      {1, 2, SVSTAR, 7},      {1, 5, SVPARK, 15},    {2, 1, SVPARK, 19},   {2, 3, SVPARK, 24}, {3, 1, BMODELAGENCY, 41},
      {3, 5, SVFOREST, 45},   {4, 1, SVSTAR, 49},    {4, 5, SVFOREST, 55}, {5, 1, SVSTAR, 60}, {5, 5, SVFOREST, 64},
      {6, 1, SVPARK, 70},     {7, 1, BYOGACLUB, 76}, {8, 2, BBAR, 81},     {9, 1, SVPORT, 85}, {10, 3, SVFOREST, 106},
      {10, 6, SVFOREST, 111}, {11, 2, SVPORT, 119}};
  // All three must match: on day 2 of month 1 at SVSTAR record 7 opens, while a day later the
  // search finds nothing.
  for (const Date& d : kDates)
    if (t.p.month == d.month && t.p.day == d.day && t.p.building == d.place) return d.opens;
  // Lets Anna's later rules have their turn. As the calendar is her first rule, a dated scene in
  // the forest wins over the general forest rule.
  return 0;
}

// For a rule whose run decides by itself whether it holds.
auto always = [](const Talk&) { return true; };

// The tables are built at the first call and then kept. The key must match the speaker's name
// exactly; a speaker not found here gets no rules and no draw. Within a speaker the order matters,
// since the first rule that opens a record ends the search, so narrow tests stand before wider
// ones.
const std::map<std::string, Rules>& storyRules() {
  static const std::map<std::string, Rules> kRules = {
      {"Sarah",
       // From her partner's offer to the last share: at 25 there is nothing left to talk about.
       {[](Talk& t) { t.s.sBakery = t.stage() >= 8 && t.stage() <= 24; },
        {
            cueRule("noBake", 20),
            cueRule("bakeCookies", 25),
            cueRule("bakeCake", 32),
            cueRule("noDeal", 62),
            cueRule("yesDeal", 67),
            cueRule("giveCookies", 71),
            {When::First, perceptionIs(1), 11},
            {When::First,
             [](const Talk& t) {
               // Stage 0 makes this a single offer, as the rule moves to stage 1. A player who
               // misses the first four days of January 2004 can still get it in January 2005.
               return t.perception() >= 2 && (t.p.year == 2004 || t.p.year == 2005) && t.p.month == 1 && t.p.day <= 4 &&
                      t.trendHeld() && t.stage() == 0;
             },
             39, toStage(1)},
            {When::First, stageIs(2), 47, toStage(3)},
            {When::First, stageIs(5), 75, toStagePaid(6, 21000)},
            {When::First, [](const Talk& t) { return t.stage() == 7 && t.perception() >= 21; }, 111, toStage(8)},
        },
        {79, 86, [](const Talk& t) { return adAgencyJob(t.p.job) ? 93 : 97; }, 101, 107, 110}}},
      {"Madam Luz",
       {[](Talk& t) {
          // These three need the right notice and the right building together; the notice alone is
          // not enough.
          t.s.sEel = noticeAt(NOTICEEEL, BTOWNHOUSEA)(t);
          t.s.sSteak = noticeAt(NOTICESTEAK, BTOWNHOUSEA)(t);
          t.s.sSkewer = noticeAt(NOTICESKEWER, BTOWNHOUSEA)(t);
        },
        {
            {When::First, perceptionIs(1), 10},
            {When::First, [](const Talk& t) { return t.stageOf(NPCJEREMY) == 1; }, 71,
             [](Talk& t) { t.setStageOf(NPCJEREMY, 2); }},
            {When::First,
             [](const Talk& t) {
               // Starts a chain that runs through other speakers: Maria moves this stage from 1 to
               // 2, Madam Zue to 3 and Radizidev to 4, each only at perception 21 or more with the
               // player. Then Madam Luz closes it herself, from 4 to 5.
               return t.perception() >= 21 && t.p.rating >= 10 && t.p.wealthStatus >= 1 && t.stage() == 0;
             },
             80, toStage(1)},
            {When::First, stageIs(4), 94, toStage(5)},
        },
        {36, 42, 48, [](const Talk& t) { return t.perceptionOf(NPCSARAH) != 0 ? 52 : 57; }, 57, 63, 69}}},
      {"Cecilia",
       {[](Talk& t) {
          // Read before the rules run, so the talk that moves her from stage 0 to 1 leaves the
          // album off in its own menu.
          t.s.sAlbum = t.stage() == 1 || t.stage() == 4 || t.stage() == 5;
          t.s.sNightOK = false;
          t.s.sNightNo = false;
        },
        {
            cueRule("busking1", 15),
            cueRule("busking2", 25),
            cueRule("busking3", 33),
            {When::Any, [](const Talk& t) { return t.stageOf(NPCMARK) == 1; }, 38,
             [](Talk& t) { t.setStageOf(NPCMARK, 2); }},
            // The last song: the menu holds her to it, no way to leave.
            {When::Any, stageIs(15), 162, [](Talk& t) { t.s.sGoodbye = false; }},
            {When::First, perceptionIs(1), 10},
            {When::First, [](const Talk& t) { return t.perception() >= 21 && t.stage() == 0; }, 76, toStage(1)},
            {When::First, [](const Talk& t) { return t.stage() == 7 && t.p.building == BCITYHALL; }, 127},
            {When::First, stageIs(8), 134, toStagePaid(9, 15000)},
            {When::First, stageIs(11), 139, toStagePaid(12, 30000)},
            {When::First, stageIs(14), 146, toStagePaid(15, 45000)},
        },
        {44, 50, 56, 64, 71}}},
      {"Mark",
       {[](Talk& t) {
          // The notice is enough here, wherever Mark is met, unlike Madam Luz's errands.
          t.s.sGlass = t.p.noticeBoard == NOTICEGLASS;
          t.s.sMetal = t.p.noticeBoard == NOTICEMETAL;
        },
        {
            {When::Any, stageIs(2), 31, toStage(3)},
            // Only a full payment counts: cash never goes below zero here.
            {When::Any, [](const Talk& t) { return t.stage() == 3 && t.cash() >= 300000; }, 44,
             toStagePaid(4, -300000)},
            {When::First, [](const Talk& t) { return t.p.month == 3 && t.trendHeld() && t.stage() == 0; }, 26,
             toStage(1)},
            {When::First, stageIs(5), 49, toStagePaid(6, 672000)},
            {When::First, [](const Talk& t) { return t.stageOf(NPCJEREMY) == 5; }, 100,
             [](Talk& t) { t.setStageOf(NPCJEREMY, 6); }},
            {When::First, [](const Talk& t) { return t.stageOf(NPCCECILIA) == 15; }, 111},
        },
        {57, [](const Talk& t) { return t.p.gender == 1 ? 63 : 68; }, 72, 77, 84, 89, 94}}},
      {"Britney",
       {[](Talk&) {},
        {
            cueRule("ghost1", 22),
            cueRule("ghost2", 35),
            cueRule("ghost3", 44),
            cueRule("find1", 67),
            cueRule("find2", 74),
            cueRule("find3", 81),
            {When::First, perceptionIs(1), 12},
            {When::First,
             [](const Talk& t) { return t.p.month == 4 && t.trendHeld() && (t.stage() == 0 || t.stage() == 9); }, 49,
             toStage(1)},
            {When::First, stageIs(6), dialog::kBritneyKatanaScene},
        },
        {89, 94, 99, 106, 111}}},
      {"Ned",
       {[](Talk& t) { t.s.sMagazine = noticeAt(NOTICEMAGAZINE, BAPARTMENT)(t); },
        {{When::First, perceptionIs(1), 19}},
        {33, 39, 44, 49, 55}}},
      {"Patrick",
       {[](Talk&) {},
        {
            {When::First, stageIs(0), 10,
             [](Talk& t) {
               // Opens Patrick's chain. Each later step needs its own building and the first talk
               // of a day, and a talk moves one step at most, so the stages cannot be rushed.
               // Anna's rule for record 90 waits for stage 9, where the chain ends.
               t.setStage(1);
               t.hold(DOCMAFIA1);
             }},
            {When::First, [](const Talk& t) { return t.stage() == 1 && t.p.building == BDANCECLUB; }, 20, toStage(2)},
            {When::First, [](const Talk& t) { return t.stage() == 2 && t.p.building == BDANCECLUB; }, 28, toStage(3)},
            {When::First, [](const Talk& t) { return t.stage() == 3 && t.p.building == BDANCECLUB; }, 37, toStage(4)},
            {When::First, [](const Talk& t) { return t.stage() == 4 && t.p.building == BSPA; }, 43, toStage(5)},
            {When::First, [](const Talk& t) { return t.stage() == 5 && t.p.building == BSPA; }, 49,
             [](Talk& t) {
               // The second document comes with this step alone; the plain steps around it use
               // toStage.
               t.setStage(6);
               t.hold(DOCMAFIA2);
             }},
            {When::First, [](const Talk& t) { return t.stage() == 6 && t.p.building == BSUSHI; }, 54, toStage(7)},
            {When::First, [](const Talk& t) { return t.stage() == 7 && t.p.building == SVDOWNTOWN; }, 59, toStage(8)},
            {When::First, [](const Talk& t) { return t.stage() == 8 && t.p.building == BFLATCOVE; }, 63, toStage(9)},
        },
        {74, 80, 87, 94, 99}}},
      {"Prenny",
       {[](Talk& t) {
          // On in every talk with Prenny, while the two below follow the notice board.
          t.s.sMedic = true;
          t.s.sBandage = t.p.noticeBoard == NOTICEFABRIC;
          t.s.sLingzhi = t.p.noticeBoard == NOTICELINGZHI;
        },
        {{When::First, [](const Talk& t) { return t.stageOf(NPCANNA) == 1; }, 71,
          [](Talk& t) { t.setStageOf(NPCANNA, 2); }}},
        {41, 48, 53, 58, 64},
        recipeLesson}},
      {"Zach",
       {[](Talk& t) { t.s.sStall = t.p.noticeBoard == NOTICESTALL && t.p.hour == 18; }, {}, {20, 25, 31, 36, 39}}},
      {"Maria",
       {[](Talk& t) { t.s.sSoupKitchen = t.p.noticeBoard == NOTICESOUP; },
        {
            {When::First, perceptionIs(1), 23},
            {When::First, perceptionIs(2), 29},
            {When::First, [](const Talk& t) { return t.stageOf(NPCMADAMLUZ) == 1 && t.perception() < 21; }, 56},
            {When::First, [](const Talk& t) { return t.stageOf(NPCMADAMLUZ) == 1; }, 63,
             [](Talk& t) { t.setStageOf(NPCMADAMLUZ, 2); }},
        },
        {35, 40, 45, 50, 55}}},
      {"Bum",
       {[](Talk& t) {
          // Off again once goodDeed is no longer 0, while fishing below depends on perception
          // alone.
          t.s.sDonate = t.perception() >= 2 && t.p.goodDeed == 0;
          t.s.sFishing = t.perception() >= 2;
        },
        {{When::First, perceptionIs(1), 39}},
        {45, 50, 56, 60, 65, 70, 76}}},
      {"Madam Zue",
       {[](Talk&) {},
        {
            cueRule("madamWeed", 14),
            cueRule("madamMeth", 21),
            cueRule("madamEver", 26),
            {When::First, [](const Talk& t) { return t.stageOf(NPCMADAMLUZ) == 2 && t.perception() < 21; }, 61},
            {When::First, [](const Talk& t) { return t.stageOf(NPCMADAMLUZ) == 2; }, 69,
             [](Talk& t) { t.setStageOf(NPCMADAMLUZ, 3); }},
        },
        {34, 39, 45, 50, 55, 60}}},
      {"Alli",
       {[](Talk& t) {
          t.s.sEgg = t.p.noticeBoard == NOTICEEGG;
          t.s.sChicken = t.p.noticeBoard == NOTICECHICKEN;
          t.s.sBeef = t.p.noticeBoard == NOTICEBEEF;
        },
        {
            {When::Any, [](const Talk& t) { return t.p.building == BMARTIALCLUB && t.p.month == 8; }, 0, {},
             tournament},
            {When::First,
             [](const Talk& t) {
               // Below perception 21 this only reaches stage 1. The next rule has the same test
               // without the perception limit, so it catches everyone else and moves to stage 2.
               // Stage 1 is let in again so that a player can come back with higher perception.
               return t.p.month == 7 && t.trendHeld() && t.stage() <= 1 && t.perception() < 21;
             },
             34, toStage(1)},
            {When::First, [](const Talk& t) { return t.p.month == 7 && t.trendHeld() && t.stage() <= 1; }, 41,
             toStage(2)},
            {When::First, [](const Talk& t) { return t.stage() == 2 && t.cash() >= 80000; }, 0, {}, teaDelivery},
            {When::First, [](const Talk& t) { return t.stage() == 9 && t.p.month >= 9; }, 153, toStagePaid(13, 690000)},
            {When::First, [](const Talk& t) { return t.stage() == 10 && t.p.month >= 9; }, 161, toStagePaid(14, 40000)},
            {When::First, [](const Talk& t) { return t.stage() == 11 && t.p.month >= 9; }, 166, toStagePaid(14, 90000)},
            {When::First, [](const Talk& t) { return t.stage() == 12 && t.p.month >= 9; }, 172,
             toStagePaid(14, 190000)},
            {When::First, [](const Talk& t) { return t.stage() == 14 && t.p.month == 7 && t.trendHeld(); }, 41,
             toStage(2)},
        },
        {179, 184, 188, 192, 198}}},
      {"Jeremy",
       {[](Talk& t) { t.s.sGold = t.p.noticeBoard == NOTICEGOLD; },
        {
            {When::First, [](const Talk& t) { return t.perception() >= 21 && t.stage() == 0; }, 42, toStage(1)},
            {When::First, stageIs(2), 53, toStagePaid(3, 10000)},
            {When::First, stageIs(4), 60, toStage(5)},
            {When::First, stageIs(6), 66, toStagePaid(7, 10000)},
            {When::First, stageIs(8), 72, toStage(9)},
            {When::First, stageIs(10), 82, toStagePaid(11, 20000)},
            {When::First, stageIs(12), 89, toStage(13)},
            {When::First, stageIs(13), 97, toStagePaid(14, 100000)},
        },
        {22, 27, 32, 36, 41}}},
      {"Darius",
       {[](Talk&) {},
        {{When::First, [](const Talk& t) { return t.stageOf(NPCJEREMY) == 9; }, 41,
          [](Talk& t) { t.setStageOf(NPCJEREMY, 10); }}},
        {12, 22, 27, 33}}},
      {"Ryuku",
       {[](Talk& t) {
          t.s.sAluminium = t.p.noticeBoard == NOTICEALUMINIUM;
          // The two stages come from the rules below: at Britney's stage 1, perception with Ryuku
          // of 21 or more leads to 2, anything less to 3.
          t.s.sKatana = t.stageOf(NPCBRITNEY) == 2 || t.stageOf(NPCBRITNEY) == 3;
        },
        {
            {When::Any, [](const Talk& t) { return t.stageOf(NPCBRITNEY) == 1 && t.perception() >= 21; }, 20,
             [](Talk& t) { t.setStageOf(NPCBRITNEY, 2); }},
            {When::Any, [](const Talk& t) { return t.stageOf(NPCBRITNEY) == 1; }, 27,
             [](Talk& t) { t.setStageOf(NPCBRITNEY, 3); }},
            {When::Any, [](const Talk& t) { return t.stageOf(NPCBRITNEY) == 5; }, 49},
        },
        {56, 61, 66, 71, 74}}},
      {"Rudolfo", {[](Talk& t) { t.s.sWeapon = true; }, {}, {17}}},
      {"Damien",
       {[](Talk& t) {
          Player& p = t.p;
          // Splits Damien's subjects: houses are discussed only in this building, rumours only
          // outside it.
          const bool office = p.building == BCONDOMINIUM;
          t.s.sBuyHouse = office;
          // The deed must be held and the house must not be the player's present home; the other
          // two sales ask the same.
          t.s.sSellSuburb = office && holdsVehicle(p, ITEMSUBURBDEED) && p.home != BSUBURBHOUSE;
          t.s.sSellTown = office && holdsVehicle(p, ITEMTOWNDEED) && p.home != BTOWNHOUSEA;
          // The beach house also waits for Mark's stage 6 and Damien's own stage 0.
          t.s.sSellBeach = office && t.stageOf(NPCMARK) == 6 && t.stage() == 0 && holdsVehicle(p, ITEMBEACHDEED) &&
                           p.home != BBEACHHOUSE;
          // Needs a beer among the carried consumables and no action yet recorded for Damien.
          t.s.sRumour = !office && p.NPCAction[Talk::slot(NPCDAMIEN)] == 0 &&
                        std::find(t.item.consumeType.begin(), t.item.consumeType.end(), ITEMBEER) !=
                            t.item.consumeType.end();
        },
        {
            {When::First, perceptionIs(1), 20},
            {When::First, [](const Talk& t) { return t.stage() == 2 && t.p.building == BCONDOMINIUM; }, 0, {},
             beachSale},
        },
        {77, 84, 89, 96, 102}}},
      {"Alonso", {[](Talk&) {}, {}, {3}}},
      {"Anna",
       {[](Talk&) {},
        {
            {When::First, always, 0, {}, annaCalendar},
            {When::First,
             [](const Talk& t) { return t.stageOf(NPCPATRICK) >= 9 && t.perception() >= 21 && t.stage() == 0; }, 90,
             toStage(1)},
            {When::First, [](const Talk& t) { return t.p.building == SVFOREST; }, 0, {},
             [](Talk& t) { return t.drawOf(2) == 1 ? 30 : 35; }},
        },
        {123, 130}}},
      {"Naomi", {[](Talk&) {}, {}, {3}}},
      {"Asha",
       {[](Talk&) {},
        {
            {When::Any, stageIs(6), 37, toStage(7)},
            {When::First, perceptionIs(1), 10},
            {When::First, perceptionIs(2), 19},
            {When::First,
             [](const Talk& t) {
               // Perception 1 and 2 have their own rules above, so the offer starts at 3. It is
               // open on the first four days of February.
               return t.perception() >= 3 && t.p.month == 2 && t.p.day <= 4 && t.trendHeld() && t.stage() == 0;
             },
             23, toStage(1)},
            {When::First, stageIs(2), 31, toStage(3)},
            {When::First, stageIs(8), 46, toStagePaid(9, 40000)},
        },
        {52}}},
      {"Radizidev",
       {[](Talk& t) {
          // Offered only while the player does not hold the trend document, which many story rules
          // ask for. The first rules below settle Asha's stage 3 by rating: under 5 it goes to 4,
          // otherwise to 6, and her own rule for 6 answers in any talk.
          t.s.sTrend = !t.trendHeld();
          t.s.sRating = true;
          t.s.sCat = t.p.noticeBoard == NOTICECAT;
        },
        {
            {When::Any, [](const Talk& t) { return t.stageOf(NPCASHA) == 3 && t.p.rating < 5; }, 22,
             [](Talk& t) { t.setStageOf(NPCASHA, 4); }},
            {When::Any, [](const Talk& t) { return t.stageOf(NPCASHA) == 3; }, 30,
             [](Talk& t) { t.setStageOf(NPCASHA, 6); }},
            {When::Any, [](const Talk& t) { return t.stageOf(NPCASHA) == 5; }, 36,
             [](Talk& t) { t.setStageOf(NPCASHA, 6); }},
            {When::First, [](const Talk& t) { return t.stageOf(NPCMADAMLUZ) == 3 && t.perception() < 21; }, 112},
            {When::First, [](const Talk& t) { return t.stageOf(NPCMADAMLUZ) == 3; }, 118,
             [](Talk& t) { t.setStageOf(NPCMADAMLUZ, 4); }},
        },
        {63, 69, 74, 78, 85, 92, 97, 102, 107}}},
      {"Samuel", {[](Talk&) {}, {}, {13}}},
  };
  return kRules;
}

int draw(const std::vector<DrawEntry>& entries, const Talk& t) {
  // drawOf counts from 1, so 1 is taken off for the index. With Cecilia's five entries and a
  // uniform number of 0.5 the draw is 3, index 2, record 56.
  const DrawEntry& e = entries[static_cast<std::size_t>(t.drawOf(static_cast<int>(entries.size())) - 1)];
  return e.pick ? e.pick(t) : e.seq;
}

}  // namespace

// Returns the record number to open. 2 is the first meeting and 1 the plain opening when nothing
// else applies. The player, the items and the subject flags may all be changed on the way.
int openingRecord(int npcId, const std::string& speaker, const std::string& cue, Player& player, Item& item,
                  DialogSubject& subjects, const std::function<double()>& uniform) {
  // Tested before the range check below, which would otherwise answer 1 for these IDs too.
  if (npcId >= NPCINVESTIGATE) {
    // The three voices without a person open by their cue alone.
    if (speaker == "Random Event")
      for (const char* id : {"sSlap", "sRespond", "sTake", "sOwner", "sBikini", "sNude", "sTrainStrength",
                             "sTrainEndurance", "sTrainNo", "sScream", "sKickGroin"})
        *subjects.flag(id) = false;
    return cueSequence(speaker, cue);
  }
  // Keeps IDs without a place in the player's arrays from ever reaching a Talk.
  if (npcId < 1 || npcId > 24) return 1;
  Talk t{npcId, cue, player, item, subjects, uniform};
  const auto& all = storyRules();
  const auto found = all.find(speaker);
  // Null for a speaker without an entry, who still gets the first meeting below and record 1 after
  // that.
  const Rules* rules = found == all.end() ? nullptr : &found->second;
  // Runs even for a stranger, so the menu of a first meeting already has its flags.
  if (rules && rules->flags) rules->flags(t);
  // A stranger always starts with the first meeting, whatever the cue.
  if (t.perception() == 0) return 2;
  if (!rules) return 1;
  // The count must already include this talk, so 1 means the first of the day.
  const bool firstToday = player.NPCTalk[Talk::slot(npcId)] == 1;
  for (const Rule& r : rules->rules) {
    if (r.when == When::First && !firstToday) continue;
    if (!r.holds(t)) continue;
    if (r.run) {
      // A 0 means the rule did not apply after all, and the search goes on, as with Anna on a day
      // outside her calendar.
      if (const int seq = r.run(t)) return seq;
      continue;
    }
    // Only the rule that opens gets to change anything; the return keeps later rules from acting
    // in the same talk.
    if (r.change) r.change(t);
    return r.opens;
  }
  // Later talks of the day end here when no Any rule held, without a lesson or a draw.
  if (!firstToday) return 1;
  if (rules->lesson)
    if (const int seq = rules->lesson(t)) return seq;
  return draw(rules->draw, t);
}

}  // namespace sv::dialog
