/*
 * Resets the player and item records to the state a new game starts from. setPlayerData checks
 * that both records exist, newGameRecords overwrites them field by field, and then the trash and
 * mushroom refills run. The longer starting lists are constant tables, copied into the record
 * arrays with any slots past the table set to 0. Lists that belong together are parallel: the same
 * position in each describes one fridge, one spot or one carried item.
 */
#include <algorithm>
#include <array>

#include "engine/SVGainwright.h"
#include "platform/core/Log.h"

namespace sv {
namespace {

// Every slot after the listed ones is 0, so the whole array is rebuilt and
// nothing of an earlier game survives in it.
template <class Array, std::size_t N>
Array filled(const std::array<std::int32_t, N>& first) {
  // A table longer than the record's array stops the build here; otherwise the copy would write
  // past the array's end.
  static_assert(N <= std::tuple_size_v<Array>);
  Array a{};
  std::copy(first.begin(), first.end(), a.begin());
  return a;
}

// The size is written out: an extra name fails to compile, but a name removed without lowering 24
// leaves a 0 entry at the end.
constexpr std::array<std::int32_t, 24> kStoryCharacters = {
    NPCSARAH, NPCMADAMLUZ, NPCCECILIA, NPCMARK,  NPCBRITNEY, NPCNED,    NPCPATRICK, NPCPRENNY,
    NPCZACH,  NPCMARIA,    NPCBUM,     NPCMADAMZUE, NPCALLI,  NPCJEREMY, NPCDARIUS,  NPCRYUKU,
    NPCRUDOLFO, NPCDAMIEN, NPCALONSO,  NPCANNA,  NPCNAOMI,   NPCASHA,   NPCRADIZIDEV, NPCSAMUEL};

constexpr std::array<std::int32_t, 22> kStartingRecipes = {
    ITEMBUTTERTOAST,    ITEMPEANUTTOAST,      ITEMCOOKEDRAMEN,   ITEMCOOKEDRICE,    ITEMBOILEDEGG,
    ITEMFRIEDEGG,       ITEMSCRAMBLEDEGG,     ITEMOMELETTE,      ITEMBOILEDCHICKEN, ITEMBOILEDBEEF,
    ITEMBOILEDSALMON,   ITEMBOILEDCATFISH,    ITEMBOILEDSARDINE, ITEMBOILEDMACKEREL, ITEMBOILEDEEL,
    ITEMBOILEDPOTATO,   ITEMBOILEDPOTATO2,    ITEMBLACKCOFFEE,   ITEMBLACKCOFFEESUGAR, ITEMCOFFEEMILK,
    ITEMTEASUGAR,       ITEMTEASUGARMILK};

// The fridges: the four homes with furniture, the second flat (two), the offices.
constexpr std::array<std::int32_t, 10> kFridgeBuilding = {BFLATOLDA, BAPARTMENT,  BCONDOMINIUM, BTOWNHOUSEA,  BFLATOLDB,
                                                          BADAGENCY, BLAWFIRM,    BMODELAGENCY, BFASHIONFIRM, BFLATOLDB};
// Read across the three tables for one fridge: the fifth is in BFLATOLDB at y 11, x 53, the tenth
// in the same building at y 20, x 53. An entry moved in one table must move in all three.
constexpr std::array<std::int32_t, 10> kFridgeTileY = {11, 11, 11, 3, 11, 18, 18, 10, 9, 20};
constexpr std::array<std::int32_t, 10> kFridgeTileX = {6, 6, 6, 6, 53, 12, 42, 9, 39, 53};

constexpr std::array<std::int32_t, 53> kTrashBins = {
    BFASTFOODSTAR, BBOUTIQUE,     BSHOESHOP,       BCLOTHSHOP,   BJEWELLERY,     BCOSMETIC,    BBISTRO,
    BCINEMA,       BTHEATRE,      BHYPERMARKET,    BFLATOLDA,    BFLATOLDB,      BFASTFOODOLD, BCAKESHOP,
    BDINER,        B24HOURSHOP,   BBARBERSHOP,     BPAWNSHOP,    BCARSHOP,       BMOTORSHOP,   BWORKSHOP,
    BFLATCOVE,     BDANCECLUB,    BBAR,            BSPA,         BYOGACLUB,      BGYMCLUB,     BMARTIALCLUB,
    BCLINIC,       BPHARMACY,     BBUSINESSSCHOOL, BLAWSCHOOL,   BARTSCHOOL,     BTECHSCHOOL,  BFASTFOODPARK,
    BBOOKSHOP,     BINTERNETCAFE, BCOMPUTERSHOP,   BAPARTMENT,   BCONDOMINIUM,   BADAGENCY,    BLAWFIRM,
    BNEWSPAPER,    BMODELAGENCY,  BFASHIONFIRM,    BBANK,        BMUTUALFIRM,    BFASTFOODMETRO, BSUSHI,
    BCITYHALL,     UMUSEUM,       BCHURCH,         BBAKERY};

// The park and forest spots, then the mushroom tray in Prenny's corner of the
// cove flats: the one spot that can grow crimson. The last two stay spare.
constexpr std::array<std::int32_t, 8> kForageSector = {SVPARK,   SVPARK,   SVPARK,   SVFOREST,
                                                       SVFOREST, SVFOREST, SVFOREST, BFLATCOVE};
// Paired by position with kForageSector and kForageX: the first spot is in SVPARK at y 2, x 35,
// the last in BFLATCOVE at y 5, x 11.
constexpr std::array<std::int32_t, 8> kForageY = {2, 9, 16, 4, 13, 22, 23, 5};
constexpr std::array<std::int32_t, 8> kForageX = {35, 4, 10, 10, 17, 17, 9, 11};

}  // namespace

void SVGainwright::setPlayerData(int myGender) {
  if (!myPlayer || !myItem) {
    log::line("setPlayerData: the records are not made yet, no new game");
    return;
  }
  newGameRecords(*myPlayer, *myItem, myGender);
  populateTrash();
  populateMushroom();
}

// Takes nothing from the old state but endurance, and a field not set here carries over. A field
// added to Player or Item therefore needs its reset here, or a new game on the same records would
// inherit the old value.
void SVGainwright::newGameRecords(Player& p, Item& it, int myGender) {
  // Left as the character screen set them: name, figure, talent, attributes.
  p.gender = myGender;
  p.cloth = 4;
  p.social = 0;
  p.determination = 0;
  p.attitude = 50;
  p.wealthStatus = 0;
  p.rating = 1;
  p.playerWeight = 0;

  p.unarmedSP = p.meleeSP = p.markmanshipSP = p.cookingSP = p.fishingSP = p.tradeSP = 300000;
  p.marketingSP = p.serviceSP = p.recyclingSP = p.foragingSP = p.fashionSP = p.modellingSP = p.fineArtSP =
      p.writingSP = p.seductionSP = p.lawSP = p.medicalSP = p.mechanicalSP = p.investigationSP = p.computerSP = 0;

  p.energy = 1000;
  p.hunger = 2000;
  p.morale = 100;
  p.hygiene = 1000;
  // Endurance must be final by now: with endurance 5 HP starts at 50, and a later change of
  // endurance does not reach it.
  p.HP = p.endurance * 10;  // endurance comes from the character screen
  p.sickness = SICKNONE;
  p.sicknessPeriod = p.bleeding = p.chemID = p.chemPeriod = 0;

  p.job = JOBUNEMPLOYED;
  p.jobExperience = p.jobTime = 0;
  p.duePay = 0;
  p.jobSchedule = {};
  p.jobPerformance = {};
  p.businessTuitionDue = p.lawTuitionDue = p.artTuitionDue = p.techTuitionDue = 0;
  p.workVisa = 2;  // enough to be hired at the firms
  p.workVisaPending = 0;
  p.home = 0;
  p.dueRent = p.dueBill = 0;
  p.noticeBoard = p.partTimeBuilding = p.partTimeBegin = p.partTimeReveal = 0;

  p.building = p.previousBuilding = SVPORT;
  p.tileY = p.tileX = p.direction = 0;
  // -1 rather than 0, because 0 is a tile position here: the player starts at 0, 0.
  p.alertInteractionY = p.alertInteractionX = -1;
  p.vehicleUsed = 0;
  p.scooterSector = p.scooterY = p.scooterX = p.scooterDirection = 0;
  p.smallCarSector = p.smallCarY = p.smallCarX = p.smallCarDirection = 0;
  p.sedanCarSector = p.sedanCarY = p.sedanCarX = p.sedanCarDirection = 0;
  p.luxuryCarSector = p.luxuryCarY = p.luxuryCarX = p.luxuryCarDirection = 0;
  p.scooterFuel = p.smallCarFuel = p.sedanCarFuel = p.luxuryCarFuel = 0;

  // $500.00 in hand and $100.00 in the bank; no deed of the firm yet.
  p.moneyType = filled<Player::Slots>(std::array<std::int32_t, 2>{ITEMCASH, ITEMBANKACCOUNT});
  // In cents, by the slots of moneyType: 50000 is the cash and 10000 the account. Further slots
  // are 0.
  p.moneyValue = Player::MoneySlots{50000, 10000};
  p.moneyWeight = filled<Player::Slots>(std::array<std::int32_t, 2>{1, 1});
  p.jewelType = {};
  p.jewelValue = {};
  p.jewelWeight = {};
  p.vehicleType = {};
  p.vehicleValue = {};
  p.vehicleWeight = {};
  p.scrapType = {};
  p.scrapValue = {};
  p.scrapWeight = {};

  p.year = 2004;
  p.month = 1;
  p.day = 1;
  p.hour = 9;  // the caller then sets 8:00
  p.minute = 0;
  // The first row of the month table.
  p.economy = 100;
  p.crime = 0;
  p.season = 60;
  p.raining = 0;
  p.promotion = PROMOSFC;
  p.news = NEWSPETTYCRIME;
  p.promoSFC = p.promoHyperMart = p.promoNight = p.promoCloth = p.promoJewellery = p.promoCinema = p.promoTheater =
      p.promoGym = p.promoSpa = p.promoDance = 0;
  p.gymDailyOK = p.yogaDailyOK = p.danceDailyOK = p.spaDailyOK = p.roomDailyOK = false;
  p.randomEvent = p.goodDeed = p.dialogHook = p.errandHook = p.myDate = 0;
  p.inspiration = p.paintingProgress = p.thought = p.novelProgress = 0;

  // The NPC lists below are cleared along with this one, so no perception, talk, action or quest
  // of an earlier game is left with the new cast.
  p.NPCID = filled<Player::CharacterSlots>(kStoryCharacters);
  p.NPCPerception = {};
  p.NPCTalk = {};
  p.NPCAction = {};
  p.NPCQuest = {};
  p.documentID = {};
  // The array type comes from the field itself, so resizing recipeKnown needs no change here as
  // long as the 22 recipes fit.
  p.recipeKnown = filled<decltype(p.recipeKnown)>(kStartingRecipes);

  // Type and weight share a slot: slot 0 of the food lists is ITEMCRACKER with 768. Changing one
  // list alone would pair an item with the wrong weight.
  it.foodType = filled<Item::Slots>(std::array<std::int32_t, 1>{ITEMCRACKER});
  it.foodWeight = filled<Item::Slots>(std::array<std::int32_t, 1>{768});
  it.consumeType = filled<Item::Slots>(std::array<std::int32_t, 1>{ITEMSOAP});
  it.consumeWeight = filled<Item::Slots>(std::array<std::int32_t, 1>{120});
  it.equipType = filled<Item::Slots>(std::array<std::int32_t, 1>{ITEMPHONE});
  it.equipWeight = filled<Item::Slots>(std::array<std::int32_t, 1>{100});
  it.storeType = {};
  it.storePrice = {};
  it.storeWeight = {};
  it.cartType = {};
  it.cartPrice = {};
  it.cartWeight = {};
  it.stoveType = {};
  it.stoveWeight = {};

  it.stashBuilding = filled<Item::Fridges>(kFridgeBuilding);
  it.stashTileY = filled<Item::Fridges>(kFridgeTileY);
  it.stashTileX = filled<Item::Fridges>(kFridgeTileX);
  // Ten fridges with a type and a weight list each make twenty lists of one type, so one loop over
  // pointers empties them. A list left out would keep its contents from the last game.
  for (Item::Fridges* slot :
       {&it.stash1Type, &it.stash1Weight, &it.stash2Type, &it.stash2Weight, &it.stash3Type, &it.stash3Weight,
        &it.stash4Type, &it.stash4Weight, &it.stash5Type, &it.stash5Weight, &it.stash6Type, &it.stash6Weight,
        &it.stash7Type, &it.stash7Weight, &it.stash8Type, &it.stash8Weight, &it.stash9Type, &it.stash9Weight,
        &it.stash10Type, &it.stash10Weight})
    *slot = {};

  // The bin and spot tables must stand before the refills roll them.
  it.trashBuilding = filled<Item::Bins>(kTrashBins);
  // Bins and spots are left empty here; setPlayerData calls the refills only after this method
  // returns.
  it.trashType = {};
  it.mushroomSector = filled<Item::Spots>(kForageSector);
  it.mushroomY = filled<Item::Spots>(kForageY);
  it.mushroomX = filled<Item::Spots>(kForageX);
  it.mushroomType = {};
}

}  // namespace sv
