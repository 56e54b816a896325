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

class TileMap;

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
  // Reads the shipped assets once while the preloader shows (engine/PackageProgress.h);
  // the elaborated name declares sv::PackageProgress. Null once preloading ended.
  std::shared_ptr<class PackageProgress> packageProgress;
  void handleProgress();
  void loadProfileData();
  void loadUnlock();
  void loadAchievement();
  void saveProfileData();
  void saveAchievement();
  void saveMyUnlockData();
  void applyPerformanceLevel();  // frame rate, gameFPS, totalWalkFrame, totalMoveFrame
  void runMovie();

  // --- Asset set-up, data-list chain and game loop (engine/LoadChain.cpp, engine/GameLoop.cpp) ---
  // The ten lists load one after another, each handler starting the next; the
  // last opens the main menu. A list that cannot be read counts as one that
  // does not parse, so the menu always opens.
  void loadBuildingXML();
  void loadItemXML();
  void loadUITextXML();
  void loadLayoutXML();
  void loadLongTextXML();
  void loadJournalXML();
  void loadCharacterXML();
  void loadImmersionXML();
  void loadJobXML();
  void loadRecipeXML();
  void loadBuildingXMLData(const std::string& text);
  void loadItemXMLData(const std::string& text);
  void loadUITextXMLData(const std::string& text);
  void loadLayoutXMLData(const std::string& text);
  void loadLongTextXMLData(const std::string& text);
  void loadJournalXMLData(const std::string& text);
  void loadCharXMLData(const std::string& text);
  void loadImmersionXMLData(const std::string& text);
  void loadJobXMLData(const std::string& text);
  void loadRecipeXMLData(const std::string& text);
  void runMainMenuPanel();  // stands in for the main menu until it exists
  // Once a frame from runMovie on: play time, the activity tick, the world and the frame meter.
  void gameLoop();
  void runGameSession();       // one second of play time
  void runActivityTimeSlice();  // one second of the running activity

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

  // --- Data lists, text and item lookups (engine/DataLists.cpp, TextLookups.cpp, ItemLookups.cpp) ---
  // Parsing one list (engine/DataLists.cpp). Text that is not one well-formed
  // document logs "Could not parse the XML", leaves the list null and the count
  // 0, and play goes on. The count is of the list's own record elements.
  void parseDataList(const std::string& text, std::unique_ptr<pugi::xml_document>& doc, int& total,
                     const std::string& fileName);
  // Record `index` of one of the ten lists, without a scan; an empty node past the end.
  pugi::xml_node dataRecord(const std::unique_ptr<pugi::xml_document>& list, int index) const;
  struct DataRecordIndex {
    const pugi::xml_document* doc = nullptr;  // the document the records belong to
    std::vector<pugi::xml_node> records;
  };
  std::array<DataRecordIndex, 10> dataRecords;  // by list, in load order; built at parse time
  // Text lookups (engine/TextLookups.cpp): a hit leaves the text in tempString1
  // (and its index in fastIndex for journal, character and job texts); a miss
  // changes neither. IDs match exactly, case included; the first match wins.
  void queryUIText(const std::string& myID);
  void queryLongText(const std::string& myID);
  void queryJournal(const std::string& myID, int startIndex);
  void queryCharacter(const std::string& myID, int startIndex);
  void queryImmersion(const std::string& myID);
  void queryJob(const std::string& myID);  // starts at fastIndex while the furniture screen is open
  void queryBuilding(const std::string& myID);  // by the building constant's name
  // Achievement counters: grams toward 1,000,000, frozen once reached.
  void testAchFish(int weight);
  void testAchCook(int weight);
  void testAchScrap(int weight);
  // Closes the wealth-milestone panel; registered on eventPanel's closeButton as "removeEvent".
  void removeEvent(const PointerEvent& event);
  void showAchievementPopup(const std::string& key);  // engine/AchievementPopup.cpp until its screen exists
  // Item facts from itemXML (engine/ItemLookups.cpp): the result goes to k, the
  // scan counter is q; a code the list lacks leaves k as it was.
  void queryItemPrice(int itemCode);  // cents, scaled by the item's price class and Player.economy
  void queryItemWeight(int itemCode);
  void queryItemServing(int itemCode);

  // --- New-game values and slot operations (engine/NewGame.cpp, engine/Slots.cpp) ---
  void setPlayerData(int myGender);  // every value of a new game, then the bin and forage refills
  // Refills of the trash bins and foraging spots (simulation/Refills.cpp); use i and j.
  void populateTrash();
  void populateMushroom();
  // Adding goods: an item already held grows its first slot, a new one takes the
  // first empty slot of the ten. Leaves i at 10 or 11 and slotStored telling
  // whether the goods went in: false when all ten slots hold other items (or the
  // code is not a real item), and then nothing changed, so the caller keeps them.
  bool slotStored = false;
  void putMoney(int itemCode, std::int64_t value, int weight);
  void putJewel(int itemCode, std::int64_t value, int weight);
  void putScrap(int itemCode, std::int64_t value, int weight);
  void putFood2(int itemCode, int weight);
  void putConsume(int itemCode, int weight);
  void putEquip(int itemCode, int weight);
  void removeEquip(int itemCode);  // empties every camera slot; any other code is kept
  // The item's icon slides in at the left of the dashboard (child assetGain of
  // dashboardPanel, picture 12), rests and slides out; nothing when it is absent.
  void showAssetGain(int itemCode);
  void removeAssetGain();

  // --- Sprite lookups, voice lines and the image-sheet loader (engine/Sprites.cpp, engine/SheetLoader.cpp) ---
  // Scratch-picture slot N: a transparent picture of the screen's size in its
  // holder (smoothed on the desktop build), added to `holder` when one is given.
  void createFrameSlot(int slot, int width, int height, DisplayObject* holder = nullptr);
  void removeFrameSlot(int slot);  // takes the holder off its clip and nulls both fields
  // Region copies into a slot. A missing ID, or a slot the lookup does not
  // serve, copies nothing and leaves the slot as it was; the scan counter is q.
  void showFrame(int slot, const std::string& pictureID);
  void showVoucher(const std::string& pictureID);
  void showItemFrame(int slot, int itemCode);
  void showUnlockFrame(int slot, const std::string& pictureID);  // resumes at fastIndex, leaves the hit there
  void showClothFrame(int slot, const std::string& pictureID);
  void sayOK();  // the player's voice lines, by figure, while myProfile.voiceOn
  void sayNo();
  void assignCreditsNPC();  // picks a face sheet (docContentID 1-4) and asks for it
  void showCreditsNPC();    // one face of that sheet into slot 1, faded in
  // Image sheets: set pngString, then loadPNG. Each request keeps what it was
  // asked for, so its completion lands there even if later requests come first,
  // and is dropped once that picture was freed or replaced.
  struct SheetRequest {
    std::string name;                   // pngString when asked
    std::weak_ptr<Picture> target;      // the picture the sheet fills or replaces
    bool hadTarget = false;             // it existed when asked
    bool credits = false;               // asked on the credits screen
    std::weak_ptr<DisplayObject> screen;  // the credits screen that asked
    Rect face;                          // avatarRect when asked (one face of a sheet)
    Point facePoint;                    // avatarPoint when asked
    int faceSheet = 0;                  // docContentID when asked on the credits
    int cloth = 0;                      // Player.cloth when asked (expression band)
  };
  LoadHandle pngLoader;  // the request made last
  void loadPNG();
  void onPNGDataLoad(const SheetRequest& request, std::shared_ptr<Picture> sheet);

  // --- Tile world (world/TileMap.h): the current area, its sheets and its light ---
  std::shared_ptr<TileMap> tileMap;
};

}  // namespace sv
