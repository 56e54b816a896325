/*
 * Holds the dialog XML files and the topic list against the tables built into the game's dialog
 * code and returns one line of text per problem, so an empty result means that nothing was found.
 * checkDialogs reads the files and hands their contents to checkDialogText and checkTopicText,
 * which work on text alone and need no assets folder, then looks for the layout entries, sheets
 * and sounds the tables name. Inside checkDialogText the order matters: numbering and links come
 * first, and the search for unreachable records runs only if nothing before it complained.
 * dialogStats judges nothing and just tabulates sizes. No state is kept between calls.
 */
#include "audit/DialogCheck.h"

#include <cctype>
#include <cstdio>
#include <fstream>
#include <map>
#include <pugixml.hpp>
#include <set>
#include <sstream>

#include "dialog/DialogData.h"
#include "dialog/DialogFile.h"
#include "dialog/DialogScenes.h"

namespace audit {
namespace {

using sv::dialog::Record;

// A file that can't be opened gives an empty string with ok false; an existing but empty file
// gives the same string with ok true, so callers must test ok and not the text.
std::string readFile(const std::filesystem::path& path, bool& ok) {
  std::ifstream in(path, std::ios::binary);
  ok = static_cast<bool>(in);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// The casts matter: isspace is undefined for negative values, which bytes of non-ASCII text can be
// where char is signed.
bool padded(const std::string& v) {
  return !v.empty() &&
         (std::isspace(static_cast<unsigned char>(v.front())) || std::isspace(static_cast<unsigned char>(v.back())));
}

// Counts plain substrings without overlap, so "Avatars" counts as one "Avatar". The word must not
// be empty, or the search would never move forward.
int countWord(const std::string& text, std::string_view word) {
  int n = 0;
  for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + word.size())) ++n;
  return n;
}

// The expression words a line of this character may carry, or why not.
std::string faceProblem(const sv::dialog::Speaker& speaker, const Record& r) {
  // The cases run from the most specific to the most general and the first that fits decides; an
  // empty result means the expression is accepted. The player comes first, so an "Avatar" line is
  // never measured against the speaker's own faces, even where anyLines is set.
  const std::string& e = r.expression;
  if (r.character == "Avatar") return sv::dialog::playerFaceOf(e) ? "" : "the player has no face \"" + e + "\"";
  // Without a sheet the speaker has no faces of its own to check, and the line falls through to
  // the side characters and then to the general words.
  const bool speakerLine = speaker.sheet && (speaker.anyLines || r.character == speaker.key);
  if (speakerLine)
    return sv::dialog::speakerFaceOf(speaker.key, e) ? "" : std::string(speaker.key) + " has no face \"" + e + "\"";
  if (sv::dialog::isSideCharacter(speaker.key, r.character))
    return sv::dialog::sideFaceOf(speaker.key, r.character, e)
               ? ""
               : "side character \"" + r.character + "\" has no face \"" + e + "\"";
  for (const char* w : sv::dialog::kOtherExpressions)
    if (e == w) return "";
  return "\"" + e + "\" is no expression word";
}

}  // namespace

