// Pictures from files: Windows bitmaps of every depth written here byte by
// byte, JPEG written by PIL, and the file error for missing or garbled files.

#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "testing/content_folder.h"
#include "toolkit/application.h"
#include "toolkit/errors.h"
#include "toolkit/picture.h"

namespace fs = std::filesystem;

namespace {

using tk::Color;

// The test picture: 5 by 3 (an odd width, so rows are padded), a different
// palette index in most pixels.
constexpr int kW = 5, kH = 3;
int indexAt(int x, int y, int colours) { return (x + 2 * y + y * y) % colours; }

Color paletteColour(int i) { return {uint8_t(i * 37 + 11), uint8_t(255 - i * 53 % 256), uint8_t(i * 91 % 256)}; }
// For 16-bit pixels: colours whose channels are 0 or 255 convert exactly.
Color cubeColour(int i) { return {uint8_t(i & 1 ? 255 : 0), uint8_t(i & 2 ? 255 : 0), uint8_t(i & 4 ? 255 : 0)}; }

void put16(std::string& s, unsigned v) {
  s += char(v & 255);
  s += char((v >> 8) & 255);
}
void put32(std::string& s, uint32_t v) {
  put16(s, v & 0xFFFF);
  put16(s, v >> 16);
}

enum Compression { kRgb = 0, kRle8 = 1, kRle4 = 2, kBitfields = 3 };

struct BmpKind {
  const char* name;
  int bpp;
  Compression compression;
  bool topDown;
  std::function<Color(int, int)> expected;
};

Color paletted(int x, int y, int bpp) { return paletteColour(indexAt(x, y, bpp == 1 ? 2 : 16)); }

// Writes the test picture as a Windows bitmap of the given kind.
std::string writeBmp(const BmpKind& k) {
  const int colours = k.bpp <= 8 ? (1 << k.bpp) : 0;
  std::string rows[kH];  // stored order: bottom row first unless top-down
  for (int r = 0; r < kH; ++r) {
    int y = k.topDown ? r : kH - 1 - r;
    std::string& row = rows[r];
    if (k.compression == kRle8) {
      // An absolute run of the first three pixels, then encoded runs.
      row += char(0), row += char(3);
      for (int x = 0; x < 3; ++x) row += char(indexAt(x, y, 16));
      row += char(0);  // pads the absolute run to a word
      for (int x = 3; x < kW; ++x) row += char(1), row += char(indexAt(x, y, 16));
      row += char(0), row += char(0);  // end of line
      continue;
    }
    if (k.compression == kRle4) {
      // A run of two pixels alternating two indices, then one-pixel runs.
      row += char(2), row += char((indexAt(0, y, 16) << 4) | indexAt(1, y, 16));
      for (int x = 2; x < kW; ++x) row += char(1), row += char(indexAt(x, y, 16) << 4);
      row += char(0), row += char(0);
      continue;
    }
    uint32_t bits = 0;
    int nbits = 0;
    for (int x = 0; x < kW; ++x) {
      if (k.bpp <= 8) {
        bits = (bits << k.bpp) | uint32_t(indexAt(x, y, colours == 2 ? 2 : 16));
        nbits += k.bpp;
        if (nbits == 8) row += char(bits), bits = 0, nbits = 0;
      } else if (k.bpp == 16) {
        Color c = cubeColour(indexAt(x, y, 8));
        unsigned v = k.compression == kBitfields ? ((c.r >> 3) << 11) | ((c.g >> 2) << 5) | (c.b >> 3)
                                                 : ((c.r >> 3) << 10) | ((c.g >> 3) << 5) | (c.b >> 3);
        put16(row, v);
      } else {
        Color c = paletteColour(indexAt(x, y, 16));
        row += char(c.b), row += char(c.g), row += char(c.r);
        if (k.bpp == 32) row += char(0);  // the unused byte, zero as Windows writes it
      }
    }
    if (nbits) row += char(bits << (8 - nbits));
    while (row.size() % 4) row += char(0);
  }
  std::string pixels;
  for (const std::string& r : rows) pixels += r;
  if (k.compression == kRle8 || k.compression == kRle4) pixels += char(0), pixels += char(1);  // end of bitmap

  std::string info;
  put32(info, 40);
  put32(info, kW);
  put32(info, uint32_t(k.topDown ? -kH : kH));
  put16(info, 1);
  put16(info, unsigned(k.bpp));
  put32(info, uint32_t(k.compression));
  put32(info, uint32_t(pixels.size()));
  put32(info, 2835);
  put32(info, 2835);
  put32(info, uint32_t(colours));
  put32(info, 0);
  if (k.compression == kBitfields) put32(info, 0xF800), put32(info, 0x07E0), put32(info, 0x001F);
  for (int i = 0; i < colours; ++i) {
    Color c = paletteColour(colours == 2 ? i : i % 16);
    info += char(c.b), info += char(c.g), info += char(c.r), info += char(0);
  }
  std::string file = "BM";
  put32(file, uint32_t(14 + info.size() + pixels.size()));
  put32(file, 0);
  put32(file, uint32_t(14 + info.size()));
  return file + info + pixels;
}

class Pictures : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    folder_ = std::make_unique<testkit::ContentFolder>("tk-pictures");
    dir_ = folder_->dir();
  }
  static void TearDownTestSuite() { folder_.reset(); }
  static std::string path(const std::string& name) { return (dir_ / name).string(); }
  static void write(const std::string& name, const std::string& bytes) {
    std::ofstream(path(name), std::ios::binary) << bytes;
  }
  static inline std::unique_ptr<testkit::ContentFolder> folder_;
  static inline fs::path dir_;
};

