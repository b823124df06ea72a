#include "fontfiles/infopage.h"

#include "context/fontcontext.h"
#include "context/fonthealthservice.h"
#include "fontfiles/infolines.h"
#include "pageframe/toolbands.h"

#include <QLayout>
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
        cursor.insertText(text, format);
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
    // The family shown turns out damaged while the health check runs: say so at once.
    connect(&m_context, &FontContext::fontHealthChanged, this, [this] {
        if (isActive() && !m_shownDamaged &&
            m_context.fontHealth().isFamilyDamaged(m_context.currentFontName()))
            showInfo();
    });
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
    FontHealthService &health = m_context.fontHealth();
    m_shownDamaged = health.isFamilyDamaged(m_context.currentFontName());
    writeLines(RichEditInfo,
               InfoText::buildInfoLines(m_context.fontIndex(), m_context.currentFontName(),
                                        [&health](const QString &path) {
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
