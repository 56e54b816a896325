/*
 * Supplies the looks that layouts refer to by style name. A Theme starts with the built-in values,
 * and fromFile edits such a copy in place, one attribute at a time, so a value the file leaves out
 * or gets wrong stays built-in. The same name lookups serve the const accessors and the loader.
 * applyButtonLook works later, on a button already built, and finds its parts by name.
 */
#include "platform/screens/Theme.h"

#include <cstring>
#include <filesystem>

#include "platform/core/Log.h"
#include "platform/display/DisplayObject.h"
#include "platform/screens/XmlValues.h"
#include "platform/text/TextField.h"

namespace sv {
namespace {

using screens_detail::AttributeReader;
using screens_detail::XmlFile;

constexpr std::uint32_t kInk = 0xff1e2a3a;        // near-black text
constexpr std::uint32_t kDeepTeal = 0xff125f78;   // frames
constexpr std::uint32_t kTeal = 0xff0d4c53;       // primary buttons: white reads on it lit or not
constexpr std::uint32_t kTealGrey = 0xffa9c3c4;   // secondary buttons
constexpr std::uint32_t kPaper = 0xfff4efe4;
constexpr std::uint32_t kSlotPaper = 0xffe6dcc8;  // a shade under the panel, so slots read as wells

TextStyle makeText(int size, bool bold, std::uint32_t color) {
  TextStyle s;
  s.size = size;
  s.bold = bold;
  s.color = color;
  return s;
}

// Limits a corner radius given in the theme file; layouts apply a limit of their own.
constexpr int kMaxSide = 4096;

// Serves shape styles and button backgrounds alike. Values the element does not mention keep what
// look held on entry.
void readShape(AttributeReader& in, ShapeLook& look) {
  in.color("fill", look.fill);
  in.opacity("fillAlpha", look.fill);
  in.color("border", look.border);
  in.integer("borderWidth", look.borderWidth, 0, 64);
  in.integer("radius", look.radius, 0, kMaxSide);
  // A border given a width but no colour would otherwise stay invisible.
  if (look.borderWidth > 0 && (look.border >> 24) == 0) look.border |= 0xff000000u;
}

void readText(AttributeReader& in, TextStyle& style) {
  in.integer("size", style.size, 1, 512);
  in.color("color", style.color);
  in.flag("bold", style.bold);
}

// One lookup for the const accessors and the loader that fills them in.
template <class T>
auto shapeOf(T& t, std::string_view style) -> decltype(&t.panel) {
  // The return type follows T, so a const Theme gives a pointer to const and the loader's own
  // Theme gives a writable one.
  if (style == "panel") return &t.panel;
  if (style == "dim") return &t.dim;
  if (style == "slot") return &t.slot;
  if (style == "plain") return &t.plain;
  return nullptr;
}

template <class T>
auto textOf(T& t, std::string_view style) -> decltype(&t.title) {
  if (style == "title") return &t.title;
  if (style == "body") return &t.body;
  if (style == "small") return &t.small;
  if (style == "button") return &t.button;
  return nullptr;
}

template <class T>
auto buttonOf(T& t, std::string_view style) -> decltype(&t.primary) {
  if (style == "primary") return &t.primary;
  if (style == "secondary") return &t.secondary;
  return nullptr;
}

}  // namespace

// The braces hold fill, border, border width and radius in that order. withAlpha turns 0.95 into
// 242, which makes the panel's fill 0xF2F4EFE4, and 0.55 into 140, which makes dim 0x8C000000.
Theme::Theme()
    : panel{screens_detail::withAlpha(kPaper, 0.95), kDeepTeal, 2, 12},
      dim{screens_detail::withAlpha(0xff000000, 0.55), 0, 0, 0},
      slot{kSlotPaper, kDeepTeal, 2, 6},
      plain{kPaper, 0, 0, 0},
      title(makeText(28, true, kInk)),
      body(makeText(18, false, kInk)),
      small(makeText(14, false, kInk)),
      button(makeText(20, true, 0xffffffff)),
      primary{{kTeal, 0, 0, 10}, 0xffffffff},
      secondary{{kTealGrey, 0, 0, 10}, kInk} {}

// The pointers from these three lookups lead into this Theme and last only as long as it does.
const ShapeLook* Theme::shapeStyle(std::string_view style) const { return shapeOf(*this, style); }
const TextStyle* Theme::textStyle(std::string_view style) const { return textOf(*this, style); }
const ButtonLook* Theme::buttonStyle(std::string_view style) const { return buttonOf(*this, style); }

Theme Theme::fromFile(const std::string& path, bool* unread) {
  Theme theme;
  // Cleared first, so a value left over in the caller's variable cannot pass for a failure.
  if (unread) *unread = false;
  if (!std::filesystem::exists(path)) {
    log::line("screens: no theme at " + path + ", using the built-in look");
    if (unread) *unread = true;
    return theme;
  }
  XmlFile file;
  std::string error;
  pugi::xml_node root;
  if (file.load(path, error)) root = file.root(error);
  // load() and root() set the error themselves when they give no root; only a root with the wrong
  // name needs a message made here.
  if (!root || std::strcmp(root.name(), "theme") != 0) {
    if (root) error = file.where(root) + ": the root should be <theme>";
    log::line("screens: theme " + error + "; using the built-in look");
    if (unread) *unread = true;
    return theme;
  }

  // The file is edited as plain values, so every problem stays local to the
  // value it is in.
  for (pugi::xml_node node : root.children()) {
    if (node.type() != pugi::node_element) continue;
    AttributeReader in(file, node);
    const std::string kind = node.name();
    if (kind == "shape" || kind == "text" || kind == "button") {
      const std::string style = in.text("style").value_or("");
      if (kind == "shape" && shapeOf(theme, style)) {
        // Writes straight into theme, so when two elements name the same style, the later one wins
        // value by value.
        readShape(in, *shapeOf(theme, style));
      } else if (kind == "text" && textOf(theme, style)) {
        readText(in, *textOf(theme, style));
      } else if (kind == "button" && buttonOf(theme, style)) {
        readShape(in, buttonOf(theme, style)->background);
        in.color("labelColor", buttonOf(theme, style)->labelColor);
      } else {
        in.complain("no " + kind + " style \"" + style + "\", element ignored");
        // Passes over finish(), so the attributes of an ignored element do not add log lines of
        // their own.
        continue;
      }
    } else if (kind == "slot") {
      in.integer("size", theme.slotSize, 8, 1024);
      in.integer("iconSize", theme.slotIconSize, 1, 1024);
    } else {
      in.complain("unknown theme element, ignored");
      continue;
    }
    in.finish();
  }
  return theme;
}

// A part that is absent or of another type is left alone, since dynamic_cast then gives null. The
// corner radius stays as the button was built.
void applyButtonLook(DisplayObject& button, const ButtonLook& look) {
  if (auto* background = dynamic_cast<Shape*>(button.findChild("background"))) {
    background->fillColor = look.background.fill;
    background->borderColor = look.background.border;
    background->borderWidth = look.background.borderWidth;
  }
  if (auto* label = dynamic_cast<TextField*>(button.findChild("label"))) {
    // Changes a copy of the label's present style, so its size, weight and alignment survive the
    // new colour.
    TextStyle style = label->style();
    style.color = look.labelColor;
    label->setStyle(style);
  }
}

}  // namespace sv
