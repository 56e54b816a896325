#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The file steps behind the stores, kept apart so the recovery tests can build
// the half-finished folders a crash leaves behind. Not for the game itself.
namespace sv::store_files {

// Every file a store named N uses inside its folder:
//   N.json            the current record
//   N.json.bak        the record before the last save
//   N.json.tmp        a single save in progress
//   N.json.pair.tmp   one half of a paired save in progress
//   A+B.commit        the journal of a paired save of A and B
//   N.damaged-K.json  a damaged record, kept for a human to look at
inline std::string storeFile(const std::string& name) { return name + ".json"; }
inline std::string backupFile(const std::string& name) { return name + ".json.bak"; }
inline std::string tempFile(const std::string& name) { return name + ".json.tmp"; }
inline std::string pairTempFile(const std::string& name) { return name + ".json.pair.tmp"; }
inline std::string journalFile(const std::string& a, const std::string& b) { return a + "+" + b + ".commit"; }
inline constexpr std::string_view kTempSuffix = ".tmp";
inline constexpr std::string_view kJournalSuffix = ".commit";

// The largest store a folder may hold; a larger file is damaged, not read.
inline constexpr std::size_t kMaxStoreBytes = 4u << 20;

// Each step returns false and fills `error` (for the log) when it fails.
// Writing first removes whatever stands at `path` and then creates a new
// file there, never following a link someone planted; whole, then fsync.
bool writeFile(const std::string& path, std::string_view data, std::string& error);
// Reading takes only a regular file of at most kMaxStoreBytes, not through a
// link: a link, a device, a pipe or a folder is Damaged, a larger file
// TooLarge (damaged by what it holds). Failed is a file that is there but
// could not be read whole (an I/O error, or fewer bytes than its size): it
// may read again later, so it is neither missing nor damaged.
enum class Read { Ok, Missing, Failed, Damaged, TooLarge };
Read readFile(const std::string& path, std::string& data, std::string& error);
// The tests' fault injection: the next `times` reads of the file named
// `fileName` (as "Profile.json", in any folder) fail with `error`, at its
// open or at its first read, as a disk that hiccups fails them, or (Short)
// stop at half the file as if it ended there; times 0 lets them work again.
// clearReadFaults() drops every one.
enum class ReadStep { Open, Read, Short };
void failReadsOf(const std::string& fileName, int times, int error, ReadStep step = ReadStep::Open);
void clearReadFaults();
// The tests' fault injection for writes: the next `times` writes of the file
// named `fileName` fail with `error` at the given step, as a full, read-only
// or failing disk fails them; times 0 lets them work again.
enum class WriteStep { Create, Write, Sync };
void failWritesOf(const std::string& fileName, int times, int error, WriteStep step = WriteStep::Create);
void clearWriteFaults();
// The errno of the first step that failed on this thread since
// clearFailure(), 0 when none did: what a save that gave up was refused by.
int firstFailure();
void clearFailure();
bool syncFolder(const std::string& dir, std::string& error);
// The tests' fault injection: after `successes` more folder syncs, every
// later one fails; -1 lets them all work again.
void failFolderSyncsAfter(int successes);
// The tests' way in at every step the stores take on the disk: the hook is
// called before each one with the step and its path, and a non-zero errno
// it returns makes that step fail with it, as the disk would. A test that
// kills the program at the n-th step does it here. Empty: no hook.
enum class Step { Remove, Create, Write, FileSync, Close, Open, Read, Link, Rename, FolderSync };
using StepHook = std::function<int(Step step, const std::string& path)>;
void setStepHook(StepHook hook);
// Keeps `path` as `backup` (a hard link, else a copy); `kept` is false when
// there was nothing to keep.
bool keepBackup(const std::string& path, const std::string& backup, bool& kept, std::string& error);
bool renameFile(const std::string& from, const std::string& to, std::string& error);
bool removeFile(const std::string& path);  // true when the file is gone, or never was
bool exists(const std::string& path);
// True for a regular file itself, not for a link to one.
bool isRegularFile(const std::string& path);

std::uint64_t contentHash(std::string_view data);

// One rename of a paired save, file names relative to the folder. Size and
// hash tell recovery whether the temp file is the one the journal promised.
struct PendingRename {
  std::string from;
  std::string to;
  std::uint64_t size = 0;
  std::uint64_t hash = 0;
};
std::string journalText(const std::vector<PendingRename>& renames);
// nullopt for anything that is not a whole, sane journal.
std::optional<std::vector<PendingRename>> parseJournal(std::string_view text);

}  // namespace sv::store_files
