// The content audit's check of the conversation data: the topic list and
// every speaker's dialog file, held to the rules the conversation screen
// relies on and to the record numbers its story rules jump to
// (src/dialog/DialogData.h, which the game reads too).
#pragma once
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace audit {

// Problems of one dialog file's text, for the speaker whose file word it is
// ("Sarah", "MadamLuz", "Random"). Each line starts with "dialog <word>.xml: ";
// a record number the rules jump to that the file lacks reads
// "dialog <word>.xml: anchor: ...", everything else breaks a rule outright.
std::vector<std::string> checkDialogText(std::string_view fileWord, std::string_view text);

// Problems of the topic list's text; each line starts with "topic list: ".
std::vector<std::string> checkTopicText(std::string_view text);

// The whole set in a built assets folder: xml/Topic.xml, the 27 dialog
// files, and the faces, sheets and sounds the conversation uses.
std::vector<std::string> checkDialogs(const std::filesystem::path& assets);

// Records, scenes and words of every speaker's file in a built assets
// folder, a line each and their sum, for the audit's report.
std::string dialogStats(const std::filesystem::path& assets);

}  // namespace audit
