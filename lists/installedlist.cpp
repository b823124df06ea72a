// The installed-fonts list.
#include "app/mainwindow.h"

#include "app/toolbands.h"

#include "app/fontcontext.h"
#include "lists/fontlistmodel.h"
#include "lists/tfontselectedcol.h"
#include "platform/fonttable.h"
#include "widgets/pagecontrol.h"
#include "widgets/statusbar.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QItemSelectionModel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QShortcut>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>

void TForm1::buildInstalledPage()
{
    // buildSelectedPage gives this same band to its own page, so this method has to run first.
    ToolBar1 = m_bands->addToolBand(1);
    connect(m_bands->addButton(ToolBar1, QStringLiteral("ToolButtonIncSize1"),
                               QStringLiteral("Increase size of fonts"), QStringLiteral("zoom-in")),
            &QToolButton::clicked, this, &TForm1::ToolButtonIncSize1Click);
    connect(m_bands->addButton(ToolBar1, QStringLiteral("ToolButtonDecSize1"),
                               QStringLiteral("Decrease size of fonts"),
                               QStringLiteral("zoom-out")),
            &QToolButton::clicked, this, &TForm1::ToolButtonDecSize1Click);
    m_bands->addStyleButtons(ToolBar1, QStringLiteral("1"));
    m_bands->addActionButton(ToolBar1, m_bands->GetTestText, QStringLiteral("ToolButtonGetText1"));
    ComboBox1 = m_bands->addSampleBox(ToolBar1, QStringLiteral("ComboBox1"));
    m_bands->addOptionsButton(ToolBar1, QStringLiteral("1"));
    addHtmlTableButton(ToolBar1, QStringLiteral("ToolButtonHTMLTable1"));

    // The menu must exist before createFontList is called, which connects the list's context menu
    // request to it.
    PopupMenuAll = ToolBands::newMenu(this, QStringLiteral("PopupMenuAll"));
    connect(ToolBands::addMenuItem(PopupMenuAll, QStringLiteral("ZoomAll"), QStringLiteral("Zoom")),
            &QAction::triggered, this, &TForm1::ZoomAllClick);
    connect(ToolBands::addMenuItem(PopupMenuAll, QStringLiteral("CharMapAll"),
                                   QStringLiteral("Char Map")),
            &QAction::triggered, this, [this] { openPage(PageCharMap); });
    connect(ToolBands::addMenuItem(PopupMenuAll, QStringLiteral("InfoAll"), QStringLiteral("Info")),
            &QAction::triggered, this, &TForm1::InfoAllClick);
    PopupMenuAll->addSeparator()->setObjectName(QStringLiteral("N2"));
    // Kept in a member because PopupMenuAllPopup switches it on and off and the Insert shortcut
    // below reads that state.
    AddtoselectedAll =
        ToolBands::addMenuItem(PopupMenuAll, QStringLiteral("AddtoselectedAll"),
                               QStringLiteral("Add to Selected"), QKeySequence(Qt::Key_Insert));
    connect(AddtoselectedAll, &QAction::triggered, this, &TForm1::AddtoselectedAllClick);
    PopupMenuAll->addSeparator()->setObjectName(QStringLiteral("N3"));
    QAction *uninstall =
        ToolBands::addMenuItem(PopupMenuAll, QStringLiteral("UninstallAll"),
                               QStringLiteral("Uninstall"), QKeySequence(Qt::Key_Delete));
    connect(PopupMenuAll, &QMenu::aboutToShow, this, &TForm1::PopupMenuAllPopup);

    TabSheetAll = Page::newSheet(QStringLiteral("TabSheetAll"));
    // Both callbacks read the context at the time of the call, so a changed font table or sample
    // text needs no copying into the model, just a repaint.
    ListView1Data = new FontListModel(
        [this](int row) -> std::optional<QString> {
            // The model's row count is set separately from the font table, so a view can ask for a
            // row the table has already lost. Such a row gets no caption and is drawn empty.
            if (row < 0 || row >= m_context->fontTable().count())
                return std::nullopt;
            return m_context->fontTable().family(row);
        },
        [this] { return m_context->testText(); }, this);
    ListView1 = createFontList(QStringLiteral("ListView1"), ListView1Data, PopupMenuAll);
    ListView1->setAccessibleName(QStringLiteral("Installed fonts"));
    // The panels are addressed by position: 0 holds the number of fonts, 1 the sample size and 2
    // the current family.
    StatusBarAll =
        new StatusBar(QStringLiteral("StatusBarAll"),
                      {{80, Qt::AlignHCenter}, {50, Qt::AlignHCenter}, {150, Qt::AlignLeft}});
    TabSheetAll->layout()->addWidget(ListView1);
    TabSheetAll->layout()->addWidget(StatusBarAll);
    // The selection model came into being when createFontList set the model. Setting another model
    // on the view would replace it and leave this connection without effect.
    connect(ListView1->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this](const QItemSelection &selected) {
                const QModelIndexList rows = ListView1->selectionModel()->selectedRows();
                // The signal also comes when a selection is merely cleared. Nothing is newly
                // selected then, and the current font stays as it was.
                if (!selected.isEmpty() && rows.size() == 1)
                    ListView1SelectItem(rows.first().row());
            });
    // The menu key works while the list has the focus, as the menu item would after the menu's
    // own check.
    auto *insert = new QShortcut(QKeySequence(Qt::Key_Insert), ListView1);
    // With the default window context the key would also act while another widget of the window
    // has the focus.
    insert->setContext(Qt::WidgetShortcut);
    connect(insert, &QShortcut::activated, this, [this] {
        // A key press does not emit aboutToShow, so without this call the item's state could date
        // from the last time the menu was open.
        PopupMenuAllPopup();
        if (AddtoselectedAll->isEnabled())
            AddtoselectedAllClick();
    });

    connectUninstall(ListView1, uninstall);

    // The search box is a child of the sheet but not part of its layout, so it floats over the
    // list at a fixed place. It fills its own background to keep the rows from showing through,
    // and stays hidden until a search starts.
    GroupBoxSearchAll = new QGroupBox(QStringLiteral("Search"), TabSheetAll);
    GroupBoxSearchAll->setObjectName(QStringLiteral("GroupBoxSearchAll"));
    GroupBoxSearchAll->setGeometry(120, 72, 185, 65);
    GroupBoxSearchAll->setAutoFillBackground(true);
    Edit1 = new QLineEdit(GroupBoxSearchAll);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setGeometry(16, 22, 153, 21);
    GroupBoxSearchAll->hide();
    connect(Edit1, &QLineEdit::textChanged, this, &TForm1::Edit1Change);
    // The form gets to see the field's events before the field does. textChanged reports new text,
    // but neither single keys nor the loss of focus.
    Edit1->installEventFilter(this);

    // Unlike the selected page, this one is given no settings flag and no menu name.
    auto *page = new PageEntry(this);
    page->sheetWidget = TabSheetAll;
    page->tabCaption = QStringLiteral("Installed");
    page->band = ToolBar1;
    page->control = ListView1;
    page->onShown = [this] { TabSheetAllShow(); };
    page->onChosen = [this] { installedPageChosen(); };
    page->onRepaint = [this] { ListView1Data->refreshAll(); };
    addPage(page);
}

