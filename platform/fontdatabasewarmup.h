#pragma once

#include "platform/backgroundjob.h"

#include <QObject>

// Qt reads every installed face into its font database before it lays out the first text, and
// with thousands of fonts that takes longer than anything else the program does before its
// first picture. Started right after the application object, this lets Qt do it on another
// core while the main thread lists the families itself; whoever needs the database first waits
// for it (Qt's font database is guarded by its own lock). The reading cannot be stopped half
// way: the destructor waits for it.
class FontDatabaseWarmUp
{
public:
    FontDatabaseWarmUp();

private:
    QObject m_owner; // before the job, which hands its (empty) result to it
    BackgroundJob<bool> m_job{&m_owner};
};
