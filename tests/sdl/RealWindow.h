#pragma once
// The real game binary in a real window: a virtual X display of the test's own
// (no window manager, so nothing honours or answers for the game), the game
// started on it, and a small X client that looks at the window, presses keys
// and the pointer through XTest and sends the window manager's close request.
//
// A test waits on what the game itself reports, never on the picture holding
// still: a game stopped or starved of the processor shows a still picture
// too. The game logs "screen: <name>; ..." each time another screen has
// input and has come to rest (engine/ScreenReport.cpp); GameOnDisplay reads
// those lines in order, each wait with a deadline a busy machine meets.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/picture/Picture.h"

namespace sv::real_window {

using Clock = std::chrono::steady_clock;

// Long enough for a start-up or a load on a machine whose every core is busy.
inline constexpr int kDeadlineMs = 90000;

// Polls `done` every 50 ms for up to `ms`.
inline bool waitFor(const std::function<bool()>& done, int ms) {
  const auto end = Clock::now() + std::chrono::milliseconds(ms);
  while (Clock::now() < end) {
    if (done()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return done();
}

// A child process, ended by its id when the test is done with it.
class Child {
 public:
  Child() = default;
  Child(const std::vector<std::string>& argv, const std::vector<std::string>& env, const std::string& output) {
    pid_ = ::fork();
    if (pid_ != 0) return;
    // A test that dies leaves no display server or game behind.
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    const int out = ::open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (out >= 0) {
      ::dup2(out, 1);
      ::dup2(out, 2);
    }
    for (const std::string& e : env) ::putenv(const_cast<char*>(e.c_str()));
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    ::execv(args[0], args.data());
    ::_exit(127);
  }
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;
  ~Child() { stop(); }

  bool started() const { return pid_ > 0; }
  bool running() {
    if (pid_ <= 0 || code_) return false;
    int status = 0;
    if (::waitpid(pid_, &status, WNOHANG) == pid_) {
      code_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
      return false;
    }
    return true;
  }
  // The exit code once it has ended within `ms`, else nothing.
  std::optional<int> exitWithin(int ms) {
    waitFor([&] { return !running(); }, ms);
    return code_;
  }
  void stop() {
    if (pid_ > 0 && running()) {
      ::kill(pid_, SIGKILL);
      int status = 0;
      ::waitpid(pid_, &status, 0);
      code_ = 128 + SIGKILL;
    }
  }

 private:
  pid_t pid_ = -1;
  std::optional<int> code_;
};

// Xvfb on a display number it picks itself, with one screen of the given size.
class VirtualDisplay {
 public:
  VirtualDisplay(int width, int height, const std::filesystem::path& dir) {
    int fds[2];
    if (::pipe(fds) != 0) return;
    const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
    server_ = std::make_unique<Child>(std::vector<std::string>{"/usr/bin/Xvfb", "-displayfd", std::to_string(fds[1]),
                                                               "-screen", "0", screen, "-nolisten", "tcp"},
                                      std::vector<std::string>{}, (dir / "xvfb.log").string());
    ::close(fds[1]);
    std::string number;
    char c = 0;
    while (::read(fds[0], &c, 1) == 1 && c != '\n') number += c;
    ::close(fds[0]);
    if (number.empty()) return;
    name_ = ":" + number;
    display_ = XOpenDisplay(name_.c_str());
    // A window that went away (the game quit) is an answer, not a reason to end the test.
    XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
  }
  VirtualDisplay(const VirtualDisplay&) = delete;
  VirtualDisplay& operator=(const VirtualDisplay&) = delete;
  ~VirtualDisplay() {
    if (display_) XCloseDisplay(display_);
  }

  bool ok() const { return display_ != nullptr; }
  const std::string& name() const { return name_; }
  Display* x() const { return display_; }

 private:
  std::unique_ptr<Child> server_;
  std::string name_;
  Display* display_ = nullptr;
};

// A top-level window by its title, or 0.
inline Window findWindow(Display* d, const std::string& title) {
  Window root = 0, parent = 0, *children = nullptr;
  unsigned int n = 0;
  Window found = 0;
  if (!XQueryTree(d, DefaultRootWindow(d), &root, &parent, &children, &n)) return 0;
  for (unsigned int i = 0; i < n && !found; ++i) {
    char* name = nullptr;
    XWindowAttributes a{};
    if (XGetWindowAttributes(d, children[i], &a) && a.map_state == IsViewable && XFetchName(d, children[i], &name) &&
        name) {
      if (title == name) found = children[i];
      XFree(name);
    }
  }
  if (children) XFree(children);
  return found;
}

// Every top-level window shown on the display from its making on, in the
// order shown, read over a connection of its own.
class ShownWindows {
 public:
  explicit ShownWindows(const VirtualDisplay& display) : x_(XOpenDisplay(display.name().c_str())) {
    if (!x_) return;
    XSelectInput(x_, DefaultRootWindow(x_), SubstructureNotifyMask);
    XSync(x_, False);
  }
  ShownWindows(const ShownWindows&) = delete;
  ShownWindows& operator=(const ShownWindows&) = delete;
  ~ShownWindows() {
    if (x_) XCloseDisplay(x_);
  }
  bool ok() const { return x_ != nullptr; }
  // Those shown so far, each once.
  const std::vector<Window>& shown() {
    while (x_ && XPending(x_) > 0) {
      XEvent e;
      XNextEvent(x_, &e);
      if (e.type == MapNotify && e.xmap.event == DefaultRootWindow(x_) &&
          std::find(shown_.begin(), shown_.end(), e.xmap.window) == shown_.end())
        shown_.push_back(e.xmap.window);
    }
    return shown_;
  }

 private:
  Display* x_ = nullptr;
  std::vector<Window> shown_;
};

struct Geometry {
  int x = 0, y = 0, width = 0, height = 0;
};

inline Geometry geometryOf(Display* d, Window w) {
  XWindowAttributes a{};
  Geometry g;
  if (!XGetWindowAttributes(d, w, &a)) return g;
  Window child = 0;
  XTranslateCoordinates(d, w, DefaultRootWindow(d), 0, 0, &g.x, &g.y, &child);
  g.width = a.width;
  g.height = a.height;
  return g;
}

// What the window shows, as a picture (opaque).
inline Picture grab(Display* d, Window w) {
  const Geometry g = geometryOf(d, w);
  Picture out;
  if (g.width <= 0 || g.height <= 0) return out;
  XImage* image =
      XGetImage(d, w, 0, 0, static_cast<unsigned>(g.width), static_cast<unsigned>(g.height), AllPlanes, ZPixmap);
  if (!image) return out;
  out = Picture(g.width, g.height, false);
  for (int y = 0; y < g.height; ++y)
    for (int x = 0; x < g.width; ++x)
      out.setPixel(x, y, 0xff000000u | static_cast<std::uint32_t>(XGetPixel(image, x, y) & 0xffffff));
  XDestroyImage(image);
  return out;
}

// Share of the pixels in the rectangle that differ between two pictures of one size.
inline double changedShare(const Picture& a, const Picture& b, int x0, int y0, int w, int h) {
  if (a.width() != b.width() || a.height() != b.height() || w <= 0 || h <= 0) return 1.0;
  long changed = 0;
  for (int y = y0; y < y0 + h; ++y)
    for (int x = x0; x < x0 + w; ++x)
      if (a.data()[y * a.width() + x] != b.data()[y * b.width() + x]) ++changed;
  return static_cast<double>(changed) / (static_cast<double>(w) * h);
}

// Share of the window that is not black: the preloader and the logo are mostly black, the menu is not.
inline double litShare(const Picture& p) {
  if (p.width() <= 0) return 0;
  long lit = 0;
  for (int n = 0; n < p.width() * p.height(); ++n)
    if ((p.data()[n] & 0xffffff) > 0x101010) ++lit;
  return static_cast<double>(lit) / (static_cast<double>(p.width()) * p.height());
}

inline void pressKey(Display* d, Window w, KeySym sym) {
  XSetInputFocus(d, w, RevertToParent, CurrentTime);
  const KeyCode code = XKeysymToKeycode(d, sym);
  XTestFakeKeyEvent(d, code, True, 0);
  XTestFakeKeyEvent(d, code, False, 30);
  XSync(d, False);
  std::this_thread::sleep_for(std::chrono::milliseconds(150));
}

// Keys pressed one after the other at once, as a quick hand does (Up and
// Enter together), then `pauseMs` for the game to take them.
inline void pressKeys(Display* d, Window w, std::initializer_list<KeySym> syms, int pauseMs = 30) {
  XSetInputFocus(d, w, RevertToParent, CurrentTime);
  for (const KeySym sym : syms) {
    const KeyCode code = XKeysymToKeycode(d, sym);
    XTestFakeKeyEvent(d, code, True, 0);
    XTestFakeKeyEvent(d, code, False, 0);
  }
  XSync(d, False);
  std::this_thread::sleep_for(std::chrono::milliseconds(pauseMs));
}

// A left click at a point of the screen.
inline void clickAt(Display* d, int rootX, int rootY) {
  XTestFakeMotionEvent(d, DefaultScreen(d), rootX, rootY, 0);
  XSync(d, False);
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  XTestFakeButtonEvent(d, 1, True, 0);
  XTestFakeButtonEvent(d, 1, False, 60);
  XSync(d, False);
  std::this_thread::sleep_for(std::chrono::milliseconds(150));
}

// What a window manager sends when the player closes the window.
inline void sendCloseRequest(Display* d, Window w) {
  XEvent e{};
  e.xclient.type = ClientMessage;
  e.xclient.window = w;
  e.xclient.message_type = XInternAtom(d, "WM_PROTOCOLS", False);
  e.xclient.format = 32;
  e.xclient.data.l[0] = static_cast<long>(XInternAtom(d, "WM_DELETE_WINDOW", False));
  e.xclient.data.l[1] = CurrentTime;
  XSendEvent(d, w, False, NoEventMask, &e);
  XSync(d, False);
}

// What the game in a window is started with besides its display: no sound
// device, and in a sanitized build no leak report at its end, since the
// window system's libraries (the bus, the X and GL drivers) keep memory to
// the end of the process. The game's own memory is checked by the tests that
// run it in process.
inline std::vector<std::string> windowGameEnvironment(const VirtualDisplay& display) {
  return {"DISPLAY=" + display.name(), "SDL_AUDIODRIVER=dummy", "ASAN_OPTIONS=detect_leaks=0:abort_on_error=1"};
}

// The game binary in a window on the display, over the built assets and a
// data folder of the test's. Ready once the start-up has reached the menu.
class GameOnDisplay {
 public:
  GameOnDisplay(const VirtualDisplay& display, const std::filesystem::path& dir,
                const std::vector<std::string>& extraArgs = {})
      : display_(display), log_(dir / "game.log") {
    std::vector<std::string> args{SOLVANE_BINARY, "--assets", SOLVANE_ASSETS, "--data-dir", (dir / "data").string(),
                                  "--seed",       "3"};
    args.insert(args.end(), extraArgs.begin(), extraArgs.end());
    process_ = std::make_unique<Child>(args, windowGameEnvironment(display), log_.string());
  }

  // The window is up and the menu has slid in.
  bool waitForMenu() {
    if (!process_->started()) return false;
    if (!waitFor([&] { return (window_ = findWindow(display_.x(), "Solvane")) != 0; }, kDeadlineMs)) return false;
    return !waitForScreen("main menu").empty();
  }

  // The next screen the game reports after the last one taken ("dashboard;
  // area 201 at (14, 34); 10:05 day 3; ..."), or "" when none came by the
  // deadline or the game ended.
  std::string nextScreen(int ms = kDeadlineMs) {
    std::string found;
    waitFor(
        [&] {
          const bool ended = !process_->running();
          const std::vector<std::string> all = screens();
          if (all.size() > taken_) found = all[taken_++];
          return !found.empty() || ended;
        },
        ms);
    return found;
  }
  // Screens are taken until one whose report starts with `name`; the report, or "".
  std::string waitForScreen(const std::string& name, int ms = kDeadlineMs) {
    const auto end = Clock::now() + std::chrono::milliseconds(ms);
    for (;;) {
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now()).count();
      const std::string screen = left > 0 ? nextScreen(static_cast<int>(left)) : std::string();
      if (screen.empty() || screen.rfind(name, 0) == 0) return screen;
    }
  }
  // From the main menu, the menu's Load (Right from New game, Resume being
  // hidden) and the lit slot: the dashboard's report once the game stands
  // there, or "" when a screen did not come.
  std::string loadFromMenu() {
    pressKey(display_.x(), window_, XK_Right);
    pressKey(display_.x(), window_, XK_Return);
    if (nextScreen().rfind("load", 0) != 0) return {};
    pressKey(display_.x(), window_, XK_Return);
    return waitForScreen("dashboard");
  }
  // Every screen reported so far, taken or not.
  std::vector<std::string> screens() const {
    std::vector<std::string> out;
    std::istringstream in(log());
    const std::string mark = "screen: ";
    for (std::string line; std::getline(in, line);)
      if (line.rfind(mark, 0) == 0 && !in.eof()) out.push_back(line.substr(mark.size()));
    return out;
  }

  Child& process() { return *process_; }
  Window window() const { return window_; }
  std::string log() const {
    std::ifstream in(log_);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }

 private:
  const VirtualDisplay& display_;
  std::filesystem::path log_;
  std::unique_ptr<Child> process_;
  Window window_ = 0;
  std::size_t taken_ = 0;
};

// One field of a screen report ("10:05 day 3", "energy 820"), by what it starts with; "" if absent.
inline std::string reportField(const std::string& report, const std::string& starts) {
  std::istringstream in(report);
  for (std::string field; std::getline(in, field, ';');) {
    const std::size_t from = field.find_first_not_of(' ');
    if (from != std::string::npos && field.compare(from, starts.size(), starts) == 0) return field.substr(from);
  }
  return {};
}

// Where the shots of a run are kept for a person to look at.
inline std::filesystem::path shotPath(const std::string& name) {
  const char* dir = std::getenv("SOLVANE_SHOTS");
  return (dir ? std::filesystem::path(dir) : std::filesystem::temp_directory_path()) / name;
}

}  // namespace sv::real_window
