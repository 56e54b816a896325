/*
 * Turns a class name into a display tree in two passes: the first parses the class's XML into
 * plain Nodes, applying the theme's looks and logging bad values, and the second builds display
 * objects from those Nodes. Parsed layouts are cached, so a later createClip repeats only the
 * second pass. Bitmaps are read when first asked for and cached as well, with a placeholder under
 * names that failed. releaseUnused then drops the read pictures that no one else holds.
 */
#include "platform/screens/ScreenLibrary.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <optional>
#include <set>

#include "platform/core/Log.h"
#include "platform/screens/XmlValues.h"
#include "platform/text/TextField.h"

namespace sv {

namespace screens_detail {

// A new kind needs a name in kindOf, a case in LayoutParser::element and one in
// TreeBuilder::build. If it makes named parts of its own, as buttons and slots do, collectNames
// has to list them.
enum class Kind { Clip, Shape, Text, Input, Bitmap, Button, Slot };

// One element of a layout, checked and with the theme already applied, so
// that building a tree from it needs no more checks and logs nothing.
struct Node {
  Kind kind = Kind::Clip;
  std::string name;
  double x = 0;
  double y = 0;
  double alpha = 1.0;
  bool visible = true;
  std::optional<bool> mouseChildren;
  std::optional<bool> mouseEnabled;
  // Empty is not the same as 0. An absent size lets the builder choose one, by measuring the text
  // or taking the button or slot default, while an explicit 0 is used as given.
  std::optional<int> w;
  std::optional<int> h;
  ShapeLook look;           // shape, button and slot backgrounds
  TextStyle text;           // text, input, button labels
  std::string content;      // text, input, button labels
  int maxChars = 16;        // input
  std::string picture;      // bitmap
  bool smoothing = false;   // bitmap
  std::vector<Node> children;
};

struct Layout {
  Node root;
};

}  // namespace screens_detail

namespace {

using screens_detail::AttributeReader;
using screens_detail::Kind;
using screens_detail::Layout;
using screens_detail::Node;
using screens_detail::XmlFile;

constexpr double kMaxCoordinate = 100000;
constexpr int kMaxSide = 16384;
constexpr int kDefaultButtonWidth = 180;
constexpr int kDefaultButtonHeight = 48;
constexpr int kDefaultInputWidth = 240;
constexpr int kPlaceholderSide = 64;
constexpr int kMaxDepth = 64;  // far beyond any real screen; stops a runaway file from exhausting the stack

// The match is exact and case-sensitive; an element with any other name is skipped together with
// everything inside it.
std::optional<Kind> kindOf(std::string_view element) {
  if (element == "clip") return Kind::Clip;
  if (element == "shape") return Kind::Shape;
  if (element == "text") return Kind::Text;
  if (element == "input") return Kind::Input;
  if (element == "bitmap") return Kind::Bitmap;
  if (element == "button") return Kind::Button;
  if (element == "slot") return Kind::Slot;
  return std::nullopt;
}

// Class names become file names, so nothing that could leave the folder.
bool validClassName(std::string_view name) {
  return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
  });
}

std::string inQuotes(std::string_view s) { return "'" + std::string(s) + "'"; }

// --- parsing ---

class LayoutParser {
 public:
  LayoutParser(const XmlFile& file, const Theme& theme) : file_(file), theme_(theme) {}

