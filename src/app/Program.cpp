#include "app/Program.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <type_traits>
#include <variant>

#include "character/RecordFields.h"
#include "engine/SVGainwright.h"
#include "platform/core/EndSignals.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/display/DisplayObject.h"
#include "platform/runtime/Headless.h"
#include "platform/store/FolderLock.h"
#include "platform/text/TextField.h"
#include "world/TileMap.h"

namespace sv {

std::string programUsage() {
  return "usage: solvane [--headless] [--frames N] [--script FILE] [--screenshot FILE] [--seed S]\n"
         "               [--data-dir DIR] [--assets DIR] [--stats] [--checksum] [--fullscreen]\n";
}

bool parseProgramOptions(const std::vector<std::string>& args, ProgramOptions& out, std::string& error) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    auto value = [&](std::string& into) {
      if (i + 1 >= args.size()) {
        error = a + " needs a value";
        return false;
      }
      into = args[++i];
      return true;
    };
    auto number = [&](auto& into, long long lo) {
      std::string text;
      if (!value(text)) return false;
      try {
        std::size_t used = 0;
        const long long v = std::stoll(text, &used);
        if (used != text.size() || v < lo) throw std::invalid_argument(text);
        into = static_cast<std::remove_reference_t<decltype(into)>>(v);
      } catch (const std::exception&) {
        error = a + " needs a number, not '" + text + "'";
        return false;
      }
      return true;
    };
    if (a == "--headless") {
      out.headless = true;
    } else if (a == "--frames") {
      if (!number(out.frames, 0)) return false;
    } else if (a == "--script") {
      if (!value(out.script)) return false;
    } else if (a == "--screenshot") {
      if (!value(out.screenshot)) return false;
    } else if (a == "--seed") {
      if (!number(out.seed, 0)) return false;
      out.seeded = true;
    } else if (a == "--data-dir") {
      if (!value(out.dataDir)) return false;
    } else if (a == "--assets") {
      if (!value(out.assetsDir)) return false;
    } else if (a == "--stats") {
      out.stats = true;
    } else if (a == "--checksum") {
      out.checksum = true;
    } else if (a == "--fullscreen") {
      out.fullScreen = true;
    } else if (a == "--help" || a == "-h") {
      out.help = true;
    } else {
      error = "unknown option " + a;
      return false;
    }
  }
  return true;
}

RuntimeOptions runtimeOptionsFor(const ProgramOptions& options) {
  RuntimeOptions r;
  r.assetsDir = options.assetsDir;
  r.seed = options.seed;
  r.seeded = options.seeded;
  // A start over some other folder is refused before the data folder is
  // touched: it neither takes the lock nor pushes out the log of the last run.
  if (!assetsFault(r.assetsDir).empty()) return r;
  log::keepUntilFileOpens();
  const DataFolder folder = findDataFolder(options.dataDir);
  r.dataDir = folder.dir;
  r.temporaryDataDir = folder.temporary;
  if (r.dataDir.empty()) return r;
  std::unique_ptr<FolderLock> lock;
  std::string error;
  const FolderLock::Result locked = FolderLock::acquire(r.dataDir, lock, error);
  // Only the copy holding the folder begins a new log; another one adds its
  // lines to the log of the copy that runs.
  const std::string logFile = r.dataDir + "/solvane.log";
  if (locked == FolderLock::Result::Held)
    log::startFile(logFile);
  else
    log::openFile(logFile);
  switch (locked) {
    case FolderLock::Result::Held:
      r.folderLock = std::move(lock);
      break;
    case FolderLock::Result::Busy:
      r.otherCopyRunning = true;
      log::line("data folder " + r.dataDir + " is in use by another copy of the game; this one touches no store");
      break;
    case FolderLock::Result::Unavailable:
      // Without the lock a second copy could recover and save over this
      // one's games: better not to start at all. A folder that could not be
      // made is why it cannot be locked.
      r.lockFault = folder.error.empty() ? error : folder.error;
      log::line("data folder: cannot lock " + r.dataDir + " (" + error + "); not starting, this one touches no store");
      break;
  }
  return r;
}

std::string assetsFault(const std::string& dir) {
  namespace fs = std::filesystem;
  const std::string hint = " Start it with --assets and the assets folder of its build.";
  if (dir.empty()) return "No folder of the game's pictures, texts and sounds is given." + hint;
  std::error_code ec;
  const fs::file_status status = fs::status(dir, ec);
  if (status.type() == fs::file_type::not_found)
    return "The folder of the game's pictures, texts and sounds, " + dir + ", does not exist." + hint;
  if (ec)
    return "The folder of the game's pictures, texts and sounds, " + dir + ", cannot be read (" + ec.message() + ").";
  if (!fs::is_directory(status))
    return dir + " is not a folder, so it holds none of the game's pictures, texts and sounds." + hint;
  // Every build makes these five and fills them; a folder without one, or
  // with one that holds no file of its kind, is some other folder (or what is
  // left of one), where the game would show nothing at all. One file missing
  // is damage, which the game shows and names.
  const struct {
    const char* folder;
    const char* kind;
  } parts[] = {{"xml", ".xml"}, {"screens", ".xml"}, {"png", ".png"}, {"tmx", ".tmx"}, {"sounds", ".wav"}};
  for (const auto& part : parts)
    if (!fs::is_directory(fs::path(dir) / part.folder, ec))
      return dir + " is not the folder of the game's pictures, texts and sounds: it has no " + part.folder +
             " folder." + hint;
  for (const auto& part : parts) {
    const fs::path folder = fs::path(dir) / part.folder;
    bool filled = false;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end && !filled; it.increment(ec)) {
      std::error_code entry;  // a broken link in it is one file fewer, not a folder that cannot be read
      filled = it->path().extension() == part.kind && it->is_regular_file(entry);
    }
    if (ec)
      return "The folder of the game's pictures, texts and sounds, " + dir + ", cannot be read (" + ec.message() + ").";
    if (!filled)
      return dir + " is not the folder of the game's pictures, texts and sounds: its " + part.folder +
             " folder holds no " + part.kind + " file." + hint;
  }
  return {};
}

