// Composing a screen, drawing a text window, and the idle loop's CPU use.

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdlib>

#include "toolkit/application.h"
#include "toolkit/canvas.h"
#include "toolkit/controls.h"
#include "toolkit/sdl/sdl_backend.h"
#include "toolkit/headless/headless_backend.h"
#include "toolkit/text.h"

using namespace tk;

namespace {

// Measures three costs of the toolkit: painting and composing a screen of 60 controls, redrawing a
// right-aligned nine-line label, and the CPU share of the SDL loop while only timers run. Each
// benchmark installs a fresh application, builds a form with controls parented to it, and at the
// end installs a headless 640 by 480 application again, which shuts down the one it used.
// cpuSeconds adds the process's user and system time from getrusage: whole seconds plus
// microseconds over a million.
double cpuSeconds() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) + double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

// A screen of 60 controls over a full-size picture, painted whole and
// composed onto the desktop.
void BM_ComposeScreen(benchmark::State& state) {
  Application::install(std::make_unique<HeadlessBackend>(Size{640, 480}));
  auto* f = new Form("TBench");
  auto* bg = f->create<Image>("bg");
  bg->setParent(f);
  bg->setBounds({0, 0, 640, 480});
  // The red byte takes x modulo 256, the green y, the blue x^y, so column 300 gets red 44.
  Bitmap pic(640, 480);
  for (int y = 0; y < 480; ++y)
    for (int x = 0; x < 640; ++x) pic.setPixel(x, y, {uint8_t(x), uint8_t(y), uint8_t(x ^ y)});
  bg->setPicture(std::make_shared<Bitmap>(pic));
  // With the background, 59 more make 60 controls. Odd i become 70 by 50 labels and even i 64 by
  // 48 images, on an 80 by 60 grid of eight columns: i=9 lands at (80, 60).
  for (int i = 0; i < 59; ++i) {
    if (i % 2) {
      auto* l = f->create<Label>("l" + std::to_string(i));
      l->setParent(f);
      l->setTransparent(true);
      l->setBounds({(i % 8) * 80, (i / 8) * 60, 70, 50});
    } else {
      auto* im = f->create<Image>("i" + std::to_string(i));
      im->setParent(f);
      im->setBounds({(i % 8) * 80, (i / 8) * 60, 64, 48});
      im->setPicture(std::make_shared<Bitmap>(64, 48, colors::maroon));
    }
  }
  f->show();
  for (auto _ : state) {
    // Invalidating the whole form makes every pass repaint every control instead of finding
    // nothing dirty.
    f->invalidate();
    app().paintAndPresent();
    benchmark::DoNotOptimize(app().frame().pixel(10, 10));
  }
  Application::install(std::make_unique<HeadlessBackend>(Size{640, 480}));
}
BENCHMARK(BM_ComposeScreen)->Unit(benchmark::kMicrosecond);

// A nine-line text window: a right-aligned label of nine glyph lines.
void BM_TextWindow(benchmark::State& state) {
  Application::install(std::make_unique<HeadlessBackend>(Size{640, 480}));
  const char* font = std::getenv("TULMA_BENCH_FONT");
  if (font) TextEngine::instance().addFontFile(font);
  auto* f = new Form("TText");
  auto* l = f->create<Label>("lmtn");
  l->setParent(f);
  l->setBounds({20, 100, 600, 270});
  l->setTransparent(true);
  l->setAlignment(Alignment::Right);
  Font ft;
  ft.name = "rulo01";
  ft.height = 19;
  ft.bold = true;
  ft.color = colors::maroon;
  ft.charset = Charset::Symbol;
  l->setFont(ft);
  std::string text;
  for (int line = 0; line < 9; ++line) {
    // Each line holds 60 bytes; every seventh is a blank, the rest codes from 0xC1 up, shifted by
    // the line number.
    for (int i = 0; i < 60; ++i) text += char(i % 7 == 6 ? 32 : 0xC1 + (i * 7 + line) % 40);
    text += "\r\n";
  }
  f->show();
  app().paintAndPresent();
  for (auto _ : state) {
    l->setCaption(text);
    l->invalidate();
    app().paintAndPresent();
    // Flipping the first byte between 0xC1 and 0xC2 hands the label a changed caption on every
    // pass.
    text[0] = char(text[0] == '\xC1' ? '\xC2' : '\xC1');
  }
  Application::install(std::make_unique<HeadlessBackend>(Size{640, 480}));
}
BENCHMARK(BM_TextWindow)->Unit(benchmark::kMicrosecond);

// The real loop with ten timers at 100 to 900 ms and nothing else to do:
// the counter cpu_per_wall is the share of one core it uses.
void BM_IdleLoop(benchmark::State& state) {
  // Overwrite 0 picks the dummy video driver only when the environment has not chosen one.
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  Application::install(makeSdlBackend());
  auto* f = new Form("TIdle");
  int ticks = 0;
  for (int i = 0; i < 10; ++i) {
    auto* t = f->create<Timer>("t" + std::to_string(i));
    // Integer arithmetic: i=1 gives 188 ms, i=9 gives 900 ms.
    t->setInterval(100 + 800 * i / 9);
    t->onTimer = [&](Component*) { ++ticks; };
  }
  for (auto _ : state) {
    // A new stop timer each pass ends run() after 2000 ms.
    auto* stop = f->create<Timer>("stop");
    stop->setInterval(2000);
    stop->onTimer = [](Component*) { app().terminate(); };
    double c0 = cpuSeconds();
    auto w0 = std::chrono::steady_clock::now();
    app().run();
    double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - w0).count();
    // CPU seconds over wall seconds: 0.02 means two per cent of one core.
    state.counters["cpu_per_wall"] = (cpuSeconds() - c0) / wall;
    state.counters["ticks"] = ticks;
  }
  Application::install(std::make_unique<HeadlessBackend>(Size{640, 480}));
}
BENCHMARK(BM_IdleLoop)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
