#pragma once

#include "platform/messageboxes.h"
#include "platform/shell.h"
#include "platform/trayicon.h"

#include <QIcon>
#include <QPair>
#include <QStringList>

// Message boxes that are recorded instead of shown.
class RecordingMessageBoxes : public MessageBoxes
{
public:
    void showError(const QString &text) override { errors << text; }
    void showInformation(const QString &text) override { informations << text; }
    bool askAfterError(const QString &text, const QString &defaultChoice,
                       const QString &otherChoice) override
    {
        questions << Question{text, defaultChoice, otherChoice};
        return chooseOther;
    }
    QStringList errors;
    QStringList informations;

    struct Question
    {
        QString text, defaultChoice, otherChoice;
    };
    QList<Question> questions;
    // What the user answers every question with: the default unless a test says otherwise.
    bool chooseOther = false;
};

// A shell that records what it was asked to open instead of opening it.
class RecordingShell : public Shell
{
public:
    bool execute(const QString &verb, const QString &target) override
    {
        calls << qMakePair(verb, target);
        return !refused.contains(verb);
    }
    QList<QPair<QString, QString>> calls;
    // The verbs the desktop has no application for.
    QStringList refused;
};

// A notification area that records the icon instead of showing it.
class RecordingTrayIcon : public TrayIcon
{
public:
    bool isSystemTrayAvailable() const override { return available; }
    void add(const QIcon &icon, const QString &tip, QMenu *menu) override
    {
        ++adds;
        present = true;
        this->icon = icon;
        this->tip = tip;
        this->menu = menu;
    }
    void remove() override { present = false; }
    bool isPresent() const override { return present; }

    // A left click on the icon.
    void pressLeftButton() { emit leftButtonPressed(); }
    // The desktop's notification area ends, taking the icon with it.
    void lose()
    {
        available = false;
        present = false;
        emit presenceChanged();
    }
    void reset()
    {
        available = true;
        present = false;
        adds = 0;
        icon = QIcon();
        tip.clear();
        menu = nullptr;
    }

    bool available = true;
    bool present = false;
    int adds = 0;
    QIcon icon;
    QString tip;
    QMenu *menu = nullptr;
};
