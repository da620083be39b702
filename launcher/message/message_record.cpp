/*
 * Writes a QMessageBox's visible properties to a file as text instead of showing the box. IconName
 * and FormatName turn enum values into fixed words, with "none" and "auto" for everything else.
 * The record is header lines, an empty line, then the body text.
 */
#include "message_record.h"

#include <QAbstractButton>
#include <QFile>
#include <QMessageBox>
#include <QStringList>

namespace {

QString IconName(QMessageBox::Icon icon) {
  switch (icon) {
    case QMessageBox::Information: return QStringLiteral("information");
    case QMessageBox::Warning: return QStringLiteral("warning");
    case QMessageBox::Critical: return QStringLiteral("critical");
    case QMessageBox::Question: return QStringLiteral("question");
    case QMessageBox::NoIcon: break;
  }
  return QStringLiteral("none");
}

QString FormatName(Qt::TextFormat format) {
  switch (format) {
    case Qt::PlainText: return QStringLiteral("plain");
    case Qt::RichText: return QStringLiteral("rich");
    case Qt::MarkdownText: return QStringLiteral("markdown");
    case Qt::AutoText: break;
  }
  return QStringLiteral("auto");
}

}  // namespace

bool RecordMessageBox(const QMessageBox& box, const QString& path) {
  QStringList buttons;
  // The button texts are joined with " | ", so two buttons give "A | B".
  for (const QAbstractButton* button : box.buttons()) buttons << button->text();
  const bool selectable = box.textInteractionFlags().testFlag(Qt::TextSelectableByMouse);
  // The multi-argument arg fills %1 to %6 in one pass, so a title or text that itself contains
  // "%2" is not substituted again.
  const QString record = QStringLiteral("title: %1\nicon: %2\nformat: %3\nselectable: %4\n"
                                        "buttons: %5\n\n%6")
                             .arg(box.windowTitle(), IconName(box.icon()),
                                  FormatName(box.textFormat()),
                                  selectable ? QStringLiteral("yes") : QStringLiteral("no"),
                                  buttons.join(QStringLiteral(" | ")), box.text());
  QFile file(path);
  // Truncate keeps an older, longer record from leaving a tail behind. The call succeeds only if
  // every byte of the UTF-8 text is written.
  return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
         file.write(record.toUtf8()) == record.toUtf8().size();
}
