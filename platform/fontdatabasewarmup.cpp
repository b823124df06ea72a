/*
 * Starts one background job that makes Qt fill its font database.
 */
#include "platform/fontdatabasewarmup.h"

#include <QFontDatabase>
#include <QStringList>

#include <tuple>

FontDatabaseWarmUp::FontDatabaseWarmUp()
{
    // A new job is never refused.
    std::ignore = m_job.start(
        [](const JobControl &) {
            // Called for the loading it forces; the list is dropped.
            QFontDatabase::families();
            return true;
        },
        [](bool) {});
}
