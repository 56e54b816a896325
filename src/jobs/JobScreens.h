// What the work, class and promotion screens share: the slides, parts found
// by name anywhere in the screen, pointer wiring that never outlives the game,
// and the schedules' progress, bonus buttons, direction pad and keys.
#pragma once
#include <array>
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

// The progress icon for `done` of `whole`; an empty icon when there is no whole.
void showShare(SVGainwright& game, int done, int whole);

// The dashboard's direction pad, for a player who uses it: hidden while a
// schedule is up, shown again when it goes.
void showDirectionPad(SVGainwright& game, bool visible);

// The four skill bonus buttons of a schedule, answered by Left, Up, Down and Right.
inline constexpr std::array<const char*, 4> kBonusButtons{"skillBonus1", "skillBonus2", "skillBonus3", "skillBonus4"};
bool bonusShown(DisplayObject* screen);  // any of the four: one is there to take
void hideBonuses(DisplayObject* screen);
void offerBonus(SVGainwright& game, DisplayObject* screen);  // one of the four, drawn at random
void wireBonuses(SVGainwright& game, DisplayObject* screen, const char* handler, Press method);
void unwireBonuses(DisplayObject* screen, const char* handler);
// A key of a schedule other than Enter and Space: an arrow takes its bonus
// when that button is shown; any other key answers with the stop hint.
void bonusKey(SVGainwright& game, DisplayObject* screen, int code, void (SVGainwright::*take)());

// The skill area: title, bar (fill of `share` x 300 pixels) and value.
void writeSkill(DisplayObject* screen, const std::string& title, double share, const std::string& value);
// "250000(25%)" for 250000 skill points.
std::string skillValueText(std::int32_t points);

}  // namespace sv::job_screens
