#pragma once

#include "platform/messageboxes.h"

class QWidget;

// Message boxes shown with QMessageBox over the main window.
class QtMessageBoxes : public MessageBoxes
{
public:
    void setParentWidget(QWidget *parent) { m_parent = parent; }
    void showError(const QString &text) override;
    void showInformation(const QString &text) override;

private:
    QWidget *m_parent = nullptr;
};
