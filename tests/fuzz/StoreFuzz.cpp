// The stores on any file: a store file read back, and a paired-save journal.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzFolder.h"
#include "platform/store/LocalStore.h"
#include "platform/store/StoreFiles.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string& dir = sv::fuzz::scratchFolder();
  std::filesystem::remove_all(dir + "/stores");
  std::filesystem::create_directories(dir + "/stores");
  sv::fuzz::writeFile(dir + "/stores/F.json", data, size);
  (void)sv::store_files::parseJournal(std::string_view(reinterpret_cast<const char*>(data), size));
  sv::StoreFolder folder(dir + "/stores");
  sv::LocalStore& store = folder.open("F");
  for (const std::string& key : store.keys()) {
    const bool any = store.getBool(key) || store.getInt(key) || store.getString(key) || store.getIntList(key);
    if (!any) __builtin_trap();  // a key read back holds a value of some kind
  }
  // What was read writes out and reads back the same.
  const auto keys = store.keys();
  if (!keys.empty() && store.flush()) {
    sv::StoreFolder again(dir + "/stores");
    if (again.open("F").keys() != keys) __builtin_trap();
  }
  return 0;
}
