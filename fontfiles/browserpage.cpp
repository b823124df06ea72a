// The font file browser's page.
#include "app/mainwindow.h"

#include "widgets/pagecontrol.h"
#include "widgets/statusbar.h"

#include <QAction>
#include <QComboBox>
#include <QLayout>
#include <QMenu>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>

void TForm1::buildBrowserPage()
{
    ToolBar5 = addToolBand(5);
    addStyleButtons(ToolBar5, QStringLiteral("5"));
    addActionButton(ToolBar5, GetTestText, QStringLiteral("ToolButtonGetText5"));
    ComboBox5 = addSampleBox(ToolBar5, QStringLiteral("ComboBox5"));
    connect(ComboBox5, &QComboBox::editTextChanged, this, &TForm1::ComboBox5Change);
    addOptionsButton(ToolBar5, QStringLiteral("5"));
    addButton(ToolBar5, QStringLiteral("ToolButtonInstall"), QStringLiteral("Install font"),
              QStringLiteral("+"));

    PopupMenuEmpty = newMenu(QStringLiteral("PopupMenuEmpty"));
    PopupMenuInstall = newMenu(QStringLiteral("PopupMenuInstall"));
    addMenuItem(PopupMenuInstall, QStringLiteral("Install"), QStringLiteral("Install"),
                QKeySequence(Qt::Key_Insert));
    addMenuItem(PopupMenuInstall, QStringLiteral("SelectAll"), QStringLiteral("Select All Fonts"),
                QKeySequence(Qt::CTRL | Qt::Key_A));

    TabSheetInstaller =
        addPage(PageInstaller, QStringLiteral("TabSheetInstaller"), QStringLiteral("Browser"));
    // Placeholder: the folder tree, the file list and the preview come with the browser.
    RichEdit2 = new QTextEdit;
    RichEdit2->setObjectName(QStringLiteral("RichEdit2"));
    RichEdit2->setReadOnly(true);
    RichEdit2->setLineWrapMode(QTextEdit::NoWrap);
    StatusBarInstaller =
        new StatusBar(QStringLiteral("StatusBarInstaller"), {{200, Qt::AlignLeft}});
    TabSheetInstaller->layout()->addWidget(RichEdit2);
    TabSheetInstaller->layout()->addWidget(StatusBarInstaller);

    PageEntry page;
    page.toolBar = ToolBar5;
    page.flag = &Settings::ShowBrowserTab;
    page.menuItem = addPageMenuItem(QStringLiteral("Browser1"), QStringLiteral("Browser"));
    connect(page.menuItem, &QAction::triggered, this, &TForm1::Browser1Click);
    page.shown = [this] { TabSheetInstallerShow(); };
    // The preview is rebuilt for a new style or text.
    page.restyle = [this] { ShellListView1Click(); };
    page.sampleTextChanged = [this] { ShellListView1Click(); };
    registerPage(PageInstaller, std::move(page));
}

void TForm1::TabSheetInstallerShow()
{
    showToolBarOf(PageInstaller);
}

// Placeholder: the browser's preview font is released here once the browser loads one.
void TForm1::UnloadPreviewFont() {}

// Placeholder: rebuilds the browser's preview once the browser has one.
void TForm1::ShellListView1Click() {}