void TForm1::ListView1SelectItem(int row)
{
    // The index has to be stored first, because SelectFont looks the name up through it.
    m_context->setCurrentFontIndex(row);
    SelectFont();
}

void TForm1::SelectFont()
{
    m_context->setCurrentFontName(m_context->fontTable().family(m_context->currentFontIndex()));
    const QString text = QLatin1Char(' ') + m_context->currentFontName();
    StatusBarAll->setPanelText(2, text);
}

void TForm1::RefreshExecute()
{
    m_context->RefreshExecute();
}

// Brings both lists in line with the font table as it is now: first the installed rows, then a
// selected entry whose family has gone, and last the visible page and the status bar.
void TForm1::fontsChanged()
{
    const int count = m_context->fontTable().count();
    ListView1Data->setRowCount(count);

    if (ListViewSel1Data->rowCount() > 0) {
        const QStringList &installed = m_context->fontTable().families();
        int missing = -1;
        // The loop ends at the first entry whose family is not installed, so missing is the lowest
        // such row, or -1 when there is none. With A, B and C selected and B not installed, it is
        // 1.
        for (int r = 0; r < m_context->selectedFonts().Count() && missing < 0; ++r)
            if (!installed.contains(m_context->selectedFonts().Items(r)->FontFamily()))
                missing = r;
        if (missing >= 0) {
            // removeSelectedEntry deletes the entry at the current selected index, so the index
            // must point to the missing family before the call.
            m_context->setCurrentSelectedIndex(missing);
            selectRow(ListViewSel1, missing);
            removeSelectedEntry();
        }
        if (m_context->selectedFonts().Count() == 0)
            showNoSelectedFonts();
    }

    // When one font goes and another comes, the count is the same and setRowCount emits nothing,
    // although the names have moved. The repaint makes the visible rows ask again.
    repaintActiveView();
    StatusBarAll->setPanelText(0, QStringLiteral("Quantity ") + FontContext::MakeItAString(count));
    StatusBarAll->setPanelText(2, QLatin1Char(' ') + m_context->currentFontName());
}

void TForm1::installedPageChosen()
{
    // This flag lets AddtoselectedAllClick add the current font and keeps DeselectClick from
    // removing an entry.
    m_context->setCurrentListIsAll(true);
    // The table may have become shorter since this page was last open, so the index is brought
    // into range before the name is read through it.
    m_context->clampCurrentFontIndex();
    m_context->setCurrentFontName(m_context->fontTable().family(m_context->currentFontIndex()));
    selectRow(ListView1, m_context->currentFontIndex());
}

void TForm1::TabSheetAllShow() {}
