#include "toolkit/media/decoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/log.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <malloc.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <limits>
#include <vector>

#include "toolkit/errors.h"

namespace tk::media {

namespace {

// The reasons an open gives, after the file's name.
constexpr const char* kNotMedia = "The file is not a sound or video file that can be played.";
constexpr const char* kNoStreams = "The file holds no sound or pictures.";
constexpr const char* kNothingDecodes = "The file's sound and pictures cannot be decoded.";

constexpr AVRational kMs{1, 1000};
constexpr AVRational kFrames{1, kRate};
constexpr size_t kMaxPictures = 2;

struct FormatCloser { void operator()(AVFormatContext* f) const { avformat_close_input(&f); } };
struct CodecCloser { void operator()(AVCodecContext* c) const { avcodec_free_context(&c); } };
struct PacketFree { void operator()(AVPacket* p) const { av_packet_free(&p); } };
struct FrameFree { void operator()(AVFrame* f) const { av_frame_free(&f); } };
struct SwrFree { void operator()(SwrContext* s) const { swr_free(&s); } };
struct SwsFree { void operator()(SwsContext* s) const { sws_freeContext(s); } };

using FormatPtr = std::unique_ptr<AVFormatContext, FormatCloser>;
using CodecPtr = std::unique_ptr<AVCodecContext, CodecCloser>;

FormatPtr openFormat(const std::string& path) {
  AVFormatContext* f = nullptr;
  if (avformat_open_input(&f, path.c_str(), nullptr, nullptr) < 0) return nullptr;
  FormatPtr p(f);
  if (avformat_find_stream_info(f, nullptr) < 0) return nullptr;
  return p;
}

CodecPtr openCodec(const AVStream* s) {
  const AVCodec* codec = avcodec_find_decoder(s->codecpar->codec_id);
  if (!codec) return nullptr;
  CodecPtr c(avcodec_alloc_context3(codec));
  if (!c || avcodec_parameters_to_context(c.get(), s->codecpar) < 0) return nullptr;
  // The pictures here are small: one thread decodes them with the least
  // overhead.
  c->thread_count = 1;
  c->pkt_timebase = s->time_base;
  if (avcodec_open2(c.get(), codec, nullptr) < 0) return nullptr;
  return c;
}

int64_t packetTime(const AVPacket* p) { return p->pts != AV_NOPTS_VALUE ? p->pts : p->dts; }

// Sends one packet (null: the end) and counts the frames that come out.
int decodeCount(AVCodecContext* c, const AVPacket* p, AVFrame* f) {
  if (avcodec_send_packet(c, p) < 0) return 0;
  int n = 0;
  while (avcodec_receive_frame(c, f) >= 0) {
    ++n;
    av_frame_unref(f);
  }
  return n;
}

void quietLogs() {
  static bool once = [] {
    av_log_set_level(AV_LOG_QUIET);
    return true;
  }();
  (void)once;
}

}  // namespace

struct Decoder::Ctx {
  std::string path;
  FormatPtr fmt;
  int aIdx = -1, vIdx = -1;
  CodecPtr aCtx, vCtx;
  AVRational aTb{1, 1}, vTb{1, 1};
  int64_t startMs = 0;       // media time of position 0
  int64_t frameMs = 40;      // a picture's duration
  std::unique_ptr<AVPacket, PacketFree> pkt{av_packet_alloc()};
  std::unique_ptr<AVFrame, FrameFree> frame{av_frame_alloc()};
  std::unique_ptr<SwrContext, SwrFree> swr;
  int swrRate = 0, swrFormat = -1;
  AVChannelLayout swrLayout{};
  std::unique_ptr<SwsContext, SwsFree> sws;
  int swsFrom[3] = {0, 0, -1}, swsTo[2] = {0, 0};  // its source width, height, format; its target size
  std::vector<int16_t> pcm;

  ~Ctx() { av_channel_layout_uninit(&swrLayout); }

  int64_t msOf(int64_t ts, AVRational tb) const { return av_rescale_q(ts, tb, kMs) - startMs; }

