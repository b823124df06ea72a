/*
 * Exports the families of the current list as an HTML table in a background job, then opens the
 * page, hands it to an editor or just leaves it saved. Action, menu items and button all end in
 * startExport(), which copies what the job needs, marks the context busy and starts the job. While
 * it runs, progress goes out as signals, which setProgressForm() ties to a form. exportEnded()
 * takes the result, clears the busy mark and emits finished().
 */
#include "lists/htmlexport.h"

#include "context/fontcontext.h"
#include "fontmodel/htmltablewriter.h"
#include "pageframe/toolbands.h"
#include "pageframe/toolicons.h"
#include "pageframe/tprogressform.h"

#include <QAction>
#include <QHash>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>

namespace {
const char HtmlTableFile[] = "TableOfFonts.html";
// The bar is 401 pixels wide: more steps than this could not move it further.
constexpr int ProgressSteps = 400;
} // namespace

HtmlExport::HtmlExport(FontContext &context, QObject *parent) : QObject(parent), m_context(context)
{
    SaveHTMLfile = new QAction(QStringLiteral("SaveHTMLfile"), this);
    SaveHTMLfile->setObjectName(QStringLiteral("SaveHTMLfile"));
    connect(SaveHTMLfile, &QAction::triggered, this, [this] { startExport(FollowUp::None); });
}

HtmlExport::~HtmlExport()
{
    // The job ends with the object and its result is dropped: the long command is over.
    if (m_job.isRunning())
        m_context.setBusy(false);
}

// To be called once for a form: a second call would connect everything twice, and each signal
// would arrive double.
void HtmlExport::setProgressForm(TProgressForm *form)
{
    connect(this, &HtmlExport::progressStarted, form, &TProgressForm::begin);
    connect(this, &HtmlExport::progressed, form, &TProgressForm::setProgress);
    connect(this, &HtmlExport::progressEnded, form, &TProgressForm::end);
    connect(form, &TProgressForm::cancelRequested, this, [this] {
        // A cancel that arrives when no job is running has nothing to stop and is dropped.
        if (!m_job.isRunning())
            return;
        // Set before the job is told to stop, so that exportEnded() can tell a cancel from a real
        // failure.
        m_stopped = true;
        m_job.stop();
    });
}

