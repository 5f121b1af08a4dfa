// The media player: its transport on a clock, the sound mixer, decoding of
// the usual sound and video files, and the player on the message loop with
// the virtual clock.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <thread>

#include "toolkit/application.h"
#include "toolkit/canvas.h"
#include "toolkit/controls.h"
#include "toolkit/sdl/sdl_backend.h"
#include "toolkit/driver.h"
#include "toolkit/headless/headless_backend.h"
#include "toolkit/media.h"
#include "toolkit/media/audio_out.h"
#include "toolkit/media/decoding.h"
#include "toolkit/media/transport.h"
#include "toolkit/tests/media_files.h"

using namespace tk;
using media::frameAt;
namespace fx = tk::testmedia;

namespace {

// ------------------------------------------------------------ transport

TEST(MediaTransport, PlaysOnTheClockAndEndsWithThePositionAtTheLength) {
  media::Transport t;
  t.open(2000);
  EXPECT_EQ(t.mode(100), MediaMode::Stopped);
  EXPECT_EQ(t.position(100), 0);
  t.play(100);
  EXPECT_EQ(t.position(600), 500);
  EXPECT_EQ(t.mode(600), MediaMode::Playing);
  EXPECT_EQ(t.endDue(), 2100u);
  // Whatever step the clock takes past the end, the position is the length.
  EXPECT_EQ(t.position(2099), 1999);
  EXPECT_EQ(t.position(5000), 2000);
  EXPECT_EQ(t.mode(5000), MediaMode::Stopped);
  EXPECT_EQ(t.position(9000), 2000);
  // Play from the end starts again at the beginning.
  t.play(9000);
  EXPECT_EQ(t.position(9300), 300);
}

TEST(MediaTransport, PauseTogglesAndStopsNothingThatIsStopped) {
  media::Transport t;
  t.open(2000);
  t.pause(0);  // stopped: nothing
  EXPECT_EQ(t.mode(0), MediaMode::Stopped);
  t.play(0);
  t.pause(300);
  EXPECT_EQ(t.mode(1000), MediaMode::Paused);
  EXPECT_EQ(t.position(1000), 300);
  EXPECT_FALSE(t.endDue());
  t.pause(1000);  // resumes
  EXPECT_EQ(t.mode(1000), MediaMode::Playing);
  EXPECT_EQ(t.position(1200), 500);
  // Play on a paused player continues from where it stands.
  t.pause(1200);
  t.play(1500);
  EXPECT_EQ(t.position(1600), 600);
}

TEST(MediaTransport, PlaysBetweenTwoPositionsAndThenOnFromThere) {
  media::Transport t;
  t.open(10000);
  ASSERT_TRUE(t.play(2000, 3500, 0));
  EXPECT_EQ(t.position(1000), 3000);
  EXPECT_EQ(t.position(1500), 3500);
  EXPECT_EQ(t.mode(1500), MediaMode::Stopped);
  // A paused clip resumes to its own end.
  ASSERT_TRUE(t.play(100, 600, 2000));
  t.pause(2100);
  t.pause(3000);
  EXPECT_EQ(t.position(3300), 500);
  EXPECT_EQ(t.position(3600), 600);
  EXPECT_EQ(t.mode(3600), MediaMode::Stopped);
  // A plain play from a clip's end plays on to the end of the media.
  t.play(4000);
  EXPECT_EQ(t.position(4100), 700);
  EXPECT_EQ(t.stopAt(), 10000);
}

TEST(MediaTransport, RefusesPositionsTheMediaDoesNotHave) {
  struct Case { int64_t from, to; } cases[] = {{-1, 100}, {500, 400}, {0, 10001}, {10001, 10002}};
  for (auto c : cases) {
    media::Transport t;
    t.open(10000);
    t.play(0);
    EXPECT_FALSE(t.play(c.from, c.to, 200)) << c.from << ".." << c.to;
    EXPECT_EQ(t.mode(300), MediaMode::Playing);
    EXPECT_EQ(t.position(300), 300);
    EXPECT_EQ(t.stopAt(), 10000);
  }
}

TEST(MediaTransport, MovingThePosition) {
  media::Transport t;
  t.open(2000);
  t.play(0);
  t.setPosition(1500, 100);  // plays on from there
  EXPECT_EQ(t.position(300), 1700);
  EXPECT_EQ(t.mode(300), MediaMode::Playing);
  t.setPosition(2000, 300);  // a skip to the length ends the play at once
  EXPECT_EQ(t.mode(300), MediaMode::Stopped);
  EXPECT_EQ(t.position(300), 2000);
  t.setPosition(-50, 400);
  EXPECT_EQ(t.position(400), 0);
  t.setPosition(99999, 400);
  EXPECT_EQ(t.position(400), 2000);
  // Moving a paused player keeps it paused at the new place.
  t.play(500);
  t.pause(600);
  t.setPosition(1000, 700);
  EXPECT_EQ(t.mode(900), MediaMode::Paused);
  EXPECT_EQ(t.position(900), 1000);
}

// ------------------------------------------------------------ mixer

std::vector<int16_t> constant(int64_t frames, int16_t value) {
  return std::vector<int16_t>(size_t(frames) * media::kChannels, value);
}

TEST(MediaMixer, SumsTheVoicesThatAreActiveAndClampsTheSum) {
  auto a = std::make_shared<media::Voice>(1000), b = std::make_shared<media::Voice>(1000),
       c = std::make_shared<media::Voice>(1000);
  a->start(1, 0, 1000);
  b->start(1, 0, 1000);
  c->start(1, 0, 1000);
  auto loud = constant(100, 30000), soft = constant(100, 10000), quiet = constant(100, -7);
  ASSERT_EQ(a->offer(1, 0, loud.data(), 100), 100);
  ASSERT_EQ(b->offer(1, 0, soft.data(), 100), 100);
  ASSERT_EQ(c->offer(1, 0, quiet.data(), 100), 100);
  c->setActive(false);  // a paused player is not heard and does not move on
  std::vector<int32_t> acc;
  std::vector<int16_t> out(20 * media::kChannels);
  media::mixVoices({a, b, c}, acc, out.data(), 20);
  EXPECT_THAT(out, ::testing::Each(32767));
  b->setActive(false);
  media::mixVoices({a, b, c}, acc, out.data(), 20);
  EXPECT_THAT(out, ::testing::Each(30000));
  EXPECT_EQ(a->cursor(), 40);
  EXPECT_EQ(b->cursor(), 20);
  EXPECT_EQ(c->cursor(), 0);
}

TEST(MediaMixer, AVoiceEndsAtItsStopFrameAndMissingDataIsSilence) {
  media::Voice v(1000);
  v.start(7, 0, 150);
  auto data = constant(100, 1000);
  // Data that starts late leaves silence before it.
  ASSERT_EQ(v.offer(7, 50, data.data(), 100), 100);
  std::vector<int32_t> acc(400 * media::kChannels, 0);
  v.mixInto(acc.data(), 400);
  EXPECT_EQ(acc[49 * 2], 0);
  EXPECT_EQ(acc[50 * 2], 1000);
  EXPECT_EQ(acc[149 * 2 + 1], 1000);
  EXPECT_EQ(acc[150 * 2], 0);  // the stop frame
  EXPECT_EQ(v.cursor(), 150);
  EXPECT_EQ(v.heardFrames(), 150);  // the file's late start is its silence
  EXPECT_EQ(v.peak(), 1000);
  // Data of an older play is refused.
  EXPECT_EQ(v.offer(6, 0, data.data(), 100), -1);
}

TEST(MediaMixer, TheProducerIsHeldBackByTheBufferAndTheExactSinkWaitsForData) {
  media::Voice v(100);
  v.start(1, 0, 1000);
  auto data = constant(250, 5);
  EXPECT_EQ(v.offer(1, 0, data.data(), 250), 100);  // as much as fits
  // Taken only as far as the data goes while more may come...
  EXPECT_FALSE(v.advanceTo(180, true));
  EXPECT_EQ(v.cursor(), 100);
  EXPECT_EQ(v.offer(1, 100, data.data() + 200, 150), 100);
  EXPECT_TRUE(v.advanceTo(180, true));
  EXPECT_EQ(v.cursor(), 180);
  // ...and all the way once the input is finished, or without waiting.
  v.finishInput(1);
  EXPECT_TRUE(v.advanceTo(900, true));
  EXPECT_EQ(v.cursor(), 900);
  EXPECT_EQ(v.heardFrames(), 200);
  EXPECT_TRUE(v.advanceTo(5000, false));
  EXPECT_EQ(v.cursor(), 1000);
}

// ------------------------------------------------------------ decoding

struct MediaCase {
  const char* name;
  std::string (*make)();
  bool audio, video;
  const char* audioCodec;
  const char* videoCodec;
};

const MediaCase kMedia[] = {
    {"pcm16", [] { return fx::wav("pcm16.wav", "pcm_s16le"); }, true, false, "pcm_s16le", ""},
    {"pcm8", [] { return fx::wav("pcm8.wav", "pcm_u8", 11025); }, true, false, "pcm_u8", ""},
    {"pcm24", [] { return fx::wav("pcm24.wav", "pcm_s24le", 44100, 2); }, true, false, "pcm_s24le", ""},
    {"float", [] { return fx::wav("float.wav", "pcm_f32le", 48000, 2); }, true, false, "pcm_f32le", ""},
    {"alaw", [] { return fx::wav("alaw.wav", "pcm_alaw", 8000); }, true, false, "pcm_alaw", ""},
    {"mulaw", [] { return fx::wav("mulaw.wav", "pcm_mulaw", 8000); }, true, false, "pcm_mulaw", ""},
    {"msadpcm", [] { return fx::wav("msadpcm.wav", "adpcm_ms", 22050, 2); }, true, false, "adpcm_ms", ""},
    {"imaadpcm", [] { return fx::wav("imaadpcm.wav", "adpcm_ima_wav"); }, true, false, "adpcm_ima_wav", ""},
    {"cinepak", [] { return fx::avi("cinepak.avi", "cinepak", "pcm_s16le", 160, 120); }, true, true, "pcm_s16le",
     "cinepak"},
    {"msvideo1", [] { return fx::avi("msvideo1.avi", "msvideo1", "adpcm_ms"); }, true, true, "adpcm_ms", "msvideo1"},
    {"mjpeg", [] { return fx::avi("mjpeg.avi", "mjpeg", "adpcm_ima_wav"); }, true, true, "adpcm_ima_wav", "mjpeg"},
    {"mpeg4", [] { return fx::avi("mpeg4.avi", "mpeg4", ""); }, false, true, "", "mpeg4"},
    {"raw", [] { return fx::avi("raw.avi", "rawvideo", "pcm_u8", 160, 120); }, true, true, "pcm_u8", "rawvideo"},
};

// Plays a whole file through a decoder as the exact sink takes it, 10 ms at a
// time; returns the pictures taken.
int playThrough(media::Decoding& d, media::Voice* voice, int64_t from, int64_t to, Size pictures) {
  static uint64_t generation = 0;
  ++generation;
  std::shared_ptr<media::Voice> keep(voice, [](media::Voice*) {});
  if (voice) voice->start(generation, frameAt(from), frameAt(to));
  d.start(generation, from, to, voice ? keep : nullptr, pictures);
  int taken = 0;
  for (int64_t t = from;; t = std::min(t + 10, to)) {
    for (int round = 0; round < 500; ++round) {
      uint64_t seen = d.progress();
      bool sound = !voice || voice->advanceTo(frameAt(t), true);
      if (d.takePicture(t)) ++taken;
      if (sound && d.picturesReady(t)) break;
      d.waitForProgress(seen, 20);
    }
    if (t == to) break;
  }
  return taken;
}

TEST(MediaDecoder, DecodesEveryCommonSoundAndVideoEncodingToTheEnd) {
  for (const MediaCase& c : kMedia) {
    SCOPED_TRACE(c.name);
    std::string path = c.make();
    ASSERT_FALSE(path.empty()) << "ffmpeg could not make the file";
    std::string why;
    auto d = media::openDecoder(path, why);
    ASSERT_TRUE(d) << why;
    const media::MediaInfo& info = d->info();
    EXPECT_EQ(info.audio, c.audio);
    EXPECT_EQ(info.video, c.video);
    EXPECT_EQ(info.audioCodec, c.audioCodec);
    EXPECT_EQ(info.videoCodec, c.videoCodec);
    // Two seconds; block codecs round up to their last block.
    EXPECT_GE(info.length, 2000);
    EXPECT_LE(info.length, 2060);
    media::Voice voice;
    Size size = info.video ? Size{80, 60} : Size{};
    int pictures = playThrough(*d, info.audio ? &voice : nullptr, 0, info.length, size);
    if (info.audio) {
      EXPECT_EQ(voice.cursor(), frameAt(info.length));
      // Nearly all of it is the file's own sound (a tone of amplitude 1/8,
      // 3 dB less on each side when spread from one channel to two).
      EXPECT_GE(voice.heardFrames(), frameAt(1990));
      EXPECT_GT(voice.peak(), 2500);
    }
    if (info.video) {
      EXPECT_EQ(pictures, 30);  // 2 s at 15 a second
      EXPECT_EQ(d->picturesMade(), 30);
    }
  }
}

TEST(MediaDecoder, APlayFromTheMiddleTakesOnlyWhatFollows) {
  std::string why;
  auto d = media::openDecoder(fx::avi("msvideo1.avi", "msvideo1", "adpcm_ms"), why);
  ASSERT_TRUE(d) << why;
  media::Voice voice;
  // From 1000 (a picture's start) to 1500: the pictures at 1000 .. 1466.
  int pictures = playThrough(*d, &voice, 1000, 1500, {320, 240});
  EXPECT_EQ(pictures, 8);
  EXPECT_EQ(voice.cursor(), frameAt(1500));
  EXPECT_EQ(voice.heardFrames(), frameAt(1500) - frameAt(1000));
}

TEST(MediaDecoder, ATruncatedFileIsAsLongAsWhatItHolds) {
  std::string wav = fx::wav("pcm16.wav", "pcm_s16le");
  std::string avi = fx::avi("msvideo1.avi", "msvideo1", "adpcm_ms");
  for (auto [path, longest] : {std::pair{fx::truncated("cut.wav", wav, 30000), 700},
                               std::pair{fx::truncated("cut.avi", avi, 40000), 1900}}) {
    SCOPED_TRACE(path);
    std::string why;
    auto d = media::openDecoder(path, why);
    ASSERT_TRUE(d) << why;
    EXPECT_GT(d->info().length, 100);
    EXPECT_LT(d->info().length, longest);
    media::Voice voice;
    playThrough(*d, &voice, 0, d->info().length, d->info().video ? Size{32, 24} : Size{});
    EXPECT_EQ(voice.cursor(), frameAt(d->info().length));
    EXPECT_GT(voice.heardFrames(), 0);
  }
}

TEST(MediaDecoder, FilesThatCannotBePlayedFailWithAReason) {
  std::string wav = fx::wav("pcm16.wav", "pcm_s16le");
  struct Case { std::string path, reason; } cases[] = {
      {(fx::scratch() / "none.wav").string(), "The system cannot find the file specified."},
      {fx::scratch().string(), "The file is a folder."},
      {fx::textFile("text.wav", "RIFF? no, only some words\r\n"), "not a sound or video file"},
      {fx::truncated("header.wav", wav, 30), "not a sound or video file"},
      {fx::textFile("empty.avi", ""), "not a sound or video file"},
  };
  for (auto& c : cases) {
    std::string why;
    EXPECT_FALSE(media::openDecoder(c.path, why)) << c.path;
    EXPECT_THAT(why, ::testing::HasSubstr(c.reason)) << c.path;
  }
}

// ------------------------------------------------------------ the player

// A content folder with the media under data1, and a form with a player and a
// 320 by 240 display panel.
class MediaPlayerTest : public ::testing::Test {
 protected:
  static std::string content() {
    static std::string dir = [] {
      std::string wav = fx::wav("pcm16.wav", "pcm_s16le");
      fx::place("content/data1/veram.wav", wav);
      fx::place("content/data1/adpcm.wav", fx::wav("imaadpcm.wav", "adpcm_ima_wav"));
      fx::place("content/data1/veram.avi", fx::avi("msvideo1.avi", "msvideo1", "adpcm_ms"));
      fx::place("content/data1/silent.avi", fx::avi("mpeg4.avi", "mpeg4", ""));
      fx::truncated("content/data1/cut.wav", wav, 30000);
      fx::truncated("content/data1/header.wav", wav, 30);
      fx::textFile("content/data1/words.wav", "not a sound\r\n");
      return (fx::scratch() / "content").string();
    }();
    return dir;
  }