  // Positions the file at `ms` (or earlier); reopens it when it cannot seek.
  void seek(int64_t ms) {
    int64_t ts = av_rescale_q(ms + startMs, kMs, AV_TIME_BASE_Q);
    if (av_seek_frame(fmt.get(), -1, ts, AVSEEK_FLAG_BACKWARD) < 0 &&
        av_seek_frame(fmt.get(), -1, ts, AVSEEK_FLAG_BACKWARD | AVSEEK_FLAG_ANY) < 0) {
      if (FormatPtr again = openFormat(path)) fmt = std::move(again);
    }
    if (aCtx) avcodec_flush_buffers(aCtx.get());
    if (vCtx) avcodec_flush_buffers(vCtx.get());
    swr.reset();
  }

  // The scaler for f's pictures at w x h. Kept while they stay the same:
  // swscale's own cached context compares settings it changes itself, and
  // was made anew for every picture.
  SwsContext* scaler(const AVFrame* f, int w, int h) {
    const int from[3] = {f->width, f->height, f->format};
    if (sws && std::equal(from, from + 3, swsFrom) && swsTo[0] == w && swsTo[1] == h) return sws.get();
    sws.reset(sws_getContext(f->width, f->height, AVPixelFormat(f->format), w, h, AV_PIX_FMT_BGR0, SWS_BILINEAR,
                             nullptr, nullptr, nullptr));
    std::copy(from, from + 3, swsFrom);
    swsTo[0] = w;
    swsTo[1] = h;
    return sws.get();
  }

  bool setupResampler(const AVFrame* f) {
    AVChannelLayout in{};
    if (f->ch_layout.order == AV_CHANNEL_ORDER_UNSPEC || f->ch_layout.nb_channels == 0)
      av_channel_layout_default(&in, std::max(f->ch_layout.nb_channels, 1));
    else
      av_channel_layout_copy(&in, &f->ch_layout);
    bool same = swr && swrRate == f->sample_rate && swrFormat == f->format &&
                av_channel_layout_compare(&swrLayout, &in) == 0;
    if (same) {
      av_channel_layout_uninit(&in);
      return true;
    }
    swr.reset();
    SwrContext* s = nullptr;
    AVChannelLayout out = AV_CHANNEL_LAYOUT_STEREO;
    if (swr_alloc_set_opts2(&s, &out, AV_SAMPLE_FMT_S16, kRate, &in, AVSampleFormat(f->format), f->sample_rate, 0,
                            nullptr) < 0 ||
        swr_init(s) < 0) {
      swr_free(&s);
      av_channel_layout_uninit(&in);
      return false;
    }
    swr.reset(s);
    swrRate = f->sample_rate;
    swrFormat = f->format;
    av_channel_layout_uninit(&swrLayout);
    swrLayout = in;
    return true;
  }

