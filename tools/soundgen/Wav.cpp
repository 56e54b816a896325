/*
 * Writes float samples as a 16-bit mono WAV, header before data, and separately rescales a buffer
 * to a chosen peak.
 */
#include "soundgen/Wav.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>

namespace snd {

namespace {
// Shifting out the low byte first gives little-endian output on any host.
void put32(std::ofstream& f, std::uint32_t v) {
  const char b[4] = {char(v & 0xff), char((v >> 8) & 0xff), char((v >> 16) & 0xff), char((v >> 24) & 0xff)};
  f.write(b, 4);
}
void put16(std::ofstream& f, std::uint16_t v) {
  const char b[2] = {char(v & 0xff), char((v >> 8) & 0xff)};
  f.write(b, 2);
}
}  // namespace

bool writeWav(const std::string& path, const std::vector<float>& samples) {
  std::ofstream f(path, std::ios::binary);
  if (!f) return false;
  const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
  f.write("RIFF", 4);
  // The RIFF size leaves out its own 8 bytes: 4 for WAVE, 24 for the fmt chunk, 8 for the data
  // header.
  put32(f, 36 + dataBytes);
  f.write("WAVEfmt ", 8);
  put32(f, 16);
  put16(f, 1);  // PCM
  put16(f, 1);  // mono
  put32(f, kRate);
  put32(f, kRate * 2);
  put16(f, 2);
  put16(f, 16);
  f.write("data", 4);
  put32(f, dataBytes);
  for (float s : samples) {
    const float c = std::clamp(s, -1.0f, 1.0f);
    // Scaling by 32767 keeps 1.0 within int16 range; -1.0 becomes -32767.
    put16(f, static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(c * 32767.0f))));
  }
  return static_cast<bool>(f);
}

void normalise(std::vector<float>& samples, float peak) {
  float top = 0;
  for (float s : samples) top = std::max(top, std::fabs(s));
  // Empty or silent input would otherwise divide by zero.
  if (top <= 0) return;
  for (float& s : samples) s *= peak / top;
}

}  // namespace snd