  MediaPlayerTest() : d(content()) {
    d.run([&] {
      form = new Form("TMedia");
      form->setColor(colors::black);
      med1 = form->create<MediaPlayer>("med1");
      clip = form->create<MediaPlayer>("clip");
      p1 = panel("p1", {161, 120, 320, 240});
      form->show();
    });
  }

  // A black display panel on the form, without a bevel; on the loop.
  Panel* panel(const std::string& name, Rect r) {
    Panel* p = form->create<Panel>(name);
    p->setParent(form);
    p->setBounds(r);
    p->setBevelOuter(Bevel::None);
    p->setColor(colors::black);
    return p;
  }

  // Plays `file` with med1 on a new display panel, for ms from its start.
  Panel* playOnPanel(const std::string& name, Rect r, const std::string& file, int ms) {
    Panel* p = nullptr;
    d.run([&] {
      p = panel(name, r);
      med1->setDisplay(p);
    });
    open(med1, file);
    d.run([&] { med1->play(); });
    d.advance(ms);
    return p;
  }

  // Runs f on the loop; the messages of the errors it raised.
  std::vector<std::string> errorsOf(std::function<void()> f) {
    size_t before = d.boxLog().size();
    d.run(std::move(f));
    std::vector<std::string> errors(d.boxLog().begin() + long(before), d.boxLog().end());
    while (!d.boxes().empty()) d.dismissBox();
    return errors;
  }

