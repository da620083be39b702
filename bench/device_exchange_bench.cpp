// Programming and read-back from the main window, through a pseudo-terminal,
// against the simulated unit pacing its replies at the given baud rate (10
// bits a byte), measured against a minimal POSIX client that plays the tool's
// side on the same unit (baseline_client.h). Tool and baseline run in
// interleaved pairs, their order swapped every pair, so that load from other
// processes falls on both alike. The same client through QSerialPort and Qt's
// event loop alone, the Qt floor, runs beside them in every pair.
//
// Wire time is what the exchange cannot be faster than on this rig: the
// unit's paced replies plus the protocol's own waits (the drain before the
// first record, the second after programming's last acknowledgement). The
// simulated unit takes the tool's bytes at once, so they add nothing here.
//
// Usage: device_exchange_bench [baud [pairs]]   (default 57600, 12 pairs: single
// pairs spread by a few per cent on a shared machine)
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "baseline_client.h"
#include "device/device_link.h"
#include "device/protocol_states.h"
#include "forms/application.h"
#include "forms/main.h"
#include "model/setup_state.h"

namespace {

// The unit's bytes of each exchange, and the protocol's waits in it.
constexpr int kProgramRepliesBytes = 271 * 2;
constexpr int kReadBackRepliesBytes = 269 * 64;
constexpr double kProgramWaitsMs = DeviceLink::kDrainMs + DeviceLink::kEndWaitMs;
constexpr double kReadBackWaitsMs = DeviceLink::kDrainMs;

// qvx-unitsim as a plain child process. QProcess would put its pipes and
// its child watch into the event loop that the tool's port shares, which the
// baseline's loop does not have: the comparison would charge the tool for
// the rig.
class UnitChild {
 public:
  explicit UnitChild(int baud) {
    int out[2];
    if (::pipe(out) != 0) return;
    pid_ = ::fork();
    if (pid_ == 0) {
      ::dup2(out[1], STDOUT_FILENO);
      const int quiet = ::open("/dev/null", O_WRONLY);
      if (quiet >= 0) ::dup2(quiet, STDERR_FILENO);
      ::close(out[0]);
      ::close(out[1]);
      const std::string rate = std::to_string(baud);
      ::execl(QVX_UNITSIM_PATH, QVX_UNITSIM_PATH, "--baud", rate.c_str(), static_cast<char*>(nullptr));
      ::_exit(127);
    }
    ::close(out[1]);
    if (pid_ > 0) path_ = FirstLine(out[0]);
    ::close(out[0]);
  }
  ~UnitChild() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGTERM);
    ::waitpid(pid_, nullptr, 0);
  }
  const std::string& path() const { return path_; }

 private:
  // The terminal's name, which the simulator prints first.
  static std::string FirstLine(int from) {
    std::string line;
    char c;
    while (line.size() < 4096) {
      pollfd in{from, POLLIN, 0};
      if (::poll(&in, 1, 10000) <= 0 || ::read(from, &c, 1) != 1 || c == '\n') break;
      line += c;
    }
    return line;
  }

  pid_t pid_ = -1;
  std::string path_;
};

double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const size_t n = values.size();
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// The whole tool as its user has it: every form, the main window shown, the
// menu items triggered. The exchange has ended when the receive handler has
// closed the port (after programming's one-second wait, after the read-back's
// decoding and the main window's refresh).
class ToolRig {
 public:
  explicit ToolRig(const std::string& portPath) {
    qputenv("QVX_SERIAL_PORT", portPath.c_str());
    jix_.state.ui.showMessage = [this](const std::string& text) { messages.push_back(text); };
    jix_.CreateForms();
    jix_.ShowMainWindow();
    limit_.setSingleShot(true);
    limit_.setInterval(60000);
    QObject::connect(&limit_, &QTimer::timeout, &loop_, &QEventLoop::quit);
    // The link binds its handler when first used.
    jix_.forms.Form1->link();
    auto handler = jix_.Serial1.onRxChar;
    jix_.Serial1.onRxChar = [this, handler] {
      const double entryMs = clock_.nsecsElapsed() / 1e6;
      QElapsedTimer inHandler;
      inHandler.start();
      handler();
      handlerUs_.push_back(inHandler.nsecsElapsed() / 1000.0);
      if (running_ && !jix_.Serial1.isActive() && !jix_.forms.Form1->link().ExchangeInProgress()) {
        running_ = false;
        elapsedMs_ = clock_.nsecsElapsed() / 1e6;
        lastReplyMs_ = entryMs;
        loop_.quit();
      }
    };
  }

