// What the home's four screens share: the slide in, lookups of named parts,
// pointer wiring that never outlives the game, and the slot texts.
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/SVGainwright.h"

namespace sv::home_screens {

using Holder = std::shared_ptr<DisplayObject> SVGainwright::*;
using Step = std::function<void(SVGainwright&)>;
using Press = void (SVGainwright::*)(const PointerEvent&);

// Puts the screen on top of the stage at x -1280 and slides it to 0 in 0.5 s;
// `ready` runs at the end only while `holder` still holds this very screen.
void slideIn(SVGainwright& game, const std::shared_ptr<DisplayObject>& screen, Holder holder, Step ready);
// Runs `step` at the next turn of the timers, after the event being handled has
// finished bubbling; dropped when the game is gone.
void later(SVGainwright& game, Step step);
// Stops its tweens, takes it off the stage and empties the holder.
void takeDown(SVGainwright& game, Holder holder);

void setText(DisplayObject* screen, const std::string& child, const std::string& text);
std::string textOf(DisplayObject* screen, const std::string& child);
void show(DisplayObject* screen, const std::string& child, bool visible);
bool shown(DisplayObject* screen, const std::string& child);
void light(DisplayObject* screen, const std::string& child, const ColorTransform& color);

void onPress(SVGainwright& game, DisplayObject* screen, const std::string& child, const char* handler, Press method);
void offPress(DisplayObject* screen, const std::string& child, const char* handler);
// The stage key handler runKeyboardUI, and the focus on the screen.
void addKeys(SVGainwright& game, DisplayObject* focus);
void removeKeys(SVGainwright& game, DisplayObject* screen);

// The number at the end of a child's name: "item7" -> 7; 0 when it has none.
int numberOf(const PointerEvent& event, const std::string& stem);

}  // namespace sv::home_screens
