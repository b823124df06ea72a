#pragma once

#include "pageframe/page.h"
#include "platform/backgroundjob.h"

#include <memory>

class CharacterNameIndex;
class CharactersView;
class FontContext;
class QToolBar;
class ToolBands;

// The Characters page: every character of the current family in the sample's style, by
// Unicode block, named and searchable, with the keys that type it. Whether its tab shows is
// kept in the program's own settings.
class CharactersPage : public Page
{
    Q_OBJECT
public:
    CharactersPage(FontContext &context, ToolBands &bands, QObject *parent = nullptr);

    QWidget *sheet() const override { return m_tabSheet; }
    QString caption() const override { return tr("Characters"); }
    QToolBar *toolBar() const override { return m_toolBar; }
    QWidget *mainControl() const override;
    std::optional<bool> ownFlag() const override;
    void setOwnFlag(bool shown) override;
    QString menuItemName() const override { return QStringLiteral("Characters1"); }
    void shown() override;
    void chosen() override { opened(); }
    void repaint() override { showFamily(); }

    void ToolButtonCopyCharacterClick();
    void ToolButtonPreviousFont6Click();
    void ToolButtonNextFont6Click();

    // Whether the names of the characters are there to search, and whether they are being read.
    bool hasNameIndex() const { return m_index != nullptr; }
    bool isReadingNames() const { return m_indexJob.isRunning(); }

    CharactersView *view() const { return m_view; }

signals:
    // The names have been read and the search finds characters by them now.
    void nameIndexRead();

private:
    void showFamily();
    // The names are read once, off the interface thread, when the page first shows; the page
    // that goes meanwhile stops the reading.
    void buildNameIndex();

    FontContext &m_context;
    std::shared_ptr<const CharacterNameIndex> m_index;
    QWidget *m_tabSheet = nullptr;
    QToolBar *m_toolBar = nullptr;
    CharactersView *m_view = nullptr;
    // Last: it ends its thread before the rest of the page goes.
    BackgroundJob<std::shared_ptr<const CharacterNameIndex>> m_indexJob{this};
};
