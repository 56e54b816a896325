// The map reader on any text.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/core/Log.h"
#include "world/TmxReader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  sv::log::setQuiet(true);
  sv::TmxMap map;
  std::string error;
  if (sv::readTmx(std::string_view(reinterpret_cast<const char*>(data), size), map, error)) {
    // A map that reads holds only ids the tile world can index.
    for (const auto& layer : map.layers)
      for (const auto& row : layer)
        for (const std::int32_t id : row)
          if (id < 0) __builtin_trap();
  } else if (error.empty()) {
    __builtin_trap();  // every refusal says why
  }
  return 0;
}
