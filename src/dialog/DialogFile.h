#pragma once
// Reading a dialog file ("xml/Sarah.xml") into its records. The root's name
// and the order of a record's children carry nothing; a record's fields are
// the texts of its children of those names. Header only: the content audit
// reads the files the same way without linking the game.
#include <charconv>
#include <cstddef>
#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace sv::dialog {

struct Record {
  int seq = 0;
  std::string character, topic, text, expression, sfx;
  int nextSeq = 0;
  std::string trigger, reaction;
  std::ptrdiff_t offset = 0;  // byte offset in the file, for the audit's messages
};

inline constexpr int kClosing = 999999;

inline constexpr const char* kFieldNames[] = {"seq", "character", "topic",   "text",    "expression",
                                              "sfx", "nextSeq",   "trigger", "reaction"};

// A whole decimal number, optionally signed; false for anything else.
inline bool readNumber(std::string_view s, int& out) {
  if (s.empty()) return false;
  const char* first = s.data();
  if (*first == '+') ++first;
  const auto [end, ec] = std::from_chars(first, s.data() + s.size(), out);
  return ec == std::errc() && end == s.data() + s.size();
}

struct ParsedFile {
  bool parsed = false;              // one well-formed document
  std::vector<Record> records;      // the root's `dialog` children, in file order
  std::vector<std::string> faults;  // fields missing or numbers unreadable, "record N: ..."
};

inline ParsedFile parseDialogText(std::string_view text) {
  ParsedFile out;
  pugi::xml_document doc;
  const pugi::xml_parse_result result =
      doc.load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_ws_pcdata_single);
  if (!result || !doc.document_element()) return out;
  out.parsed = true;
  int position = 0;
  for (const pugi::xml_node r : doc.document_element().children("dialog")) {
    ++position;
    Record rec;
    rec.offset = r.offset_debug();
    for (const char* field : kFieldNames)
      if (!r.child(field)) out.faults.push_back("record " + std::to_string(position) + ": no " + field);
    rec.character = r.child("character").child_value();
    rec.topic = r.child("topic").child_value();
    rec.text = r.child("text").child_value();
    rec.expression = r.child("expression").child_value();
    rec.sfx = r.child("sfx").child_value();
    rec.trigger = r.child("trigger").child_value();
    rec.reaction = r.child("reaction").child_value();
    if (r.child("seq") && !readNumber(r.child("seq").child_value(), rec.seq))
      out.faults.push_back("record " + std::to_string(position) + ": seq is not a number");
    if (r.child("nextSeq") && !readNumber(r.child("nextSeq").child_value(), rec.nextSeq))
      out.faults.push_back("record " + std::to_string(position) + ": nextSeq is not a number");
    out.records.push_back(std::move(rec));
  }
  return out;
}

}  // namespace sv::dialog
