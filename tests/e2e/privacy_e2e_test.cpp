/*
 * Drives the privacy window of a full application against the simulated unit program. The fixture
 * starts the unit, exports its terminal path as the serial port variable, then builds the
 * application, so every button press runs a real exchange. Each test waits for the link to go idle
 * before it checks anything. The first test writes zones, times and a check box, changes them all,
 * and reads them back. The second test scans a known picture, collects the progress window's
 * captions, samples pixels, and waits for the read that follows the scan.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>

#include "device/device_link.h"
#include "device/protocol_states.h"
#include "forms/app_fixture.h"
#include "forms/forms.h"
#include "forms/privacy.h"
#include "forms/progress.h"
#include "forms/scoped_env.h"
#include "model/setup_state.h"
#include "unit_process.h"

// The privacy window's buttons against the simulated unit's program over a
// pseudo-terminal.
namespace {

constexpr int kWidth = 352;
constexpr int kLines = 280;

// Pattern value for pixel (x, y). (x + 3y) mod 220 lies in 0..219, so the result spans 16..235 and
// fits a byte. At (0, 0) it is 16; at (351, 279) it is 1188 mod 220 + 16 = 104.
uint8_t Luminance(int x, int y) { return static_cast<uint8_t>((x + 3 * y) % 220 + 16); }

// A 352 x 280 binary PGM of a known pattern.
QString WritePicture(const QTemporaryDir& folder) {
  const QString path = folder.filePath("picture.pgm");
  QFile file(path);
  // An empty path tells the caller the file could not be made, and the scan test asserts on it.
  if (!file.open(QIODevice::WriteOnly)) return {};
  // The literal sizes in the header must agree with kWidth and kLines, which drive the row-major
  // byte loop below.
  QByteArray bytes("P5\n352 280\n255\n");
  for (int y = 0; y < kLines; ++y)
    for (int x = 0; x < kWidth; ++x) bytes.append(static_cast<char>(Luminance(x, y)));
  file.write(bytes);
  return path;
}

class PrivacyE2e : public AppFixture {
 protected:
  // Order matters here. The unit must report its terminal path before ScopedEnv exports it, and
  // the variable must be in place before start() builds the application. Keeping the ScopedEnv as
  // a member makes the variable last for the whole test.
  void startAgainst(const QStringList& unitArguments) {
    unit = std::make_unique<UnitProcess>(QVX_UNITSIM_PATH, unitArguments);
    ASSERT_FALSE(unit->path().empty());
    port = std::make_unique<ScopedEnv>("QVX_SERIAL_PORT", unit->path().c_str());
    start();
    messages.clear();  // no language file here
  }
  TForm14& form() { return *app->forms.Form14; }
  PrivacyData& data() { return app->state.privacy; }
  // The link counts as idle only when the protocol state is back at psIdle and no exchange is
  // still running.
  bool idle() { return app->state.ProtocolState == psIdle && !form1().link().ExchangeInProgress(); }

  std::unique_ptr<UnitProcess> unit;
  std::unique_ptr<ScopedEnv> port;
};

TEST_F(PrivacyE2e, WriteThenReadThroughTheWindow) {
  startAgainst({});
  data().ZoneGrid[0][0] = 1;
  data().ZoneGrid[17][30] = 1;
  data().ZoneGrid[34][46] = 1;  // a carried column, as a read would have left it
  form().RadioButton3->click();
  form().MaskEdit3->setText(" 6:05");
  form().MaskEdit4->setText("22:40");
  form().findChild<QCheckBox*>("CheckBox11")->setChecked(true);
  form().SpeedButton4->click();
  ASSERT_TRUE(PumpUntil([&] { return idle(); }, kPatienceMs));
  // The expectations assume six bytes per grid row, most significant bit first. Row 17, column 30
  // gives byte 6 * 17 + 30 / 8 = 105 and bit 7 - 30 % 8 = 1, that is 0x02. Row 34, column 46 gives
  // byte 204 + 5 = 209.
  EXPECT_EQ(data().ZoneBits[0], 0x80);
  EXPECT_EQ(data().ZoneBits[6 * 17 + 3], 0x02);  // column 30: bit 7 - 6
  EXPECT_EQ(data().ZoneBits[209], 0x02);

  // Snapshot of what was written. The controls are then moved away from it, SpeedButton6 included,
  // so that only the read can restore them.
  const ZoneGridCells written = data().ZoneGrid;
  form().SpeedButton6->click();
  form().RadioButton1->click();
  form().MaskEdit3->setText("00:00");
  form().findChild<QCheckBox*>("CheckBox11")->setChecked(false);
  form().SpeedButton3->click();
  // Waiting on the displayed time as well as idle ensures the window has been refilled from the
  // read, not just that the exchange ended. The typed ' 6:05' comes back as '06:05'.
  ASSERT_TRUE(PumpUntil([&] { return idle() && form().MaskEdit3->displayText() == "06:05"; }, kPatienceMs));
  EXPECT_EQ(data().ZoneGrid, written);
  EXPECT_TRUE(form().RadioButton3->isChecked());
  EXPECT_EQ(form().MaskEdit4->displayText(), "22:40");
  EXPECT_TRUE(form().findChild<QCheckBox*>("CheckBox11")->isChecked());
  // 6, 5 and 22, 40 appear as the two typed times, each split into separate bytes.
  EXPECT_EQ(data().ScramblerBlock, (ScramblerBlockBuffer{1, 6, 5, 0, 22, 40, 0, 0x40}));
  EXPECT_TRUE(messages.empty());
}

// 280 lines with the progress window's caption per line, the picture, then
// the read of zones and scrambler settings 200 ms later.
TEST_F(PrivacyE2e, AFullScanShowsThePictureThenReads) {
  const QString picture = WritePicture(folder);
  ASSERT_FALSE(picture.isEmpty());
  startAgainst({"--scan-picture", picture});
  // What the unit holds; the scan's read must bring it back.
  data().ZoneGrid[5][5] = 1;
  form().SpeedButton4->click();
  ASSERT_TRUE(PumpUntil([&] { return idle(); }, kPatienceMs));
  // Cleared locally so that [5][5] can only become 1 again through the read that follows the scan.
  data().ZoneGrid[5][5] = 0;

  QStringList captions;
  QObject::connect(app->forms.Form6, &QWidget::windowTitleChanged, [&](const QString& c) { captions << c; });
  form().SpeedButton5->click();
  ASSERT_TRUE(PumpUntil([&] { return idle() && data().ZoneGrid[5][5] == 1; }, kPatienceMs));
  EXPECT_FALSE(form().Timer1->isActive());
  // The test expects 279 caption changes in total, the last one ending in 279.
  EXPECT_EQ(captions.size(), 279);
  EXPECT_TRUE(captions.back().endsWith("279"));
  for (auto [x, y] : {std::pair{0, 0}, std::pair{351, 279}, std::pair{100, 200}}) {
    // Expected grey for a pattern value L is clamp((298 L - 4640) >> 8, 0, 255). L = 16 gives 128
    // >> 8 = 0; L = 104 gives 26352 >> 8 = 102.
    const int grey = std::clamp((298 * Luminance(x, y) - 4640) >> 8, 0, 255);
    EXPECT_EQ(form().Image1().pixel(x, y), qRgb(grey, grey, grey)) << x << "," << y;
  }
  EXPECT_TRUE(messages.empty());
}

}  // namespace
