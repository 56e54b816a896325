// The one key-down handler of every screen but the conversation: it keeps the
// key and hands it to the screen that owns input, by panel.
#include "engine/SVGainwright.h"
#include "platform/display/Keys.h"

namespace sv {

namespace {

// Right on the main menu visits the visible buttons in number order.
int nextMainMenuButton(int from, bool gameRunning, bool alive) {
  switch (from) {
    case 1:
      return gameRunning && alive ? 2 : 3;
    case 2:
      return 3;
    case 3:
      return gameRunning ? 4 : 6;
    case 4:
      return 5;
    case 5:
      return 6;
    case 6:
      return 7;
    case 7:
      return 8;
    case 8:
      return 1;
    default:
      return from;
  }
}

}  // namespace

void SVGainwright::runKeyboardUI(const KeyEvent& event) {
  // A screen may have landed beneath the close question since the last frame.
  holdCloseQuestion();
  keyPress = event.keyCode;
  const int code = event.keyCode;

  switch (panel) {
    case DASHBOARDPANEL:
      // The four ways off the dashboard are its buttons' own sequences.
      if (code == key::Home) {
        gotoMainMenuNow();
      } else if (code == key::Tab) {
        gotoCheckListNow();
      } else if (code == key::Backspace) {
        gotoAssetNow();
      } else if (code == key::End) {
        gotoInfoMapNow();
      } else if (activity == 0) {
        if (myPlayer && myPlayer->vehicleUsed == 0) {
          if (myPlayer->building < BBEACHRESORT)
            runKeyOutdoor();
          else
            runKeyIndoor();
        } else if (myPlayer) {
          const int v = myPlayer->vehicleUsed;
          if (v == TRANSSCOOTER || v == TRANSSMALLCAR || v == TRANSSEDANCAR || v == TRANSLUXURYCAR) runKeyVehicle();
        }
        setDefaultCursor();
      } else if (code == key::Space) {
        // The park's part-time job runs to its end, and nobody wakes from a faint at will.
        const bool parkJob = myPlayer && myPlayer->building == SVPARK && activity == ACTPARTTIME;
        if (!parkJob && activity != ACTFAINTED) stopActivityNow();
      } else {
        queryUIText(mobileVersion ? "stopMobUI" : "stopPCUI");
        writeNeedStatus(tempString1);
        sayNo();
      }
      break;
    case WORKPANEL:  // work schedule
      runWorkKeys(code);
      break;
    case SCHOOLPANEL:  // class schedule
      runClassKeys(code);
      break;
    case CLOTHPANEL:  // wardrobe
      runClothKeys(code);
      break;
    case PROMOTIONPANEL:  // promotion screen
      runPromotionKeys(code);
      break;
    case MAINMENUPANEL:
      if (code == key::Right) {
        removeHighMainMenu();
        highlightItem = nextMainMenuButton(highlightItem, gameRunning, myPlayer && myPlayer->HP > 0);
        setHighMainMenu();
      } else if (code == key::Enter) {
        switch (highlightItem) {
          case 1:
            startGameNow();
            break;
          case 2:
            resumeGameNow();
            break;
          case 3:
            showLoadGameNow();
            break;
          case 4:
            showSaveGameNow();
            break;
          case 5:
            showAchievementNow();
            break;
          case 6:
            removeMainMenuPanel();
            showCreditsNow();
            break;
          case 7:
            showOptionNow();
            break;
          case 8:
            exitGameNow();
            break;
          default:
            break;
        }
      }
      break;
    case LOADGAMEPANEL:  // load screen; after a load it stays the panel, with no screen, until the dashboard
      if (!loadGamePanel || !slotScreenReady) break;
      if (code == key::Right) {
        stepLoadHighlight();
      } else if (code == key::Enter) {
        chooseLoadSlot(highlightItem);
      } else if (code == key::Space) {
        removeLoadGame();
        runMainMenuPanel();
      }
      break;
    case SAVEGAMEPANEL:  // save screen
      if (!saveGamePanel || !slotScreenReady) break;
      if (code == key::Right) {
        // Empty slots are visited too: any of the three can take the game.
        if (highlightItem < 1 || highlightItem > 3) break;
        removeHighSaveGame();
        highlightItem = highlightItem % 3 + 1;
        setHighSaveGame();
      } else if (code == key::Enter) {
        chooseSaveSlot(highlightItem);
      } else if (code == key::Space) {
        removeSaveGame();
        runMainMenuPanel();
      }
      break;
    case ACHIEVEPANEL:  // achievements screen: the arrows turn the page, Space goes back
      if (code == key::Left) {
        previousAchieveNow();
      } else if (code == key::Right) {
        nextAchieveNow();
      } else if (code == key::Space) {
        removeAchievePanel();
        runMainMenuPanel();
      }
      break;
    case OPTIONPANEL:  // options screen: Space or Escape goes back, as its close button
      if (code == key::Space || code == key::Escape) gotoMainMenuFromOptionNow();
      break;
    case CREDITSPANEL:  // credits screen: Space goes back, even while it drops in
      if (code == key::Space) {
        removeCreditsPanel();
        runMainMenuPanel();
      }
      break;
    case CHARACTERPANEL:  // character creation; the arrows browse also while the name is typed
      if (code == key::Left) {
        prevAvatarNow();
      } else if (code == key::Right) {
        nextAvatarNow();
      } else if (code == key::Space) {
        emptyNameNow();
      } else if (code == key::Enter) {
        chooseAvatarNow();
      }
      break;
    case DISCLAIMPANEL:  // disclaimer; the intro keeps this code and takes no keys
      if (code == key::Enter) closeDisclaimerNow();
      break;
    case CHECKLISTPANEL:  // the journal's seven screens
    case RELATIONSHIPPANEL:
    case STATISTICPANEL:
    case SKILLPANEL:
    case NEWSPANEL:
    case DOCUMENTPANEL:
    case HELPPANEL:
      runJournalKey(code);
      break;
    case EXPRESSIONPANEL:  // expression popup: Space is its click
      if (code == key::Space) closeExpressionNow();
      break;
    case CONFIRMPANEL:  // confirmation: Enter answers yes at once, Space no once it has faded in
      if (!confirmPanel) break;
      if (code == key::Enter) {
        if (!confirmEnterHeld) confirmActionNow();
      } else if (code == key::Space) {
        if (highlightItem != -1) cancelActionNow();
      }
      break;
    case MAPPANEL:  // map screen
      runMapPanelKey(code);
      break;
    case CITYMAPPANEL:  // city map
      runCityMapKey(code);
      break;
    case TAXIPANEL:  // taxi screen
      runTaxiPanelKey(code);
      break;
    case ASSETPANEL:  // inventory screen
      runAssetKeys(code);
      break;
    case STOREPANEL:  // store
      runStoreKeys(code);
      break;
    case SELLPANEL:  // sell screen
      runSellKeys(code);
      break;
    case STOVEPANEL:  // stove
      runStoveKeys(code);
      break;
    case STASHPANEL:  // fridge
      runStashKeys(code);
      break;
    case GAMEENDINGPANEL:
      // The ending takes no keys: an Enter meant for the screen before it
      // (the leave-city question) must not also close it unread. Only its
      // close button leads on.
      break;
    default:  // no screen, or one that takes no keys (the conversation has its own)
      break;
  }
}

void SVGainwright::runKeyboardUp(const KeyEvent&) { keyPress = 0; }

}  // namespace sv
