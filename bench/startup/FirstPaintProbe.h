#pragma once
// Reports when a window's first complete paint has reached the X server, then
// the resident set once the program has been idle for a moment, and ends the
// process. Both lines go to standard output:
//   first-paint-ns <CLOCK_MONOTONIC at that moment>
//   idle-rss-bytes <resident set size>
// The runner that started the process took CLOCK_MONOTONIC just before it, so
// the difference is exec to first paint. Shared by the program's bench build
// and the bare Qt floor, so that both are measured the same way.
class QWidget;

namespace quenlark::bench {

void ReportFirstPaintThenExit(QWidget& window);

}  // namespace quenlark::bench
