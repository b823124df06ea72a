#include "fontfiles/infopage.h"

#include "context/fontcontext.h"
#include "fontfiles/infodetails.h"
#include "context/fonthealthservice.h"
#include "fontfiles/infolines.h"
#include "fontmodel/tfontcorrespondence.h"
#include "pageframe/toolbands.h"

#include <QDateTime>
#include <QFileInfo>
#include <QLayout>
#include <QLocale>
#include <QMouseEvent>
#include <QPalette>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextEdit>
#include <QToolBar>

namespace {

QTextCharFormat lineFormat(InfoLine::Emphasis emphasis)
{
    // Every line gets a complete format of its own, so that nothing of an emphasised line carries
    // over to the plain line after it.
    QTextCharFormat format;
    format.setFontWeight(emphasis == InfoLine::Emphasis::None ? QFont::Normal : QFont::Bold);
    format.setForeground(emphasis == InfoLine::Emphasis::Navy ? QColor(0, 0, 128)
                                                              : QColor(Qt::black));
    return format;
}

void writeLines(QTextEdit *edit, const InfoLines &lines)
{
    QTextCursor cursor(edit->document());
    cursor.beginEditBlock();
    bool first = true;
    for (const InfoLine &line : lines) {
        const QTextCharFormat format = lineFormat(line.emphasis);
        if (first)
            cursor.setBlockCharFormat(format);
        else
            cursor.insertBlock(QTextBlockFormat(), format);
        // A string of the naming table may hold line breaks of its own; a CR LF pair is one.
        QString text = line.text;
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        if (!line.link.isEmpty() && text.endsWith(line.link)) {
            cursor.insertText(text.left(text.size() - line.link.size()), format);
            QTextCharFormat link = format;
            link.setAnchor(true);
            link.setAnchorHref(line.link);
            link.setFontUnderline(true);
            link.setForeground(edit->palette().color(QPalette::Link));
            cursor.insertText(line.link, link);
        } else {
            cursor.insertText(text, format);
        }
        first = false;
    }
    cursor.endEditBlock();
}

} // namespace

InfoPage::InfoPage(FontContext &context, ToolBands &bands, QObject *parent)
    : Page(parent), m_context(context)
{
    ToolBar3 = bands.addToolBand(3);
    TabSheetInfo = newSheet(QStringLiteral("TabSheetInfo"));
    RichEditInfo = new QTextEdit;
    RichEditInfo->setAccessibleName(tr("Font information"));
    RichEditInfo->setObjectName(QStringLiteral("RichEditInfo"));
    RichEditInfo->setReadOnly(true);
    RichEditInfo->setFrameShape(QFrame::NoFrame);
    RichEditInfo->setContextMenuPolicy(Qt::NoContextMenu);
    QFont infoFont = RichEditInfo->font(); // the window's face, 13 pixels high, in black
    infoFont.setPixelSize(13);
    RichEditInfo->setFont(infoFont);
    TabSheetInfo->layout()->addWidget(RichEditInfo);
    // A click on an address opens it; selecting text across one does not.
    m_infoViewport = RichEditInfo->viewport();
    m_infoViewport->installEventFilter(this);
    // The family shown turns out damaged while the health check runs: say so at once.
    connect(&m_context, &FontContext::fontHealthChanged, this, [this] {
        if (isActive() && !m_shownDamaged &&
            m_context.fontHealth().isFamilyDamaged(m_context.currentFontName()))
            showInfo();
    });
}

bool InfoPage::eventFilter(QObject *watched, QEvent *event)
{
    // The viewport is compared as it was kept: the filter also sees the events of the text
    // box's own destruction, when the box may no longer be asked anything.
    if (event->type() == QEvent::MouseButtonRelease && watched == m_infoViewport) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        const QString href = RichEditInfo->anchorAt(mouse->position().toPoint());
        if (mouse->button() == Qt::LeftButton && !href.isEmpty() &&
            !RichEditInfo->textCursor().hasSelection())
            m_context.execute(QStringLiteral("Open"), href);
    }
    return Page::eventFilter(watched, event);
}

const FaceDetails &InfoPage::details(const QString &path, int faceIndex)
{
    const QFileInfo file(path);
    const QString key = QStringLiteral("%1\n%2\n%3\n%4")
                            .arg(path)
                            .arg(faceIndex)
                            .arg(file.size())
                            .arg(file.lastModified().toMSecsSinceEpoch());
    auto found = m_details.find(key);
    if (found == m_details.end())
        found = m_details.insert(key, FaceDetails::read(path, faceIndex, QLocale().name()));
    return *found;
}

QWidget *InfoPage::mainControl() const
{
    return RichEditInfo;
}

void InfoPage::showInfo()
{
    m_context.ScanFontFolder();
    RichEditInfo->setUpdatesEnabled(false);
    RichEditInfo->clear();
    const auto faceLines = [this](const TFontCorrespondence &file) {
        return InfoDetails::lines(details(file.Folder() + file.FileName(), file.FaceIndex()));
    };
    FontHealthService &health = m_context.fontHealth();
    m_shownDamaged = health.isFamilyDamaged(m_context.currentFontName());
    writeLines(RichEditInfo,
               InfoText::buildInfoLines(m_context.fontIndex(), m_context.currentFontName(),
                                        faceLines, [&health](const QString &path) {
                                            QStringList texts;
                                            if (const FontHealth *found = health.health(path))
                                                for (const HealthProblem &problem : found->problems)
                                                    texts.append(problem.text());
                                            return texts;
                                        }));
    RichEditInfo->setUpdatesEnabled(true);
    RichEditInfo->moveCursor(QTextCursor::Start);
    // The page takes the keyboard, so that the arrow and page keys scroll it at once.
    RichEditInfo->setFocus();
    RichEditInfo->verticalScrollBar()->setValue(RichEditInfo->verticalScrollBar()->minimum());
}
