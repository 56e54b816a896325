#pragma once
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/display/DisplayObject.h"
#include "platform/display/Keys.h"

namespace sv {

enum class KeyEventType { Down, Up };

struct KeyEvent {
  KeyEventType type = KeyEventType::Down;
  int keyCode = 0;
};

using KeyHandler = std::function<void(const KeyEvent&)>;

// The root of the display tree, 1280 x 720. Backends feed it pointer and key
// input in stage coordinates; it hit-tests, bubbles pointer events from the
// object hit up to the stage, and composites the tree into one frame.
class Stage : public DisplayObject {
 public:
  static constexpr int kWidth = 1280;
  static constexpr int kHeight = 720;

  Stage();

  int frameRate() const { return frameRate_; }
  void setFrameRate(int fps);

  // Pointer input. A press goes to the topmost visible object under it and
  // bubbles up to the stage; over/out follow the pointer as it moves.
  void pointerDown(double stageX, double stageY);
  void pointerUp(double stageX, double stageY);
  void pointerMove(double stageX, double stageY);

  // A key-down of a key already held is ignored: only physical presses count.
  void keyDown(int keyCode);
  void keyUp(int keyCode);
  void textInput(std::string_view utf8);
  bool isKeyHeld(int keyCode) const { return heldKeys_.count(keyCode) != 0; }
  // The window lost focus: every held key gets its key-up and a held pointer
  // its release, so nothing stays pressed.
  void focusLost();

  void addKeyListener(KeyEventType type, std::string id, KeyHandler handler);
  void removeKeyListener(KeyEventType type, std::string_view id);
  bool hasKeyListener(KeyEventType type, std::string_view id) const;

  // Called once per displayed frame, in the order added; idempotent by id.
  void addFrameListener(std::string id, std::function<void()> handler);
  void removeFrameListener(std::string_view id);
  void runFrameListeners();

  DisplayObject* focus() const;
  void setFocus(DisplayObject* object);  // nullptr clears

  // Composites the whole tree into an opaque 1280 x 720 picture.
  void renderFrame(Picture& frame, std::uint32_t background = 0xff000000) const;

 private:
  void bubble(PointerEventType type, DisplayObject* hit, double sx, double sy);

  struct KeyListener {
    KeyEventType type;
    std::string id;
    std::shared_ptr<KeyHandler> handler;
  };
  struct FrameListener {
    std::string id;
    std::shared_ptr<std::function<void()>> handler;
  };

  int frameRate_ = 60;
  std::set<int> heldKeys_;
  bool pointerHeld_ = false;
  double lastX_ = 0, lastY_ = 0;
  std::weak_ptr<DisplayObject> over_;
  std::weak_ptr<DisplayObject> focus_;
  std::vector<KeyListener> keyListeners_;
  std::vector<FrameListener> frameListeners_;
};

}  // namespace sv
