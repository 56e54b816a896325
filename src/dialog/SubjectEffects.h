#pragma once
// What choosing a subject does to money, goods and the story, and where the
// talk goes on.
#include <functional>
#include <string>

#include "character/Item.h"
#include "character/Player.h"
#include "dialog/DialogSubject.h"

namespace sv::dialog {

struct SubjectResult {
  int seq = 0;           // the record the talk goes on at
  bool refused = false;  // turned down for want of cash, with nothing changed
};

// entrySeq: the chosen title's entry record; uniform gives [0, 1) for draws.
SubjectResult applySubject(const std::string& topicId, int entrySeq, Player& player, Item& item,
                           DialogSubject& subjects, const std::function<double()>& uniform);

// One gold bar's (100 g, base 250000) or ring's (4 g, base 10000) price at a price level.
std::int64_t goldMarketValue(std::int64_t base, int economy);

}  // namespace sv::dialog