QToolButton *HtmlExport::addHtmlTableButton(QToolBar *bar, const QString &name)
{
    // The menu is built with the first button and shared by later ones, so its actions are
    // connected only once however many toolbars get a button.
    if (!PopupMenuHTML) {
        PopupMenuHTML = ToolBands::newMenu(bar, QStringLiteral("PopupMenuHTML"));
        m_generateOpen = ToolBands::addMenuItem(PopupMenuHTML, QStringLiteral("GenerateOpen1"),
                                                tr("Open HTML Fonts List"));
        connect(m_generateOpen, &QAction::triggered, this, &HtmlExport::GenerateOpen1Click);
        connect(ToolBands::addMenuItem(PopupMenuHTML, QStringLiteral("GenerateEdit1"),
                                       tr("Edit HTML Fonts List")),
                &QAction::triggered, this, &HtmlExport::GenerateEdit1Click);
        // Saving alone would leave the user without the page, so the item stays hidden.
        QAction *save = ToolBands::addMenuItem(PopupMenuHTML, QStringLiteral("Generate1"),
                                               tr("Save HTML file"));
        save->setVisible(false);
        connect(save, &QAction::triggered, this, [this] { startExport(FollowUp::None); });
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
    // The button's face starts the export at once, and only its arrow part opens the menu.
    button->setPopupMode(QToolButton::MenuButtonPopup);
    connect(button, &QToolButton::clicked, this, &HtmlExport::ToolButtonHTMLTable1Click);
    bar->addWidget(button);
    return button;
}

bool HtmlExport::SaveHTMLfileExecute()
{
    // True means that the export has started, not that the file is written; the outcome comes
    // later with finished().
    return startExport(FollowUp::None);
}

void HtmlExport::ToolButtonHTMLTable1Click()
{
    // Refused while an export runs: that one opens its own page.
    startExport(FollowUp::Open);
}

void HtmlExport::GenerateOpen1Click()
{
    ToolButtonHTMLTable1Click();
}

void HtmlExport::GenerateEdit1Click()
{
    startExport(FollowUp::Edit);
}

QString HtmlExport::tablePath() const
{
    // The name is appended without a separator, so the folder has to end in one.
    return m_context.programFolder() + QLatin1String(HtmlTableFile);
}

bool HtmlExport::startExport(FollowUp then)
{
    // One long command at a time: a second export, or one during an install, is refused.
    if (m_context.isBusy() || m_job.isRunning())
        return false;

    // Everything the table shows, read here: the work sees only its own copies.
    const ::Settings &settings = m_context.settings();
    // The look is filled in completely before the writer is made from it, and later changes to the
    // settings do not reach a running export.
    HtmlTableLook look;
    look.fontSize = settings.FontSize;
    look.textColor = settings.TextColor;
    look.backgroundColor = settings.BackgroundColor;
    look.fontStyle = settings.FontStyle;
    look.textAlignment = settings.TextAlignment;
    look.sampleText = m_context.testText();
    const QStringList families = m_context.currentListFamilies();
    // The samples of the families that show another than the text (their own script's).
    QHash<QString, QString> ownSamples;
    // Only samples that differ from the common text are kept. When none differs, the hash stays
    // empty and familySample is left unset.
    for (const QString &family : families)
        if (QString sample = m_context.sampleFor(family); sample != look.sampleText)
            ownSamples.insert(family, std::move(sample));
    // The function owns copies of the hash and the text, so the job can call it without touching
    // the context.
    if (!ownSamples.isEmpty())
        look.familySample = [ownSamples, text = look.sampleText](const QString &family) {
            return ownSamples.value(family, text);
        };
    const QString path = tablePath();
    // This is the last position, counted from 0: 250 families give 249, and an empty list gives
    // -1.
    const int maximum = int(families.size()) - 1;

    // The busy mark, the cleared cancel flag and the form's start all come before the job starts,
    // so its first report finds them in place. The cancel flag must not carry over, or a failure
    // of this export would pass as a cancel of the last one.
    m_context.setBusy(true);
    m_stopped = false;
    emit progressStarted(maximum);
    const bool started = m_job.start(
        [writer = HtmlTableWriter(look), path, families, maximum](const JobControl &control) {
            // With 2000 families the step is 5, so 0, 5, 10 and so on up to 1995 are reported.
            // Below 800 families the division gives 1 or 0, and each family is reported.
            const int step = qMax(1, int(families.size()) / ProgressSteps);
            return writer.save(
                path, families,
                [&control, step, maximum](int i) {
                    // The last family is reported even when it falls between steps, as 1999 does
                    // with a step of 5, so the bar reaches its end.
                    if (i % step == 0 || i == maximum)
                        control.report(i, maximum);
                },
                [&control] { return control.isCancelled(); });
        },
        [this, path, then](const QString &error) { exportEnded(path, error, then); },
        [this](int position, int last) { emit progressed(position, last); });
    // A job that did not start has its preparations taken back here. finished() is not emitted in
    // this case; the caller learns of it from the false result.
    if (!started) {
        m_context.setBusy(false);
        emit progressEnded();
    }
    return started;
}

void HtmlExport::exportEnded(const QString &file, const QString &error, FollowUp then)
{
    // The export is over whatever its result, so the busy mark and the form go first, ahead of the
    // branches that return early.
    m_context.setBusy(false);
    emit progressEnded();
    // A cancelled export left the earlier file as it was: nothing to tell, nothing to open.
    if (!error.isEmpty() && m_stopped) {
        emit finished(false);
        return;
    }
    // An error that remains here is a real failure. An empty one means the file was written, even
    // if a cancel came too late to stop the work, and the export then goes on as a success.
    if (!error.isEmpty()) {
        m_context.reportError(tr("Cannot write \"%1\": %2").arg(file, error));
        emit finished(false);
        return;
    }
    if (then == FollowUp::Open) {
        m_context.execute(QStringLiteral("Open"), file);
    } else if (then == FollowUp::Edit && !m_context.execute(QStringLiteral("Edit"), file)) {
        m_context.reportInformation(
            tr("No application for editing text is set up on this desktop. The list was saved "
               "as \"%1\".")
                .arg(file));
    }
    // True stands for the saved file alone, so it is also sent when no editor could be started.
    emit finished(true);
}
