// One painter for every person in the game: the player's figures, the story
// characters and the crowds. A person is a look (body, skin, hair, clothes)
// put in a pose (action, facing, frame); every cell of the people and player
// sheets is one call. Shapes are shaded from the upper left and outlined in the
// darkest shade of their own colour, like the tile sheets.
#pragma once
#include <cstdint>

#include "artgen/Characters.h"
#include "platform/picture/Picture.h"

namespace art::people {

using Rgb = std::uint32_t;  // 0xRRGGBB

struct Look {
  Gender gender = Gender::Male;
  Rgb skin = 0xe8b894;
  HairStyle hair = HairStyle::Short;
  Rgb hairColor = 0x3a2a1e;
  Rgb top = 0x2f7f86;     // shirt, blouse or dress
  Rgb bottom = 0x3d4a66;  // trousers, shorts or skirt
  Rgb shoes = 0x2a2420;
  Lower lower = Lower::Trousers;
  Extra extra = Extra::None;
  Rgb extraColor = 0x5a4a3a;  // of the scarf, apron, jacket, tie ...
  bool jacket = false;     // worn open over the top
  bool longCoat = false;   // the jacket reaches the knees
  Rgb jacketColor = 0x2a3448;
  bool tie = false;
  Rgb tieColor = 0x9a2a2a;
  bool shortSleeves = false;
  bool hardHat = false;   // worker's helmet over the hair
  bool camera = false;    // carried on a strap
  bool mask = false;      // a band over the eyes
  double height = 1.0;    // 0.9 to 1.05 of the usual figure
  double girth = 1.0;     // 0.9 to 1.2 of the usual width
};

enum class Facing { North, East, South, West };

enum class Action {
  Stand,    // frame 0-3: breathing
  Walk,     // frame 0-11: one step
  Sit,      // frame 0-3, north or south
  Work,     // frame 0-3, north or south: hands busy in front
  Dance,    // frame 0-3
  Guard,    // frame 0-3: a boxer's bounce
  Sleep,    // frame 0-3: under a blanket, head up the cell
  Massage,  // frame 0-3: lying face down, a towel over the hips
  Pose1,    // the four photo-shoot poses, frame 0-3
  Pose2,
  Pose3,
  Pose4,
};

// Paints a person into a 64 x 128 cell of `sheet` whose top-left is (x0, y0);
// the feet stand on the bottom 64 pixels (the tile). The cell is replaced.
void paintPerson(sv::Picture& sheet, int x0, int y0, const Look& look, Action action, Facing facing, int frame);

// The player's scooter with its rider. Facing north or south it fills one
// 64 x 128 cell at (x0, y0); facing east or west it spans two cells side by
// side from (x0, y0), 128 x 128: the front is on the right facing east and on
// the left facing west.
void paintScooterRider(sv::Picture& sheet, int x0, int y0, const Look& look, Facing facing);

// A lit campfire in a 64 x 128 cell, frame 0-3 of its flicker.
void paintCampfire(sv::Picture& sheet, int x0, int y0, int frame);

}  // namespace art::people