  // Converts a decoded sound frame (or, with null, what the resampler still
  // holds) to the mixer's format in pcm; the number of frames.
  int64_t resample(const AVFrame* f) {
    if (!swr) return 0;
    int inCount = f ? f->nb_samples : 0;
    int cap = swr_get_out_samples(swr.get(), inCount);
    if (cap <= 0) return 0;
    pcm.resize(size_t(cap) * kChannels);
    uint8_t* out[1] = {reinterpret_cast<uint8_t*>(pcm.data())};
    int n = swr_convert(swr.get(), out, cap, f ? const_cast<const uint8_t**>(f->extended_data) : nullptr, inCount);
    return std::max(n, 0);
  }
};

std::unique_ptr<Decoder> Decoder::open(const std::string& path, std::string& reason) {
  quietLogs();
  struct stat st{};
  if (::stat(path.c_str(), &st) != 0) {
    reason = systemReason(errno);
    return nullptr;
  }
  // Only regular files are handed to the demuxer: a pipe would hold it
  // waiting for a writer, a device could feed it for ever.
  if (!S_ISREG(st.st_mode)) {
    reason = systemReason(S_ISDIR(st.st_mode) ? EISDIR : EACCES);
    return nullptr;
  }
  auto ctx = std::make_unique<Ctx>();
  ctx->path = path;
  ctx->fmt = openFormat(path);
  if (!ctx->fmt) {
    reason = kNotMedia;
    return nullptr;
  }
  AVFormatContext* fmt = ctx->fmt.get();
  ctx->aIdx = av_find_best_stream(fmt, AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0);
  ctx->vIdx = av_find_best_stream(fmt, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
  if (ctx->vIdx >= 0 && (fmt->streams[ctx->vIdx]->disposition & AV_DISPOSITION_ATTACHED_PIC)) ctx->vIdx = -1;
  if (ctx->aIdx < 0 && ctx->vIdx < 0) {
    reason = kNoStreams;
    return nullptr;
  }
  if (ctx->aIdx >= 0 && !(ctx->aCtx = openCodec(fmt->streams[ctx->aIdx]))) ctx->aIdx = -1;
  if (ctx->vIdx >= 0 && !(ctx->vCtx = openCodec(fmt->streams[ctx->vIdx]))) ctx->vIdx = -1;
  if (ctx->aIdx < 0 && ctx->vIdx < 0) {
    reason = kNothingDecodes;
    return nullptr;
  }

  // One pass over the whole file: where each stream really begins and ends,
  // and whether its first packets decode.
  constexpr int64_t kNone = std::numeric_limits<int64_t>::min();
  struct Scan {
    int64_t first = std::numeric_limits<int64_t>::max(), end = kNone;
    int frames = 0;
  } scan[2];
  AVPacket* pkt = ctx->pkt.get();
  AVFrame* frame = ctx->frame.get();
  while (av_read_frame(fmt, pkt) >= 0) {
    int which = pkt->stream_index == ctx->aIdx ? 0 : pkt->stream_index == ctx->vIdx ? 1 : -1;
    if (which >= 0) {
      Scan& s = scan[which];
      AVRational tb = fmt->streams[pkt->stream_index]->time_base;
      int64_t t = packetTime(pkt);
      if (t != AV_NOPTS_VALUE) {
        int64_t dur = pkt->duration;
        if (dur <= 0 && which == 1) {
          AVRational rate = fmt->streams[ctx->vIdx]->avg_frame_rate;
          if (rate.num > 0) dur = av_rescale_q(1, av_inv_q(rate), tb);
        }
        s.first = std::min(s.first, av_rescale_q(t, tb, kMs));
        s.end = std::max(s.end, av_rescale_q(t + std::max<int64_t>(dur, 0), tb, kMs));
      }
      if (s.frames == 0) s.frames += decodeCount(which == 0 ? ctx->aCtx.get() : ctx->vCtx.get(), pkt, frame);
    }
    av_packet_unref(pkt);
  }
  for (int which = 0; which < 2; ++which) {
    AVCodecContext* c = which == 0 ? ctx->aCtx.get() : ctx->vCtx.get();
    if (c && scan[which].frames == 0) scan[which].frames += decodeCount(c, nullptr, frame);
    if (c && (scan[which].frames == 0 || scan[which].end == kNone)) {
      if (which == 0) ctx->aIdx = -1, ctx->aCtx.reset();
      else ctx->vIdx = -1, ctx->vCtx.reset();
    }
  }
  if (ctx->aIdx < 0 && ctx->vIdx < 0) {
    reason = kNothingDecodes;
    return nullptr;
  }
  int64_t first = std::numeric_limits<int64_t>::max(), end = kNone;
  for (int which = 0; which < 2; ++which) {
    if ((which == 0 ? ctx->aIdx : ctx->vIdx) < 0) continue;
    first = std::min(first, scan[which].first);
    end = std::max(end, scan[which].end);
  }
  // Streams that start a little late are still timed from 0, as the file's
  // own clock does; only a common offset (a first packet well after 0) is
  // taken off.
  ctx->startMs = first > 0 ? first : 0;

  MediaInfo info;
  info.length = std::max<int64_t>(end - ctx->startMs, 0);
  if (ctx->aIdx >= 0) {
    info.audio = true;
    ctx->aTb = fmt->streams[ctx->aIdx]->time_base;
    info.audioCodec = avcodec_get_name(ctx->aCtx->codec_id);
  }
  if (ctx->vIdx >= 0) {
    info.video = true;
    AVStream* vs = fmt->streams[ctx->vIdx];
    ctx->vTb = vs->time_base;
    info.width = ctx->vCtx->width;
    info.height = ctx->vCtx->height;
    info.videoCodec = avcodec_get_name(ctx->vCtx->codec_id);
    AVRational rate = vs->avg_frame_rate.num > 0 ? vs->avg_frame_rate : vs->r_frame_rate;
    if (rate.num > 0) ctx->frameMs = std::max<int64_t>(av_rescale_q(1, av_inv_q(rate), kMs), 1);
  }
  if (info.length <= 0) {
    reason = kNoStreams;
    return nullptr;
  }
  auto d = std::unique_ptr<Decoder>(new Decoder(std::move(ctx)));
  d->info_ = info;
  return d;
}

Decoder::Decoder(std::unique_ptr<Ctx> ctx) : ctx_(std::move(ctx)) {
  thread_ = std::thread([this] { run(); });
}

Decoder::~Decoder() {
  quit_ = true;
  wake_->notify();
  thread_.join();
  // What the play left free in the decoder thread's heap (its packets, its
  // frames) goes back to the system with the play.
  {
    std::lock_guard q(qm_);
    queue_.clear();
  }
  ctx_.reset();
  ::malloc_trim(0);
}

void Decoder::start(uint64_t generation, int64_t from, int64_t to, std::shared_ptr<Voice> voice, Size pictures) {
  {
    std::lock_guard q(qm_);
    queue_.clear();
    queueGen_ = generation;
    picturesDone_ = pictures.width <= 0 || pictures.height <= 0 || !info_.video;
  }
  if (voice) voice->setSignal(wake_);
  {
    std::lock_guard l(cm_);
    cmd_ = Command{generation, true, from, to, std::move(voice), pictures};
    cmdGen_ = generation;
  }
  wake_->notify();
}

void Decoder::halt(uint64_t generation) {
  {
    std::lock_guard q(qm_);
    queue_.clear();
    queueGen_ = generation;
    picturesDone_ = true;
  }
  {
    std::lock_guard l(cm_);
    cmd_ = Command{generation, false, 0, 0, nullptr, {}};
    cmdGen_ = generation;
  }
  wake_->notify();
}

void Decoder::run() {
  uint64_t taken = 0;
  for (;;) {
    uint64_t seen = wake_->count();
    if (quit_) return;
    if (cmdGen_.load() == taken) {
      wake_->wait(seen, 1000);
      continue;
    }
    Command c;
    {
      std::lock_guard l(cm_);
      c = cmd_;
    }
    taken = c.generation;
    if (c.play) produce(c);
    finishedGen_ = c.generation;
    progress_.notify();
  }
}

int Decoder::pictureRoom(uint64_t generation) const {
  std::lock_guard q(qm_);
  if (queueGen_ != generation) return -1;
  return int(kMaxPictures) - int(queue_.size());
}

void Decoder::queuePicture(uint64_t generation, int64_t pts, std::shared_ptr<const Bitmap> b) {
  {
    std::lock_guard q(qm_);
    if (queueGen_ != generation) return;
    queue_.push_back({pts, std::move(b)});
  }
  ++picturesMade_;
  progress_.notify();
}

void Decoder::endPictures(uint64_t generation) {
  {
    std::lock_guard q(qm_);
    if (queueGen_ == generation) picturesDone_ = true;
  }
  progress_.notify();
}

namespace {
struct PacketQueue {
  std::deque<AVPacket*> packets;
  ~PacketQueue() { clear(); }
  void clear() {
    for (AVPacket* p : packets) av_packet_free(&p);
    packets.clear();
  }
};
}  // namespace

// One play on the decoder's thread. The file is read ahead into packet
// queues, one per stream, so that neither stream's consumer holds up the
// other however the file interleaves them; each stream is decoded only as far
// as its consumer has room (the voice's buffer, the picture queue).
class Decoder::Play {
 public:
  Play(Decoder& d, const Command& c)
      : d_(d), x(*d.ctx_), c(c), gen(c.generation), voice(x.aIdx >= 0 ? c.voice.get() : nullptr),
        stopFrame(frameAt(c.to)) {
    const bool wantPictures = x.vIdx >= 0 && c.pictures.width > 0 && c.pictures.height > 0;
    audioDone = voice == nullptr;
    videoDone = !wantPictures;
  }

  void run() {
    if (videoDone) d_.endPictures(gen);
    x.seek(c.from);
    while (d_.current(gen)) {
      uint64_t seen = d_.wake_->count();
      bool moved = false;
      if (!feedSound(moved)) return;
      if (audioDone && voice) voice->finishInput(gen);
      if (!feedPictures(moved)) return;
      if (videoDone && pictures.empty()) d_.endPictures(gen);
      if (audioDone && videoDone && pictures.empty()) return;
      if (readAhead()) continue;
      if (!moved) d_.wake_->wait(seen, 1000);
      else d_.progress_.notify();
    }
  }

 private:
  static constexpr int64_t kUnset = std::numeric_limits<int64_t>::min();
  // The packets read ahead of their decoding. A file interleaves its
  // streams, so the sound's lead brings as much video with it: an
  // uncompressed picture is a few hundred kilobytes, and the sound is well
  // ahead with two of them.
  static constexpr size_t kMaxQueuedBytes = size_t(512) << 10;

  // Sound: hands over what is pending, then decodes more while there is
  // none. False when the play was replaced.
  bool feedSound(bool& moved) {
    while (!audioDone) {
      if (pendingCount > 0) {
        int64_t took = voice->offer(gen, pendingAt + pendingOff, pending.data() + pendingOff * kChannels,
                                    pendingCount - pendingOff);
        if (took < 0) return false;
        if (took > 0) moved = true;
        pendingOff += took;
        if (pendingAt + pendingOff >= stopFrame) audioDone = true;
        if (pendingOff < pendingCount) break;  // no room
        pendingCount = pendingOff = 0;
        pending.clear();
        continue;
      }
      if (decodeNext(aq, x.aCtx.get(), true)) {
        moved = true;
        continue;
      }
      if (eof && !audioFlushed) {
        audioFlushed = true;
        decode(x.aCtx.get(), nullptr, true);
        convert(nullptr);
        moved = true;
        continue;
      }
      if (eof) audioDone = true;
      break;
    }
    return true;
  }

  // Pictures: queues the scaled ones while there is room, decodes more when
  // none is waiting. False when the play was replaced.
  bool feedPictures(bool& moved) {
    while (!videoDone || !pictures.empty()) {
      if (!pictures.empty()) {
        int room = d_.pictureRoom(gen);
        if (room < 0) return false;
        if (room == 0) break;
        d_.queuePicture(gen, pictures.front().pts, std::move(pictures.front().bitmap));
        pictures.pop_front();
        moved = true;
        continue;
      }
      if (decodeNext(vq, x.vCtx.get(), false)) {
        moved = true;
        continue;
      }
      if (eof && !videoFlushed) {
        videoFlushed = true;
        decode(x.vCtx.get(), nullptr, false);
        moved = true;
        continue;
      }
      if (eof) videoDone = true;
      break;
    }
    return true;
  }

  // Reads a packet on when a stream has run out of them; true when it read.
  bool readAhead() {
    bool audioStarved = !audioDone && pendingCount == 0 && aq.packets.empty();
    bool videoStarved = !videoDone && pictures.empty() && vq.packets.empty();
    if (eof || !(audioStarved || videoStarved) || queuedBytes >= kMaxQueuedBytes) return false;
    AVPacket* pkt = x.pkt.get();
    if (av_read_frame(x.fmt.get(), pkt) < 0) {
      eof = true;
    } else if (pkt->stream_index == x.aIdx && !audioDone) {
      aq.packets.push_back(av_packet_clone(pkt));
      queuedBytes += size_t(pkt->size);
    } else if (pkt->stream_index == x.vIdx && !videoDone) {
      vq.packets.push_back(av_packet_clone(pkt));
      queuedBytes += size_t(pkt->size);
    }
    av_packet_unref(pkt);
    return true;
  }

  // Sound: resamples a frame (null: what the resampler holds) into pending.
  void convert(AVFrame* fr) {
    if (fr && !x.setupResampler(fr)) return;
    int64_t n = x.resample(fr);
    if (n <= 0) return;
    int64_t at = nextFrame;
    if (fr && fr->best_effort_timestamp != AV_NOPTS_VALUE) {
      int64_t byTime = av_rescale_q(fr->best_effort_timestamp, x.aTb, kFrames) - frameAt(x.startMs);
      // Small differences are the resampler's delay and rounding: the sound
      // stays one continuous run.
      if (at == kUnset || std::llabs(byTime - at) > kRate / 50) at = byTime;
    }
    if (at == kUnset) at = frameAt(c.from);
    nextFrame = at + n;
    if (pendingCount == 0) {
      pending.assign(x.pcm.begin(), x.pcm.begin() + n * kChannels);
      pendingAt = at;
      pendingOff = 0;
      pendingCount = n;
    } else {
      // Appended as one run after what is pending.
      pending.insert(pending.end(), x.pcm.begin(), x.pcm.begin() + n * kChannels);
      pendingCount += n;
    }
  }

  // Pictures: scales a frame of the play's span to the wanted size.
  void picture(AVFrame* fr) {
    int64_t ts = fr->best_effort_timestamp;
    if (ts == AV_NOPTS_VALUE) return;
    int64_t pts = x.msOf(ts, x.vTb);
    if (pts >= c.to) {
      videoDone = true;
      return;
    }
    if (pts + x.frameMs <= c.from) return;  // before the play's start
    int w = c.pictures.width, h = c.pictures.height;
    SwsContext* sws = x.scaler(fr, w, h);
    if (!sws) return;
    auto b = Bitmap::reuseShared(w, h);
    uint8_t* dst[4] = {reinterpret_cast<uint8_t*>(b->row(0)), nullptr, nullptr, nullptr};
    int lines[4] = {w * 4, 0, 0, 0};
    sws_scale(sws, fr->data, fr->linesize, 0, fr->height, dst, lines);
    pictures.push_back({pts, std::move(b)});
  }

  void decode(AVCodecContext* cc, AVPacket* p, bool sound) {
    if (avcodec_send_packet(cc, p) < 0) return;
    AVFrame* f = x.frame.get();
    while (avcodec_receive_frame(cc, f) >= 0) {
      if (sound) convert(f);
      else if (!videoDone) picture(f);
      av_frame_unref(f);
    }
  }

  bool decodeNext(PacketQueue& q, AVCodecContext* cc, bool sound) {
    if (q.packets.empty()) return false;
    AVPacket* p = q.packets.front();
    q.packets.pop_front();
    queuedBytes -= size_t(p->size);
    decode(cc, p, sound);
    av_packet_free(&p);
    return true;
  }

  Decoder& d_;
  Ctx& x;
  const Command& c;
  const uint64_t gen;
  Voice* voice;
  const int64_t stopFrame;
  bool audioDone = false, videoDone = false;
  bool audioFlushed = false, videoFlushed = false, eof = false;
  int64_t nextFrame = kUnset;
  // Converted sound that the voice had no room for yet.
  std::vector<int16_t> pending;
  int64_t pendingAt = 0, pendingOff = 0, pendingCount = 0;
  std::deque<Picture> pictures;  // scaled, waiting for room in the queue
  PacketQueue aq, vq;
  size_t queuedBytes = 0;
};

void Decoder::produce(const Command& c) { Play(*this, c).run(); }

std::shared_ptr<const Bitmap> Decoder::takePicture(int64_t position) {
  std::shared_ptr<const Bitmap> due;
  {
    std::lock_guard q(qm_);
    while (!queue_.empty() && queue_.front().pts <= position) {
      due = std::move(queue_.front().bitmap);
      queue_.pop_front();
    }
  }
  if (due) wake_->notify();
  return due;
}

std::optional<int64_t> Decoder::nextPictureAt() const {
  std::lock_guard q(qm_);
  if (queue_.empty()) return std::nullopt;
  return queue_.front().pts;
}

bool Decoder::picturesReady(int64_t position) const {
  std::lock_guard q(qm_);
  return picturesDone_ || (!queue_.empty() && queue_.back().pts > position);
}

bool Decoder::finished() const { return finishedGen_.load() == cmdGen_.load(); }

uint64_t Decoder::progress() const { return progress_.count(); }

void Decoder::waitForProgress(uint64_t seen, int ms) { progress_.wait(seen, ms); }

}  // namespace tk::media
