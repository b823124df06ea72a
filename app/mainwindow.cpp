#include "app/mainwindow.h"

#include "app/statusbar.h"
#include "app/toolicons.h"
#include "fontfiles/tfontcorrespondencecol.h"
#include "lists/fontlistmodel.h"
#include "lists/pagecontrol.h"
#include "lists/samplecelldelegate.h"
#include "lists/tfontselectedcol.h"
#include "platform/fonttable.h"

#include "app/colorvalue.h"
#include "platform/messageboxes.h"

#include <QActionGroup>

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QFontDatabase>
#include <QGroupBox>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QMenu>
#include <QTableView>
#include <QTextEdit>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

TForm1::TForm1(const FormEnvironment &environment, QWidget *parent)
    : QMainWindow(parent), m_env(environment), m_fontTable(std::make_unique<FontTable>())
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Quillory 1.9"));
    resize(821, 644);
    setMinimumSize(640, 480);

    buildActions();
    buildMenus();
    buildToolBars();
    buildPages();

    auto *central = new QWidget(this);
    auto *layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(CoolBar1);
    layout->addWidget(PageControl1, 1);
    setCentralWidget(central);

    Timer2 = new QTimer(this);
    Timer2->setObjectName(QStringLiteral("Timer2"));
    Timer2->setInterval(1000);
    connect(Timer2, &QTimer::timeout, this, &TForm1::RefreshExecute);

    connectHandlers();
    FormCreate();
    // The start state is complete: from here on the refresh runs once a second.
    Timer2->start();
}

TForm1::~TForm1() = default;

QAction *newAction(QObject *parent, const QString &name, const QString &caption,
                   const QString &hint = QString(), const QKeySequence &shortcut = QKeySequence())
{
    auto *action = new QAction(caption, parent);
    action->setObjectName(name);
    action->setToolTip(hint.isEmpty() ? caption : hint);
    action->setStatusTip(hint);
    if (!shortcut.isEmpty())
        action->setShortcut(shortcut);
    return action;
}

void TForm1::buildActions()
{
    ActionList1 = new QObject(this);
    ActionList1->setObjectName(QStringLiteral("ActionList1"));
    Help = newAction(ActionList1, QStringLiteral("Help"), QStringLiteral("Help"),
                     QStringLiteral("Help"), QKeySequence(Qt::Key_F1));
    About = newAction(ActionList1, QStringLiteral("About"), QStringLiteral("About"));
    Bold = newAction(ActionList1, QStringLiteral("Bold"), QStringLiteral("Bold"),
                     QStringLiteral("Bold"), QKeySequence(Qt::CTRL | Qt::Key_B));
    Italic = newAction(ActionList1, QStringLiteral("Italic"), QStringLiteral("Italic"),
                       QStringLiteral("Italic"), QKeySequence(Qt::CTRL | Qt::Key_I));
    UnderLine = newAction(ActionList1, QStringLiteral("UnderLine"), QStringLiteral("UnderLine"),
                          QStringLiteral("Underline"), QKeySequence(Qt::CTRL | Qt::Key_U));
    StrikeOut = newAction(ActionList1, QStringLiteral("StrikeOut"), QStringLiteral("StrikeOut"),
                          QStringLiteral("Strike out"), QKeySequence(Qt::CTRL | Qt::Key_S));
    GetTestText = newAction(
        ActionList1, QStringLiteral("GetTestText"), QStringLiteral("GetTestText"),
        QStringLiteral("Get text from clipboard"), QKeySequence(Qt::SHIFT | Qt::Key_Insert));
    StyleChange =
        newAction(ActionList1, QStringLiteral("StyleChange"), QStringLiteral("StyleChange"));
    Refresh = newAction(ActionList1, QStringLiteral("Refresh"), QStringLiteral("Refresh"));
    SearchDialog =
        newAction(ActionList1, QStringLiteral("SearchDialog"), QStringLiteral("SearchDialog"),
                  QString(), QKeySequence(Qt::CTRL | Qt::Key_F));
    Uninstall = newAction(ActionList1, QStringLiteral("Uninstall"), QStringLiteral("Uninstall"),
                          QString(), QKeySequence(Qt::Key_Delete));
    WinVisible = newAction(ActionList1, QStringLiteral("WinVisible"), QStringLiteral("WinVisible"));
    OptionsDialog = newAction(ActionList1, QStringLiteral("OptionsDialog"),
                              QStringLiteral("Options"), QStringLiteral("Options"));

    Bold->setIcon(glyphIcon(QStringLiteral("B"), true));
    Italic->setIcon(glyphIcon(QStringLiteral("I"), false, true));
    UnderLine->setIcon(glyphIcon(QStringLiteral("U"), false, false, true));
    StrikeOut->setIcon(glyphIcon(QStringLiteral("S"), false, false, false, true));
    GetTestText->setIcon(glyphIcon(QStringLiteral("Abc")));
    Help->setIcon(glyphIcon(QStringLiteral("?"), true));
    OptionsDialog->setIcon(glyphIcon(QStringLiteral("...")));
    for (QAction *checkable : {Bold, Italic, UnderLine, StrikeOut})
        checkable->setCheckable(false); // the buttons show the state, the actions toggle it

    // Window-wide keys: the main window sees them before the focused control.
    for (QAction *action : {Help, Bold, Italic, UnderLine, StrikeOut, GetTestText, SearchDialog}) {
        action->setShortcutContext(Qt::WindowShortcut);
        addAction(action);
    }
    connect(Refresh, &QAction::triggered, this, &TForm1::RefreshExecute);
}

