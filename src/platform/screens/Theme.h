#pragma once
// The one look every screen shares. Layouts name a style ("panel", "title",
// "primary") and get these values; attributes in a layout override them one
// by one. assets/screens/Theme.xml may replace any value:
//
//   <theme>
//     <shape style="panel|dim|slot|plain" fill="#RRGGBB" fillAlpha="0.95"
//            border="#RRGGBB" borderWidth="2" radius="12"/>
//     <text style="title|body|small|button" size="28" color="#RRGGBB" bold="true"/>
//     <button style="primary|secondary" fill="#RRGGBB" fillAlpha="1" border="#RRGGBB"
//             borderWidth="0" radius="10" labelColor="#RRGGBB"/>
//     <slot size="72" iconSize="64"/>
//   </theme>
//
// A missing file, or any part of it that is malformed, leaves the built-in
// value in place (and says so in the log).
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/text/TextField.h"

namespace sv {

class DisplayObject;

// How a Shape is filled and framed. Colours are 0xAARRGGBB.
struct ShapeLook {
  std::uint32_t fill = 0xff000000;
  std::uint32_t border = 0;
  int borderWidth = 0;
  int radius = 0;

  bool operator==(const ShapeLook&) const = default;
};

struct ButtonLook {
  ShapeLook background;
  std::uint32_t labelColor = 0xffffffff;

  bool operator==(const ButtonLook&) const = default;
};

class Theme {
 public:
  Theme();  // the built-in look

  // The built-in look with whatever `path` overrides. Never fails: problems
  // are logged and the built-in values kept. `unread`, when given, is set
  // when the file is missing or is no theme at all.
  static Theme fromFile(const std::string& path, bool* unread = nullptr);

  // Looks by style name; nullptr for a style we do not have.
  const ShapeLook* shapeStyle(std::string_view style) const;
  const TextStyle* textStyle(std::string_view style) const;
  const ButtonLook* buttonStyle(std::string_view style) const;

  ShapeLook panel;      // warm paper with a deep teal frame
  ShapeLook dim;        // darkens the world behind a full-screen panel
  ShapeLook slot;       // the framed square of an inventory slot
  ShapeLook plain;      // an unframed rectangle, to be coloured by the layout
  TextStyle title;
  TextStyle body;
  TextStyle small;
  TextStyle button;     // button labels; each button look sets the colour
  ButtonLook primary;
  ButtonLook secondary;
  int slotSize = 72;      // side of a slot square
  int slotIconSize = 64;  // the icon size a slot centres
};

// Gives a layout's <button> (its "background" shape and "label" field) the
// look of a button style. A row of choices shows the one in force as
// primary and the others as secondary: both read, unlike a faded button.
void applyButtonLook(DisplayObject& button, const ButtonLook& look);

}  // namespace sv
