#pragma once
// What the load and save screens share: the same clip children, the slide in,
// the portraits, the summaries' look, the wiring and the teardown.
#include <memory>
#include <string>

#include "engine/SVGainwright.h"

namespace sv::slot_screens {

constexpr int kSlots = 3;
constexpr int kPortrait = 80;  // the portrait regions of the interface sheet are 80 x 80

using ScreenStep = void (*)(SVGainwright&);
using PointerMethod = void (SVGainwright::*)(const PointerEvent&);

// Puts the clip on the stage at x -1280, slides it in over 0.5 s and runs
// `ready` at the end if the same clip is still open; makes the portraits.
void open(SVGainwright& game, const std::shared_ptr<DisplayObject>& screen, ScreenStep ready);
void setText(DisplayObject* screen, const std::string& childName, const std::string& text);
// The "Empty slot" lines of unused slots; the texts over a card let presses through to it.
void showSummaries(SVGainwright& game, DisplayObject& screen);
void wire(SVGainwright& game, DisplayObject& screen, const char* slotHandler, PointerMethod onSlot,
          const char* closeHandler, PointerMethod onClose);
void light(DisplayObject* screen, int slot, const ColorTransform& color);  // slot outside 1-3: nothing
int slotOf(const PointerEvent& event);                                     // 1-3 from "slot1".."slot3", else 0
// Unwires and drops the screen, its portraits and the highlight; panel stays.
void close(SVGainwright& game, std::shared_ptr<DisplayObject>& screen, const char* slotHandler,
           const char* closeHandler);

}  // namespace sv::slot_screens
