/*
 * Checks that forms built from stored text descriptions come out with the controls, properties and
 * handler bindings those descriptions name. TempRes writes a description for a form class into a
 * content folder, and setResourceRoot points loading at that folder before the form is made. A
 * form's constructor fills its handlers tables by name and then calls load, which builds the
 * controls and binds each On... entry to a handler of that name. Faulty lines must raise an Error
 * that names the line, which loadError collects, and stored pictures are decoded only when first
 * needed.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "testing/bitmaps.h"
#include "testing/content_folder.h"
#include "toolkit/application.h"
#include "toolkit/canvas.h"
#include "toolkit/controls.h"
#include "toolkit/dde.h"
#include "toolkit/driver.h"
#include "toolkit/media.h"
#include "toolkit/text.h"

using namespace tk;
namespace fs = std::filesystem;

namespace {

// A resource folder of stored descriptions.
struct TempRes {
  testkit::ContentFolder folder{"tk-res"};
  fs::path dir = folder.dir();
  // Descriptions are stored as forms\<class>.form under the folder.
  void form(const std::string& cls, const std::string& text) { folder.write("forms\\" + cls + ".form", text); }
};

struct Described : Form {
  std::vector<std::string> log;
  // Handlers are registered before load(), since load binds event names to them and a name the
  // form does not offer is an error.
  Described() : Form("TDescribed") {
    handlers.notify["FormCreate"] = [this](Component*) { log.push_back("create"); };
    handlers.notify["Image1Click"] = [this](Component* s) { log.push_back("click " + static_cast<Control*>(s)->name()); };
    handlers.mouseMove["m1MouseMove"] = [this](Component*, ShiftState, int x, int y) {
      log.push_back("move " + std::to_string(x) + "," + std::to_string(y));
    };
    handlers.notify["Timer1Timer"] = [this](Component*) { log.push_back("tick"); };
    // Every close request is refused, so the form stays visible after the test's closeRequest.
    handlers.close["FormClose"] = [](Component*, CloseAction& a) { a = CloseAction::None; };
    load();
  }
};

struct LazyArt : Form {
  LazyArt() : Form("TLazyArt") { load(); }
};

// A stored picture is decoded when it is first needed, not as its form is
// made: art that arrives in between is the art shown.
TEST(FormDescription, StoredPicturesAreDecodedWhenFirstNeeded) {
  // The art file is written after the form is created but before it is shown, so the picture seen
  // must come from decoding at show time.
  TempRes res;
  res.form("TLazyArt", R"(form TLazyArt width=640 height=480 border=none
image m1 left=0 top=0 width=640 height=480 picture=m1.bmp
)");
  setResourceRoot(res.dir.string());
  TestDriver d;
  LazyArt* f = nullptr;
  d.run([&] { app().createForm(f); });
  res.folder.write("art\\TLazyArt\\m1.bmp", testkit::bmpBytes(Bitmap(640, 480, colors::navy)));
  d.run([&] { f->show(); });
  ASSERT_NE(f->get<Image>("m1")->picture(), nullptr);
  EXPECT_EQ(d.frame().colorAt(320, 240), colors::navy);
  d.run([&] { f->release(); });
}

TEST(FormDescription, BuildsTheControlsWithTheirPropertiesAndBindsHandlersByName) {
  TempRes res;
  res.form("TDescribed", R"(# a screen
form TDescribed width=644 height=458 color=black border=none
  OnCreate=FormCreate OnClose=FormClose
image m1 left=0 top=0 width=640 height=480 picture=m1.bmp OnMouseMove=m1MouseMove
panel Panel1 left=100 top=50 width=120 height=80 bevel=none color=$FF0000
image Image1 parent=Panel1 left=1 top=1 width=118 height=78 cursor=2 tag=7 OnClick=Image1Click
label lname left=10 top=400 width=300 height=30 font=rulo01 fontsize=14 bold fontcolor=clMaroon
  charset=symbol alignment=right transparent caption="\xC7\xE1 A"
label hint1 left=0 top=0 width=10 height=10 hint="line up" showhint visible=false
timer Timer1 interval=250 enabled=false OnTimer=Timer1Timer
media med1
ddeclient Conv1 ddeservice=progman ddetopic="program groups"
)");
  setResourceRoot(res.dir.string());
  TestDriver d;
  Described* f = nullptr;
  d.run([&] { app().createForm(f); });
  EXPECT_EQ(f->log, std::vector<std::string>{"create"});
  EXPECT_EQ(f->name(), "Described");
  EXPECT_EQ(f->width(), 644);
  auto* img = f->get<Image>("Image1");
  EXPECT_EQ(img->parent(), f->get<Panel>("Panel1"));
  EXPECT_EQ(img->cursor(), 2);
  EXPECT_EQ(img->tag, 7);
  // $FF0000 must come out as colors::blue.
  EXPECT_EQ(f->get<Panel>("Panel1")->color(), colors::blue);
  EXPECT_EQ(f->get<Image>("m1")->pictureName(), "m1.bmp");  // stored art missing here: no picture
  EXPECT_EQ(f->get<Image>("m1")->picture(), nullptr);
  auto* l = f->get<Label>("lname");
  EXPECT_EQ(l->caption(), "\xC7\xE1 A");
  EXPECT_EQ(l->font().height, 19);
  EXPECT_TRUE(l->font().bold);
  EXPECT_EQ(l->font().color, colors::maroon);
  EXPECT_EQ(l->font().charset, Charset::Symbol);
  EXPECT_EQ(l->alignment(), Alignment::Right);
  EXPECT_EQ(f->get<Label>("hint1")->hint, "line up");
  EXPECT_FALSE(f->get<Label>("hint1")->visible());
  auto* t = f->get<Timer>("Timer1");
  EXPECT_EQ(t->interval(), 250);
  EXPECT_FALSE(t->enabled());
  EXPECT_NE(f->get<MediaPlayer>("med1"), nullptr);
  auto* conv = f->get<DdeClientConv>("Conv1");
  EXPECT_EQ(conv->ddeService, "progman");
  EXPECT_EQ(conv->ddeTopic, "program groups");
  EXPECT_FALSE(conv->linked());
  // Looking up a control under the wrong kind throws rather than returning a pointer.
  EXPECT_THROW(f->get<Label>("Image1"), Error);

  d.run([&] {
    f->show();
    // The timer was stored disabled and is switched on only here, so the one tick comes after the
    // click.
    t->setEnabled(true);
  });
  d.click(d.centreOf("Described", "Image1"));
  // (5,300) lies on m1 and outside Panel1, whose area is 100 to 220 across and 50 to 130 down.
  // Since m1 sits at (0,0), the handler sees (5,300).
  d.moveTo(f->clientToScreen({5, 300}));
  // 250 ms is exactly one interval, giving one tick.
  d.advance(250);
  EXPECT_EQ(f->log, (std::vector<std::string>{"create", "click Image1", "move 5,300", "tick"}));
  d.closeRequest();
  EXPECT_TRUE(f->visible());
}

// The error that loading a description of the form line and one more line raises.
std::string loadError(const std::string& line) {
  TempRes res;
  res.form("TDescribed", "form TDescribed\n" + line + "\n");
  setResourceRoot(res.dir.string());
  TestDriver d;
  std::string error;
  d.run([&] {
    try {
      // load() runs in the constructor, so the error surfaces as Described is built and is caught
      // here.
      Described f;
    } catch (const Error& e) {
      error = e.what();
    }
  });
  return error;
}

TEST(FormDescription, AHandlerTheScreenDoesNotOfferIsAnError) {
  std::string error = loadError("label l1 OnClick=NoSuchHandler");
  EXPECT_NE(error.find("NoSuchHandler"), std::string::npos) << error;
  EXPECT_NE(error.find(":2"), std::string::npos) << error;
}

// What a kind does not take is an error naming the line, never read and left
// unused.
TEST(FormDescription, APropertyOrEventTheKindDoesNotTakeIsAnError) {
  struct Case { const char* line; const char* error; };
  const Case cases[] = {
      {"label l1 picture=a.bmp", "label has no property picture"},
      {"media med1 autorewind", "media has no property autorewind"},
      {"timer t1 left=3", "timer has no property left"},
      {"ddeclient c1 visible=false", "ddeclient has no property visible"},
      {"image i1 caption=x", "image has no property caption"},
      {"memo m1 OnDrawItem=Timer1Timer", "memo has no event OnDrawItem"},
      {"panel p1 bevel=round", "bad bevel 'round'"},
      {"label l1 width=wide", "'wide' is not a number"},
      {"gauge g1", "unknown kind gauge"},
      {"panel p1 parent=p1", "p1 cannot lie on itself"},
  };
  for (const Case& c : cases) {
    std::string error = loadError(c.line);
    EXPECT_NE(error.find(c.error), std::string::npos) << c.line << ": " << error;
    EXPECT_NE(error.find(":2:"), std::string::npos) << error;
  }
}

// A label with word wrap breaks its caption at its width, and with autosize
// grows only in height.
TEST(FormDescription, ALabelWithWordWrapBreaksItsCaptionAtItsWidth) {
  // Both labels carry the same caption and width. Only the first has wordwrap and autosize.
  TempRes res;
  res.form("TDescribed", "form TDescribed\n"
                         "label wrapped left=0 top=0 width=60 height=20 wordwrap autosize caption=\"aaa bbb ccc ddd\"\n"
                         "label plain left=0 top=100 width=60 height=20 caption=\"aaa bbb ccc ddd\"\n");
  setResourceRoot(res.dir.string());
  TestDriver d;
  Described* f = nullptr;
  d.run([&] { app().createForm(f); });
  auto* wrapped = f->get<Label>("wrapped");
  auto* plain = f->get<Label>("plain");
  EXPECT_TRUE(wrapped->wordWrap());
  EXPECT_GT(wrapped->lines().size(), 1u);
  EXPECT_EQ(wrapped->width(), 60);
  // Autosize leaves the width at 60 and sets the height to the number of wrapped lines times the
  // font's line height.
  EXPECT_EQ(wrapped->height(), int(wrapped->lines().size()) * TextEngine::instance().lineHeight(wrapped->font()));
  EXPECT_EQ(plain->lines(), std::vector<std::string>{"aaa bbb ccc ddd"});
}

}  // namespace
