#pragma once
// Reads a named pipe from a thread of its own until its writer has gone: what a
// program like `cat tubo` receives. Opened at once, so that a writer that starts
// afterwards finds a reader.
//
//   PipeReader reader(fifo);          // before the save
//   SaveFileAtomically(fifo, bytes);
//   EXPECT_EQ(reader.received(), bytes);
#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <string>
#include <thread>

namespace nodra::testing {

class PipeReader {
 public:
  // After `most` bytes the reader goes away, as `head -c` would.
  explicit PipeReader(const std::string& fifo, std::size_t most = std::string::npos)
      : fd_(::open(fifo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)), most_(most) {
    if (fd_ >= 0) thread_ = std::thread([this] { run(); });
  }
  ~PipeReader() { finish(); }
  PipeReader(const PipeReader&) = delete;
  PipeReader& operator=(const PipeReader&) = delete;

  bool opened() const { return fd_ >= 0; }
  // What arrived, once the writer has finished.
  const std::string& received() {
    finish();
    return received_;
  }

 private:
  void run() {
    char buffer[4096];
    while (received_.size() < most_) {
      const ssize_t n = ::read(fd_, buffer, sizeof buffer);
      if (n > 0) {
        received_.append(buffer, std::size_t(n));
      } else if (n == 0 && writerDone_) {
        break;  // the writer closed its end, and nothing is left
      } else {
        ::usleep(1000);  // no writer yet (0), or nothing to read yet (EAGAIN)
      }
    }
    ::close(fd_);
  }
  void finish() {
    writerDone_ = true;
    if (thread_.joinable()) thread_.join();
  }

  int fd_;
  std::size_t most_;
  std::atomic<bool> writerDone_{false};
  std::string received_;
  std::thread thread_;
};

}  // namespace nodra::testing
