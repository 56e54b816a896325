#include "sdl/SdlBackend.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>

#include "platform/core/EndSignals.h"
#include "platform/core/Log.h"
#include "platform/display/Keys.h"
#include "sdl/SdlSound.h"
// Last: it brings in the display server's headers and their macros.
#include <SDL_syswm.h>

namespace sv {

int gameKeyCode(int sym) {
  if (sym >= SDLK_a && sym <= SDLK_z) return 'A' + (sym - SDLK_a);
  if (sym >= SDLK_0 && sym <= SDLK_9) return '0' + (sym - SDLK_0);
  switch (sym) {
    case SDLK_BACKSPACE: return key::Backspace;
    case SDLK_TAB: return key::Tab;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return key::Enter;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT: return key::Shift;
    case SDLK_LCTRL:
    case SDLK_RCTRL: return key::Control;
    case SDLK_ESCAPE: return key::Escape;
    case SDLK_SPACE: return key::Space;
    case SDLK_PAGEUP: return key::PageUp;
    case SDLK_PAGEDOWN: return key::PageDown;
    case SDLK_END: return key::End;
    case SDLK_HOME: return key::Home;
    case SDLK_LEFT: return key::Left;
    case SDLK_UP: return key::Up;
    case SDLK_RIGHT: return key::Right;
    case SDLK_DOWN: return key::Down;
    case SDLK_DELETE: return key::Delete;
    case SDLK_F1: return key::F1;
    default: return -1;
  }
}

bool smoothStageScaling(int outputWidth, int outputHeight) {
  if (outputWidth <= 0 || outputHeight <= 0) return false;
  // The letterbox scale is the smaller of the two; a whole multiple maps
  // every stage pixel onto a square of screen pixels and stays sharp.
  const bool widthDecides = static_cast<long long>(outputWidth) * Stage::kHeight <=
                            static_cast<long long>(outputHeight) * Stage::kWidth;
  return widthDecides ? outputWidth % Stage::kWidth != 0 : outputHeight % Stage::kHeight != 0;
}

StageBox stageBox(int outputWidth, int outputHeight) {
  StageBox box;
  if (outputWidth <= 0 || outputHeight <= 0) return box;
  const double scale =
      std::min(static_cast<double>(outputWidth) / Stage::kWidth, static_cast<double>(outputHeight) / Stage::kHeight);
  box.width = std::min(outputWidth, static_cast<int>(Stage::kWidth * scale + 0.5));
  box.height = std::min(outputHeight, static_cast<int>(Stage::kHeight * scale + 0.5));
  box.x = (outputWidth - box.width) / 2;
  box.y = (outputHeight - box.height) / 2;
  return box;
}

bool stagePoint(int windowWidth, int windowHeight, int outputWidth, int outputHeight, double windowX, double windowY,
                double& stageX, double& stageY) {
  if (windowWidth <= 0 || windowHeight <= 0) return false;
  const StageBox box = stageBox(outputWidth, outputHeight);
  if (box.width <= 0 || box.height <= 0) return false;
  const double pixelX = windowX * outputWidth / windowWidth;
  const double pixelY = windowY * outputHeight / windowHeight;
  stageX = (pixelX - box.x) * Stage::kWidth / box.width;
  stageY = (pixelY - box.y) * Stage::kHeight / box.height;
  return true;
}

ScreenArea fittedWindow(const ScreenArea& usable, const WindowBorders& borders) {
  ScreenArea area{0, 0, Stage::kWidth, Stage::kHeight};
  const int roomWidth = usable.width - borders.left - borders.right;
  const int roomHeight = usable.height - borders.top - borders.bottom;
  if (usable.width <= 0 || usable.height <= 0 || roomWidth <= 0 || roomHeight <= 0) return area;
  area.width = std::min(area.width, roomWidth);
  area.height = std::min(area.height, roomHeight);
  area.x = usable.x + borders.left + (roomWidth - area.width) / 2;
  area.y = usable.y + borders.top + (roomHeight - area.height) / 2;
  return area;
}

void startWindowGame(Runtime& runtime, const ProgramOptions& options) {
  // The game applies the stored option as it starts; the flag wins for this run.
  startGame(runtime);
  if (options.fullScreen) runtime.setFullScreen(true);
}

namespace {

// The window's size as the display server holds it. After a full-screen
// request that nobody honoured (no window manager, a mode refused) SDL takes
// the window to be the size of the screen while it kept its own.
bool serverWindowSize(SDL_Window* window, int& width, int& height) {
#if defined(SDL_VIDEO_DRIVER_X11)
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11) {
    XWindowAttributes attributes;
    if (XGetWindowAttributes(info.info.x11.display, info.info.x11.window, &attributes)) {
      width = attributes.width;
      height = attributes.height;
      return true;
    }
  }
#else
  (void)window, (void)width, (void)height;
#endif
  return false;
}

// How many frames a full-screen request has to be honoured before the
// window is taken back to what it really is.
constexpr int kFullScreenGraceFrames = 90;

struct SdlSession {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* texture = nullptr;
  ~SdlSession() {
    if (texture) SDL_DestroyTexture(texture);
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    SDL_Quit();
  }
};

}  // namespace

