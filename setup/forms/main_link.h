#pragma once

#include <QObject>
#include <memory>

#include "device/device_link.h"
#include "platform/qt_device_seams.h"

class TForm1;
struct Forms;

// The main window's side of the link to the display unit: the reply and info
// timers, the event pump, the progress and info windows, the cursor and the
// port dialog, handed to the exchanges as their seams.
class MainLink {
 public:
  MainLink(TForm1& form, SetupState& state, Forms& forms);
  ~MainLink();

  DeviceLink& link() { return *link_; }

 private:
  class Progress;
  class Info;
  class Cursor;
  class PortSettings;

  TForm1& form_;
  SetupState& state_;
  std::unique_ptr<Progress> progress_;
  std::unique_ptr<Info> info_;
  std::unique_ptr<Cursor> cursor_;
  std::unique_ptr<PortSettings> portDialog_;
  QtEventPump pump_;
  SystemLocalClock clock_;
  std::unique_ptr<QtReplyTimer> timer1_;
  std::unique_ptr<QtReplyTimer> timer2_;
  std::unique_ptr<DeviceLink> link_;
};
