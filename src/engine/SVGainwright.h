#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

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
class Dialog;
struct DialogSubject;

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
  // A settings store could not be read at start-up: its record plays on the
  // defaults this run, nothing is written over it, and the menu says so once.
  bool settingsUnread = false;
  bool settingsUnreadShown = false;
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
  void runMainMenuPanel();  // lifecycle/MainMenu.cpp
  // Once a frame from runMovie on: play time, the activity tick, the world and the frame meter.
  void gameLoop();
  void runGameSession();       // one second of play time
  // engine/ScreenReport.cpp: a log line each time another screen has input and has come to rest.
  void reportScreen();
  std::string reportedScreen;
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
  bool meterCounting = false;  // the last frame was one the frame meter counted
  ColorTransform color;  // the keyboard highlight: offsets +50 on, 0 off
  std::shared_ptr<RainEmitter> emitterHD;
  std::int64_t rainStepMs = -1;  // the clock at the last rain step, -1 before the first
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
  void showAchievementPopup(const std::string& key);  // lifecycle/AchievementPopup.cpp
  // Item facts from itemXML (engine/ItemLookups.cpp): the result goes to k, the
  // scan counter is q; a code the list lacks leaves k as it was.
  void queryItemPrice(int itemCode);  // cents, scaled by the item's price class and Player.economy
  void queryItemWeight(int itemCode);
  void queryItemServing(int itemCode);

  // --- New-game values and slot operations (engine/NewGame.cpp, engine/Slots.cpp) ---
  void setPlayerData(int myGender);  // every value of a new game, then the bin and forage refills
  // The fixed new-game values alone, into any records: no refill is rolled, no shared field is used.
  static void newGameRecords(Player& p, Item& it, int myGender);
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

  // --- Map files and area loading (engine/AreaLoading.cpp) ---
  // The map file of an area at an hour ("tmx/SVPortDay.tmx"); empty for an
  // area without an interior, which is never loaded.
  static std::string mapFile(int areaCode, int hour);
  // Requests the file of Player.building for Player.hour. Each request is
  // tagged: only the latest one is applied, so a reload that was pending when
  // the player changed area can never land on the new area.
  void loadTMXFile();
  void showLoaderProgress(std::uint64_t bytesLoaded, std::uint64_t bytesTotal);
  // Applies the latest request's file: a whole, valid map or nothing. A file
  // that cannot be read or applied sends the player back where they came from.
  void onTMXDataLoad(const std::string& text);
  struct MapLoad {
    std::uint64_t serial = 0;  // 0: nothing pending
    bool reload = false;       // the 07:00 / 19:00 reload of the area shown
    bool fallback = false;     // the way back after a failed entry
    int area = 0, previousArea = 0;
    std::string file;
  };
  MapLoad pendingMapLoad;
  std::uint64_t mapLoadSerial = 0;
  int shownArea = 0;                       // the area whose layers the grid holds, 0 none
  std::uint64_t shownFlushCount = 0;       // TileMap::flushCount when it was applied
  LoadHandle mapLoader;
  void onMapLoadFailed(const MapLoad& load, const std::string& reason);
  // A UI text ID the dashboard shows in its status line once it is wired, after
  // its own texts ("areaUnavailable" after a way back); empty for none.
  std::string dashboardNotice;
  // Hours of targetBuilding from Building.xml (navigation/BuildingHours.cpp).
  void writeBuildingDayHour();
  void checkWorkHere();  // jobs/WorkHere.cpp
  void setFurniture();   // home/Furniture.cpp

  // --- Dashboard and interaction (interaction/) ---
  void runDashboardPanel();
  void removeDashboardPanel();

  // --- Dashboard panel and expression popup (interaction/Dashboard*.cpp, simulation/Expression.cpp) ---
  // Wiring after the opening fade; the story hooks and after-load repairs.
  void touchDashboardPanel();
  std::uint64_t dashboardFadeSerial = 0;  // the fade whose end may still wire the dashboard
  bool dashboardWired = false;            // its button and stage handlers are attached
  bool dashboardClipTried = false;        // a clip missing at start-up was asked for once more
  std::int64_t netWorth = 0;              // cents over the four holding lists, at the last wiring
  // The four ways off the dashboard: pointer handlers and what they (and the keys) do.
  void gotoMainMenu(const PointerEvent& event);
  void gotoCheckList(const PointerEvent& event);
  void gotoAsset(const PointerEvent& event);
  void gotoInfoMap(const PointerEvent& event);
  void gotoMainMenuNow();
  void gotoCheckListNow();  // the journal, the inventory and the map screen, each over the world
  void gotoAssetNow();
  void gotoInfoMapNow();
  void switchLightCamp();  // lights the campfire at the target tile
  // Screens and texts the dashboard's rules open, each in its subsystem's folder.
  void runDialogPanel(const std::string& cue);         // dialog/DialogPanel.cpp
  void runGameEndingPanel(const std::string& cause);   // lifecycle/GameEnding.cpp: the game is over
  void writeBuildingDescription();                     // navigation/BuildingDetails.cpp
  void showTaxiText();                                 // navigation/TaxiPanel.cpp
  // The face popup, portraits and the progress icon (simulation/Expression.cpp).
  void showAvatarNow(const std::string& expression1);
  void assignAvatarBD();
  void closeExpression(const PointerEvent& event);
  void closeExpressionNow();
  void showNPCExpression(const std::string& expression);
  void showActivityProgress();
  void showProgress(int myProgress);
  void showTaxiPanel();

  // --- Context cursor (interaction/Cursor*.cpp) ---
  // A targeted tile becomes currentTarget, a status line, the icon in picture
  // 11 and the interaction marker; nothing is acted on until interactNowYes.
  void findOutdoorCursor();  // in a district
  void findIndoorCursor();   // inside a building
  void findOutdoorTargets();  // the district's steps in their order; sets cursorDecided when one held
  void findIndoorTargets();   // the building's own tests; sets cursorDecided when one held
  void findIndoorFacilityTargets();  // what the room's own tests leave: furniture, people, the exercise floor
  bool cursorDecided = false;  // a per-area test named the tile
  void showBareGround();       // free floor: ends the running activity, walk or refusal hint
  void showInteractionMarker();  // the finders' common end: the marker on a non-zero target only
  // The tile in front of the player; while a vehicle is ridden the driving finder answers.
  void showContextPlayer();
  void showContextVehicle();  // the tile ahead of the ridden vehicle: road, pump, dealer
  // The cursor's tile asked again, on foot or at the wheel, after an action
  // ended or before one starts; `keepStatus` leaves the status line as it was.
  void findCursorAgain(bool keepStatus);
  void showObstacle();        // nothing to do here: target 0 and the hint for how the player moves
  void showGenericNPC();      // a bystander: target 0 and the remark of the tile they stand on
  // The status line: tempString1 as the finder's lookup left it, then the amount and "." when given.
  void writeCursorStatus(const std::string& amount = {});
  void queryRefuelPrice();     // k = cents to fill the ridden vehicle's tank at this economy
  void queryTransportPrice();  // transportSellPrice = what the dealer pays for the ridden vehicle
  // "4.50" for 450 cents: dollars and two-digit cents, no separators; every amount of money shown reads so.
  static std::string dollarText(std::int64_t cents);

  // --- Area change and interaction (interaction/Area*.cpp, interaction/Interact*.cpp) ---
  // To the area in currentTarget, arriving by the token in tempString5; returns
  // at once, and the map load places the player and brings the dashboard back.
  // An area without a map file is refused and play goes on where it was.
  void loadNewBuilding();
  // The tile the player just completed (the walker asks after every tile): a
  // district link changes the area, anywhere else the street events get their turn.
  void runHotspot();
  void runStreetEventsNow();  // the ring in the park, the snatch in Metro, else the flu roll
  void runFluEvent();         // rain on a player with no hygiene left can bring the flu
  std::string streetEventCue;  // the opening cue of the last street event or flu scene
  // Acting on the current target (a press on the cursor, or Enter): the
  // ground, the approach walk and the outcome rows.
  void interactNowYes();
  // A press on the cursor or Enter: the cursor's tile asked again, then what it offers now is done.
  void interactWithCursor();
  void testProximity(int myTileY, int myTileX, int myObjectY, int myObjectX);  // sets nextToMe
  void cycle4AdjacentTile();  // the first reachable of the target's four sides; sets pathPossible
  void startWalkNow();        // the player sets off along the path in the tile world
  // The player onto (y, x) with that pose and facing, marks moved, the view recentred.
  void placePlayerNow(int y, int x, int facing, int pose);
  void rideVehicleNow();    // ACTRIDESCOOTER .. ACTRIDELUXURYCAR: mount the parked vehicle
  void leaveBuildingNow();  // a district code inside a building: out by its exit
  void enterBuildingNow();  // a building code at its door, within its hours where it keeps them
  void switchDoorNow();     // 8000-8011: open (even) or close (odd) an interior door
  void checkVisitor();      // closing a home door: nobody calls on the player yet
  // Outcomes that later work brings: each logs and leaves the game as it was.
  void runActivityOutcome();      // the activity and screen codes
  void runConversationOutcome();  // 10000 + a character code, and the office door's story call

  // --- Screens the interaction rows open; each lives in its subsystem's folder ---
  void runStorePanel();        // trade/: the buying screen for shelfMode
  void runSellPanel();         // trade/: the selling screen for shelfMode
  void runFurniturePanel();    // home/: the furniture shop
  void showChangeCloth();      // home/: the wardrobe, over the dashboard
  void runStashPanel();        // home/: the fridge of stashRecord
  void runStovePanel();        // home/: the stove
  void showClassSchedule();    // jobs/: over the dashboard
  void showWorkSchedule();     // jobs/: over the dashboard
  void setMaxJobTime();        // jobs/: today's task length into maxJobTime, its start hour into j
  void showAskPromotionNow();  // jobs/: removes the dashboard itself

  // --- Jobs and school: hiring, the work week and pay, the work, class and promotion screens (jobs/) ---
  // The verdicts leave jobApplyOK / jobPromotionOK and their text in tempString1.
  void checkJobRequirement();        // the hire rule of the employer at Player.building
  void checkPromotionRequirement();  // the next rung for Player.job
  void assignWorkSchedule();         // the job's week into jobSchedule, the scores cleared
  void increaseDuePay();             // one work slice of `activity` into duePay
  void writePunchTime();             // today's share of the task as the progress icon
  void showJobExperience();          // the map screen's experience line
  // One tick of paying at the school's counter; false when nothing was paid.
  bool payTuition();
  int workDay = 0;  // the weekday the running task was started on, 0 none
  void writeWorkSkill();
  void startWork(const PointerEvent& event);
  void startWorkNow();
  void addWorkXP(const PointerEvent& event);
  void addWorkXPNow();
  void showWorkScore(int myDay, int myScore);
  void rateWorkPerformance();  // today's (or the running task's) score, and the midnight end
  void leaveWorkSpot(int act);  // the step off the work spot of that task
  void removeWorkSchedule();    // the end of every slide-out of the work screen
  // Leaves the work screen: stops a running task, or walks away before starting it.
  void leaveWorkSchedule();
  void runWorkKeys(int code);
  void writeClassSkill();
  void startClass(const PointerEvent& event);
  void startClassNow();
  void addClassXP(const PointerEvent& event);
  void addClassXPNow();
  void removeClassSchedule();
  void runClassKeys(int code);
  void removePromotionPanel();
  void askForPromotion(const PointerEvent& event);
  void askForPromotionNow();
  void closePromotionPanel(const PointerEvent& event);
  void closePromotionNow();
  void runPromotionKeys(int code);

  // --- Trade and inventory: buying, selling, the inventory and its actions (trade/) ---
  // The buying and selling screens share the StorePanel clip and the shelf and
  // cart arrays of Item; each screen takes input only once its slide has ended.
  void showStoreText();
  void fillShopShelf();  // the seller's shelf into storeType, by Player.building
  void showStoreDesc(const PointerEvent& event);
  void showStoreDescNow(int slot);
  void showCartDesc(const PointerEvent& event);
  void showCartDescNow(int slot);
  void setHighItemStore();
  void removeHighItemStore();
  void putCart(const PointerEvent& event);
  void putStore(const PointerEvent& event);
  void buyStuff(const PointerEvent& event);
  void putCartNow();
  void putStoreNow();
  void buyStuffNow();
  void removeStorePanel();
  void gotoHomeFromStore(const PointerEvent& event);
  void runStoreKeys(int code);  // the buying screen's branch of runKeyboardUI
  void showSellText();
  void showSellerDesc(const PointerEvent& event);
  void showSellerDescNow(int slot);
  void showBuyerDesc(const PointerEvent& event);
  void showBuyerDescNow(int slot);
  void setHighItemSell();
  void removeHighItemSell();
  void putBuyer(const PointerEvent& event);
  void putSeller(const PointerEvent& event);
  void sellStuff(const PointerEvent& event);
  void putBuyerNow();
  void putSellerNow();
  void sellStuffNow();
  void gotoHomeFromSell(const PointerEvent& event);
  void gotoHomeFromSellNow();  // the cart given back, then the dashboard
  void removeSellPanel();
  void runSellKeys(int code);  // the selling screen's branch of runKeyboardUI
  // The inventory screen: asset tabs 1-4 on the left, item tabs 5-7 on the right.
  void runAssetPanel();
  void showAssetText();
  void showMoneyTabNow();
  void showJewelTabNow();
  void showVehicleTabNow();
  void showScrapTabNow();
  void showFoodTabNow();
  void showConsumeTabNow();
  void showEquipTabNow();
  void showMoneyTab(const PointerEvent& event);
  void showJewelTab(const PointerEvent& event);
  void showVehicleTab(const PointerEvent& event);
  void showScrapTab(const PointerEvent& event);
  void showFoodTab(const PointerEvent& event);
  void showConsumeTab(const PointerEvent& event);
  void showEquipTab(const PointerEvent& event);
  void setHighItemInv();
  void removeHighItemInv();
  void removeAssetPanel();
  void gotoDashboardFromAsset(const PointerEvent& event);
  void runAssetKeys(int code);  // the inventory's branch of runKeyboardUI
  void showAssetDesc(const PointerEvent& event);
  void showAssetDescNow(int slot);
  void showItemDesc(const PointerEvent& event);
  void showItemDescNow(int slot);
  void queryItemDesc(int itemCode);  // the item's description into tempString1; a miss keeps it
  void netWorthLine();               // the net worth into netWorthText
  // The inventory's actions on item slot currentTarget of itemTab.
  void eatFood(const PointerEvent& event);
  void recycleScrap(const PointerEvent& event);
  void combineStuff(const PointerEvent& event);
  void putBandage(const PointerEvent& event);
  void craftBait(const PointerEvent& event);
  void eatFoodNow();
  void recycleScrapNow();
  void combineStuffNow();
  void putBandageNow();
  void craftBaitNow();
  // The journal's checklist slides in; the journal fills it when the slide ends.
  // Both are defined in journal/CheckList.cpp (the journal is built now).
  void runCheckListPanel();
  void showCheckListText();

  // --- Home screens: furniture shop, wardrobe, fridge and stove (home/) ---
  // Each full-screen one takes input only once its slide has ended, and every
  // completion checks that the screen it was meant for is still the open one.
  bool furnitureReady = false, clothReady = false, stashReady = false, stoveReady = false;
  bool unlockSaveFailed = false;  // the last saveMyUnlockData could not flush the store
  int homeEntryTarget = 0;        // currentTarget when the fridge or stove opened, given back on closing
  void showFurnitureText();
  void prevFurniturePage(const PointerEvent& event);
  void nextFurniturePage(const PointerEvent& event);
  void showFurniturePage();
  void payStuff(const PointerEvent& event);
  void putStuff(const PointerEvent& event);
  void payStuffNow(int slot);  // slot 1-4 of the current page
  void putStuffNow(int slot);
  void removeFurniturePanel(const PointerEvent& event);
  void removeFurniturePanelNow();
  void showClothArt();
  void changeCloth(const PointerEvent& event);
  void changeClothNow();
  void gotoHomeCloth(const PointerEvent& event);
  void gotoHomeClothNow();
  void removeClothPanel();
  void setHighCloth();
  void removeHighCloth();
  void runClothKeys(int code);
  void showStashText();
  void showStashDescNow(int slot);
  void showInvDescNow(int slot);
  void showRecDesc1Now(int position);
  void setHighItemStash();
  void removeHighItemStash();
  void putInvNow();
  void putStashNow();
  void nextRecipe1Now();
  void removeStashPanel();
  void gotoHomeFromStashNow();
  void runStashKeys(int code);
  void showStoveText();
  void showFoodDescNow(int slot);
  void showStoveDescNow(int entry);
  void showRecDesc2Now(int position);
  void showCookwareNow(int tool);
  void setHighItemStove();
  void removeHighItemStove();
  void checkCookable();
  void putStoveNow();
  void cookFoodNow();
  void putFoodNow();
  void nextRecipe2Now();
  void removeStovePanel();
  void gotoHomeFromStoveNow();
  void runStoveKeys(int code);
  // Pointer twins of the fridge and stove operations: the pressed part's name gives the argument.
  void showStashDesc(const PointerEvent& event);
  void showInvDesc(const PointerEvent& event);
  void showRecDesc1(const PointerEvent& event);
  void putInv(const PointerEvent& event);
  void putStash(const PointerEvent& event);
  void nextRecipe1(const PointerEvent& event);
  void gotoHomeFromStash(const PointerEvent& event);
  void showFoodDesc(const PointerEvent& event);
  void showStoveDesc(const PointerEvent& event);
  void showRecDesc2(const PointerEvent& event);
  void showCookware(const PointerEvent& event);
  void putFood(const PointerEvent& event);
  void putStove(const PointerEvent& event);
  void cookFood(const PointerEvent& event);
  void nextRecipe2(const PointerEvent& event);
  void gotoHomeFromStove(const PointerEvent& event);
  // Grams of an item as servings in the screen's child, rounded to fit; empty when its serving is unknown or 0.
  void showServings(DisplayObject* screen, const std::string& child, int itemCode, int grams);

  // --- Map screen, city map, building information and taxi (navigation/) ---
  // The map screen over the area drawn small (MapPanel.cpp): opened from the
  // dashboard, it walks the player to a door or a spot, leaves the building or
  // swaps to the city map; every way out runs removeMapPanel.
  void runMapPanel();
  void initCurrentBuilding();
  void applyLocationRow();  // buttons and labels of the current area's row
  void requestAreaMap();    // the atlas for this opening; a late one is dropped
  void closeMap(const PointerEvent& event);
  void closeMapNow();
  void removeMapPanel();
  void showBuilding(const PointerEvent& event);
  void showBuildingNow();
  void findBlueCoordinate();  // the door tile of targetBuilding into sourceY, sourceX
  void setHighMap();
  void removeHighMap();
  void walkOutside(const PointerEvent& event);
  void walkOutsideNow();
  void gotoHotspot(const PointerEvent& event);
  void gotoHotspotNow(const std::string& button);
  void exitBuilding(const PointerEvent& event);
  void exitBuildingNow();
  void gotoCityMap(const PointerEvent& event);
  void gotoCityMapNow();
  void runCityMapPanel();
  void closeCityMap(const PointerEvent& event);
  void closeCityMapNow();
  void runMapPanelKey(int code);  // the map screen's and the city map's keys
  void runCityMapKey(int code);
  // Building information (BuildingDetails.cpp).
  void writeDetails();
  void findLocation(int mySec, int myY, int myX);  // the place name into tempString1
  void learnNewRecipe(int myRecipe);
  // The taxi screen (TaxiPanel.cpp); showTaxiPanel opens it, showTaxiText ends its slide.
  bool taxiPanelReady = false;  // the slide has ended: keys choose a destination
  void openTaxiPanel();
  void gotoDest(const PointerEvent& event);
  void gotoDestNow();
  void setHighTaxi();
  void removeHighTaxi();
  void closeTaxiPanel(const PointerEvent& event);
  void closeTaxiPanelNow();
  void removeTaxiPanel();
  void runTaxiPanelKey(int code);

  // --- Journal screens (journal/) ---
  // Seven screens that only read the game; each slides in, owns input once
  // the slide has ended, and leads only to the others or back to play.
  // runCheckListPanel and showCheckListText: declared with the inventory above.
  void removeCheckListPanel();
  void runRelationshipPanel();
  void showRelText();
  void removeRelPanel();
  void nextNPC(const PointerEvent& event);
  void previousNPC(const PointerEvent& event);
  void showNPCRow(const PointerEvent& event);
  void nextNPCNow();
  void previousNPCNow();
  void showNPCDetail();
  void setHighRel();
  void removeHighRel();
  void runStatisticPanel();
  void showStatisticText();
  void removeStatPanel();
  void runSkillPanel();
  void showSkillText();
  void showSkillInfo(const PointerEvent& event);
  void removeSkillPanel();
  void runNewsPanel();
  void showNewsText();
  void claimVoucher(const PointerEvent& event);  // the advert takes presses and does nothing
  void removeNewsPanel();
  void runDocumentPanel();
  void showDocumentText();
  void nextDoc(const PointerEvent& event);
  void previousDoc(const PointerEvent& event);
  void nextPage(const PointerEvent& event);  // the page button is never offered
  void searchNextDoc();
  void searchPreviousDoc();
  void showDocument();
  void removeDocPanel();
  void runHelpPanel();
  void showHelpText();
  void prevHelp(const PointerEvent& event);
  void nextHelp(const PointerEvent& event);
  void prevHelpNow();
  void nextHelpNow();
  void showHelpPage();
  void removeHelpPanel();
  // The tabs, Tab and Space of the seven screens (journal/JournalFrame.cpp).
  void runJournalKey(int keyCode);
  void journalTabTo(int targetPanel);  // the screen up is torn down and the target opens
  void journalBackToPlay();            // torn down, the canvas back down, the dashboard
  bool journalReady = false;           // the screen up has ended its slide and takes input
  void writeJobTitlePay();             // jobs/: the job's title or monthly pay on the open screen

  // --- Game clock, needs and looping sounds (simulation/) ---
  // The clock moves only here: 1 to 60 minutes a call, at most one hour carried
  // (simulation/Clock.cpp). Uses i, j, k, q and tempString1 to tempString3.
  void advanceTime(int advancedMinute);
  void writeTime();  // clock and date into the panel that owns input
  void writeHome();  // the home line of the statistics screen
  // The steps advanceTime runs, in its order; each acts on the clock as it stands.
  void runSicknessCountdown();
  void runRainRoll();         // hours 3, 6 ... 24
  void runDayNightSwap();     // hours 7 and 19
  void runOpeningHourStep();  // indoors, at buildingOpenHour
  void runHourlyArrivals();   // the people who come and go by the hour
  void runClosingHourStep();  // indoors, at buildingCloseHour
  void runMidnightStep();     // hour 24: people cleared, hour 0, day + 1
  void rateWorkdayAtMidnight();
  void runTwilightStep();     // 18:15, 18:30, 18:45 reached without crossing an hour
  void runNewDayRules();
  void rollWorkWeek();        // the new week's work plan
  void runWeekRoll();         // day 8: next month, its economy, crime and season, revaluation
  void chooseVoucherOfTheDay();
  void chooseHeadlineOfTheDay();
  void runWeeklyStorySteps();
  void runDailyStorySteps();
  void startRain();  // the emitter over the dashboard, run ahead so the screen is full
  void stopRain();
  void stepRain();  // each frame: the drops fall by the real time since the last frame
  void requestRetint();  // TileMap::lightCycle on and the sheets tinted for the hour
  bool newDayMarked = false;  // set by the midnight step for the rest of the call
  // Need charges (simulation/Needs.cpp): worked out in real numbers, stored cut toward zero.
  void deductEnergy();
  void deductEnergyWalk();
  void deductHunger();
  void deductHungerWalk();
  void deductHygiene();
  void deductHygieneWalk();
  void increaseMorale();
  void decreaseMorale();
  void faintNow();             // energy gone: the fainted activity starts
  void showNeedFace(const std::string& expression);
  void drawNeedBar(const std::string& barName, double value, double maximum, bool onStove);
  void writeNeedStatus(const std::string& text);  // the dashboard's status line, or the stove's
  // Opens the face popup, or changes its face when open (simulation/Expression.cpp).
  void showAvatarExpression(const std::string& expression);
  // The one tracked looping sound (simulation/Loops.cpp). Repetitions count plays.
  void removeAnyLoopingSound();
  void checkAmbience();
  void startLoopingSound(int soundCode, int repetitions);  // tracks it; the caller stops the old one

  // --- Activity engine: the once-a-second slice and its families (simulation/Activity*.cpp) ---
  // How the avatar gets off the furniture at the end of an activity.
  enum class StepOff { None, West, East, South, North, Seat, PoseOnly };
  // What happens to the activity's looping sound at its end.
  enum class LoopEnd { None, Off, OffAmbience, AmbienceOnly };
  // The choices of one end, set by name: ActivityEndSpec().text("TVT").face("tired").
  struct ActivityEndSpec {
    bool hidesStop = true;
    std::string textID;  // UI text for the status line; empty keeps the status as it is
    std::string textSuffix;  // appended after the looked-up text (an hour, an amount)
    StepOff stepOff = StepOff::None;
    LoopEnd loopEnd = LoopEnd::None;
    std::string faceWord;   // expression, empty for none
    std::string soundClass;  // one-shot sound, empty for none
    bool resetsCursor = false;  // the cursor icon back to "pObstacle"
    ActivityEndSpec& hideStop(bool v) { hidesStop = v; return *this; }
    ActivityEndSpec& text(std::string v) { textID = std::move(v); return *this; }
    ActivityEndSpec& suffix(std::string v) { textSuffix = std::move(v); return *this; }
    ActivityEndSpec& step(StepOff v) { stepOff = v; return *this; }
    ActivityEndSpec& loop(LoopEnd v) { loopEnd = v; return *this; }
    ActivityEndSpec& face(std::string v) { faceWord = std::move(v); return *this; }
    ActivityEndSpec& sound(std::string v) { soundClass = std::move(v); return *this; }
    ActivityEndSpec& resetCursor(bool v) { resetsCursor = v; return *this; }
  };
  void activityEnd(const ActivityEndSpec& spec);
  void sliceCost();  // a quarter hour and the three need charges of the current activity
  void stepOff(StepOff variant);
  // Up onto the side `side` when it is free floor, else the nearest free side; else in place.
  void stepOffBeside(int side, int facing);
  void stepOffTo(int y, int x, int facing);  // a fixed tile; a blocked or off-grid one only stands up
  // Breaks off whatever runs: screens out, avatar up, a ridden vehicle parked, ticker stopped.
  void stopActivityNow();
  void offerAfterAction();  // an action has ended: the cursor's tile is asked again, the status line kept
  void writeActivityStatus(const std::string& text);  // the dashboard's status line, under a popup too
  void showActivityStatus(const std::string& textID, const std::string& suffix = {});
  void runSleepSlice();
  void runNapSlice();
  void runWaitSlice();
  void runLeisureSlice();   // TV, reading, painting
  void runExerciseSlice();  // floor and home exercise, gardening
  void runWashSlice();      // shower and hand wash
  void runVenueSlice();     // game cafe, film, show
  void runPrivateGameSlice();
  void runFaintedSlice();
  void runPayDueSlice(bool bill);
  void runRentHomeSlice();
  void runSetHomeSlice();
  // Errands and foraging (simulation/ActivityErrands.cpp, simulation/ActivityForage.cpp).
  void runRefuelSlice();
  void runNoticeBoardSlice();
  void runClaimVoucherSlice();
  void runJerryCanSlice();
  void runLotterySlice();
  void runSellTransportSlice();
  void runRummageSlice();
  void runMushroomSlice();
  void runFishingSlice();
  // Work and study families (simulation/ActivityWork.cpp, ActivityStudy.cpp).
  void runPartTimeSlice();
  void runWorkTaskSlice();
  void finishWorkTask();  // the running task's time is complete: scored, screen out
  void runCollectPaySlice();
  void runOfficeSlice();  // applying for a job or the visa, asking for promotion
  bool refuseOfficeSlice(int act);
  void runQuitJobSlice();
  void runClassSlice();
  void runPayTuitionSlice();
  void runSoupKitchenSlice();
  void runDailyAccessSlice();
  void runClubSessionSlice();  // gym, yoga, dance, massage
  // Interaction rows that start no activity (interaction/InteractOutcomes.cpp).
  bool claimVoucherOfTheDay();  // a shop's voucher of the day, claimed at its till instead of opening it
  void askForWork();            // the work spot: today's task screen, or why not
  void askForPromotion();       // the promotion screen, or why not
  void creditsPortraitCycle();
  void voucherReveal();

  // --- Main menu and keyboard dispatch (lifecycle/MainMenu.cpp, movement/Keyboard.cpp) ---
  // runMainMenuPanel (declared with the load chain) opens the menu; buttons
  // 1-8 are new game, resume, load, save, achievements, credits, options, exit.
  void showMainMenuText();  // end of the slide-in: wires the buttons and keys
  void showNews();          // the tip into tipsText
  // The line asking for a reinstall while any shipped file would not load;
  // the game loop calls it again when another is reported on the menu.
  void showDamagedFilesNotice();
  std::size_t damagedFilesShown = 0;          // reports the line stands for
  std::shared_ptr<DisplayObject> damagedNotice;  // the line itself when the menu has no layout
  void startGame(const PointerEvent& event);
  void resumeGame(const PointerEvent& event);
  void showLoadGame(const PointerEvent& event);
  void showSaveGame(const PointerEvent& event);
  void showAchievement(const PointerEvent& event);
  void showCredits(const PointerEvent& event);
  void showOption(const PointerEvent& event);
  void exitGame(const PointerEvent& event);
  void showButtonHigh(const PointerEvent& event);  // pointer-over: the pointed button is lit
  void setHighMainMenu();
  void removeHighMainMenu();
  void removeMainMenuPanel();  // leaves panel and the tile canvas to the caller
  void startGameNow();
  void resumeGameNow();
  void exitGameNow();  // asks first while the running game has unsaved changes
  // The screens the menu opens; each closes the menu itself but the credits.
  void showLoadGameNow();
  void showSaveGameNow();
  void showAchievementNow();
  void showCreditsNow();
  void showOptionNow();
  // The one stage key-down handler, by panel; the key-up ends a held key.
  void runKeyboardUI(const KeyEvent& event);
  void runKeyboardUp(const KeyEvent& event);

  // --- Character creation, disclaimer and intro (lifecycle/Creation*.cpp, Intro*.cpp, NewGameStart.cpp) ---
  // Creation leads only to the disclaimer, the disclaimer only to the intro,
  // and the intro's last card to the new game; none of them goes back.
  void runCharacterPanel();
  void showCharacterStat();  // the shown figure's talent, attributes and bars
  void prevAvatar(const PointerEvent& event);
  void nextAvatar(const PointerEvent& event);
  void emptyName(const PointerEvent& event);
  void chooseAvatar(const PointerEvent& event);
  void prevAvatarNow();
  void nextAvatarNow();
  void emptyNameNow();  // Space, or a press on the name: the field empty and focused
  void chooseAvatarNow();
  void runDisclaimerPanel();
  void closeDisclaimer(const PointerEvent& event);
  void closeDisclaimerNow();
  // The intro's cards, each step started by the end of the last fade; times
  // are kept from introStartMs so a late frame never makes the intro longer.
  std::int64_t introStartMs = 0;
  void runIntroPanel();
  void nextIntro1();
  void nextIntro2();
  void nextIntro3();
  void nextIntro4();
  void nextIntro5();  // the new game itself: port district, 08:00, map load
  void updateGameAnalytics(int myNewGame);  // nothing leaves the program

  // --- Walking, driving and pointer input on the world (movement/) ---
  void detectCursor(const PointerEvent& event);   // a press on the world
  void releaseCursor(const PointerEvent& event);  // any pointer-up ends a held step
  void setDefaultCursor();                   // the cursor clip to its rest place right of the world
  void pickTile(const PointerEvent& event);  // the tile under a press: target, walk test, cursor
  void standUpFromSeat();                    // a seated player rises beside the seat, before a pick or a step
  // One frame of every creature: the idle animations and the player's walk
  // (movement/Walker.cpp). The two builds share the one body.
  void updateAgentDesktop();
  void updateAgentMobile();
  void walkFrame(int slot);         // one frame of a walking step
  void cutWalk(int slot);           // the tile ahead was taken: back onto the old tile
  void completeWalkStep(int slot);  // the tile reached: costs, hotspot, go on or end
  void endOfWalk();                 // facing, the context, a held key or pad steps on
  // A step in progress re-timed to the current totalWalkFrame; the update runs
  // it itself when the level changed since its last frame.
  void settleWalkSteps();
  int walkFramesSeen = 0;           // totalWalkFrame at the last update, 0 before the first
  std::uint64_t walkFlushSeen = 0;  // TileMap::flushCount at the last update
  // One tile on foot (movement/Stepping.cpp): the pad by directionPress, the
  // arrows (and Enter) by keyPress. A blocked tile turns the player toward it.
  void runDPadOutdoor();
  void runDPadIndoor();
  void runKeyOutdoor();
  void runKeyIndoor();
  static bool outdoorWalkable(int floor, int wall, int object, int occupant);
  static bool indoorWalkable(int floor, int wall, int object, int occupant);
  // The creature update hands these slots to the vehicle rules (movement/VehicleMotion.cpp):
  void runMovingFrame(int slot);  // action ANIMMOVE: the driven vehicle and the taxi
  void runHaltedTaxi(int slot);   // the taxi's head while it waits (ANIMTAXI)
  // Driving (movement/VehicleMotion.cpp, VehicleStepping.cpp, TaxiRoutes.cpp, Parking.cpp).
  void completeMovingStep(int slot);  // the tile reached by a driving or taxi cell
  void settleDrivenTile();            // fuel, the driving cost, an empty tank, the next tile
  void settleMoveSteps();             // steps under way re-timed to the current totalMoveFrame
  int moveFramesSeen = 0;             // totalMoveFrame at the last moving frame, 0 before the first
  void applyTaxiRoute(int slot);      // the taxi head's route entries for the tile it reached
  void followTaxiHead(int slot, int distance);
  void restartTaxi(int head);
  void removeTaxi(int head);
  // Each taxi keeps its own halt, by its head's slot; taxiDirection and taxiBlock
  // mirror the taxi handled last.
  std::array<int, TOTALCREATURE> taxiDirectionOf{};
  std::array<bool, TOTALCREATURE> taxiBlockOf{};
  void setTaxiPath();  // the current district's route into myTaxiPath
  // One driving step: the pad by directionPress, the arrows (Space, Enter) by keyPress.
  void runVehicleNow();
  void runKeyVehicle();
  void startVehicleStep(int d, bool successive);
  void stopVehicle();  // parks the ridden vehicle where the player is; the player on foot beside it

  // --- Saved games (lifecycle/SavedGames.cpp) ---
  // Slot n (1-3) is the store pair "Player"/"Item", "Player2"/"Item2",
  // "Player3"/"Item3", always committed together: a crash leaves a slot wholly
  // old or wholly new. Money (64-bit) is kept as decimal text, lists of it as
  // comma-separated text; a slot of format 0 (no saveFormat key) held it as integers.
  static constexpr std::int32_t saveFormatVersion = 1;
  struct SlotSummary {
    bool used = false;     // the Player record holds noticeBoard
    bool damaged = false;  // used, but it would not load as a sound game
    bool unreadable = false;  // its files could not be read this run: not empty, not loadable
    bool previous = false;  // damaged, and the game it held before its last save is offered
    int character = 0;
    std::string name, time, day, month, year;  // the texts the slot screens show
  };
  std::array<SlotSummary, 3> slotSummaries{};  // slot n at n - 1, from the last querySaveSlot
  bool lastSaveFailed = false;  // the last saveGameNow wrote nothing: the slot keeps its old game
  bool saveOverAgreed = false;  // the player said yes to saving over the slot's game, unreadable or not
  bool lastLoadFailed = false;  // the last loadGameNow refused its slot: the game is unchanged
  void querySaveSlot();  // summaries and saveSlot1OK..3OK, into the open load or save screen
  void writeTimeTemp(int myMinute, int myHour);  // into slot saveSlotID's time text
  void writeDayMonth(int myDay, int myMonth);    // into slot saveSlotID's day and month texts
  void saveGameNow();  // writes slot currentSaveSlot and resumes play; see lastSaveFailed
  void loadGameNow();  // reads slot currentSaveSlot and loads its area; see lastLoadFailed
  // The game as it was last saved or loaded; null for one never saved.
  std::shared_ptr<const Player> keptPlayer;
  std::shared_ptr<const Item> keptItem;
  // A running game that differs from its last save or load (or was never
  // saved): leaving the program would lose it.
  bool unsavedChanges() const;

  // --- Load, save and confirmation screens (lifecycle/LoadScreen.cpp, SaveScreen.cpp, Confirm.cpp) ---
  // The slot screens open from the main menu (showLoadGameNow, showSaveGameNow)
  // and take input only once their slide has ended; the confirmation lies over
  // the screen that asked, blocking its pointer, and is answered by keys through
  // the stage handler beneath it.
  bool slotScreenReady = false;     // the open load or save screen has ended its slide and takes input
  bool confirmEnterHeld = false;    // Enter was down when the question opened: it must be let go first
  int confirmReturnHighlight = 0;   // the save screen's lit slot, given back after a cancel
  void showLoadText();
  void setHighLoadGame();
  void removeHighLoadGame();
  void loadGame(const PointerEvent& event);
  void chooseLoadSlot(int slot);  // a damaged or empty slot is refused with its text
  void stepLoadHighlight();       // Right: the next loadable slot in the cycle 1, 2, 3
  void removeLoadGame();          // leaves panel and the canvas to the caller
  void gotoMainMenuFromLoad(const PointerEvent& event);
  void showSaveText();
  void setHighSaveGame();
  void removeHighSaveGame();
  void saveGame(const PointerEvent& event);
  void chooseSaveSlot(int slot);  // at once, or the overwrite question for another used slot
  void removeSaveGame();          // leaves panel and the canvas to the caller
  void gotoMainMenuFromSave(const PointerEvent& event);
  void showConfirm();  // the request is in currentTarget: 1-3 overwrite that slot, ACTLEAVECITY leave
  void showConfirmText();
  void confirmAction(const PointerEvent& event);
  void cancelAction(const PointerEvent& event);
  void confirmActionNow();
  void cancelActionNow();
  void removeConfirm();  // sets neither panel nor the focus
  // Which question is up: "save", "newGame", "exit" or "leave", the start of its text IDs.
  std::string confirmQuestion() const;
  // The window asked to close: quits at once with nothing unsaved, otherwise
  // asks the menu's exit question over whatever screen has input (another
  // question open is answered no first). A no gives that screen back.
  void closeWindowNow();
  void holdCloseQuestion();  // each frame: the close question keeps input while it is up
  // The close question's own request (confirm_requests::kExit while it is up,
  // else 0): what lands beneath may write currentTarget, never this.
  int closeRequest = 0;
  bool closeQuestionUp() const { return confirmPanel && closeRequest != 0; }
  int closeReturnPanel = -1;  // the screen beneath the close question; -1: not asked by a close
  int closeReturnHighlight = 0, closeReturnTarget = 0;
  std::weak_ptr<DisplayObject> closeReturnFocus;

  // --- Game ending (lifecycle/GameEnding.cpp) ---
  // runGameEndingPanel (declared with the dashboard) opens the screen for the
  // cause "leaveCity", "starveDeath" or "bleedDeath", kept in tempString4.
  // The scores are whole numbers: dollars held, skill points / 100, their sum.
  std::int64_t wealthScore = 0, survivalScore = 0, totalScore = 0;
  void showGameEndingText();  // the cause's title and text; the close button shown
  void gotoMainMenuFromEnding(const PointerEvent& event);
  void gotoMainMenuFromEndingNow();  // the screen torn down, the music stopped, the main menu

  // --- Achievements, options and credits (lifecycle/Achievements.cpp, Options.cpp, Credits.cpp,
  // lifecycle/AchievementPopup.cpp); showAchievementNow, showOptionNow and showCreditsNow open them ---
  void showAchieveText();  // end of the slide-in: the title and page 1
  void showAchievePage();  // the eight lines and icons, and the page-turn sound
  void previousAchieve(const PointerEvent& event);
  void nextAchieve(const PointerEvent& event);
  void previousAchieveNow();
  void nextAchieveNow();
  void removeAchievePanel();  // leaves panel to the main menu
  void gotoMainMenuFromAchieve(const PointerEvent& event);
  // The popup's way out and away; won achievements that arrive while one
  // shows wait here, their text fetched when they were won.
  void slideAchievementPopup();
  void removeAchievementPopup();
  std::vector<std::pair<std::string, std::string>> pendingPopups;  // key, description
  void togglePerformance(const PointerEvent& event);
  void toggleScreen(const PointerEvent& event);
  void toggleDPad(const PointerEvent& event);
  void toggleSound(const PointerEvent& event);
  void toggleMusic(const PointerEvent& event);
  void toggleVoice(const PointerEvent& event);
  void gotoMainMenuFromOption(const PointerEvent& event);
  void gotoMainMenuFromOptionNow();  // also Space and Escape on the options screen
  void removeCreditsPanel();
  void gotoMainMenuFromCredits(const PointerEvent& event);
  void showEmberlight(const PointerEvent& event);  // the maker's page in the browser

  // --- Conversations (dialog/DialogPanel.cpp): the open talk and its way back ---
  std::shared_ptr<Dialog> dialogPanel;               // the open conversation screen, else null
  std::shared_ptr<DialogSubject> myDialogSubject;    // its subject flags
  // The caller's steps of a talk: the slice it costs (when it costs one), the
  // dashboard hidden, the speaker, this talk's outcome code (0 none), then the
  // screen. The notice boards, museum orders and lottery tickets open theirs here.
  void startConversation(int speaker, const std::string& cue, int outcomeCode, bool costsSlice);
  // The errands' scenes, one slice each: the notice board of the district the
  // player stands in, a museum order tile (1-4), a lottery ticket whose win
  // (0, 1, 5, 50 or 200 dollars) the caller has already paid.
  void runNoticeBoardTalk();
  void runMuseumOrderTalk(int order);
  void runLotteryTalk(int dollarsWon);
  // This talk's outcome code into dialogHook, or Maia's errand (201-203) into
  // errandHook. A code waiting in dialogHook (the partner's call, the wealth
  // message) is held aside and comes back once this talk's code is spent.
  void setTalkOutcome(int outcomeCode);
  int heldHook = 0;      // 997 or 999 held aside for this talk, 0 none; never saved
  int talkOpenedAt = 0;  // the record the talk that just closed opened at; never saved
  void exitDialog();
  void changeIndoorLight();
  void applyDialogOutcome();  // the outcome of the talk that just closed, by speaker and code (dialog/DialogOutcomes.cpp)
  void showMilestonePanel(const std::string& titleID, const std::string& descriptionID, const std::string& hintID);

  // --- Placement edits after a talk (dialog/PlacementEdits.cpp): no redraw ---
  void addNPC(int id, int row, int column, int facing);   // into the first empty slot 1-24
  void moveNPC(int id, int row, int column, int facing);  // the lowest slot holding id
  void removeNPC(int id);                                 // the lowest slot holding id

  // --- Tile world (world/TileMap.h): the current area, its sheets and its light ---
  std::shared_ptr<TileMap> tileMap;
};

}  // namespace sv