  // Reads one element and, through children(), everything below it; the two call each other one
  // depth further each time. An empty result drops the whole subtree and comes only from too much
  // depth or an unknown name, never from a bad attribute.
  std::optional<Node> element(pugi::xml_node xml, int depth = 0) {
    // The root is depth 0, so an element at depth 64 is still read and one at 65 is refused.
    // TreeBuilder::build and collectNames recurse over the finished tree and so stay within the
    // same bound.
    if (depth > kMaxDepth) {
      log::line("screens: " + file_.where(xml) + ": nested more than " + std::to_string(kMaxDepth) +
                " deep, skipped");
      return std::nullopt;
    }
    const std::optional<Kind> kind = kindOf(xml.name());
    if (!kind) {
      log::line("screens: " + file_.where(xml) + ": unknown element, skipped");
      return std::nullopt;
    }
    Node node;
    node.kind = *kind;
    AttributeReader in(file_, xml);
    // Has to come before the switch, because shape() and text() look at node.w and node.h to see
    // whether a size is missing.
    common(in, node);
    switch (node.kind) {
      case Kind::Clip:
        // A container has no size of its own; w/h (or width/height on the
        // root) only record what it was laid out for.
        in.integer("width", node.w, 0, kMaxSide);
        in.integer("height", node.h, 0, kMaxSide);
        // Asking for the class and dropping the answer marks it as known, so finish() does not
        // report it on the root. On a nested clip it is reported. The comparison with the file
        // name happens in layout().
        if (xml.parent() == xml.root()) in.text("class");
        break;
      case Kind::Shape:
        shape(in, node);
        break;
      case Kind::Text:
      case Kind::Input:
        text(in, xml, node);
        break;
      case Kind::Bitmap:
        node.picture = in.text("picture").value_or("");
        in.flag("smoothing", node.smoothing);
        break;
      case Kind::Button:
        button(in, node);
        break;
      case Kind::Slot:
        node.look = theme_.slot;
        break;
    }
    // Has to follow all the reads above, since an attribute not asked for by now is logged as
    // unknown.
    in.finish();
    children(xml, node, depth);
    return node;
  }

 private:
  void common(AttributeReader& in, Node& node) {
    node.name = in.text("name").value_or("");
    if (node.name.find('.') != std::string::npos)
      in.complain("a name with '.' cannot be reached by a dotted path");
    in.number("x", node.x, -kMaxCoordinate, kMaxCoordinate);
    in.number("y", node.y, -kMaxCoordinate, kMaxCoordinate);
    in.integer("w", node.w, 0, kMaxSide);
    in.integer("h", node.h, 0, kMaxSide);
    in.number("alpha", node.alpha, 0.0, 1.0);
    in.flag("visible", node.visible);
    in.flag("mouseChildren", node.mouseChildren);
    in.flag("mouseEnabled", node.mouseEnabled);
  }

  // Finds a style through the given Theme lookup, and logs and falls back when there is none.
  // Callers dereference the result unchecked, so the fallback must be a name that lookup knows, as
  // plain, body and primary are.
  template <class Look>
  const Look* styled(AttributeReader& in, const char* fallback, const Look* (Theme::*lookup)(std::string_view) const) {
    const std::string style = in.text("style").value_or(fallback);
    if (const Look* look = (theme_.*lookup)(style)) return look;
    in.complain("no style \"" + style + "\", using \"" + fallback + "\"");
    return (theme_.*lookup)(fallback);
  }

  // Changes single values of a look already copied from the theme. color() replaces only the red,
  // green and blue bits and opacity() only the top byte, so fill and fillAlpha work alone or
  // together.
  void shapeOverrides(AttributeReader& in, ShapeLook& look) {
    in.color("fill", look.fill);
    in.opacity("fillAlpha", look.fill);
    // The built-in plain style has border 0, so border="#125F78" first gives 0x00125F78, which is
    // invisible. With borderWidth="2" the last step below makes it 0xFF125F78.
    in.color("border", look.border);
    in.integer("borderWidth", look.borderWidth, 0, 64);
    in.integer("radius", look.radius, 0, kMaxSide);
    // A width alone should show a border, not an invisible one.
    if (look.borderWidth > 0 && alphaOf(look.border) == 0) look.border |= 0xff000000u;
  }

  void shape(AttributeReader& in, Node& node) {
    node.look = *styled(in, "plain", &Theme::shapeStyle);
    shapeOverrides(in, node.look);
    if (!node.w || !node.h) in.complain("a shape needs w and h; it draws nothing without them");
  }

