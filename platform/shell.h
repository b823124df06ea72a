#pragma once

#include <QString>

// Hands a document or an address to the desktop. Results are not acted on.
class Shell
{
public:
    virtual ~Shell() = default;
    // verb "Open": the desktop's default handler; "Edit": the user's text editor.
    virtual void execute(const QString &verb, const QString &target) = 0;
};

// The desktop's own handlers.
class DesktopShell : public Shell
{
public:
    void execute(const QString &verb, const QString &target) override;
};
