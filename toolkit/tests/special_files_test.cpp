// Every kind of file the toolkit reads (whole files, byte ranges, lines,
// pictures, fonts, media, stored form descriptions) given a folder, a pipe,
// a device, a file whose reading fails or a looping link: each reports the
// failure its callers expect, at once, and nothing raises from the streams.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

#include "toolkit/application.h"
#include "toolkit/driver.h"
#include "toolkit/errors.h"
#include "toolkit/files.h"
#include "toolkit/form.h"
#include "toolkit/media/decoding.h"
#include "toolkit/picture.h"
#include "toolkit/tests/special_files.h"
#include "toolkit/text.h"

namespace fs = std::filesystem;
using tk::testing::Special;

namespace {

// Each instance makes a fresh special file of its kind at dir_/file before the test and removes
// the whole folder after it.
class SpecialFiles : public ::testing::TestWithParam<Special> {
 protected:
  void SetUp() override {
    // The process id keeps test processes that run at once apart, and the forms subfolder holds
    // the special form description.
    dir_ = fs::temp_directory_path() / ("tk_special_" + std::to_string(::getpid()));
    fs::create_directories(dir_ / "forms");
    ASSERT_TRUE(tk::testing::makeSpecial(path(), GetParam()));
  }
  void TearDown() override { fs::remove_all(dir_); }
  std::string path() const { return (dir_ / "file").string(); }
  fs::path dir_;
};

TEST_P(SpecialFiles, WholeFilesAndLinesFail) {
  // Starting non-empty shows that a failed read empties the output.
  std::string out = "left over";
  EXPECT_FALSE(tk::readWholeFile(path(), out));
  EXPECT_TRUE(out.empty());
  try {
    tk::LineReader lines(path());
    ADD_FAILURE() << "read as lines";
  } catch (const tk::InOutError& e) {
    EXPECT_EQ(e.code, 5) << e.what();
  } catch (const tk::FileNotFound&) {
    EXPECT_EQ(GetParam(), Special::LinkLoop);
  }
}

TEST_P(SpecialFiles, ByteRangesReadNothing) {
  tk::RawFile f(path());
  // Even the endless device must read as empty, both at the start and past offset 100.
  EXPECT_EQ(f.read(0, 4096), "");
  EXPECT_EQ(f.read(100, 10), "");
}

TEST_P(SpecialFiles, PicturesRaiseTheFileError) {
  try {
    tk::loadPictureFile(path());
    ADD_FAILURE() << "loaded";
  } catch (const tk::FileOpenError& e) {
    // Only the start of the message is fixed, so rfind at position 0 tests for that prefix, since
    // the reason differs by kind.
    EXPECT_EQ(std::string(e.what()).rfind("Cannot open file \"" + path() + "\". ", 0), 0u) << e.what();
  }
}

TEST_P(SpecialFiles, FontsAreNotAdded) {
  EXPECT_FALSE(tk::TextEngine::instance().addFontFile(path()));
}

TEST_P(SpecialFiles, MediaDoesNotOpen) {
  std::string why;
  EXPECT_FALSE(tk::media::openDecoder(path(), why));
  EXPECT_FALSE(why.empty());
}

TEST_P(SpecialFiles, StoredDescriptionsRaiseTheToolkitError) {
  const fs::path form = dir_ / "forms" / "TSpecial.form";
  // The special file takes the place of the form's stored description under the root set on the
  // next line.
  ASSERT_TRUE(tk::testing::makeSpecial(form, GetParam()));
  tk::setResourceRoot(dir_.string());
  tk::TestDriver d;
  std::string message;
  d.run([&] {
    tk::Form f("TSpecial");
    try {
      f.load();
    } catch (const tk::Error& e) {
      message = e.what();
    }
  });
  // The message stays empty if load raised nothing, so this checks that a tk::Error was raised.
  EXPECT_FALSE(message.empty());
}

// Names come from specialTestName because test names may hold no spaces, and the no-permission
// kind runs only when not root.
INSTANTIATE_TEST_SUITE_P(Kinds, SpecialFiles, ::testing::ValuesIn(tk::testing::specialKinds()),
                         [](const auto& info) { return tk::testing::specialTestName(info.param); });

}  // namespace
