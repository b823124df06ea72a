#pragma once

#include <QString>

// Hands a document or an address to the desktop. Results are not acted on.
class Shell
{
public:
    virtual ~Shell() = default;
    // verb "Open": the desktop's default handler; "Edit": the desktop's default application for
    // plain text, or the default handler when none is known.
    virtual void execute(const QString &verb, const QString &target) = 0;
};

// The desktop's own handlers.
class DesktopShell : public Shell
{
public:
    void execute(const QString &verb, const QString &target) override;
};
