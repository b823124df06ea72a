#pragma once

#include "platform/messageboxes.h"

#include <cstdio>

// The benchmarks' message boxes: each message is printed as a comment line, errors are counted.
class PrintedMessages : public MessageBoxes
{
public:
    void showError(const QString &text) override
    {
        std::printf("# error: %s\n", qPrintable(text));
        ++errors;
    }
    void showInformation(const QString &text) override { std::printf("# %s\n", qPrintable(text)); }
    bool askAfterError(const QString &text, const QString &defaultChoice, const QString &) override
    {
        std::printf("# error: %s [%s]\n", qPrintable(text), qPrintable(defaultChoice));
        ++errors;
        return false;
    }
    int errors = 0;
};
