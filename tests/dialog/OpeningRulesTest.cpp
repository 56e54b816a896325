// Where each speaker's talk opens, the subjects it offers and the story
// changes the opening makes, case by case.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "dialog/DialogData.h"
#include "dialog/OpeningRules.h"
#include "engine/SharedConstants.h"

namespace sv {
namespace {

// Table-driven tests of dialog::openingRecord, the call that picks the record a talk opens at and
// also changes the player, the items and the subject flags. Each row describes a speaker, a cue,
// the speaker's standing with the player and one fixed random value, then the record expected.
// run() builds a fresh World for each row, fills in a default date and place, applies the row's
// columns, lets its given hook adjust the result, makes the call and compares. The then hook
// inspects what the call left behind in World. Small factories such as stageIs and cashIs build
// those hooks, so a row reads as one line of a rule table.
struct World {
  Player p;
  Item item;
  DialogSubject s;
};

// One row of a table, filled by position, so a new field has to go at the end or every row shifts.
// Both hooks may be nullptr, which leaves the defaults alone or checks the record number only.
struct Case {
  const char* name;
  int npc;
  const char* speaker;
  const char* cue;
  int perception;  // of the speaker
  int talks;       // NPCTalk of the speaker, this talk counted
  int stage;       // of the speaker
  double uniform;  // what the casual draw sees
  // Runs after the perception, talks and stage columns are stored, so it can override them. The
  // tournament rows rely on this: their stage column says 0 and the hook sets the real stage.
  std::function<void(World&)> given;
  int opens;
  std::function<void(const World&)> then;
};

// Character ids count from 1 and the player's tables from 0, so id 1 is entry 0. The id must be at
// least 1: 0 would give -1, which the cast turns into a huge index.
std::size_t at(int id) { return static_cast<std::size_t>(id - 1); }

void run(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    // Adds the row's name to a failure message. The checks are EXPECT, so a failed row does not
    // stop the ones after it.
    SCOPED_TRACE(c.name);
    World w;
    // Noon on 3 February in the park is the starting point for the rows. One that depends on
    // month, day, hour or building sets just those fields, and changing a default here can move
    // rows that say nothing about it.
    w.p.year = 2004;
    w.p.month = 2;
    w.p.day = 3;
    w.p.hour = 12;
    w.p.building = SVPARK;
    // The three speaker columns are stored only for ids up to 24. For a higher id they have no
    // effect, which is why the rows of the last test leave them at 0.
    if (c.npc <= 24) {
      w.p.NPCPerception[at(c.npc)] = c.perception;
      w.p.NPCTalk[at(c.npc)] = c.talks;
      w.p.NPCQuest[at(c.npc)] = c.stage;
    }
    if (c.given) c.given(w);
    // The random source returns the same number however often it is asked, so a row controls the
    // draw but cannot give two draws in one opening different values.
    const int opens = dialog::openingRecord(c.npc, c.speaker, c.cue, w.p, w.item, w.s, [&] { return c.uniform; });
    EXPECT_EQ(opens, c.opens);
    if (c.then) c.then(w);
  }
}

// The draw of N lands on entry k (1-based) for a uniform in its band.
double drawOf(int k, int n) { return (k - 0.5) / n; }

// Builds a check to be run after the talk. The npc need not be the speaker, because a talk with
// one character can move another's story on, as when Madam Luz advances Jeremy.
auto stageIs(int npc, int n) {
  return [npc, n](const World& w) { EXPECT_EQ(w.p.NPCQuest[at(npc)], n); };
}
// Compares money slot 0, in cents, so 210 dollars is 21000.
auto cashIs(int cents) {
  return [cents](const World& w) { EXPECT_EQ(w.p.moneyValue[0], cents); };
}
// Marks the trend report as held. Document ids count from 1, hence the -1. Several speakers'
// seasonal openings depend on it, each in a month of their own.
auto trendHeld = [](World& w) { w.p.documentID[DOCTREND - 1] = 1; };

// The ally limit is pinned from both sides: at stage 7, perception 20 falls through to the draw
// and 21 moves the story to stage 8. Draws are given as the middle of a band, so drawOf(3, 6) is
// 2.5 / 6, about 0.417, well clear of the edges at 0.333 and 0.5. The rows that expect no bakery
// set the flag first, so they fail if the opening merely leaves old flags alone.
TEST(OpeningRules, Sarah) {
  run({
      {"a stranger opens the first meeting whatever the cue", 1, "Sarah", "bakeCake", 0, 1, 0, 0.0, nullptr, 2,
       stageIs(1, 0)},
      {"a cue holds on a later talk too", 1, "Sarah", "giveCookies", 30, 3, 9, 0.0, nullptr, 71, nullptr},
      {"second meeting", 1, "Sarah", "greet", 1, 1, 0, 0.0, nullptr, 11, nullptr},
      {"the trend report in the first days of January starts her story", 1, "Sarah", "greet", 5, 1, 0, 0.0,
       [](World& w) {
         trendHeld(w);
         w.p.month = 1;
         w.p.day = 4;
       },
       39, stageIs(1, 1)},
      {"without the report the draw follows", 1, "Sarah", "greet", 5, 1, 0, drawOf(1, 6),
       [](World& w) { w.p.month = 1; }, 79, stageIs(1, 0)},
      {"stage 5 pays 210 dollars", 1, "Sarah", "greet", 5, 1, 5, 0.0, [](World& w) { w.p.moneyValue[0] = 100; }, 75,
       [](const World& w) {
         stageIs(1, 6)(w);
         // The row starts with 100 cents, so 100 + 21000 = 21100 shows that the payment is added
         // to the cash and does not replace it.
         cashIs(21100)(w);
       }},
      {"stage 7 needs an ally", 1, "Sarah", "greet", 20, 1, 7, drawOf(2, 6), nullptr, 86, stageIs(1, 7)},
      {"stage 7 with an ally", 1, "Sarah", "greet", 21, 1, 7, 0.0, nullptr, 111, stageIs(1, 8)},
      {"draw 3 with an agency job", 1, "Sarah", "greet", 5, 1, 0, drawOf(3, 6), [](World& w) { w.p.job = JOBADCEO; },
       93, nullptr},
      {"draw 3 with another job", 1, "Sarah", "greet", 5, 1, 0, drawOf(3, 6), [](World& w) { w.p.job = 6; }, 97,
       nullptr},
      {"the highest draw", 1, "Sarah", "greet", 5, 1, 0, 0.9999, nullptr, 110, nullptr},
      {"a later talk greets", 1, "Sarah", "greet", 5, 2, 5, 0.0, nullptr, 1, stageIs(1, 5)},
      {"the bakery is offered from stage 8", 1, "Sarah", "greet", 0, 1, 8, 0.0, nullptr, 2,
       [](const World& w) { EXPECT_TRUE(w.s.sBakery); }},
      {"and not past stage 25", 1, "Sarah", "greet", 5, 2, 26, 0.0, [](World& w) { w.s.sBakery = true; }, 1,
       [](const World& w) { EXPECT_FALSE(w.s.sBakery); }},
      {"nor once the last share is paid", 1, "Sarah", "greet", 5, 2, 25, 0.0, [](World& w) { w.s.sBakery = true; }, 1,
       [](const World& w) { EXPECT_FALSE(w.s.sBakery); }},
  });
}

// Follows one errand across three speakers: at perception 21 Maria moves Luz from stage 1 to 2,
// and at 30 Zue moves her from 2 to 3. Below ally standing both open another record and leave
// Luz's stage as it was.
TEST(OpeningRules, MadamLuzAndTheTwoSheSendsYouTo) {
  run({
      {"Luz: Jeremy's stage 1 moves on", 2, "Madam Luz", "greet", 5, 1, 0, 0.0,
       [](World& w) { w.p.NPCQuest[at(NPCJEREMY)] = 1; }, 71, stageIs(NPCJEREMY, 2)},
      {"Luz: an ally of standing starts her story", 2, "Madam Luz", "greet", 21, 1, 0, 0.0,
       [](World& w) {
         w.p.rating = 10;
         // Needed as well as the rating. The next row keeps the rating of 10 but not this, and
         // gets an ordinary draw with the story still at stage 0.
         w.p.wealthStatus = 1;
       },
       80, stageIs(2, 1)},
      {"Luz: a poor ally does not", 2, "Madam Luz", "greet", 21, 1, 0, drawOf(1, 7), [](World& w) { w.p.rating = 10; },
       36, stageIs(2, 0)},
      {"Luz: draw 4 without having met Sarah", 2, "Madam Luz", "greet", 5, 1, 0, drawOf(4, 7), nullptr, 57, nullptr},
      {"Luz: draw 4 having met Sarah", 2, "Madam Luz", "greet", 5, 1, 0, drawOf(4, 7),
       [](World& w) { w.p.NPCPerception[0] = 3; }, 52, nullptr},
      {"Luz: the eel job at her townhouse", 2, "Madam Luz", "greet", 5, 3, 0, 0.0,
       [](World& w) {
         w.p.noticeBoard = NOTICEEEL;
         // The job on the notice board is not enough by itself: the same job with the building
         // left at the park must not offer the subject.
         w.p.building = BTOWNHOUSEA;
       },
       1,
       [](const World& w) {
         EXPECT_TRUE(w.s.sEel);
         EXPECT_FALSE(w.s.sSteak);
       }},
      {"Luz: the eel job elsewhere", 2, "Madam Luz", "greet", 5, 3, 0, 0.0,
       [](World& w) { w.p.noticeBoard = NOTICEEEL; }, 1, [](const World& w) { EXPECT_FALSE(w.s.sEel); }},
      {"Maria: Luz at stage 1, not yet an ally", 10, "Maria", "greet", 20, 1, 0, 0.0,
       [](World& w) { w.p.NPCQuest[at(NPCMADAMLUZ)] = 1; }, 56, stageIs(NPCMADAMLUZ, 1)},
      {"Maria: Luz at stage 1, an ally", 10, "Maria", "greet", 21, 1, 0, 0.0,
       [](World& w) { w.p.NPCQuest[at(NPCMADAMLUZ)] = 1; }, 63, stageIs(NPCMADAMLUZ, 2)},
      {"Maria: perception 2", 10, "Maria", "greet", 2, 1, 0, 0.0, nullptr, 29, nullptr},
      {"Maria: the soup kitchen job", 10, "Maria", "greet", 5, 2, 0, 0.0,
       [](World& w) { w.p.noticeBoard = NOTICESOUP; }, 1, [](const World& w) { EXPECT_TRUE(w.s.sSoupKitchen); }},
      {"Zue: a cue on any talk", 12, "Madam Zue", "madamMeth", 5, 4, 0, 0.0, nullptr, 21, nullptr},
      {"Zue: Luz at stage 2, an ally", 12, "Madam Zue", "greet", 30, 1, 0, 0.0,
       [](World& w) { w.p.NPCQuest[at(NPCMADAMLUZ)] = 2; }, 69, stageIs(NPCMADAMLUZ, 3)},
      {"Zue: Luz at stage 2, not an ally", 12, "Madam Zue", "greet", 3, 1, 0, 0.0,
       [](World& w) { w.p.NPCQuest[at(NPCMADAMLUZ)] = 2; }, 61, stageIs(NPCMADAMLUZ, 2)},
      {"Zue: draw 6", 12, "Madam Zue", "greet", 3, 1, 0, drawOf(6, 6), nullptr, 60, nullptr},
  });
}

// Covers two linked stories, where Cecilia's opening can advance Mark's stage and Mark's depends
// on hers. Goodbye is withheld at her stage 15 but offered at stage 4, so both values of that flag
// are checked.
TEST(OpeningRules, CeciliaAndMark) {
  run({
      {"a stranger busking meets first", 3, "Cecilia", "busking2", 0, 1, 0, 0.0, nullptr, 2, stageIs(3, 0)},
      {"busking on a later talk", 3, "Cecilia", "busking3", 5, 2, 0, 0.0, nullptr, 33, nullptr},
      {"stage 15 on every talk, no Goodbye", 3, "Cecilia", "greet", 40, 3, 15, 0.0, nullptr, 162,
       [](const World& w) { EXPECT_FALSE(w.s.sGoodbye); }},
      {"Mark's stage 1 moves on at her", 3, "Cecilia", "greet", 5, 2, 0, 0.0,
       [](World& w) { w.p.NPCQuest[at(NPCMARK)] = 1; }, 38, stageIs(NPCMARK, 2)},
      {"stage 7 at city hall", 3, "Cecilia", "greet", 30, 1, 7, 0.0, [](World& w) { w.p.building = BCITYHALL; }, 127,
       stageIs(3, 7)},
      {"stage 14 pays 450 dollars", 3, "Cecilia", "greet", 30, 1, 14, 0.0, nullptr, 146,
       [](const World& w) {
         stageIs(3, 15)(w);
         cashIs(45000)(w);
       }},
      {"the album at stage 4", 3, "Cecilia", "greet", 30, 2, 4, 0.0,
       [](World& w) { w.s.sNightOK = w.s.sNightNo = true; }, 1,
       [](const World& w) {
         EXPECT_TRUE(w.s.sAlbum);
         // Both night flags were set before the call, so this proves that the opening clears them.
         EXPECT_FALSE(w.s.sNightOK);
         EXPECT_FALSE(w.s.sNightNo);
         EXPECT_TRUE(w.s.sGoodbye);
       }},
      {"Mark: stage 3 a cent short", 4, "Mark", "greet", 5, 2, 3, 0.0, [](World& w) { w.p.moneyValue[0] = 299999; }, 1,
       [](const World& w) {
         stageIs(4, 3)(w);
         // 299999 cents is one short of the price, so neither the stage nor the cash may change.
         // The next row holds exactly 300000, which is enough and leaves 0.
         cashIs(299999)(w);
       }},
      {"Mark: stage 3 paid in full, any talk", 4, "Mark", "greet", 5, 2, 3, 0.0,
       [](World& w) { w.p.moneyValue[0] = 300000; }, 44,
       [](const World& w) {
         stageIs(4, 4)(w);
         cashIs(0)(w);
       }},
      {"Mark: March with the report", 4, "Mark", "greet", 5, 1, 0, 0.0,
       [](World& w) {
         w.p.month = 3;
         trendHeld(w);
       },
       26, stageIs(4, 1)},
      {"Mark: Cecilia's last song", 4, "Mark", "greet", 5, 1, 0, 0.0,
       [](World& w) { w.p.NPCQuest[at(NPCCECILIA)] = 15; }, 111, nullptr},
      {"Mark: draw 2 for a man", 4, "Mark", "greet", 5, 1, 0, drawOf(2, 7), [](World& w) { w.p.gender = 1; }, 63,
       nullptr},
      {"Mark: draw 2 for a woman", 4, "Mark", "greet", 5, 1, 0, drawOf(2, 7), [](World& w) { w.p.gender = 2; }, 68,
       nullptr},
      {"Mark: the glass job", 4, "Mark", "greet", 5, 2, 0, 0.0, [](World& w) { w.p.noticeBoard = NOTICEGLASS; }, 1,
       [](const World& w) {
         EXPECT_TRUE(w.s.sGlass);
         EXPECT_FALSE(w.s.sMetal);
       }},
  });
}

// Britney's April opening takes her from stage 9 back to stage 1, so a stage can go down as well
// as up. Patrick's stages 5 and 7 depend on the place: away from downtown, stage 7 stays put and
// the draw decides.
TEST(OpeningRules, BritneyNedPatrick) {
  run({
      {"Britney: a find cue", 5, "Britney", "find2", 5, 3, 0, 0.0, nullptr, 74, nullptr},
      {"Britney: April with the report from stage 9", 5, "Britney", "greet", 5, 1, 9, 0.0,
       [](World& w) {
         w.p.month = 4;
         trendHeld(w);
       },
       49, stageIs(5, 1)},
      {"Britney: stage 6", 5, "Britney", "greet", 5, 1, 6, 0.0, nullptr, 62, stageIs(5, 6)},
      {"Ned: a second talk the same day", 6, "Ned", "greet", 5, 2, 0, 0.0, nullptr, 1, nullptr},
      {"Ned: the magazine job at the apartments", 6, "Ned", "greet", 1, 1, 0, 0.0,
       [](World& w) {
         w.p.noticeBoard = NOTICEMAGAZINE;
         w.p.building = BAPARTMENT;
       },
       19, [](const World& w) { EXPECT_TRUE(w.s.sMagazine); }},
      {"Patrick: stage 0 hands the first file", 7, "Patrick", "greet", 5, 1, 0, 0.0, nullptr, 10,
       [](const World& w) {
         stageIs(7, 1)(w);
         // Opening the talk is what hands the file over: the document entry is set by the same
         // call that moves the stage from 0 to 1.
         EXPECT_EQ(w.p.documentID[DOCMAFIA1 - 1], 1);
       }},
      {"Patrick: stage 5 at the spa hands the second", 7, "Patrick", "greet", 5, 1, 5, 0.0,
       [](World& w) { w.p.building = BSPA; }, 49,
       [](const World& w) {
         stageIs(7, 6)(w);
         EXPECT_EQ(w.p.documentID[DOCMAFIA2 - 1], 1);
       }},
      {"Patrick: stage 7 downtown", 7, "Patrick", "date", 5, 1, 7, 0.0, [](World& w) { w.p.building = SVDOWNTOWN; }, 59,
       stageIs(7, 8)},
      {"Patrick: stage 7 elsewhere draws", 7, "Patrick", "greet", 5, 1, 7, drawOf(5, 5), nullptr, 99, stageIs(7, 7)},
  });
}

// Prenny's lessons have an order: oyster soup before lingzhi powder, and Anna's errand before
// either. A lesson needs its raw ingredient in the bag and the first talk.
TEST(OpeningRules, PrennyZachBum) {
  // Uses slot 4 and not slot 0, so the opening has to search the food list to find the oyster.
  auto oysterHeld = [](World& w) { w.item.foodType[4] = ITEMRAWOYSTER; };
  run({
      {"Prenny: lingzhi held but oyster soup comes first", 8, "Prenny", "greet", 5, 1, 0, drawOf(1, 5),
       [](World& w) { w.item.consumeType[0] = ITEMRAWLINGZHI; }, 41,
       [](const World& w) {
         EXPECT_EQ(w.p.recipeKnown[0], 0);
         EXPECT_TRUE(w.s.sMedic);
       }},
      {"Prenny: oyster soup into the first free entry", 8, "Prenny", "greet", 5, 1, 0, 0.0,
       [&](World& w) {
         oysterHeld(w);
         // Fills entries 0 to 21 with the dummy recipes 1000 to 1021, which makes entry 22 the
         // first free one. A recipe entry counts as free when it is 0.
         for (std::size_t n = 0; n < 22; ++n) w.p.recipeKnown[n] = 1000 + static_cast<int>(n);
       },
       32, [](const World& w) { EXPECT_EQ(w.p.recipeKnown[22], ITEMOYSTERSOUP); }},
      {"Prenny: soup known, lingzhi held", 8, "Prenny", "greet", 5, 1, 0, 0.0,
       [](World& w) {
         w.p.recipeKnown[0] = ITEMOYSTERSOUP;
         // Slot 9 again makes the search go past the front of the list. With soup already in entry
         // 0, the powder is expected in entry 1.
         w.item.consumeType[9] = ITEMRAWLINGZHI;
       },
       35, [](const World& w) { EXPECT_EQ(w.p.recipeKnown[1], ITEMLINGZHIPOWDER); }},
      {"Prenny: no free entry still opens the lesson", 8, "Prenny", "greet", 5, 1, 0, 0.0,
       [&](World& w) {
         oysterHeld(w);
         // With no entry at 0 there is nowhere to write. The lesson still opens at 32, and the
         // check below makes sure that no known recipe was overwritten.
         w.p.recipeKnown.fill(1);
       },
       32,
       [](const World& w) {
         for (int r : w.p.recipeKnown) EXPECT_EQ(r, 1);
       }},
      {"Prenny: Anna's stage 1 comes before the lesson", 8, "Prenny", "greet", 5, 1, 0, 0.0,
       [&](World& w) {
         oysterHeld(w);
         w.p.NPCQuest[at(NPCANNA)] = 1;
       },
       71,
       [](const World& w) {
         stageIs(NPCANNA, 2)(w);
         // The oyster is in the bag, yet nothing is learned: the errand for Anna wins, and the
         // lesson must not take effect behind it.
         EXPECT_EQ(w.p.recipeKnown[0], 0);
       }},
      {"Prenny: no lesson on a later talk", 8, "Prenny", "greet", 5, 2, 0, 0.0, oysterHeld, 1,
       [](const World& w) { EXPECT_EQ(w.p.recipeKnown[0], 0); }},
      {"Zach: the stall at six", 9, "Zach", "greet", 5, 1, 0, drawOf(3, 5),
       [](World& w) {
         w.p.noticeBoard = NOTICESTALL;
         // Hour 18 still offers the stall and hour 19 does not, so these two rows fix the limit
         // between them.
         w.p.hour = 18;
       },
       31, [](const World& w) { EXPECT_TRUE(w.s.sStall); }},
      {"Zach: the stall at seven", 9, "Zach", "greet", 5, 2, 0, 0.0,
       [](World& w) {
         w.p.noticeBoard = NOTICESTALL;
         w.p.hour = 19;
       },
       1, [](const World& w) { EXPECT_FALSE(w.s.sStall); }},
      {"Bum: a stranger gets no subjects", 11, "Bum", "greet", 0, 1, 0, 0.0, nullptr, 2,
       [](const World& w) {
         EXPECT_FALSE(w.s.sDonate);
         EXPECT_FALSE(w.s.sFishing);
       }},
      {"Bum: after a good deed only fishing", 11, "Bum", "greet", 2, 1, 0, drawOf(7, 7),
       [](World& w) { w.p.goodDeed = 1; }, 76,
       [](const World& w) {
         // One good deed takes the donation subject away but leaves fishing. In the row before, a
         // stranger is offered neither.
         EXPECT_FALSE(w.s.sDonate);
         EXPECT_TRUE(w.s.sFishing);
       }},
  });
}

// Bouts depend on the day and the stage together. The win limit on day 5 is pinned by 0.585 and
// 0.595, the middles of bands 59 and 60 of 100. Day 1 is won even at 0.9, a value well above that
// limit.
TEST(OpeningRules, AlliTournamentAndTea) {
  // Sets up a tournament day in August. It writes Alli's stage itself, replacing the 0 from the
  // row's column.
  auto club = [](int stage, int day) {
    return [stage, day](World& w) {
      w.p.building = BMARTIALCLUB;
      w.p.month = 8;
      w.p.day = day;
      w.p.NPCQuest[at(NPCALLI)] = stage;
    };
  };
  // Checks the code left for whatever follows the talk: 888 after a won bout, 666 after a lost one
  // and 0 when a stranger only gets the first meeting.
  auto hookIs = [](int code) { return [code](const World& w) { EXPECT_EQ(w.p.dialogHook, code); }; };
  // Gives the player 80000 cents, exactly the price, and tea in two separate slots. This lets a
  // row tell what one slot holds from what both hold together.
  auto tea = [](int slot2, int slot5) {
    return [slot2, slot5](World& w) {
      w.p.moneyValue[0] = 80000;
      w.item.consumeType[2] = w.item.consumeType[5] = ITEMCRIMSONTEA;
      w.item.consumeWeight[2] = slot2;
      w.item.consumeWeight[5] = slot5;
    };
  };
  run({
      {"a stranger at the tournament meets first", 13, "Alli", "greet", 0, 1, 0, 0.0, club(3, 1), 2, hookIs(0)},
      {"day 1 always won", 13, "Alli", "greet", 30, 2, 0, 0.9, club(3, 1), 66,
       [=](const World& w) {
         stageIs(NPCALLI, 4)(w);
         hookIs(888)(w);
       }},
      {"day 5, a draw of 59 wins", 13, "Alli", "greet", 30, 1, 0, 0.585, club(6, 5), 92,
       [=](const World& w) {
         stageIs(NPCALLI, 7)(w);
         hookIs(888)(w);
       }},
      {"day 5, a draw of 60 loses", 13, "Alli", "greet", 30, 1, 0, 0.595, club(6, 5), 103,
       [=](const World& w) {
         stageIs(NPCALLI, 10)(w);
         hookIs(666)(w);
       }},
      {"day 4 has no bout", 13, "Alli", "greet", 30, 3, 0, 0.0, club(6, 4), 65, stageIs(NPCALLI, 6)},
      {"tea: the last slot holds the order", 13, "Alli", "greet", 30, 1, 2, 0.0, tea(500, 1020), 52,
       [](const World& w) {
         EXPECT_EQ(w.item.consumeType[2], 0);
         // The order takes 1020 in all, starting from the lower slot: 500 empties slot 2 and the
         // other 520 comes out of slot 5, leaving 1020 - 520 = 500.
         EXPECT_EQ(w.item.consumeWeight[5], 500);
         EXPECT_EQ(w.p.moneyValue[0], 0);
         EXPECT_EQ(w.p.rating, 1);
         stageIs(NPCALLI, 3)(w);
       }},
      {"tea short: her own refusal, nothing changes", 13, "Alli", "greet", 30, 1, 2, 0.0, tea(600, 600),
       dialog::kAlliShortTeaRecord,
       [](const World& w) {
         // 600 + 600 is 1200, more than the 1020 taken above, and still refused: one slot has to
         // hold the whole order. Weight, cash and stage all stay as they were.
         EXPECT_EQ(w.item.consumeWeight[2], 600);
         EXPECT_EQ(w.p.moneyValue[0], 80000);
         stageIs(NPCALLI, 2)(w);
       }},
      {"tea unasked without the cash", 13, "Alli", "greet", 30, 1, 2, drawOf(1, 5),
       [](World& w) { w.p.moneyValue[0] = 79999; }, 179, stageIs(NPCALLI, 2)},
      {"stage 14 in July with the report", 13, "Alli", "greet", 5, 1, 14, 0.0,
       [](World& w) {
         w.p.month = 7;
         trendHeld(w);
       },
       41, stageIs(NPCALLI, 2)},
  });
}

// One or two rows for each speaker covered, aimed at what is special to them: payments, sales,
// calendar days and stages moved for someone else. Asha's row uses 0.7 to show that her first talk
// in March opens at 52 without the lowest draw.
TEST(OpeningRules, CharactersThirteenToTwentyFour) {
  run({
      {"Jeremy stage 13 pays", 14, "Jeremy", "greet", 5, 1, 13, 0.0, nullptr, 97,
       [](const World& w) {
         stageIs(NPCJEREMY, 14)(w);
         cashIs(100000)(w);
       }},
      {"Darius moves Jeremy on", 15, "Darius", "greet", 5, 1, 0, 0.0, [](World& w) { w.p.NPCQuest[at(NPCJEREMY)] = 9; },
       41, stageIs(NPCJEREMY, 10)},
      {"Darius draw 4", 15, "Darius", "greet", 5, 1, 0, drawOf(4, 4), nullptr, 33, nullptr},
      {"Ryuku, Britney at 1, not an ally", 16, "Ryuku", "greet", 5, 2, 0, 0.0,
       [](World& w) { w.p.NPCQuest[at(NPCBRITNEY)] = 1; }, 27,
       [](const World& w) {
         stageIs(NPCBRITNEY, 3)(w);
         EXPECT_FALSE(w.s.sKatana) << "the flags are set before the stage moves";
       }},
      {"Rudolfo's first talk", 17, "Rudolfo", "greet", 5, 1, 0, 0.0, nullptr, 17,
       [](const World& w) { EXPECT_TRUE(w.s.sWeapon); }},
      {"Damien outside the condominium at stage 2 draws", 18, "Damien", "greet", 5, 1, 2, drawOf(1, 5), nullptr, 77,
       stageIs(NPCDAMIEN, 2)},
      {"Damien buys the beach house", 18, "Damien", "greet", 5, 1, 2, 0.99,
       [](World& w) {
         w.p.building = BCONDOMINIUM;
         w.p.vehicleType[4] = ITEMBEACHDEED;
         // An odd value on purpose, so that the price of one and a half times has a fraction to
         // drop.
         w.p.vehicleValue[4] = 1000001;
         w.p.moneyType[1] = ITEMBANKACCOUNT;
       },
       54,
       [](const World& w) {
         // 1000001 * 1.5 is 1500001.5, and the half cent is dropped, not rounded up. The money
         // goes to slot 1, where the bank account is, not to the cash in slot 0.
         EXPECT_EQ(w.p.moneyValue[1], 1500001);
         EXPECT_EQ(w.p.vehicleType[4], 0);
         stageIs(NPCDAMIEN, 3)(w);
       }},
      {"Damien won't buy the suburb house you live in", 18, "Damien", "greet", 5, 2, 0, 0.0,
       [](World& w) {
         w.p.building = BCONDOMINIUM;
         w.p.vehicleType[0] = ITEMSUBURBDEED;
         // Living in the house is what blocks the sale: the deed is held and the place is right,
         // but the subject stays off while buying is still offered.
         w.p.home = BSUBURBHOUSE;
       },
       1,
       [](const World& w) {
         EXPECT_FALSE(w.s.sSellSuburb);
         EXPECT_TRUE(w.s.sBuyHouse);
       }},
      {"Alonso's first talk", 19, "Alonso", "greet", 5, 1, 0, 0.0, nullptr, 3, nullptr},
      {"Anna's calendar", 20, "Anna", "greet", 5, 1, 0, 0.0,
       [](World& w) {
         w.p.month = 10;
         w.p.day = 6;
         // Anna's scene needs the date and the place to match. The next row changes both and gets
         // the second of two draws.
         w.p.building = SVFOREST;
       },
       111, nullptr},
      {"Anna off her calendar draws", 20, "Anna", "greet", 5, 1, 0, drawOf(2, 2),
       [](World& w) {
         w.p.month = 2;
         w.p.day = 1;
         w.p.building = SVSTAR;
       },
       130, nullptr},
      {"Asha's fixed first talk", 22, "Asha", "greet", 10, 1, 0, 0.7, [](World& w) { w.p.month = 3; }, 52,
       stageIs(NPCASHA, 0)},
      {"Radizidev, Asha at 3 with rating 5", 23, "Radizidev", "greet", 5, 4, 0, 0.0,
       [](World& w) {
         w.p.NPCQuest[at(NPCASHA)] = 3;
         w.p.rating = 5;
       },
       30,
       [](const World& w) {
         // Asha goes from stage 3 straight to 6, so code that moves stages cannot assume steps of
         // one.
         stageIs(NPCASHA, 6)(w);
         EXPECT_TRUE(w.s.sTrend);
       }},
      {"Samuel later", 24, "Samuel", "greet", 5, 2, 0, 0.0, nullptr, 1, nullptr},
  });
}

// These speakers open by cue alone here. A cue that is not known falls back to record 1 and is not
// an error.
TEST(OpeningRules, TheThreeVoices) {
  run({
      {"Investigate greet opens 1", NPCINVESTIGATE, "Investigate", "greet", 0, 0, 0, 0.0, nullptr, 1, nullptr},
      {"Investigate callMad", NPCINVESTIGATE, "Investigate", "callMad", 0, 0, 0, 0.0, nullptr, 100, nullptr},
      {"Information unknown cue", NPCINFO, "Information", "sNope", 0, 0, 0, 0.0, nullptr, 1, nullptr},
      {"Information sPort", NPCINFO, "Information", "sPort", 0, 0, 0, 0.0, nullptr, 16, nullptr},
      {"Random sLott5 clears its flags", NPCRANDOM, "Random Event", "sLott5", 0, 0, 0, 0.0,
       [](World& w) { w.s.sSlap = w.s.sKickGroin = w.s.sTrainNo = true; }, 45,
       [](const World& w) {
         // All three flags were set before the call, so the cue has to clear them itself while
         // still offering Goodbye.
         EXPECT_FALSE(w.s.sSlap);
         EXPECT_FALSE(w.s.sKickGroin);
         EXPECT_FALSE(w.s.sTrainNo);
         EXPECT_TRUE(w.s.sGoodbye);
       }},
  });
}

}  // namespace
}  // namespace sv
