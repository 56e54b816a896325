#pragma once
#include <string>
#include <vector>

namespace snd {

constexpr int kRate = 44100;

// Writes 16-bit mono PCM; samples are clipped to [-1, 1].
bool writeWav(const std::string& path, const std::vector<float>& samples);

// Scales so the loudest sample sits at `peak`.
void normalise(std::vector<float>& samples, float peak = 0.8f);

}  // namespace snd
