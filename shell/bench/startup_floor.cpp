// The start-up floors the program is measured against: a bare SDL2 program
// that opens the desktop window as tulma does, loads one 640x480 BMP with
// SDL2_image and shows it; built with FLOOR_MEDIA it also opens and probes
// the intro video with FFmpeg first. Run from the content folder, as tulma.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#ifdef FLOOR_MEDIA
extern "C" {
#include <libavformat/avformat.h>
}
#endif

#include <cstdio>

int main(int argc, char** argv) {
  const char* picture = argc > 1 ? argv[1] : "../res/art/Tfirstflc/Image1.bmp";
#ifdef FLOOR_MEDIA
  const char* video = argc > 2 ? argv[2] : "data1/veram.avi";
  av_log_set_level(AV_LOG_QUIET);
  AVFormatContext* fmt = nullptr;
  if (avformat_open_input(&fmt, video, nullptr, nullptr) < 0 || avformat_find_stream_info(fmt, nullptr) < 0) {
    std::fprintf(stderr, "cannot probe %s\n", video);
    return 1;
  }
#endif
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return 1;
  SDL_Rect b{0, 0, 640, 480};
  if (SDL_GetDisplayBounds(0, &b) != 0 || b.w <= 0) b = {0, 0, 640, 480};
  SDL_Window* w = SDL_CreateWindow("floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, b.w, b.h,
                                   SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_SHOWN);
  if (!w) return 1;
  SDL_Surface* pic = IMG_Load(picture);
  if (!pic) {
    std::fprintf(stderr, "cannot load %s\n", picture);
    return 1;
  }
  SDL_Surface* s = SDL_GetWindowSurface(w);
  SDL_Rect at{(s->w - pic->w) / 2, (s->h - pic->h) / 2, pic->w, pic->h};
  SDL_BlitSurface(pic, nullptr, s, &at);
  SDL_UpdateWindowSurfaceRects(w, &at, 1);
  SDL_FreeSurface(pic);
#ifdef FLOOR_MEDIA
  avformat_close_input(&fmt);
#endif
  SDL_DestroyWindow(w);
  SDL_Quit();
  return 0;
}
