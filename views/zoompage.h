#pragma once

#include "app/page.h"

class FontContext;
class QComboBox;
class QTextEdit;
class StatusBar;
class ToolBands;

// The Zoom page: the current family at nine sizes, rebuilt at each showing and for a new style
// or sample text, and the steps to the previous and the next family of the current list.
class ZoomPage : public Page
{
    Q_OBJECT
public:
    ZoomPage(FontContext &context, ToolBands &bands, QObject *parent = nullptr);

    QWidget *sheet() const override { return TabSheetScal; }
    QString caption() const override { return tr("Zoom"); }
    QToolBar *toolBar() const override { return ToolBar4; }
    QWidget *mainControl() const override;
    quint8 Settings::*flag() const override { return &Settings::ShowZoomTab; }
    QString menuItemName() const override { return QStringLiteral("Zoom1"); }
    void shown() override { TabSheetScalShow(); }
    // The page's document is rebuilt for a new style or text.
    void restyle() override { TabSheetScalShow(); }
    void sampleTextChanged() override { TabSheetScalShow(); }
    void pageChosen() override;

    void TabSheetScalShow();
    void ToolButtonPreviousFont4Click();
    void ToolButtonNextFont4Click();

    QWidget *TabSheetScal = nullptr;
    QToolBar *ToolBar4 = nullptr;
    QComboBox *ComboBox4 = nullptr;
    QTextEdit *RichEditScal = nullptr;
    StatusBar *StatusBarScal = nullptr;

private:
    FontContext &m_context;
};
