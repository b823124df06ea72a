#pragma once

#include <QString>

// The program's message boxes, behind one seam so tests can record them.
class MessageBoxes
{
public:
    virtual ~MessageBoxes() = default;
    // The error box: a failed read or write, with the system's text.
    virtual void showError(const QString &text) = 0;
    // An information box with a single OK button.
    virtual void showInformation(const QString &text) = 0;
    // An error box that offers a choice of two buttons: `defaultChoice` is the default, which
    // Return, Esc and the box's close button choose too. True when `otherChoice` was chosen.
    virtual bool askAfterError(const QString &text, const QString &defaultChoice,
                               const QString &otherChoice) = 0;
};
