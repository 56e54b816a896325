#pragma once
// The conversation screen: one talk between the player and one speaker,
// played record by record from the speaker's dialog file. It is its own
// object, made for one conversation and dropped when it closes; it touches
// the Player and Item records in place and nothing else of the game.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "character/Item.h"
#include "character/Player.h"
#include "dialog/DialogData.h"
#include "dialog/DialogFile.h"
#include "dialog/DialogSubject.h"
#include "platform/display/DisplayObject.h"
#include "platform/picture/Picture.h"
#include "platform/runtime/Runtime.h"

namespace sv {

class TextField;

class Dialog : public std::enable_shared_from_this<Dialog> {
 public:
  // Made and started in one go: the set-up and opening rules, then the first load.
  static std::shared_ptr<Dialog> create(Runtime& runtime, int yourNPC, DialogSubject& yourDialogSubject,
                                        Player& yourPlayer, Item& yourItem, const pugi::xml_document* yourList,
                                        std::string yourString, bool yourSoundOn, bool yourMobile);
  Dialog(Runtime& runtime, int yourNPC, DialogSubject& yourDialogSubject, Player& yourPlayer, Item& yourItem,
         const pugi::xml_document* yourList, std::string yourString, bool yourSoundOn, bool yourMobile);
  ~Dialog();
  Dialog(const Dialog&) = delete;
  Dialog& operator=(const Dialog&) = delete;

  Runtime& runtime;

  // The screen's clip ("Dialog" layout) and the children the game reaches.
  std::shared_ptr<DisplayObject> clip;
  DisplayObject* scene = nullptr;
  DisplayObject* dialogSequencePanel = nullptr;
  DisplayObject* dialogSubjectPanel = nullptr;
  DisplayObject* NPCReaction = nullptr;
  DisplayObject* myReaction = nullptr;
  TextField* dialogText = nullptr;
  TextField* NPCText = nullptr;
  TextField* playerNameText = nullptr;
  TextField* NPCPerceptionText = nullptr;
  TextField* statusText = nullptr;

  // "exitDialog": called once, as the last step of the teardown.
  std::function<void()> onExitDialog;
  // The UI texts, for the one line the screen says of its own when a file fails.
  const pugi::xml_document* uiTextList = nullptr;

  // Constructor arguments.
  int NPCID = 0;
  DialogSubject& myDialogSubject;
  Player& myPlayer;
  Item& myItem;
  const pugi::xml_document* layoutList = nullptr;
  std::string myString;  // the opening cue
  bool soundOn = true;
  bool mobileVersion = false;

  // Working fields.
  std::string myNPC = "???";
  int sequenceNum = 1;
  int openedAt = 0;  // the record the opening rules chose
  bool getPlayerChoice = false;
  bool weExitNow = false;
  int highlightSubject = 0;
  std::array<int, 8> dialogSubjectArray{};
  int counter = 0;
  int NPCIDTemp = 0;
  std::string pngString;
  LoadHandle pngLoader;
  std::string tempString, tempString1, tempString2, tempString3;
  int i = 0, j = 0, k = 0, l = 0, q = 0;
  std::unique_ptr<pugi::xml_document> topicList;
  bool topicListParsed = false;
  dialog::ParsedFile dialogFile;  // the speaker's records, once loaded

  // Pictures.
  std::shared_ptr<Picture> frame1BD, frame2BD, frame3BD, avatarBD, npcBD, progressBD;
  std::shared_ptr<Bitmap> frame1Bitmap, frame2Bitmap, frame3Bitmap;
  Rect avatarRect{0, 0, 200, 186}, spriteARect{0, 0, 1000, 400}, reactionRect{0, 0, 70, 100};
  Point avatarPoint{0, 0};

  // The overlay of "flashback" and "encounter" while one is up; it lives on the stage.
  std::weak_ptr<DisplayObject> visionPanel;

  // Loading chain.
  void loadTopicXMLData(const std::string& text);
  void loadDialogXMLData(const std::string& text);
  void loadPNG();
  void onPNGDataLoad(std::shared_ptr<Picture> picture);

  // Input.
  void runKeyboardPress(int keyCode);
  void nextDialog(const PointerEvent& event);
  void nextDialogNow();

  // Sequence runner, faces, sounds, reactions.
  void runDialog();
  void runAvaExpression(const std::string& face);
  void runNPCExpression(const std::string& expression1);
  void runNPCSpecial(const std::string& expression2);
  void playSoundFX(const std::string& soundFXString);
  // The overlay's own end; it belongs to the stage and may outlive the screen.
  static void closeVision(const std::shared_ptr<DisplayObject>& panel);
  void decideReaction(const std::string& reactionString, const std::string& charString);
  void positiveNPCReaction(const std::string& NPC1String, int reaction1);
  void negativeNPCReaction(const std::string& NPC2String, int reaction2);
  void writeNPCPerception();

  // Topic lookups: the result into tempString1; a miss leaves it.
  void queryTopic(const std::string& myQuery1);
  void reverseQueryTopic(const std::string& myQuery2);
  // The text of a Topic ID, also in tempString1; empty when the list lacks it,
  // so a damaged list shows nothing rather than the last text looked up.
  const std::string& topicText(const std::string& id);

  // Subject menu.
  void populateDialogSubject();
  void assignDialogSubject(const std::string& subjectID, int position);
  void chooseSubject(const PointerEvent& event);
  void setSubjectYellow(const PointerEvent& event);
  void chooseTitle(int title);  // a press on title n, or Enter on the highlighted one
  void highlightNext();         // Right arrow
  void chooseSubjectNow();

  // The opening: which record comes first and which subjects are offered.
  void runOpeningRules();

  // True from the first record shown on; before that no input acts.
  bool running() const { return running_; }
  // The record whose seq is n, or nullptr.
  const dialog::Record* recordWithSeq(int n) const;

 private:
  void start();  // handlers and the first load; needs the screen shared
  void teardown();
  void showSilence();  // the file could not be read: one line, and the next advance closes
  void setTitleColour(int title, std::uint32_t colour);
  TextField* titleText(int title) const;
  DisplayObject* titleClip(int title) const;
  void startLoad(const std::string& path, bool picture);

  std::shared_ptr<int> alive_ = std::make_shared<int>(0);  // owner of every load and late callback
  bool running_ = false;
  bool silent_ = false;
  std::uint64_t faceSerial_ = 0;  // faces drawn or asked for; a late sheet draws only if still the last
};

}  // namespace sv
