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
  void showAchievementPopup(const std::string& key);  // engine/AchievementPopup.cpp until its screen exists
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

  // --- Map files and area loading (world/AreaLoading.cpp) ---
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
  void gotoCheckListNow();  // the journal, inventory and map screens come later; until then these log
  void gotoAssetNow();
  void gotoInfoMapNow();
  void switchLightCamp();  // lights the campfire at the target tile
  // Stand-ins until their subsystems exist: each logs (and keeps the game playable).
  void runDialogPanel(const std::string& cue);         // dialog/DialogStandIn.cpp
  void runGameEndingPanel(const std::string& cause);   // lifecycle/GameEnding.cpp: the game is over
  void writeBuildingDescription();                     // interaction/DashboardStandIns.cpp
  void showTaxiText();                                 // interaction/DashboardStandIns.cpp: back to the dashboard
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
  void findOutdoorTargets();  // the district's own tests; sets cursorDecided when one held
  void findIndoorTargets();   // the building's own tests; sets cursorDecided when one held
  void findIndoorFacilityTargets();  // what the room's own tests leave: furniture, people, the exercise floor
  bool cursorDecided = false;  // a per-area test named the tile
  // One answer of a finder: the target, the icon into picture 11, the status text.
  void decideCursor(int target, const char* icon, const char* textID);
  void showBareGround();       // free floor: ends the running activity, walk or refusal hint
  void showInteractionMarker();  // the finders' common end: the marker on a non-zero target only
  // The tile in front of the player; while a vehicle is ridden the driving finder answers.
  void showContextPlayer();
  void showContextVehicle();  // the tile ahead of the ridden vehicle: road, pump, dealer
  void showObstacle();        // nothing to do here: target 0 and the hint for how the player moves
  // The status line: tempString1 as the finder's lookup left it, then the amount and "." when given.
  void writeCursorStatus(const std::string& amount = {});
  void queryRefuelPrice();     // k = cents to fill the ridden vehicle's tank at this economy
  void queryTransportPrice();  // transportSellPrice = what the dealer pays for the ridden vehicle
  // "4.5" for 450 cents: dollars in their shortest exact form, no separators.
  static std::string dollarText(std::int64_t cents);

  // --- Area change and interaction (interaction/Area*.cpp, interaction/Interact*.cpp) ---
  // To the area in currentTarget, arriving by the token in tempString5; returns
  // at once, and the map load places the player and brings the dashboard back.
  // An area without a map file is refused and play goes on where it was.
  void loadNewBuilding();
  // The tile the player just completed (the walker asks after every tile): a
  // district link changes the area, anywhere else the street events get their turn.
  void runHotspot();
  void runStreetEventsNow();  // the street events and the flu roll come with their own work
  // Acting on the current target (a press on the cursor, or Enter): the
  // ground, the approach walk and the outcome rows.
  void interactNowYes();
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
  void interruptActivity();    // stands in for the full interrupt until it exists
  void showNeedFace(const std::string& expression);
  void drawNeedBar(const std::string& barName, double value, double maximum, bool onStove);
  void writeNeedStatus(const std::string& text);  // the dashboard's status line, or the stove's
  // Opens the face popup, or changes its face when open (simulation/Expression.cpp).
  void showAvatarExpression(const std::string& expression);
  // The one tracked looping sound (simulation/Loops.cpp). Repetitions count plays.
  void removeAnyLoopingSound();
  void checkAmbience();
  void startLoopingSound(int soundCode, int repetitions);  // tracks it; the caller stops the old one

  // --- Main menu and keyboard dispatch (lifecycle/MainMenu.cpp, movement/Keyboard.cpp) ---
  // runMainMenuPanel (declared with the load chain) opens the menu; buttons
  // 1-8 are new game, resume, load, save, achievements, credits, options, exit.
  void showMainMenuText();  // end of the slide-in: wires the buttons and keys
  void showNews();          // the tip into tipsText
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
  void exitGameNow();
  // The screens these open come later; until then each only logs.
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
  void standUpFromSeat();                    // a seated player rises before a pick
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
    bool previous = false;  // damaged, and the game it held before its last save is offered
    int character = 0;
    std::string name, time, day, month, year;  // the texts the slot screens show
  };
  std::array<SlotSummary, 3> slotSummaries{};  // slot n at n - 1, from the last querySaveSlot
  bool lastSaveFailed = false;  // the last saveGameNow wrote nothing: the slot keeps its old game
  bool lastLoadFailed = false;  // the last loadGameNow refused its slot: the game is unchanged
  void querySaveSlot();  // summaries and saveSlot1OK..3OK, into the open load or save screen
  void writeTimeTemp(int myMinute, int myHour);  // into slot saveSlotID's time text
  void writeDayMonth(int myDay, int myMonth);    // into slot saveSlotID's day and month texts
  void saveGameNow();  // writes slot currentSaveSlot and resumes play; see lastSaveFailed
  void loadGameNow();  // reads slot currentSaveSlot and loads its area; see lastLoadFailed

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

  // --- Game ending (lifecycle/GameEnding.cpp) ---
  // runGameEndingPanel (declared with the dashboard) opens the screen for the
  // cause "leaveCity", "starveDeath" or "bleedDeath", kept in tempString4.
  // The scores are whole numbers: dollars held, skill points / 100, their sum.
  std::int64_t wealthScore = 0, survivalScore = 0, totalScore = 0;
  void showGameEndingText();  // the cause's title and text; the close button shown
  void gotoMainMenuFromEnding(const PointerEvent& event);
  void gotoMainMenuFromEndingNow();  // the screen torn down, the music stopped, the main menu

  // --- Tile world (world/TileMap.h): the current area, its sheets and its light ---
  std::shared_ptr<TileMap> tileMap;
};

}  // namespace sv
