#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <set>
#include <system_error>

#include "platform/core/Log.h"
#include "platform/store/LocalStore.h"
#include "platform/store/StoreFiles.h"

namespace sv {
namespace {

namespace files = store_files;

bool validName(const std::string& name) {
  if (name.empty() || name.size() > 64) return false;
  for (const char c : name) {
    const bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
    if (!ok) return false;
  }
  return true;
}

// A refused name may hold anything; keep the log line short and readable.
std::string printable(const std::string& name) {
  std::string out;
  for (const char c : name.substr(0, 64)) out += (c >= 0x20 && c < 0x7f) ? c : '?';
  return name.size() > 64 ? out + "..." : out;
}

// The entries of the folder, links not followed: regular files, and the rest.
struct Entries {
  std::vector<std::string> regular;
  std::vector<std::string> other;
  bool listed = true;  // false: the folder could not be read through
};

Entries entriesOf(const std::string& dir) {
  Entries entries;
  std::error_code ec;
  std::filesystem::directory_iterator it(dir, ec), end;
  for (; !ec && it != end; it.increment(ec)) {
    std::error_code statError;
    const auto type = it->symlink_status(statError).type();
    if (statError) continue;
    (type == std::filesystem::file_type::regular ? entries.regular : entries.other)
        .push_back(it->path().filename().string());
  }
  if (ec) {
    log::line("store: cannot list " + dir + ": " + ec.message());
    entries.listed = false;
  }
  return entries;
}

// Whether the file `name` is the one a journal promised. Unknown when it
// could not be read whole: that says nothing about what it holds. Nor does a
// file listed as a regular file a moment ago that then is gone or no longer
// one; a file that was not there at all is truly absent.
enum class Match { Yes, No, Unknown };

Match matches(const std::string& dir, const std::string& name, const std::set<std::string>& listed,
              const files::PendingRename& r) {
  std::string data, error;
  switch (files::readFile(dir + "/" + name, data, error)) {
    case files::Read::Ok:
      return data.size() == r.size && files::contentHash(data) == r.hash ? Match::Yes : Match::No;
    case files::Read::TooLarge:
      return Match::No;
    case files::Read::Missing:
    case files::Read::Damaged:
      if (!listed.contains(name)) return Match::No;
      log::line("store: " + name + " was listed but would not open" + (error.empty() ? "" : ": " + error));
      return Match::Unknown;
    case files::Read::Failed:
      break;
  }
  log::line("store: cannot read " + error);
  return Match::Unknown;
}

std::set<std::string> regularFiles(const Entries& entries) {
  return {entries.regular.begin(), entries.regular.end()};
}

// The two stores a journal named "A+B.commit" is about.
std::vector<std::string> storesOfJournal(const std::string& journal) {
  const std::string stem = journal.substr(0, journal.size() - files::kJournalSuffix.size());
  const auto plus = stem.find('+');
  if (plus == std::string::npos) return {stem};
  return {stem.substr(0, plus), stem.substr(plus + 1)};
}

}  // namespace

StoreFolder::StoreFolder(std::string dir) : dir_(std::move(dir)) {
  if (dir_.empty()) {
    log::line("store: no folder given, stores live in memory only");
    return;
  }
  while (dir_.size() > 1 && dir_.back() == '/') dir_.pop_back();  // a trailing slash would follow a link
  std::string error;
  if (!openFolder(error)) {
    log::line("store: " + error + "; the stores live in memory only and nothing is saved");
    fault_ = error;
    dir_.clear();
    return;
  }
  recover();
}

// The folder itself may be a link planted to send every save elsewhere: only
// a real folder is used, and it is remembered so that a later swap is seen.
bool StoreFolder::openFolder(std::string& error) {
  std::error_code ec;
  const std::filesystem::path parent = std::filesystem::path(dir_).parent_path();
  if (!parent.empty()) std::filesystem::create_directories(parent, ec);
  if (::mkdir(dir_.c_str(), 0777) != 0 && errno != EEXIST) {
    error = "cannot create " + dir_ + ": " + std::strerror(errno);
    return false;
  }
  const int fd = ::open(dir_.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) {
    notAFolder_ = errno == ELOOP || errno == ENOTDIR;
    error = notAFolder_ ? dir_ + " is not a folder but a link or a file, not written through"
                        : "cannot open " + dir_ + ": " + std::strerror(errno);
    return false;
  }
  struct stat st {};
  const bool known = ::fstat(fd, &st) == 0;
  if (!known) error = "cannot open " + dir_ + ": " + std::strerror(errno);
  ::close(fd);
  device_ = st.st_dev;
  inode_ = st.st_ino;
  return known;
}

bool StoreFolder::stillInPlace(const std::string& what) const {
  struct stat st {};
  if (::lstat(dir_.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_dev == device_ && st.st_ino == inode_)
    return true;
  log::line(what + ": " + dir_ + " is no longer the folder opened at the start, nothing goes through it");
  return false;
}

StoreFolder::~StoreFolder() = default;

LocalStore& StoreFolder::open(const std::string& name) {
  if (const auto it = stores_.find(name); it != stores_.end()) return *it->second;
  if (!validName(name) || dir_.empty() || !stillInPlace("store " + name + ": lives in memory only")) {
    auto& slot = refused_[name];
    if (!slot) {
      if (!dir_.empty() && !validName(name))
        log::line("store: refused name \"" + printable(name) + "\", it lives in memory only");
      slot.reset(new LocalStore(nullptr, {}, name));
    }
    return *slot;
  }
  std::unique_ptr<LocalStore> store(new LocalStore(this, dir_, name));
  if (held_.contains(name))
    store->holdUnsettled();
  else
    store->load();
  return *stores_.emplace(name, std::move(store)).first->second;
}

std::unique_ptr<LocalStore> StoreFolder::readBackup(const std::string& name) const {
  if (!validName(name) || dir_.empty()) return nullptr;
  std::unique_ptr<LocalStore> copy(new LocalStore(nullptr, dir_, name));
  if (!copy->loadCopy(dir_ + "/" + files::backupFile(name))) return nullptr;
  return copy;
}

WriteFault writeFaultOf(int error) {
  switch (error) {
    case 0:
      return WriteFault::None;
    case EROFS:
      return WriteFault::ReadOnly;
    case EACCES:
    case EPERM:
      return WriteFault::NoPermission;
    case ENOSPC:
    case EDQUOT:
      return WriteFault::NoRoom;
    case EIO:
      return WriteFault::DiskError;
    default:
      return WriteFault::Other;
  }
}

WriteFault StoreFolder::lastWriteFault() const {
  const int error = files::firstFailure();
  return error == 0 ? WriteFault::Other : writeFaultOf(error);
}

WriteFault StoreFolder::writable() const {
  if (dir_.empty()) return WriteFault::None;
  // A save makes, renames and removes files in the folder: it needs both.
  if (::faccessat(AT_FDCWD, dir_.c_str(), W_OK | X_OK, AT_EACCESS) == 0) return WriteFault::None;
  const WriteFault fault = writeFaultOf(errno);
  return fault == WriteFault::ReadOnly || fault == WriteFault::NoPermission ? fault : WriteFault::Other;
}

PairSave StoreFolder::savePair(LocalStore& a, LocalStore& b) {
  files::clearFailure();
  if (&a == &b) return a.flush() ? PairSave::Saved : PairSave::NotSaved;
  if (a.folder_ != this || b.folder_ != this) {
    log::line("store: " + a.name() + " and " + b.name() + " are not both saved stores of " + dir_);
    return PairSave::NotSaved;
  }
  const std::string what = "stores " + a.name() + " and " + b.name();
  if (!stillInPlace(what + ": not saved")) return PairSave::NotSaved;
  if (!a.mayWrite() || !b.mayWrite()) return PairSave::NotSaved;
  try {
    // The new save's temps and journal take the names of an unsettled one's:
    // that one is finished or undone first, or this one is not made.
    if (!settle({a.name(), b.name()})) {
      log::line(what + ": not saved, old files kept: their last save could not be settled first");
      return PairSave::NotSettled;
    }
    return commitPair(a, b);
  } catch (const std::exception& e) {
    log::line(what + ": not saved: " + e.what());
    return PairSave::NotSaved;
  }
}

bool StoreFolder::settle(const std::set<std::string>& names) {
  bool unsettled = false;
  for (const std::string& name : names) unsettled |= held_.contains(name);
  if (!unsettled) return true;
  const Entries entries = entriesOf(dir_);
  if (!entries.listed) return false;
  const std::set<std::string> listed = regularFiles(entries);
  for (const std::string& journal : entries.regular) {
    if (!journal.ends_with(files::kJournalSuffix)) continue;
    bool ours = false;
    for (const std::string& name : storesOfJournal(journal)) ours |= names.contains(name);
    std::set<std::string> keep;
    if (ours && recoverJournal(journal, listed, keep) != Settling::Settled) return false;
  }
  for (const std::string& name : names) held_.erase(name);
  return true;
}

// Both temp files are whole and on disk before the journal exists, and the
// journal is on disk before either store file changes. So a crash before the
// journal leaves both old, and a crash after it is finished by recover().
// The backups are taken after the journal, and recover() takes them again
// for every rename it finishes, so they too are both of one save.
PairSave StoreFolder::commitPair(LocalStore& a, LocalStore& b) {
  struct Half {
    std::string text, temp, file, backup;
    bool kept = false;
  };
  Half halves[2];
  std::vector<files::PendingRename> renames;
  for (int i = 0; i < 2; ++i) {
    const LocalStore& s = i == 0 ? a : b;
    halves[i] = {s.serialize(), dir_ + "/" + files::pairTempFile(s.name()), dir_ + "/" + files::storeFile(s.name()),
                 dir_ + "/" + files::backupFile(s.name())};
    renames.push_back({files::pairTempFile(s.name()), files::storeFile(s.name()), halves[i].text.size(),
                       files::contentHash(halves[i].text)});
  }
  const std::string journal = dir_ + "/" + files::journalFile(a.name(), b.name());
  const std::string what = "stores " + a.name() + " and " + b.name();
  // What this save made goes; nothing it did not make. Its settle() left no
  // other save's journal or temps under these names.
  bool journalMade = false, backupsTaken = false;
  auto giveUp = [&](const std::string& why) {
    for (const Half& h : halves) files::removeFile(h.temp);
    if (journalMade) files::removeFile(journal);
    // One backup new and the other old would offer a mixed game as the save
    // before: the one just taken, a copy of the file it stands beside, goes.
    if (!backupsTaken && halves[0].kept) files::removeFile(halves[0].backup);
    log::line(what + ": not saved, old files kept: " + why);
    return PairSave::NotSaved;
  };

  std::string error;
  for (const Half& h : halves)
    if (!files::writeFile(h.temp, h.text, error)) return giveUp(error);
  journalMade = true;
  if (!files::writeFile(journal, files::journalText(renames), error) || !files::syncFolder(dir_, error))
    return giveUp(error);
  for (Half& h : halves)
    if (!files::keepBackup(h.file, h.backup, h.kept, error)) return giveUp(error);
  backupsTaken = true;
  if (!files::renameFile(halves[0].temp, halves[0].file, error)) return giveUp(error);
  if (!files::renameFile(halves[1].temp, halves[1].file, error)) {
    // Put the first back so both stay old; failing that, the journal still
    // finishes the save at the next start.
    std::string undoError;
    const bool undone = halves[0].kept ? files::renameFile(halves[0].backup, halves[0].file, undoError)
                                       : files::removeFile(halves[0].file);
    if (undone) return giveUp(error);
    // The slot is the new game from now on: as the stores hold it, and as
    // a later save here must first finish.
    log::line(what + ": half saved (" + error + "), finished at the next start");
    a.saved();
    b.saved();
    held_.insert(a.name());
    held_.insert(b.name());
    return PairSave::FinishedAtNextStart;
  }
  a.saved();
  b.saved();
  // Both renames are done: the folder holds the new pair, so this is a save
  // that worked, only not yet surely on disk.
  if (!files::syncFolder(dir_, error)) {
    log::line(what + ": warning: saved but not synced, checked again at the next start: " + error);
    return PairSave::Saved;  // the journal stays: recover() finds both done, or finishes them
  }
  files::removeFile(journal);
  return PairSave::Saved;
}

void StoreFolder::recover() {
  // A link, pipe or folder named like a save in progress was not made by a
  // save: it goes, link or folder itself and never what it points at.
  for (const std::string& name : entriesOf(dir_).other) {
    if (!name.ends_with(files::kTempSuffix) && !name.ends_with(files::kJournalSuffix)) continue;
    std::error_code ec;
    std::filesystem::remove_all(dir_ + "/" + name, ec);
    log::line("store: removed " + name + ", which is not a file a save writes" + (ec ? ": " + ec.message() : ""));
  }
  std::set<std::string> keep;  // temps of journals that must be retried
  bool keepAllTemps = false;   // a journal could not be read: any temp may be its own
  const Entries entries = entriesOf(dir_);
  const std::set<std::string> listed = regularFiles(entries);
  for (const std::string& name : entries.regular)
    if (name.ends_with(files::kJournalSuffix))
      keepAllTemps |= recoverJournal(name, listed, keep) == Settling::JournalUnread;
  for (const std::string& name : entriesOf(dir_).regular) {
    if (!name.ends_with(files::kTempSuffix) || keep.contains(name) || keepAllTemps) continue;
    files::removeFile(dir_ + "/" + name);
    log::line("store: removed unfinished save " + name);
  }
}

StoreFolder::Settling StoreFolder::recoverJournal(const std::string& journal, const std::set<std::string>& listed,
                                                  std::set<std::string>& keep) {
  const std::string path = dir_ + "/" + journal;
  // Settled at a later start: the journal and its temps stay as they are, and
  // its stores read as unreadable this run rather than half old, half new.
  auto hold = [&](const std::string& why) {
    for (const std::string& name : storesOfJournal(journal)) held_.insert(name);
    log::line("store: paired save " + journal + " left as it is, retried at the next start: " + why);
  };
  std::string text, error;
  std::optional<std::vector<files::PendingRename>> renames;
  const files::Read read = files::readFile(path, text, error);
  // Only what it holds, read whole, can show it torn: a journal listed a
  // moment ago that will not open now shows nothing.
  if (read == files::Read::Failed || read == files::Read::Missing || read == files::Read::Damaged) {
    hold(read == files::Read::Failed || !error.empty() ? error : journal + " was listed but would not open");
    return Settling::JournalUnread;
  }
  if (read == files::Read::Ok) renames = files::parseJournal(text);
  if (!renames) {
    // Torn while being written: no store file was touched yet.
    files::removeFile(path);
    log::line("store: dropped unfinished paired save " + journal + ", old files kept");
    return Settling::Settled;
  }

  std::vector<const files::PendingRename*> pending;
  bool done = false, broken = false, unknown = false;
  for (const files::PendingRename& r : *renames) {
    Match m = matches(dir_, r.from, listed, r);
    if (m == Match::Yes) {
      pending.push_back(&r);
      continue;
    }
    if (m == Match::No) m = matches(dir_, r.to, listed, r);
    if (m == Match::Yes)
      done = true;
    else if (m == Match::No)
      broken = true;
    else
      unknown = true;
  }
  if (unknown) {
    for (const files::PendingRename& each : *renames) keep.insert(each.from);
    hold("a file of it could not be read");
    return Settling::Held;
  }
  if (broken) {
    files::removeFile(path);
    log::line(done ? "store: paired save " + journal + " cannot be finished, its stores may disagree"
                   : "store: dropped unfinished paired save " + journal + ", old files kept");
    return Settling::Settled;
  }
  for (const files::PendingRename* r : pending) {
    bool kept = false;
    const std::string to = dir_ + "/" + r->to;
    if (!files::keepBackup(to, to + ".bak", kept, error) || !files::renameFile(dir_ + "/" + r->from, to, error)) {
      for (const files::PendingRename& each : *renames) keep.insert(each.from);
      hold("cannot finish it: " + error);
      return Settling::Held;
    }
  }
  if (!files::syncFolder(dir_, error)) {
    log::line("store: paired save " + journal + " finished but not synced: " + error);
    return Settling::Settled;
  }
  files::removeFile(path);
  if (!pending.empty()) log::line("store: finished interrupted paired save " + journal);
  return Settling::Settled;
}

}  // namespace sv
