// Synthesizes the game's sounds into a folder: soundgen OUTDIR
// Deterministic: noise comes from fixed-seed generators.
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "soundgen/Synth.h"
#include "soundgen/Wav.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: soundgen OUTDIR\n");
    // Exit status 2 means wrong usage; 1 means a filesystem failure.
    return 2;
  }
  const std::filesystem::path out = argv[1];
  std::error_code ec;
  // With an error_code, a filesystem failure lands in ec instead of throwing, and a directory that
  // already exists is not an error.
  std::filesystem::create_directories(out, ec);
  if (ec) {
    std::fprintf(stderr, "soundgen: cannot create %s: %s\n", out.string().c_str(), ec.message().c_str());
    return 1;
  }
  for (const auto& sound : synth::catalog()) {
    const std::string name = sound.name;
    // The first failed write ends the run, leaving the files already written in place.
    if (!snd::writeWav((out / (name + ".wav")).string(), synth::render(sound))) {
      std::fprintf(stderr, "soundgen: cannot write %s\n", name.c_str());
      return 1;
    }
  }
  return 0;
}
