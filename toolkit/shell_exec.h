#pragma once
// Starting programs: the shell's "open" of a program file, and the process
// starting it and the toolkit's own services rest on. No command line is
// ever handed to a shell: every argument goes to the program as it stands.

#include <string>
#include <string_view>
#include <vector>

namespace tk {

// The host path of a program file, given by a program file name relative to
// the current directory ("tulma.exe", "bin\tool.exe"), resolved as every file
// name is (separators, then each component ignoring case). Programs built
// here have no ".exe": a name ending in it that names no file is taken
// without it. Empty when no executable file answers to the name.
std::string findProgram(std::string_view name);
// A program file name as the program built here is named: without ".exe".
std::string withoutExe(std::string_view name);
// The same for a plain file name in a host folder.
std::string findProgramIn(const std::string& hostDir, std::string_view fileName);

// The shell's "open" of a program file: starts it in the background, in a
// session of its own, with the given arguments, in dir (the current
// directory when empty). False when the file names no program or it could
// not be started; what the program does afterwards is its own affair.
bool shellOpen(std::string_view file, const std::vector<std::string>& args = {}, std::string_view dir = {});

// A program to start, by host path, with its arguments (argv[0] is the path),
// working directory and environment ("NAME=value" each; empty: this
// process's own).
struct ProcessSpec {
  std::string program;
  std::vector<std::string> args;
  std::string dir;
  std::vector<std::string> environment;
};
// Starts the program detached: this process neither waits for it nor keeps
// it as a child. False when it could not be started.
bool startDetached(const ProcessSpec& spec);
// Runs the program and waits for it up to timeoutMs; its exit status, or -1
// when it could not be started, was ended by a signal or took too long (it
// is then killed).
int runAndWait(const ProcessSpec& spec, int timeoutMs);

// This process's environment with some variables replaced or added
// ("NAME=value") and others taken away (by name).
std::vector<std::string> environmentWith(const std::vector<std::string>& set,
                                         const std::vector<std::string>& remove = {});

}  // namespace tk
