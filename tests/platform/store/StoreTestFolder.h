#pragma once
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "platform/core/Log.h"

namespace sv::storetest {

inline std::string readBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

inline void writeBytes(const std::string& path, const std::string& data) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << data;
}

inline std::set<std::string> listing(const std::string& dir) {
  std::set<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(dir)) names.insert(e.path().filename().string());
  return names;
}

// Every test gets its own folder under /tmp, removed afterwards; the store
// logs are kept out of the test output but can still be captured.
class StoreTest : public testing::Test {
 protected:
  StoreTest() {
    char pattern[] = "/tmp/sv-store-XXXXXX";
    root = mkdtemp(pattern);
    dir = root + "/stores";
    log::setQuiet(true);
  }
  ~StoreTest() override {
    log::setQuiet(false);
    std::filesystem::remove_all(root);
  }
  std::string file(const std::string& name) const { return dir + "/" + name; }

  std::string root;
  std::string dir;  // created by the first StoreFolder
};

}  // namespace sv::storetest
