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
bool quiet = false;
Capture* capture = nullptr;
bool keeping = false;
std::vector<std::string> kept;  // stamped lines waiting for the first file
constexpr std::size_t kKeptLines = 200;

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
}  // namespace

void line(std::string_view text) {
  std::lock_guard lock(mutex);
  if (!quiet) std::fprintf(stderr, "%.*s\n", static_cast<int>(text.size()), text.data());
  if (file) {
    const std::string when = stamp();
    std::fprintf(file, "%s%.*s\n", when.c_str(), static_cast<int>(text.size()), text.data());
    std::fflush(file);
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
  if (file) std::fclose(file);
  file = nullptr;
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
  for (const std::string& k : early) std::fprintf(file, "%s\n", k.c_str());
  std::fflush(file);
}

std::string previousFile(const std::string& path) {
  const std::string ext = ".log";
  const bool log = path.size() > ext.size() && path.compare(path.size() - ext.size(), ext.size(), ext) == 0;
  return (log ? path.substr(0, path.size() - ext.size()) : path) + ".previous.log";
}

void startFile(const std::string& path) {
  // The rename moves whatever stands at the name, a planted link included,
  // never what it points at; failing, the log goes on appending.
  std::rename(path.c_str(), previousFile(path).c_str());
  openFile(path);
}

void keepUntilFileOpens() {
  std::lock_guard lock(mutex);
  keeping = true;
}

void closeFile() {
  std::lock_guard lock(mutex);
  if (file) std::fclose(file);
  file = nullptr;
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