// An unknown speaker or text that does not parse ends the check with that single problem, as
// nothing after it could be judged. Faults the parser lists do not end it; they are copied out and
// the rules still run.
std::vector<std::string> checkDialogText(std::string_view fileWord, std::string_view text) {
  std::vector<std::string> out;
  const std::string head = "dialog " + std::string(fileWord) + ".xml: ";
  const sv::dialog::Speaker* speaker = sv::dialog::speakerByFile(fileWord);
  if (!speaker) {
    out.push_back(head + "no speaker reads this file");
    return out;
  }
  const sv::dialog::ParsedFile file = sv::dialog::parseDialogText(text);
  if (!file.parsed) {
    out.push_back(head + "does not parse");
    return out;
  }
  for (const std::string& f : file.faults) out.push_back(head + f);
  const std::vector<Record>& recs = file.records;
  const int size = static_cast<int>(recs.size());
  // Splits the speakers in two: story speakers must keep rule 3 and take their openings from
  // kOpenings, the others open at record 1 and at their cues.
  const bool story = speaker->id <= 24;
  // Sequence numbers count from 1 and the vector from 0, so has(3) looks at recs[2]. A record
  // whose own seq differs from its position counts as absent, as do 0 and numbers past the end.
  // Call at() only after has() said yes, since at() checks nothing.
  auto has = [&](int seq) { return seq >= 1 && seq <= size && recs[static_cast<std::size_t>(seq - 1)].seq == seq; };
  auto at = [&](int seq) -> const Record& { return recs[static_cast<std::size_t>(seq - 1)]; };

  for (int n = 1; n <= size; ++n) {
    const Record& r = recs[static_cast<std::size_t>(n - 1)];
    const std::string rec = head + "record " + std::to_string(n) + ": ";
    // Rule 1.
    if (r.seq != n) out.push_back(rec + "rule 1: its seq is " + std::to_string(r.seq));
    // Rule 2.
    if (r.nextSeq != 0 && r.nextSeq != sv::dialog::kClosing && !(r.nextSeq >= 1 && r.nextSeq <= size))
      out.push_back(rec + "rule 2: nextSeq " + std::to_string(r.nextSeq) + " names no record");
    for (const std::string* v : {&r.character, &r.topic, &r.text, &r.expression, &r.sfx, &r.trigger, &r.reaction})
      if (padded(*v)) out.push_back(rec + "a field begins or ends with white space");
    if (const std::string face = faceProblem(*speaker, r); !face.empty()) out.push_back(rec + face);
    if (!sv::dialog::soundKeyOf(r.sfx)) out.push_back(rec + "\"" + r.sfx + "\" is no sound-effect key");
    if (r.trigger != "0" && !sv::dialog::honoursTrigger(speaker->key, r.trigger))
      out.push_back(rec + "trigger \"" + r.trigger + "\" does nothing for " + speaker->key);
    // Rule 7.
    if (r.reaction != "0") {
      // The code is 0 for a character without a key name, and that is tested before code - 1 is
      // used as an index. The reaction must begin with the key name and be exactly two characters
      // longer, so a four-letter key needs six characters; the length test keeps a key from
      // matching a longer one that starts with it.
      const int code = sv::dialog::storyCodeOf(r.character);
      if (sv::dialog::reactionAmount(r.reaction) == 0)
        out.push_back(rec + "reaction \"" + r.reaction + "\" is none of the reaction strings");
      else if (code == 0 || r.reaction.rfind(sv::dialog::kKeyNames[static_cast<std::size_t>(code - 1)], 0) != 0 ||
               r.reaction.size() !=
                   std::string_view(sv::dialog::kKeyNames[static_cast<std::size_t>(code - 1)]).size() + 2)
        out.push_back(rec + "rule 7: reaction \"" + r.reaction + "\" stands on a line of \"" + r.character + "\"");
    }
    // Rule 8.
    const int names = countWord(r.text, "Avatar");
    // Where lines are shown as stored even one "Avatar" is a problem; elsewhere one is fine and a
    // second is not.
    if (sv::dialog::linesAsStored(speaker->key) && names > 0)
      out.push_back(rec + "rule 8: \"Avatar\" is shown as it stands in this file, not as the player's name");
    else if (names > 1)
      out.push_back(rec + "rule 8: only the first \"Avatar\" of a line becomes the player's name");
  }

  // Rule 4: every run of records ends in a waiting or a closing record.
  for (int n = 1; n <= size; ++n) {
    // Follows nextSeq until it leaves the records or meets one already seen. With 5 to 6 and 6 to
    // 5, the second visit to 5 stops the walk on an existing record, which means a circle. Records
    // that merely lead into the circle are reported too, each on its own line. A link to no record
    // also ends the walk but is not reported here.
    std::set<int> seen;
    int s = n;
    while (has(s) && seen.insert(s).second) s = at(s).nextSeq;
    if (s != 0 && s != sv::dialog::kClosing && has(s))
      out.push_back(head + "record " + std::to_string(n) + ": rule 4: its scene runs in a circle");
  }

  // Rule 3.
  if (story) {
    // has(1) must stay first, because it guards the two uses of at(1) in an empty or misnumbered
    // file.
    if (!has(1) || at(1).character != speaker->key || at(1).nextSeq != 0)
      out.push_back(head + "rule 3: record 1 is not a greeting of " + speaker->key + " that waits for the menu");
    if (!has(2)) out.push_back(head + "rule 3: there is no first meeting at record 2");
  }

  // Rule 5: the entry records of the speaker's subjects, and where their effects lead.
  auto entryOf = [&](std::string_view subject) { return sv::dialog::subjectEntry(recs, subject); };
  // A speaker without a row in the subject table skips this whole block.
  if (const sv::dialog::SubjectRow* row = sv::dialog::subjectRowOf(speaker->key)) {
    for (const char* subject : row->slots) {
      // "0" marks an unused slot. The string_view makes this compare characters; two plain char
      // pointers would compare addresses.
      if (std::string_view(subject) == "0") continue;
      const int entry = entryOf(subject);
      if (entry == 0) {
        if (std::string_view(subject) == "sGoodbye")
          out.push_back(head + "rule 5: no parting line (an \"Avatar\" record on sGoodbye)");
        else
          out.push_back(head + "anchor: no entry record for " + subject);
        continue;
      }
      if (std::string_view(subject) == "sGoodbye" && has(entry) && at(entry).nextSeq != sv::dialog::kClosing)
        out.push_back(head + "rule 5: the parting line " + std::to_string(entry) + " does not close the conversation");
      // Offsets count from the entry record: an entry at 40 with an offset of 3 needs a record 43.
      // Negative offsets are skipped.
      for (const sv::dialog::SubjectOffsets& o : sv::dialog::kSubjectOffsets) {
        if (std::string_view(o.subject) != subject) continue;
        for (int off : o.offsets)
          if (off >= 0 && !has(entry + off))
            out.push_back(head + "anchor: " + subject + " at " + std::to_string(entry) + " + " + std::to_string(off) +
                          " names no record");
      }
    }
  }

  // The records the opening rules open.
  std::vector<int> openings;
  // Collects sequence numbers without checking them; the loop below tests that each exists. Values
  // of 0 or less in kOpenings name no record and are left out.
  if (story) {
    for (const sv::dialog::Openings& o : sv::dialog::kOpenings)
      if (std::string_view(o.speaker) == speaker->key)
        for (int s : o.seqs)
          if (s > 0) openings.push_back(s);
  } else {
    openings.push_back(1);
    for (const sv::dialog::Cue& c : sv::dialog::kCues)
      if (std::string_view(c.speaker) == speaker->key) openings.push_back(c.seq);
  }
  // Several openings may name the same absent record; the set keeps it to one line.
  std::set<int> reported;
  for (int s : openings)
    if (!has(s) && reported.insert(s).second)
      out.push_back(head + "anchor: no record " + std::to_string(s) + " for an opening");

  // Every record belongs to a scene the game can open.
  if (size > 0 && out.empty()) {
    // Runs only on a file without problems so far, since one broken link could make many records
    // look unreachable. The result is indexed by sequence number itself, not by position from 0 as
    // recs is.
    const std::vector<bool> reached = sv::dialog::reachableRecords(*speaker, recs);
    for (int n = 1; n <= size; ++n)
      if (!reached[static_cast<std::size_t>(n)])
        out.push_back(head + "record " + std::to_string(n) + ": no opening, cue or subject reaches it");
  }

  // Rule 6: a random event's menu offers only what its scene turned on.
  if (std::string_view(speaker->key) == "Random Event") {
    for (const sv::dialog::Cue& c : sv::dialog::kCues) {
      if (std::string_view(c.speaker) != speaker->key || !has(c.seq)) continue;
      // Gathers the triggers met on the way from the cue to the waiting record. In a scene 12, 13,
      // 14 where 14 waits, a trigger on 14 counts too, because it is added before the break.
      std::set<std::string> on;
      std::set<int> seen;
      int s = c.seq;
      while (has(s) && seen.insert(s).second) {
        if (at(s).trigger != "0") on.insert(at(s).trigger);
        if (at(s).nextSeq == 0) break;
        s = at(s).nextSeq;
      }
      // A scene that closes, breaks off or runs in a circle never reaches a menu, so rule 6 does
      // not apply to it.
      if (!has(s) || at(s).nextSeq != 0) continue;
      if (on.empty())
        out.push_back(head + "rule 6: the scene at " + std::to_string(c.seq) +
                      " waits for a menu it turns nothing on for");
      // The parting subject is exempt here; rule 5 looks for its entry where the speaker's slots
      // list it.
      for (const std::string& subject : on)
        if (subject != "sGoodbye" && entryOf(subject) == 0)
          out.push_back(head + "rule 6: the scene at " + std::to_string(c.seq) + " offers " + subject +
                        ", which has no entry record");
    }
  }
  return out;
}

