// The privacy window's picture scan over a pseudo-terminal against the
// simulated unit pacing at 57,600 baud, and the zone view's repaint for one
// mouse step.
#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

#include "core/device_fakes.h"
#include "device/protocol_states.h"
#include "e2e/unit_process.h"
#include "forms/zone_view.h"
#include "platform/qt_device_seams.h"
#include "platform/serial.h"

namespace {

// A scan is 280 picture lines; the tool sends a 15-byte record for the start and one for each
// line, and the unit answers each line with 352 bytes.
constexpr double kBaud = 57600.0;
constexpr int kLines = 280;
constexpr int kRecord = 15;
constexpr int kLineBytes = 352;

double WireMs(double bytes) { return bytes * 10.0 / kBaud * 1000.0; }

// Does nothing, so no port window opens during the scan.
struct NoDialog : PortDialog {
  void execute() override {}
};

// A pseudo-terminal has no baud rate: the unit paces its replies, the tool's
// records are given as what they would take on a real line.
bool BenchScan(int rounds) {
  // An empty terminal path means the simulator never printed its name.
  UnitProcess unit(QVX_UNITSIM_PATH, {"--baud", "57600"});
  if (unit.path().empty()) {
    std::fprintf(stderr, "qvx-unitsim did not start\n");
    return false;
  }
  SetupState state;
  std::vector<std::string> messages;
  state.ui.showMessage = [&](const std::string& text) { messages.push_back(text); };
  TSerial serial;
  serial.settings.portName = unit.path();
  // The timer callbacks reach the link through this pointer, so the link must exist before either
  // timer goes off; it is built last because it takes the timers and the other seams.
  std::unique_ptr<DeviceLink> link;
  QtReplyTimer timer1(DeviceLink::kReplyTimeoutMs, [&] { link->Timer1Timer(); });
  QtReplyTimer timer2(DeviceLink::kInfoDelayMs, [&] { link->Timer2Timer(); });
  QtEventPump pump;
  devtest::FakeProgress progress;
  devtest::FakeInfo info;
  devtest::FakeCursor cursor;
  NoDialog portDialog;
  SystemLocalClock clock;
  int lines = 0;
  ExchangeHooks hooks;
  // Counts the lines the link hands over, checked against the 280 of a scan.
  hooks.storeScanLine = [&](int, std::span<const uint8_t, 352>) { ++lines; };
  link = std::make_unique<DeviceLink>(
      state, DeviceSeams{serial, timer1, timer2, pump, progress, info, cursor, portDialog, clock}, MemoryCodec{},
      hooks);
  // The tool's own time: each call of the receive handler.
  std::vector<double> handlerUs;
  // Wraps the link's receive handler so that each call's own time is measured apart from the paced
  // wait between replies.
  serial.onRxChar = [&] {
    QElapsedTimer handler;
    handler.start();
    link->Serial1RxChar();
    handlerUs.push_back(handler.nsecsElapsed() / 1e3);
  };

  // Start record and its acknowledgement, then a record and a line per line.
  const double unitBytes = 2 + kLines * kLineBytes;
  const double toolBytes = kRecord + kLines * kRecord;
  // The formula counts each line's record and reply together: 280 × 367 = 102,760 bytes, about
  // 17,840.3 ms.
  const double formulaMs = WireMs(kLines * (kRecord + kLineBytes));
  for (int round = 0; round < rounds; ++round) {
    lines = 0;
    handlerUs.clear();
    QElapsedTimer timer;
    timer.start();
    link->StartPictureScan();
    // Gives up after a minute; the scan has ended once the protocol is idle and no exchange is
    // running.
    PumpUntil([&] { return state.ProtocolState == psIdle && !link->ExchangeInProgress(); }, 60000);
    const double totalMs = timer.nsecsElapsed() / 1e6;
    std::printf("scan: %d lines in %8.1f ms | unit->tool %8.1f ms paced | tool->unit %6.1f ms on a real line "
                "| wire sum %8.1f ms (280 x 367 bytes: %8.1f ms) | total vs formula %+6.2f %% | "
                "beyond the paced bytes %5.2f ms a line\n",
                lines, totalMs, WireMs(unitBytes), WireMs(toolBytes), WireMs(unitBytes + toolBytes), formulaMs,
                (totalMs - formulaMs) / formulaMs * 100.0, (totalMs - WireMs(unitBytes)) / kLines);
    // Sorted so that the middle entry is the median and the last is the maximum.
    std::sort(handlerUs.begin(), handlerUs.end());
    std::printf("      receive handler: %zu calls, median %6.1f us, max %8.1f us\n", handlerUs.size(),
                handlerUs[handlerUs.size() / 2], handlerUs.back());
  }
  for (const std::string& m : messages) std::printf("message shown: \"%s\"\n", m.c_str());
  // A shown message counts as a failed scan.
  return messages.empty();
}

void Move(QWidget& view, QPoint at) {
  // The left button is passed as held, so each move continues the drag the press began.
  QMouseEvent event(QEvent::MouseMove, QPointF(at), QPointF(view.mapToGlobal(at)), Qt::NoButton, Qt::LeftButton,
                    Qt::NoModifier);
  QCoreApplication::sendEvent(&view, &event);
}

// One mouse step: the move event, the cell's update and its paint.
void BenchZoneView() {
  auto grid = std::make_unique<ZoneGridCells>();
  uint8_t painting = 0;
  bool clearing = false;
  // The view reads `clearing` through this closure at each move, so the loop below can switch it
  // per row.
  TZoneView view(nullptr, *grid, painting, [&] { return clearing; });
  QImage picture(352, 280, QImage::Format_BGR888);
  for (int y = 0; y < 280; ++y)
    for (int x = 0; x < 352; ++x) picture.setPixel(x, y, qRgb(x % 256, y % 256, (x + y) % 256));
  view.setPicture(picture);
  int paints = 0;
  // Counts paint events; returning false lets the view still paint.
  struct PaintCounter : QObject {
    int& count;
    explicit PaintCounter(int& c) : count(c) {}
    bool eventFilter(QObject*, QEvent* event) override {
      if (event->type() == QEvent::Paint) ++count;
      return false;
    }
  } counter(paints);
  view.installEventFilter(&counter);
  view.show();
  QCoreApplication::processEvents();
  // The press at the first cell starts the drag that the moves continue.
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(0, 0), QPointF(view.mapToGlobal(QPoint(0, 0))), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(&view, &press);

  constexpr int kSteps = 2000;
  std::vector<double> stepsUs;
  for (int i = 0; i < kSteps; ++i) {
    // Walks 44 cells a row, 16 pixels apart, switching between setting and clearing each row; step
    // 45, for example, lands at (21, 21) in row 1, clearing.
    clearing = (i / 44) % 2 == 1;
    const QPoint at(16 * (i % 44) + 5, 16 * ((i / 44) % 35) + 5);
    QElapsedTimer timer;
    timer.start();
    Move(view, at);
    // A synchronous repaint of just the touched cell keeps its paint inside the timed step.
    view.repaint(TZoneView::CellRect(*ZoneCellAt(at.x(), at.y())));
    stepsUs.push_back(timer.nsecsElapsed() / 1e3);
  }
  std::sort(stepsUs.begin(), stepsUs.end());
  // Taken before the whole-view repaints so it counts the steps' paints only.
  const int stepPaints = paints;
  // Setting every cell makes the whole-view repaint frame all of them, its slowest case.
  for (auto& row : *grid) row.fill(1);
  std::vector<double> fullUs;
  for (int i = 0; i < 50; ++i) {
    QElapsedTimer timer;
    timer.start();
    view.repaint();
    fullUs.push_back(timer.nsecsElapsed() / 1e3);
  }
  std::sort(fullUs.begin(), fullUs.end());
  std::printf("zone view, one mouse step (event + cell repaint): median %6.1f us, 99th %6.1f us, max %6.1f us "
              "(%d paints for %d steps)\n",
              stepsUs[kSteps / 2], stepsUs[kSteps * 99 / 100], stepsUs.back(), stepPaints, kSteps);
  std::printf("zone view, whole view with every cell framed: median %6.1f us\n", fullUs[fullUs.size() / 2]);
}

}  // namespace

int main(int argc, char** argv) {
  // Always offscreen, so the view paints without a display.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  BenchZoneView();
  // At least one scan round, more when asked on the command line.
  const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 1;
  return BenchScan(rounds) ? 0 : 1;
}
