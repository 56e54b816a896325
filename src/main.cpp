#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "app/Program.h"
#include "platform/core/EndSignals.h"
#include "platform/core/Log.h"
#ifdef SOLVANE_HAVE_SDL
#include "sdl/SdlBackend.h"
#endif

namespace {

// The built assets sit beside the program in the build folder; an installed
// copy can point elsewhere with --assets.
std::string defaultAssets(const char* argv0) {
  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::path exe = fs::canonical("/proc/self/exe", ec);
  const fs::path besides = (ec ? fs::path(argv0) : exe).parent_path().parent_path() / "assets";
  if (fs::is_directory(besides / "screens", ec)) return besides.string();
  return SOLVANE_DEFAULT_ASSETS;
}

}  // namespace

int main(int argc, char** argv) {
  // Before anything is made that the end of the run has to take away.
  sv::catchEndSignals();
  sv::ProgramOptions options;
  std::string error;
  if (!sv::parseProgramOptions(std::vector<std::string>(argv + 1, argv + argc), options, error)) {
    std::fprintf(stderr, "%s\n%s", error.c_str(), sv::programUsage().c_str());
    return 2;
  }
  if (options.help) {
    std::printf("%s", sv::programUsage().c_str());
    return 0;
  }
  if (options.assetsDir.empty()) options.assetsDir = defaultAssets(argv[0]);
#ifdef SOLVANE_HAVE_SDL
  const int code = options.headless ? sv::runHeadless(options) : sv::runWindow(options);
#else
  if (!options.headless) {
    std::fprintf(stderr, "this build has no window backend; use --headless\n");
    return 2;
  }
  const int code = sv::runHeadless(options);
#endif
  // The run is over: its lock is released and a folder made for it is gone.
  sv::log::closeFile();
  sv::endByCaughtSignal();
  return code;
}