std::vector<std::string> checkTopicText(std::string_view text) {
  std::vector<std::string> out;
  const std::string head = "topic list: ";
  pugi::xml_document doc;
  if (!doc.load_buffer(text.data(), text.size()) || !doc.document_element()) {
    out.push_back(head + "does not parse");
    return out;
  }
  // On a repeated ID emplace keeps the first text, and that one is compared with the menu title
  // below.
  std::map<std::string, std::string> byID;
  std::set<std::string> texts;
  int count = 0;
  for (const pugi::xml_node t : doc.document_element().children("topic")) {
    ++count;
    // A missing child element reads as an empty string, so two topics without a text are reported
    // as duplicates.
    const std::string id = t.child("ID").child_value(), value = t.child("text").child_value();
    if (!byID.emplace(id, value).second) out.push_back(head + "ID \"" + id + "\" stands twice");
    if (!texts.insert(value).second) out.push_back(head + "text \"" + value + "\" stands twice");
  }
  // Repeated IDs are counted as well, so a right total alone does not prove that each ID is there;
  // the lookups below do that.
  if (count != 58) out.push_back(head + "holds " + std::to_string(count) + " records, not 58");
  for (const sv::dialog::Subject& s : sv::dialog::kSubjects) {
    const auto it = byID.find(s.id);
    if (it == byID.end())
      out.push_back(head + "no title for " + s.id);
    else if (it->second != s.title)
      out.push_back(head + s.id + " reads \"" + it->second + "\", the menu knows it as \"" + s.title + "\"");
  }
  // These IDs need only be present; their wording is not compared with anything.
  for (const char* id : {"tapBox", "tapChoice", "newQuest", "questComplete", "questFail", "questProgress",
                         "skillImprove", "makeChoice", "stranger", "know", "ally", "friend", "cFriend", "love"})
    if (!byID.count(id)) out.push_back(head + "no text for " + id);
  return out;
}