  void open(MediaPlayer* p, const std::string& name) {
    EXPECT_EQ(errorsOf([&] {
                p->fileName = name;
                p->open();
              }),
              std::vector<std::string>{});
  }

  TestDriver d;
  Form* form = nullptr;
  MediaPlayer* med1 = nullptr;
  MediaPlayer* clip = nullptr;
  Panel* p1 = nullptr;
};

TEST_F(MediaPlayerTest, APlayerThatIsNotOpen) {
  EXPECT_EQ(errorsOf([&] {
              EXPECT_EQ(med1->position(), 0);
              EXPECT_EQ(med1->mode(), MediaMode::NotOpen);
              med1->close();
              med1->eject();
              med1->stop();
              med1->setPosition(500);
              EXPECT_EQ(med1->position(), 0);
            }),
            std::vector<std::string>{});
  const std::vector<std::string> noDevice{"No MCI device open"};
  EXPECT_EQ(errorsOf([&] { med1->length(); }), noDevice);
  EXPECT_EQ(errorsOf([&] { med1->play(); }), noDevice);
  EXPECT_EQ(errorsOf([&] { med1->play(0, 100); }), noDevice);
  EXPECT_EQ(errorsOf([&] { med1->pause(); }), noDevice);
  // A closed player is a player that is not open.
  open(med1, "data1\\veram.wav");
  d.run([&] { med1->close(); });
  EXPECT_EQ(errorsOf([&] { med1->play(); }), noDevice);
  EXPECT_EQ(med1->mode(), MediaMode::NotOpen);
}

TEST_F(MediaPlayerTest, OpeningAFileThatCannotBePlayedRaisesTheErrorNamingTheFile) {
  struct Case { std::string name, reason; } cases[] = {
      {"data1\\missing.wav", "The system cannot find the file specified."},
      {"data1\\words.wav", "not a sound or video file"},
      {"data1\\header.wav", "not a sound or video file"},
      {"data1", "The file is a folder."},
      {"", "No file name was given."},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    open(med1, "data1\\veram.wav");
    d.run([&] { med1->play(); });
    auto errors = errorsOf([&] {
      med1->fileName = c.name;
      med1->open();
    });
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], ::testing::StartsWith("Cannot play media file \"" + c.name + "\". "));
    EXPECT_THAT(errors[0], ::testing::HasSubstr(c.reason));
    // The failed file leaves the player not open, with the name kept.
    EXPECT_EQ(med1->mode(), MediaMode::NotOpen);
    EXPECT_EQ(med1->fileName, c.name);
    EXPECT_EQ(med1->soundPlayed(), 0);
  }
}

