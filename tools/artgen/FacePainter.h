// One painter for every face in the game: the story characters' faces, the
// player's expressions and the portraits shrunk from them. A face is a person's
// look (the same Look their sprite wears, so skin, hair and clothing colours
// match) in a mood read from brows, eyes and mouth.
#pragma once
#include "artgen/PeoplePainter.h"
#include "platform/picture/Picture.h"

namespace art::faces {

constexpr int kFace = 200;

enum class Mood {
  Calm,        // explaining, the everyday face
  Happy,
  Grin,
  Angry,
  Annoyed,
  Afraid,
  Surprised,
  Sad,         // disappointed
  Thinking,
  Refusing,    // a firm no
  Scheming,
  Hungry,
  Tired,
  Asleep,
  Breathless,  // after a run
  Explaining,  // mid-sentence: brows up, mouth open
};

// What a face shows beyond the sprite's look.
struct FaceExtras {
  double age = 0;       // 0 young .. 1 old: lines at the eyes and mouth
  bool guitar = false;  // a guitar neck over the shoulder
};

// Paints a 200 x 200 face with its shoulders into `sheet` at (x0, y0); the
// cell is replaced, its background left transparent.
void paintFace(sv::Picture& sheet, int x0, int y0, const people::Look& look, Mood mood,
               const FaceExtras& extras = {});

}  // namespace art::faces
