// The HTML font table: the tool-bar button, its menu and the export behind them.
#include "app/mainwindow.h"

#include "app/toolbands.h"

#include "app/fontcontext.h"

#include "app/toolicons.h"
#include "export/htmltablewriter.h"
#include "export/tprogressform.h"
#include "lists/tfontselectedcol.h"
#include "platform/fonttable.h"
#include "platform/shell.h"

#include <QAction>
#include <QMenu>
#include <QProgressBar>
#include <QToolBar>
#include <QToolButton>

namespace {
// Saving, opening and editing must agree on this name: the two shell calls build the path again
// from it and do not receive it from the save.
const char HtmlTableFile[] = "TableOfFonts.html";
} // namespace

// May be called once for each bar that needs the button. The first call creates the action and the
// menu, with PopupMenuHTML serving as the "already built" mark; later calls only add another
// button that shares them.
QToolButton *TForm1::addHtmlTableButton(QToolBar *bar, const QString &name)
{
    if (!PopupMenuHTML) {
        SaveHTMLfile = new QAction(QStringLiteral("SaveHTMLfile"), ActionList1);
        SaveHTMLfile->setObjectName(QStringLiteral("SaveHTMLfile"));
        connect(SaveHTMLfile, &QAction::triggered, this, [this] { SaveHTMLfileExecute(); });

        PopupMenuHTML = ToolBands::newMenu(this, QStringLiteral("PopupMenuHTML"));
        connect(ToolBands::addMenuItem(PopupMenuHTML, QStringLiteral("GenerateOpen1"),
                                       QStringLiteral("Open HTML Fonts List")),
                &QAction::triggered, this, &TForm1::GenerateOpen1Click);
        connect(ToolBands::addMenuItem(PopupMenuHTML, QStringLiteral("GenerateEdit1"),
                                       QStringLiteral("Edit HTML Fonts List")),
                &QAction::triggered, this, &TForm1::GenerateEdit1Click);
        // Saving alone would leave the user without the page, so the item stays hidden.
        QAction *save = ToolBands::addMenuItem(PopupMenuHTML, QStringLiteral("Generate1"),
                                               QStringLiteral("Save HTML  file"));
        save->setVisible(false);
        connect(save, &QAction::triggered, this, [this] { SaveHTMLfileExecute(); });
    }
    auto *button = new QToolButton(bar);
    button->setObjectName(name);
    button->setToolTip(
        QStringLiteral("Open HTML fonts list.\nConveniently for viewing and printing."));
    button->setAccessibleName(QStringLiteral("Open HTML fonts list."));
    button->setIcon(themeIcon(QStringLiteral("text-html")));
    button->setIconSize(QSize(28, 28));
    button->setFixedSize(52, 38);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    // QToolButton does not take ownership of a menu set this way, so several buttons can share one
    // and deleting a button leaves it usable.
    button->setMenu(PopupMenuHTML);
    // In this mode the arrow part opens the menu while the button's face still emits clicked(),
    // which exports and opens the page directly.
    button->setPopupMode(QToolButton::MenuButtonPopup);
    connect(button, &QToolButton::clicked, this, &TForm1::ToolButtonHTMLTable1Click);
    bar->addWidget(button);
    return button;
}

// Returns true only once the document has been committed. A failure is reported here, so callers
// just stop and show no message of their own.
bool TForm1::SaveHTMLfileExecute()
{
    // The look and the family list are copied before writing starts, because setPosition() runs
    // the event loop: a setting changed by a timer midway cannot mix two looks in one page.
    HtmlTableLook look;
    look.fontSize = m_context->settings().FontSize;
    look.textColor = m_context->settings().TextColor;
    look.backgroundColor = m_context->settings().BackgroundColor;
    look.fontStyle = m_context->settings().FontStyle;
    look.textAlignment = m_context->settings().TextAlignment;
    look.sampleText = m_context->testText();
    const QStringList families = m_context->currentListIsAll()
                                     ? m_context->fontTable().families()
                                     : m_context->selectedFonts().families();

    // Positions are family indexes, so three families give the range 0 to 2 and the last call
    // reaches the maximum, which setPosition() draws without regard to its frame limit.
    if (ProgressForm) {
        // An empty list leaves the bar at 0 of 0.
        ProgressForm->ProgressBar1->setRange(0, qMax(0, int(families.size()) - 1));
        ProgressForm->ProgressBar1->setValue(0);
        ProgressForm->show();
    }
    // The parts are joined without a separator, so programFolder() has to end with one.
    const QString path = m_context->programFolder() + QLatin1String(HtmlTableFile);
    const QString error = HtmlTableWriter(look).save(path, families, [this](int i) {
        if (ProgressForm)
            ProgressForm->setPosition(i);
    });
    // Hidden on success and failure alike, and before the error message, which this stay-on-top
    // window could otherwise cover.
    if (ProgressForm)
        ProgressForm->hide();
    if (!error.isEmpty()) {
        reportError(QStringLiteral("Cannot write \"%1\": %2").arg(path, error));
        return false;
    }
    return true;
}

void TForm1::ToolButtonHTMLTable1Click()
{
    // The order matters: the shell gets the file only after a successful save, and without a shell
    // the page is still written.
    if (SaveHTMLfileExecute() && m_env.shell)
        m_env.shell->execute(QStringLiteral("Open"),
                             m_context->programFolder() + QLatin1String(HtmlTableFile));
}

void TForm1::GenerateOpen1Click()
{
    ToolButtonHTMLTable1Click();
}

void TForm1::GenerateEdit1Click()
{
    // The export runs first here too, so changes made by hand in an earlier copy of the file are
    // replaced before the editor opens.
    if (SaveHTMLfileExecute() && m_env.shell)
        m_env.shell->execute(QStringLiteral("Edit"),
                             m_context->programFolder() + QLatin1String(HtmlTableFile));
}