TEST_F(Pictures, BitmapsOfEveryDepthLoadPixelExact) {
  auto pal = [](int bpp) { return [bpp](int x, int y) { return paletted(x, y, bpp); }; };
  auto cube = [](int x, int y) { return cubeColour(indexAt(x, y, 8)); };
  auto direct = [](int x, int y) { return paletteColour(indexAt(x, y, 16)); };
  const BmpKind kinds[] = {
      {"1 bit", 1, kRgb, false, pal(1)},
      {"4 bits", 4, kRgb, false, pal(4)},
      {"8 bits", 8, kRgb, false, pal(8)},
      {"8 bits top-down", 8, kRgb, true, pal(8)},
      {"RLE8", 8, kRle8, false, pal(8)},
      {"RLE4", 4, kRle4, false, pal(4)},
      {"16 bits 5-5-5", 16, kRgb, false, cube},
      {"16 bits 5-6-5", 16, kBitfields, false, cube},
      {"24 bits", 24, kRgb, false, direct},
      {"24 bits top-down", 24, kRgb, true, direct},
      {"32 bits", 32, kRgb, false, direct},
  };
  int n = 0;
  for (const BmpKind& k : kinds) {
    std::string name = "pic" + std::to_string(n++) + ".bmp";
    write(name, writeBmp(k));
    tk::PicturePtr pic = tk::loadPictureFile(path(name));
    ASSERT_TRUE(pic) << k.name;
    ASSERT_EQ(pic->width(), kW) << k.name;
    ASSERT_EQ(pic->height(), kH) << k.name;
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < kW; ++x) {
        Color want = k.expected(x, y);
        EXPECT_EQ(pic->pixel(x, y), want.pixel()) << k.name << " at " << x << "," << y;
      }
  }
}

TEST_F(Pictures, JpegLoads) {
  // A 16 by 16 picture of four solid 8 by 8 blocks, stored without chroma
  // subsampling at the highest quality: each block decodes to its colour.
  const Color quads[4] = {{200, 30, 40}, {20, 180, 60}, {30, 40, 220}, {250, 250, 250}};
  for (bool progressive : {false, true}) {
    std::string name = progressive ? "prog.jpg" : "base.jpg";
    std::string script = "from PIL import Image\n"
                         "im = Image.new('RGB', (16, 16))\n"
                         "q = [(200, 30, 40), (20, 180, 60), (30, 40, 220), (250, 250, 250)]\n"
                         "for y in range(16):\n"
                         "  for x in range(16):\n"
                         "    im.putpixel((x, y), q[(y // 8) * 2 + x // 8])\n"
                         "im.save('" + path(name) + "', quality=100, subsampling=0, progressive=" +
                         (progressive ? "True" : "False") + ")\n";
    write("make.py", script);
    ASSERT_EQ(std::system(("/usr/bin/python3 " + path("make.py")).c_str()), 0);
    tk::PicturePtr pic = tk::loadPictureFile(path(name));
    ASSERT_EQ(pic->width(), 16);
    ASSERT_EQ(pic->height(), 16);
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 16; ++x) {
        Color want = quads[(y / 8) * 2 + x / 8], got = pic->colorAt(x, y);
        EXPECT_NEAR(got.r, want.r, 3) << name << " " << x << "," << y;
        EXPECT_NEAR(got.g, want.g, 3) << name << " " << x << "," << y;
        EXPECT_NEAR(got.b, want.b, 3) << name << " " << x << "," << y;
      }
  }
}

