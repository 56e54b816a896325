// What the work, class and promotion screens share: the slides, parts found
// by name anywhere in the screen, and pointer wiring that never outlives the game.
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/SVGainwright.h"

namespace sv::job_screens {

using Holder = std::shared_ptr<DisplayObject> SVGainwright::*;
using Press = void (SVGainwright::*)(const PointerEvent&);
using Step = std::function<void(SVGainwright&)>;

// On top of the stage at x -1280, sliding to 0 in 0.5 s; live at once.
void slideIn(SVGainwright& game, const std::shared_ptr<DisplayObject>& screen, bool easeOut = false);
// Slides the screen in `holder` to x 1280 in 0.5 s; `done` runs at the end
// only while `holder` still holds that very screen.
void slideOut(SVGainwright& game, Holder holder, Step done);
// Takes the screen in `holder` off the stage and empties it.
void takeDown(SVGainwright& game, Holder holder);

DisplayObject* part(DisplayObject* screen, const std::string& name);
void setText(DisplayObject* screen, const std::string& name, const std::string& text);
std::string textOf(DisplayObject* screen, const std::string& name);
void show(DisplayObject* screen, const std::string& name, bool visible);
bool shown(DisplayObject* screen, const std::string& name);

void onPress(SVGainwright& game, DisplayObject* screen, const std::string& name, const char* handler, Press method);
void offPress(DisplayObject* screen, const std::string& name, const char* handler);

// The skill area: title, bar (fill of `share` x 300 pixels) and value.
void writeSkill(DisplayObject* screen, const std::string& title, double share, const std::string& value);
// "250000(25%)" for 250000 skill points.
std::string skillValueText(std::int32_t points);

}  // namespace sv::job_screens
