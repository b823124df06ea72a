#pragma once

#include "platform/messageboxes.h"

class QWidget;

#include <QList>
#include <utility>

// Message boxes shown with QMessageBox, centred over the main window. What is reported before
// the window is on the screen (while it starts) waits for it: a box without its window would
// stand wherever the window manager puts a lone window. A long message (a list of files) shows
// its first line as its text and the rest in a list that scrolls, in a box that fits on the
// screen with its OK button.
class QtMessageBoxes : public MessageBoxes
{
public:
    void setParentWidget(QWidget *parent) { m_parent = parent; }
    void showError(const QString &text) override;
    void showInformation(const QString &text) override;
    // Asked at once, even before the window shows: the caller waits for the answer.
    bool askAfterError(const QString &text, const QString &defaultChoice,
                       const QString &otherChoice) override;
    // Shows the boxes held while the window was not on the screen; called once it is.
    void showHeld();

private:
    bool holdUntilTheWindowShows(bool error, const QString &text);

    QWidget *m_parent = nullptr;
    QList<std::pair<bool, QString>> m_held; // error or information, and the text
};
