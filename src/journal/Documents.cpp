// The documents: the papers and shop vouchers the player holds, one at a
// time, in one fixed order that does not wrap.
#include <array>
#include <string>

#include "journal/JournalFrame.h"

namespace sv {

namespace {

constexpr int kIndex = 5;
// Side of the square sheet. Both frame slots and frameRect use it, so they change together.
constexpr int kSheet = 510;

// One entry of the fixed order. A null balance marks a document, whose possession is a flag in
// documentID; a voucher points to the Player field holding what is left on it.
struct Held {
  int code;
  const char* voucherPicture;  // null for a document
  const char* noteText;        // Journal; a voucher's is followed by its balance
  std::int64_t Player::*balance;
};

// Both searches walk this list and compare codes with the one on show, so the entries have to
// stand in ascending order of code. An entry out of place could be passed over when paging.
constexpr std::array<Held, 15> kItems{{
    {DOCTREND, nullptr, nullptr, nullptr},
    {DOCSARAH, nullptr, nullptr, nullptr},
    {DOCCECILIA, nullptr, nullptr, nullptr},
    {DOCMAFIA1, nullptr, nullptr, nullptr},
    {DOCMAFIA2, nullptr, nullptr, nullptr},
    {PROMOSFC, "vSFC", "promoSFC", &Player::promoSFC},
    {PROMOHYPERMART, "vHyper", "promoPM", &Player::promoHyperMart},
    {PROMONIGHT, "vNight", "promoNight", &Player::promoNight},
    {PROMOCLOTH, "vCloth", "promoCloth", &Player::promoCloth},
    {PROMOJEWELLERY, "vJewel", "promoJewel", &Player::promoJewellery},
    {PROMOCINEMA, "vCinema", "promoCinema", &Player::promoCinema},
    {PROMOTHEATER, "vTheatre", "promoTheater", &Player::promoTheater},
    {PROMOGYM, "vGym", "promoGym", &Player::promoGym},
    {PROMOSPA, "vSpa", "promoSpa", &Player::promoSpa},
    {PROMODANCE, "vDance", "promoDance", &Player::promoDance},
}};

// A voucher counts as held while its balance is not zero, so a used-up one drops out of the paging
// by itself. Document codes count from 1, hence the - 1.
bool held(const Player& p, const Held& item) {
  if (item.balance) return p.*item.balance != 0;
  return p.documentID[static_cast<std::size_t>(item.code - 1)] != 0;
}

}  // namespace

namespace journal {

// The Journal IDs of a document's note, line by line.
std::vector<std::string> noteLines(const Player& p, int code) {
  // Character codes count from 1 while NPCQuest is indexed from 0.
  const auto stage = [&](int character) { return p.NPCQuest[static_cast<std::size_t>(character - 1)]; };
  std::vector<std::string> lines;
  // Appends an ID only if its condition holds, so the calls below read as a list in display order.
  auto add = [&](const char* id, bool when = true) {
    if (when) lines.emplace_back(id);
  };
  switch (code) {
    case DOCTREND: {
      static constexpr std::array<const char*, 12> kMonth{"tJan", "tFeb", "tMar", "tApr", "tMay", "tJun",
                                                          "tJul", "tAug", "tSep", "tOct", "tNov", "tDec"};
      // An impossible month gives an empty note and keeps the index below inside the table.
      if (p.month < 1 || p.month > 12) break;
      add(kMonth[static_cast<std::size_t>(p.month - 1)]);
      add(p.month >= 3 && p.month <= 8 ? "tGoldUp" : "tGoldDown");
      switch (p.month) {
        case 1:
          // Shown in January 2004 to everyone, in January 2005 only while this character's quest
          // is at 0, and not in later years.
          add("tCookies", p.year == 2004 || (p.year == 2005 && stage(NPCSARAH) == 0));
          break;
        case 2:
          add("tFood");
          add("tHall1");
          add("tHall2");
          break;
        case 3:
          add("tFashion");
          add("tHall3");
          add("tHall4");
          // From 2005 on this line depends on the quest having reached stage 6; in 2004 it is
          // shown regardless.
          add("tTheatre", p.year == 2004 || (p.year >= 2005 && stage(NPCMARK) >= 6));
          break;
        case 4:
          add("tArt");
          add("tCave");
          break;
        case 7:
          add("tEconDown");
          add("tChampion1");
          break;
        case 8:
          add("tFitness");
          add("tChampion2");
          break;
        case 10:
          add("tEconUp");
          break;
        default:
          break;
      }
      break;
    }
    case DOCSARAH: {
      const int s = stage(NPCSARAH);
      add("dBake1");
      add("dBake2");
      // The same ID may be added twice, which puts its text in the note twice. At stage 14 the
      // note is dBake1, dBake2, dBake3, dBake3.
      add("dBake3", s >= 11);
      add("dBake3", s >= 13);
      add("dBake4", s >= 15);
      add("dBake4", s >= 17);
      add("dBake5", s >= 19);
      add("dBake5", s >= 21);
      add("dBake6", s >= 23);
      add("dBake7", s >= 25);
      break;
    }
    case DOCCECILIA: {
      const int c = stage(NPCCECILIA);
      add("dAlbum1");
      add("dAlbum2");
      add("dAlbum3", c >= 6);
      add("dAlbum4", c >= 9);
      add("dAlbum5", c >= 12);
      add("dAlbum6", c >= 15);
      add("dAlbum7", c == 16);
      break;
    }
    case DOCMAFIA1: {
      const int s = stage(NPCPATRICK);
      add("dMafia1");
      add("dMafia2", s >= 2);
      add("dMafia3", s >= 3);
      add("dMafia4", s >= 4);
      add("dMafia5", s >= 5);
      add("dMafia6", s >= 6);
      break;
    }
    case DOCMAFIA2: {
      // Reads the same quest as the first paper and carries on where that one ends. At stage 8 the
      // first shows all six lines and this one shows dMafia7 to dMafia9.
      const int s = stage(NPCPATRICK);
      add("dMafia7");
      add("dMafia8", s >= 7);
      add("dMafia9", s >= 8);
      add("dMafia10", s >= 9);
      break;
    }
    default:
      break;
  }
  return lines;
}

}  // namespace journal

// Prepares the bitmaps, slots and rectangles that the drawing works with. It draws no document
// yet; showDocumentText does that, so this has to run first.
void SVGainwright::runDocumentPanel() {
  documentBD = runtime.screens.bitmap("DocumentBD");
  adBD = runtime.screens.bitmap("AdBD");
  DisplayObject* clip = journal::open(*this, kIndex);
  if (!clip) return;
  createFrameSlot(1, kSheet, kSheet, journal::part(clip, "content1"));
  createFrameSlot(2, kSheet, kSheet, journal::part(clip, "content2"));
  frameRect = Rect{0, 0, kSheet, kSheet};
  framePoint = Point{0, 0};
  voucherRect = Rect{0, 0, 340, 80};
  voucherPoint = Point{0, 0};
}

void SVGainwright::showDocumentText() {
  if (!documentPanel) return;
  const DisplayObject* clip = documentPanel.get();
  tempString1.clear();
  queryJournal("documentID", 0);
  journal::setText(clip, "titleText", tempString1);
  // Starting below the first code makes searchNextDoc stop at the first item held. If the player
  // holds nothing, it stays 0 and the sheets are drawn empty.
  docContentID = 0;
  searchNextDoc();
  journal::listen(*this, journal::part(clip, "nextButton"), "nextDoc", &SVGainwright::nextDoc);
  journal::listen(*this, journal::part(clip, "previousButton"), "previousDoc", &SVGainwright::previousDoc);
  journal::listen(*this, journal::part(clip, "pageButton"), "nextPage", &SVGainwright::nextPage);
  journal::wire(*this, kIndex);
}

void SVGainwright::nextDoc(const PointerEvent&) { searchNextDoc(); }
void SVGainwright::previousDoc(const PointerEvent&) { searchPreviousDoc(); }
void SVGainwright::nextPage(const PointerEvent&) {}

// Moves to the nearest held item with a higher code. At the last one nothing matches, so
// docContentID stays and the same document is drawn again.
void SVGainwright::searchNextDoc() {
  if (!myPlayer) return;
  for (const Held& item : kItems)
    if (item.code > docContentID && held(*myPlayer, item)) {
      docContentID = item.code;
      break;
    }
  showDocument();
}

// Mirrors searchNextDoc by walking the list backwards, so the first match is the nearest lower
// code.
void SVGainwright::searchPreviousDoc() {
  if (!myPlayer) return;
  for (auto it = kItems.rbegin(); it != kItems.rend(); ++it)
    if (it->code < docContentID && held(*myPlayer, *it)) {
      docContentID = it->code;
      break;
    }
  showDocument();
}

// Redraws the whole page from docContentID: slot 2 gets the note sheet or the voucher, and the
// text goes into the note field. Both searches finish here.
void SVGainwright::showDocument() {
  if (!documentPanel || !myPlayer) return;
  const DisplayObject* clip = documentPanel.get();
  // Stays null when docContentID is 0, and the page then shows two empty sheets and no note.
  const Held* item = nullptr;
  for (const Held& h : kItems)
    if (h.code == docContentID) item = &h;
  // Each drawing starts from clear slots, so nothing of the last one stays.
  for (int slot = 1; slot <= 2; ++slot)
    if (frameBD[static_cast<std::size_t>(slot)]) frameBD[static_cast<std::size_t>(slot)]->fill(0x00000000);
  showFrame(1, "empty");
  std::string note;
  if (!item) {
    showFrame(2, "empty");
  } else if (!item->voucherPicture) {
    showFrame(2, "noteR");
    for (const std::string& id : journal::noteLines(*myPlayer, item->code)) {
      // Cleared for each line, so an ID without a text adds an empty line instead of repeating the
      // one before.
      tempString1.clear();
      queryJournal(id, 0);
      note += tempString1 + "\n";
    }
  } else {
    showFrame(2, "empty");
    // Comes after the empty frame, so that the voucher is the last thing drawn.
    showVoucher(item->voucherPicture);
    tempString1.clear();
    queryJournal(item->noteText, 0);
    note = tempString1 + "($" + dollarText((*myPlayer).*(item->balance)) + ").";
  }
  journal::setText(clip, "note", note);
  if (DisplayObject* page = journal::part(clip, "pageButton")) page->visible = false;
  journal::pageTurn(*this);
}

// Undoes runDocumentPanel and showDocumentText. The button and listener names passed to
// journal::close have to match those given to journal::listen, so a new button needs an entry in
// both places.
void SVGainwright::removeDocPanel() {
  keyPress = 0;
  activityFrame = -1;
  removeFrameSlot(1);
  removeFrameSlot(2);
  documentBD.reset();
  adBD.reset();
  frameRect = Rect{};
  framePoint = Point{};
  voucherRect = Rect{};
  voucherPoint = Point{};
  journal::close(*this, kIndex,
                 {{"nextButton", "nextDoc"}, {"previousButton", "previousDoc"}, {"pageButton", "nextPage"}});
}

}  // namespace sv
