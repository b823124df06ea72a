#include "views/zoompage.h"

#include "context/fontcontext.h"
#include "pageframe/statusbar.h"
#include "pageframe/toolbands.h"
#include "platform/colorvalue.h"
#include "platform/fonttable.h"
#include "views/designpanel.h"
#include "views/zoomdocument.h"

#include <QHBoxLayout>
#include <QLayout>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>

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
    m_designButton =
        bands.addButton(ToolBar4, QStringLiteral("ToolButtonDesign4"), tr("Axes and features"),
                        QStringLiteral("preferences-desktop-font"));
    m_designButton->setCheckable(true);
    m_designButton->setChecked(true);
    connect(m_designButton, &QToolButton::toggled, this, &ZoomPage::setDesignPanelWanted);

    TabSheetScal = newSheet(QStringLiteral("TabSheetScal"));
    RichEditScal = new QTextEdit;
    RichEditScal->setAccessibleName(tr("Zoom"));
    RichEditScal->setObjectName(QStringLiteral("RichEditScal"));
    RichEditScal->setFrameShape(QFrame::NoFrame);
    RichEditScal->setLineWrapMode(QTextEdit::NoWrap);
    RichEditScal->setContextMenuPolicy(Qt::NoContextMenu);
    // Tab goes on to the panel beside the sizes rather than into the text, whose typing the
    // next rebuild drops anyway.
    RichEditScal->setTabChangesFocus(true);
    // Its lines run from their size labels on the left in every language; a mirrored view
    // would open scrolled to their far ends, the labels and the short lines out of sight.
    RichEditScal->setLayoutDirection(Qt::LeftToRight);
    // The rebuild sets face and style; size and colour stay for the parts it does not format.
    QFont scalFont = RichEditScal->font();
    scalFont.setPointSize(8);
    RichEditScal->setFont(scalFont);
    QPalette scalPalette = RichEditScal->palette();
    scalPalette.setColor(QPalette::Text, QColor(0, 0, 128));
    RichEditScal->setPalette(scalPalette);
    StatusBarScal =
        new StatusBar(QStringLiteral("StatusBarScal"), {{75, Qt::AlignLeft}, {50, Qt::AlignLeft}});
    m_designPanel = new DesignPanel;
    m_designPanel->hide();
    connect(m_designPanel, &DesignPanel::changed, this, &ZoomPage::redrawLines);
    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(RichEditScal, 1);
    row->addWidget(m_designPanel);
    static_cast<QBoxLayout *>(TabSheetScal->layout())->addLayout(row, 1);
    TabSheetScal->layout()->addWidget(StatusBarScal);

    connect(&m_context, &FontContext::currentFamilyChanged, this, [this] {
        StatusBarScal->setPanelText(1, QLatin1Char(' ') + m_context.currentFontName());
    });
}

QWidget *ZoomPage::mainControl() const
{
    return RichEditScal;
}

// Refreshes only the panel naming the list; the font name in panel 1 is set by the family signal
// and by TabSheetScalShow().
void ZoomPage::pageChosen()
{
    StatusBarScal->setPanelText(0, m_context.currentListIsAll() ? tr(" List: All")
                                                                : tr(" List: Selected"));
}

void ZoomPage::TabSheetScalShow()
{
    StatusBarScal->setPanelText(1, QLatin1Char(' ') + m_context.currentFontName());
    {
        // The settings are read after the pages are made.
        const QSignalBlocker blocker(m_designButton);
        m_designButton->setChecked(
            m_context.programSettings().boolValue(QStringLiteral("zoom/designPanel"), true));
    }
    takeFace();
    showDesignPanel();
    rebuildDocument();
    QScrollBar *scroll = RichEditScal->verticalScrollBar();
    scroll->setValue(scroll->minimum());
}

void ZoomPage::setDesignPanelWanted(bool wanted)
{
    if (m_designButton->isChecked() != wanted)
        m_designButton->setChecked(wanted); // comes back here through toggled
    m_context.programSettings().setBoolValue(QStringLiteral("zoom/designPanel"), wanted);
    showDesignPanel();
    redrawLines();
}

