// The topic list on any text, under a talk with a speaker's shipped file: the
// first byte picks the speaker, the rest is the list.
#include <cstddef>
#include <cstdint>

#include "Conversation.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static sv::fuzz::Conversation* talk = new sv::fuzz::Conversation();  // one screen library for the run
  if (size == 0) return 0;
  sv::fuzz::writeFile(sv::fuzz::Conversation::assets() + "/xml/Topic.xml", data + 1, size - 1);
  talk->play(sv::fuzz::Conversation::speakerOf(data[0]));
  return 0;
}
