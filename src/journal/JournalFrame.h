// What the seven journal screens share: their table, the slide in, the tab
// row and the way back to play.
#pragma once
#include <array>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/SVGainwright.h"

namespace sv::journal {

constexpr int kScreens = 7;

struct ScreenInfo {
  int panel;
  const char* clipClass;
  std::shared_ptr<DisplayObject> SVGainwright::*clip;
  void (SVGainwright::*open)();
  void (SVGainwright::*ready)();
  void (SVGainwright::*teardown)();
  const char* tab;  // this screen's button in every tab row
};

// In Tab order: checklist, relationships, statistics, skills, news, documents, help.
const std::array<ScreenInfo, kScreens>& screens();
// The index of a journal panel code in that order, or -1.
int indexOf(int panel);
// The pointer handler of the button on screen `from` that leads to `to`
// (kScreens for the close button); nullptr for a screen's own tab.
const char* handlerName(int from, int to);

// The shared opening: panel set, the clip made and slid in from the left; the
// screen's completion step runs once it lands, if it is still the one up.
// Null when the layout is missing (the player is then back in play).
DisplayObject* open(SVGainwright& game, int index);
// The shared part of the completion: the tabs of the other screens, the close
// button, the keys, the focus. The screen's own controls come first.
void wire(SVGainwright& game, int index);
// A pointer handler that calls a method of the game while its screen takes input.
void listen(SVGainwright& game, DisplayObject* control, const char* name,
            void (SVGainwright::*method)(const PointerEvent&));
// The shared teardown: the listeners it added (and the screen's own, by
// handler name on child name), the clip gone. Panel and canvas are the caller's.
void close(SVGainwright& game, int index, std::initializer_list<std::pair<const char*, const char*>> ownControls = {});

DisplayObject* part(const DisplayObject* clip, std::string_view name);
void setText(const DisplayObject* clip, std::string_view name, const std::string& text);
// A bar's slider set to that width.
void setBar(const DisplayObject* clip, std::string_view barName, double width);
void pageTurn(SVGainwright& game);

// The relationship details of one character (Character texts by ID).
std::vector<std::string> profileIDs(const Player& p, int code);
std::string progressID(const Player& p, int code);  // "" for the single blank
const char* tierID(int value);                      // 1-100
// The Journal IDs of a held document's note, line by line.
std::vector<std::string> noteLines(const Player& p, int code);

}  // namespace sv::journal
