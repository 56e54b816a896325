// What a player sees of the shipped layouts as they stand, before the game
// fills them: words that fit their buttons and fields, boxes that sit inside
// their frames, one name for one bar wherever it is shown, and a help that
// names the dashboard's buttons as they are labelled.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <functional>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "../../support/Contrast.h"
#include "ScreensTestUtil.h"
#include "platform/display/DisplayObject.h"
#include "platform/screens/ScreenLibrary.h"
#include "platform/text/TextField.h"

namespace sv {
namespace {

using screenstest::shippedAssets;

class ShippedLayoutFitTest : public screenstest::QuietTest {
 protected:
  std::shared_ptr<DisplayObject> open(const std::string& className) { return library_.createClip(className); }

  std::vector<std::string> layoutNames() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(shippedAssets() + "/screens"))
      if (entry.path().extension() == ".xml" && entry.path().stem() != "Theme")
        names.push_back(entry.path().stem().string());
    return names;
  }

  // Every button under `node`, with the dotted path it is reached by.
  static void eachButton(DisplayObject& node, const std::string& path,
                         const std::function<void(DisplayObject&, const std::string&)>& visit) {
    for (int n = 0; n < node.numChildren(); ++n) {
      DisplayObject* child = node.childAt(n);
      const std::string here = path + "." + (child->name.empty() ? "?" : child->name);
      if (isButton(*child))
        visit(*child, here);
      else
        eachButton(*child, here, visit);
    }
  }

  // A button as layouts build it: a background shape and a label as wide as it.
  static bool isButton(DisplayObject& node) {
    if (node.numChildren() != 2) return false;
    auto* background = dynamic_cast<Shape*>(node.childAt(0));
    auto* label = dynamic_cast<TextField*>(node.childAt(1));
    return background && label && background->name == "background" && label->name == "label" &&
           label->width == background->width;
  }

  // Where a child lies in its parent's coordinates.
  static Rect placed(DisplayObject& parent, const std::string& child) {
    DisplayObject& c = parent.child(child);
    const Rect b = c.bounds();
    return {static_cast<int>(c.x) + b.x, static_cast<int>(c.y) + b.y, b.w, b.h};
  }

  static bool inside(const Rect& inner, const Rect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
  }

  static bool overlap(const Rect& a, const Rect& b) { return !a.intersect(b).empty(); }

  ScreenLibrary library_{shippedAssets()};
};

// A label wider than its button runs over the rounded ends (the journal's
// "< Previous" did): each keeps a few pixels clear on either side.
TEST_F(ShippedLayoutFitTest, EveryButtonLabelFitsInsideItsButton) {
  constexpr int kClear = 6;
  int buttons = 0;
  for (const std::string& className : layoutNames()) {
    auto clip = open(className);
    ASSERT_NE(clip, nullptr) << className;
    eachButton(*clip, className, [&](DisplayObject& button, const std::string& path) {
      const auto& label = button.child<TextField>("label");
      ++buttons;
      EXPECT_LE(label.textWidth() + 2 * kClear, label.width)
          << path << ": \"" << label.text() << "\" is " << label.textWidth() << " px in a " << label.width
          << " px button";
    });
  }
  EXPECT_GT(buttons, 100) << "the walk found the buttons";
}

// A single-line text a layout ships with is read whole inside its field.
TEST_F(ShippedLayoutFitTest, EveryShippedLineFitsItsField) {
  std::function<void(DisplayObject&, const std::string&)> walk = [&](DisplayObject& node, const std::string& path) {
    for (int n = 0; n < node.numChildren(); ++n) {
      DisplayObject* child = node.childAt(n);
      const std::string here = path + "." + (child->name.empty() ? "?" : child->name);
      if (auto* field = dynamic_cast<TextField*>(child); field && !field->style().wrap) {
        EXPECT_LE(field->textWidth(), field->width) << here << ": \"" << field->text() << "\"";
      }
      walk(*child, here);
    }
  };
  for (const std::string& className : layoutNames()) {
    auto clip = open(className);
    ASSERT_NE(clip, nullptr) << className;
    walk(*clip, className);
  }
}