void ZoomPage::takeFace()
{
    const FamilyFace face = m_context.fontTable().face(
        m_context.currentFontName(), m_context.settings().FontStyle, m_context.settings().FontSize);
    // The same face keeps what the user chose for it, across a new sample text or a new visit.
    if (face.file == m_choice.file() && face.index == m_choice.index() && m_designPanel->widget())
        return;
    // Read once per face: moving a slider afterwards reads nothing from the file.
    m_choice.setFace(face.file, face.index,
                     face.file.isEmpty() ? FaceDesign() : FaceDesign::read(face.file, face.index));
    m_designPanel->setChoice(&m_choice);
    showDesignPanel();
}

void ZoomPage::showDesignPanel()
{
    m_designPanel->setVisible(m_designButton->isChecked() && m_choice.offersChoices());
}

void ZoomPage::redrawLines()
{
    QScrollBar *down = RichEditScal->verticalScrollBar();
    QScrollBar *across = RichEditScal->horizontalScrollBar();
    const QPoint at(across->value(), down->value());
    rebuildDocument();
    across->setValue(at.x());
    down->setValue(at.y());
}

namespace {
bool noneDrawn(const QList<ShapedLine> &lines)
{
    return std::all_of(lines.cbegin(), lines.cend(),
                       [](const ShapedLine &line) { return line.image.isNull(); });
}
} // namespace

void ZoomPage::rebuildDocument()
{
    // At the lists' size, whose fonts the table already holds; the lines set their own sizes.
    const QFont font = m_context.fontTable().sampleFont(
        m_context.currentFontName(), m_context.settings().FontStyle, m_context.settings().FontSize);
    const Settings &settings = m_context.settings();
    // The row's sample: the text, or one in the face's own script when it lacks the text.
    const QString sample = m_context.sampleFor(m_context.currentFontName());
    QList<ShapedLine> lines;
    LineRequest request;
    request.file = m_choice.file();
    request.index = m_choice.index();
    request.text = sample;
    request.color = colorFromValue(settings.TextColor);
    request.devicePixelRatio = RichEditScal->devicePixelRatioF();
    const double pixelsPerPoint = RichEditScal->logicalDpiY() / 72.0;
    // Qt draws the face as it is by itself; anything else it cannot draw. With the panel put
    // away the face is shown as it is, the choice kept for when the panel comes back.
    if (m_designButton->isChecked() && !m_choice.isAtStart() && !sample.isEmpty()) {
        request.axes = m_choice.axisValues();
        request.features = m_choice.featureSettings();
        lines = drawZoomLines(m_shaper, request, pixelsPerPoint);
        // A face the shaper cannot open is left to Qt.
        if (noneDrawn(lines))
            lines.clear();
    } else if (!sample.isEmpty() && !request.file.isEmpty()) {
        lines = linesQtCannotDraw(request, pixelsPerPoint);
    }
    rebuildZoomDocument(*RichEditScal->document(), font, settings.TextColor,
                        settings.BackgroundColor, sample, lines);
}

QList<ShapedLine> ZoomPage::linesQtCannotDraw(const LineRequest &request, double pixelsPerPoint)
{
    // Qt's FreeType engine goes on with an empty bitmap when FreeType cannot render a glyph at
    // a size (an outline so large that the rasteriser overflows) and crashes; the shaper leaves
    // such a glyph out. Each face, sample and scale is tried once.
    const QString key = QStringLiteral("%1\n%2\n%3\n%4\n%5")
                            .arg(request.file)
                            .arg(request.index)
                            .arg(pixelsPerPoint)
                            .arg(request.devicePixelRatio)
                            .arg(request.text);
    if (m_drawnByQt.contains(key))
        return {};
    QList<ShapedLine> lines = drawZoomLines(m_shaper, request, pixelsPerPoint);
    const bool whole = std::all_of(lines.cbegin(), lines.cend(),
                                   [](const ShapedLine &line) { return line.undrawnGlyphs == 0; });
    if (whole || noneDrawn(lines)) {
        m_drawnByQt.insert(key);
        return {};
    }
    return lines;
}

void ZoomPage::ToolButtonPreviousFont4Click()
{
    // Steps back one font; when stepCurrentFont() returns false, the document and its scroll
    // position are left alone.
    if (m_context.stepCurrentFont(-1))
        TabSheetScalShow();
}

void ZoomPage::ToolButtonNextFont4Click()
{
    if (m_context.stepCurrentFont(1))
        TabSheetScalShow();
}
