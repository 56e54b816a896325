// Madam Zue's errands played through: each of the three jobs taken from the
// board, the parcel from Maia at her meeting place, the delivery at the spa
// and the hundred dollars; an errand left undelivered at midnight lapses.
#include <gtest/gtest.h>

#include "StoryFixture.h"

namespace sv::dialog_test {
namespace {

class ZueStory : public StoryTest {};

TEST_F(ZueStory, MaiasParcelsToTheSpa) {
  Player& p = player();
  p.year = 2004;
  p.month = 1;
  p.day = 1;

  EXPECT_EQ(visit(NPCMADAMZUE, BSPA, 11), 2) << "met at the spa, where she explains Maia";
  EXPECT_EQ(talkTo(NPCMAIA, BFLATCOVE, 12), 0) << "without an errand Maia is an ordinary face";

  struct Errand {
    const char* name;
    int notice, place, hour;
    int maiaOpens, hook, zueOpens;
  };
  const Errand errands[] = {{"the herbs", NOTICEWEED, BFLATCOVE, 12, 73, 201, 14},
                            {"the pills", NOTICEMETH, BDANCECLUB, 17, 84, 202, 21},
                            {"the velvet box", NOTICEEVER, BINTERNETCAFE, 12, 93, 203, 26}};
  for (const Errand& e : errands) {
    SCOPED_TRACE(e.name);
    newDay();
    p.noticeBoard = e.notice;  // the errand taken from the board
    EXPECT_EQ(talkToClose(NPCMAIA, e.place, e.hour), e.maiaOpens);
    EXPECT_EQ(p.errandHook, e.hook) << "the parcel is carried";
    const std::int64_t held = cash();
    const int warmth = perceptionOf(NPCMADAMZUE);
    EXPECT_EQ(visit(NPCMADAMZUE, BSPA, 20), e.zueOpens);
    EXPECT_EQ(cash(), held + 10000) << "paid when the talk ends";
    EXPECT_EQ(p.errandHook, 0);
    EXPECT_EQ(p.noticeBoard, 100) << "the job is done";
    EXPECT_EQ(perceptionOf(NPCMADAMZUE), warmth + 1);
    const int later = visit(NPCMADAMZUE, BSPA, 21);
    EXPECT_EQ(later, 1) << "one delivery, then the day's greeting";
    EXPECT_EQ(cash(), held + 10000);
  }

  // A parcel still carried at midnight: the errand lapses, and nothing is paid.
  newDay();
  p.noticeBoard = NOTICEWEED;
  EXPECT_EQ(talkToClose(NPCMAIA, BFLATCOVE, 23), 73);
  newDay();
  EXPECT_EQ(p.errandHook, 0);
  const std::int64_t held = cash();
  const int opened = visit(NPCMADAMZUE, BSPA, 11);
  EXPECT_TRUE(opened == 34 || opened == 39 || opened == 45 || opened == 50 || opened == 55 || opened == 60) << opened;
  EXPECT_EQ(cash(), held);
}

// A parcel brought to a Madam Zue not yet met: the first meeting plays (it
// tells of Maia and the hundred dollars), and the delivery is settled when
// that talk closes.
TEST_F(ZueStory, AParcelBroughtBeforeMeetingHer) {
  Player& p = player();
  p.noticeBoard = NOTICEEVER;
  EXPECT_EQ(talkToClose(NPCMAIA, BINTERNETCAFE, 12), 93);
  const std::int64_t held = cash();
  EXPECT_EQ(visit(NPCMADAMZUE, BSPA, 13), 2);
  EXPECT_EQ(perceptionOf(NPCMADAMZUE), 1);
  EXPECT_EQ(cash(), held + 10000);
  EXPECT_EQ(p.errandHook, 0);
  EXPECT_EQ(p.noticeBoard, 100);
}

}  // namespace
}  // namespace sv::dialog_test