int runWindow(const ProgramOptions& options) {
  // The window shows why it will not start (startGame); a terminal hears it too.
  const std::string assetsProblem = assetsFault(options.assetsDir);
  if (!assetsProblem.empty()) std::fprintf(stderr, "%s; not started\n", assetsProblem.c_str());
  // SIGTERM and SIGINT end the game (main catches them); left to SDL they
  // would become its quit event, which asks the player first.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    log::line(std::string("window: cannot start the video system: ") + SDL_GetError());
    return 1;
  }
  SdlSession sdl;
  // A screen smaller than the stage gets a window that fits it, the stage
  // scaled into it; a larger one gets the stage's own size, centred.
  const auto usableArea = [](int display) {
    SDL_Rect r{0, 0, 0, 0};
    if (SDL_GetDisplayUsableBounds(display, &r) != 0) return ScreenArea{};
    return ScreenArea{r.x, r.y, r.w, r.h};
  };
  const ScreenArea usable = usableArea(0);
  const ScreenArea first = fittedWindow(usable, {});
  const bool fits = first.width == Stage::kWidth && first.height == Stage::kHeight;
  const int openX = fits ? static_cast<int>(SDL_WINDOWPOS_CENTERED) : first.x;
  const int openY = fits ? static_cast<int>(SDL_WINDOWPOS_CENTERED) : first.y;
  // Hidden until the renderer is made: making it may put a new window in
  // place of this one, and a window shown before that would flash on the
  // desktop and be gone, taking a close the player gave it with it.
  sdl.window = SDL_CreateWindow("Solvane", openX, openY, first.width, first.height,
                                SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
  if (!sdl.window) {
    log::line(std::string("window: cannot open a window: ") + SDL_GetError());
    return 1;
  }
  sdl.renderer = SDL_CreateRenderer(sdl.window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!sdl.renderer) sdl.renderer = SDL_CreateRenderer(sdl.window, -1, SDL_RENDERER_SOFTWARE);
  if (!sdl.renderer) {
    log::line(std::string("window: no renderer: ") + SDL_GetError());
    return 1;
  }
  SDL_ShowWindow(sdl.window);
  // The window manager's frame is known once the window is shown: the frame
  // too has to stay inside the usable part.
  if (WindowBorders b; SDL_GetWindowBordersSize(sdl.window, &b.top, &b.left, &b.bottom, &b.right) == 0 &&
                       b.top + b.left + b.bottom + b.right > 0) {
    const int display = std::max(0, SDL_GetWindowDisplayIndex(sdl.window));
    const ScreenArea framed = fittedWindow(usableArea(display), b);
    if (framed.width != Stage::kWidth || framed.height != Stage::kHeight) {
      SDL_SetWindowSize(sdl.window, framed.width, framed.height);
      SDL_SetWindowPosition(sdl.window, framed.x, framed.y);
    }
  }
  sdl.texture = SDL_CreateTexture(sdl.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                  Stage::kWidth, Stage::kHeight);

  SteadyClock clock;
  const RuntimeOptions runtimeOptions = runtimeOptionsFor(options);
  Runtime runtime(clock, makeSdlSound(runtimeOptions.assetsDir + "/sounds"), runtimeOptions);
  int fullScreenChecks = 0;
  runtime.setFullScreen = [&sdl, &fullScreenChecks](bool on) {
    SDL_SetWindowFullscreen(sdl.window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    fullScreenChecks = on ? kFullScreenGraceFrames : 0;
  };
  runtime.openLink = [](const std::string& url) { SDL_OpenURL(url.c_str()); };
  startWindowGame(runtime, options);
  SDL_StartTextInput();

  // Smooth scaling for the desktop build, except at whole multiples of the
  // stage, where nearest keeps every pixel sharp.
  int scaledWidth = -1, scaledHeight = -1;
  const auto chooseScaling = [&] {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(sdl.renderer, &w, &h) != 0 || (w == scaledWidth && h == scaledHeight)) return;
    scaledWidth = w;
    scaledHeight = h;
    SDL_SetTextureScaleMode(sdl.texture, smoothStageScaling(w, h) ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
  };
  // Only a frame that differs from the last is uploaded and presented; the
  // window asks for the picture again when it was covered or resized.
  bool presentAgain = true;

  // The stage is drawn into the letterbox of the drawable the window really
  // has, and the pointer is mapped back through that same box.
  const auto toStage = [&sdl](double x, double y, double& sx, double& sy) {
    int ww = 0, wh = 0, ow = 0, oh = 0;
    SDL_GetWindowSize(sdl.window, &ww, &wh);
    if (SDL_GetRendererOutputSize(sdl.renderer, &ow, &oh) != 0) return false;
    return stagePoint(ww, wh, ow, oh, x, y, sx, sy);
  };
  // A full-screen request that the window never took is withdrawn: SDL
  // would draw and map the pointer for a screen the window does not cover.
  const auto checkFullScreen = [&] {
    if (fullScreenChecks <= 0) return;
    int sw = 0, sh = 0, rw = 0, rh = 0;
    SDL_GetWindowSize(sdl.window, &sw, &sh);
    if (!serverWindowSize(sdl.window, rw, rh) || (sw == rw && sh == rh)) {
      fullScreenChecks = 0;
      return;
    }
    if (--fullScreenChecks > 0) return;
    log::line("window: full screen was not granted (the window stayed " + std::to_string(rw) + " x " +
              std::to_string(rh) + "); playing in the window");
    SDL_SetWindowFullscreen(sdl.window, 0);
    SDL_SetWindowSize(sdl.window, rw, rh);
    presentAgain = true;
  };

  Stage& stage = *runtime.stage;
  std::uint64_t nextFrameTicks = SDL_GetPerformanceCounter();
  const double ticksPerMs = static_cast<double>(SDL_GetPerformanceFrequency()) / 1000.0;
  while (!runtime.quitRequested()) {
    if (endSignal()) {
      log::line(std::string("window: ") + endSignalName() + " came; the game ends");
      runtime.requestQuit();
      break;
    }
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
      switch (e.type) {
        // A close asks the game, which may ask the player first. With SDL's
        // signal handlers off, only the window's close brings this.
        case SDL_QUIT: runtime.requestClose(); break;
        case SDL_MOUSEMOTION:
          if (double x = 0, y = 0; toStage(e.motion.x, e.motion.y, x, y)) stage.pointerMove(x, y);
          break;
        case SDL_MOUSEBUTTONDOWN:
          if (double x = 0, y = 0; e.button.button == SDL_BUTTON_LEFT && toStage(e.button.x, e.button.y, x, y))
            stage.pointerDown(x, y);
          break;
        case SDL_MOUSEBUTTONUP:
          if (double x = 0, y = 0; e.button.button == SDL_BUTTON_LEFT && toStage(e.button.x, e.button.y, x, y))
            stage.pointerUp(x, y);
          break;
        case SDL_KEYDOWN:
          // The system's auto-repeat never reaches the game.
          if (!e.key.repeat) {
            if (int code = gameKeyCode(e.key.keysym.sym); code >= 0) stage.keyDown(code);
          }
          break;
        case SDL_KEYUP:
          if (int code = gameKeyCode(e.key.keysym.sym); code >= 0) stage.keyUp(code);
          break;
        case SDL_TEXTINPUT: stage.textInput(e.text.text); break;
        case SDL_WINDOWEVENT:
          if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) stage.focusLost();
          if (e.window.event == SDL_WINDOWEVENT_CLOSE) runtime.requestClose();
          if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
              e.window.event == SDL_WINDOWEVENT_SHOWN || e.window.event == SDL_WINDOWEVENT_RESTORED)
            presentAgain = true;
          break;
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET: presentAgain = true; break;
        default: break;
      }
    }
    checkFullScreen();
    runtime.frame();
    const Picture& frame = runtime.composite();
    if (runtime.frameChanged() || presentAgain) {
      chooseScaling();
      SDL_UpdateTexture(sdl.texture, nullptr, frame.data(), frame.width() * 4);
      SDL_SetRenderDrawColor(sdl.renderer, 0, 0, 0, 255);
      SDL_RenderClear(sdl.renderer);
      int ow = 0, oh = 0;
      SDL_GetRendererOutputSize(sdl.renderer, &ow, &oh);
      const StageBox box = stageBox(ow, oh);
      const SDL_Rect target{box.x, box.y, box.width, box.height};
      SDL_RenderCopy(sdl.renderer, sdl.texture, nullptr, &target);
      SDL_RenderPresent(sdl.renderer);
      presentAgain = false;
    }

    // Pace to the stage's frame rate: one game frame per displayed frame.
    const double frameTicks = 1000.0 / std::max(1, stage.frameRate()) * ticksPerMs;
    nextFrameTicks += static_cast<std::uint64_t>(frameTicks);
    const std::uint64_t now = SDL_GetPerformanceCounter();
    if (nextFrameTicks > now) {
      SDL_Delay(static_cast<Uint32>((nextFrameTicks - now) / ticksPerMs));
    } else if (now - nextFrameTicks > static_cast<std::uint64_t>(frameTicks * 4)) {
      nextFrameTicks = now;  // fell far behind (a stall): don't race to catch up
    }
  }
  SDL_StopTextInput();
  if (const int sig = endSignal()) return 128 + sig;
  return assetsProblem.empty() ? 0 : 1;
}

}  // namespace sv
