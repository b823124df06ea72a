#include "lists/htmlexport.h"

#include "context/fontcontext.h"
#include "pageframe/toolbands.h"
#include "pageframe/toolicons.h"
#include "fontmodel/htmltablewriter.h"
#include "pageframe/tprogressform.h"

#include <QAction>
#include <QMenu>
#include <QProgressBar>
#include <QScopeGuard>
#include <QToolBar>
#include <QToolButton>

namespace {
const char HtmlTableFile[] = "TableOfFonts.html";
} // namespace

HtmlExport::HtmlExport(FontContext &context, QObject *parent) : QObject(parent), m_context(context)
{
    SaveHTMLfile = new QAction(QStringLiteral("SaveHTMLfile"), this);
    SaveHTMLfile->setObjectName(QStringLiteral("SaveHTMLfile"));
    connect(SaveHTMLfile, &QAction::triggered, this, [this] { SaveHTMLfileExecute(); });
}

QToolButton *HtmlExport::addHtmlTableButton(QToolBar *bar, const QString &name)
{
    if (!PopupMenuHTML) {
        PopupMenuHTML = ToolBands::newMenu(bar, QStringLiteral("PopupMenuHTML"));
        connect(ToolBands::addMenuItem(PopupMenuHTML, QStringLiteral("GenerateOpen1"),
                                       tr("Open HTML Fonts List")),
                &QAction::triggered, this, &HtmlExport::GenerateOpen1Click);
        connect(ToolBands::addMenuItem(PopupMenuHTML, QStringLiteral("GenerateEdit1"),
                                       tr("Edit HTML Fonts List")),
                &QAction::triggered, this, &HtmlExport::GenerateEdit1Click);
        // Saving alone would leave the user without the page, so the item stays hidden.
        QAction *save = ToolBands::addMenuItem(PopupMenuHTML, QStringLiteral("Generate1"),
                                               tr("Save HTML file"));
        save->setVisible(false);
        connect(save, &QAction::triggered, this, [this] { SaveHTMLfileExecute(); });
    }
    auto *button = new QToolButton(bar);
    button->setObjectName(name);
    button->setToolTip(tr("Open HTML fonts list.\nConveniently for viewing and printing."));
    button->setAccessibleName(tr("Open HTML fonts list."));
    button->setIcon(themeIcon(QStringLiteral("text-html")));
    button->setIconSize(QSize(28, 28));
    button->setFixedSize(52, 38);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setMenu(PopupMenuHTML);
    button->setPopupMode(QToolButton::MenuButtonPopup);
    connect(button, &QToolButton::clicked, this, &HtmlExport::ToolButtonHTMLTable1Click);
    bar->addWidget(button);
    return button;
}

bool HtmlExport::SaveHTMLfileExecute()
{
    // The progress window lets the event loop run: a second export waits for the first.
    if (m_context.isBusy())
        return false;
    m_context.setBusy(true);
    const auto done = qScopeGuard([this] { m_context.setBusy(false); });

    const ::Settings &settings = m_context.settings();
    HtmlTableLook look;
    look.fontSize = settings.FontSize;
    look.textColor = settings.TextColor;
    look.backgroundColor = settings.BackgroundColor;
    look.fontStyle = settings.FontStyle;
    look.textAlignment = settings.TextAlignment;
    look.sampleText = m_context.testText();
    look.familySample = [this](const QString &family) { return m_context.sampleFor(family); };
    const QStringList families = m_context.currentListFamilies();

    if (m_progress) {
        // An empty list leaves the bar at 0 of 0.
        m_progress->ProgressBar1->setRange(0, qMax(0, int(families.size()) - 1));
        m_progress->ProgressBar1->setValue(0);
        m_progress->show();
    }
    const QString path = m_context.programFolder() + QLatin1String(HtmlTableFile);
    const QString error = HtmlTableWriter(look).save(path, families, [this](int i) {
        if (m_progress)
            m_progress->setPosition(i);
    });
    if (m_progress)
        m_progress->hide();
    if (!error.isEmpty()) {
        m_context.reportError(tr("Cannot write \"%1\": %2").arg(path, error));
        return false;
    }
    return true;
}

void HtmlExport::ToolButtonHTMLTable1Click()
{
    if (SaveHTMLfileExecute())
        m_context.execute(QStringLiteral("Open"),
                          m_context.programFolder() + QLatin1String(HtmlTableFile));
}

void HtmlExport::GenerateOpen1Click()
{
    ToolButtonHTMLTable1Click();
}

void HtmlExport::GenerateEdit1Click()
{
    if (!SaveHTMLfileExecute())
        return;
    const QString file = m_context.programFolder() + QLatin1String(HtmlTableFile);
    if (!m_context.execute(QStringLiteral("Edit"), file))
        m_context.reportInformation(
            tr("No application for editing text is set up on this desktop. The list was saved "
               "as \"%1\".")
                .arg(file));
}
