#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include <pugixml.hpp>

#include "character/Item.h"
#include "character/Player.h"
#include "character/Settings.h"
#include "character/TaxiPath.h"
#include "engine/SharedConstants.h"
#include "platform/display/DisplayObject.h"
#include "platform/picture/Picture.h"
#include "platform/rain/Rain.h"
#include "platform/runtime/Runtime.h"
#include "platform/sound/Sound.h"

namespace sv {

// The main game object: the root display object of the game, holding the
// game's state as fields and its rules as operations. Operations return
// nothing and leave their results in shared fields (i, j, k, tempString1,
// fastIndex ...), the style every rule of the game is written against.
//
// Each group of fields and operations below belongs to one subsystem; the
// bodies live in that subsystem's folder (engine/, world/, movement/ ...).
class SVGainwright : public DisplayObject {
 public:
  explicit SVGainwright(Runtime& runtime);
  ~SVGainwright() override;

  // The platform the game runs on (stage, tweens, timers, sound, stores, loader).
  Runtime& runtime;

  // Build setting: the desktop build.
  static constexpr bool mobileVersion = false;

  // --- Records: made once, refilled in place by a new or a loaded game ---
  Profile myProfile;
  std::shared_ptr<Player> myPlayer;      // made when preloading ends
  std::shared_ptr<Unlock> myUnlock;
  std::shared_ptr<Achievement> myAchievement;
  std::shared_ptr<Item> myItem;
  std::shared_ptr<TaxiPath> myTaxiPath;

  // --- Start-up (engine/Startup.cpp) ---
  std::shared_ptr<DisplayObject> preloader;   // Preloader clip: statusText, bytesText
  std::shared_ptr<DisplayObject> tallowmere;  // the maker's logo screen: logo
  int movieTimer = 0;                         // id of the 2000 ms start-up timer, 0 none
  void handleProgress();
  void loadProfileData();
  void loadUnlock();
  void loadAchievement();
  void saveProfileData();
  void saveAchievement();
  void saveMyUnlockData();
  void applyPerformanceLevel();  // frame rate, gameFPS, totalWalkFrame, totalMoveFrame
  void runMovie();

  // --- Screen holders: each screen's clip while it is open, else null ---
  std::shared_ptr<DisplayObject> mainMenuPanel, loadGamePanel, saveGamePanel, achievementPanel, achievementPopup,
      optionPanel, creditsPanel, characterPanel, disclaimerPanel, introPanel, confirmPanel, gameEndingPanel,
      dashboardPanel, expressionPanel, eventPanel, workSchedule, classSchedule, promotionPanel, assetPanel,
      storePanel, sellPanel, furniturePanel, clothPanel, stashPanel, stovePanel, mapPanel, cityMapPanel, taxiPanel,
      checkListPanel, relationshipPanel, statisticPanel, skillPanel, newsPanel, documentPanel, helpPanel;

  // --- Shared pictures ---
  std::shared_ptr<Picture> animationBD, itemBD, progressBD, adBD, furnitureBD, clothBD, documentBD, help1BD, help2BD,
      avatarBD;

  // --- Scratch pictures: slot N is frameBD[N] shown by frameBitmap[N] ---
  std::array<std::shared_ptr<Picture>, 32> frameBD{};
  std::array<std::shared_ptr<Bitmap>, 32> frameBitmap{};
  // Copy rectangles: the screen sets the size, the lookups set the position.
  Rect frameRect, itemRect, assetRect, progressRect, avatarRect, scoreRect, unlockRect, clothRect, voucherRect;
  Point framePoint, itemPoint, assetPoint, progressPoint, avatarPoint, scorePoint, unlockPoint, clothPoint,
      voucherPoint;

  // --- Data lists: parsed once at start-up, null until loaded ---
  std::unique_ptr<pugi::xml_document> buildingXML, itemXML, uiTextList, layoutList, longTextList, journalList,
      characterList, immersionList, jobList, recipeXML;
  int totalBuilding = 0, totalItem = 0, totalUI = 0, totalLayout = 0, totalLong = 0, totalJournal = 0,
      totalCharacter = 0, totalImmersion = 0, totalJob = 0, totalRecipe = 0;

