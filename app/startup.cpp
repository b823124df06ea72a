// Start-up and shutdown of the main window.
#include "app/mainwindow.h"
#include "widgets/accessiblenames.h"

#include "app/singleinstance.h"
#include "app/statefiles.h"
#include "app/tsplashform.h"
#include "export/tprogressform.h"
#include "fontfiles/tconfform.h"
#include "fontfiles/tfontcorrespondencecol.h"
#include "lists/fontlistmodel.h"
#include "lists/tfontselectedcol.h"
#include "options/toptionsform.h"
#include "platform/fonttable.h"
#include "platform/userfontfolder.h"
#include "widgets/pagecontrol.h"
#include "widgets/statusbar.h"

#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QMenu>
#include <QStyle>
#include <QTableView>
#include <QTimer>

QString TForm1::ShellGetFolderPath(ShellFolder folder) const
{
    switch (folder) {
    case ShellFolder::Fonts:
        return userFontFolder();
    }
    return {};
}

QString TForm1::MakeItAString(qint32 value)
{
    return QString::number(value);
}

void TForm1::createSecondaryWindows()
{
    if (SplashForm)
        return;
    SplashForm = new TSplashForm(this);
    OptionsForm = new TOptionsForm(this);
    ProgressForm = new TProgressForm(this);
    ConfForm = new TConfForm(this);
    for (QWidget *window :
         std::initializer_list<QWidget *>{SplashForm, OptionsForm, ProgressForm, ConfForm})
        nameControlsForScreenReaders(window);
}

void TForm1::takeArgumentsFrom(SingleInstance &instance)
{
    connect(&instance, &SingleInstance::argumentsReceived, this, &TForm1::openFromAnotherStart);
    instance.releaseArguments();
}

void TForm1::openFromAnotherStart(const QStringList &arguments, const QString &currentFolder)
{
    m_anotherStartArguments = arguments;
    m_anotherStartFolder = currentFolder;
    if (!m_anotherStartWaiting) {
        m_anotherStartWaiting = true;
        openFromAnotherStartWhenIdle();
    }
}

void TForm1::openFromAnotherStartWhenIdle()
{
    if (m_closed)
        return;
    // A command that shows progress or a dialog lets the event loop run; opening a path then
    // would change the page and the Browser's files under it.
    if (QApplication::activeModalWidget() || (ProgressForm && ProgressForm->isVisible())) {
        QTimer::singleShot(200, this, &TForm1::openFromAnotherStartWhenIdle);
        return;
    }
    m_anotherStartWaiting = false;
    RestoreMainForm();
    if (!m_anotherStartArguments.isEmpty())
        openInBrowser(m_anotherStartArguments.first(), m_anotherStartFolder);
}

void TForm1::FormCreate()
{
    // 1-2. Folders.
    ProgramFolder = m_env.programFolder;
    FontsFolder = ShellGetFolderPath(ShellFolder::Fonts) + QLatin1Char('/');
    // 3. Collections.
    FontIndex = std::make_unique<TFontCorrespondenceCol>();
    SelectedFonts = std::make_unique<TFontSelectedCol>();
    // 4. Index of the font folders.
    startFontIndex();
    // 5-6. Settings: defaults, then the file. A file that cannot be read leaves the defaults.
    Settings = ::Settings::defaults(ProgramFolder);
    if (const QString error =
            StateFiles::loadSettings(stateFile(StateFiles::SettingsFile), Settings);
        !error.isEmpty())
        reportError(error);
    // 7-8. Row counts.
    LastFontCount = m_fontTable->count();
    ListView1Data->setRowCount(LastFontCount);
    ListViewSel1Data->setRowCount(SelectedFonts->Count());
    // 9. Status bars.
    StatusBarAll->setPanelText(0, QStringLiteral("Quantity ") + MakeItAString(LastFontCount));
    StatusBarAll->setPanelText(1, QStringLiteral("Size ") + MakeItAString(Settings.FontSize));
    StatusBarSel->setPanelText(0,
                               QStringLiteral("Selected ") + MakeItAString(SelectedFonts->Count()));
    StatusBarSel->setPanelText(1, QStringLiteral("Size ") + MakeItAString(Settings.FontSize));
    // 10. Sample texts.
    if (const QString error =
            StateFiles::createSampleTextsIfMissing(stateFile(StateFiles::SampleTextFile));
        !error.isEmpty())
        reportError(error);
    loadSampleTexts();
    // 11. Tray icon.
    if (Settings.MinimizeToTray)
        CreateTrayIcon();
    // 12-13. Size and alignment of both lists.
    applyListFontSize();
    applyTextAlignment();
    // 14. The first installed family.
    CurrentFontIndex = 0;
    CurrentSelectedIndex = 0;
    selectRow(ListView1, 0);
    // 15. Style buttons of the stored style.
    for (quint8 bit = 1; bit <= 8; bit <<= 1)
        if (Settings.FontStyle & bit)
            setStyleButtons(bit, true);
    // 16. Numbering menu.
    for (int i = 0; i < m_numberingItems.size(); ++i)
        m_numberingItems[i]->setChecked(i == Settings.CharNumbering);
    // 17-20.
    setWindowState(windowState() | Qt::WindowMaximized);
    CurrentListIsAll = true;
    CurrentFontName = m_fontTable->family(CurrentFontIndex);
    PreviewLoaded = false;
    // 21. Selected list. When it cannot be read it is not written back at the close, so the
    // file keeps what it holds.
    QStringList selected;
    const QString error =
        StateFiles::loadSelectedList(stateFile(StateFiles::SelectedFile), selected);
    m_selectedListLoaded = error.isEmpty();
    if (!m_selectedListLoaded)
        reportError(error);
    for (const QString &family : selected) {
        SelectedFonts->Add()->setFontFamily(family);
        StatusBarSel->setPanelText(0, QStringLiteral("Selected ") +
                                          MakeItAString(SelectedFonts->Count()));
    }
    ListViewSel1Data->setRowCount(SelectedFonts->Count());
    // 22. Optional pages.
    applyTabVisibility();
    TabSheetAllShow();
    // The installed list takes the keys from the first moment.
    focusPage(PageAll);
}

void TForm1::AfterConstruction()
{
    // The text column stretches over the rest of the list's width, which already leaves room
    // for the vertical scroll bar, so no horizontal scroll bar appears and nothing is narrowed.
}

bool TForm1::FormClose()
{
    if (const QString error =
            StateFiles::saveSettings(stateFile(StateFiles::SettingsFile), Settings);
        !error.isEmpty()) {
        reportError(error);
        return false;
    }
    if (m_selectedListLoaded) {
        if (const QString error = StateFiles::saveSelectedList(stateFile(StateFiles::SelectedFile),
                                                               SelectedFonts->families());
            !error.isEmpty()) {
            reportError(error);
            return false;
        }
    }
    saveFamilyNameCache();
    // Nothing may read the state after this point.
    m_closed = true;
    Timer2->stop();
    FontIndex.reset();
    SelectedFonts.reset();
    DeleteTrayIcon();
    if (PreviewLoaded) {
        m_fontTable->removeFontResource(PreviewFile);
        m_fontTable->broadcastFontChange();
    }
    return true;
}