  void text(AttributeReader& in, pugi::xml_node xml, Node& node) {
    node.text = *styled(in, "body", &Theme::textStyle);
    in.integer("size", node.text.size, 1, 512);
    in.color("color", node.text.color);
    in.flag("bold", node.text.bold);
    in.flag("wrap", node.text.wrap);
    if (const auto align = in.text("align")) {
      if (*align == "left") {
        node.text.align = TextAlign::Left;
      } else if (*align == "center") {
        node.text.align = TextAlign::Center;
      } else if (*align == "right") {
        node.text.align = TextAlign::Right;
      } else {
        in.complain("align=\"" + *align + "\" is not left, center or right, using left");
      }
    }
    if (node.text.wrap && !node.w) {
      in.complain("wrap needs w to wrap at; not wrapping");
      node.text.wrap = false;
    }
    if (node.kind == Kind::Input) in.integer("maxChars", node.maxChars, 0, 100000);

    // The content, with the indentation around it dropped; "&#10;" breaks lines.
    std::string content;
    for (pugi::xml_node part : xml.children()) {
      if (part.type() == pugi::node_pcdata || part.type() == pugi::node_cdata) content += part.value();
    }
    const auto first = content.find_first_not_of(" \t\r\n");
    // Keeps the span from the first to the last character that is not blank. For two spaces, "ab"
    // and one space, first is 2 and last is 3, so 3 - 2 + 1 = 2 characters remain. Blanks inside
    // the text stay.
    content = first == std::string::npos ? "" : content.substr(first, content.find_last_not_of(" \t\r\n") - first + 1);
    const auto attribute = in.text("text");
    if (!content.empty() && attribute) in.complain("has both text=\"...\" and content; using the content");
    node.content = content.empty() ? attribute.value_or("") : content;
  }

  // The order of these lines is the order of precedence for the label: the theme's button text
  // gives the size and weight, the button look replaces the colour, and a labelColor attribute
  // replaces that while keeping its opacity.
  void button(AttributeReader& in, Node& node) {
    const ButtonLook look = *styled(in, "primary", &Theme::buttonStyle);
    node.look = look.background;
    shapeOverrides(in, node.look);
    node.text = theme_.button;
    node.text.color = look.labelColor;
    in.color("labelColor", node.text.color);
    node.text.align = TextAlign::Center;
    node.content = in.text("label").value_or("");
  }

  void children(pugi::xml_node xml, Node& node, int depth) {
    std::set<std::string, std::less<>> seen;
    for (pugi::xml_node child : xml.children()) {
      if (child.type() != pugi::node_element) continue;
      if (node.kind != Kind::Clip) {
        log::line("screens: " + file_.where(child) + ": only <clip> holds elements, skipped");
        continue;
      }
      std::optional<Node> built = element(child, depth + 1);
      if (!built) continue;
      // A repeated name is only logged; the element is still kept and built. Unnamed elements are
      // not compared.
      if (!built->name.empty() && !seen.insert(built->name).second) {
        log::line("screens: " + file_.where(child) + ": the name repeats among its siblings; lookups find the first");
      }
      node.children.push_back(std::move(*built));
    }
  }

  const XmlFile& file_;
  const Theme& theme_;
};

// --- building ---

// The height of one line of a style, for fields that were given no height.
int lineHeight(const TextStyle& style) {
  TextField probe;
  probe.setStyle(style);
  probe.setText("Ag");
  return probe.textHeight();
}

// Reads Nodes without changing them, so one cached layout can serve many separate trees. The
// library supplies pictures, and the theme the sizes of slots.
class TreeBuilder {
 public:
  TreeBuilder(ScreenLibrary& library, const Theme& theme) : library_(library), theme_(theme) {}

