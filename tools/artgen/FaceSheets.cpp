/*
 * Turns a sheet's name into a finished picture of faces. drawFaceSheet first looks for the name
 * among the player's expression sheets, where the name's place in the list decides figure and
 * outfits and playerFaces gives the cells. Any other name goes to faceEntries, whose table pairs
 * each cell with a look, a mood and extras. Both ways end in paintFace, called once per cell on a
 * transparent sheet. Story characters take their look from the same source as their sprites, while
 * side characters have theirs written out here.
 */
#include "artgen/FaceSheets.h"

#include "artgen/PeopleSheets.h"
#include "platform/core/Log.h"

namespace art::faces {

using people::Extra;
using people::Gender;
using people::HairStyle;
using people::Look;

namespace {

// Side characters who appear only in conversations and on the taxi screen.
Look sideLook(Gender g, people::Rgb skin, HairStyle hair, people::Rgb hairColor, people::Rgb top,
              Extra extra = Extra::None, people::Rgb extraColor = 0x5a4a3a) {
  // Members without a parameter here, such as the jacket, keep Look's own defaults; kHugo sets his
  // jacket afterwards.
  Look l;
  l.gender = g, l.skin = skin, l.hair = hair, l.hairColor = hairColor, l.top = top, l.extra = extra,
  l.extraColor = extraColor;
  return l;
}

// The cap's colour travels in extraColor even though extra is None, so both arguments have to
// stay.
Look taxiDriver(people::Rgb skin, people::Rgb hairColor, people::Rgb shirt) {
  // Every driver wears the cab company's yellow cap.
  return sideLook(Gender::Male, skin, HairStyle::Cap, hairColor, shirt, Extra::None, 0xe8c23a);
}

// These looks are built by function calls at program start, so faceEntries should not be called
// from another file's static initialiser, where they may not be ready yet.
const Look kFemale = sideLook(Gender::Female, 0xe8bc98, HairStyle::Long, 0x6a4026, 0x8a6ab0);
const Look kMadamJ = sideLook(Gender::Female, 0xe0b898, HairStyle::Bun, 0xb8b2aa, 0x2e5a4a, Extra::Shawl, 0x8a3a4a);
const Look kMaia = sideLook(Gender::Female, 0xc8946a, HairStyle::Ponytail, 0x1a1412, 0xd08a2a);
const Look kNara = sideLook(Gender::Female, 0xf0cdb0, HairStyle::Bob, 0x9a4a26, 0x4a90c8);
const Look kMale = sideLook(Gender::Male, 0xe0b08a, HairStyle::Short, 0x4a3424, 0x5a7a9a);
// The lambda runs at once, which lets the look stay const although the jacket is set after
// sideLook returns.
const Look kHugo = [] {
  Look l = sideLook(Gender::Male, 0xe8c0a0, HairStyle::Crop, 0x8a4a26, 0xe8e0d0, Extra::Beard);
  l.jacket = true, l.jacketColor = 0x7a3a2a;
  return l;
}();
const Look kBobo = sideLook(Gender::Male, 0xd8a880, HairStyle::Spiky, 0xd8b040, 0xa02a2a);

// Groups a cell's ID with its upper left corner in sheet pixels, so a table row reads as one
// brace. The pointer is handed on to FaceEntry uncopied, so it must point to a string literal or
// something else that outlives the entry.
struct Id {
  const char* id;
  int x, y;
};

// Look and extras both come from the character number, so a person keeps the same age lines in
// every mood.
FaceEntry story(Id at, int character, Mood mood) {
  return {at.id, at.x, at.y, storyLook(character), mood, storyExtras(character)};
}
// Side characters have no number to look extras up by, so their age is given in the row and must
// be repeated for each of their moods.
FaceEntry side(Id at, const Look& look, Mood mood, double age = 0) {
  return {at.id, at.x, at.y, look, mood, FaceExtras{age, false}};
}

}  // namespace

Look storyLook(int id) { return people::lookOf(id); }

// Characters not listed stay at age 0, without a guitar. The guitar belongs to a single face, not
// to a person, and is set in faceEntries.
FaceExtras storyExtras(int id) {
  FaceExtras e;
  if (id == 11) e.age = 0.85;  // Old Barnaby
  if (id == 8) e.age = 0.7;    // Prenny
  if (id == 24) e.age = 0.65;  // Samuel
  if (id == 2) e.age = 0.55;   // Madam Luz
  return e;
}

std::vector<std::string> faceSheetNames() { return {"NPCMale1", "NPCMale2", "NPCFemale1", "NPCFemale2"}; }

// The order carries meaning: 1A, 1B, 2A and so on up to 6B. drawFaceSheet works out figure and
// pair from the index, so sorting or inserting names would change who is drawn.
std::vector<std::string> expressionSheetNames() {
  std::vector<std::string> names;
  for (int figure = 1; figure <= 6; ++figure)
    for (const char* pair : {"A", "B"}) names.push_back("Expression" + std::to_string(figure) + pair);
  return names;
}

// Corners are multiples of 200, the face size, and two rows with the same corner would paint over
// each other. The list is built anew on each call.
std::vector<FaceEntry> faceEntries(const std::string& sheet) {
  if (sheet == "NPCFemale1") {
    // story leaves the guitar off, so this one entry is made beforehand and changed before it
    // joins the list.
    FaceEntry guitar = story({"cecGuitar", 400, 200}, 3, Mood::Happy);
    guitar.extras.guitar = true;
    return {story({"sarahExpl", 0, 0}, 1, Mood::Calm),       story({"sarahAfraid", 200, 0}, 1, Mood::Afraid),
            story({"sarahAngry", 400, 0}, 1, Mood::Angry),   side({"femExpl", 600, 0}, kFemale, Mood::Calm),
            side({"madJExpl", 800, 0}, kMadamJ, Mood::Calm, 0.75),
            story({"cecExpl", 0, 200}, 3, Mood::Calm),       story({"cecAngry", 200, 200}, 3, Mood::Angry),
            guitar,                                          story({"cecHappy", 600, 200}, 3, Mood::Happy),
            story({"britExpl", 800, 200}, 5, Mood::Calm),    story({"britAngry", 0, 400}, 5, Mood::Angry),
            story({"britRun", 200, 400}, 5, Mood::Breathless), story({"luzExpl", 400, 400}, 2, Mood::Calm),
            story({"luzHappy", 600, 400}, 2, Mood::Happy),   story({"prenExpl", 800, 400}, 8, Mood::Calm),
            story({"prenAngry", 0, 600}, 8, Mood::Angry),    story({"prenNo", 200, 600}, 8, Mood::Refusing),
            story({"luzNo", 400, 600}, 2, Mood::Refusing),   story({"marExpl", 600, 600}, 10, Mood::Calm),
            story({"marNo", 800, 600}, 10, Mood::Refusing),  story({"marSurp", 0, 800}, 10, Mood::Surprised),
            story({"marThink", 200, 800}, 10, Mood::Thinking), story({"sarahNo", 400, 800}, 1, Mood::Refusing),
            story({"sarahHappy", 600, 800}, 1, Mood::Happy), story({"britScare", 800, 800}, 5, Mood::Afraid)};
  }
  if (sheet == "NPCFemale2")
    return {story({"madamExpl", 0, 0}, 12, Mood::Calm),     story({"madamScheme", 200, 0}, 12, Mood::Scheming),
            story({"madamSurp", 400, 0}, 12, Mood::Surprised), side({"maiaExpl", 600, 0}, kMaia, Mood::Calm),
            side({"maiaSurp", 800, 0}, kMaia, Mood::Surprised), story({"alliExpl", 0, 200}, 13, Mood::Calm),
            story({"alliNo", 200, 200}, 13, Mood::Refusing), story({"alliThink", 400, 200}, 13, Mood::Thinking),
            side({"naraAngry", 600, 200}, kNara, Mood::Angry), story({"annaExpl", 800, 200}, 20, Mood::Calm),
            story({"annaSurp", 0, 400}, 20, Mood::Surprised), story({"annaThink", 200, 400}, 20, Mood::Thinking),
            story({"naomiExpl", 400, 400}, 21, Mood::Calm), story({"ashaExpl", 600, 400}, 22, Mood::Calm),
            story({"kathExpl", 800, 400}, 23, Mood::Calm),  story({"kathScare", 0, 600}, 23, Mood::Afraid)};
  if (sheet == "NPCMale1")
    return {story({"markExpl", 0, 0}, 4, Mood::Calm),        story({"nedExpl", 200, 0}, 6, Mood::Calm),
            story({"patrickExpl", 400, 0}, 7, Mood::Calm),   story({"patrickGrin", 600, 0}, 7, Mood::Grin),
            story({"patrickSurp", 800, 0}, 7, Mood::Surprised), story({"bumExpl", 0, 200}, 11, Mood::Calm),
            story({"bumAnnoy", 200, 200}, 11, Mood::Annoyed), story({"jerExpl", 400, 200}, 14, Mood::Calm),
            story({"jerAngry", 600, 200}, 14, Mood::Angry),   story({"darExpl", 800, 200}, 15, Mood::Calm),
            story({"darSurp", 0, 400}, 15, Mood::Surprised),  story({"ryuExpl", 200, 400}, 16, Mood::Calm),
            story({"ryuSurp", 400, 400}, 16, Mood::Surprised), story({"rudExpl", 600, 400}, 17, Mood::Calm),
            story({"damExpl", 800, 400}, 18, Mood::Calm),     story({"damAngry", 0, 600}, 18, Mood::Angry),
            story({"aloExpl", 200, 600}, 19, Mood::Calm),     story({"zachExpl", 400, 600}, 9, Mood::Calm),
            story({"samExpl", 600, 600}, 24, Mood::Calm),     story({"nedAngry", 800, 600}, 6, Mood::Angry),
            story({"jerPhone", 0, 800}, 14, Mood::Thinking),  story({"aloSurp", 200, 800}, 19, Mood::Surprised)};
  // The masked man's look is number 34, outside the story range of 1 to 24, so he goes through
  // side and gets no story extras.
  if (sheet == "NPCMale2")
    return {side({"taxi1", 0, 0}, taxiDriver(0xe8b894, 0x3a2a1e, 0x2f5f9e), Mood::Calm),
            side({"taxi2", 200, 0}, taxiDriver(0x9a6444, 0x1a1210, 0x4e7a3a), Mood::Happy),
            side({"taxi3", 400, 0}, taxiDriver(0xf0d0b4, 0x8a8478, 0x6a4a2e), Mood::Calm, 0.6),
            side({"taxi4", 600, 0}, taxiDriver(0xc89068, 0x2a1e16, 0xc8553d), Mood::Grin),
            side({"maleExpl", 800, 0}, kMale, Mood::Calm),
            side({"hugoExpl", 0, 200}, kHugo, Mood::Calm),
            side({"hugoHappy", 200, 200}, kHugo, Mood::Happy),
            side({"maskAngry", 400, 200}, people::lookOf(34), Mood::Angry),
            side({"boboAngry", 600, 200}, kBobo, Mood::Angry)};
  return {};
}

// The corners count from the top of a band, so y is 0 or 200 here. The list is built on the first
// call and then shared by reference.
const std::vector<PlayerFace>& playerFaces() {
  static const std::vector<PlayerFace> faces = {
      {"avaNormal", 0, 0, Mood::Calm},       {"avaThink", 200, 0, Mood::Thinking}, {"avaAngry", 400, 0, Mood::Angry},
      {"avaHappy", 600, 0, Mood::Happy},     {"avaDis", 800, 0, Mood::Sad},        {"avaSurp", 0, 200, Mood::Surprised},
      {"avaHungry", 200, 200, Mood::Hungry}, {"avaTired", 400, 200, Mood::Tired},  {"avaSleep", 600, 200, Mood::Asleep},
      {"avaExpl", 800, 200, Mood::Explaining},
  };
  return faces;
}

sv::Picture drawFaceSheet(const std::string& name) {
  const std::vector<std::string> exprs = expressionSheetNames();
  for (std::size_t i = 0; i < exprs.size(); ++i) {
    if (exprs[i] != name) continue;
    // "Expression3B" has index 5: 5 / 2 + 1 gives figure 3, and the odd index gives upper = 3, so
    // its bands show outfits 3 and 4.
    const int figure = static_cast<int>(i / 2) + 1;
    // Pair A holds casual (upper band) and fitness; pair B leather and office.
    const int upper = i % 2 == 0 ? 1 : 3;
    sv::Picture sheet(kExpressionW, kExpressionH, true, 0);
    for (int band = 0; band < 2; ++band) {
      const Look look = people::avatarLook(figure, upper + band);
      // The band moves the whole set down: avaHungry, at y 200, lands at y 600 in the second band.
      for (const PlayerFace& f : playerFaces()) paintFace(sheet, f.x, band * kBand + f.y, look, f.mood);
    }
    return sheet;
  }
  const std::vector<FaceEntry> entries = faceEntries(name);
  // Every known sheet has at least one entry, so an empty list can stand for an unknown name.
  if (entries.empty()) {
    sv::log::line("artgen: no face sheet is called " + name);
    return {};
  }
  // Cells without an entry stay transparent; NPCMale2 fills only nine of its 25.
  sv::Picture sheet(kFaceSheet, kFaceSheet, true, 0);
  for (const FaceEntry& e : entries) paintFace(sheet, e.x, e.y, e.look, e.mood, e.extras);
  return sheet;
}

}  // namespace art::faces
