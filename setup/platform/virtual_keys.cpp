#include "platform/virtual_keys.h"

#include <QKeyEvent>

#include "platform/text_codec.h"

uint16_t VirtualKeyOf(const QKeyEvent& event) {
  switch (event.key()) {
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    default: return 0;
  }
}

std::optional<uint8_t> AnsiCharOf(const QKeyEvent& event) {
  if (event.key() == Qt::Key_Backspace)
    return event.modifiers() & Qt::ControlModifier ? std::optional<uint8_t>(127) : std::optional<uint8_t>(8);
  // X11 gives Delete the text 127, which the grid would take for a typed
  // character; the platform the grid was made for types nothing with it.
  if (event.key() == Qt::Key_Delete) return std::nullopt;
  const QString text = event.text();
  if (text.size() != 1) return std::nullopt;
  const std::string ansi = ToAnsi(text);
  if (ansi.size() != 1 || FromAnsi(ansi) != text) return std::nullopt;
  return static_cast<uint8_t>(ansi[0]);
}
