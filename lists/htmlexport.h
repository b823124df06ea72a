#pragma once

#include "platform/backgroundjob.h"

#include <QObject>
#include <QString>

class FontContext;
class QAction;
class QMenu;
class QToolBar;
class QToolButton;
class TProgressForm;

// The HTML table of the current list's families in their samples, "TableOfFonts.html" in the
// program's folder: the "</>" button of a band with its menu, and the export behind them. The
// inputs are read on the interface thread when the export starts; the file is written off it,
// and its progress is told by signals. The progress window's Cancel stops it, leaving an earlier
// table as it was.
class HtmlExport : public QObject
{
    Q_OBJECT
public:
    explicit HtmlExport(FontContext &context, QObject *parent = nullptr);
    ~HtmlExport() override;

    // The button "name" with its menu, at the end of the band.
    QToolButton *addHtmlTableButton(QToolBar *bar, const QString &name);
    // The window that shows the export's progress, through the progress signals.
    void setProgressForm(TProgressForm *form);

    // Starts writing the table; false when an export or another long command is running
    // already (then nothing starts). finished() tells how it ended; a failure is also told in
    // the error box.
    [[nodiscard]] bool SaveHTMLfileExecute();
    // Write the table, and once it is written open it in the viewer or the editor.
    void ToolButtonHTMLTable1Click();
    void GenerateOpen1Click();
    void GenerateEdit1Click();

    bool isRunning() const { return m_job.isRunning(); }
    // The menu's "Open HTML Fonts List" item; none before the first button was added.
    QAction *generateOpenItem() const { return m_generateOpen; }

    QAction *SaveHTMLfile = nullptr;
    QMenu *PopupMenuHTML = nullptr;

signals:
    // The export started with a bar from 0 to `maximum`, is at `position`, and ended.
    void progressStarted(int maximum);
    void progressed(int position, int maximum);
    void progressEnded();
    // The export ended, after what follows it (opening the page) was done; `saved` is false
    // when the file could not be written or the export was cancelled.
    void finished(bool saved);

private:
    // What the export does once the file is written.
    enum class FollowUp { None, Open, Edit };
    bool startExport(FollowUp then);
    void exportEnded(const QString &file, const QString &error, FollowUp then);
    QString tablePath() const;

    FontContext &m_context;
    QAction *m_generateOpen = nullptr;
    bool m_stopped = false; // the user cancelled the running export
    // Last: it ends its thread before the rest of the object goes.
    BackgroundJob<QString> m_job{this};
};
