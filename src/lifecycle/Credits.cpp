// The credits: the roll climbs for a minute and starts again, an eerie tune
// plays while music is on, and a face of the town changes every five
// seconds beside it (the activity tick's creditsPortraitCycle).
#include <filesystem>
#include <memory>
#include <string>

#include "engine/SVGainwright.h"
#include "platform/core/Log.h"
#include "platform/screens/PanelParts.h"

namespace sv {

namespace {

constexpr int kDropMs = 500;
constexpr int kRollMs = 60000;
constexpr double kRollStart = 720;
constexpr double kFirstRollEnd = -3260;
constexpr int kFace = 200;
constexpr int kSheetSide = 1000;
constexpr int kEerieRepeats = 9;  // ten plays in all
constexpr char kKeyHandler[] = "runKeyboardUI";
constexpr char kCloseHandler[] = "gotoMainMenuFromCredits";
constexpr char kMakerHandler[] = "showEmberlight";
// The maker's page the build names (SOLVANE_MAKER_PAGE); empty for the page
// the game ships beside its assets.
constexpr char kMakerPage[] = SOLVANE_MAKER_PAGE;
constexpr char kShippedPage[] = "web/maker.html";

// A file's address for the browser: every byte outside the plain ones escaped.
std::string fileAddress(const std::filesystem::path& file) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string address = "file://";
  for (const unsigned char c : file.generic_string()) {
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '/' ||
                       c == '-' || c == '_' || c == '.' || c == '~';
    if (plain) {
      address += static_cast<char>(c);
    } else {
      address += '%';
      address += kHex[c >> 4];
      address += kHex[c & 15];
    }
  }
  return address;
}

}  // namespace

void SVGainwright::showCreditsNow() {
  if (creditsPanel) removeCreditsPanel();
  panel = CREDITSPANEL;
  i = 0;
  creditsPanel = runtime.screens.createClip("CreditsPanel");
  if (!creditsPanel) {
    log::line("credits: no CreditsPanel layout, back to the main menu");
    panel = 0;
    runMainMenuPanel();
    return;
  }
  // The tick counts the seconds only once there is a screen to change.
  activityFrame = 0;
  creditsPanel->name = "creditsPanel";
  runtime.stage->addChild(creditsPanel);

  DisplayObject* roll = panel_parts::find(creditsPanel.get(), "creditsRoll");
  if (roll) {
    queryJob("creditID");
    if (auto* title = dynamic_cast<TextField*>(roll->findChild("titleText"))) title->setText(tempString1);
  } else {
    log::line("credits: the layout has no creditsRoll");
  }

  creditsPanel->y = -720;
  runtime.tweens.to(creditsPanel, TweenProperty::Y, 0, kDropMs, Ease::ExpoOut);
  if (roll) {
    roll->y = kRollStart;
    runtime.tweens.to(roll->shared_from_this(), TweenProperty::Y, kFirstRollEnd, kRollMs, Ease::Linear);
  }

  // The tune is music: it follows the music option, not the sound one.
  if (myProfile.musicOn) eerie1Channel = runtime.sound().play("Eerie1Loop", kEerieRepeats);

  DisplayObject* holder = panel_parts::find(creditsPanel.get(), "NPC");
  if (!holder) log::line("credits: the layout has no NPC holder for the faces");
  createFrameSlot(1, kFace, kFace, holder);
  avatarBD = std::make_shared<Picture>(kSheetSide, kSheetSide, true, 0x00000000);
  avatarRect = Rect{0, 0, kFace, kFace};
  avatarPoint = Point{0, 0};
  assignCreditsNPC();

  const std::weak_ptr<DisplayObject> weakGame = weak_from_this();
  if (DisplayObject* close = panel_parts::find(creditsPanel.get(), "closeButton"))
    close->addPointerListener(PointerEventType::Down, kCloseHandler, [weakGame](const PointerEvent& e) {
      if (const auto self = weakGame.lock()) static_cast<SVGainwright*>(self.get())->gotoMainMenuFromCredits(e);
    });
  else
    log::line("credits: the layout has no closeButton; Space still goes back");
  if (DisplayObject* maker = panel_parts::find(creditsPanel.get(), "tallowmere"))
    maker->addPointerListener(PointerEventType::Down, kMakerHandler, [weakGame](const PointerEvent& e) {
      if (const auto self = weakGame.lock()) static_cast<SVGainwright*>(self.get())->showEmberlight(e);
    });
  runtime.stage->addKeyListener(KeyEventType::Down, kKeyHandler, [weakGame](const KeyEvent& event) {
    if (const auto self = weakGame.lock()) static_cast<SVGainwright*>(self.get())->runKeyboardUI(event);
  });
  runtime.stage->setFocus(creditsPanel.get());
}

void SVGainwright::removeCreditsPanel() {
  activityFrame = -1;
  // Stopping a channel that never played is safe, so the tune goes whatever
  // the option says now.
  eerie1Channel.stop();
  eerie1Channel = SoundChannel{};
  // A face sheet still loading finds its screen gone and is dropped.
  removeFrameSlot(1);
  if (avatarBD) avatarBD->dispose();
  avatarBD.reset();
  avatarRect = Rect{};
  avatarPoint = Point{};
  runtime.stage->removeKeyListener(KeyEventType::Down, kKeyHandler);
  if (creditsPanel) {
    if (DisplayObject* close = panel_parts::find(creditsPanel.get(), "closeButton"))
      close->removePointerListener(PointerEventType::Down, kCloseHandler);
    if (DisplayObject* maker = panel_parts::find(creditsPanel.get(), "tallowmere"))
      maker->removePointerListener(PointerEventType::Down, kMakerHandler);
    if (runtime.stage->focus() == creditsPanel.get()) runtime.stage->setFocus(nullptr);
    creditsPanel->removeFromParent();
    creditsPanel.reset();
  }
  panel = 0;
}

void SVGainwright::gotoMainMenuFromCredits(const PointerEvent&) {
  if (panel != CREDITSPANEL) return;
  removeCreditsPanel();
  runMainMenuPanel();
}

void SVGainwright::showEmberlight(const PointerEvent&) {
  if (*kMakerPage != '\0') {
    runtime.openLink(kMakerPage);
    return;
  }
  std::error_code error;
  const std::filesystem::path page =
      std::filesystem::absolute(std::filesystem::path(runtime.options.assetsDir) / kShippedPage, error);
  if (error || !std::filesystem::is_regular_file(page, error)) {
    log::line(std::string("credits: the maker's page ") + kShippedPage + " is not among the assets, nothing opened");
    return;
  }
  runtime.openLink(fileAddress(page));
}

}  // namespace sv
