// What choosing each subject does to money, goods and the story, and the
// record the talk goes on at, case by case.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "dialog/SubjectEffects.h"
#include "engine/SharedConstants.h"

namespace sv {
namespace {

// Every table row gives its expected record as a distance from this entry record: offset 3 means
// the talk goes on at 103, and 0 means it stays at the entry. The rumour row writes 131 - kEntry
// because it is checked against record 131 itself.
constexpr int kEntry = 100;

// The state one subject can change, built anew for each case so that no money, goods or story
// stage leaks from one row into the next. applySubject writes straight into these members.
struct World {
  Player p;
  Item item;
  DialogSubject s;
};

// One row of a table. Both given and then may be nullptr, for a subject that needs no preparation
// or no check beyond its offset. uniform comes last with a default, so just the rows that depend
// on the random draw have to name it.
struct Case {
  const char* name;
  const char* topic;
  std::function<void(World&)> given;
  int offset;  // from the entry record
  std::function<void(const World&)> then;
  double uniform = 0.0;
};

// Character codes count from 1 while the arrays count from 0. An id of 0 would wrap round to a
// huge index, so pass real character codes only.
std::size_t at(int id) { return static_cast<std::size_t>(id - 1); }

// Plays each row through applySubject in a fresh World. The common values are set before given
// runs, so a row can override them, as the gold rows do with economy 80 and 90.
void run(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    World w;
    w.p.economy = 100;
    w.p.moneyType[0] = ITEMCASH;
    w.p.moneyType[1] = ITEMBANKACCOUNT;
    if (c.given) c.given(w);
    // The random source is a constant here, which makes any outcome chosen by chance repeatable.
    const auto r = dialog::applySubject(c.topic, kEntry, w.p, w.item, w.s, [&] { return c.uniform; });
    // A row that falls short of money or goods still counts as answered and shows it by its
    // offset. A subject that is really refused would fail here, so it needs a test of its own,
    // like the training fee below.
    EXPECT_FALSE(r.refused);
    EXPECT_EQ(r.seq - kEntry, c.offset);
    if (c.then) c.then(w);
  }
}

// Makes a given step that sets the cash, in cents. The amount is captured by value because the
// returned function runs long after this call has ended.
auto cash(std::int64_t c) {
  return [c](World& w) { w.p.moneyValue[0] = c; };
}
// The matching check. It serves as a whole then step, or is called on the spot inside a longer
// one, as in cashIs(20000)(w).
auto cashIs(std::int64_t c) {
  return [c](const World& w) { EXPECT_EQ(w.p.moneyValue[0], c); };
}

TEST(SubjectEffects, Deliveries) {
  run({
      {"eel: the highest slot holds enough", "sEel",
       [](World& w) {
         // Slot 3 decides whether the delivery is accepted, but slot 0 is used up as well: its
         // 2000 go, and slot 3 drops from 7000 to 3000.
         w.item.foodType[0] = w.item.foodType[3] = ITEMWHOLEEEL;
         w.item.foodWeight[0] = 2000;
         w.item.foodWeight[3] = 7000;
       },
       3,
       [](const World& w) {
         EXPECT_EQ(w.item.foodType[0], 0);
         EXPECT_EQ(w.item.foodWeight[3], 3000);
         cashIs(20000)(w);
         EXPECT_EQ(w.p.noticeBoard, 100);
         EXPECT_EQ(w.p.social, 1);
       }},
      {"eel: only the highest slot is read", "sEel",
       [](World& w) {
         // The same 9000 in total with the slots swapped. The 2000 in slot 3 are too little, so
         // the 7000 in slot 0 do not help and nothing is taken or paid.
         w.item.foodType[0] = w.item.foodType[3] = ITEMWHOLEEEL;
         w.item.foodWeight[0] = 7000;
         w.item.foodWeight[3] = 2000;
       },
       0,
       [](const World& w) {
         EXPECT_EQ(w.item.foodWeight[0], 7000);
         cashIs(0)(w);
         EXPECT_EQ(w.p.noticeBoard, 0);
       }},
      {"glass: exactly the quantity empties the slot", "sGlass",
       [](World& w) {
         w.p.scrapType[2] = ITEMGLASSSCRAP;
         w.p.scrapWeight[2] = 40000;
         w.p.scrapValue[2] = 4000;
       },
       3,
       [](const World& w) {
         // Type 0 marks a free slot, and its value must go with it, or the next thing stored there
         // could inherit a worth.
         EXPECT_EQ(w.p.scrapType[2], 0);
         EXPECT_EQ(w.p.scrapValue[2], 0);
       }},
      {"glass: a rest keeps its value less the share", "sGlass",
       [](World& w) {
         // 40000 of 50000 are handed over, so a fifth of the weight stays and keeps a fifth of the
         // value: 5000 becomes 1000.
         w.p.scrapType[0] = ITEMGLASSSCRAP;
         w.p.scrapWeight[0] = 50000;
         w.p.scrapValue[0] = 5000;
       },
       3,
       [](const World& w) {
         EXPECT_EQ(w.p.scrapWeight[0], 10000);
         EXPECT_EQ(w.p.scrapValue[0], 1000);
         cashIs(16000)(w);
       }},
      {"gold bars at economy 80", "sGold",
       [](World& w) {
         w.p.economy = 80;
         w.p.jewelType[1] = ITEMGOLDBAR;
         w.p.jewelWeight[1] = 300;
         w.p.jewelValue[1] = 690000;
       },
       3,
       [](const World& w) {
         cashIs(253000)(w);  // 230000 x 1.1
         EXPECT_EQ(w.p.jewelWeight[1], 200);
         // Two thirds of the weight keep two thirds of 690000. Taking off one bar's 230000 would
         // give the same figure, so the next row is the one that tells the two rules apart.
         EXPECT_EQ(w.p.jewelValue[1], 460000);
       }},
      {"gold: a rest bought cheaper than a bar keeps its share of that worth", "sGold",
       [](World& w) {
         // The rest is worth 200000 x 700 / 800 = 175000. Subtracting the day's price of a bar,
         // 250000, would leave a negative value.
         w.p.jewelType[0] = ITEMGOLDBAR;
         w.p.jewelWeight[0] = 800;
         w.p.jewelValue[0] = 200000;  // less than the day's price of one bar
       },
       3,
       [](const World& w) {
         cashIs(275000)(w);
         EXPECT_EQ(w.p.jewelWeight[0], 700);
         EXPECT_EQ(w.p.jewelValue[0], 175000);
       }},
      {"gold at an odd price level is priced at its base", "sGold",
       [](World& w) {
         // The pay equals that of the row above at economy 100: 250000 x 1.1 = 275000.
         w.p.economy = 90;
         w.p.jewelType[0] = ITEMGOLDBAR;
         w.p.jewelWeight[0] = 100;
       },
       3,
       [](const World& w) {
         cashIs(275000)(w);
         EXPECT_EQ(w.p.jewelType[0], 0);
       }},
      {"katana at Britney's stage 3, short", "sKatana",
       [](World& w) {
         w.p.NPCQuest[at(NPCBRITNEY)] = 3;
         w.p.scrapType[0] = ITEMALUSCRAP;
         w.p.scrapWeight[0] = 9000;
       },
       3, [](const World& w) { EXPECT_EQ(w.p.NPCQuest[at(NPCBRITNEY)], 3); }},
      {"katana at Britney's stage 3, exactly enough", "sKatana",
       [](World& w) {
         // At this stage the scrap moves Britney's story on instead of settling a board job, so
         // there is no pay and noticeBoard keeps its 0.
         w.p.NPCQuest[at(NPCBRITNEY)] = 3;
         w.p.scrapType[0] = ITEMALUSCRAP;
         w.p.scrapWeight[0] = 10000;
       },
       9,
       [](const World& w) {
         EXPECT_EQ(w.p.NPCQuest[at(NPCBRITNEY)], 4);
         EXPECT_EQ(w.p.scrapType[0], 0);
         cashIs(0)(w);
         EXPECT_EQ(w.p.noticeBoard, 0);
       }},
  });
}

TEST(SubjectEffects, StoryPaymentsAndPurchases) {
  run({
      {"bakery stage 8 without the money", "sBakery",
       [](World& w) {
         w.p.NPCQuest[0] = 8;
         w.p.moneyValue[0] = 199999;
       },
       0, [](const World& w) { EXPECT_EQ(w.p.NPCQuest[0], 8); }},
      {"bakery stage 8 buys in", "sBakery",
       [](World& w) {
         w.p.NPCQuest[0] = 8;
         w.p.moneyValue[0] = 200000;
       },
       3,
       [](const World& w) {
         EXPECT_EQ(w.p.NPCQuest[0], 9);
         EXPECT_EQ(w.p.documentID[DOCSARAH - 1], 1);
         cashIs(0)(w);
       }},
      {"bakery stage 10 takes its share whatever cash holds", "sBakery",
       [](World& w) {
         // Stage 10 does not look at the cash first: 5000 less the share of 10000 leaves -5000,
         // and the stage still advances.
         w.p.NPCQuest[0] = 10;
         w.p.moneyValue[0] = 5000;
       },
       10,
       [](const World& w) {
         EXPECT_EQ(w.p.NPCQuest[0], 11);
         cashIs(-5000)(w);
       }},
      {"bakery stage 24 pays out", "sBakery", [](World& w) { w.p.NPCQuest[0] = 24; }, 30, cashIs(200000)},
      {"bakery stage 25 does nothing", "sBakery", [](World& w) { w.p.NPCQuest[0] = 25; }, 0,
       [](const World& w) { EXPECT_EQ(w.p.NPCQuest[0], 25); }},
      {"album stage 2: the studio time is already booked", "sAlbum",
       [](World& w) {
         // The cash is ample on purpose, so an unchanged sum proves that the stage stopped the
         // payment and not a lack of money.
         w.p.NPCQuest[at(NPCCECILIA)] = 2;
         w.p.moneyValue[0] = 500000;
       },
       95,
       [](const World& w) {
         EXPECT_EQ(w.p.NPCQuest[at(NPCCECILIA)], 2);
         cashIs(500000)(w);
       }},
      {"album stage 5 short of cash", "sAlbum",
       [](World& w) {
         w.p.NPCQuest[at(NPCCECILIA)] = 5;
         w.p.moneyValue[0] = 99999;
       },
       28, [](const World& w) { EXPECT_EQ(w.p.NPCQuest[at(NPCCECILIA)], 5); }},
      {"the night offer taken", "sNightOK", nullptr, 0,
       [](const World& w) {
         EXPECT_EQ(w.p.NPCQuest[at(NPCCECILIA)], 16);
         cashIs(210000)(w);
       }},
      {"soup kitchen lifts Asha's story at rating 5", "sSoupKitchen",
       [](World& w) {
         // Needs both conditions at once: the rating passes from 4 to 5 while Asha's story stands
         // at 4.
         w.p.moneyValue[0] = 114000;
         w.p.rating = 4;
         w.p.NPCQuest[at(NPCASHA)] = 4;
       },
       0,
       [](const World& w) {
         EXPECT_EQ(w.p.rating, 5);
         EXPECT_EQ(w.p.NPCQuest[at(NPCASHA)], 5);
         EXPECT_EQ(w.p.noticeBoard, 100);
       }},
      {"soup kitchen short of cash", "sSoupKitchen", cash(113999), 9, [](const World& w) { EXPECT_EQ(w.p.rating, 0); }},
      {"donate without 500 still counts as the deed", "sDonate",
       [](World& w) {
         w.p.moneyValue[0] = 300;
         w.s.sDonate = true;
       },
       0,
       [](const World& w) {
         cashIs(300)(w);
         EXPECT_EQ(w.p.goodDeed, 1);
         EXPECT_EQ(w.p.attitude, 1);
         EXPECT_FALSE(w.s.sDonate);
       }},
      {"donate 500", "sDonate", cash(800), 6, cashIs(300)},
      {"a rod bought", "sFishing",
       [](World& w) {
         w.p.moneyValue[0] = 6000;
         // 999 merely occupies the slot, so the rod has to land in the next free one.
         w.item.equipType[0] = 999;
       },
       0,
       [](const World& w) {
         cashIs(1000)(w);
         EXPECT_EQ(w.item.equipType[1], ITEMFISHROD);
         EXPECT_EQ(w.item.equipWeight[1], 200);
       }},
      {"a rod already held", "sFishing",
       [](World& w) {
         w.p.moneyValue[0] = 6000;
         w.item.equipType[4] = ITEMFISHROD;
       },
       13, cashIs(6000)},
      {"no room for a rod: no rod, no pay", "sFishing",
       [](World& w) {
         w.p.moneyValue[0] = 6000;
         // With every slot taken the talk goes to offset 8, distinct from the 13 of a player who
         // already holds a rod.
         w.item.equipType.fill(999);
       },
       8, cashIs(6000)},
      {"the store after Prenny", "sMedic", nullptr, 0, [](const World& w) { EXPECT_EQ(w.p.dialogHook, 888); }},
  });
}

// Whatever the menu still offers once a thing has been bought in a talk, a
// second choice of it does not take the money again.
TEST(SubjectEffects, AThingBoughtIsNotPaidForAgainInTheSameTalk) {
  // held looks at the goods themselves, so a purchase that took the money and gave nothing would
  // fail too.
  struct Purchase {
    const char* topic;
    std::function<void(World&)> given;
    std::int64_t price;
    std::function<bool(const World&)> held;
  };
  const Purchase purchases[] = {
      {"sTrend", nullptr, 20000, [](const World& w) { return w.p.documentID[DOCTREND - 1] == 1; }},
      {"sBakery", [](World& w) { w.p.NPCQuest[at(NPCSARAH)] = 8; }, 200000,
       [](const World& w) { return w.p.documentID[DOCSARAH - 1] == 1; }},
      {"sAlbum", [](World& w) { w.p.NPCQuest[at(NPCCECILIA)] = 1; }, 100000,
       [](const World& w) { return w.p.documentID[DOCCECILIA - 1] == 1; }},
      {"sFishing", nullptr, 5000,
       [](const World& w) { return std::count(w.item.equipType.begin(), w.item.equipType.end(), ITEMFISHROD) == 1; }},
  };
  for (const Purchase& c : purchases) {
    SCOPED_TRACE(c.topic);
    World w;
    w.p.economy = 100;
    w.p.moneyType[0] = ITEMCASH;
    // Enough to pay twice for even the dearest entry, 200000, so a second charge would show in the
    // cash.
    w.p.moneyValue[0] = 500000;
    if (c.given) c.given(w);
    bool* offered = w.s.flag(c.topic);
    ASSERT_NE(offered, nullptr);
    *offered = true;  // on the menu when the talk opened
    dialog::applySubject(c.topic, kEntry, w.p, w.item, w.s, [] { return 0.0; });
    ASSERT_EQ(w.p.moneyValue[0], 500000 - c.price);
    ASSERT_TRUE(c.held(w));
    // Two ways of keeping the rule pass: the first choice withdraws the offer, or the offer stays
    // and choosing it again costs nothing.
    if (*offered) dialog::applySubject(c.topic, kEntry, w.p, w.item, w.s, [] { return 0.0; });
    EXPECT_EQ(w.p.moneyValue[0], 500000 - c.price) << "paid for a second time";
    EXPECT_TRUE(c.held(w));
  }
}

TEST(SubjectEffects, DamienAndTheRandomEvents) {
  run({
      {"a suburb deed sold into the bank once", "sSellSuburb",
       [](World& w) {
         // The deed's value goes to the bank balance in moneyValue[1], not to cash. Clearing the
         // slot is what keeps the same deed from being sold again.
         w.p.vehicleType[3] = ITEMSUBURBDEED;
         w.p.vehicleValue[3] = 5000000;
         w.p.moneyValue[1] = 100;
       },
       0,
       [](const World& w) {
         EXPECT_EQ(w.p.moneyValue[1], 5000100);
         cashIs(0)(w);
         EXPECT_EQ(w.p.vehicleType[3], 0);
         EXPECT_EQ(w.p.vehicleValue[3], 0);
       }},
      {"no deed, no sale", "sSellTown", nullptr, 0, [](const World& w) { EXPECT_EQ(w.p.moneyValue[1], 0); }},
      {"the rumour takes the first beer only", "sRumour",
       [](World& w) {
         w.item.consumeType[2] = w.item.consumeType[5] = ITEMBEER;
         w.item.consumeWeight[2] = 340;
         w.item.consumeWeight[5] = 680;
       },
       131 - kEntry,
       [](const World& w) {
         EXPECT_EQ(w.item.consumeType[2], 0);
         EXPECT_EQ(w.item.consumeWeight[5], 680);
         EXPECT_EQ(w.p.NPCAction[at(NPCDAMIEN)], 1);
       },
       0.99},
      {"a ring added to a ring", "sTake",
       [](World& w) {
         // The new ring joins the slot that already holds one, adding 4 to the weight and 10000 to
         // the value.
         w.p.jewelType[2] = ITEMGOLDRING;
         w.p.jewelWeight[2] = 8;
         w.p.jewelValue[2] = 20000;
       },
       0,
       [](const World& w) {
         EXPECT_EQ(w.p.jewelWeight[2], 12);
         EXPECT_EQ(w.p.jewelValue[2], 30000);
       }},
      {"modelling points stop at the top", "sBikini", [](World& w) { w.p.modellingSP = 990000; }, 0,
       [](const World& w) { EXPECT_EQ(w.p.modellingSP, 1000000); }},
      {"training paid", "sTrainStrength",
       [](World& w) {
         // Exactly the fee is enough, and strength stops at 100 however much the training would
         // add to 97.
         w.p.moneyValue[0] = 100000;
         w.p.strength = 97;
       },
       0,
       [](const World& w) {
         cashIs(0)(w);
         EXPECT_EQ(w.p.strength, 100);
       }},
      {"a subject without a rule", "sGoodbye", cash(50), 0, cashIs(50)},
  });
}

// Stands apart from the tables because run() demands that nothing is refused. One cent short must
// leave the cash and both abilities as they were.
TEST(SubjectEffects, TrainingWithoutTheFeeIsRefused) {
  for (const char* topic : {"sTrainStrength", "sTrainEndurance"}) {
    SCOPED_TRACE(topic);
    Player p;
    Item item;
    DialogSubject s;
    p.moneyValue[0] = 99999;
    p.strength = p.endurance = 40;
    const auto r = dialog::applySubject(topic, kEntry, p, item, s, [] { return 0.0; });
    EXPECT_TRUE(r.refused);
    EXPECT_EQ(p.moneyValue[0], 99999);
    EXPECT_EQ(p.strength, 40);
    EXPECT_EQ(p.endurance, 40);
  }
}

}  // namespace
}  // namespace sv
