#pragma once
// A private scratch folder for the fuzz targets that read from files, made
// once and removed when the run ends.
#include <stdlib.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/core/Log.h"

namespace sv::fuzz {

inline const std::string& scratchFolder() {
  // Never destroyed: the removal at exit runs after the statics are gone.
  static const std::string& dir = *new std::string([] {
    std::error_code ec;
    std::string pattern = (std::filesystem::temp_directory_path(ec) / "sv-fuzz-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) std::abort();
    std::atexit([] { std::filesystem::remove_all(scratchFolder()); });
    log::setQuiet(true);
    return pattern;
  }());
  return dir;
}

inline void writeFile(const std::string& path, const std::uint8_t* data, std::size_t size) {
  std::ofstream(path, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

}  // namespace sv::fuzz