std::vector<std::string> checkDialogs(const std::filesystem::path& assets) {
  std::vector<std::string> out;
  bool ok = false;
  const std::string topics = readFile(assets / "xml" / "Topic.xml", ok);
  if (!ok)
    out.push_back("topic list: xml/Topic.xml is missing");
  else
    for (std::string& p : checkTopicText(topics)) out.push_back(std::move(p));
  // A missing file costs one line and the loop goes on, so one run reports on all speakers.
  for (const sv::dialog::Speaker& s : sv::dialog::kSpeakers) {
    const std::string file = std::string(s.fileWord) + ".xml";
    const std::string text = readFile(assets / "xml" / file, ok);
    if (!ok) {
      out.push_back("dialog " + file + ": missing");
      continue;
    }
    for (std::string& p : checkDialogText(s.fileWord, text)) out.push_back(std::move(p));
  }

  // Every face the tables name has its cell in the Layout list.
  pugi::xml_document layout;
  // If the Layout list can't be loaded this set stays empty, and each wanted face is then reported
  // as having no entry.
  std::set<std::string> ids;
  if (layout.load_file((assets / "xml" / "Layout.xml").c_str()) && layout.document_element())
    for (const pugi::xml_node r : layout.document_element().children("layout")) ids.insert(r.child("ID").child_value());
  // The four vote entries are added by hand beside those from the two face tables; the set merges
  // IDs that several faces share.
  std::set<std::string> wanted{"vote+1", "vote+4", "vote-1", "vote-4"};
  for (const sv::dialog::PlayerFace& f : sv::dialog::kPlayerFaces) wanted.insert(f.layoutID);
  for (const sv::dialog::Face& f : sv::dialog::kFaces) wanted.insert(f.layoutID);
  for (const std::string& id : wanted)
    if (!ids.count(id)) out.push_back("dialog faces: no Layout entry \"" + id + "\"");
  // The sheets and sounds the screen loads by name.
  std::set<std::string> sheets;
  for (const sv::dialog::Speaker& s : sv::dialog::kSpeakers)
    if (s.sheet) sheets.insert(s.sheet);
  // Six figures with two bands each give twelve sheets, "Expression1A" to "Expression6B".
  for (int figure = 1; figure <= 6; ++figure)
    for (const char* band : {"A", "B"}) sheets.insert("Expression" + std::to_string(figure) + band);
  sheets.insert("NPCMale2");
  for (const std::string& sheet : sheets)
    if (!std::filesystem::exists(assets / "png" / (sheet + ".png")))
      out.push_back("dialog sheets: no png/" + sheet + ".png");
  for (const sv::dialog::SoundKey& k : sv::dialog::kSoundKeys)
    if (!std::filesystem::exists(assets / "sounds" / (std::string(k.soundClass) + ".wav")))
      out.push_back("dialog sounds: no sounds/" + std::string(k.soundClass) + ".wav");
  return out;
}

