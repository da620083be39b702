#pragma once

#include "app_fixture.h"
#include "device/device_link.h"
#include "device/protocol_states.h"
#include "model/setup_state.h"
#include "unit_on_pty.h"

namespace {

// The whole application with the simulated unit at the far end of its port,
// started without a language file.
class AppWithUnit : public AppFixture, protected UnitOnPty {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    ASSERT_TRUE(pty.ok());
    start();
    messages.clear();  // the missing language file
  }

  bool linkIdle() { return app->state.ProtocolState == psIdle && !form1().link().ExchangeInProgress(); }
};

}  // namespace