  // Makes the object for the node's kind first and applies the shared properties afterwards, so
  // explicit values win over what the kind set up, such as the false a button gives mouseChildren.
  // Children are added in file order.
  std::shared_ptr<DisplayObject> build(const Node& node) {
    std::shared_ptr<DisplayObject> object;
    switch (node.kind) {
      case Kind::Clip:
        object = std::make_shared<DisplayObject>();
        for (const Node& child : node.children) object->addChild(build(child));
        break;
      case Kind::Shape:
        object = shape(node.look, node.w.value_or(0), node.h.value_or(0));
        break;
      case Kind::Text:
        object = text(std::make_shared<TextField>(), node);
        // A field that only shows words takes no presses: a press on it goes
        // to what lies beneath, such as the button it is written over. One
        // the player clicks says so (mouseEnabled="true").
        object->mouseEnabled = node.mouseEnabled.value_or(false);
        break;
      case Kind::Input: {
        auto field = std::make_shared<EditableTextField>();
        field->maxChars = node.maxChars;
        // Set before text(), which leaves the width of an input without w alone: an input may
        // start empty, and measuring it would give no useful width.
        if (!node.w) field->width = kDefaultInputWidth;
        object = text(field, node);
        break;
      }
      case Kind::Bitmap:
        object = bitmap(node);
        break;
      case Kind::Button:
        object = button(node);
        break;
      case Kind::Slot:
        object = slot(node);
        break;
    }
    object->name = node.name;
    object->x = node.x;
    object->y = node.y;
    object->alpha = node.alpha;
    object->visible = node.visible;
    if (node.mouseChildren) object->mouseChildren = *node.mouseChildren;
    // Text is left out because its case above has already applied the flag or its default of
    // false.
    if (node.mouseEnabled && node.kind != Kind::Text) object->mouseEnabled = *node.mouseEnabled;
    return object;
  }

 private:
  static std::shared_ptr<Shape> shape(const ShapeLook& look, int w, int h) {
    auto s = std::make_shared<Shape>();
    s->width = w;
    s->height = h;
    s->fillColor = look.fill;
    s->borderColor = look.border;
    s->borderWidth = look.borderWidth;
    s->cornerRadius = look.radius;
    return s;
  }

  static std::shared_ptr<TextField> text(std::shared_ptr<TextField> field, const Node& node) {
    field->setStyle(node.text);
    field->setText(node.content);
    // A couple of pixels spare, so antialiased edges of the last glyph are not cut.
    if (node.w) {
      field->width = *node.w;
    } else if (node.kind == Kind::Text) {
      field->width = field->textWidth() + 2;
    }
    // An explicit height wins even when the text is taller. Otherwise the height of one line is
    // the minimum, so a field with no text yet still has room for a line.
    field->height = node.h ? *node.h : std::max(field->textHeight(), lineHeight(node.text));
    return field;
  }

  std::shared_ptr<DisplayObject> bitmap(const Node& node) {
    auto b = std::make_shared<Bitmap>();
    if (node.picture.empty()) return b;
    b->picture = library_.bitmap(node.picture);
    b->smoothing = node.smoothing;
    const double pw = b->picture->width(), ph = b->picture->height();
    // For a 200 x 100 picture, w=100 with h=100 gives scales of 0.5 and 1.0, while w=100 alone
    // gives 0.5 on both axes and keeps the proportions. With neither, the scale stays as created.
    if (node.w && node.h) {
      b->scaleX = *node.w / pw;
      b->scaleY = *node.h / ph;
    } else if (node.w || node.h) {
      b->scaleX = b->scaleY = node.w ? *node.w / pw : *node.h / ph;
    }
    return b;
  }

