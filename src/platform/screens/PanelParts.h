// Finding the named parts of a built screen at any depth, for whoever writes
// into a screen that may not be up (the clock, the needs). A screen that is
// not up, or lacks the part, is skipped quietly: the values stay in the
// game's records and show when the screen is next built.
#pragma once
#include <string>
#include <string_view>

#include "platform/display/DisplayObject.h"
#include "platform/text/TextField.h"

namespace sv::panel_parts {

// The first part of that name below `holder`, nearer levels first.
inline DisplayObject* find(const DisplayObject* holder, std::string_view name) {
  if (!holder) return nullptr;
  if (DisplayObject* direct = holder->findChild(name)) return direct;
  for (int n = 0; n < holder->numChildren(); ++n)
    if (DisplayObject* deeper = find(holder->childAt(n), name)) return deeper;
  return nullptr;
}

inline void setText(const DisplayObject* holder, std::string_view name, const std::string& text) {
  if (auto* field = dynamic_cast<TextField*>(find(holder, name))) field->setText(text);
}

inline void setVisible(const DisplayObject* holder, std::string_view name, bool visible) {
  if (DisplayObject* part = find(holder, name)) part->visible = visible;
}

}  // namespace sv::panel_parts
