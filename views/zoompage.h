#pragma once

#include "fontmodel/lineshaper.h"
#include "pageframe/page.h"
#include "views/designchoice.h"

#include <QSet>

class DesignPanel;
class FontContext;
class QComboBox;
class QTextEdit;
class QToolButton;
class StatusBar;
class ToolBands;

// The Zoom page: the current family at nine sizes, rebuilt at each showing and for a new style
// or sample text, and the steps to the previous and the next family of the current list. Beside
// the sizes, for a variable face or one with layout features, a panel of its axes and features;
// away from the face's own drawing the lines are drawn by the line shaper instead of Qt.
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
    // Shows or hides the panel of axes and features for every face, and remembers it.
    void setDesignPanelWanted(bool wanted);

    const DesignChoice &designChoice() const { return m_choice; }
    LineShaper &lineShaper() { return m_shaper; }

    QWidget *TabSheetScal = nullptr;
    QToolBar *ToolBar4 = nullptr;
    QComboBox *ComboBox4 = nullptr;
    QTextEdit *RichEditScal = nullptr;
    StatusBar *StatusBarScal = nullptr;
    DesignPanel *designPanel() const { return m_designPanel; }
    QToolButton *designButton() const { return m_designButton; }

private:
    // The face the sample is drawn in now; a new face starts its choice over.
    void takeFace();
    void showDesignPanel();
    // The nine lines again, in the chosen design, keeping the place the page is scrolled to.
    void redrawLines();
    void rebuildDocument();
    // The face's lines as the shaper draws them when FreeType cannot render one of their glyphs
    // at one of the sizes, which Qt's own drawing does not survive; empty when Qt can draw them.
    QList<ShapedLine> linesQtCannotDraw(const LineRequest &request, double pixelsPerPoint);

    FontContext &m_context;
    DesignChoice m_choice;
    LineShaper m_shaper;
    // Faces, samples and scales whose lines FreeType renders whole, so Qt draws them.
    QSet<QString> m_drawnByQt;
    DesignPanel *m_designPanel = nullptr;
    QToolButton *m_designButton = nullptr;
};
