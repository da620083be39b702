/*
 * Fills ExchangeHooks with lambdas that route the privacy exchanges to the privacy window, looked
 * up in Forms at each call. Every lambda captures forms by reference, so Forms must outlive the
 * hooks. While Form14 is null, the store and collect hooks do nothing and the two getters return
 * empty spans.
 */
#include "forms/privacy_hooks.h"

#include "device/exchange_hooks.h"
#include "forms/forms.h"
#include "forms/privacy.h"
#include "model/setup_state.h"

void BindPrivacyHooks(ExchangeHooks& hooks, Forms& forms) {
  hooks.collectZonesForWrite = [&forms] {
    // Packs the scrambler controls into ScramblerBlock and the grid into ZoneBits. The getters
    // below return those buffers as they stand, so this must run before them for a write.
    if (!forms.Form14) return;
    forms.Form14->CollectScramblerSettings();
    forms.Form14->PackZoneBits();
  };
  hooks.zoneBits = [&forms] {
    // The span views the window's buffer without copying, so it holds only while Form14 exists and
    // nothing refills the buffer.
    return forms.Form14 ? std::span<const uint8_t>(forms.Form14->privacy().ZoneBits) : std::span<const uint8_t>();
  };
  hooks.scramblerBlock = [&forms] {
    return forms.Form14 ? std::span<const uint8_t>(forms.Form14->privacy().ScramblerBlock)
                        : std::span<const uint8_t>();
  };
  hooks.storeZoneBits = [&forms](std::span<const uint8_t, 210> bits) {
    if (forms.Form14) forms.Form14->storeZoneBits(bits);
  };
  hooks.storeScramblerBlock = [&forms](std::span<const uint8_t, 8> block) {
    if (forms.Form14) forms.Form14->storeScramblerBlock(block);
  };
  hooks.storeScanLine = [&forms](int line, std::span<const uint8_t, 352> bytes) {
    if (forms.Form14) forms.Form14->storeScanLine(line, bytes);
  };
  hooks.scanFinished = [&forms] {
    if (forms.Form14) forms.Form14->scanFinished();
  };
}
