/*
 * Checks that gameKeyCode turns SDL key symbols into the game's own key numbers: both Enter keys
 * share 13, and letters give their capital's character code.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include "platform/display/Keys.h"
#include "sdl/SdlBackend.h"

namespace sv {
namespace {

TEST(SdlKeys, WindowKeysBecomeTheGamesCodes) {
  const std::vector<std::pair<int, int>> cases = {
      {SDLK_BACKSPACE, 8}, {SDLK_TAB, 9},   {SDLK_RETURN, 13}, {SDLK_KP_ENTER, 13}, {SDLK_SPACE, 32},
      {SDLK_END, 35},      {SDLK_HOME, 36}, {SDLK_LEFT, 37},   {SDLK_UP, 38},       {SDLK_RIGHT, 39},
      {SDLK_DOWN, 40},     {SDLK_a, 'A'},   {SDLK_z, 'Z'},     {SDLK_0, '0'},       {SDLK_9, '9'},
      {SDLK_ESCAPE, key::Escape}};
  for (const auto& [sdl, game] : cases) EXPECT_EQ(gameKeyCode(sdl), game) << SDL_GetKeyName(sdl);
  // Keys without a game code give -1, which matches no code in the table.
  EXPECT_EQ(gameKeyCode(SDLK_F12), -1);
  EXPECT_EQ(gameKeyCode(SDLK_CAPSLOCK), -1);
}

}  // namespace
}  // namespace sv
