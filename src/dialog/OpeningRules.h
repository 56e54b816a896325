#pragma once
// Where a talk with a speaker begins: the speaker's subject flags, the first
// record and the story changes that belong to that opening.
#include <functional>
#include <string>

#include "character/Item.h"
#include "character/Player.h"
#include "dialog/DialogSubject.h"

namespace sv::dialog {

// uniform gives a number in [0, 1) for the casual draws. Returns the record
// the talk opens at; flags, Player and Item are changed in place.
int openingRecord(int npcId, const std::string& speaker, const std::string& cue, Player& player, Item& item,
                  DialogSubject& subjects, const std::function<double()>& uniform);

}  // namespace sv::dialog