void TForm1::buildMenus()
{
    auto menu = [this](const QString &name) {
        auto *m = new QMenu(this);
        m->setObjectName(name);
        return m;
    };
    auto item = [](QMenu *m, const QString &name, const QString &caption,
                   const QKeySequence &shortcut = QKeySequence()) {
        QAction *a = m->addAction(caption);
        a->setObjectName(name);
        if (!shortcut.isEmpty()) {
            a->setShortcut(shortcut);
            a->setShortcutContext(Qt::WidgetShortcut);
        }
        return a;
    };
    PopupMenuAll = menu(QStringLiteral("PopupMenuAll"));
    item(PopupMenuAll, QStringLiteral("ZoomAll"), QStringLiteral("Zoom"));
    item(PopupMenuAll, QStringLiteral("CharMapAll"), QStringLiteral("Char Map"));
    item(PopupMenuAll, QStringLiteral("InfoAll"), QStringLiteral("Info"));
    PopupMenuAll->addSeparator()->setObjectName(QStringLiteral("N2"));
    item(PopupMenuAll, QStringLiteral("AddtoselectedAll"), QStringLiteral("Add to Selected"),
         QKeySequence(Qt::Key_Insert));
    PopupMenuAll->addSeparator()->setObjectName(QStringLiteral("N3"));
    item(PopupMenuAll, QStringLiteral("UninstallAll"), QStringLiteral("Uninstall"),
         QKeySequence(Qt::Key_Delete));

    PopupMenuSel = menu(QStringLiteral("PopupMenuSel"));
    item(PopupMenuSel, QStringLiteral("ZoomSel"), QStringLiteral("Zoom"));
    item(PopupMenuSel, QStringLiteral("CharMapSel"), QStringLiteral("Char Map"));
    item(PopupMenuSel, QStringLiteral("InfoSel"), QStringLiteral("Info"));
    PopupMenuSel->addSeparator()->setObjectName(QStringLiteral("MenuItem4"));
    item(PopupMenuSel, QStringLiteral("Deselect"), QStringLiteral("Deselect"),
         QKeySequence(Qt::Key_Insert));
    PopupMenuSel->addSeparator()->setObjectName(QStringLiteral("N4"));
    item(PopupMenuSel, QStringLiteral("UninstallSel"), QStringLiteral("Uninstall"),
         QKeySequence(Qt::Key_Delete));

    PopupMenuPages = menu(QStringLiteral("PopupMenuPages"));
    const QStringList pageItems[] = {
        {QStringLiteral("Selectedlist1"), QStringLiteral("Selected List")},
        {QStringLiteral("Zoom1"), QStringLiteral("Zoom")},
        {QStringLiteral("CharMap1"), QStringLiteral("CharMap")},
        {QStringLiteral("Info1"), QStringLiteral("Info")},
        {QStringLiteral("Browser1"), QStringLiteral("Browser")}};
    for (const QStringList &p : pageItems)
        item(PopupMenuPages, p[0], p[1])->setCheckable(true);

    PopupMenuNum = menu(QStringLiteral("PopupMenuNum"));
    auto *numbering = new QActionGroup(PopupMenuNum);
    const QStringList numItems[] = {
        {QStringLiteral("Off1"), QStringLiteral("Off")},
        {QStringLiteral("Character1"), QStringLiteral("Character")},
        {QStringLiteral("Decimal1"), QStringLiteral("Decimal")},
        {QStringLiteral("Hexadecimal1"), QStringLiteral("Hexadecimal")}};
    for (const QStringList &n : numItems) {
        QAction *a = item(PopupMenuNum, n[0], n[1]);
        a->setCheckable(true);
        numbering->addAction(a);
    }

    PopupMenuMain = menu(QStringLiteral("PopupMenuMain"));
    PopupMenuMain->addAction(Help);
    item(PopupMenuMain, QStringLiteral("Sendemail1"), QStringLiteral("Send E-mail"));
    item(PopupMenuMain, QStringLiteral("Visithomepage1"), QStringLiteral("Visit QLV Web Site"));
    PopupMenuMain->addAction(About);

    PopupMenuEmpty = menu(QStringLiteral("PopupMenuEmpty"));
    PopupMenuInstall = menu(QStringLiteral("PopupMenuInstall"));
    item(PopupMenuInstall, QStringLiteral("Install"), QStringLiteral("Install"),
         QKeySequence(Qt::Key_Insert));
    item(PopupMenuInstall, QStringLiteral("SelectAll"), QStringLiteral("Select All Fonts"),
         QKeySequence(Qt::CTRL | Qt::Key_A));
}

