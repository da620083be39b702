#pragma once

#include <QWidget>
#include <functional>

class QTimer;
class QToolButton;

// The spin button: an up and a down half, stacked, each raising its own
// click. A press clicks at once; held, the half clicks again after 400 ms and
// then every 100 ms until it is released.
//
// A click handler may throw (the strict number conversion does): the half is
// released and the repeat stops before the error goes to the application's
// general error report, so a held button reports once, not every 100 ms.
class TCSpinButton : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kRepeatDelayMs = 400;
  static constexpr int kRepeatIntervalMs = 100;

  explicit TCSpinButton(QWidget* parent = nullptr);

  std::function<void()> OnUpClick;
  std::function<void()> OnDownClick;

  QToolButton* UpButton;
  QToolButton* DownButton;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void press(QToolButton* half);
  void release();
  void repeat();
  void click();

  QTimer* repeatTimer_;
  QToolButton* held_ = nullptr;
};
