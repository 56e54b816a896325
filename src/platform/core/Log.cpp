#include "platform/core/Log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <ctime>
#include <mutex>
#include <string>
#include <vector>

namespace sv::log {
namespace {
std::mutex mutex;
FILE* file = nullptr;
std::string filePath;  // of the open file
bool quiet = false;
Capture* capture = nullptr;
bool keeping = false;
std::vector<std::string> kept;  // stamped lines waiting for the first file
constexpr std::size_t kKeptLines = 200;

// One run writes at most this much into the file, however long it plays and
// whatever goes wrong again and again; the rest goes to stderr only.
constexpr std::size_t kRunLimit = std::size_t{4} << 20;
std::size_t written = 0;
bool full = false;
// A line the same as the one before is counted, not written again.
std::string lastText;
std::size_t repeats = 0;

// "2026-05-04 17:03:09.250 ", local time: when each line happened.
std::string stamp() {
  timespec now{};
  ::clock_gettime(CLOCK_REALTIME, &now);
  tm local{};
  ::localtime_r(&now.tv_sec, &local);
  char text[40];
  const std::size_t n = std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
  std::snprintf(text + n, sizeof text - n, ".%03ld ", now.tv_nsec / 1000000);
  return text;
}

// Into the file, stamped, while the run has room left in it. Lock held.
void write(std::string_view text) {
  if (!file || full) return;
  std::string stamped = stamp();
  if (written + stamped.size() + text.size() + 1 > kRunLimit) {
    stamped +=
        "log: this run has written as much as one run may into this file; its further lines go to "
        "standard error only";
    full = true;
  } else {
    stamped += text;
  }
  stamped += '\n';
  written += stamped.size();
  std::fwrite(stamped.data(), 1, stamped.size(), file);
  std::fflush(file);
}

// How often the last line came again, once something else comes. Lock held.
void writeRepeats() {
  if (repeats == 0) return;
  const std::size_t times = repeats;
  repeats = 0;
  write(times == 1 ? std::string("(the line above once more)")
                   : "(the line above " + std::to_string(times) + " more times)");
}

// Ends writing to the open file, if any. Lock held.
void close() {
  writeRepeats();
  if (file) std::fclose(file);
  file = nullptr;
  filePath.clear();
  lastText.clear();
}
}  // namespace

void line(std::string_view text) {
  std::lock_guard lock(mutex);
  if (!quiet) std::fprintf(stderr, "%.*s\n", static_cast<int>(text.size()), text.data());
  if (file) {
    if (!lastText.empty() && text == lastText) {
      ++repeats;
    } else {
      writeRepeats();
      write(text);
      lastText = text;
    }
  } else if (keeping && kept.size() < kKeptLines) {
    kept.push_back(stamp() + std::string(text));
  }
  for (Capture* c = capture; c; c = c->previous_) {
    c->text_.append(text);
    c->text_.push_back('\n');
  }
}

void openFile(const std::string& path) {
  std::lock_guard lock(mutex);
  close();
  written = 0;
  full = false;
  std::vector<std::string> early;  // kept for this file, and for no later one
  early.swap(kept);
  keeping = false;
  // Only a regular file of our own: a link planted in the data folder must not
  // make the log write somewhere else, nor a pipe stall every line.
  const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
  if (fd < 0) return;
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return;
  }
  file = ::fdopen(fd, "a");
  if (!file) {
    ::close(fd);
    return;
  }
  filePath = path;
  for (const std::string& k : early) {
    std::fprintf(file, "%s\n", k.c_str());
    written += k.size() + 1;
  }
  std::fflush(file);
}

std::string previousFile(const std::string& path) {
  const std::string ext = ".log";
  const bool log = path.size() > ext.size() && path.compare(path.size() - ext.size(), ext.size(), ext) == 0;
  return (log ? path.substr(0, path.size() - ext.size()) : path) + ".previous.log";
}

void startFile(const std::string& path) {
  const std::string previous = previousFile(path);
  struct stat st {};
  if (::lstat(path.c_str(), &st) == 0) {
    if (S_ISDIR(st.st_mode)) {
      // A folder at the log's name is not ours to move; an empty one gives
      // way, one with something in it leaves this run without a log file.
      if (::rmdir(path.c_str()) != 0)
        line("log: " + path + " is a folder with something in it; this run logs to standard error only");
    } else if (std::rename(path.c_str(), previous.c_str()) != 0) {
      // The rename moves whatever stands at the name, a planted link included,
      // never what it points at. Something at the older log's name that will
      // not be replaced: an empty folder gives way; otherwise the run before
      // is dropped, so that the log still holds no more than two runs.
      if (::lstat(previous.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) ::rmdir(previous.c_str());
      if (std::rename(path.c_str(), previous.c_str()) != 0) ::unlink(path.c_str());
    }
  }
  openFile(path);
}

void keepUntilFileOpens() {
  std::lock_guard lock(mutex);
  keeping = true;
}

void closeFile() {
  std::lock_guard lock(mutex);
  close();
}

void closeFileWithin(const std::string& dir) {
  std::lock_guard lock(mutex);
  if (!dir.empty() && filePath.size() > dir.size() && filePath.compare(0, dir.size(), dir) == 0 &&
      filePath[dir.size()] == '/')
    close();
}

void setQuiet(bool q) {
  std::lock_guard lock(mutex);
  quiet = q;
}

Capture::Capture() {
  std::lock_guard lock(mutex);
  previous_ = capture;
  capture = this;
}

Capture::~Capture() {
  std::lock_guard lock(mutex);
  // Captures nest like scopes; unlink wherever this one sits.
  for (Capture** p = &capture; *p; p = &(*p)->previous_) {
    if (*p == this) {
      *p = previous_;
      break;
    }
  }
}

}  // namespace sv::log
