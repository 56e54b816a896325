// What the people who offer nothing say when the cursor lands on them.
#include "interaction/Bystanders.h"

#include <array>

#include "engine/SVGainwright.h"
#include "platform/text/TextField.h"
#include "world/TileMap.h"

namespace sv {

namespace bystanders {

namespace {

// By area in the order of the area codes, then as the population places them.
// clang-format off
constexpr std::array<Remark, 184> kRemarks{{
    {SVFOREST, 9, 27, "tDark"},
    {BFASTFOODSTAR, 11, 6, "tSoap1"},
    {BFASTFOODSTAR, 11, 9, "tSink"},
    {BFASTFOODSTAR, 6, 5, "tJobP1"},
    {BFASTFOODSTAR, 20, 1, "tFaint"},
    {BFASTFOODSTAR, 20, 4, "tCoffee"},
    {BBOUTIQUE, 24, 15, "tVoucher1"},
    {BBOUTIQUE, 18, 14, "tJewel1"},
    {BSHOESHOP, 25, 27, "tNap1"},
    {BSHOESHOP, 13, 23, "tNap2"},
    {BCLOTHSHOP, 25, 37, "tBistro"},
    {BCLOTHSHOP, 19, 32, "tNight"},
    {BJEWELLERY, 12, 45, "tJewel2"},
    {BJEWELLERY, 14, 42, "tJewel3"},
    {BCOSMETIC, 20, 55, "tSoap2"},
    {BCOSMETIC, 22, 52, "tBath"},
    {BBISTRO, 11, 43, "tStock1"},
    {BBISTRO, 11, 46, "tStock2"},
    {BBISTRO, 6, 47, "tLottery"},
    {BBISTRO, 21, 56, "tHouse1"},
    {BBISTRO, 21, 58, "tStock3"},
    {BCINEMA, 21, 4, "tTV"},
    {BCINEMA, 23, 5, "tFight"},
    {BTHEATRE, 21, 35, "tNight1"},
    {BTHEATRE, 23, 34, "tOpera1"},
    {BHYPERMARKET, 13, 1, "tHouse2"},
    {BHYPERMARKET, 13, 5, "tScooter1"},
    {BHYPERMARKET, 7, 39, "tFlu1"},
    {BHYPERMARKET, 14, 40, "tCinema"},
    {BHYPERMARKET, 24, 19, "tVoucher2"},
    {BHYPERMARKET, 26, 33, "tCEO"},
    {BFLATOLDA, 22, 17, "tIQ"},
    {BFLATOLDA, 22, 20, "tRat1"},
    {BFLATOLDA, 22, 23, "tApartment"},
    {BFASTFOODOLD, 11, 6, "tVoucher3"},
    {BFASTFOODOLD, 11, 9, "tBurger1"},
    {BFASTFOODOLD, 6, 5, "tCamp1"},
    {BFASTFOODOLD, 16, 15, "tForest1"},
    {BFASTFOODOLD, 16, 18, "tFish1"},
    {BCAKESHOP, 23, 27, "tCar1"},
    {BCAKESHOP, 25, 21, "tBread1"},
    {BDINER, 11, 33, "tJobP2"},
    {BDINER, 11, 36, "tJobP3"},
    {BDINER, 6, 36, "tCook"},
    {BDINER, 16, 45, "tCove"},
    {BDINER, 16, 48, "tVillage1"},
    {B24HOURSHOP, 23, 57, "tRot"},
    {B24HOURSHOP, 22, 52, "tBread2"},
    {BBARBERSHOP, 10, 4, "tBurger2"},
    {BBARBERSHOP, 25, 8, "tFish2"},
    {BPAWNSHOP, 21, 13, "tJewel4"},
    {BPAWNSHOP, 23, 16, "tJewel5"},
    {BPAWNSHOP, 8, 18, "tScrap"},
    {BCARSHOP, 16, 23, "tCar2"},
    {BCARSHOP, 5, 35, "tFuel"},
    {BCARSHOP, 5, 38, "tCar3"},
    {BMOTORSHOP, 5, 47, "tScooter2"},
    {BCHURCH, 23, 24, "tWeed1"},
    {BCHURCH, 24, 26, "tMeth1"},
    {BDANCECLUB, 21, 5, "tCoconut"},
    {BDANCECLUB, 13, 14, "tMango"},
    {BBAR, 13, 22, "tWhiskey"},
    {BBAR, 19, 21, "tMood"},
    {BSPA, 20, 33, "tBanana1"},
    {BSPA, 14, 32, "tSauna"},
    {BSPA, 14, 43, "tSex"},
    {BYOGACLUB, 25, 6, "tSoy"},
    {BYOGACLUB, 16, 7, "tTwilight"},
    {BGYMCLUB, 25, 26, "tSteak"},
    {BGYMCLUB, 17, 24, "tButt"},
    {BMARTIALCLUB, 25, 46, "tFish3"},
    {BMARTIALCLUB, 9, 46, "tBoxing"},
    {BBUSINESSSCHOOL, 16, 20, "tClass1"},
    {BBUSINESSSCHOOL, 5, 16, "tExam"},
    {BBUSINESSSCHOOL, 5, 19, "tTuition"},
    {BLAWSCHOOL, 16, 20, "tClass2"},
    {BLAWSCHOOL, 5, 16, "tRecipe1"},
    {BLAWSCHOOL, 5, 19, "tRecipe2"},
    {BARTSCHOOL, 16, 20, "tTaxi"},
    {BARTSCHOOL, 5, 16, "tHub"},
    {BARTSCHOOL, 5, 19, "tBus"},
    {BTECHSCHOOL, 16, 20, "tSkill1"},
    {BTECHSCHOOL, 5, 16, "tButter"},
    {BTECHSCHOOL, 5, 19, "tSushi1"},
    {BFASTFOODPARK, 11, 6, "tStack"},
    {BFASTFOODPARK, 11, 9, "tClinic"},
    {BFASTFOODPARK, 6, 5, "tTourist1"},
    {BFASTFOODPARK, 18, 1, "tRain1"},
    {BFASTFOODPARK, 18, 4, "tRain2"},
    {BBOOKSHOP, 25, 29, "tPaint1"},
    {BBOOKSHOP, 14, 37, "tBook1"},
    {BINTERNETCAFE, 25, 5, "tRyuku"},
    {BINTERNETCAFE, 8, 4, "tCurfew"},
    {BINTERNETCAFE, 15, 2, "tCan1"},
    {BINTERNETCAFE, 18, 6, "tFuture"},
    {BCOMPUTERSHOP, 15, 24, "tMiniPC"},
    {BCOMPUTERSHOP, 11, 26, "tStock4"},
    {BCOMPUTERSHOP, 24, 21, "tNovel"},
    {BAPARTMENT, 22, 28, "tHouse3"},
    {BAPARTMENT, 22, 22, "tRent1"},
    {BAPARTMENT, 22, 25, "tHouse4"},
    {BCONDOMINIUM, 22, 12, "tMansion"},
    {BCONDOMINIUM, 22, 15, "tVilla"},
    {BCONDOMINIUM, 22, 18, "tCondo"},
    {BADAGENCY, 5, 24, "tJewel6"},
    {BADAGENCY, 11, 6, "tWait"},
    {BADAGENCY, 12, 16, "tHygiene"},
    {BADAGENCY, 12, 19, "tTrash"},
    {BADAGENCY, 19, 24, "tSleep"},
    {BADAGENCY, 19, 27, "tRain3"},
    {BADAGENCY, 19, 6, "tMagazine"},
    {BADAGENCY, 24, 14, "tFish4"},
    {BADAGENCY, 5, 15, "tWalkway"},
    {BLAWFIRM, 5, 54, "t100000"},
    {BLAWFIRM, 11, 46, "tFestival1"},
    {BLAWFIRM, 11, 49, "tFestival2"},
    {BLAWFIRM, 19, 36, "tMuseum"},
    {BLAWFIRM, 19, 39, "tWeed2"},
    {BLAWFIRM, 22, 39, "tBrothel"},
    {BLAWFIRM, 24, 44, "tMeth2"},
    {BLAWFIRM, 5, 45, "tTeen"},
    {BNEWSPAPER, 11, 16, "tForest2"},
    {BNEWSPAPER, 11, 19, "tForest3"},
    {BNEWSPAPER, 24, 14, "tForest4"},
    {BNEWSPAPER, 19, 24, "tForest5"},
    {BNEWSPAPER, 19, 27, "tCamp2"},
    {BNEWSPAPER, 19, 6, "tBeetle"},
    {BNEWSPAPER, 5, 15, "tTourist2"},
    {BMODELAGENCY, 9, 4, "tAI1"},
    {BMODELAGENCY, 10, 6, "tRude"},
    {BMODELAGENCY, 17, 11, "tRobot"},
    {BMODELAGENCY, 25, 5, "tDress"},
    {BMODELAGENCY, 25, 28, "tStock5"},
    {BMODELAGENCY, 11, 23, "tPay1"},
    {BMODELAGENCY, 11, 26, "tBank"},
    {BMODELAGENCY, 17, 25, "tCrimson1"},
    {BMODELAGENCY, 22, 14, "tAI2"},
    {BMODELAGENCY, 25, 12, "tUnder"},
    {BMODELAGENCY, 25, 13, "tJog"},
    {BMODELAGENCY, 5, 24, "tPatrol"},
    {BFASHIONFIRM, 5, 54, "tStock6"},
    {BFASHIONFIRM, 11, 46, "tFish5"},
    {BFASHIONFIRM, 11, 49, "tFish6"},
    {BFASHIONFIRM, 18, 44, "tHistory1"},
    {BFASHIONFIRM, 19, 38, "tSnatch"},
    {BFASHIONFIRM, 22, 36, "tPirate"},
    {BFASHIONFIRM, 19, 52, "tCathedral"},
    {BFASHIONFIRM, 19, 55, "tPsychic"},
    {BFASHIONFIRM, 5, 45, "tAddict1"},
    {BBANK, 5, 2, "tStock7"},
    {BBANK, 18, 1, "tStock8"},
    {BBANK, 16, 4, "tStock9"},
    {BBANK, 16, 5, "tProperty"},
    {BBANK, 18, 6, "tStock10"},
    {BBANK, 11, 17, "tSafe"},
    {BBANK, 12, 8, "tLoan"},
    {BBANK, 27, 3, "tThief"},
    {BMUTUALFIRM, 17, 22, "tPay2"},
    {BMUTUALFIRM, 17, 24, "tCigarette"},
    {BMUTUALFIRM, 17, 26, "tFarm"},
    {BMUTUALFIRM, 17, 28, "tStock11"},
    {BMUTUALFIRM, 12, 35, "tModel1"},
    {BMUTUALFIRM, 12, 38, "tDrug1"},
    {BMUTUALFIRM, 15, 35, "tFat"},
    {BMUTUALFIRM, 15, 38, "tModel2"},
    {BFASTFOODMETRO, 11, 6, "tFood1"},
    {BFASTFOODMETRO, 11, 9, "tFood2"},
    {BFASTFOODMETRO, 6, 5, "tFood3"},
    {BFASTFOODMETRO, 16, 18, "tFried1"},
    {BFASTFOODMETRO, 18, 18, "tFried2"},
    {BSUSHI, 11, 29, "tSushi2"},
    {BSUSHI, 6, 26, "tFish7"},
    {BSUSHI, 21, 31, "tSushi3"},
    {BSUSHI, 21, 33, "tSushi4"},
    {BCITYHALL, 8, 14, "tVisa"},
    {BCITYHALL, 1, 35, "tWedding"},
    {BCITYHALL, 1, 38, "tStray"},
    {BCITYHALL, 16, 29, "tExhibit"},
    {BCITYHALL, 21, 27, "tVoucher4"},
    {BCITYHALL, 24, 28, "tCloth"},
    {BCITYHALL, 21, 32, "tRed"},
    {BCITYHALL, 21, 28, "tBrushlore"},
    {BCITYHALL, 24, 30, "tOpera2"},
    {BCITYHALL, 10, 4, "tNice"},
}};
// clang-format on

}  // namespace

// Hands out a view of the table itself, without copying. The table is a compile-time constant that
// lasts for the whole run, so the span and the text IDs in it stay valid, and callers can only
// read them.
std::span<const Remark> remarks() { return kRemarks; }

// Finds the remark of one tile by comparing area, row and column; all three must match. The row
// comes before the column, as in the table: (BSUSHI, 6, 26) gives "tFish7", while 26, 6 in the
// same area matches no entry and gives null. The result is a text ID for queryJob, not the
// sentence itself, and it points to a string literal, so nobody has to free it.
const char* remarkAt(int area, int y, int x) {
  // A plain scan from the top that stops at the first match. If two entries ever named the same
  // tile, the later one would never be spoken, so a tile should appear once. Because the search
  // does not rely on sorting, entries can be added anywhere in the table.
  for (const Remark& r : kRemarks)
    if (r.area == area && r.y == y && r.x == x) return r.jobTextID;
  // Null is an ordinary answer, not an error. showGenericNPC reads it in two ways: on the player's
  // own tile it means there is nobody to speak, on any other tile it means the person has only the
  // general busy line.
  return nullptr;
}

}  // namespace bystanders

// Chooses between three outcomes. If the target is the player's own tile and has no remark,
// showObstacle takes over and nothing below runs. If the tile has a remark, that text is fetched;
// otherwise the busy line is. The order of the first test matters: player and map are checked
// before they are used, and onGrid before the target indexes tileMapLayer4, since a target outside
// the grid would read beyond the array.
void SVGainwright::showGenericNPC() {
  // Facing off the grid aims at the player's own tile: nobody else is there to be busy.
  if (myPlayer && tileMap && TileMap::onGrid(targetTileY, targetTileX) &&
      tileMap->tileMapLayer4[targetTileY][targetTileX] == TileMap::PLAYERCREATURE &&
      !bystanders::remarkAt(myPlayer->building, targetTileY, targetTileX))
    return showObstacle();
  // These people offer nothing, so no target is left behind for a later action. loadNewBuilding
  // also sets currentTarget to 0 once it has used or refused one.
  currentTarget = 0;
  // The picture is optional: if frame 11 does not exist it is skipped, and the text below is still
  // prepared.
  if (frameBD[11]) showFrame(11, "pObstacle");
  // The queries answer through this shared string. Emptying it first means that a query that
  // writes nothing leaves an empty status line, not a sentence from an earlier action. As an
  // example, a target at row 11, column 17 in BBANK asks queryJob for "tSafe"; a neighbouring tile
  // at column 18 has no entry and asks for "busyNPC". Without a player the lookup is skipped and
  // the busy line is used too.
  tempString1.clear();
  // A tile without a remark of its own gets the passer-by's line: the person is only busy.
  if (const char* id = myPlayer ? bystanders::remarkAt(myPlayer->building, targetTileY, targetTileX) : nullptr)
    queryJob(id);
  else
    queryUIText("busyNPC");
  // Without a dashboard there is no status line to write to; the text then simply stays in
  // tempString1.
  if (!dashboardPanel) return;
  // The cast gives null both when the child is not found and when it is not a TextField, and in
  // either case the line is left unwritten.
  if (auto* status = dynamic_cast<TextField*>(dashboardPanel->findChild("statusText"))) status->setText(tempString1);
}

}  // namespace sv
