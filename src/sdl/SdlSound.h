#pragma once
#include <memory>
#include <string>

#include "platform/sound/Sound.h"

namespace sv {

// SDL_mixer playback of the WAV files in `soundsDir`. When no audio device can
// be opened the game runs silent (SilentSound) after one log line.
std::unique_ptr<SoundSystem> makeSdlSound(const std::string& soundsDir);

}  // namespace sv
