// The relationship screen: the 24 story characters on three pages of ten,
// and for the one selected a large face and five lines of what the player
// knows of them.
#include <array>
#include <string>

#include "journal/JournalFrame.h"

namespace sv {

namespace {

constexpr int kIndex = 1;
constexpr int kCharacters = 24;
constexpr int kRows = 10;
constexpr int kPortrait = 80;
constexpr int kFace = 200;

// The first two are names for showFrame and showNPCExpression, the last two IDs for characterText.
struct Person {
  const char* portrait;  // Layout, the row's 80 x 80 cell
  const char* face;      // Layout, the 200 x 200 face
  const char* name;      // Character texts
  const char* interest;
};

// A character's code minus one is the position here, and the same index is used for NPCPerception
// and NPCQuest. The order therefore has to follow the NPC codes.
constexpr std::array<Person, kCharacters> kRoster{{
    {"pSarah", "sarahExpl", "sarID", "sarInt"},     {"pLuz", "luzExpl", "luzID", "luzInt"},
    {"pCec", "cecExpl", "cecID", "cecInt"},         {"pMark", "markExpl", "markID", "markInt"},
    {"pBrit", "britExpl", "britID", "britInt"},     {"pNed", "nedExpl", "nedID", "nedInt"},
    {"pPatrick", "patrickExpl", "patID", "patInt"}, {"pPren", "prenExpl", "preID", "preInt"},
    {"pZach", "zachExpl", "zachID", "zachInt"},     {"pMar", "marExpl", "marID", "marInt"},
    {"pBum", "bumExpl", "bumID", "bumInt"},         {"pMadam", "madamExpl", "madID", "madInt"},
    {"pAlli", "alliExpl", "alliID", "alliInt"},     {"pJer", "jerExpl", "jerID", "jerInt"},
    {"pDar", "darExpl", "darID", "darInt"},         {"pRyu", "ryuExpl", "ryuID", "ryuInt"},
    {"pRud", "rudExpl", "rudID", "rudInt"},         {"pDam", "damExpl", "damID", "damInt"},
    {"pAlo", "aloExpl", "aloID", "aloInt"},         {"pAnna", "annaExpl", "annaID", "annaInt"},
    {"pNaomi", "naomiExpl", "naomiID", "naomiInt"}, {"pAsha", "ashaExpl", "ashaID", "ashaInt"},
    {"pKath", "kathExpl", "kathID", "kathInt"},     {"pSam", "samExpl", "samID", "samInt"},
}};

// Codes count from 1, so adding 9 rounds up: 10 gives 19 / 10 = 1, 11 gives 2 and 24 gives 3.
int pageOf(int code) { return (code + 9) / 10; }
// Rows run from 1 to 10 on every page: code 20 is row 10 of page 2, code 24 is row 4 of page 3.
int rowOf(int code) { return code - 10 * (pageOf(code) - 1); }

std::string characterText(SVGainwright& game, const std::string& id) {
  game.tempString1.clear();  // a missing text shows nothing, not the last one read
  game.queryCharacter(id, 0);
  return game.tempString1;
}

}  // namespace

namespace journal {

// Profile sentences of character `code` as IDs, in the order they are joined.
std::vector<std::string> profileIDs(const Player& p, int code) {
  // The code must be 1 to 24, as nothing here checks it; showNPCDetail does so before it calls.
  const int v = p.NPCPerception[static_cast<std::size_t>(code - 1)];
  const int s = p.NPCQuest[static_cast<std::size_t>(code - 1)];
  // The stages of two other characters are read too, because the lines for Cecilia and Patrick
  // depend on them.
  const int mark = p.NPCQuest[NPCMARK - 1];
  const int anna = p.NPCQuest[NPCANNA - 1];
  const int y = p.year;
  // True throughout 2004; from 2005 on it takes stage 6 of Mark's story, and for earlier years it
  // is false.
  const bool markBack = y == 2004 || (y >= 2005 && mark >= 6);
  std::vector<std::string> ids;
  // The common pattern: the first sentence is there from the start, the second from a perception
  // of 2.
  auto twoStep = [&](const char* first, const char* second) {
    ids.push_back(first);
    if (v >= 2) ids.push_back(second);
  };
  switch (code) {
    case NPCSARAH:
      // From 2005, a Sarah little known (below 21) and at an early stage (below 6) gets this one
      // sentence in place of the usual two.
      if (y >= 2005 && s < 6 && v < 21) return {"sarNo"};
      twoStep("sar1", "sar2");
      break;
    case NPCMADAMLUZ:
      twoStep("luz1", "luz2");
      break;
    case NPCCECILIA:
      // Stage 16 replaces the whole profile, whatever the perception.
      if (s == 16) return {"cecL"};
      ids.push_back(markBack ? "cec1" : "cecNo");
      if (v >= 2) ids.push_back("cec2");
      break;
    case NPCMARK:
      // He is back at the theatre from the takings on (stage 5), the show itself from 6.
      ids.push_back(y == 2004 || mark >= 5 ? "mark1" : "markNo");
      break;
    case NPCBRITNEY:
      twoStep("brit1", "brit2");
      break;
    case NPCNED:
      twoStep("ned1", "ned2");
      break;
    case NPCPATRICK:
      twoStep("pat1", "pat2");
      // This follows Anna's stage, not Patrick's own, so moving her story on changes his profile.
      if (anna >= 1) ids.push_back("pat3");
      break;
    case NPCPRENNY:
      ids.push_back("pren1");
      break;
    case NPCZACH:
      ids.push_back("zach1");
      break;
    case NPCMARIA:
      twoStep("mar1", "mar2");
      if (v >= 3) ids.push_back("mar3");
      break;
    case NPCBUM:
      twoStep("bum1", "bum2");
      break;
    case NPCMADAMZUE:
      ids.push_back("mad1");
      break;
    case NPCALLI:
      ids.push_back("alli1");
      break;
    case NPCJEREMY:
      ids.push_back("jer1");
      break;
    case NPCDARIUS:
      ids.push_back("dar1");
      break;
    case NPCRYUKU:
      ids.push_back("ryu1");
      break;
    case NPCRUDOLFO:
      ids.push_back("rud1");
      break;
    case NPCDAMIEN:
      twoStep("dam1", "dam2");
      break;
    case NPCALONSO:
      ids.push_back("alo1");
      break;
    case NPCANNA:
      ids.push_back("anna1");
      // From a perception of 5 a second sentence is added, and Anna's own stage picks which: one
      // for stage 0, another for the rest.
      if (v >= 5) ids.push_back(s == 0 ? "anna2" : "anna3");
      break;
    case NPCNAOMI:
      ids.push_back("naomi1");
      break;
    case NPCASHA:
      twoStep("asha1", "asha2");
      if (v >= 3) ids.push_back("asha3");
      break;
    case NPCRADIZIDEV:
      ids.push_back("kath1");
      break;
    case NPCSAMUEL:
      ids.push_back("sam1");
      break;
    default:
      break;
  }
  return ids;
}

// The opportunity line of character `code` at its own stage; "" for the blank.
std::string progressID(const Player& p, int code) {
  // As in profileIDs, the code must lie within the array, 1 to 24.
  const int s = p.NPCQuest[static_cast<std::size_t>(code - 1)];
  auto numbered = [](const char* stem, int n) { return std::string(stem) + std::to_string(n); };
  // A stage past the ones the story sets shows its character's last line.
  auto ranged = [&](const char* stem, int first, int last, int offset) {
    // The stage is first held between first and last, then moved by the offset to the number of
    // the text. For "luz" with 0, 5 and 3, stage 2 gives "luz5" and stage 9 is held at 5 and gives
    // "luz8".
    const int stage = s < first ? first : s > last ? last : s;
    return numbered(stem, stage + offset);
  };
  switch (code) {
    case NPCSARAH:
      if (s <= 1) return s == 0 ? "sar3" : "sar4";
      // Stages 2 to 8 run on in step with the texts, from "sar5" to "sar11".
      if (s <= 8) return numbered("sar", s + 3);
      if (s >= 25) return "sar14";
      // Between 9 and 24 two lines take turns: odd stages show "sar12", even ones "sar13".
      return s % 2 == 1 ? "sar12" : "sar13";
    case NPCMADAMLUZ:
      return ranged("luz", 0, 5, 3);
    case NPCCECILIA:
      // Stages 0 to 7 map to "cec3" to "cec10". After that the numbers no longer run in step, so
      // the switch below lists them one by one.
      if (s <= 7) return numbered("cec", (s < 0 ? 0 : s) + 3);
      switch (s) {
        case 9:
          return "cec12";
        case 10:
          return "cec13";
        case 12:
          return "cec14";
        case 13:
          return "cec15";
        case 15:
          return "cec16";
        case 16:
          return "cec17";
        case 17:
          return "cec18";
        default:
          return s > 17 ? "cec18" : "cec11";  // 8, 11 and 14
      }
    case NPCMARK:
      return ranged("mark", 0, 6, 2);
    case NPCBRITNEY:
      return ranged("brit", 0, 9, 3);
    case NPCNED:
      return "ned3";
    case NPCPATRICK:
      // The empty answer means that there is no opportunity line yet; showNPCDetail then shows a
      // single space.
      return s <= 0 ? "" : s <= 8 ? "pat4" : "pat5";
    case NPCPRENNY:
      return "pren2";
    case NPCZACH:
      return "zach2";
    case NPCMARIA:
      return "mar4";
    case NPCBUM:
      return "bum3";
    case NPCMADAMZUE:
      return "mad2";
    case NPCALLI:
      return ranged("alli", 0, 14, 2);
    case NPCJEREMY:
      // The same three lines, "jer4" to "jer6", come round for stages 2 to 4, 6 to 8 and 10 to 12,
      // while 5, 9 and 13 each have a line of their own. From 14 on it is "jer10".
      switch (s <= 0 ? 0 : s) {
        case 0:
          return "jer2";
        case 1:
          return "jer3";
        case 2:
        case 6:
        case 10:
          return "jer4";
        case 3:
        case 7:
        case 11:
          return "jer5";
        case 4:
        case 8:
        case 12:
          return "jer6";
        case 5:
          return "jer7";
        case 9:
          return "jer8";
        case 13:
          return "jer9";
        default:
          return "jer10";
      }
    case NPCDARIUS:
      return "dar2";
    case NPCRYUKU:
      return "ryu2";
    case NPCRUDOLFO:
      return "rud2";
    case NPCDAMIEN:
      return ranged("dam", 0, 3, 3);
    case NPCALONSO:
      return "alo2";
    case NPCANNA:
      return ranged("anna", 0, 2, 4);
    case NPCNAOMI:
      return "naomi2";
    case NPCASHA:
      return ranged("asha", 0, 9, 4);
    case NPCRADIZIDEV:
      return "kath2";
    case NPCSAMUEL:
      return "sam2";
    default:
      return "";
  }
}

// The limits are inclusive, so 20 is still "know" and 21 is "ally". A value of 0 would give "know"
// too, but showNPCDetail treats it as unknown and does not ask.
const char* tierID(int value) {
  if (value <= 20) return "know";
  if (value <= 40) return "ally";
  if (value <= 60) return "friend";
  if (value <= 80) return "cFriend";
  return "love";
}

}  // namespace journal

void SVGainwright::runRelationshipPanel() {
  DisplayObject* clip = journal::open(*this, kIndex);
  if (!clip) return;
  // Slot 1 is the large face and row r has slot r + 1, so the rows take slots 2 to 11. The drawing
  // in showNPCDetail and the removal in removeRelPanel rely on this numbering.
  createFrameSlot(1, kFace, kFace, journal::part(clip, "NPC"));
  for (int r = 1; r <= kRows; ++r)
    createFrameSlot(r + 1, kPortrait, kPortrait, journal::part(clip, "NPC" + std::to_string(r)));
  // Two rectangles are kept because the cells are 80 wide and the face 200.
  frameRect = Rect{0, 0, kPortrait, kPortrait};
  avatarRect = Rect{0, 0, kFace, kFace};
  framePoint = Point{0, 0};
  avatarPoint = Point{0, 0};
}

void SVGainwright::showRelText() {
  if (!relationshipPanel) return;
  const DisplayObject* clip = relationshipPanel.get();
  journal::setText(clip, "titleText", characterText(*this, "characterID"));
  journal::setText(clip, "progressTitle", characterText(*this, "oppoID"));
  // Each opening starts at the first character. Being in row 1, she also makes showNPCDetail draw
  // the first page and set unlockPage, which showNPCRow needs.
  NPCIDDialog = NPCSARAH;
  highlightItem = 1;
  setHighRel();
  showNPCDetail();
  journal::listen(*this, journal::part(clip, "nextButton"), "nextNPC", &SVGainwright::nextNPC);
  journal::listen(*this, journal::part(clip, "previousButton"), "previousNPC", &SVGainwright::previousNPC);
  // All ten rows share one handler and one listener name; the handler tells them apart by the name
  // of the control pressed.
  for (int r = 1; r <= kRows; ++r)
    journal::listen(*this, journal::part(clip, "NPC" + std::to_string(r)), "showNPCRow", &SVGainwright::showNPCRow);
  journal::wire(*this, kIndex);
}

void SVGainwright::nextNPC(const PointerEvent&) { nextNPCNow(); }
void SVGainwright::previousNPC(const PointerEvent&) { previousNPCNow(); }

void SVGainwright::nextNPCNow() {
  // Has to come before highlightItem changes, since it clears the row that field points to.
  removeHighRel();
  // Wraps from the last character to the first, and a code out of range also returns to the first.
  NPCIDDialog = NPCIDDialog >= NPCSAMUEL || NPCIDDialog < NPCSARAH ? NPCSARAH : NPCIDDialog + 1;
  highlightItem = rowOf(NPCIDDialog);
  setHighRel();
  showNPCDetail();
}

void SVGainwright::previousNPCNow() {
  removeHighRel();
  // The mirror of nextNPCNow: before the first comes the last, and a code out of range also goes
  // there.
  NPCIDDialog = NPCIDDialog <= NPCSARAH || NPCIDDialog > NPCSAMUEL ? NPCSAMUEL : NPCIDDialog - 1;
  highlightItem = rowOf(NPCIDDialog);
  setHighRel();
  showNPCDetail();
}

void SVGainwright::showNPCRow(const PointerEvent& event) {
  removeHighRel();
  int row = 0;
  if (event.currentTarget)
    for (int r = 1; r <= kRows; ++r)
      if (event.currentTarget->name == "NPC" + std::to_string(r)) row = r;
  // The row counts within the page last drawn: row 3 on page 2 is (2 - 1) * 10 + 3 = 13.
  const int code = (unlockPage - 1) * kRows + row;
  // Page 3 has only four characters, so a press on row 7 gives 27 and is refused. The old
  // selection then stays and is simply highlighted and shown again.
  if (row > 0 && code >= NPCSARAH && code <= NPCSAMUEL) {
    NPCIDDialog = code;
    highlightItem = row;
  }
  setHighRel();
  showNPCDetail();
}

void SVGainwright::showNPCDetail() {
  // Checks the code before it is used as an index into the roster and the player's arrays.
  if (!relationshipPanel || !myPlayer || NPCIDDialog < NPCSARAH || NPCIDDialog > NPCSAMUEL) return;
  const DisplayObject* clip = relationshipPanel.get();
  const Player& p = *myPlayer;
  const int c = NPCIDDialog;
  const Person& who = kRoster[static_cast<std::size_t>(c - 1)];
  const int v = p.NPCPerception[static_cast<std::size_t>(c - 1)];

  // 1. The face, every time: a newer selection's sheet replaces this one's.
  showNPCExpression(who.face);
  // All lines are emptied first, because some are set only under conditions below and would
  // otherwise keep the previous character's text.
  for (const char* line : {"NPCText", "NPCPerceptionText", "interestText", "profileText", "progressText"})
    journal::setText(clip, line, "");
  DisplayObject* face = journal::part(clip, "NPC");
  // A perception of 0 means not met in any way: the face is dimmed and only the "qUnknown" text
  // appears.
  if (v == 0) {
    if (face) face->alpha = 0.2;
    journal::setText(clip, "NPCText", characterText(*this, "qUnknown"));
  } else {
    if (face) face->alpha = 1.0;
    journal::setText(clip, "NPCText", characterText(*this, who.name));
    // The interest is held back until the perception reaches 3.
    if (v >= 3) journal::setText(clip, "interestText", characterText(*this, who.interest));
    std::string profile;
    // Each sentence is followed by a space, so the joined profile ends with one as well.
    for (const std::string& id : journal::profileIDs(p, c)) profile += characterText(*this, id) + " ";
    journal::setText(clip, "profileText", profile);
    const std::string progress = journal::progressID(p, c);
    journal::setText(clip, "progressText", progress.empty() ? " " : characterText(*this, progress));
    // As on the news page, the tier's text has to bring the opening bracket; a perception of 35
    // adds "35)" to the "ally" text.
    journal::setText(clip, "NPCPerceptionText", characterText(*this, journal::tierID(v)) + std::to_string(v) + ")");
  }

  // 2. A page's first or last character draws its page.
  const int row = rowOf(c);
  // Stepping enters a page only at these places: 10 to 11 lands on row 1, 11 back to 10 on row 10,
  // and 1 back to 24 on the last character, who is in row 4. Any other step stays on a page
  // already drawn.
  if (row == 1 || row == kRows || c == NPCSAMUEL) {
    unlockPage = pageOf(c);
    for (int r = 1; r <= kRows; ++r) {
      const int code = (unlockPage - 1) * kRows + r;
      // The last page reaches code 30 but the roster ends at 24, so its rows 5 to 10 get the blank
      // portrait.
      const char* portrait = code <= kCharacters ? kRoster[static_cast<std::size_t>(code - 1)].portrait : "pBlank";
      showFrame(r + 1, portrait);
    }
  }
  // 3.
  journal::pageTurn(*this);
}

void SVGainwright::setHighRel() {
  if (!relationshipPanel || highlightItem < 1 || highlightItem > kRows) return;
  // The same color object serves for setting and clearing, so the offsets are written anew before
  // each use.
  color.redOffset = color.greenOffset = color.blueOffset = 50;
  if (DisplayObject* row = journal::part(relationshipPanel.get(), "NPC" + std::to_string(highlightItem)))
    row->setColorTransform(color);
}

// Undoes setHighRel by applying zero offsets to the row in highlightItem, which must still be the
// old one.
void SVGainwright::removeHighRel() {
  if (!relationshipPanel || highlightItem < 1 || highlightItem > kRows) return;
  color.redOffset = color.greenOffset = color.blueOffset = 0;
  if (DisplayObject* row = journal::part(relationshipPanel.get(), "NPC" + std::to_string(highlightItem)))
    row->setColorTransform(color);
}

void SVGainwright::removeRelPanel() {
  color.redOffset = color.greenOffset = color.blueOffset = 0;
  keyPress = 0;
  // One more than the rows, to include the face in slot 1.
  for (int slot = 1; slot <= kRows + 1; ++slot) removeFrameSlot(slot);
  frameRect = Rect{};
  framePoint = Point{};
  avatarRect = Rect{};
  avatarPoint = Point{};
  // Must match the controls and names that showRelText gave to listen. The list is a named
  // variable, so its entries live until close has returned.
  std::initializer_list<std::pair<const char*, const char*>> own = {
      {"nextButton", "nextNPC"}, {"previousButton", "previousNPC"},
      {"NPC1", "showNPCRow"},    {"NPC2", "showNPCRow"},
      {"NPC3", "showNPCRow"},    {"NPC4", "showNPCRow"},
      {"NPC5", "showNPCRow"},    {"NPC6", "showNPCRow"},
      {"NPC7", "showNPCRow"},    {"NPC8", "showNPCRow"},
      {"NPC9", "showNPCRow"},    {"NPC10", "showNPCRow"}};
  journal::close(*this, kIndex, own);
}

}  // namespace sv
