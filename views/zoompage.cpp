// The Zoom page, and the previous/next steps through the current list that it shares with the
// character map.
#include "app/mainwindow.h"

#include "app/toolbands.h"

#include "app/fontcontext.h"

#include "platform/fonttable.h"
#include "views/zoomdocument.h"
#include "widgets/statusbar.h"

#include <QAction>
#include <QComboBox>
#include <QLayout>
#include <QMenu>
#include <QScrollBar>
#include <QTableView>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>

void TForm1::buildZoomPage()
{
    ToolBar4 = m_bands->addToolBand(4);
    m_bands->addStyleButtons(ToolBar4, QStringLiteral("4"));
    m_bands->addActionButton(ToolBar4, m_bands->GetTestText, QStringLiteral("ToolButtonGetText4"));
    ComboBox4 = m_bands->addSampleBox(ToolBar4, QStringLiteral("ComboBox4"));
    m_bands->addOptionsButton(ToolBar4, QStringLiteral("4"));
    connect(m_bands->addButton(ToolBar4, QStringLiteral("ToolButtonPreviousFont4"),
                               QStringLiteral("Previous font"), QStringLiteral("go-previous")),
            &QToolButton::clicked, this, &TForm1::ToolButtonPreviousFont4Click);
    connect(m_bands->addButton(ToolBar4, QStringLiteral("ToolButtonNextFont4"),
                               QStringLiteral("Next font"), QStringLiteral("go-next")),
            &QToolButton::clicked, this, &TForm1::ToolButtonNextFont4Click);

    TabSheetScal = newSheet(QStringLiteral("TabSheetScal"));
    RichEditScal = new QTextEdit;
    RichEditScal->setAccessibleName(QStringLiteral("Zoom"));
    RichEditScal->setObjectName(QStringLiteral("RichEditScal"));
    RichEditScal->setFrameShape(QFrame::NoFrame);
    RichEditScal->setLineWrapMode(QTextEdit::NoWrap);
    RichEditScal->setContextMenuPolicy(Qt::NoContextMenu);
    // The rebuild sets face and style; size and colour stay for the parts it does not format.
    QFont scalFont = RichEditScal->font();
    scalFont.setPointSize(8);
    RichEditScal->setFont(scalFont);
    QPalette scalPalette = RichEditScal->palette();
    scalPalette.setColor(QPalette::Text, QColor(0, 0, 128));
    RichEditScal->setPalette(scalPalette);
    StatusBarScal =
        new StatusBar(QStringLiteral("StatusBarScal"), {{75, Qt::AlignLeft}, {50, Qt::AlignLeft}});
    TabSheetScal->layout()->addWidget(RichEditScal);
    TabSheetScal->layout()->addWidget(StatusBarScal);

    auto *page = new PageEntry(this);
    page->sheetWidget = TabSheetScal;
    page->tabCaption = QStringLiteral("Zoom");
    page->band = ToolBar4;
    page->control = RichEditScal;
    page->settingsFlag = &Settings::ShowZoomTab;
    page->menuName = QStringLiteral("Zoom1");
    page->menuCaption = QStringLiteral("Zoom");
    page->onShown = [this] { TabSheetScalShow(); };
    // The page's document is rebuilt for a new style or text.
    page->onRestyle = [this] { TabSheetScalShow(); };
    page->onSampleTextChanged = [this] { TabSheetScalShow(); };
    addPage(page);
}

void TForm1::TabSheetScalShow()
{
    StatusBarScal->setPanelText(1, QLatin1Char(' ') + m_context->currentFontName());
    // At the lists' size, whose fonts the table already holds; the lines set their own sizes.
    rebuildZoomDocument(*RichEditScal->document(),
                        m_context->fontTable().sampleFont(m_context->currentFontName(),
                                                          m_context->settings().FontStyle,
                                                          m_context->settings().FontSize),
                        m_context->settings().TextColor, m_context->settings().BackgroundColor,
                        m_context->testText());
    QScrollBar *scroll = RichEditScal->verticalScrollBar();
    scroll->setValue(scroll->minimum());
}

void TForm1::ToolButtonPreviousFont4Click()
{
    if (m_context->stepCurrentFont(-1))
        TabSheetScalShow();
}

void TForm1::ToolButtonNextFont4Click()
{
    if (m_context->stepCurrentFont(1))
        TabSheetScalShow();
}