  // applyButtonLook and collectNames rely on the part names "background" and "label", so a rename
  // here has to be made there too.
  static std::shared_ptr<DisplayObject> button(const Node& node) {
    const int w = node.w.value_or(kDefaultButtonWidth), h = node.h.value_or(kDefaultButtonHeight);
    auto clip = std::make_shared<DisplayObject>();
    clip->mouseChildren = false;  // a press on the label is a press on the button
    auto background = shape(node.look, w, h);
    background->name = "background";
    clip->addChild(background);
    auto label = std::make_shared<TextField>();
    label->name = "label";
    label->setStyle(node.text);
    label->setText(node.content);
    label->width = w;
    label->height = std::max(label->textHeight(), lineHeight(node.text));
    // Centres the label vertically and rounds down to a whole pixel: with h 48 and a label 25
    // tall, 11.5 becomes 11. Horizontally the label spans the whole button and its centred
    // alignment does the rest.
    label->y = std::floor((h - label->height) / 2.0);
    clip->addChild(label);
    return clip;
  }

  std::shared_ptr<DisplayObject> slot(const Node& node) {
    const int w = node.w.value_or(theme_.slotSize), h = node.h.value_or(theme_.slotSize);
    auto clip = std::make_shared<DisplayObject>();
    auto background = shape(node.look, w, h);
    background->name = "background";
    clip->addChild(background);
    auto icon = std::make_shared<Bitmap>();
    icon->name = "icon";
    // With the built-in sizes, (72 - 64) / 2 puts the icon at 4, 4. The theme's icon size decides
    // this because the bitmap has no picture yet.
    icon->x = std::floor((w - theme_.slotIconSize) / 2.0);
    icon->y = std::floor((h - theme_.slotIconSize) / 2.0);
    clip->addChild(icon);
    return clip;
  }

  ScreenLibrary& library_;
  const Theme& theme_;
};

void collectNames(const Node& node, const std::string& prefix, std::vector<std::string>& out) {
  // The lambda returns a copy of the string, not a reference, so path stays valid when a later
  // push_back moves the vector's storage.
  const auto add = [&](const std::string& name) {
    out.push_back(prefix.empty() ? name : prefix + "." + name);
    return out.back();
  };
  for (const Node& child : node.children) {
    if (child.name.empty()) continue;
    const std::string path = add(child.name);
    // These parts are made by TreeBuilder and have no Node of their own, so the walk over children
    // would not find them.
    if (child.kind == Kind::Button) {
      out.push_back(path + ".background");
      out.push_back(path + ".label");
    } else if (child.kind == Kind::Slot) {
      out.push_back(path + ".background");
      out.push_back(path + ".icon");
    }
    collectNames(child, path, out);
  }
}

// Loud on purpose: a missing picture should be obvious on screen.
std::shared_ptr<Picture> placeholder() {
  auto pic = std::make_shared<Picture>(kPlaceholderSide, kPlaceholderSide, true);
  // Squares of 8 pixels, eight to a side: pixel (0, 0) sums to 0 and is magenta, pixel (8, 0) sums
  // to 1 and is dark grey.
  for (int y = 0; y < kPlaceholderSide; ++y)
    for (int x = 0; x < kPlaceholderSide; ++x)
      pic->setPixel(x, y, ((x / 8 + y / 8) % 2) ? 0xff202020 : 0xffff00ff);
  return pic;
}

}  // namespace

// Reads only the theme; layouts and bitmaps wait until they are asked for. The damaged pointer is
// borrowed, may be null, and otherwise has to outlive the library.
ScreenLibrary::ScreenLibrary(std::string assetsRoot, DamagedFiles* damaged)
    : root_(std::move(assetsRoot)), damaged_(damaged) {
  bool unread = false;
  theme_ = Theme::fromFile(root_ + "/screens/Theme.xml", &unread);
  if (unread && damaged_) damaged_->report("screens/Theme.xml");
}

ScreenLibrary::~ScreenLibrary() = default;

