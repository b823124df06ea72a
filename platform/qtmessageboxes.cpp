#include "platform/qtmessageboxes.h"

#include <QApplication>
#include <QMessageBox>

namespace {
// Messages break their lines with CR, as the program's texts were written; a box shows only LF
// as a line break.
QString withLineBreaks(QString text)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}
} // namespace

void QtMessageBoxes::showError(const QString &text)
{
    QMessageBox::critical(m_parent, QApplication::applicationName(), withLineBreaks(text));
}

void QtMessageBoxes::showInformation(const QString &text)
{
    QMessageBox::information(m_parent, QApplication::applicationName(), withLineBreaks(text));
}
