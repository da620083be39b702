/*
 * Runs the built qvx-unitsim program (path from QVX_UNITSIM_PATH) as a child process and talks to
 * it over the pseudo-terminal whose path it prints as the first line of its standard output.
 * RunningUnit owns the child and the read end of its stdout pipe. The sequence is: build it, read
 * firstLine, open that path raw with openRaw, exchange records with writeAll and readFor, then end
 * with stop or waitForExit. The destructor kills and reaps any child still running. Tests make
 * their own temporary directory for image files and links, and remove it at the end.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "wire_bytes.h"

using namespace wirebytes;

// Passed to posix_spawn so the child gets the test's environment.
extern char** environ;

namespace {

// How long a test waits for what the program sends within milliseconds on an
// idle machine; a wait ends as soon as it comes, the margin is for a machine
// loaded by the sanitizer suite running beside.
constexpr int kPatienceMs = 30000;

// Reads until count bytes have come or the time is up.
Bytes readFor(int fd, std::size_t count, int timeoutMs) {
  Bytes bytes;
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  while (bytes.size() < count) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
    // When the time is up, the bytes gathered so far are returned, possibly fewer than count.
    if (left.count() <= 0) break;
    pollfd waiting{fd, POLLIN, 0};
    // The poll timeout is the time left, so the total wait never exceeds timeoutMs.
    if (::poll(&waiting, 1, static_cast<int>(left.count())) <= 0) continue;
    std::uint8_t buffer[512];
    // Never reads more than is still missing, so bytes of a later reply stay in the descriptor.
    const auto got = ::read(fd, buffer, std::min(sizeof buffer, count - bytes.size()));
    // End of file or a read error stops reading.
    if (got <= 0) break;
    bytes.insert(bytes.end(), buffer, buffer + got);
  }
  return bytes;
}

void writeAll(int fd, const Bytes& bytes) {
  // A single write; a short or failed write fails the test.
  ASSERT_EQ(::write(fd, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
}

// Runs qvx-unitsim with its standard output on a pipe.
class RunningUnit {
 public:
  explicit RunningUnit(std::vector<std::string> args) {
    int out[2];
    // If the pipe fails, pid_ and stdout_ stay -1; firstLine then gets nothing and the destructor
    // has nothing to close.
    if (::pipe(out) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // In the child, standard output becomes the pipe's write end, and the read end is closed
    // there.
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    // The program path becomes argv[0] in front of the given arguments.
    args.insert(args.begin(), QVX_UNITSIM_PATH);
    std::vector<char*> argv;
    for (auto& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    // A failed spawn leaves pid_ at -1 so no signal is sent to a bad pid.
    if (posix_spawn(&pid_, QVX_UNITSIM_PATH, &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    // The parent closed its write end above, so reads see end of file once the child exits.
    stdout_ = out[0];
  }

  ~RunningUnit() {
    // stop and waitForExit set pid_ to -1 once the child is reaped, so only a live child is killed
    // here.
    if (pid_ > 0) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
    }
    if (stdout_ >= 0) ::close(stdout_);
  }

  // Reads one byte at a time so nothing past the newline is consumed. On timeout or end of file it
  // returns what it has.
  std::string firstLine() {
    std::string line;
    for (;;) {
      const Bytes byte = readFor(stdout_, 1, kPatienceMs);
      if (byte.empty() || byte[0] == '\n') return line;
      line.push_back(static_cast<char>(byte[0]));
    }
  }

  // The exit status after SIGTERM, or -1 when it did not end in time.
  int stop() {
    ::kill(pid_, SIGTERM);
    // Checks every 10 ms, up to kPatienceMs / 10 = 3000 times.
    for (int i = 0; i < kPatienceMs / 10; ++i) {
      int status = 0;
      if (::waitpid(pid_, &status, WNOHANG) == pid_) {
        pid_ = -1;
        // An exit by signal counts as -1, as does no exit at all.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return -1;
  }

  // Waits without limit; used when the program is expected to exit by itself.
  int waitForExit() {
    int status = 0;
    ::waitpid(pid_, &status, 0);
    pid_ = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

 private:
  pid_t pid_ = -1;
  int stdout_ = -1;
};

int openRaw(const std::string& path) {
  // O_NOCTTY keeps the terminal from becoming the test process's controlling terminal.
  const int fd = ::open(path.c_str(), O_RDWR | O_NOCTTY);
  if (fd < 0) return fd;
  termios raw{};
  ::tcgetattr(fd, &raw);
  ::cfmakeraw(&raw);
  ::tcsetattr(fd, TCSANOW, &raw);
  return fd;
}

std::string tempDir() {
  // mkdtemp replaces the X characters in place; the function returns an empty string when it
  // fails.
  char pattern[] = "/tmp/unitsim-test-XXXXXX";
  const char* made = ::mkdtemp(pattern);
  return made ? made : "";
}

TEST(UnitsimProgram, ServesInfoFromTheGivenImageOverItsTerminal) {
  const std::string dir = tempDir();
  ASSERT_FALSE(dir.empty());
  // A full-size image file with a name written into its settings part at offset 0x10, followed by
  // a zero byte.
  Bytes file = pattern(16512, 21);
  const std::string name = "laden7.qvx";
  std::copy(name.begin(), name.end(), file.begin() + 16384 + 0x10);
  file[16384 + 0x10 + name.size()] = 0;
  const std::string imagePath = dir + "/unit.bin";
  std::ofstream(imagePath, std::ios::binary).write(reinterpret_cast<const char*>(file.data()), file.size());
  const std::string link = dir + "/unit-port";

  RunningUnit program({"--image", imagePath, "--link", link});
  const std::string path = program.firstLine();
  // rfind with position 0 checks that the path starts with /dev/pts/.
  ASSERT_EQ(path.rfind("/dev/pts/", 0), 0u) << "first line: " << path;
  char linked[256] = {};
  // readlink does not terminate the string; the buffer is zeroed and one byte is kept free for the
  // terminator.
  ASSERT_GT(::readlink(link.c_str(), linked, sizeof linked - 1), 0);
  EXPECT_EQ(std::string(linked), path);

  const int port = openRaw(path);
  ASSERT_GE(port, 0);
  writeAll(port, command("EEPROMREADxxxx"));
  const Bytes first = readFor(port, 64, kPatienceMs);
  writeAll(port, ack());
  const Bytes second = readFor(port, 64, kPatienceMs);
  writeAll(port, ack());
  // The two blocks together are the file's 128 settings bytes.
  EXPECT_EQ(join(first, second), Bytes(file.begin() + 16384, file.end()));
  EXPECT_EQ(std::string(first.begin() + 16, first.begin() + 16 + name.size()), name);

  // The port may be closed and opened again between exchanges.
  ::close(port);
  const int again = openRaw(path);
  ASSERT_GE(again, 0);
  writeAll(again, command("QVXSCANSTARTxx"));
  EXPECT_EQ(readFor(again, 2, kPatienceMs), ack());
  ::close(again);

  // SIGTERM must make the program exit with status 0.
  EXPECT_EQ(program.stop(), 0);
  struct stat gone {};
  EXPECT_NE(::lstat(link.c_str(), &gone), 0) << "the link is removed on the way out";
  std::remove(imagePath.c_str());
  ::rmdir(dir.c_str());
}

TEST(UnitsimProgram, FaultSwitchesFromTheCommandLine) {
  // Step 1 is the first command, so its acknowledgement is replaced by 0x1B 0x15.
  RunningUnit program({"--wrong-reply-at", "1", "--wrong-reply", "1b15"});
  const int port = openRaw(program.firstLine());
  ASSERT_GE(port, 0);
  writeAll(port, command("QVX2000PROMxxx"));
  EXPECT_EQ(readFor(port, 2, kPatienceMs), (Bytes{0x1B, 0x15}));
  ::close(port);
  EXPECT_EQ(program.stop(), 0);
}

TEST(UnitsimProgram, RefusesAnImageOfTheWrongSize) {
  const std::string dir = tempDir();
  const std::string imagePath = dir + "/short.bin";
  std::ofstream(imagePath, std::ios::binary) << "too short";
  RunningUnit program({"--image", imagePath});
  // An image of the wrong size makes the program exit by itself with status 2.
  EXPECT_EQ(program.waitForExit(), 2);
  std::remove(imagePath.c_str());
  ::rmdir(dir.c_str());
}

}  // namespace
