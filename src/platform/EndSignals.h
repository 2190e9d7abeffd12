#pragma once

#include <functional>

class QObject;

// The signals that ask a process to end, SIGTERM (the system's or the
// session's end, a plain kill), SIGINT (Ctrl+C where started from a
// terminal) and SIGHUP (that terminal closed), call End from the event loop
// instead of killing the program on the spot: it then ends as Exit ends it,
// with status 0 and nothing left on the screen. Once for the program; Owner
// holds the watch.
void EndOnSignals(QObject* Owner, std::function<void()> End);
