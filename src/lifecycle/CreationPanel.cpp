// Character creation: six figures to browse, a typed name, and the portrait
// that confirms them. It fades in and answers at once, during the fade too.
#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/SVGainwright.h"
#include "platform/core/Log.h"
#include "platform/text/Glyphs.h"
#include "platform/text/TextField.h"
#include "world/TileMap.h"

namespace sv {

namespace {

constexpr int kFigures = 6;
constexpr int kFace = 200;
constexpr int kFaceSheet = 1000;
constexpr int kFadeMs = 1000;
constexpr int kBarWidth = 300;  // a full bar: 100 points
constexpr int kNameLimit = 16;
constexpr char kKeyHandler[] = "runKeyboardUI";

struct Figure {
  int gender;
  int genetic;
  int strength, agility, endurance, intelligence, mind, charisma;
};

// 360 points each; figures 1-3 are men, 4-6 women.
constexpr std::array<Figure, kFigures> kFigureTable{{
    {1, 2, 60, 60, 70, 60, 50, 60},
    {1, 3, 60, 70, 60, 60, 50, 60},
    {1, 1, 70, 60, 60, 60, 60, 50},
    {2, 4, 50, 60, 60, 60, 70, 60},
    {2, 3, 60, 70, 60, 60, 50, 60},
    {2, 1, 70, 60, 60, 60, 60, 50},
}};

constexpr std::array<const char*, 5> kGeneticIDs{"", "gPhysical", "gTycoon", "gMuse", "gAnalytic"};

// The six bars in the order of the titles' forward pass.
constexpr std::array<const char*, 6> kAttributes{"strength",     "agility", "endurance",
                                                 "intelligence", "mind",    "charisma"};
constexpr std::array<const char*, 7> kTitleIDs{"strID", "agiID", "endID", "intelID", "mindID", "charmID", "geneticID"};

struct Handler {
  const char* child;
  const char* id;
  void (SVGainwright::*action)(const PointerEvent&);
};
constexpr std::array<Handler, 4> kHandlers{{
    {"nameText", "emptyName", &SVGainwright::emptyName},
    {"avatar", "chooseAvatar", &SVGainwright::chooseAvatar},
    {"previousButton", "prevAvatar", &SVGainwright::prevAvatar},
    {"nextButton", "nextAvatar", &SVGainwright::nextAvatar},
}};

// One UTF-8 character starting at `pos`: its code point and length; a broken
// sequence reads as one byte of U+FFFD so nothing past it is lost or misread.
std::pair<char32_t, std::size_t> decodeAt(std::string_view s, std::size_t pos) {
  const auto b0 = static_cast<unsigned char>(s[pos]);
  std::size_t len = b0 < 0x80 ? 1 : (b0 >> 5) == 0x6 ? 2 : (b0 >> 4) == 0xE ? 3 : (b0 >> 3) == 0x1E ? 4 : 0;
  if (len == 0 || pos + len > s.size()) return {0xFFFD, 1};
  if (len == 1) return {b0, 1};
  char32_t cp = b0 & (0x7F >> len);
  for (std::size_t n = 1; n < len; ++n) {
    const auto b = static_cast<unsigned char>(s[pos + n]);
    if ((b & 0xC0) != 0x80) return {0xFFFD, 1};
    cp = (cp << 6) | (b & 0x3F);
  }
  return {cp, len};
}

struct Range {
  char32_t first, last;
};

// Characters that show nothing of their own even where a font maps them: the
// spaces, the format characters (zero-width spaces and joiners, direction
// marks, the byte-order mark, the soft hyphen ...), variation selectors, the
// fillers, the private-use areas, the specials and the non-characters.
constexpr Range kInvisible[] = {
    {0x00A0, 0x00A0},   {0x00AD, 0x00AD},   {0x034F, 0x034F},   {0x0600, 0x0605},   {0x061C, 0x061C},
    {0x06DD, 0x06DD},   {0x070F, 0x070F},   {0x0890, 0x0891},   {0x08E2, 0x08E2},   {0x115F, 0x1160},
    {0x1680, 0x1680},   {0x180B, 0x180F},   {0x2000, 0x200F},   {0x2028, 0x202F},   {0x205F, 0x206F},
    {0x3000, 0x3000},   {0x3164, 0x3164},   {0xD800, 0xF8FF},   {0xFDD0, 0xFDEF},   {0xFE00, 0xFE0F},
    {0xFEFF, 0xFEFF},   {0xFFA0, 0xFFA0},   {0xFFF0, 0xFFFF},   {0x110BD, 0x110BD}, {0x110CD, 0x110CD},
    {0x13430, 0x1343F}, {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A}, {0xE0000, 0xE0FFF}, {0xF0000, 0x10FFFF},
};

// A name shows on the intro's last card and in the save slots, so it holds
// only characters that draw: no controls, nothing invisible, and nothing the
// game's font has no glyph for (it would show as a box).
bool printableInName(char32_t cp) {
  if (cp < 0x21 || (cp >= 0x7F && cp <= 0x9F)) return false;
  for (const Range& r : kInvisible)
    if (cp >= r.first && cp <= r.last) return false;
  return fontDraws(cp);
}

// `text` with everything but printable characters dropped, cut to `limit` characters.
std::string printableName(std::string_view text, int limit) {
  std::string out;
  int count = 0;
  for (std::size_t pos = 0; pos < text.size() && count < limit;) {
    const auto [cp, len] = decodeAt(text, pos);
    if (printableInName(cp)) {
      out.append(text.substr(pos, len));
      ++count;
    }
    pos += len;
  }
  return out;
}

// The name field: typing adds only printable characters. Space is the key that
// empties the field, so the space it types never lands in it.
class NameField : public EditableTextField {
 public:
  void focusTextInput(std::string_view utf8) override {
    EditableTextField::focusTextInput(printableName(utf8, kNameLimit));
  }
  // The name the layout offers; a field left empty chooses it.
  std::string offered;
};

// The layout's name field swapped for a NameField in its place, look and text kept.
std::shared_ptr<NameField> installNameField(DisplayObject& panel) {
  auto* laid = dynamic_cast<EditableTextField*>(panel.findChild("nameText"));
  if (!laid || !laid->parent()) {
    log::line("character creation: the layout has no typing field nameText; the name stays as it is");
    return nullptr;
  }
  auto field = std::make_shared<NameField>();
  field->name = laid->name;
  field->x = laid->x;
  field->y = laid->y;
  field->alpha = laid->alpha;
  field->visible = laid->visible;
  field->width = laid->width;
  field->height = laid->height;
  field->setStyle(laid->style());
  field->maxChars = laid->maxChars < 0 ? kNameLimit : std::min(laid->maxChars, kNameLimit);
  field->offered = printableName(laid->text(), field->maxChars);
  field->setText(field->offered);
  DisplayObject& parent = *laid->parent();
  const int index = parent.childIndex(*laid);
  parent.removeChild(*laid);
  parent.addChildAt(field, index);
  return field;
}

void setText(const std::shared_ptr<DisplayObject>& panel, const char* child, const std::string& text) {
  if (!panel) return;
  if (auto* field = dynamic_cast<TextField*>(panel->findChild(child)))
    field->setText(text);
  else
    log::line(std::string("character creation: no text field ") + child + " to write in");
}

EditableTextField* nameField(const std::shared_ptr<DisplayObject>& panel) {
  return panel ? dynamic_cast<EditableTextField*>(panel->findChild("nameText")) : nullptr;
}

}  // namespace

void SVGainwright::runCharacterPanel() {
  if (!myPlayer) {
    log::line("character creation: the records are not made yet, no new game");
    return;
  }
  // A creation screen left open would keep its handlers and face sheet.
  if (characterPanel) {
    characterPanel->removeFromParent();
    characterPanel.reset();
  }
  // 1.
  panel = CHARACTERPANEL;
  characterPanel = runtime.screens.createClip("CharacterPanel");
  if (characterPanel) {
    characterPanel->name = "characterPanel";
    characterPanel->alpha = 0;
    runtime.stage->addChild(characterPanel);
    runtime.tweens.to(characterPanel, TweenProperty::Alpha, 1, kFadeMs, Ease::ExpoOut);
    installNameField(*characterPanel);
  } else {
    // The keys still browse and confirm, so a new game can always begin.
    log::line("character creation: no CharacterPanel layout; keys only");
  }

  // 2.
  DisplayObject* avatar = characterPanel ? characterPanel->findChild("avatar") : nullptr;
  createFrameSlot(0, kFace, kFace, avatar);
  avatarBD = std::make_shared<Picture>(kFaceSheet, kFaceSheet, true, 0x00000000);
  avatarRect = Rect{0, 0, kFace, kFace};
  avatarPoint = Point{0, 0};

  // 3.
  tempString1.clear();
  queryLongText("sGainwright");
  setText(characterPanel, "titleText", tempString1);
  queryLongText("sGainwrightDesc");
  setText(characterPanel, "storyText", tempString1);

  // 4.
  Player& p = *myPlayer;
  p.character = 1;
  p.gender = 1;
  p.cloth = 4;
  tempString5 = "normal";
  assignAvatarBD();

  // 5. One forward pass over the titles, from the list's first record: the
  // index another screen left behind could lie past them.
  fastIndex = 0;
  for (std::size_t n = 0; n < kTitleIDs.size(); ++n) {
    queryJournal(kTitleIDs[n], n == 0 ? 0 : fastIndex + 1);
    const std::string title = n < kAttributes.size() ? std::string(kAttributes[n]) + "Title" : "geneticTitle";
    setText(characterPanel, title.c_str(), tempString1);
  }

  // 6.
  showCharacterStat();

  // 7.
  queryLongText("charKey");
  setText(characterPanel, "keyboardText", tempString1);

  // 8.
  const std::weak_ptr<DisplayObject> weakSelf = weak_from_this();
  if (characterPanel) {
    for (const Handler& h : kHandlers) {
      DisplayObject* target = characterPanel->findChild(h.child);
      if (!target) {
        log::line(std::string("character creation: the layout has no ") + h.child);
        continue;
      }
      target->addPointerListener(PointerEventType::Down, h.id, [weakSelf, action = h.action](const PointerEvent& e) {
        if (const auto self = weakSelf.lock()) (static_cast<SVGainwright*>(self.get())->*action)(e);
      });
    }
  }
  runtime.stage->addKeyListener(KeyEventType::Down, kKeyHandler, [weakSelf](const KeyEvent& event) {
    if (const auto self = weakSelf.lock()) static_cast<SVGainwright*>(self.get())->runKeyboardUI(event);
  });
  runtime.stage->setFocus(characterPanel.get());
}

void SVGainwright::showCharacterStat() {
  if (!myPlayer) return;
  Player& p = *myPlayer;
  if (p.character < 1 || p.character > kFigures) {
    log::line("character creation: figure " + std::to_string(p.character) + " does not exist, figure 1 shown");
    p.character = 1;
  }
  const Figure& f = kFigureTable[static_cast<std::size_t>(p.character - 1)];
  p.genetic = f.genetic;
  p.strength = f.strength;
  p.agility = f.agility;
  p.endurance = f.endurance;
  p.intelligence = f.intelligence;
  p.mind = f.mind;
  p.charisma = f.charisma;
  if (!characterPanel) return;

  const std::array<int, 6> values{p.strength, p.agility, p.endurance, p.intelligence, p.mind, p.charisma};
  for (std::size_t n = 0; n < kAttributes.size(); ++n) {
    const int value = std::clamp(values[n], 0, 100);
    DisplayObject* bar = characterPanel->findChild(kAttributes[n]);
    if (auto* slider = bar ? dynamic_cast<Shape*>(bar->findChild("slider")) : nullptr)
      slider->width = value * kBarWidth / 100;
    else
      log::line(std::string("character creation: no bar ") + kAttributes[n] + ".slider");
    setText(characterPanel, (std::string(kAttributes[n]) + "Text").c_str(), std::to_string(values[n]));
  }
  queryJournal(kGeneticIDs[static_cast<std::size_t>(p.genetic)], 0);
  setText(characterPanel, "geneticText", tempString1);
}

void SVGainwright::prevAvatar(const PointerEvent&) { prevAvatarNow(); }
void SVGainwright::nextAvatar(const PointerEvent&) { nextAvatarNow(); }
void SVGainwright::emptyName(const PointerEvent&) { emptyNameNow(); }
void SVGainwright::chooseAvatar(const PointerEvent&) { chooseAvatarNow(); }

// Shared by both arrows: the figure moves by `step` round the six.
static void browseFigure(SVGainwright& game, int step) {
  if (game.panel != CHARACTERPANEL || !game.myPlayer) return;
  Player& p = *game.myPlayer;
  p.character += step;
  if (p.character < 1) p.character = kFigures;
  if (p.character > kFigures) p.character = 1;
  p.gender = p.character <= 3 ? 1 : 2;
  game.tempString5 = "normal";
  // A fresh sheet picture: a face still on its way for the figure shown
  // before finds its picture gone and is dropped.
  game.avatarBD = std::make_shared<Picture>(kFaceSheet, kFaceSheet, true, 0x00000000);
  game.assignAvatarBD();
  game.showCharacterStat();
  if (game.myProfile.soundOn) game.playSound("PageTurnSound");
}

void SVGainwright::prevAvatarNow() { browseFigure(*this, -1); }
void SVGainwright::nextAvatarNow() { browseFigure(*this, 1); }

void SVGainwright::emptyNameNow() {
  if (panel != CHARACTERPANEL) return;
  EditableTextField* field = nameField(characterPanel);
  if (!field) return;
  runtime.stage->setFocus(field);
  field->setText("");
}

void SVGainwright::chooseAvatarNow() {
  if (panel != CHARACTERPANEL || !myPlayer) return;
  // 1.
  removeFrameSlot(0);
  avatarRect = Rect{};
  avatarPoint = Point{};
  avatarBD.reset();
  // 2.
  std::string typed = myPlayer->playerName;
  std::string offered;
  if (characterPanel) {
    for (const Handler& h : kHandlers)
      if (DisplayObject* target = characterPanel->findChild(h.child))
        target->removePointerListener(PointerEventType::Down, h.id);
    if (EditableTextField* field = nameField(characterPanel)) typed = field->text();
    if (auto* field = dynamic_cast<NameField*>(nameField(characterPanel))) offered = field->offered;
    if (DisplayObject* focus = runtime.stage->focus(); focus && characterPanel->contains(focus))
      runtime.stage->setFocus(nullptr);
    runtime.tweens.kill(*characterPanel);
    characterPanel->removeFromParent();
  }
  runtime.stage->removeKeyListener(KeyEventType::Down, kKeyHandler);
  // 3. Typing is already held to the rule; this keeps a name from elsewhere to it too.
  myPlayer->playerName = printableName(typed, kNameLimit);
  if (myPlayer->playerName != typed) log::line("character creation: the name was cut to its printable characters");
  // Nobody is nameless: an empty field keeps the name the screen offered.
  if (myPlayer->playerName.empty() && !offered.empty()) myPlayer->playerName = offered;
  // 4.
  characterPanel.reset();
  myPlayer->gender = myPlayer->character <= 3 ? 1 : 2;
  // 5. The game belongs to no slot until it is saved.
  currentSaveSlot = 0;
  // 6.
  if (tileMap) tileMap->loadAvatarBitmap();
  // 7.
  runDisclaimerPanel();
}

}  // namespace sv