// Only successes are cached, so a class that failed is tried and logged again on each call.
// Through this method the const hasClip and childNames can also read the disk and fill the cache.
std::shared_ptr<const Layout> ScreenLibrary::layout(const std::string& className) const {
  if (auto it = layouts_.find(className); it != layouts_.end()) return it->second;
  // Checked before the name becomes part of a path. The cache lookup can come first because only
  // names that passed this test are stored there.
  if (!validClassName(className)) {
    log::line("screens: " + inQuotes(className) + " is not a class name (letters, digits, '_' and '-')");
    return nullptr;
  }
  const std::string path = root_ + "/screens/" + className + ".xml";
  if (!std::filesystem::exists(path)) {
    log::line("screens: no layout for class " + inQuotes(className) + " (" + path + ")");
    if (damaged_) damaged_->report("screens/" + className + ".xml");
    return nullptr;
  }
  XmlFile file;
  std::string error;
  pugi::xml_node root;
  if (file.load(path, error)) root = file.root(error);
  if (root && std::strcmp(root.name(), "clip") != 0) error = file.where(root) + ": the root should be <clip>";
  if (!root || !error.empty()) {
    log::line("screens: layout of " + inQuotes(className) + " is malformed: " + error);
    if (damaged_) damaged_->report("screens/" + className + ".xml");
    return nullptr;
  }
  const std::string declared = root.attribute("class").value();
  if (declared != className) {
    log::line("screens: " + file.where(root) + ": class=\"" + declared + "\" differs from the file name; using " +
              inQuotes(className));
  }
  // The result cannot be empty here: the root is known to be a clip at depth 0, and element()
  // refuses only by depth and name.
  auto parsed = LayoutParser(file, theme_).element(root);
  auto result = std::make_shared<Layout>(Layout{std::move(*parsed)});
  layouts_.emplace(className, result);
  return result;
}

std::shared_ptr<DisplayObject> ScreenLibrary::createClip(const std::string& className) {
  const auto found = layout(className);
  if (!found) return nullptr;
  return TreeBuilder(*this, theme_).build(found->root);
}

bool ScreenLibrary::hasClip(const std::string& className) const { return layout(className) != nullptr; }

std::vector<std::string> ScreenLibrary::childNames(const std::string& className) const {
  std::vector<std::string> names;
  if (const auto found = layout(className)) collectNames(found->root, "", names);
  return names;
}

// Any failure ends in the placeholder, never in null. It is cached under the failed name, so the
// next call returns from the first line without another read or log line.
std::shared_ptr<Picture> ScreenLibrary::bitmap(const std::string& className) {
  if (auto it = bitmaps_.find(className); it != bitmaps_.end()) return it->second;
  auto pic = std::make_shared<Picture>();
  std::string error;
  if (!validClassName(className)) {
    error = "not a class name";
  } else if (!Picture::readPng(root_ + "/png/" + className + ".png", *pic, &error)) {
    if (error.empty()) error = "unreadable";
  } else if (pic->disposed()) {
    error = "empty picture";
  }
  if (!error.empty()) {
    log::line("screens: bitmap " + inQuotes(className) + ": " + error + "; showing a placeholder");
    // A name that fails the check has no file to report, so it is only logged.
    if (damaged_ && validClassName(className)) damaged_->report("png/" + className + ".png");
    pic = placeholder();
    placeholders_.insert(className);
  }
  bitmaps_.emplace(className, pic);
  return pic;
}

std::size_t ScreenLibrary::releaseUnused(std::initializer_list<std::string_view> keep) {
  std::size_t released = 0;
  for (auto it = bitmaps_.begin(); it != bitmaps_.end();) {
    const bool kept = std::find(keep.begin(), keep.end(), std::string_view(it->first)) != keep.end();
    // A use count of 1 is the map's own reference; anything above it means the picture is still
    // held elsewhere.
    if (kept || it->second.use_count() > 1 || placeholders_.count(it->first) != 0) {
      ++it;
      continue;
    }
    it = bitmaps_.erase(it);
    ++released;
  }
  return released;
}

}  // namespace sv
