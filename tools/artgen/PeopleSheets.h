// The people sheets "NPC1" to "NPC5" and the 24 player sheets "AvatarM1D" to
// "AvatarF3O": 1024 x 1024, 16 x 8 cells of 64 x 128, laid out as the
// creature renderer reads them.
#pragma once
#include <string>
#include <vector>

#include "artgen/PeoplePainter.h"
#include "platform/picture/Picture.h"

namespace art::people {

std::vector<std::string> peopleSheetNames();  // "NPC1" .. "NPC5"
std::vector<std::string> avatarSheetNames();  // "AvatarM1D" .. "AvatarF3O"

// Draws one named sheet; an unknown name is logged and gives an empty picture.
sv::Picture drawPeopleSheet(const std::string& name);

// The people sheet (1-5) and block (0-31) of a creature id, false for ids
// that have no picture.
bool blockOf(int id, int& sheet, int& block);

// How a creature id looks; the story characters come from Characters.h.
Look lookOf(int id);
// The player's figure (1-6) in an outfit (1 casual, 2 fitness, 3 leather, 4 office).
Look avatarLook(int figure, int cloth);

}  // namespace art::people