QToolButton *TForm1::addActionButton(QToolBar *bar, QAction *action, const QString &name)
{
    auto *button = new QToolButton(bar);
    button->setObjectName(name);
    button->setDefaultAction(action);
    button->setFixedSize(40, 38);
    button->setIconSize(QSize(28, 28));
    button->setAutoRaise(true);
    bar->addWidget(button);
    return button;
}

QToolButton *TForm1::addButton(QToolBar *bar, const QString &name, const QString &hint,
                               const QString &glyph)
{
    auto *button = new QToolButton(bar);
    button->setObjectName(name);
    button->setToolTip(hint);
    button->setIcon(glyphIcon(glyph));
    button->setFixedSize(40, 38);
    button->setIconSize(QSize(28, 28));
    button->setAutoRaise(true);
    bar->addWidget(button);
    return button;
}

void TForm1::buildToolBars()
{
    CoolBar1 = new QWidget(this);
    CoolBar1->setObjectName(QStringLiteral("CoolBar1"));
    auto *layout = new QVBoxLayout(CoolBar1);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto sampleBox = [this](QToolBar *bar, const QString &name) {
        auto *box = new QComboBox(bar);
        box->setObjectName(name);
        box->setEditable(true);
        box->setInsertPolicy(QComboBox::NoInsert);
        box->setFixedWidth(145);
        box->setToolTip(QStringLiteral("Enter your test text here"));
        QPalette palette = box->palette();
        palette.setColor(QPalette::Base, QColor(206, 206, 206)); // colour value 13553358
        box->setPalette(palette);
        bar->addWidget(box);
        return box;
    };
    // Style buttons show the style's state; a click runs the action, which sets all four.
    auto styleButtons = [this](QToolBar *bar, const QString &n) {
        const std::pair<QAction *, const char *> styles[] = {
            {Bold, "Bold"}, {Italic, "Italic"}, {UnderLine, "UnderLine"}, {StrikeOut, "StrikeOut"}};
        for (const auto &[action, name] : styles) {
            QToolButton *b = addButton(bar, QStringLiteral("ToolButton") + QLatin1String(name) + n,
                                       action->toolTip(), QString());
            b->setIcon(action->icon());
            b->setCheckable(true);
            connect(b, &QToolButton::clicked, action, &QAction::trigger);
        }
    };
    auto helpButton = [this](QToolBar *bar, const QString &n) {
        QToolButton *b = addActionButton(bar, Help, QStringLiteral("ToolButtonHelp") + n);
        b->setMenu(PopupMenuMain);
        b->setPopupMode(QToolButton::MenuButtonPopup);
        b->setFixedSize(52, 38);
    };
    QToolBar **bars[] = {&ToolBar1, &ToolBar2, &ToolBar3, &ToolBar4, &ToolBar5};
    for (int i = 0; i < 5; ++i) {
        auto *bar = new QToolBar(CoolBar1);
        bar->setObjectName(QStringLiteral("ToolBar%1").arg(i + 1));
        bar->setMovable(false);
        bar->setFloatable(false);
        bar->setMinimumHeight(38);
        layout->addWidget(bar);
        helpButton(bar, QString::number(i + 1));
        *bars[i] = bar;
    }

    addButton(ToolBar1, QStringLiteral("ToolButtonIncSize1"),
              QStringLiteral("Increase size of fonts"), QStringLiteral("A+"));
    addButton(ToolBar1, QStringLiteral("ToolButtonDecSize1"),
              QStringLiteral("Decrease size of fonts"), QStringLiteral("A-"));
    styleButtons(ToolBar1, QStringLiteral("1"));
    addActionButton(ToolBar1, GetTestText, QStringLiteral("ToolButtonGetText1"));
    ComboBox1 = sampleBox(ToolBar1, QStringLiteral("ComboBox1"));
    addActionButton(ToolBar1, OptionsDialog, QStringLiteral("ToolButtonOptions1"));
    addButton(ToolBar1, QStringLiteral("ToolButtonHTML1"), QStringLiteral("Table of fonts"),
              QStringLiteral("</>"));

    styleButtons(ToolBar2, QStringLiteral("2"));
    QToolButton *number = addButton(ToolBar2, QStringLiteral("ToolButtonNumber2"),
                                    QStringLiteral("Numeration"), QStringLiteral("#"));
    number->setMenu(PopupMenuNum);
    number->setPopupMode(QToolButton::MenuButtonPopup);
    number->setFixedSize(52, 38);
    addActionButton(ToolBar2, OptionsDialog, QStringLiteral("ToolButtonOptions2"));
    addButton(ToolBar2, QStringLiteral("ToolButtonCopyChar"), QStringLiteral("Copy"),
              QStringLiteral("Cp"));
    addButton(ToolBar2, QStringLiteral("ToolButtonPreviousFont2"), QStringLiteral("Previous font"),
              QStringLiteral("<"));
    addButton(ToolBar2, QStringLiteral("ToolButtonNextFont2"), QStringLiteral("Next font"),
              QStringLiteral(">"));

    styleButtons(ToolBar4, QStringLiteral("4"));
    addActionButton(ToolBar4, GetTestText, QStringLiteral("ToolButtonGetText4"));
    ComboBox4 = sampleBox(ToolBar4, QStringLiteral("ComboBox4"));
    addActionButton(ToolBar4, OptionsDialog, QStringLiteral("ToolButtonOptions4"));
    addButton(ToolBar4, QStringLiteral("ToolButtonPreviousFont4"), QStringLiteral("Previous font"),
              QStringLiteral("<"));
    addButton(ToolBar4, QStringLiteral("ToolButtonNextFont4"), QStringLiteral("Next font"),
              QStringLiteral(">"));

    styleButtons(ToolBar5, QStringLiteral("5"));
    addActionButton(ToolBar5, GetTestText, QStringLiteral("ToolButtonGetText5"));
    ComboBox5 = sampleBox(ToolBar5, QStringLiteral("ComboBox5"));
    addActionButton(ToolBar5, OptionsDialog, QStringLiteral("ToolButtonOptions5"));
    addButton(ToolBar5, QStringLiteral("ToolButtonInstall"), QStringLiteral("Install font"),
              QStringLiteral("+"));
}

