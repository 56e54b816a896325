#include "platform/core/EndSignals.h"

#include <signal.h>

#include <csignal>
#include <initializer_list>

namespace sv {
namespace {

volatile std::sig_atomic_t caught = 0;

void onEndSignal(int sig) { caught = sig; }

}  // namespace

void catchEndSignals() {
  struct sigaction action {};
  action.sa_handler = onEndSignal;
  sigemptyset(&action.sa_mask);
  // A read or write under way finishes as it would have: the run ends
  // between frames, never halfway through a save.
  action.sa_flags = SA_RESTART | SA_RESETHAND;
  for (const int sig : {SIGTERM, SIGINT, SIGHUP}) ::sigaction(sig, &action, nullptr);
}

int endSignal() { return caught; }

const char* endSignalName() {
  switch (caught) {
    case SIGTERM:
      return "SIGTERM";
    case SIGINT:
      return "SIGINT";
    case SIGHUP:
      return "SIGHUP";
    default:
      return "no signal";
  }
}

void endByCaughtSignal() {
  const int sig = caught;
  if (sig == 0) return;
  ::signal(sig, SIG_DFL);
  ::raise(sig);
}

}  // namespace sv
