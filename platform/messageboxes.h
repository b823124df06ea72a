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
};
