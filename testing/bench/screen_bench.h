#pragma once
// What the screen benchmarks share: a headless driver on a content folder
// with the display fonts, a screen opened to its composed frame, and that
// time set against reading the screen's files raw in the same run.

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "toolkit/driver.h"

namespace benchkit {

using Clock = std::chrono::steady_clock;
double seconds(Clock::duration d);

// The benchmark program's one driver, on the content folder, the stored
// forms and artwork taken from resourceRoot, the two display fonts added;
// made at the first call (later calls get the same driver and ignore the
// folders), setup then run in the program's turn. It is ended as the
// process exits, before the application it runs.
tk::TestDriver& driver(const std::string& contentDir, const std::string& resourceRoot,
                       const std::function<void()>& setup = {});

// Within a turn of the program: runs step and composes the desktop frame;
// returns the time that took.
double framed(const std::function<void()>& step);
// In one turn of the program: runs open and composes the desktop frame
// (the time returned), then runs after, untimed.
double timeToFrame(tk::TestDriver& driver, const std::function<void()>& open,
                   const std::function<void()>& after = {});
// Opens the screen by class name to its composed frame (the time returned)
// and releases it again.
double openAndPaint(tk::TestDriver& driver, const std::string& className);

// Reads the files whole, as bytes.
void rawRead(const std::vector<const char*>& files);

// Error boxes would stop the run: the content must open cleanly. False (the
// benchmark skipped, the boxes dismissed) when one came up.
bool noBoxes(benchmark::State& state, tk::TestDriver& driver);

// Each iteration runs timed (a time to a composed frame), then raw as the
// floor it is set against, timed here; reports raw_read_us and x_raw_read.
void measureAgainstRawRead(benchmark::State& state, tk::TestDriver& driver, const std::function<double()>& timed,
                           const std::function<void()>& raw);

}  // namespace benchkit
