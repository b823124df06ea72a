/*
 * Has Qt fill its font database by listing the families on another thread; the list is dropped.
 */
#include "platform/fontdatabasewarmup.h"

#include <QFontDatabase>
#include <QStringList>

FontDatabaseWarmUp::FontDatabaseWarmUp()
{
    m_thread = std::thread([] { QFontDatabase::families(); });
}

FontDatabaseWarmUp::~FontDatabaseWarmUp()
{
    if (m_thread.joinable())
        m_thread.join();
}