  // --- Engine state ---
  int gameFPS = 30;
  int totalWalkFrame = 0;
  int totalMoveFrame = 0;
  bool gameRunning = false;
  int panel = 0;
  int activityFrame = -1;
  int sessionFrame = 0, secondPlayTime = 0;
  int ticks = 0, last = 0, now = 0, bigDelta = 0, myFPS = 0;
  ColorTransform color;  // the keyboard highlight: offsets +50 on, 0 off
  std::shared_ptr<RainEmitter> emitterHD;
  std::shared_ptr<RainView> rendererHD;

  // --- Scratch and result fields shared by all operations ---
  int i = 0, j = 0, q = 0;
  std::int64_t k = 0;  // item lookups leave cents or grams here
  int fastIndex = 0;
  std::string tempString1, tempString2, tempString3, tempString4, tempString5;
  int highlightItem = 0;
  std::string sPrice;
  std::string pngString;

  // --- World, movement and interaction state ---
  int currentTarget = 0;
  int targetTileY = 0, targetTileX = 0;
  int targetBuilding = 0;
  int tileX = 0, tileY = 0;
  int worldY = 0, worldX = 0;
  bool pathPossible = false;
  bool nextToMe = false;
  bool cursorShown = false;
  bool pleaseStopWalk = false;
  int keyPress = 0;
  int directionPress = 0;
  bool successiveMove = false;
  int ID = 0;
  int gameFrameIdle = 0;
  bool updateGameWorld = false;
  int taxiDirection = 0;
  bool taxiBlock = false;
  int walkCounter = 0, vehicleCounter = 0;
  bool dayNightCycle = false;
  bool moveToNewSector = false;

  // --- Activity, clock and needs state ---
  int activity = 0;
  int activityTimeSlice = 0, totalTimeSlice = 0;
  int napCounter = 0;
  int hungryCounter = 0;
  bool soupKitchenEat = false;
  bool ticketPurchased = false;
  int newsCounter = 0;
  int currentSoundPlaying = 0;
  int buildingOpenHour = 0, buildingCloseHour = 0;
  std::int64_t transportSellPrice = 0;

  // --- Jobs and school state ---
  bool workHere = false;
  int maxJobTime = 0;
  bool lateWork = false, workBreak = false;
  bool workScheduleShown = false, classScheduleShown = false;
  bool jobApplyOK = false, jobPromotionOK = false;
  int classID = 0, classTime = 0, classCounter = 0;

  // --- Trade and home state ---
  std::int64_t totalCart = 0;
  int shelfMode = 0;
  int assetTab = 0, itemTab = 0;
  int stashRecord = -1;
  int unlockPage = 1;

  // --- Navigation, journal and lifecycle state ---
  int sourceY = 0, sourceX = 0;
  int helpCounter = 0;
  int NPCIDDialog = 0;
  int docContentID = 0;
  int gameEndingCounter = 0;
  int saveSlotID = 0;
  bool saveSlot1OK = false, saveSlot2OK = false, saveSlot3OK = false;
  int currentSaveSlot = 0;

  // --- Sounds: one playable sound per class, and the channels that can be stopped ---
  SoundChannel playSound(const std::string& className, int repeats = 0);
  SoundChannel cityAmbience1Channel, cityAmbience2Channel, cityAmbience3Channel, cityRainChannel, policeChannel,
      officeChannel, restaurantChannel, mallChannel, danceChannel, forestAmbience1Channel, forestAmbience2Channel,
      shoreAmbienceChannel, eerie1Channel;
  SoundChannel shootingChannel, typingChannel, talkingChannel, sewingChannel, sleepChannel, tvChannel,
      exerciseChannel, scooterChannel, carChannel;

  // --- Data lists, text and item lookups (engine/DataLists.cpp, engine/Lookups.cpp) ---
  // (declared by their owners)

  // --- New-game values and slot operations (engine/NewGame.cpp, engine/Slots.cpp) ---
  // (declared by their owners)
};

}  // namespace sv