TEST_F(Pictures, MissingAndGarbledFilesRaiseTheFileError) {
  const BmpKind k8{"8 bits", 8, kRgb, false, nullptr};
  std::string good = writeBmp(k8);
  fs::create_directories(path("folder.bmp"));
  struct Case {
    const char* name;
    std::optional<std::string> bytes;  // none: not written
    const char* reason;
  } cases[] = {
      {"missing.bmp", std::nullopt, "The system cannot find the file specified."},
      {"folder.bmp", std::nullopt, "The file is a folder."},
      {"empty.bmp", "", "Bitmap image is not valid."},
      {"text.bmp", "just some text, no picture", "Bitmap image is not valid."},
      {"truncated.bmp", good.substr(0, good.size() - 10), "Bitmap image is not valid."},
      {"header.bmp", good.substr(0, 20), "Bitmap image is not valid."},
      {"bad.jpg", "\xFF\xD8\xFF\xE0garbage", "Bitmap image is not valid."},
      {"picture.png", "\x89PNG\r\n\x1A\n", "Bitmap image is not valid."},
  };
  for (const Case& c : cases) {
    if (c.bytes) write(c.name, *c.bytes);
    std::string name = path(c.name);
    std::string expected = "Cannot open file \"" + name + "\". " + c.reason;
    try {
      tk::loadPictureFile(name);
      ADD_FAILURE() << c.name << " loaded";
    } catch (const tk::FileOpenError& e) {
      EXPECT_EQ(std::string(e.what()), expected);
    }
    EXPECT_THROW(tk::loadStoredPicture(name), tk::FileOpenError) << c.name;
  }
}

