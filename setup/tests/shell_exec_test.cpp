// Finding and starting programs: names resolved as the program writes them,
// arguments passed each as its own, detached starts, waits and timeouts.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <string>
#include <vector>

#include "setup/tests/support.h"
#include "toolkit/files.h"
#include "toolkit/shell_exec.h"

namespace setuptest {
namespace {

// The current directory for the length of a test.
class InDirectory {
 public:
  // Saves the current directory before switching, so the destructor can return to it; each test
  // declares it after its TempDir, so it is destroyed first and leaves the folder before that
  // folder is removed.
  explicit InDirectory(const fs::path& dir) : previous_(tk::currentDirectory()) { fs::current_path(dir); }
  ~InDirectory() { fs::current_path(previous_); }

 private:
  std::string previous_;
};

// Each case starts from an empty folder holding only the listed files, runs the lookup from inside
// that folder, and then runs it again with the folder given as a full path.
TEST(ShellExec, ProgramsAreFoundAsTheProgramNamesThem) {
  struct Case {
    std::vector<std::pair<std::string, bool>> files;  // name, executable
    std::string asked;
    // The expected result keeps the case of the file on disk: asking "TULMA.EXE" with only "tulma"
    // present must give "./tulma".
    std::string found;  // empty: none
  };
  // Cases cover several rules: ".exe" is dropped and case is ignored, an executable "tulma.exe"
  // wins over "tulma", a non-executable one falls back to "tulma", and a backslash counts as a
  // separator. A longer name such as "tulmax" is no match, and a non-executable file counts as no
  // file.
  std::vector<Case> cases = {
      {{{"tulma", true}}, "tulma.exe", "./tulma"},
      {{{"tulma", true}}, "TULMA.EXE", "./tulma"},
      {{{"Tulma", true}}, "tulma.exe", "./Tulma"},
      {{{"tulma.exe", true}, {"tulma", true}}, "tulma.exe", "./tulma.exe"},
      {{{"tulma.exe", false}, {"tulma", true}}, "tulma.exe", "./tulma"},
      {{{"tulma", false}}, "tulma.exe", ""},
      {{{"bin/Tool", true}}, "BIN\\tool.exe", "bin/Tool"},
      {{{"tulmax", true}}, "tulma.exe", ""},
      {{}, "tulma.exe", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.asked + " -> " + c.found);
    // A fresh folder for each case keeps files from earlier cases out of the lookup.
    TempDir dir{"find"};
    for (const auto& [name, exec] : c.files) writeFile(dir.root() / name, "#!/bin/sh\n", exec);
    InDirectory here(dir.root());
    EXPECT_EQ(tk::findProgram(c.asked), c.found);
    // The same names in a folder given by its host path.
    if (c.asked.find('\\') == std::string::npos) {
      // The expected path drops the leading "./": "./tulma" becomes "<dir>/tulma".
      EXPECT_EQ(tk::findProgramIn(dir.root().string(), c.asked),
                c.found.empty() ? "" : dir.root().string() + "/" + c.found.substr(2));
    }
  }
  // A folder of that name is no program.
  TempDir dir{"folder"};
  fs::create_directories(dir.root() / "tulma");
  InDirectory here(dir.root());
  EXPECT_EQ(tk::findProgram("tulma.exe"), "");
}

TEST(ShellExec, OpenPassesEveryArgumentAsItStandsAndLeavesNoChildBehind) {
  TempDir dir{"open"};
  fs::path marker = dir.root() / "started";
  writeFile(dir.root() / "prog", markerProgram(marker), true);
  TempDir work{"work dir"};
  InDirectory here(dir.root());
  // These arguments hold spaces, shell syntax, an empty string and a newline; each must reach the
  // program unchanged as one argument.
  const std::vector<std::string> args = {"two words", "$HOME", "`id`", "'q'", "a;b|c&", "*", "", "new\nline"};
  // "PROG.exe" must resolve to the executable "prog" in the current directory, and the program
  // must run in the work folder.
  ASSERT_TRUE(tk::shellOpen("PROG.exe", args, work.root().string()));
  // Nobody's child here: the program was started by a child that has ended.
  int status = 0;
  // With WNOHANG, -1 and ECHILD mean this process has no children at all, neither running nor
  // waiting to be reaped.
  EXPECT_EQ(::waitpid(-1, &status, WNOHANG), -1);
  EXPECT_EQ(errno, ECHILD);
  // The marker's layout: the working directory, then each argument, each followed by one zero
  // byte.
  std::string expected = work.root().string() + std::string(1, '\0');
  for (const std::string& a : args) expected += a + std::string(1, '\0');
  EXPECT_EQ(awaitMarker(marker), expected);

  EXPECT_FALSE(tk::shellOpen("missing.exe"));
  EXPECT_FALSE(tk::startDetached({(dir.root() / "missing").string(), {}, {}, {}}));
}

TEST(ShellExec, RunAndWaitGivesTheExitStatusAndEndsWhatTakesTooLong) {
  TempDir dir{"wait"};
  writeFile(dir.root() / "exit3", "#!/bin/sh\nexit 3\n", true);
  writeFile(dir.root() / "sleeper", "#!/bin/sh\nsleep 30\n", true);
  // This script exits 0 only if ONLY is "yes", HOME is empty or unset, and its working directory
  // equals its first argument.
  writeFile(dir.root() / "env", "#!/bin/sh\n[ \"$ONLY\" = yes ] && [ -z \"$HOME\" ] && [ \"$(pwd)\" = \"$1\" ]\n", true);
  std::string d = dir.root().string();
  EXPECT_EQ(tk::runAndWait({d + "/exit3", {}, {}, {}}, 10000), 3);
  EXPECT_EQ(tk::runAndWait({d + "/missing", {}, {}, {}}, 10000), -1);
  // The argument list starts with the program's own name, so $1 is d. The environment given
  // replaces the inherited one, so HOME is gone.
  EXPECT_EQ(tk::runAndWait({d + "/env", {d + "/env", d}, d, {"ONLY=yes", "PATH=/usr/bin:/bin"}}, 10000), 0);
  // The sleep outlasts the 300 ms limit, so the call gives -1, and the next check proves the child
  // was reaped.
  EXPECT_EQ(tk::runAndWait({d + "/sleeper", {}, {}, {}}, 300), -1);
  int status = 0;
  EXPECT_EQ(::waitpid(-1, &status, WNOHANG), -1);
}

TEST(ShellExec, EnvironmentWithReplacesAndTakesAway) {
  ::setenv("SHELL_EXEC_KEEP", "1", 1);
  ::setenv("SHELL_EXEC_DROP", "1", 1);
  ::setenv("SHELL_EXEC_SET", "old", 1);
  // The first list sets or replaces entries and the second removes variables by name.
  std::vector<std::string> env = tk::environmentWith({"SHELL_EXEC_SET=new"}, {"SHELL_EXEC_DROP"});
  auto count = [&](const std::string& e) { return std::count(env.begin(), env.end(), e); };
  EXPECT_EQ(count("SHELL_EXEC_KEEP=1"), 1);
  EXPECT_EQ(count("SHELL_EXEC_DROP=1"), 0);
  EXPECT_EQ(count("SHELL_EXEC_SET=old"), 0);
  EXPECT_EQ(count("SHELL_EXEC_SET=new"), 1);
  // The variables are removed again so they do not carry into later tests.
  for (const char* n : {"SHELL_EXEC_KEEP", "SHELL_EXEC_DROP", "SHELL_EXEC_SET"}) ::unsetenv(n);
}

}  // namespace
}  // namespace setuptest
