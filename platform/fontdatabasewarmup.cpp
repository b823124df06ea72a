#include "platform/fontdatabasewarmup.h"

#include "platform/directfontlist.h"

#include <QFontDatabase>
#include <QStringList>

FontDatabaseWarmUp::FontDatabaseWarmUp()
{
    enableDirectFontList(); // before the thread lists every face
    m_thread = std::thread([] { QFontDatabase::families(); });
}

FontDatabaseWarmUp::~FontDatabaseWarmUp()
{
    if (m_thread.joinable())
        m_thread.join();
}
