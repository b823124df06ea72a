#include "platform/qtmessageboxes.h"

#include <QApplication>
#include <QMessageBox>

void QtMessageBoxes::showError(const QString &text)
{
    QMessageBox::critical(m_parent, QApplication::applicationName(), text);
}

void QtMessageBoxes::showInformation(const QString &text)
{
    QMessageBox::information(m_parent, QApplication::applicationName(), text);
}