TEST_F(MediaPlayerTest, PlaysAWaveToItsEndOnTheClockAndAgainFromTheStart) {
  open(med1, "data1\\VERAM.WAV");  // names match without regard to case
  EXPECT_EQ(med1->length(), 2000);
  EXPECT_EQ(med1->mode(), MediaMode::Stopped);
  d.run([&] { med1->play(); });
  d.advance(500);
  auto* seen = d.control<MediaPlayer>("Media", "med1");
  ASSERT_EQ(seen, med1);
  EXPECT_EQ(seen->fileName, "data1\\VERAM.WAV");
  EXPECT_EQ(seen->mode(), MediaMode::Playing);
  EXPECT_EQ(seen->position(), 500);
  EXPECT_EQ(med1->soundPlayed(), frameAt(500));
  EXPECT_GT(med1->soundPeak(), 2500);
  d.advance(1499);
  EXPECT_EQ(med1->position(), 1999);
  d.advance(1);
  EXPECT_EQ(med1->position(), 2000);
  EXPECT_EQ(med1->mode(), MediaMode::Stopped);
  d.advance(3000);
  EXPECT_EQ(med1->position(), med1->length());
  EXPECT_EQ(med1->soundPlayed(), frameAt(2000));
  // The menu music's loop: at the end, pause (nothing), back to 0, play.
  d.run([&] {
    med1->pause();
    med1->setPosition(0);
    med1->play();
  });
  d.advance(250);
  EXPECT_EQ(med1->position(), 250);
  EXPECT_EQ(med1->soundPlayed(), frameAt(2000) + frameAt(250));
  // A plain play from the end starts at the beginning too.
  d.advance(2000);
  d.run([&] { med1->play(); });
  d.advance(100);
  EXPECT_EQ(med1->position(), 100);
}

