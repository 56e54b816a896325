#include "platform/core/Log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <mutex>

namespace sv::log {
namespace {
std::mutex mutex;
FILE* file = nullptr;
bool quiet = false;
Capture* capture = nullptr;
}  // namespace

void line(std::string_view text) {
  std::lock_guard lock(mutex);
  if (!quiet) std::fprintf(stderr, "%.*s\n", static_cast<int>(text.size()), text.data());
  if (file) {
    std::fprintf(file, "%.*s\n", static_cast<int>(text.size()), text.data());
    std::fflush(file);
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
  if (!file) ::close(fd);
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
