#pragma once
// The built nodra program run as a process of its own, with no display, its
// arguments passed as bytes (no shell between, so any name reaches it as given).
//
//   NodraRun run = RunNodra({"--resolver", file, "-o", ""}, folder);
//   EXPECT_EQ(run.status, 2);
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern char** environ;

namespace nodra::testing {

inline std::string FileBytes(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct NodraRun {
  int status = -1;  // the exit status; -1 when a signal ended it
  int signal = 0;
  std::string out, err;
  long maxMemoryKb = 0;  // its largest resident size
};

// Starts nodra with `args`, the environment of the tests without a display plus
// `environment` ("TMPDIR=/x"), standard output to `outFd` and standard error to
// `errFile`. With `setpriv` options (another user), through setpriv.
inline pid_t StartNodra(const std::vector<std::string>& args, const std::vector<std::string>& environment, int outFd,
                        const std::string& errFile, const std::vector<std::string>& setpriv = {}) {
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) {
    const std::string entry = *e;
    const std::string name = entry.substr(0, entry.find('='));
    if (name == "DISPLAY" || name == "WAYLAND_DISPLAY" || name == "QT_QPA_PLATFORM") continue;
    bool replaced = false;
    for (const std::string& extra : environment) replaced = replaced || extra.substr(0, extra.find('=')) == name;
    if (!replaced) env.push_back(entry);
  }
  env.insert(env.end(), environment.begin(), environment.end());
  const std::string nodra = NODRA_BINARY_DIR "/app/exe/nodra";
  const std::string program = setpriv.empty() ? nodra : "/usr/bin/setpriv";
  std::vector<char*> argv{const_cast<char*>(program.c_str())}, envp;
  if (!setpriv.empty()) {
    for (const std::string& option : setpriv) argv.push_back(const_cast<char*>(option.c_str()));
    argv.push_back(const_cast<char*>(nodra.c_str()));
  }
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  for (const std::string& e : env) envp.push_back(const_cast<char*>(e.c_str()));
  envp.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, outFd, STDOUT_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  pid_t pid = -1;
  if (posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data()) != 0) pid = -1;
  posix_spawn_file_actions_destroy(&actions);
  return pid;
}

// Waits for a process StartNodra started; its standard error read from `errFile`.
inline NodraRun WaitForNodra(pid_t pid, const std::string& errFile) {
  NodraRun run;
  int raw = 0;
  struct rusage usage {};
  if (pid <= 0 || ::wait4(pid, &raw, 0, &usage) != pid) return run;
  if (WIFEXITED(raw)) run.status = WEXITSTATUS(raw);
  if (WIFSIGNALED(raw)) run.signal = WTERMSIG(raw);
  run.maxMemoryKb = usage.ru_maxrss;
  run.err = FileBytes(errFile);  // nodra prints only its own messages, Qt's session notes dropped
  return run;
}

// Runs nodra to its end; its outputs are caught in files of `folder`.
inline NodraRun RunNodra(const std::vector<std::string>& args, const std::filesystem::path& folder,
                         const std::vector<std::string>& environment = {},
                         const std::vector<std::string>& setpriv = {}) {
  const std::string out = (folder / "stdout").string(), err = (folder / "stderr").string();
  const int outFd = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  const pid_t pid = StartNodra(args, environment, outFd, err, setpriv);
  ::close(outFd);
  NodraRun run = WaitForNodra(pid, err);
  run.out = FileBytes(out);
  return run;
}

}  // namespace nodra::testing
