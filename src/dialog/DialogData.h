#pragma once
// The conversation's fixed tables: who can be talked to, which faces, sounds,
// triggers and reactions each speaker's lines may use, the subject rows of the
// menu, and the record numbers the story rules and subject effects jump to.
// The conversation screen and the content audit's dialog check both read
// them from here, so a dialog file is held to exactly what the game does.
// Header only: the audit includes it without linking the game.
#include <array>
#include <string_view>

namespace sv::dialog {

// ---- Speakers ----
struct Speaker {
  int id;                // NPCIDDialog
  const char* key;       // myNPC: shown name and the `character` of the speaker's own lines
  const char* fileWord;  // xml/<fileWord>.xml
  const char* sheet;     // the face sheet, nullptr for the three voices without a face
  bool anyLines;         // every line not the player's is the speaker's own
};

inline constexpr std::array<Speaker, 27> kSpeakers{{
    {1, "Sarah", "Sarah", "NPCFemale1", true},
    {2, "Madam Luz", "MadamLuz", "NPCFemale1", false},
    {3, "Cecilia", "Cecilia", "NPCFemale1", false},
    {4, "Mark", "Mark", "NPCMale1", false},
    {5, "Britney", "Britney", "NPCFemale1", false},
    {6, "Ned", "Ned", "NPCMale1", true},
    {7, "Patrick", "Patrick", "NPCMale1", false},
    {8, "Prenny", "Prenny", "NPCFemale1", false},
    {9, "Zach", "Zach", "NPCMale1", true},
    {10, "Maria", "Maria", "NPCFemale1", false},
    {11, "Bum", "Bum", "NPCMale1", true},
    {12, "Madam Zue", "MadamZue", "NPCFemale2", false},
    {13, "Alli", "Alli", "NPCFemale2", false},
    {14, "Jeremy", "Jeremy", "NPCMale1", false},
    {15, "Darius", "Darius", "NPCMale1", true},
    {16, "Ryuku", "Ryuku", "NPCMale1", false},
    {17, "Rudolfo", "Rudolfo", "NPCMale1", true},
    {18, "Damien", "Damien", "NPCMale1", false},
    {19, "Alonso", "Alonso", "NPCMale1", false},
    {20, "Anna", "Anna", "NPCFemale2", false},
    {21, "Naomi", "Naomi", "NPCFemale2", false},
    {22, "Asha", "Asha", "NPCFemale2", true},
    {23, "Radizidev", "Radizidev", "NPCFemale2", true},
    {24, "Samuel", "Samuel", "NPCMale1", false},
    {199, "Investigate", "Investigate", nullptr, false},
    {200, "Random Event", "Random", nullptr, false},
    {201, "Information", "Info", nullptr, false},
}};

constexpr const Speaker* speakerById(int id) {
  for (const Speaker& s : kSpeakers)
    if (s.id == id) return &s;
  return nullptr;
}
constexpr const Speaker* speakerByKey(std::string_view key) {
  for (const Speaker& s : kSpeakers)
    if (key == s.key) return &s;
  return nullptr;
}
constexpr const Speaker* speakerByFile(std::string_view fileWord) {
  for (const Speaker& s : kSpeakers)
    if (fileWord == s.fileWord) return &s;
  return nullptr;
}
// The name on the speaker plate for a line of the three voices without a
// person: the line's character, nobody for the narrator, and a name for the
// face keys that are none.
constexpr std::string_view plateName(std::string_view character) {
  if (character == "Taxi4") return "Taxi Driver";
  return character;
}
// The two voices whose lines are shown as stored, the player's name not put in.
constexpr bool linesAsStored(std::string_view key) { return key == "Random Event" || key == "Information"; }

// Reaction key names of the 24 story characters, index = id - 1; the display
// name is the speaker key of the same id.
inline constexpr std::array<const char*, 24> kKeyNames{
    "Sarah",   "MadamLuz", "Cecilia", "Mark",     "Britney", "Ned",    "Patrick",   "Prenny",
    "Zach",    "Maria",    "Bum",     "MadamZue", "Alli",    "Jeremy", "Darius",    "Ryuku",
    "Rudolfo", "Damien",   "Alonso",  "Anna",     "Naomi",   "Asha",   "Radizidev", "Samuel"};

// The story character's code for a display name, 0 for anyone else.
constexpr int storyCodeOf(std::string_view displayName) {
  for (int n = 0; n < 24; ++n)
    if (displayName == kSpeakers[static_cast<std::size_t>(n)].key) return n + 1;
  return 0;
}

// A reaction string's amount: +1, +4, -1 or -4; 0 for anything else ("0",
// a display name with its blank, an unknown name or amount).
constexpr int reactionAmount(std::string_view reaction) {
  for (const char* name : kKeyNames) {
    const std::string_view n(name);
    if (reaction.size() != n.size() + 2 || reaction.substr(0, n.size()) != n) continue;
    const std::string_view suffix = reaction.substr(n.size());
    if (suffix == "+1") return 1;
    if (suffix == "+4") return 4;
    if (suffix == "-1") return -1;
    if (suffix == "-4") return -4;
  }
  return 0;
}

// ---- Subjects: the 44 flags of DialogSubject, in their order ----
inline constexpr int kSubjectCount = 44;
struct Subject {
  const char* id;
  const char* title;
};
inline constexpr std::array<Subject, kSubjectCount> kSubjects{{
    {"sGoodbye", "Goodbye"},
    {"sBakery", "Home Bakery"},
    {"sEel", "Whole Eel"},
    {"sSteak", "Beef Steak"},
    {"sSkewer", "Chicken Skewer"},
    {"sAlbum", "Music Album"},
    {"sNightOK", "Accept Offer"},
    {"sNightNo", "Don't Accept Offer"},
    {"sGlass", "Glass Bottle Scraps"},
    {"sMetal", "Metal Scraps"},
    {"sMagazine", "Magazine"},
    {"sMedic", "Buy Medical Supplies"},
    {"sBandage", "Fabric Scraps"},
    {"sLingzhi", "Lingzhi Mushroom"},
    {"sStall", "Stall Helper"},
    {"sSoupKitchen", "Soup Kitchen Donation"},
    {"sDonate", "Donate"},
    {"sFishing", "Fishing"},
    {"sEgg", "Boiled Chicken Egg"},
    {"sChicken", "Boiled Chicken"},
    {"sBeef", "Boiled Beef"},
    {"sGold", "Gold Bar"},
    {"sAluminium", "Aluminium Scraps"},
    {"sKatana", "Scraps For Katana"},
    {"sWeapon", "Buy Knives"},
    {"sBuyHouse", "Buy House"},
    {"sSellSuburb", "Sell Suburban House"},
    {"sSellBeach", "Sell Beach House"},
    {"sSellTown", "Sell Townhouse"},
    {"sRumour", "Offer Beer For Rumour"},
    {"sTrend", "Trend Report"},
    {"sRating", "Business Rating"},
    {"sCat", "Cat Shelter Donation"},
    {"sSlap", "Slap Him"},
    {"sRespond", "Respond Favourably"},
    {"sTake", "Take It"},
    {"sOwner", "Find Its Owner"},
    {"sBikini", "Pose in Bikini"},
    {"sNude", "Pose Nude!"},
    {"sTrainStrength", "Train Strength"},
    {"sTrainEndurance", "Train Endurance"},
    {"sTrainNo", "Refuse Training"},
    {"sScream", "Scream!"},
    {"sKickGroin", "Kick His Groin"},
}};

// The flag index of a subject ID, -1 for anything else ("0" included).
constexpr int subjectIndex(std::string_view id) {
  for (int n = 0; n < kSubjectCount; ++n)
    if (id == kSubjects[static_cast<std::size_t>(n)].id) return n;
  return -1;
}

// Subjects whose menu asks for a decision rather than a topic.
constexpr bool choiceSubject(std::string_view id) {
  return id == "sNightNo" || id == "sRespond" || id == "sOwner" || id == "sNude" || id == "sTrainNo" ||
         id == "sKickGroin";
}

// The menu's subject slots of each speaker, in slot order; "0" is an empty slot.
struct SubjectRow {
  const char* character;
  std::array<const char*, 12> slots;
};
inline constexpr std::array<SubjectRow, 27> kSubjectRows{{
    {"Sarah", {"sBakery", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "sGoodbye"}},
    {"Madam Luz", {"sEel", "sSteak", "sSkewer", "0", "0", "0", "0", "0", "0", "0", "0", "sGoodbye"}},
    {"Cecilia", {"sAlbum", "sNightOK", "sNightNo", "0", "0", "0", "0", "0", "0", "0", "0", "sGoodbye"}},
    {"Mark", {"sGlass", "sMetal", "0", "0", "0", "0", "0", "0", "0", "0", "0", "sGoodbye"}},
    {"Britney", {"0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "sGoodbye"}},
    {"Ned", {"sMagazine", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "sGoodbye"}},
    {"Patrick", {"0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "sGoodbye"}},
    {"Prenny", {"sMedic", "sBandage", "sLingzhi", "0", "0", "0", "0", "0", "0", "0", "0", "sGoodbye"}},
    {"Zach", {"sStall", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "sGoodbye"}},
    {"Maria", {"sSoupKitchen", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "sGoodbye"}},
    {"Bum", {"sDonate", "sFishing", "0", "0", "0", "0", "0", "0", "0", "0", "0", "sGoodbye"}},
    {"Madam Zue", {"0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "sGoodbye"}},
    {"Alli", {"sEgg", "sChicken", "sBeef", "0", "0", "0", "0", "0", "0", "0", "0", "sGoodbye"}},
    {"Jeremy", {"sGold", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "sGoodbye"}},
    {"Darius", {"0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "sGoodbye"}},
    {"Ryuku", {"sAluminium", "sKatana", "0", "0", "0", "0", "0", "0", "0", "0", "0", "sGoodbye"}},
    {"Rudolfo", {"sWeapon", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "sGoodbye"}},
    {"Damien",
     {"sBuyHouse", "sSellSuburb", "sSellBeach", "sSellTown", "sRumour", "0", "0", "0", "0", "0", "0", "sGoodbye"}},
    {"Alonso", {"0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "sGoodbye"}},
    {"Anna", {"0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "sGoodbye"}},
    {"Naomi", {"0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "sGoodbye"}},
    {"Asha", {"0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "sGoodbye"}},
    {"Radizidev", {"sTrend", "sRating", "sCat", "0", "0", "0", "0", "0", "0", "0", "0", "sGoodbye"}},
    {"Samuel", {"0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "sGoodbye"}},
    {"Investigate", {"0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0"}},
    {"Random Event",
     {"sSlap", "sRespond", "sTake", "sOwner", "sBikini", "sNude", "sTrainStrength", "sTrainEndurance", "sTrainNo",
      "sScream", "sKickGroin", "0"}},
    // The information voice's row goes by "Info", which no speaker key is:
    // its menu never lists anything.
    {"Info", {"0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0"}},
}};

constexpr const SubjectRow* subjectRowOf(std::string_view character) {
  for (const SubjectRow& r : kSubjectRows)
    if (character == r.character) return &r;
  return nullptr;
}

// ---- Faces ----
// The player's face for an expression word.
struct PlayerFace {
  const char* word;
  const char* layoutID;
};
inline constexpr std::array<PlayerFace, 12> kPlayerFaces{{
    {"normal", "avaNormal"},
    {"explaining", "avaExpl"},
    {"questioning", "avaExpl"},
    {"thinking", "avaThink"},
    {"angry", "avaAngry"},
    {"disappointed", "avaDis"},
    {"scared", "avaDis"},
    {"happy", "avaHappy"},
    {"surprised", "avaSurp"},
    {"hungry", "avaHungry"},
    {"tired", "avaTired"},
    {"sleep", "avaSleep"},
}};
constexpr const char* playerFaceOf(std::string_view word) {
  for (const PlayerFace& f : kPlayerFaces)
    if (word == f.word) return f.layoutID;
  return nullptr;
}

// Faces of the other lines. `character` empty: the speaker's own lines, from
// the speaker's sheet; otherwise a side character, from the sheet its Layout
// entry names.
struct Face {
  const char* speaker;
  const char* character;
  const char* expression;
  const char* layoutID;
};
inline constexpr Face kFaces[] = {
    {"Sarah", "", "explaining", "sarahExpl"},
    {"Sarah", "", "questioning", "sarahExpl"},
    {"Sarah", "", "no", "sarahNo"},
    {"Sarah", "", "happy", "sarahHappy"},
    {"Madam Luz", "", "explaining", "luzExpl"},
    {"Madam Luz", "", "questioning", "luzExpl"},
    {"Madam Luz", "", "happy", "luzHappy"},
    {"Madam Luz", "", "no", "luzNo"},
    {"Cecilia", "", "explaining", "cecExpl"},
    {"Cecilia", "", "questioning", "cecExpl"},
    {"Cecilia", "", "angry", "cecAngry"},
    {"Cecilia", "", "guitar", "cecGuitar"},
    {"Cecilia", "", "happy", "cecHappy"},
    {"Cecilia", "Tourist", "explaining", "maleExpl"},
    {"Mark", "", "explaining", "markExpl"},
    {"Mark", "", "questioning", "markExpl"},
    {"Britney", "", "explaining", "britExpl"},
    {"Britney", "", "questioning", "britExpl"},
    {"Britney", "", "angry", "britAngry"},
    {"Britney", "", "scare", "britScare"},
    {"Ned", "", "explaining", "nedExpl"},
    {"Ned", "", "questioning", "nedExpl"},
    {"Ned", "", "angry", "nedAngry"},
    {"Patrick", "", "explaining", "patrickExpl"},
    {"Patrick", "", "questioning", "patrickExpl"},
    {"Patrick", "", "grin", "patrickGrin"},
    {"Patrick", "", "surprised", "patrickSurp"},
    {"Prenny", "", "explaining", "prenExpl"},
    {"Prenny", "", "questioning", "prenExpl"},
    {"Prenny", "", "no", "prenNo"},
    {"Prenny", "", "angry", "prenAngry"},
    {"Zach", "", "explaining", "zachExpl"},
    {"Zach", "", "questioning", "zachExpl"},
    {"Maria", "", "explaining", "marExpl"},
    {"Maria", "", "questioning", "marExpl"},
    {"Maria", "", "thinking", "marThink"},
    {"Maria", "", "no", "marNo"},
    {"Maria", "", "surprised", "marSurp"},
    {"Bum", "", "explaining", "bumExpl"},
    {"Bum", "", "questioning", "bumExpl"},
    {"Bum", "", "annoyed", "bumAnnoy"},
    {"Madam Zue", "", "explaining", "madamExpl"},
    {"Madam Zue", "", "questioning", "madamExpl"},
    {"Madam Zue", "", "surprised", "madamSurp"},
    {"Madam Zue", "", "scheming", "madamScheme"},
    {"Alli", "", "explaining", "alliExpl"},
    {"Alli", "", "questioning", "alliExpl"},
    {"Alli", "", "no", "alliNo"},
    {"Alli", "", "thinking", "alliThink"},
    {"Alli", "Hugo", "explaining", "hugoExpl"},
    {"Alli", "Hugo", "happy", "hugoHappy"},
    {"Alli", "Male", "angry", "maleExpl"},
    {"Alli", "Female", "angry", "femExpl"},
    {"Alli", "Mask", "angry", "maskAngry"},
    {"Alli", "Bobo", "angry", "boboAngry"},
    {"Alli", "Nara", "angry", "naraAngry"},
    {"Jeremy", "", "explaining", "jerExpl"},
    {"Jeremy", "", "questioning", "jerExpl"},
    {"Jeremy", "", "phone", "jerPhone"},
    {"Darius", "", "explaining", "darExpl"},
    {"Darius", "", "questioning", "darExpl"},
    {"Darius", "", "surprised", "darSurp"},
    {"Ryuku", "", "explaining", "ryuExpl"},
    {"Ryuku", "", "questioning", "ryuExpl"},
    {"Ryuku", "", "surprised", "ryuSurp"},
    {"Rudolfo", "", "explaining", "rudExpl"},
    {"Rudolfo", "", "questioning", "rudExpl"},
    {"Damien", "", "explaining", "damExpl"},
    {"Damien", "", "questioning", "damExpl"},
    {"Damien", "", "angry", "damAngry"},
    {"Alonso", "", "explaining", "aloExpl"},
    {"Alonso", "", "questioning", "aloExpl"},
    {"Alonso", "", "surprised", "aloSurp"},
    {"Anna", "", "explaining", "annaExpl"},
    {"Anna", "", "questioning", "annaExpl"},
    {"Anna", "", "surprised", "annaSurp"},
    {"Anna", "", "thinking", "annaThink"},
    {"Naomi", "", "explaining", "naomiExpl"},
    {"Naomi", "", "questioning", "naomiExpl"},
    {"Naomi", "Ned", "explaining", "nedExpl"},
    {"Naomi", "Ned", "angry", "nedAngry"},
    {"Asha", "", "explaining", "ashaExpl"},
    {"Asha", "", "questioning", "ashaExpl"},
    {"Radizidev", "", "explaining", "kathExpl"},
    {"Radizidev", "", "questioning", "kathExpl"},
    {"Radizidev", "", "scare", "kathScare"},
    {"Samuel", "", "explaining", "samExpl"},
    {"Samuel", "", "questioning", "samExpl"},
    {"Investigate", "Female", "explaining", "femExpl"},
    {"Investigate", "Madam J", "explaining", "madJExpl"},
    {"Investigate", "Maia", "explaining", "maiaExpl"},
    {"Investigate", "Maia", "surprised", "maiaSurp"},
    {"Random Event", "Alonso", "explaining", "aloExpl"},
    {"Random Event", "Taxi4", "explaining", "taxi4"},
    {"Random Event", "Female", "explaining", "femExpl"},
    // The men of the after-work and gym scenes: without a face of their own a
    // line of theirs would keep the player's face from the line before.
    {"Random Event", "Joe", "explaining", "maleExpl"},
    {"Random Event", "Jamie", "explaining", "maleExpl"},
    {"Random Event", "Coach", "explaining", "maleExpl"},
};

// The Layout ID of a speaker's own face for a word, nullptr when the word
// leaves the face as it was.
constexpr const char* speakerFaceOf(std::string_view speaker, std::string_view word) {
  for (const Face& f : kFaces)
    if (speaker == f.speaker && std::string_view(f.character).empty() && word == f.expression) return f.layoutID;
  return nullptr;
}
// The same for a side character of that speaker's file.
constexpr const char* sideFaceOf(std::string_view speaker, std::string_view character, std::string_view word) {
  if (character.empty()) return nullptr;
  for (const Face& f : kFaces)
    if (speaker == f.speaker && character == f.character && word == f.expression) return f.layoutID;
  return nullptr;
}
constexpr bool isSideCharacter(std::string_view speaker, std::string_view character) {
  if (character.empty()) return false;
  for (const Face& f : kFaces)
    if (speaker == f.speaker && character == f.character) return true;
  return false;
}

// Every expression word a line not the player's may carry.
inline constexpr std::array<const char*, 13> kOtherExpressions{
    "explaining", "questioning", "no",       "happy",   "angry",    "guitar", "scare",
    "grin",       "surprised",   "thinking", "annoyed", "scheming", "phone"};

// ---- Triggers: every speaker honours "sGoodbye"; these honour more ----
struct Trigger {
  const char* speaker;
  const char* subject;
};
inline constexpr Trigger kTriggers[] = {
    {"Cecilia", "sNightOK"},
    {"Cecilia", "sNightNo"},
    {"Random Event", "sSlap"},
    {"Random Event", "sRespond"},
    {"Random Event", "sTake"},
    {"Random Event", "sOwner"},
    {"Random Event", "sBikini"},
    {"Random Event", "sNude"},
    {"Random Event", "sTrainStrength"},
    {"Random Event", "sTrainEndurance"},
    {"Random Event", "sTrainNo"},
    {"Random Event", "sScream"},
    {"Random Event", "sKickGroin"},
};
constexpr bool honoursTrigger(std::string_view speaker, std::string_view subject) {
  if (subject == "sGoodbye") return true;
  for (const Trigger& t : kTriggers)
    if (speaker == t.speaker && subject == t.subject) return true;
  return false;
}

// ---- Sound-effect keys ----
enum class Status { TapBox, Quest, Progress, Skill, Unchanged };
enum class Overlay { None, Flashback, Empty };
struct SoundKey {
  const char* key;
  const char* soundClass;
  Status status;
  const char* questTopic;  // the quest line's Topic ID, or nullptr
  Overlay overlay;
};
inline constexpr std::array<SoundKey, 18> kSoundKeys{{
    {"next", "NextSound", Status::TapBox, nullptr, Overlay::None},
    {"intrigue", "IntrigueSound", Status::TapBox, nullptr, Overlay::None},
    {"dramatic", "DramaticSound", Status::TapBox, nullptr, Overlay::None},
    {"newQuest", "NewQuestSound", Status::Quest, "newQuest", Overlay::None},
    {"questComplete", "QuestCompleteSound", Status::Quest, "questComplete", Overlay::None},
    {"questFail", "BadEventSound", Status::Quest, "questFail", Overlay::None},
    {"money", "MoneySound", Status::TapBox, nullptr, Overlay::None},
    {"correct", "CorrectSound", Status::Progress, nullptr, Overlay::None},
    {"victory", "VictorySound", Status::TapBox, nullptr, Overlay::None},
    {"chat", "TalkingSound", Status::TapBox, nullptr, Overlay::None},
    {"romantic", "RomanticSound", Status::TapBox, nullptr, Overlay::None},
    {"skill", "SkillImproveSound", Status::Skill, nullptr, Overlay::None},
    {"flashback", "FlashbackSound", Status::Unchanged, nullptr, Overlay::Flashback},
    {"femaleScream", "FemaleScreamSound", Status::TapBox, nullptr, Overlay::None},
    {"badEvent", "BadEventSound", Status::TapBox, nullptr, Overlay::None},
    {"shotgun", "ShotgunSound", Status::TapBox, nullptr, Overlay::None},
    {"cat", "CatSound", Status::TapBox, nullptr, Overlay::None},
    {"encounter", "EncounterSound", Status::Unchanged, nullptr, Overlay::Empty},
}};
constexpr const SoundKey* soundKeyOf(std::string_view key) {
  for (const SoundKey& s : kSoundKeys)
    if (key == s.key) return &s;
  return nullptr;
}

// ---- Record numbers the rules jump to ----
// The cues of the three voices without a person: a cue opens its scene's
// first record; any other cue opens record 1.
struct Cue {
  const char* speaker;
  const char* cue;
  int seq;
};
inline constexpr Cue kCues[] = {
    {"Investigate", "getDeed", 1},         {"Investigate", "getSMS", 25},        {"Investigate", "getBeach", 26},
    {"Investigate", "getApplez", 40},      {"Investigate", "get100", 55},        {"Investigate", "maiaWeed", 73},
    {"Investigate", "maiaMeth", 84},       {"Investigate", "maiaEver", 93},      {"Investigate", "callMad", 100},
    {"Random Event", "joeEvent", 1},       {"Random Event", "alonsoEvent", 3},   {"Random Event", "ringEvent", 8},
    {"Random Event", "jamieEvent", 13},    {"Random Event", "coachEvent", 18},   {"Random Event", "rapeEvent", 24},
    {"Random Event", "sprainEvent", 33},   {"Random Event", "snatchEvent1", 34}, {"Random Event", "snatchEvent2", 37},
    {"Random Event", "fluEvent", 40},      {"Random Event", "sLott0", 41},       {"Random Event", "sLott1", 43},
    {"Random Event", "sLott5", 45},        {"Random Event", "sLott50", 47},      {"Random Event", "sLott200", 49},
    {"Random Event", "umbrellaEvent", 51}, {"Information", "sStar", 1},          {"Information", "sOld", 3},
    {"Information", "sCove", 5},           {"Information", "sPark", 7},          {"Information", "sForest", 9},
    {"Information", "sMetro", 12},         {"Information", "sPort", 16},         {"Information", "sOrder1", 19},
    {"Information", "sOrder2", 21},        {"Information", "sOrder3", 24},       {"Information", "sOrder4", 26},
};
constexpr int cueSequence(std::string_view speaker, std::string_view cue) {
  for (const Cue& c : kCues)
    if (speaker == c.speaker && cue == c.cue) return c.seq;
  return 1;
}

// Where the story characters' opening rules open a conversation: the
// greeting (1), the first meeting (2) and every scene a cue, a story stage
// or a casual draw leads to.
struct Openings {
  const char* speaker;
  std::array<int, 32> seqs;  // 0 ends the list
};
// Britney's scene at stage 6, the talk in which the katana changes hands.
inline constexpr int kBritneyKatanaScene = 62;
// Alli's reply when the crimson tea brought is short of her order.
inline constexpr int kAlliShortTeaRecord = 205;
inline constexpr std::array<Openings, 24> kOpenings{{
    {"Sarah", {1, 2, 20, 25, 32, 62, 67, 71, 11, 39, 47, 75, 111, 79, 86, 93, 97, 101, 107, 110}},
    {"Madam Luz", {1, 2, 10, 71, 80, 94, 36, 42, 48, 52, 57, 63, 69}},
    {"Cecilia", {1, 2, 15, 25, 33, 38, 162, 10, 76, 127, 134, 139, 146, 44, 50, 56, 64, 71}},
    {"Mark", {1, 2, 31, 44, 26, 49, 100, 111, 57, 63, 68, 72, 77, 84, 89, 94}},
    {"Britney", {1, 2, 22, 35, 44, 67, 74, 81, 12, 49, kBritneyKatanaScene, 89, 94, 99, 106, 111}},
    {"Ned", {1, 2, 19, 33, 39, 44, 49, 55}},
    {"Patrick", {1, 2, 10, 20, 28, 37, 43, 49, 54, 59, 63, 74, 80, 87, 94, 99}},
    {"Prenny", {1, 2, 71, 32, 35, 38, 41, 48, 53, 58, 64}},
    {"Zach", {1, 2, 20, 25, 31, 36, 39}},
    {"Maria", {1, 2, 23, 29, 56, 63, 35, 40, 45, 50, 55}},
    {"Bum", {1, 2, 39, 45, 50, 56, 60, 65, 70, 76}},
    {"Madam Zue", {1, 2, 14, 21, 26, 61, 69, 34, 39, 45, 50, 55, 60}},
    {"Alli", {1,   2,   65,  66,  73,
              82,  92,  103, 112, 121,
              130, 142, 34,  41,  52,
              153, 161, 166, 172, 179,
              184, 188, 192, 198, kAlliShortTeaRecord}},
    {"Jeremy", {1, 2, 42, 53, 60, 66, 72, 82, 89, 97, 22, 27, 32, 36, 41}},
    {"Darius", {1, 2, 41, 12, 22, 27, 33}},
    {"Ryuku", {1, 2, 20, 27, 49, 56, 61, 66, 71, 74}},
    {"Rudolfo", {1, 2, 17}},
    {"Damien", {1, 2, 20, 43, 54, 77, 84, 89, 96, 102, 108, 114, 119, 125, 131}},
    {"Alonso", {1, 2, 3}},
    {"Anna", {1, 2, 7, 15, 19, 24, 41, 45, 49, 55, 60, 64, 70, 76, 81, 85, 106, 111, 119, 90, 30, 35, 123, 130}},
    {"Naomi", {1, 2, 3}},
    {"Asha", {1, 2, 37, 10, 19, 23, 31, 46, 52}},
    {"Radizidev", {1, 2, 22, 30, 36, 112, 118, 63, 69, 74, 78, 85, 92, 97, 102, 107}},
    {"Samuel", {1, 2, 13}},
}};

// What a chosen subject may add to its entry record's number: every one of
// these must land on a record of the speaker's file.
struct SubjectOffsets {
  const char* subject;
  std::array<int, 8> offsets;  // -1 ends the list
};
inline constexpr SubjectOffsets kSubjectOffsets[] = {
    {"sGoodbye", {0, -1, -1, -1, -1, -1, -1, -1}},
    {"sBakery", {0, 3, 8, 10, 14, 19, 23, 30}},
    {"sEel", {0, 3, -1, -1, -1, -1, -1, -1}},
    {"sSteak", {0, 3, -1, -1, -1, -1, -1, -1}},
    {"sSkewer", {0, 3, -1, -1, -1, -1, -1, -1}},
    {"sAlbum", {0, 3, 10, 28, 31, 95, -1, -1}},
    {"sNightOK", {0, -1, -1, -1, -1, -1, -1, -1}},
    {"sNightNo", {0, -1, -1, -1, -1, -1, -1, -1}},
    {"sGlass", {0, 3, -1, -1, -1, -1, -1, -1}},
    {"sMetal", {0, 3, -1, -1, -1, -1, -1, -1}},
    {"sMagazine", {0, 3, -1, -1, -1, -1, -1, -1}},
    {"sMedic", {0, -1, -1, -1, -1, -1, -1, -1}},
    {"sBandage", {0, 3, -1, -1, -1, -1, -1, -1}},
    {"sLingzhi", {0, 3, -1, -1, -1, -1, -1, -1}},
    {"sStall", {0, -1, -1, -1, -1, -1, -1, -1}},
    {"sSoupKitchen", {0, 9, -1, -1, -1, -1, -1, -1}},
    {"sDonate", {0, 6, -1, -1, -1, -1, -1, -1}},
    {"sFishing", {0, 8, 13, -1, -1, -1, -1, -1}},
    {"sEgg", {0, 3, -1, -1, -1, -1, -1, -1}},
    {"sChicken", {0, 3, -1, -1, -1, -1, -1, -1}},
    {"sBeef", {0, 3, -1, -1, -1, -1, -1, -1}},
    {"sGold", {0, 3, -1, -1, -1, -1, -1, -1}},
    {"sAluminium", {0, 3, -1, -1, -1, -1, -1, -1}},
    {"sKatana", {0, 3, 6, 9, -1, -1, -1, -1}},
    {"sWeapon", {0, -1, -1, -1, -1, -1, -1, -1}},
    {"sBuyHouse", {0, -1, -1, -1, -1, -1, -1, -1}},
    {"sSellSuburb", {0, -1, -1, -1, -1, -1, -1, -1}},
    {"sSellBeach", {0, -1, -1, -1, -1, -1, -1, -1}},
    {"sSellTown", {0, -1, -1, -1, -1, -1, -1, -1}},
    {"sRumour", {0, -1, -1, -1, -1, -1, -1, -1}},
    {"sTrend", {0, 3, -1, -1, -1, -1, -1, -1}},
    {"sRating", {0, -1, -1, -1, -1, -1, -1, -1}},
    {"sCat", {0, 10, -1, -1, -1, -1, -1, -1}},
    {"sSlap", {0, -1, -1, -1, -1, -1, -1, -1}},
    {"sRespond", {0, -1, -1, -1, -1, -1, -1, -1}},
    {"sTake", {0, -1, -1, -1, -1, -1, -1, -1}},
    {"sOwner", {0, -1, -1, -1, -1, -1, -1, -1}},
    {"sBikini", {0, -1, -1, -1, -1, -1, -1, -1}},
    {"sNude", {0, -1, -1, -1, -1, -1, -1, -1}},
    {"sTrainStrength", {0, -1, -1, -1, -1, -1, -1, -1}},
    {"sTrainEndurance", {0, -1, -1, -1, -1, -1, -1, -1}},
    {"sTrainNo", {0, -1, -1, -1, -1, -1, -1, -1}},
    {"sScream", {0, -1, -1, -1, -1, -1, -1, -1}},
    {"sKickGroin", {0, -1, -1, -1, -1, -1, -1, -1}},
};

}  // namespace sv::dialog
