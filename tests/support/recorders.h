#pragma once

#include "platform/messageboxes.h"
#include "platform/shell.h"

#include <QPair>
#include <QStringList>

// Message boxes that are recorded instead of shown.
class RecordingMessageBoxes : public MessageBoxes
{
public:
    void showError(const QString &text) override { errors << text; }
    void showInformation(const QString &text) override { informations << text; }
    QStringList errors;
    QStringList informations;
};

// A shell that records what it was asked to open instead of opening it.
class RecordingShell : public Shell
{
public:
    void execute(const QString &verb, const QString &target) override
    {
        calls << qMakePair(verb, target);
    }
    QList<QPair<QString, QString>> calls;
};
