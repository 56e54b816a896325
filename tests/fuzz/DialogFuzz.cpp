// A speaker's dialog file on any text, opened and played on the conversation
// screen: the first byte picks the speaker, the rest is the file.
#include <cstddef>
#include <cstdint>

#include "Conversation.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static sv::fuzz::Conversation* talk = new sv::fuzz::Conversation();  // one screen library for the run
  if (size == 0) return 0;
  const sv::dialog::Speaker& speaker = sv::fuzz::Conversation::speakerOf(data[0]);
  sv::fuzz::writeFile(sv::fuzz::Conversation::assets() + "/xml/" + speaker.fileWord + ".xml", data + 1, size - 1);
  talk->play(speaker);
  return 0;
}