  SetupState& state() { return jix_.state; }

  // The time from the menu item to the exchange's end, in milliseconds; a
  // negative value when it did not end within a minute.
  double run(QAction* item) {
    handlerUs_.clear();
    running_ = true;
    elapsedMs_ = -1;
    clock_.start();
    item->trigger();
    triggerMs_ = clock_.nsecsElapsed() / 1e6;
    limit_.start();
    if (running_) loop_.exec();
    limit_.stop();
    running_ = false;
    return elapsedMs_;
  }
  QAction* program() { return jix_.forms.Form1->tt1; }
  QAction* readBack() { return jix_.forms.Form1->Einlesen1; }

  // Time spent inside the receive handler per event.
  double medianHandlerUs() const { return Median(handlerUs_); }
  size_t events() const { return handlerUs_.size(); }
  // The phases of the last run, as the baseline counts them: the menu item's
  // handler (it writes the first record), then up to the handler of the last
  // reply, then to the end.
  BaselinePhases phases() const {
    return {triggerMs_, lastReplyMs_ - triggerMs_, elapsedMs_ - lastReplyMs_};
  }

  std::vector<std::string> messages;

 private:
  JixApplication jix_;
  QEventLoop loop_;
  QTimer limit_;
  QElapsedTimer clock_;
  bool running_ = false;
  double elapsedMs_ = -1;
  double triggerMs_ = 0;
  double lastReplyMs_ = 0;
  std::vector<double> handlerUs_;
};

struct Pairs {
  std::vector<double> toolMs, baselineMs, floorMs;
  std::vector<BaselinePhases> toolPhases, baselinePhases, floorPhases;
  std::vector<double> events, handlerUs;
};

// Medians of each phase.
BaselinePhases MedianPhases(const std::vector<BaselinePhases>& runs) {
  std::vector<double> start, exchange, end;
  for (const BaselinePhases& p : runs) {
    start.push_back(p.startMs);
    exchange.push_back(p.exchangeMs);
    end.push_back(p.endMs);
  }
  return {Median(start), Median(exchange), Median(end)};
}

