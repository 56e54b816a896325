// The answers the tile finders give: a target, an icon into picture 11 and a
// status text looked up by ID. The text ID comes second so that the content
// audit finds it.
#pragma once
#include <string>

#include "engine/SVGainwright.h"

namespace sv::cursor_answers {

inline void answer(SVGainwright& g, void (SVGainwright::*lookup)(const std::string&), const char* textID, int target,
                   const char* icon, const std::string& amount) {
  g.currentTarget = target;
  if (g.frameBD[11]) g.showFrame(11, icon);
  g.tempString1.clear();
  (g.*lookup)(textID);
  g.writeCursorStatus(amount);
  g.cursorDecided = true;
}
inline void sayUI(SVGainwright& g, const char* textID, int target, const char* icon, const std::string& amount = {}) {
  answer(g, &SVGainwright::queryUIText, textID, target, icon, amount);
}
inline void sayJob(SVGainwright& g, const char* textID, int target, const char* icon, const std::string& amount = {}) {
  answer(g, &SVGainwright::queryJob, textID, target, icon, amount);
}
inline void refuseUI(SVGainwright& g, const char* textID) { sayUI(g, textID, 0, "pObstacle"); }
inline void refuseJob(SVGainwright& g, const char* textID) { sayJob(g, textID, 0, "pObstacle"); }
inline void obstacle(SVGainwright& g) {
  g.showObstacle();
  g.cursorDecided = true;
}
inline void bystander(SVGainwright& g) {
  g.showGenericNPC();
  g.cursorDecided = true;
}
// A conversation cannot start over a running activity (a wait, a meal, a
// workout): the person is named, but nothing is offered until it ends.
inline void talkTo(SVGainwright& g, const char* jobTextID, int character) {
  if (g.activity != 0) return refuseUI(g, "talkBusyUI");
  sayJob(g, jobTextID, 10000 + character, "pShow");
}

}  // namespace sv::cursor_answers
