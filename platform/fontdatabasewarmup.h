#pragma once

#include <thread>

// Qt reads every installed face into its font database before it lays out the first text, and
// with thousands of fonts that takes longer than anything else the program does before its
// first picture. Started right after the application object, this lets Qt do it on another
// core while the main thread lists the families itself; whoever needs the database first waits
// for it (Qt's font database is guarded by its own lock). The destructor waits for the thread.
class FontDatabaseWarmUp
{
public:
    FontDatabaseWarmUp();
    ~FontDatabaseWarmUp();
    FontDatabaseWarmUp(const FontDatabaseWarmUp &) = delete;
    FontDatabaseWarmUp &operator=(const FontDatabaseWarmUp &) = delete;

private:
    std::thread m_thread;
};
