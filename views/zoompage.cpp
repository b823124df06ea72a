#include "views/zoompage.h"

#include "app/fontcontext.h"
#include "app/toolbands.h"
#include "platform/fonttable.h"
#include "views/zoomdocument.h"
#include "widgets/statusbar.h"

#include <QLayout>
#include <QScrollBar>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>

ZoomPage::ZoomPage(FontContext &context, ToolBands &bands, QObject *parent)
    : Page(parent), m_context(context)
{
    ToolBar4 = bands.addToolBand(4);
    bands.addStyleButtons(ToolBar4, QStringLiteral("4"));
    bands.addGetTextButton(ToolBar4, QStringLiteral("4"));
    ComboBox4 = bands.addSampleBox(ToolBar4, QStringLiteral("ComboBox4"));
    bands.addOptionsButton(ToolBar4, QStringLiteral("4"));
    connect(bands.addButton(ToolBar4, QStringLiteral("ToolButtonPreviousFont4"),
                            tr("Previous font"), QStringLiteral("go-previous")),
            &QToolButton::clicked, this, &ZoomPage::ToolButtonPreviousFont4Click);
    connect(bands.addButton(ToolBar4, QStringLiteral("ToolButtonNextFont4"), tr("Next font"),
                            QStringLiteral("go-next")),
            &QToolButton::clicked, this, &ZoomPage::ToolButtonNextFont4Click);

    TabSheetScal = newSheet(QStringLiteral("TabSheetScal"));
    RichEditScal = new QTextEdit;
    RichEditScal->setAccessibleName(tr("Zoom"));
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

    connect(&m_context, &FontContext::currentFamilyChanged, this, [this] {
        StatusBarScal->setPanelText(1, QLatin1Char(' ') + m_context.currentFontName());
    });
}

QWidget *ZoomPage::mainControl() const
{
    return RichEditScal;
}

void ZoomPage::pageChosen()
{
    StatusBarScal->setPanelText(0, m_context.currentListIsAll() ? tr(" List: All")
                                                                : tr(" List: Selected"));
}

void ZoomPage::TabSheetScalShow()
{
    StatusBarScal->setPanelText(1, QLatin1Char(' ') + m_context.currentFontName());
    // At the lists' size, whose fonts the table already holds; the lines set their own sizes.
    rebuildZoomDocument(*RichEditScal->document(),
                        m_context.fontTable().sampleFont(m_context.currentFontName(),
                                                         m_context.settings().FontStyle,
                                                         m_context.settings().FontSize),
                        m_context.settings().TextColor, m_context.settings().BackgroundColor,
                        m_context.sampleFor(m_context.currentFontName()));
    QScrollBar *scroll = RichEditScal->verticalScrollBar();
    scroll->setValue(scroll->minimum());
}

void ZoomPage::ToolButtonPreviousFont4Click()
{
    if (m_context.stepCurrentFont(-1))
        TabSheetScalShow();
}

void ZoomPage::ToolButtonNextFont4Click()
{
    if (m_context.stepCurrentFont(1))
        TabSheetScalShow();
}
