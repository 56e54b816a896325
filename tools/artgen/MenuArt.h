// The main menu's pictures: the advert sheet with the game's logo, and the
// harbour at dusk behind the menu.
#pragma once
#include "platform/picture/Picture.h"

namespace menuart {

constexpr int kAdW = 960, kAdH = 600;
constexpr int kLogoW = 402, kLogoH = 122;  // the "logo" region, at 0, 0
constexpr int kBackdropW = 1280, kBackdropH = 720;

sv::Picture drawAdBD();
sv::Picture drawMainMenuBD();

}  // namespace menuart
