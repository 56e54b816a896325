#include "platform/display/Stage.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/display/DisplayDetail.h"

namespace sv {
namespace {

// Registers under (type, id) unless something already does.
template <class List, class Entry>
void addOnce(List& list, Entry entry) {
  const bool known =
      std::any_of(list.begin(), list.end(), [&](const auto& e) { return e.type == entry.type && e.id == entry.id; });
  if (!known) list.push_back(std::move(entry));
}

// The stage is the frame of reference, so its children are tested with stage
// coordinates as they are.
DisplayObject* deepestHit(Stage& stage, double sx, double sy) {
  for (int i = stage.numChildren() - 1; i >= 0; --i)
    if (DisplayObject* hit = stage.childAt(i)->hitTest(sx, sy)) return hit;
  return nullptr;
}

// Whether the bottom child draws every pixel of the frame with full cover:
// an opaque picture at its own size, wholly visible, over the whole frame.
// An opaque picture holds alpha 255 throughout, so whatever lay under it
// before is replaced and the frame need not be cleared first.
bool coversFrame(const Stage& stage) {
  if (stage.numChildren() == 0 || !(stage.alpha >= 1.0) || !stage.colorTransform().isIdentity()) return false;
  const auto* b = dynamic_cast<const Bitmap*>(stage.childAt(0));
  if (!b || !b->visible || !(b->alpha >= 1.0) || !b->colorTransform().isIdentity()) return false;
  if (!b->picture || b->picture->disposed() || b->picture->transparent() || b->scaleX != 1.0 || b->scaleY != 1.0)
    return false;
  if (!std::isfinite(b->x) || !std::isfinite(b->y)) return false;
  // Placed as render() places it.
  const long long x = std::lround(std::clamp(b->x, -display_detail::kMaxCoordinate, display_detail::kMaxCoordinate));
  const long long y = std::lround(std::clamp(b->y, -display_detail::kMaxCoordinate, display_detail::kMaxCoordinate));
  return x <= 0 && y <= 0 && x + b->picture->width() >= Stage::kWidth && y + b->picture->height() >= Stage::kHeight;
}

}  // namespace

Stage::Stage() { name = "stage"; }

void Stage::setFrameRate(int fps) {
  if (fps < 1 || fps > 240) {
    log::line("Stage: frame rate " + std::to_string(fps) + " is out of range, kept " + std::to_string(frameRate_));
    return;
  }
  frameRate_ = fps;
}

// --- pointer ---

void Stage::bubble(PointerEventType type, DisplayObject* hit, double sx, double sy) {
  // The path is fixed before any handler runs and every object on it is held,
  // so handlers may reshape the tree or drop objects without harm.
  std::vector<DisplayObject*> path;
  std::vector<std::shared_ptr<DisplayObject>> held;
  for (DisplayObject* o = hit; o; o = o->parent()) {
    path.push_back(o);
    if (auto p = o->weak_from_this().lock()) held.push_back(std::move(p));
  }
  PointerEvent event{type, nullptr, hit, sx, sy};
  for (DisplayObject* o : path) {
    event.currentTarget = o;
    o->dispatchPointer(event);
  }
}

void Stage::pointerDown(double stageX, double stageY) {
  pointerHeld_ = true;
  lastX_ = stageX;
  lastY_ = stageY;
  DisplayObject* hit = deepestHit(*this, stageX, stageY);
  if (!hit) hit = this;  // a press on nothing is the stage's own
  for (DisplayObject* o = hit; o; o = o->parent()) {
    if (o->focusable()) {
      setFocus(o);
      break;
    }
  }
  bubble(PointerEventType::Down, hit, stageX, stageY);
}

void Stage::pointerUp(double stageX, double stageY) {
  pointerHeld_ = false;
  lastX_ = stageX;
  lastY_ = stageY;
  DisplayObject* hit = deepestHit(*this, stageX, stageY);
  bubble(PointerEventType::Up, hit ? hit : this, stageX, stageY);
}

void Stage::pointerMove(double stageX, double stageY) {
  lastX_ = stageX;
  lastY_ = stageY;
  DisplayObject* hit = deepestHit(*this, stageX, stageY);
  const auto old = over_.lock();
  if (old.get() == hit) return;
  // Every hit is a child of some object, so it is owned by a shared_ptr.
  over_ = hit ? hit->weak_from_this() : std::weak_ptr<DisplayObject>();
  const auto now = over_.lock();
  if (old) bubble(PointerEventType::Out, old.get(), stageX, stageY);
  if (now) bubble(PointerEventType::Over, now.get(), stageX, stageY);
}

// --- keys ---

void Stage::keyDown(int keyCode) {
  if (!heldKeys_.insert(keyCode).second) return;  // auto-repeat
  if (auto f = focus_.lock()) f->focusKeyDown(keyCode);
  std::vector<std::shared_ptr<KeyHandler>> handlers;
  for (const auto& l : keyListeners_)
    if (l.type == KeyEventType::Down) handlers.push_back(l.handler);
  const KeyEvent event{KeyEventType::Down, keyCode};
  for (const auto& h : handlers)
    if (std::any_of(keyListeners_.begin(), keyListeners_.end(), [&](const KeyListener& l) { return l.handler == h; }))
      (*h)(event);
}

void Stage::keyUp(int keyCode) {
  heldKeys_.erase(keyCode);
  std::vector<std::shared_ptr<KeyHandler>> handlers;
  for (const auto& l : keyListeners_)
    if (l.type == KeyEventType::Up) handlers.push_back(l.handler);
  const KeyEvent event{KeyEventType::Up, keyCode};
  for (const auto& h : handlers)
    if (std::any_of(keyListeners_.begin(), keyListeners_.end(), [&](const KeyListener& l) { return l.handler == h; }))
      (*h)(event);
}

void Stage::textInput(std::string_view utf8) {
  if (auto f = focus_.lock()) f->focusTextInput(utf8);
}

void Stage::focusLost() {
  const std::vector<int> keys(heldKeys_.begin(), heldKeys_.end());
  heldKeys_.clear();
  for (int k : keys) keyUp(k);
  if (pointerHeld_) pointerUp(lastX_, lastY_);
  pointerHeld_ = false;
}

void Stage::addKeyListener(KeyEventType type, std::string id, KeyHandler handler) {
  if (!handler) {
    log::line("Stage: empty key handler '" + id + "' ignored");
    return;
  }
  addOnce(keyListeners_, KeyListener{type, std::move(id), std::make_shared<KeyHandler>(std::move(handler))});
}

void Stage::removeKeyListener(KeyEventType type, std::string_view id) {
  std::erase_if(keyListeners_, [&](const KeyListener& l) { return l.type == type && l.id == id; });
}

bool Stage::hasKeyListener(KeyEventType type, std::string_view id) const {
  return std::any_of(keyListeners_.begin(), keyListeners_.end(),
                     [&](const KeyListener& l) { return l.type == type && l.id == id; });
}

// --- frames ---

void Stage::addFrameListener(std::string id, std::function<void()> handler) {
  if (!handler) {
    log::line("Stage: empty frame listener '" + id + "' ignored");
    return;
  }
  const bool known =
      std::any_of(frameListeners_.begin(), frameListeners_.end(), [&](const FrameListener& l) { return l.id == id; });
  if (!known) frameListeners_.push_back({std::move(id), std::make_shared<std::function<void()>>(std::move(handler))});
}

void Stage::removeFrameListener(std::string_view id) {
  std::erase_if(frameListeners_, [&](const FrameListener& l) { return l.id == id; });
}

void Stage::runFrameListeners() {
  // A snapshot: one added now waits for the next frame, one removed now is
  // skipped (even if something new took its id meanwhile).
  std::vector<std::shared_ptr<std::function<void()>>> handlers;
  handlers.reserve(frameListeners_.size());
  for (const auto& l : frameListeners_) handlers.push_back(l.handler);
  for (const auto& h : handlers)
    if (std::any_of(frameListeners_.begin(), frameListeners_.end(),
                    [&](const FrameListener& l) { return l.handler == h; }))
      (*h)();
}

// --- focus ---

DisplayObject* Stage::focus() const { return focus_.lock().get(); }

void Stage::setFocus(DisplayObject* object) {
  const auto old = focus_.lock();
  if (old.get() == object) return;
  std::shared_ptr<DisplayObject> next;
  if (object) {
    next = object->weak_from_this().lock();
    if (!next) {
      log::line("Stage: focus asked for '" + object->name + "', which is not shared-owned; focus cleared");
    }
  }
  focus_ = next;
  if (old) old->focusChanged(false);
  if (next) next->focusChanged(true);
}

// --- drawing ---

void Stage::renderFrame(Picture& frame, std::uint32_t background) const {
  if (frame.width() != kWidth || frame.height() != kHeight || frame.transparent())
    frame = Picture(kWidth, kHeight, false);
  if (!visible || !coversFrame(*this)) frame.fill(background | 0xff000000u);
  if (!visible) return;
  const float a = alpha > 0.0 ? static_cast<float>(std::min(alpha, 1.0)) : 0.f;
  for (int i = 0; i < numChildren(); ++i) childAt(i)->render(frame, 0, 0, colorTransform(), a);
}

}  // namespace sv
