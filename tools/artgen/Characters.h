// The 24 story characters as every picture of them shows them: the world
// sprite, the portrait and the faces read this one table, so a character keeps
// the same skin, hair and signature colour wherever the player meets them.
#pragma once
#include <array>
#include <cstdint>

namespace art::people {

enum class Gender { Male, Female };

// Hair outlines the painters know. Bald shows the scalp; Hood and Cap cover it.
enum class HairStyle { Short, Crop, Spiky, Bald, Curly, Long, Bob, Ponytail, Bun, Wavy, Hood, Cap };

// What is worn below the waist.
enum class Lower { Trousers, Shorts, Skirt, Dress };

// One extra that finishes the silhouette.
enum class Extra { None, Glasses, Beard, Scarf, Shawl, Headband, Jacket, Apron, Tie, Backpack, Gloves, Coat };

struct StoryCharacter {
  int id;             // character code, 1-24
  const char* name;   // as the character list writes it
  Gender gender;
  std::uint32_t skin;       // 0xRRGGBB
  HairStyle hair;
  std::uint32_t hairColor;  // 0xRRGGBB
  std::uint32_t signature;  // the clothing colour that tells them apart, 0xRRGGBB
  std::uint32_t second;     // trousers, skirt or the jacket over the signature colour
  Lower lower;
  Extra extra;
};

inline constexpr std::array<StoryCharacter, 24> kStoryCharacters = {{
    {1, "Sarah", Gender::Female, 0xf2c8a8, HairStyle::Bob, 0x7a4a2a, 0xc8553d, 0x3d4a66, Lower::Trousers, Extra::Scarf},
    {2, "Madam Luz", Gender::Female, 0xc98e66, HairStyle::Wavy, 0x2a1e2e, 0x7b3f8c, 0x3a2a4a, Lower::Dress, Extra::Shawl},
    {3, "Cecilia", Gender::Female, 0xf5d6bd, HairStyle::Long, 0xe0b050, 0x3fa37a, 0x2e3a4e, Lower::Skirt, Extra::None},
    {4, "Mark", Gender::Male, 0xe8b894, HairStyle::Spiky, 0x3a2a1e, 0xd8342c, 0x2a2a30, Lower::Trousers, Extra::Jacket},
    {5, "Britney", Gender::Female, 0xf0c4a0, HairStyle::Ponytail, 0xd89a48, 0xf06aa0, 0x3a3a48, Lower::Shorts, Extra::Headband},
    {6, "Ned", Gender::Male, 0xd8a47c, HairStyle::Crop, 0x6a5040, 0x4e7a3a, 0x5a4a36, Lower::Trousers, Extra::Apron},
    {7, "Patrick", Gender::Male, 0xf4d2b8, HairStyle::Curly, 0xb8562a, 0x2f5f9e, 0x4a3a2e, Lower::Trousers, Extra::Glasses},
    {8, "Prenny", Gender::Female, 0xe6b08c, HairStyle::Bun, 0x9a9aa4, 0xe89a3c, 0x6a4a3a, Lower::Skirt, Extra::Glasses},
    {9, "Zach", Gender::Male, 0xb07850, HairStyle::Cap, 0x1e1a18, 0x2fb0c8, 0x4a5a78, Lower::Shorts, Extra::Backpack},
    {10, "Maria", Gender::Female, 0xc48a5e, HairStyle::Long, 0x1e1614, 0xe8c23a, 0x7a4a2a, Lower::Skirt, Extra::None},
    {11, "Old Barnaby", Gender::Male, 0xd09a76, HairStyle::Curly, 0xb4aea4, 0x8a6a3a, 0x4e4a40, Lower::Trousers, Extra::Beard},
    {12, "Madam Zue", Gender::Female, 0xf0d0b4, HairStyle::Bun, 0x18141c, 0xa8202e, 0x2a1a1e, Lower::Dress, Extra::None},
    {13, "Alli", Gender::Female, 0xe8bc98, HairStyle::Ponytail, 0xa0582a, 0x8ccf6a, 0x5a7a8a, Lower::Trousers, Extra::Headband},
    {14, "Jeremy", Gender::Male, 0xf2ceb0, HairStyle::Short, 0xd8b868, 0x1f2f5a, 0x1f2f5a, Lower::Trousers, Extra::Tie},
    {15, "Darius", Gender::Male, 0x6e4630, HairStyle::Bald, 0x1a1412, 0x8c1e24, 0x2a2a2a, Lower::Trousers, Extra::Gloves},
    {16, "Ryuku", Gender::Male, 0xe4c09a, HairStyle::Ponytail, 0x141216, 0x2a2a3a, 0x2a2a3a, Lower::Trousers, Extra::Scarf},
    {17, "Rudolfo", Gender::Male, 0xc89068, HairStyle::Short, 0x2a1e16, 0x6a4a2e, 0x3a4a5e, Lower::Trousers, Extra::Beard},
    {18, "Damien", Gender::Male, 0xecd2c0, HairStyle::Spiky, 0x2a2a3e, 0x6a2aa8, 0x1e1e28, Lower::Trousers, Extra::Coat},
    {19, "Alonso", Gender::Male, 0xb88058, HairStyle::Crop, 0x1e1612, 0x2a9a4a, 0xe8e4da, Lower::Shorts, Extra::None},
    {20, "Anna", Gender::Female, 0xf6dcc8, HairStyle::Wavy, 0xc8703a, 0x5ab0d8, 0xe8e0cc, Lower::Dress, Extra::None},
    {21, "Naomi", Gender::Female, 0x8a5a3c, HairStyle::Curly, 0x1e1410, 0xe0d0a8, 0x4a3a30, Lower::Trousers, Extra::Coat},
    {22, "Asha", Gender::Female, 0xa8704a, HairStyle::Long, 0x141010, 0xf4f4f0, 0x3aa0a0, Lower::Trousers, Extra::Coat},
    {23, "Kathy Radizidev", Gender::Female, 0xf4d8c4, HairStyle::Bob, 0xf0e0b8, 0x101820, 0xc8a040, Lower::Skirt, Extra::Jacket},
    {24, "Samuel", Gender::Male, 0xdcb08c, HairStyle::Short, 0x8a8478, 0xb07a3a, 0x5a6a4a, Lower::Trousers, Extra::Glasses},
}};

// The entry of character code `id`, or nullptr outside 1-24.
constexpr const StoryCharacter* storyCharacter(int id) {
  return id >= 1 && id <= 24 ? &kStoryCharacters[static_cast<std::size_t>(id - 1)] : nullptr;
}

}  // namespace art::people
