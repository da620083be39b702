#include <gtest/gtest.h>

#include <QProgressBar>
#include <QRegularExpression>
#include <QTimer>
#include <functional>
#include <ostream>
#include <string>

#include "app_with_unit.h"
#include "device/device_link.h"
#include "forms/forms.h"
#include "forms/privacy.h"
#include "forms/progress.h"
#include "model/setup_state.h"

// The progress window of every block transfer, run through the main window
// against the simulated unit: its caption and its bar are one display.
namespace {

struct Transfer {
  const char* name;
  std::function<void(JixApplication&)> start;
};

void PrintTo(const Transfer& transfer, std::ostream* out) { *out << transfer.name; }

class TransferProgress : public AppWithUnit, public ::testing::WithParamInterface<Transfer> {};

// Without a language file a block's caption is its number alone, so a
// caption that ends in a number names the block the bar must show.
TEST_P(TransferProgress, CaptionAndBarAgreeWheneverTheWindowCanBeRead) {
  TForm6& window = *app->forms.Form6;
  const QRegularExpression blockNumber("(\\d+)$");
  int looks = 0;
  QStringList disagreements;
  // A zero timer runs on every pass of the event loop, the transfers' own
  // waits included: each time the window could repaint or be read.
  QTimer look;
  look.setInterval(0);
  QObject::connect(&look, &QTimer::timeout, [&] {
    if (!window.isVisible()) return;
    const QRegularExpressionMatch match = blockNumber.match(window.windowTitle());
    if (!match.hasMatch()) return;
    ++looks;
    const int shown = match.captured(1).toInt() - 1;
    if (window.ProgressBar1->value() != shown && disagreements.size() < 5)
      disagreements << QString("caption \"%1\", bar at %2").arg(window.windowTitle()).arg(window.ProgressBar1->value());
  });
  look.start();

  GetParam().start(*app);
  ASSERT_TRUE(serve([&] { return linkIdle() && !window.isVisible(); }, 20000));
  EXPECT_GT(looks, 10);
  EXPECT_TRUE(disagreements.isEmpty()) << disagreements.join("; ").toStdString();
  EXPECT_TRUE(messages.empty());
}

INSTANTIATE_TEST_SUITE_P(
    EveryTransfer, TransferProgress,
    ::testing::Values(Transfer{"Program",
                               [](JixApplication& app) {
                                 app.state.CursorState.imageLoaded = 1;
                                 app.forms.Form1->tt1Click();
                               }},
                      Transfer{"ReadBack", [](JixApplication& app) { app.forms.Form1->Einlesen1Click(); }},
                      Transfer{"Charset",
                               [](JixApplication& app) { app.forms.Form1->link().SendCharset(app.state.CharsetBuffer); }},
                      Transfer{"Firmware",
                               [](JixApplication& app) { app.forms.Form1->link().SendFirmware(app.state.FirmwareBuffer); }},
                      Transfer{"PictureScan", [](JixApplication& app) { app.forms.Form14->SpeedButton5Click(); }}),
    [](const ::testing::TestParamInfo<Transfer>& info) { return std::string(info.param.name); });

}  // namespace