QTableView *TForm1::createFontList(const QString &name, FontListModel *model, QMenu *menu)
{
    auto *list = new QTableView;
    list->setObjectName(name);
    list->setModel(model);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setShowGrid(true);
    list->setFrameShape(QFrame::NoFrame);
    list->setWordWrap(false);
    list->setTabKeyNavigation(false);
    list->verticalHeader()->hide();
    list->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    QHeaderView *header = list->horizontalHeader();
    header->setSectionsClickable(false);
    header->setHighlightSections(false);
    header->setMinimumSectionSize(50);
    header->resizeSection(0, 200);
    header->setStretchLastSection(true);
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    list->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(list, &QWidget::customContextMenuRequested, menu,
            [list, menu](const QPoint &pos) { menu->popup(list->viewport()->mapToGlobal(pos)); });

    auto *delegate = new SampleCellDelegate(
        [this](const QString &family) {
            return m_fontTable->sampleFont(family, Settings.FontStyle, Settings.FontSize);
        },
        [this] {
            return SampleCellDelegate::Appearance{colorFromValue(Settings.TextColor),
                                                  colorFromValue(Settings.BackgroundColor),
                                                  Settings.TextAlignment};
        },
        list);
    list->setItemDelegate(delegate);
    return list;
}

void TForm1::buildPages()
{
    PageControl1 = new PageControl(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    auto page = [this](const QString &name, const QString &caption) {
        auto *p = new QWidget;
        p->setObjectName(name);
        auto *layout = new QVBoxLayout(p);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        PageControl1->addPage(p, caption);
        return p;
    };
    const QList<StatusBar::Panel> listPanels = {
        {80, Qt::AlignHCenter}, {50, Qt::AlignHCenter}, {150, Qt::AlignLeft}};

    TabSheetAll = page(QStringLiteral("TabSheetAll"), QStringLiteral("Installed"));
    ListView1Data = new FontListModel(
        [this](int row) -> std::optional<QString> {
            if (row < 0 || row >= m_fontTable->count())
                return std::nullopt;
            return m_fontTable->family(row);
        },
        [this] { return TestText; }, this);
    ListView1 = createFontList(QStringLiteral("ListView1"), ListView1Data, PopupMenuAll);
    StatusBarAll = new StatusBar(QStringLiteral("StatusBarAll"), listPanels);
    TabSheetAll->layout()->addWidget(ListView1);
    TabSheetAll->layout()->addWidget(StatusBarAll);
    GroupBoxSearchAll = new QGroupBox(QStringLiteral("Search"), TabSheetAll);
    GroupBoxSearchAll->setObjectName(QStringLiteral("GroupBoxSearchAll"));
    GroupBoxSearchAll->setGeometry(120, 72, 185, 65);
    GroupBoxSearchAll->setAutoFillBackground(true);
    Edit1 = new QLineEdit(GroupBoxSearchAll);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setGeometry(16, 22, 153, 21);
    GroupBoxSearchAll->hide();

    TabSheetSel = page(QStringLiteral("TabSheetSel"), QStringLiteral("Selected"));
    ListViewSel1Data = new FontListModel([this](int row) { return selectedCaption(row); },
                                         [this] { return TestText; }, this);
    ListViewSel1 = createFontList(QStringLiteral("ListViewSel1"), ListViewSel1Data, PopupMenuSel);
    StatusBarSel = new StatusBar(QStringLiteral("StatusBarSel"), listPanels);
    TabSheetSel->layout()->addWidget(ListViewSel1);
    TabSheetSel->layout()->addWidget(StatusBarSel);

    TabSheetScal = page(QStringLiteral("TabSheetScal"), QStringLiteral("Zoom"));
    RichEditScal = new QTextEdit;
    RichEditScal->setObjectName(QStringLiteral("RichEditScal"));
    RichEditScal->setFrameShape(QFrame::NoFrame);
    RichEditScal->setLineWrapMode(QTextEdit::NoWrap);
    RichEditScal->setContextMenuPolicy(Qt::NoContextMenu);
    // The rebuild sets face and style; size and colour stay for the parts it does not format.
    QFont scalFont = RichEditScal->font();
    scalFont.setPointSize(8);
    RichEditScal->setFont(scalFont);
    QPalette scalPalette = RichEditScal->palette();
    scalPalette.setColor(QPalette::Text, QColor(0, 0, 128));
    RichEditScal->setPalette(scalPalette);
    StatusBarScal =
        new StatusBar(QStringLiteral("StatusBarScal"), {{75, Qt::AlignLeft}, {50, Qt::AlignLeft}});
    TabSheetScal->layout()->addWidget(RichEditScal);
    TabSheetScal->layout()->addWidget(StatusBarScal);

    TabSheetCharMap = page(QStringLiteral("TabSheetCharMap"), QStringLiteral("CharMap"));
    PaintBox1 = new CharMapBox;
    RichEdit1 = new QTextEdit(TabSheetCharMap);
    RichEdit1->setObjectName(QStringLiteral("RichEdit1"));
    RichEdit1->setGeometry(24, 24, 1, 1);
    RichEdit1->lower();
    // The key panel holds the longest key text in the window's own font.
    const int keyWidth =
        qMax(80, fontMetrics().horizontalAdvance(QStringLiteral(" Key: Alt+0000")) + 12);
    StatusBarCharMap =
        new StatusBar(QStringLiteral("StatusBarCharMap"),
                      {{75, Qt::AlignLeft}, {keyWidth, Qt::AlignLeft}, {50, Qt::AlignLeft}});
    TabSheetCharMap->layout()->addWidget(PaintBox1);
    TabSheetCharMap->layout()->addWidget(StatusBarCharMap);

    TabSheetInfo = page(QStringLiteral("TabSheetInfo"), QStringLiteral("Info"));
    RichEditInfo = new QTextEdit;
    RichEditInfo->setObjectName(QStringLiteral("RichEditInfo"));
    RichEditInfo->setReadOnly(true);
    RichEditInfo->setFrameShape(QFrame::NoFrame);
    RichEditInfo->setContextMenuPolicy(Qt::NoContextMenu);
    QFont infoFont = RichEditInfo->font(); // the window's face, 13 pixels high, in black
    infoFont.setPixelSize(13);
    RichEditInfo->setFont(infoFont);
    TabSheetInfo->layout()->addWidget(RichEditInfo);

    TabSheetInstaller = page(QStringLiteral("TabSheetInstaller"), QStringLiteral("Browser"));
    RichEdit2 = new QTextEdit;
    RichEdit2->setObjectName(QStringLiteral("RichEdit2"));
    RichEdit2->setReadOnly(true);
    RichEdit2->setLineWrapMode(QTextEdit::NoWrap);
    StatusBarInstaller =
        new StatusBar(QStringLiteral("StatusBarInstaller"), {{200, Qt::AlignLeft}});
    TabSheetInstaller->layout()->addWidget(StatusBarInstaller);
    buildBrowserControls();

    connect(PageControl1, &PageControl::pageShown, this, [this](int index) {
        switch (index) {
        case PageAll:
            TabSheetAllShow();
            break;
        case PageSel:
            TabSheetSelShow();
            break;
        case PageScal:
            TabSheetScalShow();
            break;
        case PageCharMap:
            TabSheetCharMapShow();
            break;
        case PageInfo:
            TabSheetInfoShow();
            break;
        case PageInstaller:
            TabSheetInstallerShow();
            break;
        }
    });
    connect(ListView1->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this](const QItemSelection &selected) {
                const QModelIndexList rows = ListView1->selectionModel()->selectedRows();
                if (!selected.isEmpty() && rows.size() == 1)
                    ListView1SelectItem(rows.first().row());
            });
    connect(ListViewSel1->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this](const QItemSelection &selected) {
                const QModelIndexList rows = ListViewSel1->selectionModel()->selectedRows();
                if (!selected.isEmpty() && rows.size() == 1)
                    ListViewSel1SelectItem(rows.first().row());
            });
}

