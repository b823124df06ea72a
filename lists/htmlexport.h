#pragma once

#include <QObject>

class FontContext;
class QAction;
class QMenu;
class QToolBar;
class QToolButton;
class TProgressForm;

// The HTML table of the current list's families in their samples, "TableOfFonts.html" in the
// program's folder: the "</>" button of a band with its menu, and the export behind them.
class HtmlExport : public QObject
{
    Q_OBJECT
public:
    explicit HtmlExport(FontContext &context, QObject *parent = nullptr);

    // The button "name" with its menu, at the end of the band.
    QToolButton *addHtmlTableButton(QToolBar *bar, const QString &name);
    // The window that shows the export's progress; none before the window has made it.
    void setProgressForm(TProgressForm *form) { m_progress = form; }

    // Writes the table; false when it failed (the error box has said why) or an export is
    // running already.
    bool SaveHTMLfileExecute();
    void ToolButtonHTMLTable1Click();
    void GenerateOpen1Click();
    void GenerateEdit1Click();

    QAction *SaveHTMLfile = nullptr;
    QMenu *PopupMenuHTML = nullptr;

private:
    FontContext &m_context;
    TProgressForm *m_progress = nullptr;
};
