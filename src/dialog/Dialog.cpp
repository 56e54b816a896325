// The conversation screen: set-up, the loading chain, keys, the advance and
// the teardown. What a shown record does lives in DialogRunner.cpp, the menu
// in DialogMenu.cpp.
#include "dialog/Dialog.h"

#include <utility>

#include "dialog/OpeningRules.h"
#include "platform/core/Log.h"
#include "platform/display/Keys.h"
#include "platform/display/Stage.h"
#include "platform/text/TextField.h"

namespace sv {
namespace {

// Listeners are removed by these names, so adding and removing must use the same constant. A name
// that differed would leave the handler registered after teardown.
constexpr char kKeyHandler[] = "Dialog.runKeyboardPress";
constexpr char kAdvanceHandler[] = "nextDialog";
constexpr char kChooseHandler[] = "chooseSubject";
constexpr char kHoverHandler[] = "setSubjectYellow";

bool isExpressionPicture(const std::string& name) {
  // The length test comes first because it makes the reads at positions 10 and 11 valid.
  // "Expression" fills positions 0 to 9, so "Expression3B" passes with '3' and 'B', while
  // "Expression7A" fails on the digit.
  if (name.size() != 12 || name.rfind("Expression", 0) != 0) return false;
  return name[10] >= '1' && name[10] <= '6' && (name[11] == 'A' || name[11] == 'B');
}

}  // namespace

// Construction and start-up are separate steps because start() calls weak_from_this(), which
// yields an empty pointer until a shared_ptr owns the object. A Dialog built without this function
// would have no working listeners and would load nothing.
std::shared_ptr<Dialog> Dialog::create(Runtime& runtime, int yourNPC, DialogSubject& yourDialogSubject,
                                       Player& yourPlayer, Item& yourItem, const pugi::xml_document* yourList,
                                       std::string yourString, bool yourSoundOn, bool yourMobile) {
  auto screen = std::make_shared<Dialog>(runtime, yourNPC, yourDialogSubject, yourPlayer, yourItem, yourList,
                                         std::move(yourString), yourSoundOn, yourMobile);
  screen->start();
  return screen;
}

Dialog::Dialog(Runtime& rt, int yourNPC, DialogSubject& yourDialogSubject, Player& yourPlayer, Item& yourItem,
               const pugi::xml_document* yourList, std::string yourString, bool yourSoundOn, bool yourMobile)
    : runtime(rt),
      myDialogSubject(yourDialogSubject),
      myPlayer(yourPlayer),
      myItem(yourItem),
      layoutList(yourList),
      myString(std::move(yourString)),
      soundOn(yourSoundOn),
      mobileVersion(yourMobile) {
  // 1-2.
  NPCID = yourNPC;
  if (const dialog::Speaker* s = dialog::speakerById(yourNPC)) myNPC = s->key;

  // 3.
  frame1BD = std::make_shared<Picture>(200, 200, true, 0x00000000);
  frame2BD = std::make_shared<Picture>(70, 100, true, 0x00000000);
  frame3BD = std::make_shared<Picture>(70, 100, true, 0x00000000);
  frame1Bitmap = std::make_shared<Bitmap>(frame1BD);
  frame2Bitmap = std::make_shared<Bitmap>(frame2BD);
  frame3Bitmap = std::make_shared<Bitmap>(frame3BD);
  frame1Bitmap->name = "frame1Bitmap";
  frame1Bitmap->smoothing = !mobileVersion;
  progressBD = std::make_shared<Picture>(960, 140, true, 0x00000000);
  // Without the sheet, progressBD simply stays fully transparent and the conversation goes on.
  if (const std::shared_ptr<Picture> sheet = runtime.screens.bitmap("ProgressBD"))
    progressBD->copyPixels(*sheet, Rect{0, 0, 960, 140}, Point{0, 0});
  // Only the player's half of the expression picture is kept; the person's
  // face sheet is used as it arrives (see copyFace for the clear rest).
  avatarBD = std::make_shared<Picture>(spriteARect.w, spriteARect.h, true, 0x00000000);

  clip = runtime.screens.createClip("Dialog");
  if (!clip) {
    log::line("dialog: no Dialog layout; the conversation with " + myNPC + " cannot be shown");
  } else {
    clip->name = "dialogPanel";
    scene = clip->findChild("scene");
    dialogSequencePanel = clip->findChild("dialogSequencePanel");
    dialogSubjectPanel = clip->findChild("dialogSubjectPanel");
    NPCReaction = clip->findChild("NPCReaction");
    myReaction = clip->findChild("myReaction");
    if (dialogSequencePanel) dialogText = dynamic_cast<TextField*>(dialogSequencePanel->findChild("dialogText"));
    NPCText = dynamic_cast<TextField*>(clip->findChild("NPCText"));
    playerNameText = dynamic_cast<TextField*>(clip->findChild("playerNameText"));
    NPCPerceptionText = dynamic_cast<TextField*>(clip->findChild("NPCPerceptionText"));
    statusText = dynamic_cast<TextField*>(clip->findChild("statusText"));
    // The layout is accepted whole or not at all. Dropping clip for one lacking child lets later
    // code test clip alone instead of checking each child before use.
    if (!scene || !dialogSequencePanel || !dialogSubjectPanel || !NPCReaction || !myReaction || !dialogText ||
        !NPCText || !playerNameText || !NPCPerceptionText || !statusText) {
      log::line("dialog: the Dialog layout lacks a child the screen needs; the conversation cannot be shown");
      clip.reset();
    }
  }
  // Leaves a screen that exists but does nothing: start() sees the null clip and returns, so no
  // listener is added, no file is requested and running_ is not set.
  if (!clip) return;

  // The face sits in the middle of the backdrop; its frame is the layout's.
  if (DisplayObject* holder = scene->findChild("faceHolder")) {
    frame1Bitmap->x = holder->x;
    frame1Bitmap->y = holder->y;
  }
  scene->addChild(frame1Bitmap);
  myReaction->addChild(frame2Bitmap);
  NPCReaction->addChild(frame3Bitmap);

  // 4. The seventeen sounds are the sound system's; nothing to make here.
  // 5.
  scene->x = 180;
  dialogSequencePanel->visible = false;
  dialogSequencePanel->mouseChildren = false;
  dialogSubjectPanel->visible = false;
  for (int n = 1; n <= 8; ++n)
    if (DisplayObject* title = titleClip(n)) title->mouseChildren = false;

  // 7.
  playerNameText->setText(myPlayer.playerName);
  // The three voices without a person name whoever speaks the line instead.
  const dialog::Speaker* voice = dialog::speakerById(NPCID);
  NPCText->setText(voice && !voice->sheet ? std::string() : myNPC);
  statusText->setText("");
  // 8.
  myDialogSubject.sGoodbye = true;
  // 9.
  runOpeningRules();
}

Dialog::~Dialog() {
  // Covers a screen dropped without going through teardown, which otherwise removes this listener
  // itself. The key listener sits on the stage rather than on the screen's own clip, so it would
  // not go away with the clip.
  if (!weExitNow && runtime.stage) runtime.stage->removeKeyListener(KeyEventType::Down, kKeyHandler);
}

void Dialog::start() {
  if (!clip) return;
  // 6. Each handler holds the screen while it runs: a handler that closes the
  // conversation lets the caller drop it, and the handler must still return.
  const std::weak_ptr<Dialog> weak = weak_from_this();
  // The handlers hold a weak pointer because the screen owns the clip and the clip's children hold
  // the handlers. A shared pointer here would close that circle and keep the screen alive for
  // good.
  dialogSequencePanel->addPointerListener(PointerEventType::Down, kAdvanceHandler, [weak](const PointerEvent& e) {
    if (auto self = weak.lock()) self->nextDialog(e);
  });
  for (int n = 1; n <= 8; ++n) {
    DisplayObject* title = titleClip(n);
    if (!title) continue;
    title->addPointerListener(PointerEventType::Down, kChooseHandler, [weak](const PointerEvent& e) {
      if (auto self = weak.lock()) self->chooseSubject(e);
    });
    title->addPointerListener(PointerEventType::Over, kHoverHandler, [weak](const PointerEvent& e) {
      if (auto self = weak.lock()) self->setSubjectYellow(e);
    });
  }
  // The text box takes the keys while it holds the stage's focus. A hidden
  // screen that took the focus meanwhile (the dashboard ending a fade under
  // the talk) must not leave the conversation deaf: the press still counts,
  // and gives the focus back.
  runtime.stage->addKeyListener(KeyEventType::Down, kKeyHandler, [weak](const KeyEvent& e) {
    auto self = weak.lock();
    if (!self || self->weExitNow || !self->dialogSequencePanel) return;
    const DisplayObject* focus = self->runtime.stage->focus();
    // A press is ignored only when some other, visible object has the focus, such as a text field
    // being typed in. With no focus, with the focus on the text box or with it on a hidden object,
    // the press goes through.
    if (focus && focus != self->dialogSequencePanel && focus->visible) return;
    self->runKeyboardPress(e.keyCode);
  });
  // 10.
  startLoad("xml/Topic.xml", false);
}

// One entry for the three kinds of file in the chain: topic list, then dialog file, then pictures.
// Each arrival starts the next load, so order is kept by the callbacks. They capture this as a
// bare pointer, which is why alive_ goes along with every request.
void Dialog::startLoad(const std::string& path, bool picture) {
  if (picture) {
    pngLoader = runtime.loader.loadPicture(
        path, [this](std::shared_ptr<Picture> pic) { onPNGDataLoad(std::move(pic)); },
        [this, path](const std::string& error) {
          // A picture that will not come: the conversation goes on with a blank one.
          log::line("dialog: " + path + " could not be loaded (" + error + "), shown blank");
          onPNGDataLoad(std::make_shared<Picture>(1000, 1000, true, 0x00000000));
        },
        {}, alive_);
    return;
  }
  // The path itself tells the two text files apart, so it must be spelled exactly as in start().
  const bool topic = path == "xml/Topic.xml";
  runtime.loader.loadText(
      path,
      [this, topic](std::string text) {
        if (topic)
          loadTopicXMLData(text);
        else
          loadDialogXMLData(text);
      },
      [this, path, topic](const std::string& error) {
        log::line("dialog: " + path + " could not be loaded (" + error + ")");
        // The two failures differ in weight. Without topics the talk can still go on, so an empty
        // text is passed down the usual path; without a dialog file there are no lines to show,
        // and the silent screen ends the chain.
        if (topic) {
          loadTopicXMLData("");
        } else {
          showSilence();
        }
      },
      {}, alive_);
}

void Dialog::loadTopicXMLData(const std::string& text) {
  // 1.
  topicList = std::make_unique<pugi::xml_document>();
  // The three tests run left to right: text present, text well formed, and a root element found.
  // On failure the reset below leaves a document without a root, which makes later topic lookups
  // return early.
  topicListParsed = !text.empty() && topicList->load_string(text.c_str()) && topicList->document_element();
  if (!topicListParsed) {
    log::line("Could not parse the XML");
    // Empty is damaged too: the game ships no empty list.
    runtime.damagedFiles.report("xml/Topic.xml");
    topicList->reset();
  }
  // 2.
  writeNPCPerception();
  // 3.
  const dialog::Speaker* speaker = dialog::speakerById(NPCID);
  if (!speaker) {
    log::line("dialog: speaker " + std::to_string(NPCID) + " has no dialog file");
    showSilence();
    return;
  }
  startLoad(std::string("xml/") + speaker->fileWord + ".xml", false);
}

void Dialog::loadDialogXMLData(const std::string& text) {
  // 4.
  dialogFile = dialog::parseDialogText(text);
  if (!dialogFile.parsed || dialogFile.records.empty()) {
    log::line(dialogFile.parsed ? "dialog: the dialog file of " + myNPC + " holds no record"
                                : "Could not parse the XML");
    // Every speaker's shipped file holds lines: one that reads without any is damaged.
    if (const dialog::Speaker* speaker = dialog::speakerById(NPCID))
      runtime.damagedFiles.report(std::string("xml/") + speaker->fileWord + ".xml");
    showSilence();
    return;
  }
  // 5.
  const int figure = myPlayer.character;
  const int cloth = myPlayer.cloth;
  if (figure < 1 || figure > 6 || cloth < 1 || cloth > 4) {
    log::line("dialog: figure " + std::to_string(figure) + " in outfit " + std::to_string(cloth) +
              " has no expression picture; the player's face stays blank");
    // The name is set so that onPNGDataLoad takes the blank picture for the player's and still
    // goes on to load the other person's sheet. The picture's own size, 1000 by 800, covers both
    // rows that may be copied from.
    pngString = "Expression1A";
    onPNGDataLoad(std::make_shared<Picture>(1000, 800, true, 0x00000000));
    return;
  }
  // The letter picks the file and the row inside it is picked on arrival. Figure 3 in outfit 4
  // loads Expression3B and copies from y 400; in outfit 3 it loads the same file and copies from y
  // 0.
  pngString = "Expression" + std::to_string(figure) + (cloth <= 2 ? "A" : "B");
  loadPNG();
}

void Dialog::loadPNG() { startLoad("png/" + pngString + ".png", true); }

// Runs once or twice per conversation, and pngString tells which picture has arrived. The player's
// comes first; a speaker with a sheet causes a second load, and one without falls through to the
// opening record at once.
void Dialog::onPNGDataLoad(std::shared_ptr<Picture> picture) {
  if (weExitNow || !picture) return;
  const dialog::Speaker* speaker = dialog::speakerById(NPCID);
  if (isExpressionPicture(pngString)) {
    // 7.
    const int cloth = myPlayer.cloth;
    spriteARect.y = (cloth == 2 || cloth == 4) ? 400 : 0;
    avatarBD->copyPixels(*picture, spriteARect, avatarPoint);
    picture.reset();
    if (speaker && speaker->sheet) {
      // The name must change before the load, since the next arrival is sorted by it. A sheet
      // named in the Expression pattern would be taken for the player's picture again and
      // requested without end.
      pngString = speaker->sheet;
      loadPNG();
      return;
    }
  } else {
    // 8.
    npcBD = std::move(picture);
  }
  // The chain has ended: the opening record, or the greeting when the file
  // lacks the record the opening asked for.
  if (!recordWithSeq(sequenceNum)) {
    log::line("dialog: " + myNPC + "'s file has no record " + std::to_string(sequenceNum) +
              (recordWithSeq(1) ? ", opening at 1" : ""));
    if (!recordWithSeq(1)) {
      showSilence();
      return;
    }
    sequenceNum = 1;
  }
  // Until this is set, key presses and clicks on the text box have no effect, so nothing can
  // advance before the first record is ready.
  running_ = true;
  runDialog();
}

// The common end for a conversation with no lines. It sets running_ as well as silent_, so that
// the next press is accepted and nextDialogNow closes the screen instead of looking for a record.
void Dialog::showSilence() {
  if (weExitNow || silent_ || !clip) return;
  silent_ = true;
  running_ = true;
  std::string line = "There is nothing to say right now.";
  if (uiTextList && uiTextList->document_element())
    for (const pugi::xml_node r : uiTextList->document_element().children())
      if (std::string_view(r.child("ID").child_value()) == "dialogSilent") {
        line = r.child("text").child_value();
        break;
      }
  dialogSubjectPanel->visible = false;
  dialogSequencePanel->visible = true;
  dialogText->setText(line);
  tempString1 = "Click or tap dialog box to proceed.";
  // queryTopic leaves tempString1 untouched when it finds nothing, so the English text set just
  // before serves as the fallback.
  queryTopic("tapBox");
  statusText->setText(tempString1);
}

void Dialog::runKeyboardPress(int keyCode) {
  // A local copy, taken before any action, because a press can end in teardown, which resets
  // alive_ and calls the exit handler. The check after the action then tells whether the screen
  // may still be used.
  const std::weak_ptr<int> alive = alive_;
  // 1. Keys pressed while the files still load do nothing: no record is shown yet.
  if (!weExitNow && running_) {
    if (keyCode == key::Space) {
      nextDialogNow();
    } else if (keyCode == key::Right && dialogSubjectPanel->visible) {
      highlightNext();
    } else if (keyCode == key::Enter && dialogSubjectPanel->visible) {
      chooseTitle(highlightSubject);
    }
  }
  // 2. The press may have closed the conversation.
  if (alive.expired() || weExitNow) return;
  runtime.stage->setFocus(dialogSequencePanel);
}

void Dialog::nextDialog(const PointerEvent&) { nextDialogNow(); }

void Dialog::nextDialogNow() {
  if (weExitNow || !running_) return;
  if (silent_) {
    teardown();
    return;
  }
  // 1. By position: every record's seq is its position in the file.
  if (!getPlayerChoice) {
    // Seq counts from 1 and the vector from 0: at record 5 of 12 the next number comes from
    // records[4].nextSeq. A number outside 1 to 12 gives 0 instead of reading past the end. While
    // getPlayerChoice is set, sequenceNum is kept as it stands.
    const bool inFile = sequenceNum >= 1 && sequenceNum <= static_cast<int>(dialogFile.records.size());
    sequenceNum = inFile ? dialogFile.records[static_cast<std::size_t>(sequenceNum - 1)].nextSeq : 0;
  }
  // 2.
  if (sequenceNum != dialog::kClosing) {
    runDialog();
    return;
  }
  // 3.
  teardown();
}

// Runs its body once. The flag is set before anything else, so a repeated or nested call returns
// at once, and the destructor knows that the key listener is already gone. The bitmaps are
// detached first, while their pointers still hold something.
void Dialog::teardown() {
  if (weExitNow) return;
  // 1.
  weExitNow = true;
  // 2.
  frame1Bitmap->removeFromParent();
  frame2Bitmap->removeFromParent();
  frame3Bitmap->removeFromParent();
  // 3-4.
  frame1Bitmap.reset();
  frame2Bitmap.reset();
  frame3Bitmap.reset();
  frame1BD.reset();
  frame2BD.reset();
  frame3BD.reset();
  avatarBD.reset();
  npcBD.reset();
  progressBD.reset();
  // 5.
  avatarRect = Rect{};
  spriteARect = Rect{};
  reactionRect = Rect{};
  avatarPoint = Point{};
  // 6.
  dialogSequencePanel->removePointerListener(PointerEventType::Down, kAdvanceHandler);
  for (int n = 1; n <= 8; ++n)
    if (DisplayObject* title = titleClip(n)) {
      title->removePointerListener(PointerEventType::Down, kChooseHandler);
      title->removePointerListener(PointerEventType::Over, kHoverHandler);
    }
  runtime.stage->removeKeyListener(KeyEventType::Down, kKeyHandler);
  // Loads still under way land nowhere.
  alive_.reset();
  // 7. The handler may drop this screen; nothing of it is touched after.
  if (onExitDialog) {
    // The handler is copied because onExitDialog is a member: if the call destroyed the screen,
    // the function would be destroyed while still running.
    const std::function<void()> handler = onExitDialog;
    handler();
  }
}

// Searches by the seq value, not by position, and gives a pointer into dialogFile.records. That
// pointer is valid until the records are replaced; callers must handle nullptr.
const dialog::Record* Dialog::recordWithSeq(int n) const {
  for (const dialog::Record& r : dialogFile.records)
    if (r.seq == n) return &r;
  return nullptr;
}

DisplayObject* Dialog::titleClip(int title) const {
  static constexpr const char* kTitles[] = {"title1", "title2", "title3", "title4",
                                            "title5", "title6", "title7", "title8"};
  // Titles count from 1, so title 1 reads kTitles[0]. Anything outside 1 to 8 gives nullptr, as a
  // layout without that title may, so callers test the result.
  if (!dialogSubjectPanel || title < 1 || title > 8) return nullptr;
  return dialogSubjectPanel->findChild(kTitles[title - 1]);
}

TextField* Dialog::titleText(int title) const {
  DisplayObject* t = titleClip(title);
  return t ? dynamic_cast<TextField*>(t->findChild("titleText")) : nullptr;
}

// Stops at the first topic with this ID and puts its text in tempString1. Afterwards q is the
// position of the match counted from 1, the number of topics when none matched, or 0 when there is
// no list.
void Dialog::queryTopic(const std::string& myQuery1) {
  q = 0;
  if (!topicList || !topicList->document_element()) return;
  for (const pugi::xml_node t : topicList->document_element().children("topic")) {
    ++q;
    if (myQuery1 == t.child("ID").child_value()) {
      tempString1 = t.child("text").child_value();
      return;
    }
  }
}

const std::string& Dialog::topicText(const std::string& id) {
  // Cleared first so that an unknown ID gives an empty text and not the result of an earlier
  // query. The returned reference is to tempString1 itself, so the next query overwrites it; copy
  // it to keep it.
  tempString1.clear();
  queryTopic(id);
  return tempString1;
}

// The way back from a shown text to its ID. The comparison is exact, and when two topics share a
// text the earlier one in the file wins.
void Dialog::reverseQueryTopic(const std::string& myQuery2) {
  q = 0;
  if (!topicList || !topicList->document_element()) return;
  for (const pugi::xml_node t : topicList->document_element().children("topic")) {
    ++q;
    if (myQuery2 == t.child("text").child_value()) {
      tempString1 = t.child("ID").child_value();
      return;
    }
  }
}

// Runs in the constructor, before any load starts, so the record to open at is fixed by the time
// the last picture arrives. An unknown speaker leaves sequenceNum and openedAt as they were.
void Dialog::runOpeningRules() {
  if (!dialog::speakerById(NPCID)) return;
  sequenceNum = dialog::openingRecord(NPCID, myNPC, myString, myPlayer, myItem, myDialogSubject,
                                      [this] { return runtime.random.next(); });
  openedAt = sequenceNum;
}

}  // namespace sv
