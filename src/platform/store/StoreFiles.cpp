/*
 * Does the disk steps that a store's save, load and recovery are built from, and can make each
 * step fail on request. A paired save calls writeFile for both temps, then writes the journal and
 * calls syncFolder, keepBackup and renameFile. That order matters, because each step counts on the
 * one before being on disk. Failures return as a false or a Read value with an error text, and
 * fail() also notes the errno per thread for firstFailure(). Before the real system call, a step
 * asks the hook and any injected fault, which are shared between threads under two mutexes.
 */
#include "platform/store/StoreFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>

namespace sv::store_files {
namespace {

// Negative is off, zero fails every later folder sync, and a positive count drops by one per sync
// until it reaches zero.
std::atomic<int> syncsBeforeFailing{-1};

std::mutex stepHookMutex;
std::shared_ptr<const StepHook> stepHook;
// Lets a run without a hook skip the mutex at every step.
std::atomic<bool> stepHooked{false};

// True, with errno set, when the tests' hook fails this step.
bool hookFails(Step step, const std::string& path) {
  if (!stepHooked) return false;
  // The hook is called on this copy after the lock is released, so it may itself call setStepHook
  // without deadlock, and it stays alive if another thread replaces it meanwhile.
  std::shared_ptr<const StepHook> hook;
  {
    const std::lock_guard lock(stepHookMutex);
    hook = stepHook;
  }
  const int e = hook && *hook ? (*hook)(step, path) : 0;
  if (e != 0) errno = e;
  return e != 0;
}

template <class Kind>
struct Fault {
  int times = 0;
  int error = 0;
  Kind step{};
};
using InjectedRead = Fault<ReadStep>;
using InjectedWrite = Fault<WriteStep>;
std::mutex faultsMutex;
std::map<std::string, InjectedRead> readFaults;    // by file name
std::map<std::string, InjectedWrite> writeFaults;  // by file name

// The fault injected for this use of `path`, counted off; null when none.
template <class Kind>
std::optional<Fault<Kind>> takeFault(std::map<std::string, Fault<Kind>>& faults, const std::string& path) {
  const std::lock_guard lock(faultsMutex);
  if (faults.empty()) return std::nullopt;
  // Faults are keyed by the last part of the path: one set for "Profile.json" also strikes
  // "saves/Profile.json".
  const auto slash = path.rfind('/');
  const auto it = faults.find(slash == std::string::npos ? path : path.substr(slash + 1));
  if (it == faults.end()) return std::nullopt;
  // Copied before the count drops, since the erase below destroys the entry. With times 2, the
  // first use leaves 1 and the second erases it.
  const Fault<Kind> fault = it->second;
  if (--it->second.times <= 0) faults.erase(it);
  return fault;
}

template <class Kind>
void setFault(std::map<std::string, Fault<Kind>>& faults, const std::string& fileName, int times, int error,
              Kind step) {
  const std::lock_guard lock(faultsMutex);
  if (times <= 0)
    faults.erase(fileName);
  else
    faults[fileName] = {times, error, step};
}

// The game thread's saves each ask what stopped them; a worker's own steps
// must not answer for them.
thread_local int firstErrno = 0;

// Reads errno, so it must run straight after the failed step, before a close can change it. The
// first errno stays until clearFailure(), so later failures during clean-up do not hide the cause.
bool fail(std::string& error, std::string_view what, const std::string& path) {
  if (firstErrno == 0) firstErrno = errno;
  error = std::string(what) + " " + path + ": " + std::strerror(errno);
  return false;
}

// The step `step` of a write of `path` as the injected fault has it: false
// with errno set when it is to fail.
bool passes(const std::optional<InjectedWrite>& fault, WriteStep step) {
  if (!fault || fault->step != step) return true;
  errno = fault->error;
  return false;
}

bool closeChecked(int fd, std::string& error, const std::string& path) {
  // The descriptor is closed even when the hook fails the step, or it would leak; errno is put
  // back because that close may change it.
  if (hookFails(Step::Close, path)) {
    const int e = errno;
    ::close(fd);
    errno = e;
    return fail(error, "close", path);
  }
  if (::close(fd) != 0) return fail(error, "close", path);
  return true;
}

// A plain file name inside the folder: nothing that could point elsewhere.
bool plainName(const std::string& name, std::string_view suffix) {
  // The size check refuses a bare suffix such as ".tmp", which names no store.
  return !name.empty() && name.find('/') == std::string::npos && name.find('\0') == std::string::npos && name != "." &&
         name != ".." && name.ends_with(suffix) && name.size() > suffix.size();
}

}  // namespace

bool writeFile(const std::string& path, std::string_view data, std::string& error) {
  // A new file, never an old one reopened: an entry planted under this name
  // (a link out of the folder, a pipe) is removed, not written through.
  const std::optional<InjectedWrite> fault = takeFault(writeFaults, path);
  // A folder under this name passes here with EISDIR, and the exclusive create below then fails on
  // it.
  if (hookFails(Step::Remove, path) || (::unlink(path.c_str()) != 0 && errno != ENOENT && errno != EISDIR))
    return fail(error, "remove", path);
  const int fd = hookFails(Step::Create, path) || !passes(fault, WriteStep::Create)
                     ? -1
                     : ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd < 0) return fail(error, "create", path);
  // A write may take fewer bytes than asked, so the part written is cut off and the rest tried
  // again. Empty data skips the loop and leaves an empty file.
  while (!data.empty()) {
    const ssize_t n =
        hookFails(Step::Write, path) || !passes(fault, WriteStep::Write) ? -1 : ::write(fd, data.data(), data.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      fail(error, "write", path);
      ::close(fd);
      return false;
    }
    data.remove_prefix(static_cast<std::size_t>(n));
  }
  // The content must be on disk before the caller renames this file or names it in a journal;
  // otherwise a crash could leave the final name on a torn file.
  if (hookFails(Step::FileSync, path) || !passes(fault, WriteStep::Sync) || ::fsync(fd) != 0) {
    fail(error, "fsync", path);
    ::close(fd);
    return false;
  }
  return closeChecked(fd, error, path);
}

