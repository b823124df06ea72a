#pragma once

#include "pageframe/page.h"

#include <QList>

class CharMapBox;
class FontContext;
class QAction;
class QMenu;
class StatusBar;
class ToolBands;

// The CharMap page: the character map of the current family in the sample's style, the choice
// and copy of a character, the cell labels, and the steps through the current list.
class CharMapPage : public Page
{
    Q_OBJECT
public:
    CharMapPage(FontContext &context, ToolBands &bands, QObject *parent = nullptr);

    QWidget *sheet() const override { return TabSheetCharMap; }
    QString caption() const override { return tr("CharMap"); }
    QToolBar *toolBar() const override { return ToolBar2; }
    QWidget *mainControl() const override;
    quint8 Settings::*flag() const override { return &Settings::ShowCharMapTab; }
    QString menuItemName() const override { return QStringLiteral("CharMap1"); }
    void shown() override { showMap(); }
    void chosen() override { opened(); }
    void repaint() override { showMap(); }
    void pageChosen() override;

    void Off1Click();
    void Character1Click();
    void Decimal1Click();
    void Hexadecimal1Click();
    void ToolButtonNumber2Click();
    void ToolButtonCopyCharClick();
    void ToolButtonPreviousFont2Click();
    void ToolButtonNextFont2Click();

    QWidget *TabSheetCharMap = nullptr;
    QToolBar *ToolBar2 = nullptr;
    QMenu *PopupMenuNum = nullptr;
    CharMapBox *PaintBox1 = nullptr;
    StatusBar *StatusBarCharMap = nullptr;

private:
    // Gives the map the current family and the settings it draws with.
    void showMap();
    void applySettings();
    void setCharNumbering(quint8 mode);
    // Keeps the chosen character, shows its keys and tells a screen reader about it.
    void showChosenChar();
    void showFamily();

    FontContext &m_context;
    // The numbering menu's items, by numbering mode.
    QList<QAction *> m_numberingItems;
};
