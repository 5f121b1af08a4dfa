// What the screen benchmarks share (see screen_bench.h).
#include "testing/bench/screen_bench.h"

#include "shell/screens.h"
#include "toolkit/application.h"
#include "toolkit/files.h"
#include "toolkit/form.h"
#include "toolkit/text.h"

namespace benchkit {

double seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

tk::TestDriver* makeDriver(const std::string& contentDir, const std::string& resourceRoot,
                           const std::function<void()>& setup) {
  tk::setResourceRoot(resourceRoot);
  auto* driver = new tk::TestDriver(contentDir);
  driver->run([&] {
    for (const char* f : {"rulo01.ttf", "rulo01b.ttf"}) tk::TextEngine::instance().addFontFile(tk::hostPath(f));
    if (setup) setup();
  });
  return driver;
}

double framed(const std::function<void()>& step) {
  const auto start = Clock::now();
  step();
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
        for (tk::Form* f : tk::app().forms())
          if (f->className() == className) f->release();
      });
}

void rawRead(const std::vector<const char*>& files) {
  for (const char* f : files) {
    std::string bytes;
    tk::readWholeFile(f, bytes);
    benchmark::DoNotOptimize(bytes.data());
  }
}

bool noBoxes(benchmark::State& state, tk::TestDriver& driver) {
  if (driver.boxes().empty()) return true;
  state.SkipWithError(driver.boxes().front().c_str());
  while (!driver.boxes().empty()) driver.dismissBox();
  return false;
}

void measureAgainstRawRead(benchmark::State& state, tk::TestDriver& driver, const std::function<double()>& timed,
                           const std::function<void()>& raw) {
  double opened = 0, read = 0;
  for (auto _ : state) {
    const double t = timed();
    if (!noBoxes(state, driver)) break;
    state.SetIterationTime(t);
    opened += t;
    driver.run([&] {
      const auto start = Clock::now();
      raw();
      read += seconds(Clock::now() - start);
    });
  }
  if (state.iterations() == 0 || read <= 0) return;
  state.counters["raw_read_us"] = benchmark::Counter(read * 1e6 / double(state.iterations()));
  state.counters["x_raw_read"] = benchmark::Counter(opened / read);
}

}  // namespace benchkit
