/*
 * Builds named shapes, clips and one-colour pictures in a single call each, and flattens a
 * parent's child list into a string that one assertion can compare.
 */
#pragma once
// Scene-building shorthands for the display tests.
#include <memory>
#include <string>

#include "platform/display/DisplayObject.h"

namespace sv::test {

inline std::shared_ptr<Shape> makeShape(std::string name, double x, double y, int w, int h,
                                        std::uint32_t fill = 0xffffffff) {
  auto s = std::make_shared<Shape>();
  s->name = std::move(name);
  s->x = x;
  s->y = y;
  s->width = w;
  s->height = h;
  s->fillColor = fill;
  return s;
}

inline std::shared_ptr<DisplayObject> makeClip(std::string name, double x = 0, double y = 0) {
  auto c = std::make_shared<DisplayObject>();
  c->name = std::move(name);
  c->x = x;
  c->y = y;
  return c;
}

// The true argument makes the picture a transparent one, so it keeps an alpha channel even when
// argb itself is opaque.
inline std::shared_ptr<Picture> solidPicture(int w, int h, std::uint32_t argb) {
  return std::make_shared<Picture>(w, h, true, argb);
}

// Child names in order, bottom first: "a,b,c".
inline std::string childNames(const DisplayObject& parent) {
  std::string out;
  // Index 0 is the bottom child, and a parent without children gives an empty string.
  for (int i = 0; i < parent.numChildren(); ++i) {
    if (i) out += ',';
    out += parent.childAt(i)->name;
  }
  return out;
}

}  // namespace sv::test