void TForm1::showOnlyToolBar(int band)
{
    QToolBar *bars[] = {ToolBar1, ToolBar2, ToolBar3, ToolBar4, ToolBar5};
    for (int i = 0; i < 5; ++i)
        bars[i]->setVisible(i == band);
}

void TForm1::selectRow(QTableView *list, int row)
{
    if (row < 0 || row >= list->model()->rowCount())
        return;
    const QModelIndex index = list->model()->index(row, 0);
    list->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect |
                                                       QItemSelectionModel::Rows);
}

void TForm1::setStyleButtons(quint8 bit, bool down)
{
    static const char *const names[] = {"Bold", "Italic", "UnderLine", "StrikeOut"};
    for (int b = 0; b < 4; ++b) {
        if (bit != (1 << b))
            continue;
        for (const char *bar : {"1", "2", "4", "5"}) {
            const QString name =
                QStringLiteral("ToolButton%1%2").arg(QLatin1String(names[b]), QLatin1String(bar));
            if (auto *button = findChild<QToolButton *>(name))
                button->setChecked(down);
        }
    }
}

void TForm1::applyListFontSize()
{
    for (QTableView *list : {ListView1, ListViewSel1}) {
        QFont font = list->font();
        font.setPointSize(qMax(1, int(Settings.FontSize)));
        list->setFont(font);
        // Rows take their height from the list's own font, so the sample grows with it.
        list->verticalHeader()->setDefaultSectionSize(QFontMetrics(font).height() + 6);
        list->viewport()->update();
    }
}

void TForm1::applyTextAlignment()
{
    // The sample cells read the alignment from the settings when they draw.
    ListView1->viewport()->update();
    ListViewSel1->viewport()->update();
}

void TForm1::reportError(const QString &text) const
{
    if (m_env.messages)
        m_env.messages->showError(text);
}

std::optional<QString> TForm1::selectedCaption(int row) const
{
    if (!SelectedFonts || row < 0 || row >= SelectedFonts->Count())
        return std::nullopt;
    return SelectedFonts->Items(row)->FontFamily();
}

void TForm1::closeEvent(QCloseEvent *event)
{
    if (m_closed || FormClose())
        event->accept();
    else
        event->ignore();
}

void TForm1::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (!m_afterConstructionDone) {
        m_afterConstructionDone = true;
        AfterConstruction();
    }
}