// Headers whose stated size the file cannot hold, or that lies past any
// picture the program shows, are refused before anything is allocated for
// them (a 29-byte file claiming 60000 by 60000 pixels once froze the
// program while 10.8 GB were cleared).
TEST_F(Pictures, HeadersClaimingMoreThanTheFileHoldsAreRefused) {
  auto core = [](unsigned w, unsigned h, unsigned bpp, size_t data) {
    std::string info;
    put32(info, 12);
    put16(info, w);
    put16(info, h);
    put16(info, 1);
    put16(info, bpp);
    std::string f = "BM";
    put32(f, uint32_t(14 + info.size() + data));
    put32(f, 0);
    put32(f, uint32_t(14 + info.size()));
    return f + info + std::string(data, '\x7f');
  };
  auto info = [](int32_t w, int32_t h, unsigned bpp, uint32_t compression, size_t data) {
    std::string i;
    put32(i, 40);
    put32(i, uint32_t(w));
    put32(i, uint32_t(h));
    put16(i, 1);
    put16(i, bpp);
    put32(i, compression);
    put32(i, uint32_t(data));
    for (int k = 0; k < 4; ++k) put32(i, 0);
    std::string f = "BM";
    put32(f, uint32_t(14 + i.size() + data));
    put32(f, 0);
    put32(f, uint32_t(14 + i.size()));
    std::string pixels(data, '\0');
    if (compression == 1 || compression == 2) pixels = std::string("\x00\x01", 2);  // end of bitmap
    return f + i + pixels;
  };
  // A JPEG whose frame header states w by h, then a scan of nothing.
  auto jpeg = [](unsigned w, unsigned h) {
    std::string j = "\xFF\xD8\xFF\xE0";
    j += std::string("\x00\x10JFIF\x00\x01\x01\x00\x00\x01\x00\x01\x00\x00", 16);
    j += std::string("\xFF\xC0\x00\x0B\x08", 5);
    j += char(h >> 8), j += char(h & 255), j += char(w >> 8), j += char(w & 255);
    j += std::string("\x01\x01\x11\x00", 4);
    j += std::string("\xFF\xDA\x00\x08\x01\x01\x00\x00\x3F\x00", 10);
    j += std::string("\xFF\xD9");
    return j;
  };
  struct Case {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"the 29-byte file: core header, 60000 by 60000, 24 bits", core(60000, 60000, 24, 3)},
      {"core header, 8 bits, rows past the end", core(2000, 2000, 8, 100)},
      {"info header, 24 bits, rows past the end", info(3000, 2000, 24, 0, 64)},
      {"info header, top-down, rows past the end", info(3000, -2000, 24, 0, 64)},
      {"info header, 1 bit, one row short", info(64, 10, 1, 0, 8 * 9)},
      {"info header, 32 bits, huge", info(100000, 100000, 32, 0, 16)},
      {"info header, the most negative height", info(16, INT32_MIN, 24, 0, 16)},
      {"info header, negative width", info(-16, 16, 24, 0, 16)},
      {"info header, no width", info(0, 16, 24, 0, 16)},
      {"info header, no height", info(16, 0, 24, 0, 16)},
      {"info header, 7 bits a pixel", info(4, 4, 7, 0, 64)},
      {"RLE8 past the bound", info(20000, 20000, 8, 1, 2)},
      {"RLE4 past the bound", info(65535, 65535, 4, 2, 2)},
      {"RLE8 with 4 bits a pixel", info(16, 16, 4, 1, 2)},
      {"header cut inside the info header", info(16, 16, 24, 0, 0).substr(0, 30)},
      {"JPEG of 65535 by 65535", jpeg(65535, 65535)},
      {"JPEG of 30000 by 30000", jpeg(30000, 30000)},
      {"JPEG with no height", jpeg(100, 0)},
      {"JPEG without a frame header", std::string("\xFF\xD8\xFF\xDA\x00\x08\x01\x01\x00\x00\x3F\x00\xFF\xD9", 14)},
      {"JPEG with a segment running past the end", std::string("\xFF\xD8\xFF\xE1\xFF\xF0", 6)},
  };
  ASSERT_EQ(cases[0].bytes.size(), 29u);
  int n = 0;
  for (const Case& c : cases) {
    std::string name = path("huge" + std::to_string(n++) + ".bmp");
    write(name.substr(dir_.string().size() + 1), c.bytes);
    try {
      tk::loadPictureFile(name);
      ADD_FAILURE() << c.name << " loaded";
    } catch (const tk::FileOpenError& e) {
      EXPECT_EQ(std::string(e.what()), "Cannot open file \"" + name + "\". Bitmap image is not valid.") << c.name;
    }
  }
  // Within the bound, the same kinds still load: a run-length picture much
  // larger than its file and a full-size screen picture.
  write("big-rle.bmp", info(1024, 768, 8, 1, 2));
  EXPECT_EQ(tk::loadPictureFile(path("big-rle.bmp"))->width(), 1024);
  write("screen.bmp", info(640, 480, 24, 0, 640 * 3 * 480));
  EXPECT_EQ(tk::loadPictureFile(path("screen.bmp"))->height(), 480);
}

TEST_F(Pictures, StoredPicturesAreDecodedOnce) {
  write("stored.bmp", writeBmp({"24", 24, kRgb, false, nullptr}));
  tk::PicturePtr a = tk::loadStoredPicture(path("stored.bmp"));
  // Replaced on disk: the cache still answers with the first decode.
  write("stored.bmp", writeBmp({"1", 1, kRgb, false, nullptr}));
  tk::PicturePtr b = tk::loadStoredPicture(path("stored.bmp"));
  EXPECT_EQ(a.get(), b.get());
  EXPECT_EQ(a->pixel(1, 1), paletteColour(indexAt(1, 1, 16)).pixel());
  // The program's loader reads the file each time.
  EXPECT_EQ(tk::loadPictureFile(path("stored.bmp"))->pixel(1, 1), paletted(1, 1, 1).pixel());
}