namespace {

constexpr const char* kOtherCopyTitle = "Solvane is already running";
constexpr const char* kOtherCopyText =
    "Another copy of the game is using your saved games. Only one copy can play at a time, so that no "
    "saved game is spoiled: carry on in the other window.";
constexpr const char* kCannotStartTitle = "Solvane cannot start";
constexpr const char* kCloseHint = "\n\nPress any key or click to close this one.";

// Why this copy will not start the game, if it will not: what the player
// reads on screen, and the line a headless run prints.
struct Refusal {
  std::string title, text, reason;
};

std::optional<Refusal> refusalFor(const Runtime& runtime) {
  const RuntimeOptions& o = runtime.options;
  // Without its own files the game would be a black screen that never starts.
  if (const std::string fault = assetsFault(o.assetsDir); !fault.empty())
    return Refusal{kCannotStartTitle, fault, fault};
  if (o.otherCopyRunning)
    return Refusal{kOtherCopyTitle, kOtherCopyText, "another copy of the game is using " + o.dataDir};
  if (!o.lockFault.empty())
    return Refusal{kCannotStartTitle,
                   "The folder of your saved games cannot be locked, so the game cannot make sure that no other "
                   "copy uses it at the same time. So that no saved game is spoiled, it will not start.\n(" +
                       o.lockFault + ")",
                   "cannot lock " + o.dataDir + " (" + o.lockFault + ")"};
  if (!runtime.stores.fault().empty() && runtime.stores.faultIsNotAFolder())
    return Refusal{kCannotStartTitle,
                   "The place of your saved games, " + o.dataDir +
                       "/stores, is a link or a file rather than a folder, so the game will not save through it. "
                       "Make it a plain folder again, then start the game.",
                   runtime.stores.fault()};
  if (!runtime.stores.fault().empty())
    return Refusal{kCannotStartTitle,
                   "The place of your saved games, " + o.dataDir +
                       "/stores, cannot be made or opened, so the game has nowhere to keep them. Check that the "
                       "folder can be written to, then start the game.\n(" +
                       runtime.stores.fault() + ")",
                   runtime.stores.fault()};
  return std::nullopt;
}

std::shared_ptr<TextField> noticeText(const char* name, const std::string& text, int size, bool bold, double x,
                                      double y, int width, int height) {
  auto field = std::make_shared<TextField>();
  field->name = name;
  field->x = x;
  field->y = y;
  field->width = width;
  field->height = height;
  TextStyle style;
  style.size = size;
  style.bold = bold;
  style.wrap = true;
  style.align = TextAlign::Center;
  field->setStyle(style);
  field->setText(text);
  return field;
}

// What a copy that will not start shows instead of the game: why, until the
// player closes it.
void showRefusal(Runtime& runtime, const Refusal& refusal) {
  auto backdrop = std::make_shared<Shape>();
  backdrop->name = "refusalNotice";
  backdrop->width = Stage::kWidth;
  backdrop->height = Stage::kHeight;
  backdrop->fillColor = 0xff125f78;
  auto panel = std::make_shared<Shape>();
  panel->width = 760;
  panel->height = 290;
  panel->x = (Stage::kWidth - panel->width) / 2.0;
  panel->y = (Stage::kHeight - panel->height) / 2.0;
  panel->fillColor = 0xf2f4efe4;
  panel->borderColor = 0xff1e2a3a;
  panel->borderWidth = 2;
  panel->cornerRadius = 16;
  backdrop->addChild(panel);
  backdrop->addChild(
      noticeText("refusalTitle", refusal.title, 28, true, panel->x + 40, panel->y + 36, panel->width - 80, 40));
  backdrop->addChild(noticeText("refusalText", refusal.text + kCloseHint, 18, false, panel->x + 40, panel->y + 96,
                                panel->width - 80, panel->height - 120));
  Runtime* r = &runtime;
  backdrop->addPointerListener(PointerEventType::Down, "closeRefusal", [r](const PointerEvent&) { r->requestQuit(); });
  runtime.stage->addKeyListener(KeyEventType::Down, "closeRefusal", [r](const KeyEvent&) { r->requestQuit(); });
  runtime.stage->addChild(backdrop);
}

}  // namespace

