/*
 * Adapts the Qt forms to the interfaces DeviceLink needs. Nested classes wrap the progress window,
 * the info window, the wait cursor and the port dialog. The constructor builds the two reply
 * timers and the hooks back into the model and forms, then the DeviceLink. Timer and serial
 * callbacks reach the link through link_ when they run, so they must not fire before it is
 * assigned. The destructor removes the serial callbacks again.
 */
#include "forms/main_link.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QLabel>
#include <QProgressBar>
#include <QWindow>

#include "device/model_memory_codec.h"
#include "forms/forms.h"
#include "forms/info.h"
#include "forms/main.h"
#include "forms/privacy_hooks.h"
#include "forms/progress.h"
#include "forms/video.h"
#include "model/setup_state.h"
#include "platform/ser_ext_dlg.h"
#include "platform/serial.h"
#include "platform/text_codec.h"

class MainLink::Progress : public ProgressWindow {
 public:
  explicit Progress(TForm6& form) : form_(form) {}
  void showModeless(int max, int position, const std::string& caption) override {
    form_.setWindowTitle(FromAnsi(caption));
    // Sets the title, then shows exactly as the two-argument form does.
    showModeless(max, position);
  }
  // Shown over the modal window it was started from (the privacy window
  // stays on top of the others and would hide it).
  void showModeless(int max, int position) override {
    form_.startAt(max, position);
    if (!form_.isVisible()) {
      QWidget* modal = QApplication::activeModalWidget();
      // winId() creates the native window, so windowHandle() is not null on the next line.
      form_.winId();
      // Set only while hidden; with no modal widget active the transient parent is cleared.
      form_.windowHandle()->setTransientParent(modal ? modal->windowHandle() : nullptr);
    }
    form_.show();
  }
  void setPosition(int position) override { form_.setPosition(position); }
  void setCaption(const std::string& caption) override { form_.setWindowTitle(FromAnsi(caption)); }
  bool isVisible() const override { return form_.isVisible(); }
  void close() override { form_.close(); }

 private:
  TForm6& form_;
};

class MainLink::Info : public InfoWindow {
 public:
  explicit Info(TForm7& form) : form_(form) {}
  void setLabels(const std::string& configName, const std::string& programmingDate) override {
    form_.Label2->setText(FromAnsi(configName));
    form_.Label4->setText(FromAnsi(programmingDate));
  }
  void showModal() override { form_.exec(); }

 private:
  TForm7& form_;
};

class MainLink::Cursor : public ScreenCursor {
 public:
  void showHourglass() override {
    // waiting_ keeps Qt's override-cursor stack balanced: two showHourglass calls push once, and
    // one showArrow pops it.
    if (!waiting_) QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    waiting_ = true;
  }
  void showArrow() override {
    if (waiting_) QGuiApplication::restoreOverrideCursor();
    waiting_ = false;
  }
  // Moves the pointer one pixel right and down.
  void nudgeMouse() override { QCursor::setPos(QCursor::pos() + QPoint(1, 1)); }

 private:
  bool waiting_ = false;
};

class MainLink::PortSettings : public PortDialog {
 public:
  explicit PortSettings(TSerExtDlg& dialog) : dialog_(dialog) {}
  void execute() override { dialog_.Execute(); }

 private:
  TSerExtDlg& dialog_;
};

MainLink::MainLink(TForm1& form, SetupState& state, Forms& forms)
    : form_(form),
      state_(state),
      progress_(std::make_unique<Progress>(*forms.Form6)),
      info_(std::make_unique<Info>(*forms.Form7)),
      cursor_(std::make_unique<Cursor>()),
      portDialog_(std::make_unique<PortSettings>(*form.SerExtDlg1)) {
  // Both lambdas dereference link_, which is assigned only below.
  timer1_ = std::make_unique<QtReplyTimer>(DeviceLink::kReplyTimeoutMs, [this] { link_->Timer1Timer(); });
  timer2_ = std::make_unique<QtReplyTimer>(DeviceLink::kInfoDelayMs, [this] { link_->Timer2Timer(); });
  ExchangeHooks hooks;
  hooks.setPosExtendedEnabled = [this](bool enabled) { state_.posExtendedButtonEnabled = enabled; };
  hooks.fillVideoBlock = [&forms](std::span<uint8_t, kVideoBlockSize> transmit) {
    forms.Form10->FillVideoBlock(transmit);
  };
  BindPrivacyHooks(hooks, forms);
  // Programming and read-back change the model, so the window is redrawn from it.
  hooks.programBuffersBuilt = [this] { form_.refreshFromModel(); };
  hooks.readBackFinished = [this] { form_.refreshFromModel(); };
  link_ = std::make_unique<DeviceLink>(
      state, DeviceSeams{form.Serial1, *timer1_, *timer2_, pump_, *progress_, *info_, *cursor_, *portDialog_, clock_},
      ModelMemoryCodec(), hooks);
  form.Serial1.onRxChar = [this] { link_->Serial1RxChar(); };
  // The message names the menu item as the language file calls it.
  form.Serial1.onPortLost = [this](const std::string& port) {
    // remove('&') strips the mnemonic marker, e.g. "&PC Comport" becomes "PC Comport", converted
    // back to Windows-1252.
    return link_->PortLost(port, ToAnsi(form_.RS2321->text().remove('&')));
  };
}

MainLink::~MainLink() {
  // The serial object is not owned here; clearing the callbacks stops it from calling into the
  // destroyed link.
  form_.Serial1.onRxChar = nullptr;
  form_.Serial1.onPortLost = nullptr;
}