// Every label reads against what it is drawn on: at least 4.5 : 1, whether
// it ships with its words or the game writes them later. Labels over
// pictures or the dimmed world are the pictures' to answer for. A holder laid
// out faint (the dashboard's condition marks) is the off state of something
// the game lights, and is judged lit.
TEST_F(ShippedLayoutFitTest, EveryLabelReadsAgainstWhatItIsDrawnOn) {
  constexpr double kLegible = 4.5;
  int judged = 0;
  std::function<void(DisplayObject&)> light = [&](DisplayObject& node) {
    if (node.alpha < 0.5) node.alpha = 1;
    for (int n = 0; n < node.numChildren(); ++n) light(*node.childAt(n));
  };
  for (const std::string& className : layoutNames()) {
    auto clip = open(className);
    ASSERT_NE(clip, nullptr) << className;
    light(*clip);
    std::function<void(DisplayObject&, const std::string&)> walk = [&](DisplayObject& node, const std::string& path) {
      for (int n = 0; n < node.numChildren(); ++n) {
        DisplayObject* child = node.childAt(n);
        const std::string here = path + "." + (child->name.empty() ? "?" : child->name);
        if (auto* field = dynamic_cast<TextField*>(child)) {
          const testing_support::Legibility l = testing_support::legibility(*clip, *field);
          if (l.known) {
            ++judged;
            EXPECT_GE(l.ratio, kLegible) << here << ": ink " << std::hex << l.ink << " on " << l.ground << std::dec
                                         << " is " << l.ratio << " : 1";
          }
        }
        walk(*child, here);
      }
    };
    walk(*clip, className);
  }
  EXPECT_GT(judged, 300) << "the walk judged the labels";
}

// A button the keyboard lights (the game's +50 offset over the whole button,
// label and all) still reads: the menu's lit choice is the one the player is
// about to press.
TEST_F(ShippedLayoutFitTest, EveryButtonLabelReadsLitByTheKeyboard) {
  constexpr double kLegible = 4.5;
  ColorTransform lit;
  lit.redOffset = lit.greenOffset = lit.blueOffset = 50;
  int judged = 0;
  for (const std::string& className : layoutNames()) {
    auto clip = open(className);
    ASSERT_NE(clip, nullptr) << className;
    std::function<void(DisplayObject&, const std::string&)> walk = [&](DisplayObject& node, const std::string& path) {
      for (int n = 0; n < node.numChildren(); ++n) {
        DisplayObject* child = node.childAt(n);
        const std::string here = path + "." + (child->name.empty() ? "?" : child->name);
        auto* label = dynamic_cast<TextField*>(child->findChild("label"));
        if (label && child->findChild("background")) {
          const ColorTransform before = child->colorTransform();
          child->setColorTransform(lit);
          const testing_support::Legibility l = testing_support::legibility(*clip, *label);
          child->setColorTransform(before);
          if (l.known) {
            ++judged;
            EXPECT_GE(l.ratio, kLegible) << here << " lit: ink " << std::hex << l.ink << " on " << l.ground
                                         << std::dec << " is " << l.ratio << " : 1";
          }
        }
        walk(*child, here);
      }
    };
    walk(*clip, className);
  }
  EXPECT_GT(judged, 100) << "the walk judged the buttons";
}

// The city map's nine districts lie on its sea, inside the card, and its close
// button covers none of them.
TEST_F(ShippedLayoutFitTest, TheCityMapsDistrictsLieOnTheSeaClearOfTheCloseButton) {
  auto city = open("CityMapPanel");
  ASSERT_NE(city, nullptr);
  const Rect card = placed(*city, "card");
  const Rect sea = placed(*city, "sea");
  const Rect close = placed(*city, "closeButton");
  EXPECT_TRUE(inside(sea, card));
  EXPECT_TRUE(inside(close, card));
  const std::vector<std::string> districts{"star",   "old",      "cove",  "suburb", "park",
                                           "forest", "downtown", "metro", "port"};
  for (const std::string& d : districts) {
    const Rect r = placed(*city, d);
    EXPECT_TRUE(inside(r, sea)) << d << " at " << r.x << "," << r.y << " " << r.w << "x" << r.h;
    EXPECT_FALSE(overlap(r, close)) << d << " lies under the close button";
    for (const std::string& other : districts)
      if (other != d) {
        EXPECT_FALSE(overlap(r, placed(*city, other))) << d << " and " << other;
      }
  }
}

