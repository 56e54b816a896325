#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/picture/Picture.h"

namespace sv {

class DisplayObject;
class Stage;

enum class PointerEventType { Down, Up, Over, Out };

struct PointerEvent {
  PointerEventType type = PointerEventType::Down;
  DisplayObject* currentTarget = nullptr;  // the object whose listener runs
  DisplayObject* target = nullptr;         // the deepest object that was hit
  double stageX = 0;
  double stageY = 0;
};

using PointerHandler = std::function<void(const PointerEvent&)>;

// Asking a clip for a child its layout lacks is a programming error.
class MissingChildError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A node of the display tree. Every node can hold children; the kinds that
// draw something (bitmaps, shapes, text) override the *Own hooks.
//
// Objects are owned by shared_ptr: a parent holds its children, so removing a
// child from its parent releases it unless someone else keeps it.
class DisplayObject : public std::enable_shared_from_this<DisplayObject> {
 public:
  using Ptr = std::shared_ptr<DisplayObject>;

  DisplayObject() = default;
  virtual ~DisplayObject();
  DisplayObject(const DisplayObject&) = delete;
  DisplayObject& operator=(const DisplayObject&) = delete;

  std::string name;
  double x = 0;
  double y = 0;
  double alpha = 1.0;
  bool visible = true;
  bool mouseEnabled = true;   // false: this object itself is never hit
  bool mouseChildren = true;  // false: presses on children report this object

  // Held by value: later changes to the caller's copy do not reach the object.
  const ColorTransform& colorTransform() const { return colorTransform_; }
  void setColorTransform(const ColorTransform& ct) { colorTransform_ = ct; }

  // --- tree ---
  DisplayObject* parent() const { return parent_; }
  Stage* stage();
  // Adds on top. A child that already has a parent is moved; re-adding a child
  // of this object brings it to the top.
  DisplayObject& addChild(Ptr child);
  DisplayObject& addChildAt(Ptr child, int index);
  // Returns the child (so the caller may keep it). A non-child: nullptr.
  Ptr removeChild(DisplayObject& child);
  void removeFromParent();
  void removeAllChildren();
  int numChildren() const { return static_cast<int>(children_.size()); }
  DisplayObject* childAt(int index) const;
  int childIndex(const DisplayObject& child) const;  // -1 if not a child
  void setChildIndex(DisplayObject& child, int index);
  // A child that stays over every other: children added or moved later go
  // beneath it while it is still a child. Null lets go.
  void keepOnTop(const Ptr& child);
  bool contains(const DisplayObject* other) const;  // itself or a descendant

  // Lookup by instance name among the direct children (names repeat across
  // screens, so lookups never search the whole stage).
  DisplayObject* findChild(std::string_view childName) const;
  DisplayObject& child(std::string_view childName) const;  // throws MissingChildError
  // Told of every lookup that finds no such child, when set: the layout test
  // watches which names a screen is asked for that its clip lacks.
  static inline void (*missingChildWatch)(const DisplayObject& holder, std::string_view childName) = nullptr;
  template <class T>
  T& child(std::string_view childName) const {
    auto* p = dynamic_cast<T*>(&child(childName));
    if (!p) throw MissingChildError("child '" + std::string(childName) + "' of '" + name + "' has another kind");
    return *p;
  }
  // Dotted path of names below this object, such as "mainMenuPanel.startGameButton".
  DisplayObject* findPath(std::string_view dottedPath) const;

  // Counts removals from a parent; a tween started before a removal sees a
  // different count and dies without completing.
  std::uint64_t removalCount() const { return removalCount_; }

  // --- pointer listeners ---
  // Keyed by id: adding the same (type, id) twice registers it once.
  void addPointerListener(PointerEventType type, std::string id, PointerHandler handler);
  void removePointerListener(PointerEventType type, std::string_view id);
  bool hasPointerListener(PointerEventType type, std::string_view id) const;
  bool hasPointerListener(PointerEventType type) const;  // any id
  void removeAllPointerListeners();
  // Runs this object's listeners of the event's type (in the order added).
  void dispatchPointer(const PointerEvent& event);

