// The media player's cost: the CPU used per second of playing a 320 by 240
// video into its panel and a wave file, and the process's peak memory.
//
// The headless runs play on the virtual clock as fast as the decoder goes;
// their counter cpu_pct is the CPU time (all threads) per second of media, in
// per cent of one core. The desktop runs play in real time through SDL (the
// dummy video and sound drivers unless the environment chooses others), so
// they include the sound device's mixing and the presenting of frames.

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <cstdlib>

#include "toolkit/application.h"
#include "toolkit/canvas.h"
#include "toolkit/controls.h"
#include "toolkit/sdl/sdl_backend.h"
#include "toolkit/driver.h"
#include "toolkit/media.h"
#include "toolkit/tests/media_files.h"

using namespace tk;
namespace fx = tk::testmedia;

namespace {

double cpuSeconds() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) + double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

double peakMegabytes() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return double(u.ru_maxrss) / 1024.0;
}

constexpr int kSeconds = 10;

std::string benchFile(int which) {
  switch (which) {
    case 0: return fx::avi("bench-msvideo1.avi", "msvideo1", "adpcm_ms", 320, 240, kSeconds * 1000, 15);
    case 1: return fx::avi("bench-cinepak.avi", "cinepak", "pcm_s16le", 320, 240, kSeconds * 1000, 15);
    case 2: return fx::avi("bench-mpeg4.avi", "mpeg4", "pcm_s16le", 320, 240, kSeconds * 1000, 25);
    case 3: return fx::wav("bench-pcm.wav", "pcm_s16le", 22050, 1, kSeconds * 1000);
    default: return fx::wav("bench-adpcm.wav", "adpcm_ms", 44100, 2, kSeconds * 1000);
  }
}

const char* kNames[] = {"msvideo1_320x240_adpcm", "cinepak_320x240_pcm", "mpeg4_320x240_pcm", "wav_pcm16_22k_mono",
                        "wav_msadpcm_44k_stereo"};

// The intro's arrangement: a 640 by 480 screen with the 320 by 240 panel.
struct Screen {
  Form* form;
  Panel* panel;
  MediaPlayer* player;
};

Screen makeScreen(const std::string& file) {
  Screen s;
  s.form = new Form("TBenchMedia");
  s.form->setColor(colors::black);
  s.panel = s.form->create<Panel>("p1");
  s.panel->setParent(s.form);
  s.panel->setBounds({161, 120, 320, 240});
  s.panel->setBevelOuter(Bevel::None);
  s.player = s.form->create<MediaPlayer>("med1");
  s.player->setDisplay(s.panel);
  s.player->fileName = file;
  s.form->show();
  return s;
}

// The file of the benchmark's argument, labelled; empty (and the run
// skipped) when it could not be made.
std::string fileOf(benchmark::State& state) {
  std::string file = benchFile(int(state.range(0)));
  if (file.empty()) state.SkipWithError("ffmpeg could not make the file");
  state.SetLabel(kNames[state.range(0)]);
  return file;
}

void BM_PlayHeadless(benchmark::State& state) {
  std::string file = fileOf(state);
  if (file.empty()) return;
  TestDriver d;
  Screen s{};
  d.run([&] {
    s = makeScreen(file);
    s.player->open();
  });
  double cpu = 0, media = 0;
  int64_t pictures = 0;
  for (auto _ : state) {
    double c0 = cpuSeconds();
    int64_t shownBefore = s.player->picturesShown();
    d.run([&] {
      s.player->setPosition(0);
      s.player->play();
    });
    int64_t length = s.player->length();
    // The intro's own tick: every 100 ms.
    for (int64_t t = 0; t < length + 100; t += 100) d.advance(100);
    pictures += s.player->picturesShown() - shownBefore;
    cpu += cpuSeconds() - c0;
    media += double(length) / 1000.0;
  }
  state.counters["cpu_pct"] = 100.0 * cpu / media;
  state.counters["pictures_per_s"] = double(pictures) / media;
  state.counters["peak_MB"] = peakMegabytes();
}
BENCHMARK(BM_PlayHeadless)->DenseRange(0, 4)->Unit(benchmark::kMillisecond)->Iterations(3);

// The desktop loop itself for three seconds, with the screen shown and no
// player open: what the desktop runs cost beyond the player.
void BM_DesktopLoopOnly(benchmark::State& state) {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  Application::install(makeSdlBackend());
  double cpu = 0;
  {
    Screen s = makeScreen({});
    auto* t = s.form->create<Timer>("t");
    bool done = false;
    t->onTimer = [&](Component*) { done = true; };
    for (auto _ : state) {
      double c0 = cpuSeconds();
      done = false;
      t->setInterval(3000);
      while (!done) app().processMessages(true);
      cpu += cpuSeconds() - c0;
    }
  }
  state.counters["cpu_pct"] = 100.0 * cpu / 3.0;
  Application::install(makeSdlBackend());
}
BENCHMARK(BM_DesktopLoopOnly)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

void BM_PlayDesktop(benchmark::State& state) {
  std::string file = fileOf(state);
  if (file.empty()) return;
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  Application::install(makeSdlBackend());
  double cpu = 0, media = 0;
  {
    Screen s = makeScreen(file);
    s.player->open();
    for (auto _ : state) {
      double c0 = cpuSeconds();
      s.player->setPosition(0);
      // Three seconds of real time are enough to see the steady cost.
      s.player->play(0, 3000);
      while (s.player->mode() == MediaMode::Playing) app().processMessages(true);
      cpu += cpuSeconds() - c0;
      media += 3.0;
    }
  }
  state.counters["cpu_pct"] = 100.0 * cpu / media;
  state.counters["peak_MB"] = peakMegabytes();
  Application::install(makeSdlBackend());
}
BENCHMARK(BM_PlayDesktop)->Arg(0)->Arg(1)->Arg(3)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

}  // namespace
