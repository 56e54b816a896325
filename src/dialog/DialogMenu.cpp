// The subject menu: up to eight titles from the speaker's row and the
// conversation's flags, the highlight by pointer and Right arrow, and the
// choice by press or Enter.
#include <string>
#include <string_view>

#include "dialog/Dialog.h"
#include "dialog/SubjectEffects.h"
#include "platform/core/Log.h"
#include "platform/display/Stage.h"
#include "platform/text/TextField.h"

namespace sv {
namespace {

constexpr std::uint32_t kTitleColour = 0xff000000;
constexpr std::uint32_t kHighlightColour = 0xff006482;
// The entry of a Goodbye the menu offers because nothing else could be
// chosen and the file has no parting line: choosing it closes the talk.
constexpr int kCloseEntry = dialog::kClosing;

int titleNumber(const PointerEvent& event) {
  const DisplayObject* t = event.currentTarget;
  if (!t || t->name.size() != 6 || t->name.rfind("title", 0) != 0) return 0;
  const int n = t->name[5] - '0';
  return n >= 1 && n <= 8 ? n : 0;
}

}  // namespace

void Dialog::setTitleColour(int title, std::uint32_t colour) {
  if (TextField* t = titleText(title)) t->setColor(colour);
}

void Dialog::populateDialogSubject() {
  // 1. A status line that cannot be read shows nothing, not the last text looked up.
  statusText->setText(topicText("tapChoice"));
  // 2-3.
  for (int n = 1; n <= 8; ++n)
    if (TextField* t = titleText(n)) t->setText("");
  dialogSubjectArray.fill(0);
  // 4.
  counter = 0;
  if (const dialog::SubjectRow* row = dialog::subjectRowOf(myNPC)) {
    for (const char* id : row->slots) {
      const bool* flag = myDialogSubject.flag(id);
      if (!flag || !*flag) continue;
      // A subject whose title cannot be read (a damaged topic list) could
      // never be chosen: it takes no place. Goodbye keeps its own word.
      topicText(id);
      if (tempString1.empty() && std::string_view(id) == "sGoodbye") tempString1 = dialog::kSubjects[0].title;
      if (tempString1.empty()) continue;
      const std::string title = tempString1;
      ++counter;
      if (counter <= 8) assignDialogSubject(id, counter);
      if (dialog::choiceSubject(id)) {
        if (!topicText("makeChoice").empty()) statusText->setText(tempString1);
      }
      if (counter <= 8)
        if (TextField* t = titleText(counter)) t->setText(title);
    }
  }
  // A menu with nothing in it would hold the player for good: it offers
  // Goodbye, which leads to the parting line where the file has one and
  // closes the conversation where it has none.
  if (counter == 0) {
    tempString1 = "Goodbye";
    queryTopic("sGoodbye");
    if (TextField* t = titleText(1)) t->setText(tempString1);
    assignDialogSubject("sGoodbye", 1);
    if (dialogSubjectArray[0] == 0) dialogSubjectArray[0] = kCloseEntry;
    log::line("dialog: " + myNPC + " had no subject to offer at " + std::to_string(sequenceNum) + "; Goodbye offered");
  }
  // 5.
  if (highlightSubject >= 1 && highlightSubject <= 8) setTitleColour(highlightSubject, kTitleColour);
  highlightSubject = 1;
  setTitleColour(1, kHighlightColour);
}

void Dialog::assignDialogSubject(const std::string& subjectID, int position) {
  if (position < 1 || position > 8) return;
  dialogSubjectArray[static_cast<std::size_t>(position - 1)] = 0;
  for (const dialog::Record& r : dialogFile.records)
    if (r.character == "Avatar" && r.topic == subjectID) {
      dialogSubjectArray[static_cast<std::size_t>(position - 1)] = r.seq;
      return;
    }
}

void Dialog::setSubjectYellow(const PointerEvent& event) {
  if (weExitNow) return;
  const int n = titleNumber(event);
  if (n == 0 || n == highlightSubject) return;
  if (highlightSubject >= 1 && highlightSubject <= 8) setTitleColour(highlightSubject, kTitleColour);
  highlightSubject = n;
  setTitleColour(n, kHighlightColour);
}

void Dialog::highlightNext() {
  const int h = highlightSubject;
  if (h >= 1 && h <= 8) setTitleColour(h, kTitleColour);
  if (h >= 1 && h <= 7 && dialogSubjectArray[static_cast<std::size_t>(h)] != 0)
    highlightSubject = h + 1;
  else
    highlightSubject = 1;
  setTitleColour(highlightSubject, kHighlightColour);
}

void Dialog::chooseSubject(const PointerEvent& event) {
  if (weExitNow || !dialogSubjectPanel->visible) return;
  const int n = titleNumber(event);
  if (n != 0) chooseTitle(n);
}

void Dialog::chooseTitle(int title) {
  if (weExitNow || title < 1 || title > 8) return;
  TextField* t = titleText(title);
  // A blank title names no subject: nothing happens and the menu stays.
  if (!t || t->text().empty()) return;
  // 1.
  tempString2 = t->text();
  sequenceNum = dialogSubjectArray[static_cast<std::size_t>(title - 1)];
  if (sequenceNum == kCloseEntry) {
    teardown();
    return;
  }
  // 2. A title the topic list does not hold (Goodbye's own word) names no effect.
  tempString1.clear();
  reverseQueryTopic(tempString2);
  // 3.
  chooseSubjectNow();
}

void Dialog::chooseSubjectNow() {
  const dialog::SubjectResult result = dialog::applySubject(tempString1, sequenceNum, myPlayer, myItem, myDialogSubject,
                                                            [this] { return runtime.random.next(); });
  if (result.refused) {
    // Turned down for want of cash: say so and leave the menu up.
    if (uiTextList && uiTextList->document_element())
      for (const pugi::xml_node r : uiTextList->document_element().children())
        if (std::string_view(r.child("ID").child_value()) == "coachNoFee")
          statusText->setText(r.child("text").child_value());
    return;
  }
  sequenceNum = result.seq;
  runDialog();
  if (weExitNow) return;
  runtime.stage->setFocus(dialogSequencePanel);
}

}  // namespace sv
