#pragma once
#include <string>
#include <string_view>

namespace sv {

// The debug log: every line goes to stderr and, once a data folder is known, to
// solvane.log inside it. Tests can capture lines to assert on them.
namespace log {
void line(std::string_view text);
void openFile(const std::string& path);  // appends; closes any previous file
void closeFile();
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
