#pragma once

#include "pageframe/page.h"

class FontContext;
class QTextEdit;
class ToolBands;

// The Info page: the current family's font files and the strings of their naming tables.
class InfoPage : public Page
{
    Q_OBJECT
public:
    InfoPage(FontContext &context, ToolBands &bands, QObject *parent = nullptr);

    QWidget *sheet() const override { return TabSheetInfo; }
    QString caption() const override { return tr("Info"); }
    QToolBar *toolBar() const override { return ToolBar3; }
    QWidget *mainControl() const override;
    quint8 Settings::*flag() const override { return &Settings::ShowInfoTab; }
    QString menuItemName() const override { return QStringLiteral("Info1"); }
    void chosen() override { showInfo(); }
    void opened() override { showInfo(); }

    // Searches every font folder again and describes the current family, from the top.
    void showInfo();

    QWidget *TabSheetInfo = nullptr;
    QToolBar *ToolBar3 = nullptr;
    QTextEdit *RichEditInfo = nullptr;

private:
    FontContext &m_context;
    // The family shown was known to be damaged then.
    bool m_shownDamaged = false;
};
