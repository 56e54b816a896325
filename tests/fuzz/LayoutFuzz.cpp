// The screen layouts on any file, and a clip built from whatever reads.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "FuzzFolder.h"
#include "platform/picture/Picture.h"
#include "platform/screens/ScreenLibrary.h"

// Saves the input as the scratch folder's Fuzz layout, reads it through a screen library and
// renders any clip that comes out into a 64 by 64 picture.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string& dir = sv::fuzz::scratchFolder();
  std::filesystem::create_directories(dir + "/screens");
  sv::fuzz::writeFile(dir + "/screens/Fuzz.xml", data, size);
  // Made anew for each input, so it holds nothing read from the previous Fuzz.xml.
  sv::ScreenLibrary library(dir);
  if (const auto clip = library.createClip("Fuzz")) {
    sv::Picture frame(64, 64, false, 0xff000000);
    clip->render(frame, 0, 0, sv::ColorTransform{}, 1.0f);
    (void)library.childNames("Fuzz");
  }
  return 0;
}