// A skill's number sits after its bar (a clip "x" beside a field "xText");
// the longest it can read, a full skill, is read whole and stays clear of the
// next column's titles.
TEST_F(ShippedLayoutFitTest, AFullSkillsNumberFitsBesideItsBar) {
  auto skills = open("SkillPanel");
  ASSERT_NE(skills, nullptr);
  std::vector<TextField*> numbers;
  std::vector<Rect> titles;
  for (int n = 0; n < skills->numChildren(); ++n) {
    DisplayObject* child = skills->childAt(n);
    const std::string& name = child->name;
    auto* field = dynamic_cast<TextField*>(child);
    if (!field || name.size() < 5) continue;
    const std::string stem = name.substr(0, name.size() - 4);
    if (name.ends_with("Text") && skills->findChild(stem) && !dynamic_cast<TextField*>(skills->findChild(stem)))
      numbers.push_back(field);
    if (name.ends_with("Title")) titles.push_back(placed(*skills, name));
  }
  ASSERT_EQ(numbers.size(), 20u);
  for (TextField* number : numbers) {
    number->setText("1000000(100%)");
    EXPECT_LE(number->textWidth(), number->width) << number->name;
    const Rect r{static_cast<int>(number->x), static_cast<int>(number->y), number->textWidth(), number->height};
    for (const Rect& title : titles) EXPECT_FALSE(overlap(r, title)) << number->name;
  }
}

// The fullness bar is one bar: the dashboard, the inventory and the stove all
// call it by the same name.
TEST_F(ShippedLayoutFitTest, TheFullnessBarHasOneNameOnEveryScreen) {
  const std::string dashboard = open("DashboardPanel")->child<TextField>("hungerLabel").text();
  EXPECT_EQ(dashboard, "Fullness");
  for (const char* screen : {"AssetPanel", "StovePanel"}) {
    auto clip = open(screen);
    ASSERT_NE(clip, nullptr) << screen;
    EXPECT_EQ(clip->child<TextField>("hungerLabel").text(), dashboard) << screen;
  }
}

// The help names the dashboard's buttons by the words written on them.
TEST_F(ShippedLayoutFitTest, TheHelpNamesOnlyButtonsTheDashboardHas) {
  auto dashboard = open("DashboardPanel");
  ASSERT_NE(dashboard, nullptr);
  std::vector<std::string> labels;
  eachButton(*dashboard, "DashboardPanel", [&](DisplayObject& button, const std::string&) {
    std::string label = button.child<TextField>("label").text();
    std::transform(label.begin(), label.end(), label.begin(), [](unsigned char c) { return std::tolower(c); });
    labels.push_back(label);
  });
  pugi::xml_document journal;
  ASSERT_TRUE(journal.load_file((shippedAssets() + "/xml/Journal.xml").c_str()));
  int named = 0;
  for (pugi::xml_node ui : journal.document_element().children("UI")) {
    const std::string id = ui.child_value("ID");
    if (id.rfind("hP", 0) != 0) continue;
    std::string text = ui.child_value("text");
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    for (std::size_t at = text.find(" button"); at != std::string::npos; at = text.find(" button", at + 1)) {
      const std::size_t start = text.rfind(' ', at - 1) + 1;
      const std::string word = text.substr(start, at - start);
      ++named;
      EXPECT_NE(std::find(labels.begin(), labels.end(), word), labels.end()) << id << ": \"the " << word << " button\"";
    }
  }
  EXPECT_GE(named, 4);
}

}  // namespace
}  // namespace sv
