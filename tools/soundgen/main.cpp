// Synthesizes the game's sounds into a folder: soundgen OUTDIR
// Deterministic: noise comes from a fixed-seed generator.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "soundgen/Wav.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

std::vector<float> silence(double seconds) {
  return std::vector<float>(static_cast<std::size_t>(seconds * snd::kRate), 0.0f);
}

// A soft wooden click: a short decaying tone with a noisy attack.
std::vector<float> buttonClick() {
  auto s = silence(0.09);
  std::uint32_t noise = 12345;
  for (std::size_t i = 0; i < s.size(); ++i) {
    const double t = static_cast<double>(i) / snd::kRate;
    noise = noise * 1664525u + 1013904223u;
    const double n = (static_cast<double>(noise >> 8) / 8388608.0 - 1.0) * std::exp(-t * 300);
    const double tone = std::sin(2 * kPi * 1750 * t) * std::exp(-t * 60) + 0.5 * std::sin(2 * kPi * 2630 * t) * std::exp(-t * 90);
    s[i] = static_cast<float>(0.6 * tone + 0.4 * n);
  }
  snd::normalise(s, 0.7f);
  return s;
}

const std::map<std::string, std::function<std::vector<float>()>>& sounds() {
  static const std::map<std::string, std::function<std::vector<float>()>> all = {
      {"ButtonClick", buttonClick},
  };
  return all;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: soundgen OUTDIR\n");
    return 2;
  }
  const std::filesystem::path out = argv[1];
  std::filesystem::create_directories(out);
  for (const auto& [name, make] : sounds()) {
    if (!snd::writeWav((out / (name + ".wav")).string(), make())) {
      std::fprintf(stderr, "soundgen: cannot write %s\n", name.c_str());
      return 1;
    }
  }
  return 0;
}
