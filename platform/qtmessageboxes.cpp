#include "platform/qtmessageboxes.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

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

bool QtMessageBoxes::holdUntilTheWindowShows(bool error, const QString &text)
{
    if (m_parent && m_parent->isVisible())
        return false;
    m_held.append({error, text});
    return true;
}

void QtMessageBoxes::showHeld()
{
    const auto held = std::exchange(m_held, {});
    for (const auto &[error, text] : held)
        error ? showError(text) : showInformation(text);
}

void QtMessageBoxes::showError(const QString &text)
{
    if (holdUntilTheWindowShows(true, text))
        return;
    QMessageBox::critical(m_parent, QApplication::applicationName(), withLineBreaks(text));
}

void QtMessageBoxes::showInformation(const QString &text)
{
    if (holdUntilTheWindowShows(false, text))
        return;
    QMessageBox::information(m_parent, QApplication::applicationName(), withLineBreaks(text));
}

bool QtMessageBoxes::askAfterError(const QString &text, const QString &defaultChoice,
                                   const QString &otherChoice)
{
    QMessageBox box(QMessageBox::Critical, QApplication::applicationName(), withLineBreaks(text),
                    QMessageBox::NoButton, m_parent);
    QPushButton *keep = box.addButton(defaultChoice, QMessageBox::RejectRole);
    QPushButton *other = box.addButton(otherChoice, QMessageBox::DestructiveRole);
    box.setDefaultButton(keep);
    box.setEscapeButton(keep);
    box.exec();
    return box.clickedButton() == other;
}
