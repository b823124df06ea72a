#pragma once

#include <QString>

// Hands a document or an address to the desktop.
class Shell
{
public:
    virtual ~Shell() = default;
    // verb "Open": the desktop's default handler; "Edit": the desktop's default application for
    // plain text. False when there is no such application (what it does later is its own).
    [[nodiscard]] virtual bool execute(const QString &verb, const QString &target) = 0;
};

// The desktop's own handlers.
class DesktopShell : public Shell
{
public:
    [[nodiscard]] bool execute(const QString &verb, const QString &target) override;
};
