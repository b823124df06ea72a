// The Zoom page, and the previous/next steps through the current list that it shares with the
// character map.
#include "app/mainwindow.h"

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
    ToolBar4 = addToolBand(4);
    addStyleButtons(ToolBar4, QStringLiteral("4"));
    addActionButton(ToolBar4, GetTestText, QStringLiteral("ToolButtonGetText4"));
    ComboBox4 = addSampleBox(ToolBar4, QStringLiteral("ComboBox4"));
    connect(ComboBox4, &QComboBox::editTextChanged, this, &TForm1::ComboBox4Change);
    addOptionsButton(ToolBar4, QStringLiteral("4"));
    connect(addButton(ToolBar4, QStringLiteral("ToolButtonPreviousFont4"),
                      QStringLiteral("Previous font"), QStringLiteral("go-previous")),
            &QToolButton::clicked, this, &TForm1::ToolButtonPreviousFont4Click);
    connect(addButton(ToolBar4, QStringLiteral("ToolButtonNextFont4"), QStringLiteral("Next font"),
                      QStringLiteral("go-next")),
            &QToolButton::clicked, this, &TForm1::ToolButtonNextFont4Click);

    TabSheetScal = addPage(PageScal, QStringLiteral("TabSheetScal"), QStringLiteral("Zoom"));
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

    PageEntry page;
    page.toolBar = ToolBar4;
    page.mainControl = RichEditScal;
    page.flag = &Settings::ShowZoomTab;
    page.menuItem = addPageMenuItem(QStringLiteral("Zoom1"), QStringLiteral("Zoom"));
    connect(page.menuItem, &QAction::triggered, this, &TForm1::Zoom1Click);
    page.shown = [this] { TabSheetScalShow(); };
    // The page's document is rebuilt for a new style or text.
    page.restyle = [this] { TabSheetScalShow(); };
    page.sampleTextChanged = [this] { TabSheetScalShow(); };
    registerPage(PageScal, std::move(page));
}

void TForm1::TabSheetScalShow()
{
    showToolBarOf(PageScal);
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
