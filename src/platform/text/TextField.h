#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "platform/display/DisplayObject.h"

namespace sv {

enum class TextAlign { Left, Center, Right };

struct TextStyle {
  int size = 18;                   // pixel size
  std::uint32_t color = 0xff1e2a3a;  // 0xAARRGGBB
  bool bold = false;
  TextAlign align = TextAlign::Left;
  bool wrap = false;      // wrap words at the field's width
  int lineSpacing = 0;    // extra pixels between lines
};

// Shows UTF-8 text in a rectangle (width x height; text past it is clipped).
// "\n" breaks lines. Laid out and rasterised lazily, cached until the text,
// style or size changes.
class TextField : public DisplayObject {
 public:
  TextField();
  ~TextField() override;

  int width = 200;
  int height = 30;

  const std::string& text() const { return text_; }
  void setText(std::string utf8);
  const TextStyle& style() const { return style_; }
  void setStyle(const TextStyle& style);
  void setColor(std::uint32_t argb);

  // Size of the laid-out text in pixels.
  int textWidth() const;
  int textHeight() const;
  int numLines() const;

  Rect ownBounds() const override { return {0, 0, width, height}; }
  void drawOwn(Picture& target, int originX, int originY, const ColorTransform& ct, float alpha) const override;
  void stampOwn(std::vector<std::uint64_t>& out) const override;

 protected:
  void invalidate();
  // Where a caret goes: just after the last character, one line tall, kept
  // inside the field.
  Rect caretRect() const;

 private:
  struct Cache;
  void layout() const;
  std::string text_;
  TextStyle style_;
  std::uint64_t changes_ = 0;  // text or style set anew
  mutable std::unique_ptr<Cache> cache_;
};

// A single-line field the player types into (the player's name). Takes the
// keyboard while it has the stage's focus: UTF-8 input is appended up to
// maxChars characters (not bytes), Backspace removes one whole character.
class EditableTextField : public TextField {
 public:
  int maxChars = 16;
  bool hasFocus() const { return focused_; }

  bool focusable() const override { return true; }
  void focusKeyDown(int keyCode) override;
  void focusTextInput(std::string_view utf8) override;
  void focusChanged(bool hasFocus) override { focused_ = hasFocus; }
  void drawOwn(Picture& target, int originX, int originY, const ColorTransform& ct, float alpha) const override;
  void stampOwn(std::vector<std::uint64_t>& out) const override;

 private:
  bool focused_ = false;
};

// Where the font files are; set once at start-up (defaults to the system's
// DejaVu Sans). Returns false if the font cannot be opened.
bool setFontFiles(const std::string& regularPath, const std::string& boldPath);

}  // namespace sv