TEST_F(MediaPlayerTest, PauseHoldsThePositionAndTheSoundAndASecondPauseResumes) {
  open(med1, "data1\\adpcm.wav");
  d.run([&] { med1->play(); });
  d.advance(300);
  d.run([&] { med1->pause(); });
  EXPECT_EQ(med1->mode(), MediaMode::Paused);
  d.advance(5000);
  EXPECT_EQ(med1->position(), 300);
  EXPECT_EQ(med1->soundPlayed(), frameAt(300));
  d.run([&] { med1->pause(); });
  EXPECT_EQ(med1->mode(), MediaMode::Playing);
  d.advance(200);
  EXPECT_EQ(med1->position(), 500);
  EXPECT_EQ(med1->soundPlayed(), frameAt(500));
  // Play on a paused player goes on from where it stands.
  d.run([&] { med1->pause(); });
  d.advance(100);
  d.run([&] { med1->play(); });
  d.advance(100);
  EXPECT_EQ(med1->position(), 600);
  EXPECT_EQ(med1->mode(), MediaMode::Playing);
}

TEST_F(MediaPlayerTest, PlaysAStretchBetweenTwoPositionsAndStopsAtTheSecond) {
  open(clip, "data1\\veram.wav");
  d.run([&] { clip->play(400, 1150); });
  d.advance(300);
  EXPECT_EQ(clip->position(), 700);
  d.advance(1000);
  EXPECT_EQ(clip->position(), 1150);
  EXPECT_EQ(clip->mode(), MediaMode::Stopped);
  EXPECT_EQ(clip->soundPlayed(), frameAt(1150) - frameAt(400));
  // Positions the file does not have are refused without an error, and the
  // player stays as it was.
  EXPECT_EQ(errorsOf([&] {
              clip->play(1500, 900);
              clip->play(100, 2500);
            }),
            std::vector<std::string>{});
  EXPECT_EQ(clip->mode(), MediaMode::Stopped);
  EXPECT_EQ(clip->position(), 1150);
  // Another clip while one plays: the new one from its start.
  d.run([&] { clip->play(0, 1000); });
  d.advance(200);
  d.run([&] { clip->play(1500, 1600); });
  d.advance(50);
  EXPECT_EQ(clip->position(), 1550);
  d.advance(500);
  EXPECT_EQ(clip->position(), 1600);
}

