#pragma once
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/store/StoreFiles.h"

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

// The disk refusing one step of a store, `times` times, with `error`.
struct DiskFault {
  store_files::Step step;
  std::string file;  // the name the step is about, as "Item.json.pair.tmp"
  int error;
  int times = 1;
};

// Until store_files::setStepHook({}), the disk refuses these steps.
inline void failSteps(std::vector<DiskFault> faults) {
  auto left = std::make_shared<std::vector<DiskFault>>(std::move(faults));
  store_files::setStepHook([left](store_files::Step step, const std::string& path) {
    const std::string name = path.substr(path.rfind('/') + 1);
    for (DiskFault& f : *left)
      if (f.times > 0 && f.step == step && f.file == name) {
        --f.times;
        return f.error;
      }
    return 0;
  });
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
