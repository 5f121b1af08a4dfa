// Program lookup and process start: fork and exec, no shell, with the
// child's signals, descriptors and session set up before the program runs.
#include "toolkit/shell_exec.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>

#include "toolkit/files.h"

extern char** environ;

namespace tk {

namespace {

bool isExecutableFile(const std::string& path) {
  struct stat st;
  return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(path.c_str(), X_OK) == 0;
}

// The names a program file name may stand for: itself, then without ".exe".
std::vector<std::string> candidateNames(std::string_view name) {
  std::vector<std::string> names{std::string(name)};
  std::string built = withoutExe(name);
  if (built != name) names.push_back(built);
  return names;
}

std::string joinPath(const std::string& dir, const std::string& name) {
  if (dir.empty()) return name;
  return dir.back() == '/' ? dir + name : dir + "/" + name;
}

// Everything the child needs, made before the fork: after it, only calls
// that are safe in the child of a threaded process are made.
struct Prepared {
  std::string path, dir;
  std::vector<std::string> argStore, envStore;
  std::vector<char*> argv, envp;

  explicit Prepared(const ProcessSpec& s) : path(s.program), dir(s.dir), argStore(s.args) {
    if (argStore.empty()) argStore.push_back(path);
    for (auto& a : argStore) argv.push_back(a.data());
    argv.push_back(nullptr);
    if (s.environment.empty()) {
      for (char** e = environ; e && *e; ++e) envp.push_back(*e);
    } else {
      envStore = s.environment;
      for (auto& e : envStore) envp.push_back(e.data());
    }
    envp.push_back(nullptr);
  }
};

[[noreturn]] void childFails(int errFd) {
  int e = errno;
  ssize_t n = ::write(errFd, &e, sizeof e);
  (void)n;
  ::_exit(127);
}

// In the child: default signal handling, nothing blocked, no descriptor of
// this process but the standard three, then the program.
[[noreturn]] void execChild(const Prepared& p, int errFd) {
  struct sigaction dfl;
  std::memset(&dfl, 0, sizeof dfl);
  dfl.sa_handler = SIG_DFL;
  for (int sig = 1; sig < NSIG; ++sig) ::sigaction(sig, &dfl, nullptr);
  sigset_t none;
  sigemptyset(&none);
  ::sigprocmask(SIG_SETMASK, &none, nullptr);
  // The error pipe is close-on-exec already; so becomes every other one.
  ::close_range(3, ~0U, CLOSE_RANGE_CLOEXEC);
  if (!p.dir.empty() && ::chdir(p.dir.c_str()) != 0) childFails(errFd);
  ::execve(p.path.c_str(), p.argv.data(), p.envp.data());
  childFails(errFd);
}

// Reads what the child reports through the error pipe: nothing (the pipe
// closed at exec) means the program runs.
bool programStarted(int readFd) {
  int e = 0;
  ssize_t n;
  do n = ::read(readFd, &e, sizeof e);
  while (n < 0 && errno == EINTR);
  ::close(readFd);
  return n == 0;
}

pid_t waitFor(pid_t pid, int* status, int options) {
  pid_t r;
  do r = ::waitpid(pid, status, options);
  while (r < 0 && errno == EINTR);
  return r;
}

}  // namespace

std::string withoutExe(std::string_view name) {
  if (name.size() > 4) {
    std::string ext(name.substr(name.size() - 4));
    for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (ext == ".exe") return std::string(name.substr(0, name.size() - 4));
  }
  return std::string(name);
}

std::string findProgram(std::string_view name) {
  for (const std::string& n : candidateNames(name)) {
    std::string p = hostPath(n);
    if (isExecutableFile(p)) return p.find('/') == std::string::npos ? "./" + p : p;
  }
  return {};
}

std::string findProgramIn(const std::string& hostDir, std::string_view fileName) {
  for (const std::string& n : candidateNames(fileName)) {
    std::string e = entryIgnoringCase(hostDir, n);
    if (!e.empty() && isExecutableFile(joinPath(hostDir, e))) return joinPath(hostDir, e);
  }
  return {};
}

bool shellOpen(std::string_view file, const std::vector<std::string>& args, std::string_view dir) {
  std::string program = findProgram(file);
  if (program.empty()) return false;
  // A program found from here is started from its folder by its full path.
  if (!dir.empty() && program[0] != '/') program = joinPath(currentDirectory(), program);
  ProcessSpec spec{program, {program}, std::string(dir), {}};
  spec.args.insert(spec.args.end(), args.begin(), args.end());
  return startDetached(spec);
}

bool startDetached(const ProcessSpec& spec) {
  Prepared p(spec);
  int fds[2];
  if (::pipe2(fds, O_CLOEXEC) != 0) return false;
  pid_t child = ::fork();
  if (child < 0) {
    ::close(fds[0]);
    ::close(fds[1]);
    return false;
  }
  if (child == 0) {
    // The intermediate child leaves at once, so the program is nobody's
    // child here and outlives this process and its session.
    ::close(fds[0]);
    if (::setsid() < 0) childFails(fds[1]);
    pid_t grandchild = ::fork();
    if (grandchild < 0) childFails(fds[1]);
    if (grandchild == 0) execChild(p, fds[1]);
    ::_exit(0);
  }
  ::close(fds[1]);
  int status = 0;
  waitFor(child, &status, 0);
  return programStarted(fds[0]) && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

int runAndWait(const ProcessSpec& spec, int timeoutMs) {
  Prepared p(spec);
  int fds[2];
  if (::pipe2(fds, O_CLOEXEC) != 0) return -1;
  pid_t child = ::fork();
  if (child < 0) {
    ::close(fds[0]);
    ::close(fds[1]);
    return -1;
  }
  if (child == 0) {
    // A process group of its own, so that a program that takes too long goes
    // with everything it started.
    ::setpgid(0, 0);
    execChild(p, fds[1]);
  }
  ::close(fds[1]);
  bool started = programStarted(fds[0]);
  int status = 0;
  auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  while (waitFor(child, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() >= deadline) {
      ::kill(-child, SIGKILL);
      ::kill(child, SIGKILL);
      waitFor(child, &status, 0);
      return -1;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  if (!started || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

std::vector<std::string> environmentWith(const std::vector<std::string>& set, const std::vector<std::string>& remove) {
  auto nameOf = [](std::string_view entry) { return std::string(entry.substr(0, entry.find('='))); };
  std::vector<std::string> dropped = remove;
  for (const std::string& s : set) dropped.push_back(nameOf(s));
  std::vector<std::string> env;
  for (char** e = environ; e && *e; ++e) {
    std::string name = nameOf(*e);
    bool drop = false;
    for (const std::string& d : dropped) drop = drop || d == name;
    if (!drop) env.emplace_back(*e);
  }
  env.insert(env.end(), set.begin(), set.end());
  return env;
}

}  // namespace tk