TEST_F(MediaPlayerTest, CloseStopsAtOnceAndKeepsTheNameForTheNextOpen) {
  open(med1, "data1\\veram.wav");
  d.run([&] { med1->play(); });
  d.advance(700);
  d.run([&] { med1->close(); });
  EXPECT_EQ(med1->mode(), MediaMode::NotOpen);
  EXPECT_EQ(med1->position(), 0);
  EXPECT_EQ(app().backend().audio().voiceCount(), 0u);
  d.advance(100);
  EXPECT_EQ(errorsOf([&] { med1->open(); }), std::vector<std::string>{});
  EXPECT_EQ(med1->fileName, "data1\\veram.wav");
  EXPECT_EQ(med1->mode(), MediaMode::Stopped);
  EXPECT_EQ(med1->position(), 0);
  d.run([&] { med1->play(); });
  d.advance(2500);
  EXPECT_EQ(med1->position(), 2000);
  EXPECT_EQ(med1->soundPlayed(), frameAt(2000));
}

TEST_F(MediaPlayerTest, TwoPlayersSoundAtOnce) {
  open(med1, "data1\\veram.wav");
  open(clip, "data1\\adpcm.wav");
  EXPECT_EQ(app().backend().audio().voiceCount(), 2u);
  d.run([&] { med1->play(); });
  d.advance(400);
  d.run([&] { clip->play(100, 900); });
  d.advance(500);
  EXPECT_EQ(med1->position(), 900);
  EXPECT_EQ(clip->position(), 600);
  EXPECT_EQ(med1->soundPlayed(), frameAt(900));
  EXPECT_EQ(clip->soundPlayed(), frameAt(600) - frameAt(100));
  d.run([&] { clip->close(); });
  d.advance(300);
  EXPECT_EQ(med1->position(), 1200);
  EXPECT_EQ(med1->mode(), MediaMode::Playing);
}