Read readFile(const std::string& path, std::string& data, std::string& error) {
  data.clear();
  const std::optional<InjectedRead> fault = takeFault(readFaults, path);
  // No blocking open: a pipe planted as a store must not hang the start.
  int fd = -1;
  if (fault && fault->step == ReadStep::Open)
    errno = fault->error;
  else if (!hookFails(Step::Open, path))
    fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
  if (fd < 0) {
    // Missing leaves `error` untouched and records no errno: recovery tests for an empty text to
    // word its own log line.
    if (errno == ENOENT || errno == ENOTDIR) return Read::Missing;
    fail(error, "open", path);
    // O_NOFOLLOW answers a link at the last part of the path with ELOOP.
    return errno == ELOOP ? Read::Damaged : Read::Failed;
  }
  struct stat st {};
  // Asks the open descriptor, not the path, so the file checked is the one read even if the name
  // is swapped.
  if (::fstat(fd, &st) != 0) {
    fail(error, "stat", path);
    ::close(fd);
    return Read::Failed;
  }
  if (!S_ISREG(st.st_mode)) {
    error = path + " is not a regular file";
    ::close(fd);
    return Read::Damaged;
  }
  if (static_cast<std::uint64_t>(st.st_size) > kMaxStoreBytes) {
    error = path + " is larger than a store can be";
    ::close(fd);
    return Read::TooLarge;
  }
  const auto size = static_cast<std::size_t>(st.st_size);
  // One byte more than the size is asked for, to notice a file that grew. For size 10 it stops at
  // 11, and 11 bytes fail the check below; a Short fault stops at 5.
  const std::size_t stopAt = fault && fault->step == ReadStep::Short ? size / 2 : size + 1;
  char buffer[1 << 16];
  for (bool first = true; data.size() < stopAt; first = false) {
    ssize_t n = -1;
    if (first && fault && fault->step == ReadStep::Read)
      errno = fault->error;
    else if (!hookFails(Step::Read, path))
      n = ::read(fd, buffer, std::min(sizeof buffer, stopAt - data.size()));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      fail(error, "read", path);
      ::close(fd);
      return Read::Failed;
    }
    if (n == 0) break;
    data.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(fd);
  // Fewer bytes than the file has, or more: not a whole read of what it
  // holds, so it says nothing about it.
  if (data.size() != size) {
    error = "read " + path + ": " + std::to_string(data.size()) + " bytes where it has " + std::to_string(size);
    data.clear();
    return Read::Failed;
  }
  return Read::Ok;
}

void failFolderSyncsAfter(int successes) { syncsBeforeFailing = successes; }

void setStepHook(StepHook hook) {
  const std::lock_guard lock(stepHookMutex);
  stepHook = hook ? std::make_shared<const StepHook>(std::move(hook)) : nullptr;
  stepHooked = stepHook != nullptr;
}

void failReadsOf(const std::string& fileName, int times, int error, ReadStep step) {
  setFault(readFaults, fileName, times, error, step);
}

void clearReadFaults() {
  const std::lock_guard lock(faultsMutex);
  readFaults.clear();
}

void failWritesOf(const std::string& fileName, int times, int error, WriteStep step) {
  setFault(writeFaults, fileName, times, error, step);
}

void clearWriteFaults() {
  const std::lock_guard lock(faultsMutex);
  writeFaults.clear();
}

int firstFailure() { return firstErrno; }

void clearFailure() { firstErrno = 0; }

