#pragma once
// Screens laid out by hand in XML and built into display trees by class name.
//
// Files, below the assets folder:
//   screens/<ClassName>.xml   one layout per class
//   screens/Theme.xml         the shared look (see Theme.h)
//   png/<ClassName>.png       editor-made bitmaps, by class name
//
// A layout is one root <clip class="StorePanel" width="1280" height="720">
// holding elements; only <clip> nests. Every element takes
//   name x y w h alpha visible mouseChildren mouseEnabled
// (x, y relative to the parent; w, h in pixels; alpha 0..1; booleans
// true/false). The kinds:
//
//   <shape style="panel|dim|slot|plain" fill="#RRGGBB" fillAlpha="0.95"
//          border="#RRGGBB" borderWidth="2" radius="12"/>
//       A Shape of w x h. The style gives the theme's look; each attribute
//       overrides one value (a new fill keeps the style's opacity).
//   <text style="title|body|small|button" size="18" color="#RRGGBB" bold="true"
//         align="left|center|right" wrap="true">Line one&#10;line two</text>
//       A TextField; the text is the element's content or its text="..."
//       attribute. Without w it is as wide as its text, without h as tall.
//       It takes no presses, which reach whatever lies beneath it, unless
//       it is one the player clicks: mouseEnabled="true".
//   <input style="body" maxChars="16" text="..."/>
//       An EditableTextField (the same attributes as <text>).
//   <bitmap picture="AdBD" smoothing="true"/>
//       A Bitmap showing bitmap("AdBD"), stretched to w x h when given (one
//       of them alone scales both sides alike). No picture: an empty holder.
//   <button label="Start game" style="primary|secondary"/>
//       A clip of w x h with a rounded Shape "background" and a centred
//       TextField "label". mouseChildren is false, so presses report the
//       button itself.
//   <slot/>
//       A clip with the theme's framed square "background" (72 x 72 unless
//       w/h say otherwise) and an empty Bitmap "icon" placed so that an icon
//       of the theme's icon size sits in the middle.
//   <clip>...</clip>
//       A container for nested elements.
//
// Names are looked up one level at a time (DisplayObject::child), so the same
// name may appear under different parents. Anything malformed is logged with
// the file, line and element; a bad value falls back to its default and an
// unknown element is skipped. Only a file that is not well-formed XML, or
// whose root is not <clip>, yields no clip at all.
#include <cstddef>
#include <initializer_list>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/DamagedFiles.h"
#include "platform/display/DisplayObject.h"
#include "platform/picture/Picture.h"
#include "platform/screens/Theme.h"

namespace sv {

namespace screens_detail {
struct Layout;
}

class ScreenLibrary {
 public:
  // A layout, bitmap or theme that cannot be read is reported to `damaged`, when given.
  explicit ScreenLibrary(std::string assetsRoot, DamagedFiles* damaged = nullptr);
  ~ScreenLibrary();
  ScreenLibrary(const ScreenLibrary&) = delete;
  ScreenLibrary& operator=(const ScreenLibrary&) = delete;

  // A fresh tree on every call. nullptr (and a log line) for a class with no
  // layout or a layout that cannot be read.
  std::shared_ptr<DisplayObject> createClip(const std::string& className);

  // An editor-made bitmap, loaded once and shared. A missing or unreadable
  // one is logged once and stands in as a 64 x 64 magenta checker, so play
  // goes on and the gap is plain to see.
  std::shared_ptr<Picture> bitmap(const std::string& className);

  // Drops the read bitmaps that nothing outside the library holds any more
  // (no screen shows them), except those named in `keep`; the next bitmap()
  // reads such a one again. A shown one stays, held by its Bitmap. Missing
  // ones keep their placeholder, so they are not logged again. How many went.
  std::size_t releaseUnused(std::initializer_list<std::string_view> keep = {});

  bool hasClip(const std::string& className) const;

  // Dotted paths of every named node the class's clip has, such as "slot1"
  // and "slot1.icon", parents before children. Nodes under an unnamed
  // container cannot be reached by path and are left out.
  std::vector<std::string> childNames(const std::string& className) const;

  const Theme& theme() const { return theme_; }

 private:
  // The parsed layout (cached), or nullptr after logging why not.
  std::shared_ptr<const screens_detail::Layout> layout(const std::string& className) const;

  std::string root_;
  DamagedFiles* damaged_;
  Theme theme_;
  mutable std::map<std::string, std::shared_ptr<const screens_detail::Layout>, std::less<>> layouts_;
  std::map<std::string, std::shared_ptr<Picture>, std::less<>> bitmaps_;
  std::set<std::string, std::less<>> placeholders_;  // names that showed the checker
};

}  // namespace sv
