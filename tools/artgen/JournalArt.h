// The journal's pictures (artgen/JournalArt.cpp).
#pragma once
#include "platform/picture/Picture.h"

namespace journalart {

void drawAdverts(sv::Picture& ad);  // the Herald's advert and the ten vouchers, onto the advert sheet
sv::Picture drawDocumentBD();
sv::Picture drawHelp1();  // help pictures of pages 1-4
sv::Picture drawHelp2();  // help pictures of pages 5-7

}  // namespace journalart
