// The character face sheets "NPCMale1", "NPCMale2", "NPCFemale1",
// "NPCFemale2" (1000 x 1000, a 5 x 5 grid of 200 x 200 faces at the corners
// xml/Layout.xml gives) and the player's expression sheets "Expression1A" to
// "Expression6B" (1000 x 800: two 1000 x 400 bands, one per outfit).
#pragma once
#include <string>
#include <vector>

#include "artgen/FacePainter.h"
#include "platform/picture/Picture.h"

namespace art::faces {

constexpr int kFaceSheet = 1000;
constexpr int kExpressionW = 1000;
constexpr int kExpressionH = 800;
constexpr int kBand = 400;

// One face of a character sheet: its Layout.xml ID, where it lies and who it shows.
struct FaceEntry {
  const char* id;
  int x, y;
  people::Look look;
  Mood mood;
  FaceExtras extras;
};

std::vector<std::string> faceSheetNames();        // "NPCMale1" .. "NPCFemale2"
std::vector<std::string> expressionSheetNames();  // "Expression1A" .. "Expression6B"

// The faces of one character sheet; empty for an unknown name.
std::vector<FaceEntry> faceEntries(const std::string& sheet);

// A player face: its Layout.xml ID, its corner within a band and its mood.
struct PlayerFace {
  const char* id;
  int x, y;
  Mood mood;
};
const std::vector<PlayerFace>& playerFaces();

// The face of a story character (1-24) at rest, shared with the portraits.
people::Look storyLook(int id);
FaceExtras storyExtras(int id);

// Draws a face or expression sheet; an unknown name is logged and gives a 0 x 0 picture.
sv::Picture drawFaceSheet(const std::string& name);

}  // namespace art::faces
