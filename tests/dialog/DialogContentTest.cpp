// Every speaker's shipped file, talked through to its end: each story
// character's first meeting leaves them an acquaintance and ends in the menu
// with Goodbye, and every scene of the three voices without a person opens
// where its cue says and closes; every scene of every file plays forward to
// where it waits or closes, and every line fits the text box.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>
#include <string>

#include "DialogFixture.h"
#include "dialog/DialogScenes.h"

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

// Each scene is started the way the opening rules and the subject menu start
// it (the number set, the record run) and advanced by Space as a player does,
// through the one open talk, up to its waiting or closing record.
TEST_F(DialogTest, EveryScenePlaysForwardToWhereItWaitsOrCloses) {
  for (const dialog::Speaker& s : dialog::kSpeakers) {
    SCOPED_TRACE(s.fileWord);
    if (s.id <= 24) player().NPCPerception[static_cast<std::size_t>(s.id - 1)] = 30;
    talk(s.id);
    ASSERT_TRUE(open());
    ASSERT_TRUE(d().dialogFile.parsed);
    const std::vector<int> starts = dialog::sceneStarts(s, d().dialogFile.records);
    ASSERT_FALSE(starts.empty());
    for (int start : starts) {
      SCOPED_TRACE("scene at " + std::to_string(start));
      d().getPlayerChoice = false;
      d().sequenceNum = start;
      d().runDialog();
      std::set<int> seen;
      const dialog::Record* r = nullptr;
      for (;;) {
        r = d().recordWithSeq(d().sequenceNum);
        ASSERT_NE(r, nullptr) << "the scene runs to record " << d().sequenceNum << ", which is not in the file";
        ASSERT_TRUE(seen.insert(r->seq).second) << "the scene comes back to record " << r->seq;
        ASSERT_TRUE(d().dialogSequencePanel->visible);
        ASSERT_FALSE(line().empty()) << "record " << r->seq;
        if (!dialog::linesAsStored(s.key)) {
          EXPECT_EQ(line().find("Avatar"), std::string::npos) << line();
        }
        if (r->nextSeq == 0 || r->nextSeq == dialog::kClosing) break;
        press(key::Space);
        ASSERT_TRUE(open()) << "closed after record " << r->seq << " of a scene that goes on";
      }
      if (r->nextSeq == 0) {
        press(key::Space);
        EXPECT_TRUE(menu()) << "record " << r->seq << " waits, but no menu shows";
      }
    }
    // Left by the parting line, or for the voices without one by a closing record.
    int last = dialog::subjectEntry(d().dialogFile.records, "sGoodbye");
    for (const dialog::Record& r : d().dialogFile.records)
      if (last == 0 && r.nextSeq == dialog::kClosing) last = r.seq;
    ASSERT_GT(last, 0);
    d().getPlayerChoice = false;
    d().sequenceNum = last;
    d().runDialog();
    press(key::Space);
    ASSERT_FALSE(open()) << "record " << last << " closes the talk";
    runner_->step(70);
  }
}

// The longest name a player can type, in wide letters, put into every line of
// every file: each must fit the text box at its font size.
TEST_F(DialogTest, EveryLineFitsTheTextBox) {
  player().playerName = "Wilhelmina Moore";
  talk(NPCALONSO);
  ASSERT_TRUE(open());
  TextField& box = *d().dialogText;
  ASSERT_TRUE(box.style().wrap);
  int longest = 0;
  for (const dialog::Speaker& s : dialog::kSpeakers) {
    std::ifstream in(dir_ / "assets" / "xml" / (std::string(s.fileWord) + ".xml"), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    const dialog::ParsedFile file = dialog::parseDialogText(text.str());
    ASSERT_TRUE(file.parsed) << s.fileWord;
    for (const dialog::Record& r : file.records) {
      std::string shown = r.text;
      if (const std::size_t at = shown.find("Avatar"); at != std::string::npos && !dialog::linesAsStored(s.key))
        shown.replace(at, 6, player().playerName);
      box.setText(shown);
      longest = std::max(longest, box.textHeight());
      EXPECT_LE(box.textHeight(), box.height) << s.fileWord << ".xml record " << r.seq << ": " << shown;
    }
  }
  EXPECT_GT(longest, 0);
}

}  // namespace
}  // namespace sv::dialog_test
