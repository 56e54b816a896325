#pragma once
// How many bytes this process has read from files so far, as the kernel
// counts them (every thread's reads); -1 where the system does not say. A
// test takes it before and after a step to tell whether a file was read.
#include <fstream>
#include <string>

namespace sv::testing_support {

inline long long bytesRead() {
  std::ifstream io("/proc/self/io");
  std::string key;
  long long value = -1;
  while (io >> key >> value)
    if (key == "rchar:") return value;
  return -1;
}

}  // namespace sv::testing_support
