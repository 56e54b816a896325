/*
 * Keeps a tree of drawable objects and walks it to draw, measure, hit-test and stamp it. Parents
 * own children through shared pointers while children point back with a raw `parent_`, so every
 * change to the list must keep both sides in step. List order is drawing order: rendering goes
 * forward and hit testing backward, so the child drawn last is the first to be hit. Position,
 * alpha and colour transform pass down from parent to child.
 */
#include "platform/display/DisplayObject.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/display/DisplayDetail.h"
#include "platform/display/Stage.h"

namespace sv {
namespace {

using display_detail::toPixel;
using display_detail::unitAlpha;

// Shared by bounds and render for all objects, so only the first bad position of a run is logged.
bool gReportedPosition = false;

std::string quoted(std::string_view s) { return "'" + std::string(s) + "'"; }

// Smallest rectangle holding both; an empty one adds nothing.
Rect unite(const Rect& a, const Rect& b) {
  if (a.empty()) return b;
  if (b.empty()) return a;
  // {0, 0, 10, 10} with {20, 5, 10, 10} gives {0, 0, 30, 15}, the gap between them included.
  const int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
  const int x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
  return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace

DisplayObject::~DisplayObject() {
  // Children may outlive us through other owners; they must not point back.
  for (auto& c : children_)
    if (c->parent_ == this) c->parent_ = nullptr;
}

Stage* DisplayObject::stage() {
  // The walk starts at this object, so a stage finds itself; a detached tree gives null.
  for (DisplayObject* o = this; o; o = o->parent_)
    if (auto* s = dynamic_cast<Stage*>(o)) return s;
  return nullptr;
}

// --- tree ---

DisplayObject& DisplayObject::addChild(Ptr child) { return addChildAt(std::move(child), numChildren()); }

DisplayObject& DisplayObject::addChildAt(Ptr child, int index) {
  if (!child) {
    log::line("DisplayObject " + quoted(name) + ": addChild of a null child ignored");
    return *this;
  }
  // contains also counts the object itself, so adding it to itself is refused here too.
  if (child->contains(this)) {
    log::line("DisplayObject " + quoted(name) + ": adding " + quoted(child->name) +
              " would make a loop in the tree, ignored");
    return *this;
  }
  const bool alreadyOurs = child->parent_ == this;
  if (alreadyOurs) {
    // A reorder, not a removal: tweens on it must keep running.
    children_.erase(children_.begin() + childIndex(*child));
  } else if (child->parent_) {
    // Our own `child` pointer keeps it alive while the old parent lets go.
    child->parent_->removeChild(*child);
  }
  // Counted after the erase above: in A, B, C, moving A to index 2 gives B, C, A. With T pinned in
  // A, T, a new child asked for at 5 is clamped to 2, then to 1, and lands just below T.
  const int at = std::min(std::clamp(index, 0, numChildren()), topIndexFor(*child));
  children_.insert(children_.begin() + at, child);
  child->parent_ = this;
  // Called last, when the list and `parent_` already agree; a reorder does not call it.
  if (!alreadyOurs) child->onAddedToParent();
  return *this;
}

DisplayObject::Ptr DisplayObject::removeChild(DisplayObject& child) {
  const int i = childIndex(child);
  if (i < 0) return nullptr;
  Ptr kept = children_[static_cast<std::size_t>(i)];
  detachChild(static_cast<std::size_t>(i));
  return kept;
}

void DisplayObject::removeFromParent() {
  // The returned pointer is dropped at once, so this object may be destroyed here; nothing after
  // this call may touch it.
  if (parent_) parent_->removeChild(*this);
}

void DisplayObject::removeAllChildren() {
  // Swap out first: releasing a child may run destructors that look at us.
  std::vector<Ptr> old;
  old.swap(children_);
  for (auto& c : old) {
    c->parent_ = nullptr;
    // Counts real removals only, here and in detachChild; reordering leaves it alone.
    ++c->removalCount_;
  }
}

void DisplayObject::detachChild(std::size_t index) {
  // Taken out before the erase, so the child cannot be destroyed until the list and its `parent_`
  // are settled.
  Ptr c = std::move(children_[index]);
  children_.erase(children_.begin() + static_cast<std::ptrdiff_t>(index));
  c->parent_ = nullptr;
  ++c->removalCount_;
}

DisplayObject* DisplayObject::childAt(int index) const {
  if (index < 0 || index >= numChildren()) return nullptr;
  return children_[static_cast<std::size_t>(index)].get();
}

int DisplayObject::childIndex(const DisplayObject& child) const {
  for (std::size_t i = 0; i < children_.size(); ++i)
    if (children_[i].get() == &child) return static_cast<int>(i);
  return -1;
}

void DisplayObject::setChildIndex(DisplayObject& child, int index) {
  const int from = childIndex(child);
  if (from < 0) {
    log::line("DisplayObject " + quoted(name) + ": setChildIndex of " + quoted(child.name) +
              ", which is not its child, ignored");
    return;
  }
  Ptr kept = std::move(children_[static_cast<std::size_t>(from)]);
  children_.erase(children_.begin() + from);
  // As in addChildAt, the index refers to the list without this child, and `parent_` and the
  // removal count stay untouched.
  const int to = std::min(std::clamp(index, 0, numChildren()), topIndexFor(*kept));
  children_.insert(children_.begin() + to, std::move(kept));
}

void DisplayObject::keepOnTop(const Ptr& child) {
  // Set before the move: topIndexFor exempts the pinned child, while an earlier pin would hold it
  // below. Null clears the pin, and the child need not be ours yet.
  onTop_ = child;
  if (child && child->parent_ == this) setChildIndex(*child, numChildren());
}

int DisplayObject::topIndexFor(const DisplayObject& child) const {
  const Ptr top = onTop_.lock();
  if (!top || top.get() == &child || top->parent_ != this) return numChildren();
  // Inserting at the pinned child's index pushes it up by one, so it stays last.
  return childIndex(*top);
}

bool DisplayObject::contains(const DisplayObject* other) const {
  for (const DisplayObject* o = other; o; o = o->parent_)
    if (o == this) return true;
  return false;
}

DisplayObject* DisplayObject::findChild(std::string_view childName) const {
  // Direct children only; of several with the same name the lowest in the drawing order wins.
  for (const auto& c : children_)
    if (c->name == childName) return c.get();
  if (missingChildWatch) missingChildWatch(*this, childName);
  return nullptr;
}

DisplayObject& DisplayObject::child(std::string_view childName) const {
  if (auto* c = findChild(childName)) return *c;
  throw MissingChildError(quoted(name) + " has no child " + quoted(childName));
}

DisplayObject* DisplayObject::findPath(std::string_view dottedPath) const {
  const DisplayObject* at = this;
  std::size_t start = 0;
  while (true) {
    const std::size_t dot = dottedPath.find('.', start);
    // For "panel.ok" the first part is "panel" with the dot at 5, then the search resumes at 6 and
    // takes "ok". An empty part, as in "a..b", "a." or an empty path, finds nothing.
    const std::string_view part = dottedPath.substr(start, dot == std::string_view::npos ? dot : dot - start);
    if (part.empty()) return nullptr;
    at = at->findChild(part);
    if (!at) return nullptr;
    // By now `at` is a child that findChild returned as non-const, never this object, so the cast
    // only restores that.
    if (dot == std::string_view::npos) return const_cast<DisplayObject*>(at);
    start = dot + 1;
  }
}

// --- pointer listeners ---

void DisplayObject::addPointerListener(PointerEventType type, std::string id, PointerHandler handler) {
  if (!handler) {
    log::line("DisplayObject " + quoted(name) + ": empty pointer handler " + quoted(id) + " ignored");
    return;
  }
  // A second handler under the same type and id is dropped; the first one stays.
  if (hasPointerListener(type, id)) return;
  listeners_.push_back({type, std::move(id), std::make_shared<PointerHandler>(std::move(handler))});
}

void DisplayObject::removePointerListener(PointerEventType type, std::string_view id) {
  std::erase_if(listeners_, [&](const Listener& l) { return l.type == type && l.id == id; });
}

bool DisplayObject::hasPointerListener(PointerEventType type, std::string_view id) const {
  return std::any_of(listeners_.begin(), listeners_.end(),
                     [&](const Listener& l) { return l.type == type && l.id == id; });
}

bool DisplayObject::hasPointerListener(PointerEventType type) const {
  return std::any_of(listeners_.begin(), listeners_.end(), [&](const Listener& l) { return l.type == type; });
}

void DisplayObject::removeAllPointerListeners() { listeners_.clear(); }

void DisplayObject::dispatchPointer(const PointerEvent& event) {
  // A handler may remove listeners, take us off the tree or drop the last
  // owner of this object: hold ourselves and the handlers until we are done.
  const auto self = weak_from_this().lock();
  // A copy of the list as it stood at the start: handlers added during this event wait for the
  // next one.
  std::vector<std::shared_ptr<PointerHandler>> handlers;
  for (const auto& l : listeners_)
    if (l.type == event.type) handlers.push_back(l.handler);
  for (const auto& h : handlers) {
    // One removed by an earlier handler of this same event stays silent.
    const bool stillListening =
        std::any_of(listeners_.begin(), listeners_.end(), [&](const Listener& l) { return l.handler == h; });
    // Matched by pointer rather than id, so one removed and added again under the same id also
    // waits for the next event.
    if (stillListening) (*h)(event);
  }
}

// --- geometry and drawing ---

bool DisplayObject::hitOwn(double localX, double localY) const {
  const Rect b = ownBounds();
  if (b.empty()) return false;
  // The left and top edges are inside, the right and bottom ones outside. Adding in double keeps
  // the sum from overflowing int.
  return localX >= b.x && localY >= b.y && localX < static_cast<double>(b.x) + b.w &&
         localY < static_cast<double>(b.y) + b.h;
}

Rect DisplayObject::bounds() const {
  // In this object's own coordinates: its x and y are left out, and the parent's call adds them to
  // the result.
  Rect r = ownBounds();
  for (const auto& c : children_) {
    if (!c->visible) continue;
    Rect b = c->bounds();
    if (b.empty()) continue;
    b.x += toPixel(c->x, gReportedPosition, "DisplayObject: a position is not a finite number, taken as 0");
    b.y += toPixel(c->y, gReportedPosition, "DisplayObject: a position is not a finite number, taken as 0");
    r = unite(r, b);
  }
  return r;
}

void DisplayObject::render(Picture& target, int originX, int originY, const ColorTransform& parentCt,
                           float parentAlpha) const {
  if (!visible) return;
  // Each factor is limited to 0..1 first, so a child is never more opaque than its parent; at zero
  // the whole subtree is skipped.
  const float a = unitAlpha(parentAlpha) * unitAlpha(alpha);
  if (!(a > 0.f)) return;
  const int ox =
      originX + toPixel(x, gReportedPosition, "DisplayObject: a position is not a finite number, taken as 0");
  const int oy =
      originY + toPixel(y, gReportedPosition, "DisplayObject: a position is not a finite number, taken as 0");
  const ColorTransform ct = parentCt.concat(colorTransform_);
  drawOwn(target, ox, oy, ct, a);
  for (const auto& c : children_) c->render(target, ox, oy, ct, a);
}

void DisplayObject::stamp(std::vector<std::uint64_t>& out) const {
  using display_detail::bitsOf;
  // The address tells apart two objects with equal values, so replacing one by the other, or
  // reordering them, changes the stamp.
  out.push_back(reinterpret_cast<std::uintptr_t>(this));
  out.push_back(visible ? 1 : 0);
  // Nothing below a hidden object is drawn, so changes there leave the stamp as it was.
  if (!visible) return;
  out.push_back(bitsOf(x));
  out.push_back(bitsOf(y));
  out.push_back(bitsOf(alpha));
  const ColorTransform& c = colorTransform_;
  out.push_back(bitsOf(c.redMultiplier, c.greenMultiplier));
  out.push_back(bitsOf(c.blueMultiplier, c.alphaMultiplier));
  out.push_back(bitsOf(c.redOffset, c.greenOffset));
  out.push_back(bitsOf(c.blueOffset, c.alphaOffset));
  stampOwn(out);
  out.push_back(children_.size());
  for (const auto& child : children_) child->stamp(out);
}

DisplayObject* DisplayObject::hitTest(double parentX, double parentY) {
  if (!visible) return nullptr;
  const double lx = parentX - x;
  const double ly = parentY - y;
  for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
    // With `mouseChildren` off, a hit on a descendant counts as a hit on this object, even when
    // `mouseEnabled` is off.
    if (DisplayObject* hit = (*it)->hitTest(lx, ly)) return mouseChildren ? hit : this;
  }
  if (mouseEnabled && hitOwn(lx, ly)) return this;
  return nullptr;
}

void DisplayObject::globalToLocal(double stageX, double stageY, double& localX, double& localY) const {
  localX = stageX;
  localY = stageY;
  // The stage is the frame of reference itself; its own x/y are not a step.
  for (const DisplayObject* o = this; o && !dynamic_cast<const Stage*>(o); o = o->parent_) {
    // For an object at x 10 in a parent at x 100 on the stage, stage x 150 becomes 40. Without a
    // stage above, the topmost ancestor's position is subtracted too.
    localX -= o->x;
    localY -= o->y;
  }
}

}  // namespace sv
