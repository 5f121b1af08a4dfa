// What the screen benchmarks share (see screen_bench.h).
#include "testing/bench/screen_bench.h"

#include <memory>

#include "shell/screens.h"
#include "toolkit/application.h"
#include "toolkit/files.h"
#include "toolkit/form.h"
#include "toolkit/text.h"

namespace benchkit {

// Turns a steady-clock span into fractional seconds; 1500 ms gives 1.5.
double seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

tk::TestDriver& driver(const std::string& contentDir, const std::string& resourceRoot,
                       const std::function<void()>& setup) {
  // Made whole before the static is set, so that it is destroyed before the
  // application its constructor started: its program thread must stop
  // before the application goes.
  static const std::unique_ptr<tk::TestDriver> driver = [&] {
    // The resource root is set before the driver is constructed, and the fonts are added only
    // after it exists.
    tk::setResourceRoot(resourceRoot);
    auto d = std::make_unique<tk::TestDriver>(contentDir);
    d->run([] {
      for (const char* f : {"rulo01.ttf", "rulo01b.ttf"}) tk::TextEngine::instance().addFontFile(tk::hostPath(f));
    });
    return d;
  }();
  // setup runs on every call, including the first, and always inside run.
  if (setup) driver->run(setup);
  return *driver;
}

double framed(const std::function<void()>& step) {
  const auto start = Clock::now();
  step();
  // Composing here puts the frame's painting inside the timed span, not only the work of step.
  tk::app().composeNow();
  return seconds(Clock::now() - start);
}

double timeToFrame(tk::TestDriver& driver, const std::function<void()>& open, const std::function<void()>& after) {
  double t = 0;
  driver.run([&] {
    t = framed(open);
    if (after) after();
  });
  return t;
}

double openAndPaint(tk::TestDriver& driver, const std::string& className) {
  return timeToFrame(
      driver, [&] { shell::openScreen(className); },
      [&] {
        // Every open form of that class is released, and this runs after the timed span, so the
        // next iteration opens the screen anew.
        for (tk::Form* f : tk::app().forms())
          if (f->className() == className) f->release();
      });
}

void rawRead(const std::vector<const char*>& files) {
  for (const char* f : files) {
    std::string bytes;
    tk::readWholeFile(f, bytes);
    // DoNotOptimize keeps the read bytes in use, so the compiler cannot drop the read.
    benchmark::DoNotOptimize(bytes.data());
  }
}

bool noBoxes(benchmark::State& state, tk::TestDriver& driver) {
  if (driver.boxes().empty()) return true;
  // The first box's text becomes the skip message; all boxes are then dismissed so that none
  // carries over.
  state.SkipWithError(driver.boxes().front().c_str());
  while (!driver.boxes().empty()) driver.dismissBox();
  return false;
}

void measureAgainstRawRead(benchmark::State& state, tk::TestDriver& driver, const std::function<double()>& timed,
                           const std::function<void()>& raw) {
  double opened = 0, read = 0;
  for (auto _ : state) {
    const double t = timed();
    // The break comes before SetIterationTime, so a failed iteration is neither recorded nor added
    // to opened.
    if (!noBoxes(state, driver)) break;
    state.SetIterationTime(t);
    opened += t;
    driver.run([&] {
      const auto start = Clock::now();
      raw();
      read += seconds(Clock::now() - start);
    });
  }
  // No counters are set when no iteration ran or no raw time was measured, which also avoids
  // dividing by zero.
  if (state.iterations() == 0 || read <= 0) return;
  // The average raw read per iteration, in microseconds. x_raw_read is total open time over total
  // read time; opened 0.03 s against read 0.01 s reports 3.
  state.counters["raw_read_us"] = benchmark::Counter(read * 1e6 / double(state.iterations()));
  state.counters["x_raw_read"] = benchmark::Counter(opened / read);
}

}  // namespace benchkit
