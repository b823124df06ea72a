#pragma once

#include <QString>
#include <QStringList>

// The folders the Browser showed, for Back and Forward: a visit after going back drops what lay
// ahead, as a web browser does. A visit to the folder shown now changes nothing.
class FolderHistory
{
public:
    void visit(const QString &folder);
    bool canGoBack() const { return m_current > 0; }
    bool canGoForward() const { return m_current + 1 < m_folders.size(); }
    // The folder to show; empty when there is none that way.
    QString back();
    QString forward();
    QString current() const { return m_current < 0 ? QString() : m_folders.at(m_current); }

private:
    QStringList m_folders;
    qsizetype m_current = -1;
};

// The folder above `folder`; empty at the root.
QString parentFolder(const QString &folder);
