// PNG decoding on any bytes.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/core/Log.h"
#include "platform/picture/Picture.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  sv::log::setQuiet(true);
  sv::Picture picture(1, 1, true, 0x12345678);
  std::string error;
  if (sv::Picture::decodePng(data, size, picture, &error)) {
    if (picture.width() <= 0 || picture.height() <= 0) __builtin_trap();
    (void)picture.getPixel(picture.width() - 1, picture.height() - 1);
  } else if (error.empty() || picture.width() != 1 || picture.getPixel(0, 0) != 0x12345678u) {
    __builtin_trap();  // a refusal says why and leaves the target alone
  }
  return 0;
}