// Preloaded on a worker thread, requested at once from this one: each
// picture is decoded by one of them and both see the same bitmap; a picture
// that fails is not kept, so that it loads once it is there.
TEST_F(Pictures, PreloadedStoredPicturesAreSharedAndFailuresRetried) {
  std::vector<std::string> paths;
  for (int i = 0; i < 12; ++i) {
    const std::string name = "pre" + std::to_string(i) + ".bmp";
    write(name, writeBmp({"24", 24, kRgb, false, nullptr}));
    paths.push_back(path(name));
  }
  paths.push_back(path("later.bmp"));
  tk::preloadStoredPictures(paths);
  std::vector<tk::PicturePtr> first;
  for (size_t i = 0; i + 1 < paths.size(); ++i) first.push_back(tk::loadStoredPicture(paths[i]));
  EXPECT_THROW(tk::loadStoredPicture(path("later.bmp")), tk::FileOpenError);
  // A second preload waits for the first to end; the cache is unchanged.
  tk::preloadStoredPictures(paths);
  for (size_t i = 0; i + 1 < paths.size(); ++i) {
    tk::PicturePtr again = tk::loadStoredPicture(paths[i]);
    EXPECT_EQ(again.get(), first[i].get()) << paths[i];
    EXPECT_EQ(again->pixel(1, 1), paletteColour(indexAt(1, 1, 16)).pixel());
  }
  // Once the second preload has ended (a third waits for it), the picture
  // that is there now loads.
  tk::preloadStoredPictures({});
  write("later.bmp", writeBmp({"24", 24, kRgb, false, nullptr}));
  EXPECT_EQ(tk::loadStoredPicture(path("later.bmp"))->width(), kW);
}

// Decoded stored pictures stay while something holds them and, besides, the
// most recently asked for few megabytes; older ones go, and a form class
// that will not open again can let go of its own.
TEST_F(Pictures, StoredPicturesStayWhileHeldOrRecentAndGoOtherwise) {
  const std::string oldRoot = tk::resourceRoot();
  tk::setResourceRoot(dir_.string());
  auto screen = [](const std::string& cls, const std::string& name) {
    fs::create_directories(dir_ / "art" / cls);
    const std::string at = tk::storedPicturePath(cls, name);
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 640, 480, 24, SDL_PIXELFORMAT_BGR24);
    EXPECT_EQ(SDL_SaveBMP(s, at.c_str()), 0);
    SDL_FreeSurface(s);
    return at;
  };
  auto askedOnce = [](const std::string& at) { return std::weak_ptr<const tk::Bitmap>(tk::loadStoredPicture(at)); };
  const std::string early = screen("TKept", "early.bmp"), held = screen("TKept", "held.bmp");
  std::weak_ptr<const tk::Bitmap> earlyOne = askedOnce(early);
  tk::PicturePtr heldOne = tk::loadStoredPicture(held);
  // Eight more screens' pictures, 1.2 MB each decoded, asked for and let go.
  std::vector<std::weak_ptr<const tk::Bitmap>> others;
  for (int i = 0; i < 8; ++i) others.push_back(askedOnce(screen("TOther", "o" + std::to_string(i) + ".bmp")));
  EXPECT_TRUE(earlyOne.expired());
  EXPECT_EQ(tk::loadStoredPicture(held).get(), heldOne.get());
  EXPECT_FALSE(others.back().expired());
  const std::string late = screen("TKept", "late.bmp");
  std::weak_ptr<const tk::Bitmap> lateOne = askedOnce(late);
  tk::forgetStoredPictures("TOther");
  for (const auto& o : others) EXPECT_TRUE(o.expired());
  EXPECT_FALSE(lateOne.expired());
  EXPECT_EQ(tk::loadStoredPicture(held).get(), heldOne.get());
  tk::setResourceRoot(oldRoot);
}

TEST_F(Pictures, SavedPngReadsBack) {
  tk::Bitmap bmp(7, 4, tk::colors::navy);
  bmp.setPixel(3, 2, Color{1, 2, 3});
  bmp.setPixel(6, 0, tk::colors::yellow);
  ASSERT_TRUE(tk::savePng(bmp, path("shot.png")));
  SDL_Surface* s = IMG_Load(path("shot.png").c_str());
  ASSERT_NE(s, nullptr);
  SDL_Surface* rgb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGB888, 0);
  ASSERT_NE(rgb, nullptr);
  ASSERT_EQ(rgb->w, 7);
  ASSERT_EQ(rgb->h, 4);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 7; ++x) {
      uint32_t p = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(rgb->pixels) + y * rgb->pitch)[x];
      EXPECT_EQ(p & 0xFFFFFF, bmp.pixel(x, y)) << x << "," << y;
    }
  SDL_FreeSurface(rgb);
  SDL_FreeSurface(s);
  EXPECT_FALSE(tk::savePng(tk::Bitmap(), path("none.png")));
  EXPECT_FALSE(tk::savePng(bmp, path("no/such/folder/shot.png")));
}

}  // namespace
