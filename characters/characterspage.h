#pragma once

#include "pageframe/page.h"

#include <memory>

class CharacterNameIndex;
class CharactersView;
class FontContext;
class QThread;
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
    ~CharactersPage() override;

    QWidget *sheet() const override { return TabSheetCharacters; }
    QString caption() const override { return tr("Characters"); }
    QToolBar *toolBar() const override { return ToolBar6; }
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

    // Whether the names of the characters are there to search.
    bool hasNameIndex() const { return m_index != nullptr; }

    QWidget *TabSheetCharacters = nullptr;
    QToolBar *ToolBar6 = nullptr;
    CharactersView *View = nullptr;

private:
    void showFamily();
    // The names are read once, off the interface thread, when the page first shows.
    void buildNameIndex();

    FontContext &m_context;
    QThread *m_indexThread = nullptr;
    std::shared_ptr<const CharacterNameIndex> m_builtIndex; // written by the thread
    std::shared_ptr<const CharacterNameIndex> m_index;
};
