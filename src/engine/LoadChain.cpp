// From the end of the maker's logo to the main menu: what lives for the whole
// run, and the chain that loads the ten data lists one after another.
#include <memory>
#include <string>

#include "engine/SVGainwright.h"
#include "platform/core/Log.h"
#include "world/TileMap.h"

namespace sv {

namespace {

constexpr char kGameLoopListener[] = "gameLoop";

using DataHandler = void (SVGainwright::*)(const std::string&);

// One step of the chain: read `fileName` and hand its text to `handler`.
void requestDataList(SVGainwright& game, const std::string& fileName, DataHandler handler) {
  // Tied to the game object, so a load that lands after it is gone is dropped.
  const std::weak_ptr<void> owner = game.weak_from_this();
  SVGainwright* self = &game;
  game.runtime.loader.loadText(
      fileName, [self, handler](std::string text) { (self->*handler)(text); },
      [self, handler, fileName](const std::string& error) {
        // Nothing would ever complete this step: go on as with a list that
        // does not parse (count 0, lookups miss), so the menu still opens.
        log::line("Could not read the XML " + fileName + ": " + error);
        (self->*handler)(std::string());
      },
      {}, owner);
}

}  // namespace

void SVGainwright::runMovie() {
  // 1. The timer repeats; stopping it on its first tick is what makes this run once.
  runtime.timers.stop(movieTimer);
  movieTimer = 0;
  if (tallowmere) {
    tallowmere->removeFromParent();
    tallowmere.reset();
  }

  // 2. Made now and kept for the run; the dashboard shows it. Without its
  // layout the screen library has said so, and the dashboard stays null.
  dashboardPanel = runtime.screens.createClip("DashboardPanel");
  if (dashboardPanel) dashboardPanel->name = "dashboardPanel";

  // 3. The interface sheet: blank until the image-sheet chain brings "Animation",
  // so copies from it give transparent pixels meanwhile.
  animationBD = std::make_shared<Picture>(960, 840, true, 0x00000000);
  pngString = "Animation";
  loadPNG();

  // 4. A placeholder stands in while the bitmap is not drawn.
  progressBD = runtime.screens.bitmap("ProgressBD");
  color = ColorTransform{};

  // 5. The 51 sound classes need no objects of ours: playSound plays them by class name.
  // 6. The nine activity channels are idle members already, so stopping one
  // before its sound ever played does nothing.

  // 7. The rain, neither shown nor started: the weather does that.
  emitterHD = std::make_shared<RainEmitter>(runtime.random);
  rendererHD = std::make_shared<RainView>(emitterHD, 1280, 600);
  rendererHD->name = "rendererHD";
  rendererHD->x = 0;
  rendererHD->y = 120;

  // 8. The tile world: its canvas goes under every screen, its sheets start loading.
  tileMap = std::make_shared<TileMap>(runtime, runtime.stage, myPlayer, mobileVersion);
  tileMap->loadBitmapAssets();
  tileMap->initializeTileMap();

  // 9. Weakly held, so a stage that outlives the game object never calls into it.
  const std::weak_ptr<DisplayObject> weakSelf = weak_from_this();
  Stage* stage = runtime.stage.get();
  runtime.stage->addFrameListener(kGameLoopListener, [weakSelf, stage] {
    const auto self = weakSelf.lock();
    if (!self) {
      stage->removeFrameListener(kGameLoopListener);
      return;
    }
    static_cast<SVGainwright*>(self.get())->gameLoop();
  });

  // 10.
  loadBuildingXML();
}

// --- The data-list chain, in load order ---

void SVGainwright::loadBuildingXML() { requestDataList(*this, "xml/Building.xml", &SVGainwright::loadBuildingXMLData); }
void SVGainwright::loadBuildingXMLData(const std::string& text) {
  parseDataList(text, buildingXML, totalBuilding, "xml/Building.xml");
  loadItemXML();
}

void SVGainwright::loadItemXML() { requestDataList(*this, "xml/Item.xml", &SVGainwright::loadItemXMLData); }
void SVGainwright::loadItemXMLData(const std::string& text) {
  parseDataList(text, itemXML, totalItem, "xml/Item.xml");
  loadUITextXML();
}

void SVGainwright::loadUITextXML() { requestDataList(*this, "xml/UIText.xml", &SVGainwright::loadUITextXMLData); }
void SVGainwright::loadUITextXMLData(const std::string& text) {
  parseDataList(text, uiTextList, totalUI, "xml/UIText.xml");
  loadLayoutXML();
}

void SVGainwright::loadLayoutXML() { requestDataList(*this, "xml/Layout.xml", &SVGainwright::loadLayoutXMLData); }
void SVGainwright::loadLayoutXMLData(const std::string& text) {
  parseDataList(text, layoutList, totalLayout, "xml/Layout.xml");
  loadLongTextXML();
}

void SVGainwright::loadLongTextXML() { requestDataList(*this, "xml/LongText.xml", &SVGainwright::loadLongTextXMLData); }
void SVGainwright::loadLongTextXMLData(const std::string& text) {
  parseDataList(text, longTextList, totalLong, "xml/LongText.xml");
  loadJournalXML();
}

void SVGainwright::loadJournalXML() { requestDataList(*this, "xml/Journal.xml", &SVGainwright::loadJournalXMLData); }
void SVGainwright::loadJournalXMLData(const std::string& text) {
  parseDataList(text, journalList, totalJournal, "xml/Journal.xml");
  loadCharacterXML();
}

void SVGainwright::loadCharacterXML() { requestDataList(*this, "xml/Character.xml", &SVGainwright::loadCharXMLData); }
void SVGainwright::loadCharXMLData(const std::string& text) {
  parseDataList(text, characterList, totalCharacter, "xml/Character.xml");
  loadImmersionXML();
}

void SVGainwright::loadImmersionXML() {
  requestDataList(*this, "xml/Immersion.xml", &SVGainwright::loadImmersionXMLData);
}
void SVGainwright::loadImmersionXMLData(const std::string& text) {
  parseDataList(text, immersionList, totalImmersion, "xml/Immersion.xml");
  loadJobXML();
}

void SVGainwright::loadJobXML() { requestDataList(*this, "xml/Job.xml", &SVGainwright::loadJobXMLData); }
void SVGainwright::loadJobXMLData(const std::string& text) {
  parseDataList(text, jobList, totalJob, "xml/Job.xml");
  loadRecipeXML();
}

void SVGainwright::loadRecipeXML() { requestDataList(*this, "xml/Recipe.xml", &SVGainwright::loadRecipeXMLData); }
void SVGainwright::loadRecipeXMLData(const std::string& text) {
  parseDataList(text, recipeXML, totalRecipe, "xml/Recipe.xml");
  runMainMenuPanel();
}

}  // namespace sv
