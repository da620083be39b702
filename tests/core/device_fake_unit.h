#pragma once

#include <deque>

#include "device_fakes.h"

namespace devtest {

// A scripted display unit: acknowledges every record and block it is sent,
// and serves the read requests from its own memory. Replies queue up; the
// test lets them arrive with Flush, whole or byte by byte.
struct ScriptedUnit {
  Bytes image = Bytes(16384), settings = Bytes(128), text = Bytes(640);
  std::deque<Bytes> pendingReplies;
  std::deque<Bytes> blocksToSend;  // of the read request being served
  std::vector<Bytes> received;     // everything the tool sent, one entry per send
  bool silent = false;
  bool holdLastReadBlocks = false;

  void Attach(FakePort& port) {
    port.onSent = [this](const Bytes& bytes) { OnBytes(bytes); };
  }

  void Serve(const Bytes& from, size_t offset, size_t blocks) {
    for (size_t b = 0; b < blocks; ++b) {
      Bytes block(64, 0);
      if (offset + 64 * b + 64 <= from.size())
        std::copy_n(from.begin() + offset + 64 * b, 64, block.begin());
      else
        block.assign(64, 0xEE);  // the extra text block: any content
      blocksToSend.push_back(block);
    }
    SendNextBlock();
  }

  void SendNextBlock() {
    if (blocksToSend.empty()) return;
    pendingReplies.push_back(blocksToSend.front());
    blocksToSend.pop_front();
  }

  void OnBytes(const Bytes& bytes) {
    received.push_back(bytes);
    if (silent) return;
    if (bytes == kAck) {
      SendNextBlock();
    } else if (bytes == Record("PROMREADqvxxxx")) {
      Serve(image, 0, 256);
    } else if (bytes == Record("EEPROMREADxxxx")) {
      Serve(settings, 0, 2);
    } else if (bytes == Record("FLASHREADqvxxx")) {
      Serve(text, 0, 11);
    } else if (bytes == Record("FUSESETQVXxxxx")) {
    } else {
      pendingReplies.push_back(kAck);
    }
  }

  // Lets every reply arrive, each as one event, until the unit has nothing more to say.
  void Flush(LinkRig& rig, bool byteByByte = false, size_t limit = 100000) {
    while (!pendingReplies.empty() && limit-- > 0) {
      Bytes reply = pendingReplies.front();
      pendingReplies.pop_front();
      if (byteByByte) {
        for (uint8_t b : reply) rig.Deliver(Bytes{b});
      } else {
        rig.Deliver(reply);
      }
    }
  }
};

}  // namespace devtest