void startGame(Runtime& runtime) {
  if (const auto refusal = refusalFor(runtime)) {
    showRefusal(runtime, *refusal);
    return;
  }
  // The main game object is the root of the display tree: the stage keeps it
  // for the whole run, and its start-up runs from here on the stage's frames.
  auto game = std::make_shared<SVGainwright>(runtime);
  // However the run ends (the menu's exit, the window closed), the minutes
  // played so far are written; nothing else saves them between games.
  runtime.beforeQuit = [weak = std::weak_ptr<SVGainwright>(game)] {
    if (const auto g = weak.lock()) g->saveProfileData();
  };
  runtime.stage->addChildAt(game, 0);
}

namespace {

// FNV-1a over the bytes of each value, in a fixed order.
struct Digest {
  std::uint64_t h = 14695981039346656037ull;
  void bytes(const void* data, std::size_t n) {
    const auto* b = static_cast<const unsigned char*>(data);
    for (std::size_t k = 0; k < n; ++k) h = (h ^ b[k]) * 1099511628211ull;
  }
  void add(std::int64_t v) { bytes(&v, sizeof v); }
  void add(const std::string& s) {
    add(static_cast<std::int64_t>(s.size()));
    bytes(s.data(), s.size());
  }
};

template <class Record>
void addRecord(Digest& d, std::span<const FieldInfo<Record>> fields, const Record& record) {
  for (const FieldInfo<Record>& field : fields) {
    d.add(std::string(field.name));
    std::visit(
        [&](const auto& ref) {
          using T = std::decay_t<decltype(ref)>;
          if constexpr (std::is_same_v<T, const std::string*>) {
            d.add(*ref);
          } else if constexpr (std::is_same_v<T, const std::vector<std::int32_t>*>) {
            d.add(static_cast<std::int64_t>(ref->size()));
            for (const std::int32_t v : *ref) d.add(v);
          } else if constexpr (std::is_pointer_v<T>) {
            d.add(static_cast<std::int64_t>(*ref));
          } else {
            for (const auto v : ref) d.add(static_cast<std::int64_t>(v));
          }
        },
        field.cref(record));
  }
}

}  // namespace

std::uint64_t gameChecksum(Runtime& runtime) {
  const SVGainwright* game = nullptr;
  for (int n = 0; n < runtime.stage->numChildren() && !game; ++n)
    game = dynamic_cast<const SVGainwright*>(runtime.stage->childAt(n));
  if (!game || !game->myPlayer) return 0;
  Digest d;
  addRecord(d, playerFields(), *game->myPlayer);
  if (game->myItem) addRecord(d, itemFields(), *game->myItem);
  if (const TileMap* m = game->tileMap.get()) {
    for (const TileMap::Layer* layer : {&m->tileMapLayer1, &m->tileMapLayer2, &m->tileMapLayer3, &m->tileMapLayer4})
      for (const auto& row : *layer)
        for (const std::int32_t v : row) d.add(v);
    for (const TileMap::Slots* slots :
         {&m->creatureID, &m->creatureTileY, &m->creatureTileX, &m->direction, &m->action})
      for (const std::int32_t v : *slots) d.add(v);
  }
  return d.h;
}

int runHeadless(const ProgramOptions& options) {
  ManualClock clock;
  auto runtimeOptions = runtimeOptionsFor(options);
  Runtime runtime(clock, std::make_unique<HeadlessSound>(runtimeOptions.assetsDir + "/sounds"), runtimeOptions);
  HeadlessRunner runner(runtime, clock);
  runner.setMeasuring(options.stats);
  runner.stopWhen([] { return endSignal() != 0; });
  startGame(runtime);

  int code = 0;
  if (!options.script.empty()) {
    std::string error;
    if (!runner.runScriptFile(options.script, &error)) {
      std::fprintf(stderr, "%s\n", error.c_str());
      code = 1;
    }
  }
  if (const auto refusal = refusalFor(runtime)) {
    std::fprintf(stderr, "%s; not started\n", refusal->reason.c_str());
    code = 1;
  }
  const int frames = options.frames >= 0 ? options.frames : (options.script.empty() ? 120 : 0);
  for (int n = 0; n < frames && !runtime.quitRequested() && !runner.stopped(); ++n) runner.step(1);
  if (const int sig = endSignal()) {
    // Told to end: at once, as a closed window would, with nothing more to show.
    log::line(std::string("run: ") + endSignalName() + " came; the game ends");
    runtime.requestQuit();
    return 128 + sig;
  }
  if (!options.screenshot.empty() && !runner.screenshot(options.screenshot)) code = 1;
  // The end of a scripted session is the window closing.
  runtime.requestQuit();
  if (options.stats) {
    const auto s = runner.stats();
    std::printf("frames %zu  frame median %.3f ms  p99 %.3f ms  peak memory %ld KiB\n", s.frames, s.medianMs,
                s.p99Ms, s.peakMemoryKiB);
  }
  if (options.checksum) std::printf("checksum %016llx\n", static_cast<unsigned long long>(gameChecksum(runtime)));
  return code;
}

}  // namespace sv
