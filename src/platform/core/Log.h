#pragma once
#include <string>
#include <string_view>

namespace sv {

// The debug log: every line goes to stderr and, once a data folder is known, to
// solvane.log inside it, there with the wall-clock time before it. In the
// file a line that comes again at once is counted rather than repeated, and
// one run writes no more than a few MiB. Tests can capture lines to assert on
// them.
namespace log {
void line(std::string_view text);
void openFile(const std::string& path);  // appends; closes any previous file
// Opens a new log at `path` for this run; the last run's log is kept beside
// it as solvane.previous.log (for "solvane.log"), and any older one goes. So
// the log never holds more than two runs, whatever stands at either name: a
// file that cannot be kept as the older log is dropped instead. Only for the
// copy that holds the data folder: another copy appends to the running one's
// log instead.
void startFile(const std::string& path);
std::string previousFile(const std::string& path);
// Lines logged from now until a file is first opened are written into it
// then, so that what happened while the data folder was found is kept.
void keepUntilFileOpens();
void closeFile();
// Closes the file when it lies inside `dir` (a folder about to go).
void closeFileWithin(const std::string& dir);
void setQuiet(bool quiet);  // stop echoing to stderr (headless tests)

// Every line written while a capture is alive is also kept in it.
class Capture {
 public:
  Capture();
  ~Capture();
  Capture(const Capture&) = delete;
  Capture& operator=(const Capture&) = delete;
  const std::string& text() const { return text_; }
  bool contains(std::string_view needle) const { return text_.find(needle) != std::string::npos; }

 private:
  friend void line(std::string_view);
  std::string text_;
  Capture* previous_;
};
}  // namespace log

}  // namespace sv