void Report(const char* name, const Pairs& p, double wireMs) {
  std::vector<double> ratios;
  for (size_t i = 0; i < p.toolMs.size(); ++i) ratios.push_back(p.toolMs[i] / p.baselineMs[i]);
  const double tool = Median(p.toolMs), baseline = Median(p.baselineMs);
  std::printf("%-9s wire %7.1f ms | tool %7.1f ms = %.4f x wire | baseline %7.1f ms = %.4f x wire | "
              "tool/baseline %.4f (pairs:",
              name, wireMs, tool, tool / wireMs, baseline, baseline / wireMs, Median(ratios));
  for (double r : ratios) std::printf(" %.4f", r);
  std::printf(")\n");
  std::vector<double> floorRatios;
  for (size_t i = 0; i < p.floorMs.size(); ++i) floorRatios.push_back(p.floorMs[i] / p.baselineMs[i]);
  std::printf("          Qt floor %7.1f ms = %.4f x wire, floor/baseline %.4f\n", Median(p.floorMs),
              Median(p.floorMs) / wireMs, Median(floorRatios));
  const BaselinePhases t = MedianPhases(p.toolPhases), b = MedianPhases(p.baselinePhases),
                       f = MedianPhases(p.floorPhases);
  std::printf("          phases (medians, ms; tool, baseline, Qt floor): to the first record %.2f, %.2f, %.2f | "
              "exchange %.1f, %.1f, %.1f | last reply to the end %.2f, %.2f, %.2f\n",
              t.startMs, b.startMs, f.startMs, t.exchangeMs, b.exchangeMs, f.exchangeMs, t.endMs, b.endMs, f.endMs);
  std::printf("          tool: %.0f receive events, %.1f us in the handler per event\n", Median(p.events),
              Median(p.handlerUs));
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  const int baud = argc > 1 ? std::atoi(argv[1]) : 57600;
  const int pairs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 12;
  QApplication app(argc, argv);
  // Without a language file or a configuration the forms start on their defaults.
  QTemporaryDir work;
  QDir::setCurrent(work.path());
  UnitChild unit(baud);
  if (unit.path().empty()) {
    std::fprintf(stderr, "qvx-unitsim did not start\n");
    return 1;
  }
  ToolRig tool(unit.path());
  SetupState& state = tool.state();
  for (int i = 0; i < kDeviceImageSize; ++i) state.DeviceImage[i] = static_cast<uint8_t>(i * 7);
  state.CursorState.imageLoaded = 1;
  tool.messages.clear();

  // One programming first builds the buffers the baseline then sends too.
  if (tool.run(tool.program()) < 0) {
    std::fprintf(stderr, "programming did not end\n");
    return 1;
  }
  const BaselineProgramData data{state.DeviceImage, state.SettingsBlock, state.TextMask};

  Pairs program, readBack;
  auto toolSide = [&](Pairs& into, QAction* item) {
    into.toolMs.push_back(tool.run(item));
    into.toolPhases.push_back(tool.phases());
    into.events.push_back(static_cast<double>(tool.events()));
    into.handlerUs.push_back(tool.medianHandlerUs());
  };
  auto clientSide = [](std::vector<double>& ms, std::vector<BaselinePhases>& phases, auto run) {
    BaselinePhases measured;
    ms.push_back(run(&measured));
    phases.push_back(measured);
  };
  for (int pair = 0; pair < pairs; ++pair) {
    const bool toolFirst = pair % 2 == 0;
    if (toolFirst) toolSide(program, tool.program());
    clientSide(program.baselineMs, program.baselinePhases,
               [&](BaselinePhases* phases) { return BaselineProgram(unit.path(), data, phases); });
    clientSide(program.floorMs, program.floorPhases,
               [&](BaselinePhases* phases) { return QtFloorProgram(unit.path(), data, phases); });
    if (!toolFirst) toolSide(program, tool.program());
    if (toolFirst) toolSide(readBack, tool.readBack());
    clientSide(readBack.baselineMs, readBack.baselinePhases,
               [&](BaselinePhases* phases) { return BaselineReadBack(unit.path(), phases); });
    clientSide(readBack.floorMs, readBack.floorPhases,
               [&](BaselinePhases* phases) { return QtFloorReadBack(unit.path(), phases); });
    if (!toolFirst) toolSide(readBack, tool.readBack());
  }
  for (const auto& [name, p] : {std::pair{"programming", &program}, std::pair{"read-back", &readBack}}) {
    for (size_t i = 0; i < p->toolMs.size(); ++i) {
      if (p->toolMs[i] >= 0 && p->baselineMs[i] >= 0 && p->floorMs[i] >= 0) continue;
      std::fprintf(stderr, "%s of pair %zu did not end (%s)\n", name, i + 1,
                   p->toolMs[i] < 0 ? "tool" : p->baselineMs[i] < 0 ? "baseline" : "Qt floor");
      for (const std::string& m : tool.messages) std::fprintf(stderr, "message shown: \"%s\"\n", m.c_str());
      return 1;
    }
  }

  std::printf("%d baud, %d interleaved pairs, platform %s\n", baud, pairs, qgetenv("QT_QPA_PLATFORM").constData());
  Report("program", program, kProgramRepliesBytes * 10.0 * 1000.0 / baud + kProgramWaitsMs);
  Report("read-back", readBack, kReadBackRepliesBytes * 10.0 * 1000.0 / baud + kReadBackWaitsMs);
  for (const std::string& m : tool.messages) std::printf("message shown: \"%s\"\n", m.c_str());
  return tool.messages.empty() ? 0 : 1;
}