  // --- geometry and drawing (local coordinates, x/y not applied) ---
  virtual Rect ownBounds() const { return {}; }
  virtual bool hitOwn(double localX, double localY) const;
  virtual void drawOwn(Picture& /*target*/, int /*originX*/, int /*originY*/, const ColorTransform& /*ct*/,
                       float /*alpha*/) const {}
  // Bounds of this object and its visible descendants, in its own coordinates.
  Rect bounds() const;

  // Draws this subtree with its top-left origin at (originX + x, originY + y).
  void render(Picture& target, int originX, int originY, const ColorTransform& parentCt, float parentAlpha) const;

  // The deepest visible object under a point given in the parent's coordinates,
  // topmost first; honours mouseEnabled / mouseChildren. nullptr when nothing.
  DisplayObject* hitTest(double parentX, double parentY);

  // Converts stage coordinates to this object's local coordinates.
  void globalToLocal(double stageX, double stageY, double& localX, double& localY) const;

  // --- change tracking ---
  // Appends words that say how this subtree draws right now: two equal
  // stamps composite to the same picture, so a frame whose stamp matches the
  // last one need not be drawn again. Hidden subtrees add only that they are.
  void stamp(std::vector<std::uint64_t>& out) const;
  // What this object's own drawing depends on besides position, alpha and
  // colour; every kind that draws adds its own state here.
  virtual void stampOwn(std::vector<std::uint64_t>& /*out*/) const {}

  // --- keyboard focus (editable text) ---
  virtual bool focusable() const { return false; }
  virtual void focusKeyDown(int /*keyCode*/) {}
  virtual void focusTextInput(std::string_view /*utf8*/) {}
  virtual void focusChanged(bool /*hasFocus*/) {}

 protected:
  virtual void onAddedToParent() {}

 private:
  struct Listener {
    PointerEventType type;
    std::string id;
    std::shared_ptr<PointerHandler> handler;
  };
  void detachChild(std::size_t index);
  // The highest index `child` may take: beneath the child kept on top.
  int topIndexFor(const DisplayObject& child) const;

  DisplayObject* parent_ = nullptr;
  std::vector<Ptr> children_;
  std::weak_ptr<DisplayObject> onTop_;
  std::vector<Listener> listeners_;
  ColorTransform colorTransform_;
  std::uint64_t removalCount_ = 0;
};

// A holder that shows one Picture. Scaling samples nearest-neighbour unless
// smoothing is on (then bilinear).
class Bitmap : public DisplayObject {
 public:
  Bitmap() = default;
  explicit Bitmap(std::shared_ptr<Picture> pic) : picture(std::move(pic)) {}
  std::shared_ptr<Picture> picture;
  bool smoothing = false;
  double scaleX = 1.0;
  double scaleY = 1.0;

  Rect ownBounds() const override;
  void drawOwn(Picture& target, int originX, int originY, const ColorTransform& ct, float alpha) const override;
  void stampOwn(std::vector<std::uint64_t>& out) const override;
};

// A filled, optionally rounded and bordered rectangle: panel backgrounds,
// buttons, dimmers. An opaque shape blocks presses to what lies beneath.
class Shape : public DisplayObject {
 public:
  int width = 0;
  int height = 0;
  std::uint32_t fillColor = 0xff000000;  // 0xAARRGGBB
  std::uint32_t borderColor = 0;
  int borderWidth = 0;
  int cornerRadius = 0;

  Rect ownBounds() const override { return {0, 0, width, height}; }
  void drawOwn(Picture& target, int originX, int originY, const ColorTransform& ct, float alpha) const override;
  void stampOwn(std::vector<std::uint64_t>& out) const override;

  // The edge and corner colours worked out for the last drawn look, so an
  // unchanged shape does not work them out again every frame.
  struct EdgeColours;

 private:
  mutable std::shared_ptr<EdgeColours> edges_;
};

}  // namespace sv
