// Every speaker's shipped file, talked through to its end: each story
// character's first meeting leaves them an acquaintance and ends in the menu
// with Goodbye, and every scene of the three voices without a person opens
// where its cue says and closes.
#include <gtest/gtest.h>

#include <string>

#include "DialogFixture.h"

namespace sv::dialog_test {
namespace {

int opaquePixels(const Picture& p) {
  int n = 0;
  for (int y = 0; y < p.height(); ++y)
    for (int x = 0; x < p.width(); ++x) n += (p.getPixel(x, y) >> 24) != 0;
  return n;
}

// Advances (choosing the highlighted title at a menu) until the talk closes.
bool talkToTheEnd(DialogTest& t, int limit = 40) {
  for (int n = 0; n < limit; ++n) {
    if (!t.isOpen()) return true;
    t.pressKey(t.menuOpen() ? key::Enter : key::Space);
  }
  return !t.isOpen();
}

TEST_F(DialogTest, EveryStoryCharacterCanBeMetAndLeft) {
  for (int id = 1; id <= 24; ++id) {
    const dialog::Speaker& s = *dialog::speakerById(id);
    SCOPED_TRACE(s.key);
    Player& p = player();
    p.NPCPerception[static_cast<std::size_t>(id - 1)] = 0;
    talk(id);
    ASSERT_TRUE(open());
    EXPECT_EQ(d().sequenceNum, 2) << "a stranger starts with the first meeting";
    EXPECT_FALSE(line().empty());
    EXPECT_EQ(line().find("Avatar"), std::string::npos) << line();
    EXPECT_GT(opaquePixels(*d().frame1BD), 200 * 200 / 4) << "a face is shown";
    int advances = 0;
    while (!menu() && advances < 20) {
      press(key::Space);
      ++advances;
    }
    ASSERT_TRUE(menu());
    EXPECT_EQ(p.NPCPerception[static_cast<std::size_t>(id - 1)], 1) << "met now";
    EXPECT_EQ(d().NPCPerceptionText->text(), "Acquaintance (1)");
    // Goodbye is always offered; some speakers list a standing subject first.
    const auto chooseGoodbye = [&] {
      int goodbye = 1;
      while (goodbye < 8 && title(goodbye) != "Goodbye") ++goodbye;
      ASSERT_EQ(title(goodbye), "Goodbye");
      pointTitle(goodbye, PointerEventType::Over);
      pointTitle(goodbye, PointerEventType::Down);
    };
    chooseGoodbye();
    EXPECT_FALSE(line().empty());
    press(key::Space);
    EXPECT_FALSE(open());
    EXPECT_EQ(game_->panel, DASHBOARDPANEL);
    // The next talk opens with the day's greeting.
    talk(id);
    ASSERT_TRUE(open());
    EXPECT_EQ(d().sequenceNum, 1);
    for (int n = 0; n < 20 && !menu(); ++n) press(key::Space);
    ASSERT_TRUE(menu());
    chooseGoodbye();
    ASSERT_TRUE(talkToTheEnd(*this));
  }
}

TEST_F(DialogTest, EveryCueOfTheVoicesWithoutAPersonOpensItsSceneAndCloses) {
  for (const dialog::Cue& c : dialog::kCues) {
    SCOPED_TRACE(std::string(c.speaker) + " " + c.cue);
    const int id = dialog::speakerByKey(c.speaker)->id;
    player().strength = 50;
    player().endurance = 50;
    player().moneyValue[0] = 100000;  // the coach is paid up front
    talk(id, c.cue);
    ASSERT_TRUE(open());
    EXPECT_EQ(d().sequenceNum, c.seq);
    EXPECT_FALSE(line().empty());
    if (id != NPCINVESTIGATE) {
      EXPECT_EQ(line().find("Avatar"), std::string::npos) << line();
    }
    EXPECT_TRUE(talkToTheEnd(*this));
    EXPECT_EQ(game_->panel, DASHBOARDPANEL);
  }
}

}  // namespace
}  // namespace sv::dialog_test
