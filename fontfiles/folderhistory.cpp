/*
 * The history is one list plus the index of the folder shown: visit() cuts the list after that
 * index and appends, while back() and forward() just move the index.
 */
#include "fontfiles/folderhistory.h"

#include <QDir>

namespace {
// Enough for any session; the oldest visits go first.
constexpr qsizetype MaximumVisits = 100;
} // namespace

void FolderHistory::visit(const QString &folder)
{
    if (folder.isEmpty() || folder == current())
        return;
    // With A, B, C and B shown, C goes. Before the first visit the index is -1, so this resizes to
    // 0.
    m_folders.resize(m_current + 1);
    m_folders << folder;
    if (m_folders.size() > MaximumVisits)
        m_folders.removeFirst();
    m_current = m_folders.size() - 1;
}

QString FolderHistory::back()
{
    if (!canGoBack())
        return {};
    return m_folders.at(--m_current);
}

QString FolderHistory::forward()
{
    if (!canGoForward())
        return {};
    return m_folders.at(++m_current);
}

QString parentFolder(const QString &folder)
{
    const QString clean = QDir::cleanPath(folder);
    if (clean.isEmpty() || clean == QLatin1String("/"))
        return {};
    const qsizetype slash = clean.lastIndexOf(u'/');
    // "fonts" gives an empty string, "/fonts" gives "/".
    if (slash < 0)
        return {};
    return slash == 0 ? QStringLiteral("/") : clean.left(slash);
}
