// Voice lines, the credits portraits and the loader of the main object's
// image sheets ("png/" + name + ".png").
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/LayoutRecords.h"
#include "engine/SVGainwright.h"
#include "platform/core/Log.h"

namespace sv {
namespace {

enum class Sheet { Animation, Item, Cloth, Help1, Help2, Expression, Face, Unknown };

Sheet sheetOf(const std::string& name) {
  if (name == "Animation") return Sheet::Animation;
  if (name == "Item") return Sheet::Item;
  if (name == "Cloth") return Sheet::Cloth;
  if (name == "Help1") return Sheet::Help1;
  if (name == "Help2") return Sheet::Help2;
  if (name == "NPCMale1" || name == "NPCMale2" || name == "NPCFemale1" || name == "NPCFemale2") return Sheet::Face;
  // "Expression" + figure 1-6 + outfit pair A or B.
  if (name.size() == 12 && name.compare(0, 10, "Expression") == 0 && name[10] >= '1' && name[10] <= '6' &&
      (name[11] == 'A' || name[11] == 'B'))
    return Sheet::Expression;
  return Sheet::Unknown;
}

// What stands in for a sheet that could not be read: blank, at the size the
// screens address, so every copy from it is simply empty.
Point placeholderSize(Sheet sheet) {
  switch (sheet) {
    case Sheet::Animation:
      return {960, 840};
    case Sheet::Item:
      return {1008, 1008};
    case Sheet::Cloth:
      return {800, 600};
    case Sheet::Expression:
      return {1000, 800};  // two 1000 x 400 bands
    default:
      return {1000, 1000};  // help pages and face sheets
  }
}

constexpr int kBandWidth = 1000;
constexpr int kBandHeight = 400;

// The credits faces by docContentID 1-4, in draw order.
struct CreditsSheet {
  const char* name;
  std::vector<const char*> faces;
};

const std::array<CreditsSheet, 4>& creditsSheets() {
  static const std::array<CreditsSheet, 4> sheets{{
      {"NPCFemale1",
       {"sarahExpl", "sarahAfraid", "sarahAngry", "femExpl", "madJExpl", "cecExpl",  "cecAngry", "cecGuitar",
        "cecHappy",  "britExpl",    "britAngry",  "britRun", "luzExpl",  "luzHappy", "prenExpl", "prenAngry",
        "prenNo",    "luzNo",       "marExpl",    "marNo",   "marSurp",  "marThink"}},
      {"NPCFemale2",
       {"madamExpl", "madamScheme", "madamSurp", "maiaExpl", "maiaSurp", "alliExpl", "alliNo", "alliThink", "naraAngry",
        "annaExpl", "annaSurp", "annaThink", "naomiExpl", "ashaExpl", "kathExpl", "kathScare"}},
      {"NPCMale1",
       {"markExpl", "nedExpl", "patrickExpl", "patrickGrin", "patrickSurp", "bumExpl", "bumAnnoy", "jerExpl",
        "jerAngry", "darExpl", "darSurp", "ryuExpl", "ryuSurp", "rudExpl", "damExpl", "damAngry", "aloExpl", "zachExpl",
        "samExpl"}},
      {"NPCMale2", {"taxi1", "taxi2", "taxi3", "taxi4", "maleExpl", "hugoExpl", "hugoHappy", "maskAngry", "boboAngry"}},
  }};
  return sheets;
}

// 1..n from a fraction in [0, 1), guarded against a source that ever hands back 1.
int drawOneTo(Random& random, int n) {
  const int drawn = static_cast<int>(random.next() * n) + 1;
  return drawn > n ? n : drawn;
}

// Male voices 1-3 for figures 1-3, female voices 1-3 for figures 4-6.
void sayLine(SVGainwright& game, const char* line) {
  if (!game.myProfile.voiceOn || !game.myPlayer) return;
  const int figure = game.myPlayer->character;
  if (figure < 1 || figure > 6) return;
  const std::string className =
      std::string(figure <= 3 ? "Male" : "Female") + std::to_string(figure <= 3 ? figure : figure - 3) + line + "Sound";
  // The voice option alone governs the voice lines, not the sound-effects option.
  game.runtime.sound().play(className);
}

}  // namespace

void SVGainwright::sayOK() { sayLine(*this, "OK"); }

void SVGainwright::sayNo() { sayLine(*this, "No"); }

void SVGainwright::assignCreditsNPC() {
  docContentID = drawOneTo(runtime.random, 4);
  pngString = creditsSheets()[static_cast<std::size_t>(docContentID - 1)].name;
  loadPNG();
}

void SVGainwright::showCreditsNPC() {
  if (docContentID < 1 || docContentID > 4) {
    log::line("showCreditsNPC: no face sheet " + std::to_string(docContentID) + ", nothing shown");
    return;
  }
  const auto& faces = creditsSheets()[static_cast<std::size_t>(docContentID - 1)].faces;
  j = drawOneTo(runtime.random, static_cast<int>(faces.size()));
  tempString1 = faces[static_cast<std::size_t>(j - 1)];

  const pugi::xml_node record = findLayout(*this, tempString1, 0);
  if (record && avatarBD && frameBD[1] && placeOnRecord(record, avatarRect, "showCreditsNPC"))
    frameBD[1]->copyPixels(*avatarBD, avatarRect, {0, 0});

  DisplayObject* holder = creditsPanel ? creditsPanel->findChild("NPC") : nullptr;
  if (!holder) return;
  holder->alpha = 0.1;
  runtime.tweens.to(holder->shared_from_this(), TweenProperty::Alpha, 1.0, 800, Ease::Linear);
}

void SVGainwright::loadPNG() {
  SheetRequest request;
  request.name = pngString;
  const Sheet sheet = sheetOf(request.name);
  if (sheet == Sheet::Unknown) {
    log::line("loadPNG: \"" + request.name + "\" is none of our sheets, nothing asked for");
    return;
  }

  // Where this request's sheet will go, as things stand now.
  std::shared_ptr<Picture> target;
  switch (sheet) {
    case Sheet::Animation:
      target = animationBD;
      break;
    case Sheet::Item:
      target = itemBD;
      break;
    case Sheet::Cloth:
      target = clothBD;
      break;
    case Sheet::Help1:
      target = help1BD;
      break;
    case Sheet::Help2:
      target = help2BD;
      break;
    case Sheet::Expression:
      target = avatarBD;
      break;
    case Sheet::Face:
      request.credits = panel == CREDITSPANEL;
      target = request.credits ? avatarBD : frameBD[1];
      break;
    case Sheet::Unknown:
      break;
  }
  request.target = target;
  request.hadTarget = target != nullptr;
  request.screen = creditsPanel;
  request.face = avatarRect;
  request.facePoint = avatarPoint;
  request.faceSheet = docContentID;
  request.cloth = myPlayer ? myPlayer->cloth : 0;

  // The game may go before the loader delivers; then nothing may run.
  const std::weak_ptr<DisplayObject> self = weak_from_this();
  const bool shared = !self.expired();
  const auto alive = [self, shared] { return !shared || !self.expired(); };
  // A freed destination needs no completion at all; the loader drops it.
  std::weak_ptr<void> owner;
  if (target) owner = target;

  pngLoader = runtime.loader.loadPicture(
      "png/" + request.name + ".png",
      [this, request, alive](std::shared_ptr<Picture> loaded) {
        if (alive()) onPNGDataLoad(request, std::move(loaded));
      },
      [this, request, alive, sheet](const std::string&) {
        if (!alive()) return;
        const Point size = placeholderSize(sheet);
        log::line("loadPNG: \"" + request.name + "\" could not be loaded, a blank " + std::to_string(size.x) + " x " +
                  std::to_string(size.y) + " picture stands in");
        onPNGDataLoad(request, std::make_shared<Picture>(size.x, size.y, true, 0x00000000));
      },
      {}, owner);
}

void SVGainwright::onPNGDataLoad(const SheetRequest& request, std::shared_ptr<Picture> sheet) {
  const Sheet kind = sheetOf(request.name);
  if (!sheet || sheet->disposed()) {
    const Point size = placeholderSize(kind);
    log::line("onPNGDataLoad: \"" + request.name + "\" arrived empty, a blank picture stands in");
    sheet = std::make_shared<Picture>(size.x, size.y, true, 0x00000000);
  }

  // Still the picture this request was made for? A screen that closed freed
  // it, one that opened since made a new one: either way the sheet is not ours.
  const auto stillWanted = [&request](const std::shared_ptr<Picture>& now) {
    if (!request.hadTarget) return now == nullptr;
    return now != nullptr && request.target.lock() == now;
  };
  const auto drop = [&request] {
    log::line("onPNGDataLoad: \"" + request.name + "\" arrived after its screen let it go, dropped");
  };

  switch (kind) {
    case Sheet::Expression: {
      if (!stillWanted(avatarBD) || !avatarBD) return drop();
      // Outfits 1 and 3 wear the upper band, 2 and 4 the lower one.
      const int bandY = (request.cloth == 2 || request.cloth == 4) ? kBandHeight : 0;
      avatarBD->copyPixels(*sheet, {0, bandY, kBandWidth, kBandHeight}, avatarPoint);
      // The player's face itself is drawn from the band by the expression popup.
      return;
    }
    case Sheet::Face: {
      if (request.credits) {
        const bool sameScreen = panel == CREDITSPANEL && creditsPanel && request.screen.lock() == creditsPanel;
        if (!sameScreen || !stillWanted(avatarBD)) return drop();
        avatarBD = std::move(sheet);
        // The faces drawn must be those of the sheet that arrived.
        docContentID = request.faceSheet;
        showCreditsNPC();
        return;
      }
      if (!stillWanted(frameBD[1]) || !frameBD[1]) return drop();
      frameBD[1]->copyPixels(*sheet, request.face, request.facePoint);
      return;
    }
    case Sheet::Animation:
      if (!stillWanted(animationBD)) return drop();
      animationBD = std::move(sheet);
      itemBD = std::make_shared<Picture>(1008, 1008, true, 0x00000000);
      pngString = "Item";
      loadPNG();
      return;
    case Sheet::Item:
      if (!stillWanted(itemBD)) return drop();
      itemBD = std::move(sheet);
      return;
    case Sheet::Cloth:
      if (!stillWanted(clothBD)) return drop();
      clothBD = std::move(sheet);
      if (clothReady) showClothArt();  // the wardrobe opened before its sheet: draw it now
      return;
    case Sheet::Help1:
      if (!stillWanted(help1BD)) return drop();
      help1BD = std::move(sheet);
      pngString = "Help2";
      loadPNG();
      return;
    case Sheet::Help2:
      if (!stillWanted(help2BD)) return drop();
      help2BD = std::move(sheet);
      return;
    case Sheet::Unknown:
      return;
  }
}

}  // namespace sv
