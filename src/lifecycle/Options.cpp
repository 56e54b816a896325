// The options screen: six rows of buttons, the one in force in the primary look.
// A change is applied and written at once; closing writes nothing. Space
// (as on the menu's other screens) and Escape close it like its close button.
#include <array>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/SVGainwright.h"
#include "platform/core/Log.h"
#include "platform/screens/PanelParts.h"

namespace sv {

namespace {

constexpr int kSlideMs = 500;
constexpr char kCloseHandler[] = "gotoMainMenuFromOption";
constexpr char kKeyHandler[] = "runKeyboardUI";

using PointerMethod = void (SVGainwright::*)(const PointerEvent&);

struct OptionButton {
  const char* child;
  const char* handler;
  PointerMethod action;
};

// The thirteen option buttons, row by row.
const std::array<OptionButton, 13> kOptionButtons{{
    {"lowButton", "togglePerformance", &SVGainwright::togglePerformance},
    {"mediumButton", "togglePerformance", &SVGainwright::togglePerformance},
    {"highButton", "togglePerformance", &SVGainwright::togglePerformance},
    {"fullScreenButton", "toggleScreen", &SVGainwright::toggleScreen},
    {"windowButton", "toggleScreen", &SVGainwright::toggleScreen},
    {"dPadOnButton", "toggleDPad", &SVGainwright::toggleDPad},
    {"dPadOffButton", "toggleDPad", &SVGainwright::toggleDPad},
    {"soundOnButton", "toggleSound", &SVGainwright::toggleSound},
    {"soundOffButton", "toggleSound", &SVGainwright::toggleSound},
    {"musicOnButton", "toggleMusic", &SVGainwright::toggleMusic},
    {"musicOffButton", "toggleMusic", &SVGainwright::toggleMusic},
    {"voiceOnButton", "toggleVoice", &SVGainwright::toggleVoice},
    {"voiceOffButton", "toggleVoice", &SVGainwright::toggleVoice},
}};

// The nine labels and their Job.xml texts.
const std::array<std::pair<const char*, const char*>, 9> kLabels{{
    {"titleText", "optionID"},
    {"graphicsText", "graphicsID"},
    {"frameText", "frameID"},
    {"screenText", "screenID"},
    {"dPadText", "dPadID"},
    {"soundText", "soundID"},
    {"sfxText", "sfxID"},
    {"musicText", "musicID"},
    {"voiceText", "voiceID"},
}};

// Level 1-3 by its button, and its status text.
constexpr std::array<const char*, 3> kLevelButtons{"highButton", "mediumButton", "lowButton"};
constexpr std::array<const char*, 3> kLevelTexts{"highID", "mediumID", "lowID"};

DisplayObject* part(SVGainwright& game, const std::string& name) {
  return panel_parts::find(game.optionPanel.get(), name);
}

// The pressed button's instance name, or "" when the press came from elsewhere.
std::string pressed(const PointerEvent& event) { return event.currentTarget ? event.currentTarget->name : ""; }

// The chosen button of a row in the primary look, the rest in the secondary:
// a faded button's white label was lost on the paper.
void markRow(SVGainwright& game, std::initializer_list<const char*> row, const std::string& chosen) {
  const Theme& theme = game.runtime.screens.theme();
  for (const char* name : row)
    if (DisplayObject* button = part(game, name))
      applyButtonLook(*button, chosen == name ? theme.primary : theme.secondary);
}

void markLevel(SVGainwright& game) {
  const int level = game.myProfile.highPerformance;
  markRow(game, {"lowButton", "mediumButton", "highButton"},
          level >= 1 && level <= 3 ? kLevelButtons[static_cast<std::size_t>(level - 1)] : "");
}

void setStatus(SVGainwright& game, const char* jobID) {
  game.queryJob(jobID);
  panel_parts::setText(game.optionPanel.get(), "statusText", game.tempString1);
}

// A two-button row: true when `name` is the row's on button, false for its off
// button; no value for a press of anything else.
std::optional<bool> onOff(const std::string& name, const char* onButton, const char* offButton) {
  if (name == onButton) return true;
  if (name == offButton) return false;
  return std::nullopt;
}

}  // namespace

void SVGainwright::showOptionNow() {
  removeMainMenuPanel();
  panel = OPTIONPANEL;
  optionPanel = runtime.screens.createClip("OptionPanel");
  if (!optionPanel) {
    log::line("options: no OptionPanel layout, back to the main menu");
    runMainMenuPanel();
    return;
  }
  optionPanel->name = "optionPanel";
  // The world shows dimmed behind a running game; before one, the harbour does.
  if (DisplayObject* backdrop = optionPanel->findChild("backdrop")) backdrop->visible = !gameRunning;
  optionPanel->x = -1280;
  runtime.stage->addChild(optionPanel);
  // Everything is set at once; the slide has no step at its end.
  runtime.tweens.to(optionPanel, TweenProperty::X, 0, kSlideMs, Ease::ExpoOut);

  applyPerformanceLevel();
  markLevel(*this);
  markRow(*this, {"fullScreenButton", "windowButton"}, myProfile.screen ? "fullScreenButton" : "windowButton");
  markRow(*this, {"dPadOnButton", "dPadOffButton"}, myProfile.dPad ? "dPadOnButton" : "dPadOffButton");
  markRow(*this, {"soundOnButton", "soundOffButton"}, myProfile.soundOn ? "soundOnButton" : "soundOffButton");
  markRow(*this, {"musicOnButton", "musicOffButton"}, myProfile.musicOn ? "musicOnButton" : "musicOffButton");
  markRow(*this, {"voiceOnButton", "voiceOffButton"}, myProfile.voiceOn ? "voiceOnButton" : "voiceOffButton");

  panel_parts::setText(optionPanel.get(), "statusText", "");
  fastIndex = 0;
  for (const auto& [child, id] : kLabels) {
    queryJob(id);
    panel_parts::setText(optionPanel.get(), child, tempString1);
  }

  const std::weak_ptr<DisplayObject> weakGame = weak_from_this();
  auto call = [weakGame](PointerMethod method) {
    return [weakGame, method](const PointerEvent& event) {
      if (const auto self = weakGame.lock()) (static_cast<SVGainwright*>(self.get())->*method)(event);
    };
  };
  for (const OptionButton& b : kOptionButtons) {
    if (DisplayObject* button = part(*this, b.child))
      button->addPointerListener(PointerEventType::Down, b.handler, call(b.action));
    else
      log::line(std::string("options: the layout has no ") + b.child);
  }
  if (DisplayObject* close = part(*this, "closeButton"))
    close->addPointerListener(PointerEventType::Down, kCloseHandler, call(&SVGainwright::gotoMainMenuFromOption));
  else
    log::line("options: the layout has no closeButton");
  runtime.stage->addKeyListener(KeyEventType::Down, kKeyHandler, [weakGame](const KeyEvent& event) {
    if (const auto self = weakGame.lock()) static_cast<SVGainwright*>(self.get())->runKeyboardUI(event);
  });
  runtime.stage->setFocus(optionPanel.get());
  if (myProfile.soundOn) playSound("PageTurnSound");
}

void SVGainwright::togglePerformance(const PointerEvent& event) {
  if (!optionPanel) return;
  const std::string name = pressed(event);
  int level = 0;
  for (int n = 1; n <= 3; ++n)
    if (name == kLevelButtons[static_cast<std::size_t>(n - 1)]) level = n;
  if (level == 0 || level == myProfile.highPerformance) return;
  myProfile.highPerformance = level;
  markLevel(*this);
  applyPerformanceLevel();
  setStatus(*this, kLevelTexts[static_cast<std::size_t>(level - 1)]);
  playSound("CorrectSound");
  saveProfileData();
}

void SVGainwright::toggleScreen(const PointerEvent& event) {
  if (!optionPanel) return;
  const std::optional<bool> on = onOff(pressed(event), "fullScreenButton", "windowButton");
  if (!on || *on == myProfile.screen) return;
  myProfile.screen = *on;
  markRow(*this, {"fullScreenButton", "windowButton"}, *on ? "fullScreenButton" : "windowButton");
  runtime.setFullScreen(*on);
  saveProfileData();
}

void SVGainwright::toggleDPad(const PointerEvent& event) {
  if (!optionPanel) return;
  const std::optional<bool> on = onOff(pressed(event), "dPadOnButton", "dPadOffButton");
  if (!on || *on == myProfile.dPad) return;
  // The dashboard shows or hides its four buttons when it is next built.
  myProfile.dPad = *on;
  markRow(*this, {"dPadOnButton", "dPadOffButton"}, *on ? "dPadOnButton" : "dPadOffButton");
  setStatus(*this, *on ? "dPadOn" : "dPadOff");
  playSound("CorrectSound");
  saveProfileData();
}

void SVGainwright::toggleSound(const PointerEvent& event) {
  if (!optionPanel) return;
  const std::optional<bool> on = onOff(pressed(event), "soundOnButton", "soundOffButton");
  if (!on || *on == myProfile.soundOn) return;
  myProfile.soundOn = *on;
  markRow(*this, {"soundOnButton", "soundOffButton"}, *on ? "soundOnButton" : "soundOffButton");
  playSound("CorrectSound");  // heard only when it was turned on
  saveProfileData();
}

void SVGainwright::toggleMusic(const PointerEvent& event) {
  if (!optionPanel) return;
  const std::optional<bool> on = onOff(pressed(event), "musicOnButton", "musicOffButton");
  if (!on || *on == myProfile.musicOn) return;
  myProfile.musicOn = *on;
  markRow(*this, {"musicOnButton", "musicOffButton"}, *on ? "musicOnButton" : "musicOffButton");
  // A tune once started plays to its end, even if music goes off again.
  if (*on) runtime.sound().play("RomanticSound");
  saveProfileData();
}

void SVGainwright::toggleVoice(const PointerEvent& event) {
  if (!optionPanel) return;
  const std::optional<bool> on = onOff(pressed(event), "voiceOnButton", "voiceOffButton");
  if (!on || *on == myProfile.voiceOn) return;
  myProfile.voiceOn = *on;
  markRow(*this, {"voiceOnButton", "voiceOffButton"}, *on ? "voiceOnButton" : "voiceOffButton");
  if (*on) sayOK();  // silent until a figure has been chosen
  saveProfileData();
}

void SVGainwright::gotoMainMenuFromOption(const PointerEvent&) { gotoMainMenuFromOptionNow(); }

void SVGainwright::gotoMainMenuFromOptionNow() {
  if (panel != OPTIONPANEL || !optionPanel) return;
  for (const OptionButton& b : kOptionButtons)
    if (DisplayObject* button = part(*this, b.child)) button->removePointerListener(PointerEventType::Down, b.handler);
  if (DisplayObject* close = part(*this, "closeButton"))
    close->removePointerListener(PointerEventType::Down, kCloseHandler);
  runtime.stage->removeKeyListener(KeyEventType::Down, kKeyHandler);
  if (runtime.stage->focus() == optionPanel.get()) runtime.stage->setFocus(nullptr);
  optionPanel->removeFromParent();
  optionPanel.reset();
  runMainMenuPanel();
}

}  // namespace sv
