/*
 * Refills the trash bins and mushroom spots by drawing a number from 1 to 100 for each slot and
 * turning it into an item by thresholds. Both functions expect myItem to be set, and both use the
 * members i and j as loop index and roll, so a caller finds these changed afterwards.
 */
#include <initializer_list>

#include "engine/CodeSets.h"
#include "engine/SVGainwright.h"

namespace sv {

void SVGainwright::populateTrash() {
  Item& it = *myItem;
  // One roll per bin, the spare ones included, so the sequence of the random
  // source does not depend on how many bins are placed.
  for (i = 0; i < static_cast<int>(it.trashBuilding.size()); ++i) {
    j = static_cast<int>(runtime.random.next() * 100) + 1;
    const int b = it.trashBuilding[i];
    if (isOneOf(b, {BBOUTIQUE, BSHOESHOP, BCLOTHSHOP})) {
      // Rolls 1 to 79 give the first item and 80 to 100 the second, so a limit of 80 means 79
      // chances in 100.
      it.trashType[i] = j < 80 ? ITEMFABRICSCRAP : ITEMNEWSPAPER;
    } else if (isOneOf(b, {BJEWELLERY, BCOSMETIC, BBARBERSHOP, BPAWNSHOP, BCARSHOP, BMOTORSHOP, BCHURCH,
                           BBUSINESSSCHOOL, BLAWSCHOOL, BARTSCHOOL, BTECHSCHOOL, BBOOKSHOP, BCOMPUTERSHOP, BADAGENCY,
                           BLAWFIRM, BNEWSPAPER, BMODELAGENCY, BFASHIONFIRM, BBANK, BMUTUALFIRM, BCITYHALL,
                           BLIBRARY})) {
      it.trashType[i] = j < 50 ? ITEMMAGAZINE : ITEMNEWSPAPER;
    } else if (isOneOf(b, {BFASTFOODSTAR, BBISTRO, BCINEMA, BTHEATRE, BHYPERMARKET, BFASTFOODOLD, BCAKESHOP, BDINER,
                           B24HOURSHOP, BDANCECLUB, BBAR, BSPA, BYOGACLUB, BGYMCLUB, BMARTIALCLUB, BCLINIC,
                           BPHARMACY, BFASTFOODPARK, BINTERNETCAFE, BFASTFOODMETRO, BSUSHI, UMUSEUM})) {
      it.trashType[i] = j < 80 ? ITEMALUSCRAP : ITEMGLASSSCRAP;
    } else if (isOneOf(b, {BFLATOLDA, BFLATOLDB, BAPARTMENT, BCONDOMINIUM, BFLATCOVE})) {
      it.trashType[i] = j < 20 ? ITEMFABRICSCRAP : j < 80 ? ITEMALUSCRAP : ITEMGLASSSCRAP;
    } else if (isOneOf(b, {BBAKERY, BWORKSHOP})) {
      it.trashType[i] = j < 80 ? ITEMMETALSCRAP : ITEMGLASSSCRAP;
    }
    // A bin of any other building (or none) keeps what it holds.
  }
}

void SVGainwright::populateMushroom() {
  Item& it = *myItem;
  for (i = 0; i < static_cast<int>(it.mushroomType.size()); ++i) {
    j = static_cast<int>(runtime.random.next() * 100) + 1;
    // Rolls 1 to 19 give the sector's own kind, 20 to 49 oyster and 50 to 100 beetle, which is 19,
    // 30 and 51 chances in 100. The sector matters for the lowest band alone.
    if (j < 20)
      it.mushroomType[i] =
          (it.mushroomSector[i] == SVPARK || it.mushroomSector[i] == SVFOREST) ? ITEMRAWLINGZHI : ITEMRAWCRIMSON;
    else if (j < 50)
      it.mushroomType[i] = ITEMRAWOYSTER;
    else
      it.mushroomType[i] = ITEMRAWBEETLE;
  }
}

}  // namespace sv