TEST_F(MediaPlayerTest, AVideoIsDrawnIntoItsPanelInStepWithTheClock) {
  d.run([&] { med1->setDisplay(p1); });
  open(med1, "data1\\veram.avi");
  EXPECT_TRUE(med1->hasVideo());
  EXPECT_TRUE(med1->hasSound());
  d.run([&] { med1->play(); });
  // 15 pictures a second: those at 0, 67, .., 933 and 1000 are due at 1000.
  d.advance(1000);
  EXPECT_EQ(med1->picturesShown(), 16);
  EXPECT_TRUE(p1->hasVideoFrame());
  EXPECT_EQ(med1->soundPlayed(), frameAt(1000));
  // The picture covers the panel, and nothing outside it.
  const Bitmap& frame = d.frame();
  auto lit = [&](Rect r) {
    int n = 0;
    for (int y = r.top; y < r.top + r.height; ++y)
      for (int x = r.left; x < r.left + r.width; ++x) n += frame.colorAt(x, y) != colors::black;
    return double(n) / (r.width * r.height);
  };
  EXPECT_GT(lit({161, 120, 320, 240}), 0.8);
  EXPECT_EQ(lit({161, 100, 320, 20}), 0.0);
  EXPECT_EQ(lit({481, 120, 20, 240}), 0.0);
  // A skip to the length ends the play at once.
  d.run([&] { med1->setPosition(med1->length()); });
  EXPECT_EQ(med1->mode(), MediaMode::Stopped);
  EXPECT_EQ(med1->position(), med1->length());
  d.advance(500);
  EXPECT_EQ(med1->picturesShown(), 16);
  d.run([&] { med1->close(); });
  EXPECT_FALSE(p1->hasVideoFrame());
}

TEST_F(MediaPlayerTest, AVideoWithoutSoundPlaysToItsEndScaledToASmallerPanel) {
  Panel* small = playOnPanel("small", {10, 10, 160, 120}, "data1\\silent.avi", 500);
  EXPECT_FALSE(med1->hasSound());
  const Bitmap& frame = d.frame();
  int lit = 0, outside = 0;
  for (int y = 10; y < 130; ++y)
    for (int x = 10; x < 200; ++x) (x < 170 ? lit : outside) += frame.colorAt(x, y) != colors::black;
  EXPECT_GT(lit, 160 * 120 * 8 / 10);
  EXPECT_EQ(outside, 0);
  ASSERT_TRUE(small->videoFrame());
  EXPECT_EQ(small->videoFrame()->width(), 160);
  EXPECT_EQ(small->videoFrame()->height(), 120);
  for (int i = 0; i < 20; ++i) d.advance(100);
  EXPECT_EQ(med1->position(), med1->length());
  EXPECT_EQ(med1->mode(), MediaMode::Stopped);
  EXPECT_EQ(med1->picturesShown(), 30);
}

// A panel larger than the video: the pictures stay at the video's own size,
// and the panel stretches them, each pixel doubled, as it paints.
TEST_F(MediaPlayerTest, AVideoShownLargerKeepsItsOwnSizeAndIsStretchedAsItPaints) {
  Panel* large = playOnPanel("large", {0, 0, 640, 480}, "data1\\veram.avi", 500);
  const Bitmap* pic = large->videoFrame();
  ASSERT_TRUE(pic);
  EXPECT_EQ(pic->width(), 320);
  EXPECT_EQ(pic->height(), 240);
  const Bitmap& frame = d.frame();
  int differing = 0;
  for (int y = 0; y < 240; y += 7)
    for (int x = 0; x < 320; x += 7)
      for (Point at : {Point{2 * x, 2 * y}, Point{2 * x + 1, 2 * y + 1}})
        differing += frame.colorAt(at.x, at.y) != pic->colorAt(x, y);
  EXPECT_EQ(differing, 0);
}

TEST_F(MediaPlayerTest, ATruncatedFilePlaysWhatItHolds) {
  open(med1, "data1\\cut.wav");
  int64_t length = med1->length();
  EXPECT_LT(length, 700);
  d.run([&] { med1->play(); });
  d.advance(1000);
  EXPECT_EQ(med1->position(), length);
  EXPECT_EQ(med1->mode(), MediaMode::Stopped);
}

