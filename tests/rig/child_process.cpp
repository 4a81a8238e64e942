/*
 * Starts a program through env and catches its output and errors in two memory files, which are
 * read once it has ended. Wait or Kill may be called once per object and hands over the result;
 * without either, the destructor ends the process.
 */
#include "rig/child_process.h"

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>
#include <utility>

namespace datacopy::rig {
namespace {

std::string Contents(int file) {
  std::string text(static_cast<std::size_t>(lseek(file, 0, SEEK_END)), '\0');
  if (pread(file, text.data(), text.size(), 0) < 0) {
    throw std::runtime_error("Cannot read a child's output");
  }
  return text;
}

}  // namespace

ChildProcess::ChildProcess(const std::vector<std::string>& command,
                           const std::filesystem::path& folder,
                           const std::vector<std::string>& environment)
    : output_(memfd_create("output", MFD_CLOEXEC)), errors_(memfd_create("errors", MFD_CLOEXEC)) {
  // env takes the variables before the command, so the order of these parts matters.
  std::vector<std::string> words{"env", "-C", folder};
  words.insert(words.end(), environment.begin(), environment.end());
  words.insert(words.end(), command.begin(), command.end());
  // The pointers lead into words, which must not change until execvp has run.
  std::vector<char*> arguments;
  arguments.reserve(words.size() + 1);
  for (auto& word : words) {
    arguments.push_back(word.data());
  }
  arguments.push_back(nullptr);
  id_ = fork();
  if (id_ < 0) {
    throw std::runtime_error("Cannot start " + command.front());
  }
  if (id_ == 0) {
    dup2(output_, STDOUT_FILENO);
    dup2(errors_, STDERR_FILENO);
    execvp("env", arguments.data());
    // Reached only when execvp fails. _exit skips the exit handlers and buffers inherited from the
    // test.
    _exit(127);
  }
}

ChildProcess::~ChildProcess() {
  if (id_ > 0) {
    kill(id_, SIGKILL);
    waitpid(id_, nullptr, 0);
  }
  close(output_);
  close(errors_);
}

ProcessResult ChildProcess::Wait() {
  int status = 0;
  // Setting id_ to 0 keeps the destructor from signalling a process id that may by then belong to
  // another process. A killed child gives 128 + 9 = 137.
  waitpid(std::exchange(id_, 0), &status, 0);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status), Contents(output_),
          Contents(errors_)};
}

ProcessResult ChildProcess::Kill() {
  kill(id_, SIGKILL);
  return Wait();
}

}  // namespace datacopy::rig
