// The program manager service with a temporary home: its commands, and the
// menu entries it makes for folders with hard names, read back the way the
// desktops read them (GLib's key files and command line parsing) and checked
// by desktop-file-validate.
#include <glib.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <tuple>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <ostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "setup/Unit1.h"
#include "setup/tests/support.h"
#include "toolkit/progman.h"

namespace setuptest {
namespace {

// Paths below a Home's root where an install writes its three files; the fourth, the copy for the
// old desktops' menu, appears only when the menu tool does the writing.
const std::string kDesktop = "data/applications/progman-dorvantis-tulma.desktop";
const std::string kDirectory = "data/desktop-directories/progman-dorvantis.directory";
const std::string kMerge = "config/menus/applications-merged/user-progman-dorvantis.menu";
const std::string kGnomeCopy = "home/.gnome/apps/progman-dorvantis-tulma.desktop";

// A home of its own: the user's folders inside a temporary one.
struct Home {
  // Fresh per Home, so no case sees another's files; the icon and the tmp folder are made here
  // because folders() hands out both and the icon file must exist.
  TempDir root{"xdg"};
  fs::path icon = root.root() / "res" / "icon.png";
  Home() {
    writeFile(icon, "png");
    fs::create_directories(root.root() / "tmp");
  }
  // Fields are given in order: home, data, config, temp, tool, program icon; an empty tool path
  // stands for writing directly, without the menu tool.
  tk::MenuFolders folders(bool tool) const {
    return {(root.root() / "home").string(), (root.root() / "data").string(), (root.root() / "config").string(),
            (root.root() / "tmp").string(), tool ? "/usr/bin/xdg-desktop-menu" : "", icon.string()};
  }
  // What is in it besides the icon.
  std::vector<std::string> files() const {
    std::vector<std::string> f = filesBelow(root.root());
    // Dropped so that an install which wrote nothing compares equal to an empty list.
    std::erase(f, "res/icon.png");
    return f;
  }
};

// The two commands of the launcher for the folder d, on one conversation.
bool install(const tk::MenuFolders& folders, const std::string& d) {
  // connect yields null for a topic other than progman, which the refused-commands test checks, so
  // install then reports failure without sending anything.
  tk::ProgramManager pm(folders);
  auto conv = pm.connect("progman");
  if (!conv) return false;
  // The group's result is stored first so that the item is always sent too, even when the group
  // fails; both must succeed.
  bool group = conv->execute(Unit1::createGroupCommand());
  return conv->execute(Unit1::addItemCommand(d)) && group;
}

// An entry as a desktop reads it: the keys of its group, unescaped.
struct Entry {
  // Values as GLib returns them, escapes such as \n and \s already undone.
  std::map<std::string, std::string> keys;
  // Empty when the entry has no Exec key or its line failed to parse; error then holds the parse
  // message.
  std::vector<std::string> exec;  // the Exec line's arguments, field codes expanded
  // Empty on success; a failed load leaves keys and exec empty too.
  std::string error;
};

Entry readEntry(const fs::path& file) {
  Entry e;
  GKeyFile* kf = g_key_file_new();
  GError* err = nullptr;
  // On a load failure err is set and freed here and the function returns, so err is still null
  // when reused for the Exec parse below.
  if (!g_key_file_load_from_file(kf, file.c_str(), G_KEY_FILE_NONE, &err)) {
    e.error = err->message;
    g_error_free(err);
    g_key_file_free(kf);
    return e;
  }
  gsize n = 0;
  gchar** keys = g_key_file_get_keys(kf, "Desktop Entry", &n, nullptr);
  for (gsize i = 0; keys && i < n; ++i) {
    // Entries whose value GLib cannot read as a string are skipped and then simply absent from
    // keys.
    gchar* v = g_key_file_get_string(kf, "Desktop Entry", keys[i], nullptr);
    if (v) e.keys[keys[i]] = v;
    g_free(v);
  }
  g_strfreev(keys);
  g_key_file_free(kf);
  if (auto it = e.keys.find("Exec"); it != e.keys.end()) {
    gint argc = 0;
    gchar** argv = nullptr;
    // Splits the Exec line by shell quoting rules, as a desktop launching the entry would.
    if (g_shell_parse_argv(it->second.c_str(), &argc, &argv, &err)) {
      for (gint i = 0; i < argc; ++i) {
        std::string a = argv[i], out;
        // The only field code an argument may hold here is the doubled %.
        for (size_t k = 0; k < a.size(); ++k) {
          out += a[k];
          // Collapses %% to %: "100%%" becomes "100%"; a lone % is kept as it stands.
          if (a[k] == '%' && k + 1 < a.size() && a[k + 1] == '%') ++k;
        }
        e.exec.push_back(out);
      }
      g_strfreev(argv);
    } else {
      e.error = err->message;
      g_error_free(err);
    }
  }
  return e;
}

// desktop-file-validate's verdict: empty when the file passes.
std::string validate(const fs::path& file) {
  // Single quotes keep blanks in the path together; 2>&1 captures the validator's complaints
  // together with its normal output.
  std::string cmd = std::string(DESKTOP_FILE_VALIDATE) + " '" + file.string() + "' 2>&1";
  std::string out;
  FILE* p = ::popen(cmd.c_str(), "r");
  if (!p) return "cannot run desktop-file-validate";
  char buf[512];
  while (size_t n = std::fread(buf, 1, sizeof buf, p)) out.append(buf, n);
  int status = ::pclose(p);
  // A failing exit with no text still gives a non-empty verdict, so an empty string means only a
  // pass.
  if (status != 0 && out.empty()) out = "failed";
  return status == 0 ? std::string() : out;
}

// A folder named as the case says, made below base (with a main program in
// it, spelt `program`), and its full name.
std::string makeFolder(const fs::path& base, const std::string& name, const std::string& program) {
  fs::path dir = base / name;
  fs::create_directories(dir);
  // With an empty program name no file is written; only the root case uses this, since "/" is
  // never made.
  if (!program.empty()) writeFile(dir / program, "#!/bin/sh\n", true);
  return dir.string();
}

// One folder name to install from, with whether the program manager is expected to accept it.
struct HardName {
  const char* label;
  std::string name;            // below the cases' base folder ("" for the root)
  bool installed;              // whether an entry can be written
  // The program file's spelling on disk; the commands always name tulma.EXE.
  std::string program = "tulma";
};

// Lets gtest name a case by its label instead of printing the raw bytes of its name.
void PrintTo(const HardName& h, std::ostream* os) { *os << h.label; }

std::vector<HardName> hardNames() {
  std::string longName;
  // Nested, about 4 KB in all.
  for (int i = 0; i < 19; ++i) longName += std::string(200, char('a' + i)) + "/";
  longName += "end";
  return {
      {"plain", "plain", true},
      {"spaces", "two  spaces here", true},
      {"blanks at both ends", " blanks ", true},
      {"single quotes", "it's 'quoted'", true},
      {"backslashes", "back\\slash\\", true},
      {"percent", "100% %f %u %%", true},
      {"dollar", "$HOME ${PATH} $(id)", true},
      {"backquotes", "`id` ``", true},
      {"brackets", "[x] (y) {z} <w>", true},
      {"semicolons and pipes", "a;b|c&d;#e", true},
      {"shell globs and tilde", "*?~!=", true},
      {"newline", "new\nline", true},
      {"tab and carriage return", "tab\tcr\r", true},
      {"Arabic", "تثبيت البرنامج", true},
      {"program in capitals", "capitals", true, "TULMA"},
      {"4 KB long", longName, true},
      {"root", "", true, ""},
      // Not writable: the commands cannot carry a double quote, an entry
      // cannot hold bytes that are not UTF-8 or other control characters.
      {"double quote", "say \"hi\"", false},
      {"quoted commands", "x\\tulma.EXE\",1)][ADDITEM(\"/tmp/evil", false},
      {"quoted arguments", "a\",\"b", false},
      {"not UTF-8", "caf\xE9\xFF", false},
      {"control character", "bell\x07", false},
      {"delete", "del\x7F", false},
  };
}

// Each hard name, installed by the menu tool and directly.
class ProgmanEntries : public ::testing::TestWithParam<std::tuple<HardName, bool>> {};

TEST_P(ProgmanEntries, AHardFolderNameGivesAnEntryThatRunsItsProgramOrNothing) {
  // tool says whether the Home points at the menu tool or leaves it empty.
  const auto& [h, tool] = GetParam();
  TempDir base{"names"};
  Home home;
  // The root case installs from "/" itself rather than from a folder below base.
  std::string d = h.name.empty() ? "/" : makeFolder(base.root(), h.name, h.program);
  bool done = install(home.folders(tool), d);
  EXPECT_EQ(done, h.installed);
  if (!h.installed) {
    // A refused name must leave nothing behind, not even part of an entry.
    EXPECT_EQ(home.files(), std::vector<std::string>{});
    return;
  }
  std::vector<std::string> expected{kMerge, kDirectory, kDesktop};
  // The menu tool also keeps a copy for the old desktops' menu.
  if (tool) expected.push_back(kGnomeCopy);
  // Sorted because the file list is compared element by element, in order.
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(home.files(), expected);

  fs::path desktop = home.root.root() / kDesktop;
  EXPECT_EQ(validate(desktop), "");
  EXPECT_EQ(validate(home.root.root() / kDirectory), "");
  Entry e = readEntry(desktop);
  ASSERT_EQ(e.error, "");
  // The root gives "/tulma", not "//tulma"; an empty program name still expects tulma, though no
  // such file exists.
  std::string program = (d == "/" ? "/" : d + "/") + (h.program.empty() ? "tulma" : h.program);
  EXPECT_EQ(e.exec, std::vector<std::string>{program});
  // Path must equal the folder byte for byte, blanks at its ends, newline and tabs included.
  EXPECT_EQ(e.keys["Path"], d);
  EXPECT_EQ(e.keys["Name"], "Tulma");
  EXPECT_EQ(e.keys["Type"], "Application");
  EXPECT_EQ(e.keys["Icon"], home.icon.string());
  EXPECT_EQ(e.keys["Terminal"], "false");
  Entry dir = readEntry(home.root.root() / kDirectory);
  EXPECT_EQ(dir.keys["Name"], "Dorvantis");
  EXPECT_EQ(dir.keys["Type"], "Directory");
  std::string merge = readFile(home.root.root() / kMerge);
  EXPECT_NE(merge.find("<Directory>progman-dorvantis.directory</Directory>"), std::string::npos) << merge;
  EXPECT_NE(merge.find("<Filename>progman-dorvantis-tulma.desktop</Filename>"), std::string::npos) << merge;
}

std::string caseName(const ::testing::TestParamInfo<std::tuple<HardName, bool>>& info) {
  std::string name;
  bool up = true;
  // Each character that is not a letter or digit is dropped and capitalises the next one kept:
  // "not UTF-8" becomes "NotUTF8", "4 KB long" becomes "4KBLong".
  for (char c : std::string(std::get<0>(info.param).label)) {
    if (!std::isalnum(static_cast<unsigned char>(c))) up = true;
    else name += up ? char(std::toupper(static_cast<unsigned char>(c))) : c, up = false;
  }
  return name + (std::get<1>(info.param) ? "ByMenuTool" : "Directly");
}

// Every hard name runs once through the menu tool and once directly: 23 names × 2 = 46 cases.
INSTANTIATE_TEST_SUITE_P(HardNames, ProgmanEntries,
                         ::testing::Combine(::testing::ValuesIn(hardNames()), ::testing::Bool()), caseName);

TEST(Progman, WritingDirectlyGivesTheMenuToolsOwnFiles) {
  TempDir base{"same"};
  // Two folders: a plain name, and one mixing blank, backslash, dollar, percent and newline.
  for (const std::string name : {"plain", "a b\\c$d%e\nf"}) {
    SCOPED_TRACE(name);
    std::string d = makeFolder(base.root(), name, "tulma");
    Home byTool, direct;
    tk::MenuFolders sameIcon = direct.folders(false);
    // Both Homes get the same icon path, so the Icon key cannot be the reason their files differ.
    sameIcon.programIcon = byTool.icon.string();
    ASSERT_TRUE(install(byTool.folders(true), d));
    ASSERT_TRUE(install(sameIcon, d));
    ASSERT_TRUE(fs::exists(byTool.root.root() / kGnomeCopy));
    for (const std::string& f : {kDesktop, kDirectory, kMerge}) {
      SCOPED_TRACE(f);
      // Same bytes and same permission bits: writing directly must be indistinguishable from the
      // tool's result.
      EXPECT_EQ(readFile(direct.root.root() / f), readFile(byTool.root.root() / f));
      struct stat a, b;
      ASSERT_EQ(::stat((direct.root.root() / f).c_str(), &a), 0);
      ASSERT_EQ(::stat((byTool.root.root() / f).c_str(), &b), 0);
      EXPECT_EQ(a.st_mode, b.st_mode);
    }
  }
}

TEST(Progman, ItemsOfOneGroupShareItsFolderAndAnItemAddedAgainIsReplaced) {
  TempDir base{"two"};
  std::string first = makeFolder(base.root(), "first", "tulma");
  std::string second = makeFolder(base.root(), "second", "other");
  for (bool tool : {true, false}) {
    SCOPED_TRACE(tool ? "by the menu tool" : "directly");
    Home home;
    tk::ProgramManager pm(home.folders(tool));
    // The topic is accepted in capitals too.
    auto conv = pm.connect("PROGMAN");
    ASSERT_NE(conv, nullptr);
    // Command names are matched without regard to case, and arguments need not be quoted.
    EXPECT_TRUE(conv->execute("[CreateGroup(Dorvantis)]"));
    // This item and the next both become progman-dorvantis-tulma.desktop; the later one replaces
    // it, as the Exec check below shows.
    EXPECT_TRUE(conv->execute("[AddItem(\"" + base.root().string() + "/old\\tulma.EXE\",Tulma)]"));
    // Blanks around the brackets, the name, the parentheses and the commas are allowed, and
    // tulma.exe is taken as tulma.
    EXPECT_TRUE(conv->execute(" [ additem ( \"" + first + "\\tulma.exe\" , \"Tulma\" ) ] "));
    EXPECT_TRUE(conv->execute("[AddItem(\"" + second + "\\other\")]"));
    std::string merge = readFile(home.root.root() / kMerge);
    EXPECT_NE(merge.find("<Filename>progman-dorvantis-tulma.desktop</Filename>"), std::string::npos) << merge;
    EXPECT_NE(merge.find("<Filename>progman-dorvantis-other.desktop</Filename>"), std::string::npos) << merge;
    Entry tulma = readEntry(home.root.root() / kDesktop);
    EXPECT_EQ(tulma.exec, std::vector<std::string>{first + "/tulma"});
    // An item with no name is named after its program.
    Entry other = readEntry(home.root.root() / "data/applications/progman-dorvantis-other.desktop");
    EXPECT_EQ(other.keys["Name"], "other");
    EXPECT_EQ(other.keys["Path"], second);
  }
}

TEST(Progman, CommandsItCannotCarryOutInstallNothing) {
  TempDir base{"refused"};
  std::string d = makeFolder(base.root(), "d", "tulma");
  const std::string item = "[ADDITEM(\"" + d + "\\tulma.EXE\",\"Tulma\")]";
  struct Case {
    const char* label;
    std::vector<std::string> commands;
  };
  std::vector<Case> cases = {
      {"an item before any group", {item}},
      {"a group without a name", {"[creategroup(\"\")]", item}},
      {"two commands in one string", {"[creategroup(\"Dorvantis\")]" + item}},
      {"an unknown command", {"[creategroup(\"Dorvantis\")]", "[ShowGroup(\"Dorvantis\",1)]"}},
      {"a command line that is no host path", {"[creategroup(\"Dorvantis\")]", "[ADDITEM(\"tulma.EXE\")]"}},
      {"a command line without a folder", {"[creategroup(\"Dorvantis\")]", "[ADDITEM(\"" + d + "/tulma\")]"}},
      {"an icon index that is no number", {"[creategroup(\"Dorvantis\")]", "[ADDITEM(\"" + d + "\\tulma\",T,,x)]"}},
      {"a working directory that is no host path",
       {"[creategroup(\"Dorvantis\")]", "[ADDITEM(\"" + d + "\\tulma\",T,,1,0,0,here)]"}},
      {"eleven arguments", {"[creategroup(\"Dorvantis\")]", "[ADDITEM(\"" + d + "\\tulma\",T,,1,0,0,,0,0,0,0)]"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    Home home;
    tk::ProgramManager pm(home.folders(false));
    auto conv = pm.connect("progman");
    ASSERT_NE(conv, nullptr);
    // Starts true so that a case whose commands never ran would fail the check below.
    bool last = true;
    for (const std::string& cmd : c.commands) last = conv->execute(cmd);
    // Only the last command must be refused; for most cases the group before it succeeds, yet
    // nothing may be written.
    EXPECT_FALSE(last);
    EXPECT_EQ(home.files(), std::vector<std::string>{});
  }
  Home home;
  // A topic other than progman gets no conversation at all.
  EXPECT_EQ(tk::ProgramManager(home.folders(false)).connect("groups"), nullptr);
}

TEST(Progman, ParsesOneCommandWithItsArguments) {
  struct Case {
    std::string text;
    // nullopt marks text the parser must refuse.
    std::optional<tk::ProgmanCommand> parsed;
  };
  using C = tk::ProgmanCommand;
  std::vector<Case> cases = {
      {"[creategroup(\"Dorvantis\")]", C{"creategroup", {"Dorvantis"}}},
      {"[ADDITEM(\"/d\\tulma.EXE\",\"Tulma\", \" /d\",1)]", C{"ADDITEM", {"/d\\tulma.EXE", "Tulma", " /d", "1"}}},
      {"  [ Reload ]  ", C{"Reload", {}}},
      {"[Reload()]", C{"Reload", {}}},
      {"[a( x y , ,\"(,)\" )]", C{"a", {"x y", "", "(,)"}}},
      {"[a(\"\")]", C{"a", {""}}},
      {"", std::nullopt},
      {"creategroup(x)", std::nullopt},
      {"[creategroup(x)", std::nullopt},
      {"[creategroup(x]", std::nullopt},
      {"[(x)]", std::nullopt},
      {"[a(\"open)]", std::nullopt},
      {"[a(\"x\"y)]", std::nullopt},
      {"[a(x\"y\")]", std::nullopt},
      {"[a(x)][b(y)]", std::nullopt},
      {"[a(x)] trailing", std::nullopt},
      {"[a(x(y))]", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    auto got = tk::parseProgmanCommand(c.text);
    // Presence must agree before the fields are compared, so a wrongly accepted or refused text
    // fails here.
    ASSERT_EQ(got.has_value(), c.parsed.has_value());
    if (got) {
      EXPECT_EQ(got->name, c.parsed->name);
      EXPECT_EQ(got->args, c.parsed->args);
    }
  }
}

TEST(Progman, FoldersTheMenuToolWouldSplitAreWrittenDirectly) {
  // The menu tool leaves its paths unquoted: a blank in the home folder
  // would scatter its files. They go where they belong all the same.
  Home home;
  TempDir base{"blank"};
  std::string d = makeFolder(base.root(), "d", "tulma");
  // The menu tool is configured, yet the file list below has no copy for the old desktops' menu,
  // as when writing directly.
  tk::MenuFolders f = home.folders(true);
  // A blank in the home folder is the case the menu tool would split.
  f.home = (home.root.root() / "my home").string();
  f.dataHome = f.home + "/.local/share";
  f.configHome = f.home + "/.config";
  ASSERT_TRUE(install(f, d));
  EXPECT_EQ(home.files(), (std::vector<std::string>{
                              "my home/.config/menus/applications-merged/user-progman-dorvantis.menu",
                              "my home/.local/share/applications/progman-dorvantis-tulma.desktop",
                              "my home/.local/share/desktop-directories/progman-dorvantis.directory"}));
}

TEST(Progman, TheUsersFoldersComeFromTheEnvironment) {
  struct Saved {
    const char* name;
    std::optional<std::string> value;
  };
  // Saved values are put back at the end; EXPECT rather than ASSERT keeps a failing check from
  // skipping the restore.
  std::vector<Saved> saved;
  for (const char* n : {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "TMPDIR"}) {
    const char* v = std::getenv(n);
    saved.push_back({n, v ? std::optional<std::string>(v) : std::nullopt});
  }
  ::setenv("HOME", "/home/user", 1);
  ::setenv("XDG_DATA_HOME", "relative/data", 1);  // not absolute: ignored
  ::setenv("XDG_CONFIG_HOME", "/etc-of-user", 1);
  ::unsetenv("TMPDIR");
  tk::MenuFolders f = tk::MenuFolders::ofUser();
  EXPECT_EQ(f.home, "/home/user");
  EXPECT_EQ(f.dataHome, "/home/user/.local/share");
  EXPECT_EQ(f.configHome, "/etc-of-user");
  EXPECT_EQ(f.temp, "/tmp");
  EXPECT_EQ(f.tool, "/usr/bin/xdg-desktop-menu");
  for (const Saved& s : saved) {
    // A variable that was unset before is unset again, not set to an empty value.
    if (s.value) ::setenv(s.name, s.value->c_str(), 1);
    else ::unsetenv(s.name);
  }
}

}  // namespace
}  // namespace setuptest
