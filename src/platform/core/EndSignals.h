#pragma once

namespace sv {

// SIGTERM, SIGINT and SIGHUP (a logout, a shutdown, Ctrl-C in a terminal)
// ask the whole program to end, and nobody may be there to answer a question.
// Once caught, the run ends at its next frame as a quit does: the play time
// written, the data folder's lock released, the log closed and a folder made
// for the run removed. A second signal of the same kind ends the process at
// once, in case the run cannot.
void catchEndSignals();

// The signal that asked the program to end, or 0, and its name ("SIGTERM").
int endSignal();
const char* endSignalName();

// After the run is wound up: ends the process by the signal that asked for
// it, so whoever started it sees why it ended. Returns when there was none.
void endByCaughtSignal();

}  // namespace sv
