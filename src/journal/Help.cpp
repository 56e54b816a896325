// The help: seven pages of four subjects, each with a title, a description
// and a picture from the two help sheets. Paging wraps at both ends.
#include <string>

#include "journal/JournalFrame.h"

namespace sv {

namespace {

constexpr int kIndex = 6;
constexpr int kPages = 7;
constexpr int kPicture = 200;
constexpr int kSheetSide = 1000;

std::string journalText(SVGainwright& game, const std::string& id) {
  game.tempString1.clear();  // a missing text shows nothing, not the last one read
  game.queryJournal(id, 0);
  return game.tempString1;
}

}  // namespace

void SVGainwright::runHelpPanel() {
  DisplayObject* clip = journal::open(*this, kIndex);
  if (!clip) return;
  // Placeholders until the sheets arrive; the second is asked for once the first is in.
  help1BD = std::make_shared<Picture>(kSheetSide, kSheetSide, true, 0x00000000);
  help2BD = std::make_shared<Picture>(kSheetSide, kSheetSide, true, 0x00000000);
  pngString = "Help1";
  loadPNG();
  for (int n = 1; n <= 4; ++n) createFrameSlot(n, kPicture, kPicture, journal::part(clip, "help" + std::to_string(n)));
  frameRect = Rect{0, 0, kPicture, kPicture};
  framePoint = Point{0, 0};
}

void SVGainwright::showHelpText() {
  if (!helpPanel) return;
  const DisplayObject* clip = helpPanel.get();
  journal::setText(clip, "titleText", journalText(*this, "hNoteID"));
  helpCounter = 1;
  showHelpPage();
  journal::listen(*this, journal::part(clip, "previousButton"), "prevHelp", &SVGainwright::prevHelp);
  journal::listen(*this, journal::part(clip, "nextButton"), "nextHelp", &SVGainwright::nextHelp);
  journal::wire(*this, kIndex);
}

void SVGainwright::prevHelp(const PointerEvent&) { prevHelpNow(); }
void SVGainwright::nextHelp(const PointerEvent&) { nextHelpNow(); }

void SVGainwright::nextHelpNow() {
  helpCounter = helpCounter >= kPages ? 1 : helpCounter + 1;
  showHelpPage();
}

void SVGainwright::prevHelpNow() {
  helpCounter = helpCounter <= 1 ? kPages : helpCounter - 1;
  showHelpPage();
}

void SVGainwright::showHelpPage() {
  if (!helpPanel) return;
  const DisplayObject* clip = helpPanel.get();
  const std::string page = std::to_string(helpCounter);
  journal::setText(clip, "hPageNum", page);
  for (int n = 1; n <= 4; ++n) showFrame(n, "hP" + page + "Sub" + std::to_string(n));
  journal::setText(clip, "hPage", journalText(*this, "hPage" + page));
  for (int n = 1; n <= 4; ++n) {
    const std::string subject = std::to_string(n);
    journal::setText(clip, "hSubject" + subject, journalText(*this, "hP" + page + "Sub" + subject));
    journal::setText(clip, "hDesc" + subject, journalText(*this, "hP" + page + "Desc" + subject));
  }
  journal::pageTurn(*this);
}

void SVGainwright::removeHelpPanel() {
  keyPress = 0;
  for (int n = 1; n <= 4; ++n) removeFrameSlot(n);
  // A sheet still on its way finds its picture gone and is dropped.
  help1BD.reset();
  help2BD.reset();
  frameRect = Rect{};
  framePoint = Point{};
  journal::close(*this, kIndex, {{"previousButton", "prevHelp"}, {"nextButton", "nextHelp"}});
}

}  // namespace sv