TEST_F(MediaPlayerTest, ReleasingTheFormWhilePlayingEndsThePlayer) {
  d.run([&] { med1->setDisplay(p1); });
  open(med1, "data1\\veram.avi");
  open(clip, "data1\\veram.wav");
  d.run([&] {
    med1->play();
    clip->play();
  });
  d.advance(300);
  d.run([&] { form->release(); });
  d.advance(100);
  EXPECT_EQ(d.form("Media"), nullptr);
  EXPECT_EQ(app().backend().audio().voiceCount(), 0u);
}

// Without a sound device the player still plays, silently, on the real clock.
TEST(MediaPlayerDesktop, WithoutASoundDeviceThePlayerStillPlaysToTheEnd) {
  std::string wav = fx::wav("short.wav", "pcm_s16le", 22050, 1, 300);
  ASSERT_FALSE(wav.empty());
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  Application::install(makeSdlBackend());
  {
    auto* f = new Form("TDesk");
    auto* p = f->create<MediaPlayer>("med1");
    p->fileName = wav;
    ASSERT_NO_THROW(p->open());
    EXPECT_FALSE(app().backend().audio().hasDevice());
    EXPECT_FALSE(app().backend().audio().exact());
    p->play();
    // Bounded by turns of the loop, not by time.
    for (int turn = 0; turn < 100000 && p->mode() == MediaMode::Playing; ++turn) {
      app().processMessages(false);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(p->mode(), MediaMode::Stopped);
    EXPECT_EQ(p->position(), p->length());
  }
  Application::shutdown();
  unsetenv("SDL_AUDIODRIVER");
}

// A sound card that cannot be opened prints nothing on the terminal: ALSA,
// given a configuration without a default device, would print a page of
// complaints through its own error handler.
TEST(MediaPlayerDesktop, ASoundDeviceThatCannotBeOpenedLeavesTheTerminalQuiet) {
  std::string wav = fx::wav("quiet.wav", "pcm_s16le", 22050, 1, 100);
  ASSERT_FALSE(wav.empty());
  const std::string config = ::testing::TempDir() + "/no-devices.conf";
  std::FILE* cf = std::fopen(config.c_str(), "w");
  ASSERT_NE(cf, nullptr);
  std::fclose(cf);
  setenv("ALSA_CONFIG_PATH", config.c_str(), 1);
  setenv("SDL_AUDIODRIVER", "alsa", 1);
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  ::testing::internal::CaptureStderr();
  Application::install(makeSdlBackend());
  {
    auto* f = new Form("TDesk");
    auto* p = f->create<MediaPlayer>("med1");
    p->fileName = wav;
    EXPECT_NO_THROW(p->open());
    EXPECT_FALSE(app().backend().audio().hasDevice());
    EXPECT_NO_THROW(p->play());
  }
  Application::shutdown();
  const std::string printed = ::testing::internal::GetCapturedStderr();
  unsetenv("SDL_AUDIODRIVER");
  unsetenv("ALSA_CONFIG_PATH");
  EXPECT_EQ(printed, "");
}

// The end of the application: every form, and with it every player, is gone
// before the backend closes the sound output the players fed.
TEST(ApplicationShutdown, FormsAndTheirPlayersGoBeforeTheBackendAndItsSound) {
  std::string wav = fx::wav("short.wav", "pcm_s16le", 22050, 1, 300);
  ASSERT_FALSE(wav.empty());
  std::vector<std::string> log;
  struct NotingBackend : HeadlessBackend {
    std::vector<std::string>& log;
    explicit NotingBackend(std::vector<std::string>& l) : HeadlessBackend({640, 480}), log(l) {}
    ~NotingBackend() override { log.push_back("backend closes, voices " + std::to_string(audio().voiceCount())); }
  };
  struct NotingForm : Form {
    std::vector<std::string>& log;
    NotingForm(std::vector<std::string>& l) : Form("TNoting"), log(l) {}
    ~NotingForm() override { log.push_back("form " + name()); }
  };
  Application::install(std::make_unique<NotingBackend>(log));
  auto* f = new NotingForm(log);
  auto* p = f->create<MediaPlayer>("music");
  p->fileName = wav;
  p->open();
  p->play();
  ASSERT_EQ(app().backend().audio().voiceCount(), 1u);
  Application::shutdown();
  EXPECT_FALSE(Application::installed());
  EXPECT_EQ(log, (std::vector<std::string>{"form Noting", "backend closes, voices 0"}));
}

}  // namespace
