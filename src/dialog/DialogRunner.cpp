// What a shown record does: the face of whoever speaks, its trigger and
// reaction, then the line or, on the second pass over a waiting record, the
// subject menu. Also the sound-effect keys, the overlay and perception.
#include <algorithm>
#include <memory>
#include <string>

#include "dialog/Dialog.h"
#include "platform/core/Log.h"
#include "platform/display/Stage.h"
#include "platform/text/TextField.h"

namespace sv {
namespace {

// Face sheets are drawn on a 1000 x 1000 face canvas; a sheet kept smaller (or
// not arrived yet) stands for that canvas with its pixels past the sheet's edge
// clear, so a cell reaching past it still clears the frame there.
constexpr int kFaceCanvas = 1000;

void copyFace(Picture& frame, const Picture* sheet, Rect cell, Point at, int extentW, int extentH) {
  Rect r = cell;
  Point d = at;
  if (r.x < 0) d.x -= r.x, r.w += r.x, r.x = 0;
  if (r.y < 0) d.y -= r.y, r.h += r.y, r.y = 0;
  r.w = std::min(r.w, extentW - r.x);
  r.h = std::min(r.h, extentH - r.y);
  if (r.w <= 0 || r.h <= 0) return;
  frame.fillRect({d.x, d.y, r.w, r.h}, 0x00000000);
  if (sheet) frame.copyPixels(*sheet, cell, at);
}

// The Layout entry of an ID: the first one, scanning from the start.
pugi::xml_node layoutEntry(const pugi::xml_document* list, const std::string& id, int& q) {
  q = 0;
  if (!list || !list->document_element()) return {};
  for (const pugi::xml_node r : list->document_element().children("layout")) {
    ++q;
    if (id == r.child("ID").child_value()) return r;
  }
  return {};
}

bool cellOf(const pugi::xml_node& entry, Rect& cell) {
  int x = 0, y = 0;
  if (!dialog::readNumber(entry.child("sourceX").child_value(), x) ||
      !dialog::readNumber(entry.child("sourceY").child_value(), y) || x < 0 || y < 0)
    return false;
  cell.x = x;
  cell.y = y;
  return true;
}

const char* sideSheet(std::string_view bitmap) {
  if (bitmap == "npcMale1") return "NPCMale1";
  if (bitmap == "npcMale2") return "NPCMale2";
  if (bitmap == "npcFemale1") return "NPCFemale1";
  if (bitmap == "npcFemale2") return "NPCFemale2";
  return nullptr;
}

std::shared_ptr<DisplayObject> shared(DisplayObject* object) { return object ? object->shared_from_this() : nullptr; }

}  // namespace

void Dialog::runDialog() {
  if (weExitNow || !dialogFile.parsed) return;
  // 1-2. Every record that carries the number, in file order.
  for (std::size_t n = 0; n < dialogFile.records.size(); ++n) {
    const dialog::Record rec = dialogFile.records[n];
    if (rec.seq != sequenceNum) continue;
    // 3.
    const dialog::Speaker* speaker = dialog::speakerByKey(myNPC);
    const bool speakerLine =
        speaker && speaker->sheet && rec.character != "Avatar" && (speaker->anyLines || rec.character == myNPC);
    if (rec.character == "Avatar") {
      runAvaExpression(rec.expression);
    } else if (speakerLine) {
      if (const char* id = dialog::speakerFaceOf(myNPC, rec.expression)) runNPCExpression(id);
    } else if (const char* id = dialog::sideFaceOf(myNPC, rec.character, rec.expression)) {
      runNPCSpecial(id);
    }
    // The voices without a person: the plate names the line's speaker, and
    // nobody for the narrator. The player's own lines leave it.
    if (speaker && !speaker->sheet && rec.character != "Avatar" && NPCText)
      NPCText->setText(std::string(dialog::plateName(rec.character)));
    // 4.
    dialogSequencePanel->visible = false;
    dialogSubjectPanel->visible = false;
    // 5.
    if (dialog::honoursTrigger(myNPC, rec.trigger)) {
      const bool held = (rec.trigger == "sTrainStrength" && myPlayer.strength >= 80) ||
                        (rec.trigger == "sTrainEndurance" && myPlayer.endurance >= 80);
      if (!held)
        if (bool* flag = myDialogSubject.flag(rec.trigger)) *flag = true;
    }
    // 6.
    if (rec.reaction != "0" && !getPlayerChoice) decideReaction(rec.reaction, rec.character);
    // 7.
    if (rec.nextSeq == 0 && getPlayerChoice) {
      getPlayerChoice = false;
      dialogSubjectPanel->visible = true;
      populateDialogSubject();
      runAvaExpression("normal");
      continue;
    }
    // 8.
    if (dialog::linesAsStored(myNPC)) {
      tempString2 = rec.text + " ";
    } else {
      tempString2 = rec.text;
      const std::size_t at = tempString2.find("Avatar");
      if (at != std::string::npos) tempString2.replace(at, 6, myPlayer.playerName);
    }
    dialogSequencePanel->visible = true;
    dialogText->setText(tempString2);
    dialogText->alpha = 0.1;
    runtime.tweens.to(shared(dialogText), TweenProperty::Alpha, 1.0, 500);
    if (rec.nextSeq == 0) getPlayerChoice = true;
    playSoundFX(rec.sfx);
  }
}

void Dialog::runAvaExpression(const std::string& face) {
  // 1. A word outside the table draws the last face again.
  if (const char* id = dialog::playerFaceOf(face)) tempString3 = id;
  if (tempString3.empty() || !frame1BD || !avatarBD) return;
  // 2.
  const pugi::xml_node entry = layoutEntry(layoutList, tempString3, q);
  Rect cell{0, 0, 200, 186};
  if (!entry || !cellOf(entry, cell)) return;
  ++faceSerial_;
  avatarRect = cell;
  copyFace(*frame1BD, avatarBD.get(), avatarRect, avatarPoint, kFaceCanvas, kFaceCanvas);
}

void Dialog::runNPCExpression(const std::string& expression1) {
  const pugi::xml_node entry = layoutEntry(layoutList, expression1, q);
  Rect cell{0, 0, 200, 186};
  if (!entry || !cellOf(entry, cell) || !frame1BD) return;
  ++faceSerial_;
  avatarRect = cell;
  // Before the person's sheet arrives (or for a voice without one) the face is clear.
  copyFace(*frame1BD, npcBD.get(), avatarRect, avatarPoint, npcBD ? npcBD->width() : kFaceCanvas,
           npcBD ? npcBD->height() : kFaceCanvas);
}

void Dialog::runNPCSpecial(const std::string& expression2) {
  // 1.
  const pugi::xml_node entry = layoutEntry(layoutList, expression2, q);
  Rect cell{0, 0, 200, 186};
  if (!entry || !cellOf(entry, cell)) return;
  // 2.
  const char* sheet = sideSheet(entry.child("bitmap").child_value());
  if (!sheet) return;
  pngString = sheet;
  // 3. The face is drawn when its sheet arrives, unless another face was
  // drawn meanwhile: the menu's own face must not be painted over.
  const std::uint64_t asked = ++faceSerial_;
  pngLoader = runtime.loader.loadPicture(
      "png/" + pngString + ".png",
      [this, cell, asked](std::shared_ptr<Picture> loaded) {
        if (weExitNow || !loaded || !frame1BD || faceSerial_ != asked) return;
        frame1BD->copyPixels(*loaded, cell, Point{0, 0});
      },
      [name = pngString](const std::string& error) {
        log::line("dialog: side face sheet " + name + " could not be loaded (" + error + ")");
      },
      {}, alive_);
}

void Dialog::playSoundFX(const std::string& soundFXString) {
  const dialog::SoundKey* key = dialog::soundKeyOf(soundFXString);
  // 1.
  const dialog::Status status = key ? key->status : dialog::Status::TapBox;
  switch (status) {
    case dialog::Status::Quest: {
      // Without its opening words the line would read as half a sentence.
      statusText->setText(topicText(key->questTopic).empty() ? std::string() : tempString1 + myNPC + ").");
      statusText->alpha = 0.1;
      runtime.tweens.to(shared(statusText), TweenProperty::Alpha, 1.0, 2000);
      break;
    }
    case dialog::Status::Progress:
      statusText->setText(topicText("questProgress"));
      break;
    case dialog::Status::Skill:
      statusText->setText(topicText("skillImprove"));
      break;
    case dialog::Status::Unchanged:
      break;
    case dialog::Status::TapBox:
      statusText->setText(topicText("tapBox"));
      break;
  }
  if (key && key->overlay != dialog::Overlay::None) {
    std::shared_ptr<DisplayObject> panel = runtime.screens.createClip("VisionPanel");
    DisplayObject* vision = panel ? panel->findChild("vision") : nullptr;
    if (!vision) {
      log::line("dialog: no VisionPanel with a vision child; the overlay is not shown");
    } else {
      // 1-2.
      runtime.stage->addChild(panel);
      visionPanel = panel;
      vision->alpha = 1.0;
      // 3-4.
      auto picture = std::make_shared<Picture>(840, 480, true, 0x00000000);
      if (key->overlay == dialog::Overlay::Flashback)
        if (const std::shared_ptr<Picture> flashback = runtime.screens.bitmap("Vision0BD"))
          picture->copyPixels(*flashback, Rect{0, 0, 840, 480}, Point{0, 0});
      auto wrapper = std::make_shared<Bitmap>(picture);
      wrapper->name = "visionBitmap";
      vision->addChild(wrapper);
      // The overlay ends by itself, whether or not the conversation is still there.
      const std::weak_ptr<DisplayObject> weakPanel = panel;
      runtime.tweens.to(shared(vision), TweenProperty::Alpha, 0.0, 2000, Ease::ExpoIn, 0, [weakPanel] {
        if (auto p = weakPanel.lock()) closeVision(p);
      });
    }
  }
  // 2.
  if (soundOn && key) runtime.sound().play(key->soundClass);
}

void Dialog::closeVision(const std::shared_ptr<DisplayObject>& panel) {
  if (!panel) return;
  if (DisplayObject* vision = panel->findChild("vision")) vision->removeAllChildren();
  panel->removeFromParent();
}

void Dialog::decideReaction(const std::string& reactionString, const std::string& charString) {
  const int amount = dialog::reactionAmount(reactionString);
  if (amount > 0) positiveNPCReaction(charString, amount);
  if (amount < 0) negativeNPCReaction(charString, -amount);
}

namespace {

void flyIcon(Dialog& d, const char* iconID, double toY) {
  // 1.
  const pugi::xml_node entry = layoutEntry(d.layoutList, iconID, d.q);
  Rect cell{0, 0, 70, 100};
  if (entry && cellOf(entry, cell) && d.frame3BD && d.progressBD) {
    d.reactionRect = {cell.x, cell.y, 70, 100};
    d.frame3BD->copyPixels(*d.progressBD, d.reactionRect, Point{0, 0});
  }
  // 2.
  d.NPCReaction->y = 120;
  d.runtime.tweens.to(shared(d.NPCReaction), TweenProperty::Y, toY, 2000, Ease::ExpoIn);
}

// 3-4. The slot of the line's character, or -1 for anyone not a story character.
int perceptionSlot(Dialog& d, const std::string& name) {
  d.NPCIDTemp = dialog::storyCodeOf(name);
  if (d.NPCIDTemp == 0) return -1;
  for (int s = 0; s < static_cast<int>(d.myPlayer.NPCID.size()); ++s)
    if (d.myPlayer.NPCID[static_cast<std::size_t>(s)] == d.NPCIDTemp) return s;
  return -1;
}

}  // namespace

void Dialog::positiveNPCReaction(const std::string& NPC1String, int reaction1) {
  flyIcon(*this, reaction1 >= 4 ? "vote+4" : "vote+1", -120);
  const int slot = perceptionSlot(*this, NPC1String);
  if (slot < 0) return;
  auto& value = myPlayer.NPCPerception[static_cast<std::size_t>(slot)];
  // 5.
  value = std::min(value + reaction1, 100);
  writeNPCPerception();
}

void Dialog::negativeNPCReaction(const std::string& NPC2String, int reaction2) {
  flyIcon(*this, reaction2 >= 4 ? "vote-4" : "vote-1", 720);
  const int slot = perceptionSlot(*this, NPC2String);
  if (slot < 0) return;
  auto& value = myPlayer.NPCPerception[static_cast<std::size_t>(slot)];
  value = std::max(value - reaction2, 1);
  writeNPCPerception();
}

void Dialog::writeNPCPerception() {
  if (!NPCPerceptionText) return;
  // 1.
  for (std::size_t s = 0; s < myPlayer.NPCID.size(); ++s) {
    if (myPlayer.NPCID[s] != NPCID) continue;
    const int p = myPlayer.NPCPerception[s];
    const char* band = p <= 0    ? "stranger"
                       : p <= 20 ? "know"
                       : p <= 40 ? "ally"
                       : p <= 60 ? "friend"
                       : p <= 80 ? "cFriend"
                                 : "love";
    // A label whose words cannot be read shows nothing, not "1)".
    NPCPerceptionText->setText(topicText(band).empty() ? std::string() : tempString1 + std::to_string(p) + ")");
    break;
  }
  // 2.
  if (NPCID == 199 || NPCID == 200) NPCPerceptionText->setText("");
}

}  // namespace sv
