#pragma once
// Where the scenes of one speaker's file begin: every record the opening
// rules or cues open, and every subject's entry record with the records its
// results add to it. The content audit and the tests walk a file from these;
// a record none of them reaches is one no player will ever read. Header only,
// like the tables it reads.
#include <set>
#include <string_view>
#include <vector>

#include "dialog/DialogData.h"
#include "dialog/DialogFile.h"

namespace sv::dialog {

// The first player's line on the subject, 0 when the file has none.
inline int subjectEntry(const std::vector<Record>& records, std::string_view subject) {
  for (const Record& r : records)
    if (r.character == "Avatar" && r.topic == subject) return r.seq;
  return 0;
}

// Every scene start of the speaker's file that names a record of it, in
// ascending order.
inline std::vector<int> sceneStarts(const Speaker& speaker, const std::vector<Record>& records) {
  std::set<int> starts;
  const int size = static_cast<int>(records.size());
  auto add = [&](int seq) {
    if (seq >= 1 && seq <= size) starts.insert(seq);
  };
  const std::string_view key = speaker.key;
  if (speaker.id <= 24) {
    for (const Openings& o : kOpenings)
      if (key == o.speaker)
        for (int s : o.seqs)
          if (s > 0) add(s);
  } else {
    add(1);
    for (const Cue& c : kCues)
      if (key == c.speaker) add(c.seq);
  }
  if (const SubjectRow* row = subjectRowOf(key))
    for (const char* subject : row->slots) {
      if (std::string_view(subject) == "0") continue;
      const int entry = subjectEntry(records, subject);
      if (entry == 0) continue;
      add(entry);
      for (const SubjectOffsets& o : kSubjectOffsets)
        if (std::string_view(o.subject) == subject)
          for (int off : o.offsets)
            if (off > 0) add(entry + off);
    }
  return {starts.begin(), starts.end()};
}

// The records a player can read: those on a run from some scene start.
inline std::vector<bool> reachableRecords(const Speaker& speaker, const std::vector<Record>& records) {
  const int size = static_cast<int>(records.size());
  std::vector<bool> reached(static_cast<std::size_t>(size) + 1, false);
  for (int s : sceneStarts(speaker, records))
    while (s >= 1 && s <= size && !reached[static_cast<std::size_t>(s)]) {
      reached[static_cast<std::size_t>(s)] = true;
      s = records[static_cast<std::size_t>(s - 1)].nextSeq;
    }
  return reached;
}

}  // namespace sv::dialog