// Files that can't be read are left out of both the rows and the totals, so a short table hints at
// missing files.
std::string dialogStats(const std::filesystem::path& assets) {
  std::ostringstream out;
  out << "  dialog files    records  scenes   words\n";
  int records = 0, scenes = 0, words = 0;
  for (const sv::dialog::Speaker& s : sv::dialog::kSpeakers) {
    bool ok = false;
    const std::string text = readFile(assets / "xml" / (std::string(s.fileWord) + ".xml"), ok);
    if (!ok) continue;
    const sv::dialog::ParsedFile file = sv::dialog::parseDialogText(text);
    int w = 0;
    for (const Record& r : file.records) {
      std::istringstream in(r.text);
      // A word is any run of characters between white space, so punctuation standing alone counts
      // as one.
      for (std::string word; in >> word;) ++w;
    }
    const int n = static_cast<int>(file.records.size());
    const int sc = static_cast<int>(sv::dialog::sceneStarts(s, file.records).size());
    // A normal row takes 43 characters with its line break; snprintf cuts a longer one off at the
    // buffer's end instead of writing past it.
    char line[96];
    std::snprintf(line, sizeof line, "  %-16s %7d %7d %7d\n", (std::string(s.fileWord) + ".xml").c_str(), n, sc, w);
    out << line;
    records += n;
    scenes += sc;
    words += w;
  }
  // Keep this format the same as that of the rows, or the totals lose their columns.
  char line[96];
  std::snprintf(line, sizeof line, "  %-16s %7d %7d %7d\n", "all", records, scenes, words);
  out << line;
  return out.str();
}

}  // namespace audit