bool syncFolder(const std::string& dir, std::string& error) {
  // This failure sets no errno, so when nothing failed before it lastWriteFault() answers Other.
  if (syncsBeforeFailing == 0) {
    error = "fsync folder " + dir + ": failure injected";
    return false;
  }
  if (syncsBeforeFailing > 0) --syncsBeforeFailing;
  // Renames are only durable once the folder itself is on disk.
  const int fd = hookFails(Step::FolderSync, dir) ? -1 : ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return fail(error, "open folder", dir);
  if (::fsync(fd) != 0) {
    fail(error, "fsync folder", dir);
    ::close(fd);
    return false;
  }
  return closeChecked(fd, error, dir);
}

// The old backup goes first because link() will not replace a name. Afterwards both names share
// one file, which is sound only because writeFile never writes into an existing file and a rename
// swaps just the name.
bool keepBackup(const std::string& path, const std::string& backup, bool& kept, std::string& error) {
  kept = false;
  if (hookFails(Step::Remove, backup) || (::unlink(backup.c_str()) != 0 && errno != ENOENT))
    return fail(error, "remove", backup);
  if (!hookFails(Step::Link, backup) && ::link(path.c_str(), backup.c_str()) == 0) {
    kept = true;
    return true;
  }
  // `kept` stays false here, which tells commitPair to undo by removing the new file instead of
  // renaming a backup into place.
  if (errno == ENOENT) return true;  // first save: nothing to keep
  // Some file systems have no hard links; a copy does the same job.
  std::string data;
  if (readFile(path, data, error) != Read::Ok) return false;
  if (!writeFile(backup, data, error)) return false;
  kept = true;
  return true;
}

// The rename replaces `to` in one step, so a reader finds the old file or the new one. It is
// durable only after syncFolder.
bool renameFile(const std::string& from, const std::string& to, std::string& error) {
  if (hookFails(Step::Rename, from) || ::rename(from.c_str(), to.c_str()) != 0)
    return fail(error, "rename", from + " to " + to);
  return true;
}

// Records no errno, so removing temps after a failed save leaves firstFailure() as it was.
bool removeFile(const std::string& path) {
  if (hookFails(Step::Remove, path)) return false;
  return ::unlink(path.c_str()) == 0 || errno == ENOENT;
}

// lstat looks at the entry itself, so a link whose target is gone still counts as there.
bool exists(const std::string& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0;
}

bool isRegularFile(const std::string& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::uint64_t contentHash(std::string_view data) {
  // FNV-1a: enough to tell a finished temp file from a stale or torn one.
  std::uint64_t h = 0xcbf29ce484222325ULL;
  for (const char c : data) {
    // Without the cast a byte from 0x80 up could be sign-extended where char is signed, and change
    // the upper bits too.
    h ^= static_cast<unsigned char>(c);
    h *= 0x100000001b3ULL;
  }
  return h;
}

// For a store A the entry goes from "A.json.pair.tmp" to "A.json", with the size and hash of the
// temp's text.
std::string journalText(const std::vector<PendingRename>& renames) {
  nlohmann::json list = nlohmann::json::array();
  for (const PendingRename& r : renames)
    list.push_back({{"from", r.from}, {"to", r.to}, {"size", r.size}, {"hash", r.hash}});
  return nlohmann::json{{"format", 1}, {"renames", list}}.dump() + "\n";
}

std::optional<std::vector<PendingRename>> parseJournal(std::string_view text) {
  // Parsing without exceptions turns torn text into a value that is no object, so it ends as
  // nullopt, and recoverJournal drops that journal.
  const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
  if (!j.is_object() || !j.contains("format") || j["format"] != 1 || !j.contains("renames") ||
      !j["renames"].is_array() || j["renames"].empty())
    return std::nullopt;
  std::vector<PendingRename> renames;
  for (const nlohmann::json& r : j["renames"]) {
    if (!r.is_object()) return std::nullopt;
    const auto from = r.find("from"), to = r.find("to"), size = r.find("size"), hash = r.find("hash");
    if (from == r.end() || to == r.end() || size == r.end() || hash == r.end() || !from->is_string() ||
        !to->is_string() || !size->is_number_unsigned() || !hash->is_number_unsigned())
      return std::nullopt;
    PendingRename p{from->get<std::string>(), to->get<std::string>(), size->get<std::uint64_t>(),
                    hash->get<std::uint64_t>()};
    // Recovery joins these names to the folder and renames them, so "../x.tmp" or a target like
    // "A.json.bak" must not pass. One bad entry refuses the whole journal, as half a pair must not
    // be finished.
    if (!plainName(p.from, kTempSuffix) || !plainName(p.to, ".json")) return std::nullopt;
    renames.push_back(std::move(p));
  }
  return renames;
}

}  // namespace sv::store_files
