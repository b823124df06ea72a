// The character map page.
#include "app/mainwindow.h"

#include "app/toolbands.h"

#include "app/fontcontext.h"

#include "app/colorvalue.h"
#include "platform/fonttable.h"
#include "platform/messageboxes.h"
#include "views/charmapgeometry.h"
#include "views/charmaptexts.h"
#include "views/codepage1252.h"
#include "widgets/pagecontrol.h"
#include "widgets/statusbar.h"

#include <QAccessible>
#include <QAction>
#include <QActionGroup>
#include <QLayout>
#include <QMenu>
#include <QTextCursor>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>

void TForm1::buildCharMapPage()
{
    PopupMenuNum = ToolBands::newMenu(this, QStringLiteral("PopupMenuNum"));
    auto *numbering = new QActionGroup(PopupMenuNum);
    const std::pair<const char *, void (TForm1::*)()> numberingItems[] = {
        {"Off", &TForm1::Off1Click},
        {"Character", &TForm1::Character1Click},
        {"Decimal", &TForm1::Decimal1Click},
        {"Hexadecimal", &TForm1::Hexadecimal1Click}};
    for (const auto &[caption, handler] : numberingItems) {
        const QString text = QLatin1String(caption);
        QAction *item = ToolBands::addMenuItem(PopupMenuNum, text + QLatin1Char('1'), text);
        item->setCheckable(true);
        numbering->addAction(item);
        connect(item, &QAction::triggered, this, handler);
        m_numberingItems << item;
    }

    ToolBar2 = m_bands->addToolBand(2);
    m_bands->addStyleButtons(ToolBar2, QStringLiteral("2"));
    QToolButton *number =
        m_bands->addButton(ToolBar2, QStringLiteral("ToolButtonNumber2"),
                           QStringLiteral("Numeration"), QStringLiteral("format-list-numbered"));
    number->setMenu(PopupMenuNum);
    number->setPopupMode(QToolButton::MenuButtonPopup);
    number->setFixedSize(52, 38);
    connect(number, &QToolButton::clicked, this, &TForm1::ToolButtonNumber2Click);
    m_bands->addOptionsButton(ToolBar2, QStringLiteral("2"));
    connect(m_bands->addButton(ToolBar2, QStringLiteral("ToolButtonCopyChar"),
                               QStringLiteral("Copy"), QStringLiteral("edit-copy")),
            &QToolButton::clicked, this, &TForm1::ToolButtonCopyCharClick);
    connect(m_bands->addButton(ToolBar2, QStringLiteral("ToolButtonPreviousFont2"),
                               QStringLiteral("Previous font"), QStringLiteral("go-previous")),
            &QToolButton::clicked, this, &TForm1::ToolButtonPreviousFont2Click);
    connect(m_bands->addButton(ToolBar2, QStringLiteral("ToolButtonNextFont2"),
                               QStringLiteral("Next font"), QStringLiteral("go-next")),
            &QToolButton::clicked, this, &TForm1::ToolButtonNextFont2Click);

    TabSheetCharMap = Page::newSheet(QStringLiteral("TabSheetCharMap"));
    PaintBox1 = new CharMapBox;
    PaintBox1->setAccessibleName(QStringLiteral("Character map"));
    connect(PaintBox1, &CharMapBox::paintRequested, this, &TForm1::PaintBox1Paint);
    connect(PaintBox1, &CharMapBox::mouseDown, this, &TForm1::PaintBox1MouseDown);
    RichEdit1 = new QTextEdit(TabSheetCharMap);
    RichEdit1->setObjectName(QStringLiteral("RichEdit1"));
    RichEdit1->setGeometry(24, 24, 1, 1);
    RichEdit1->lower();
    RichEdit1->setFocusPolicy(Qt::NoFocus); // only the copy goes through it
    // The key panel holds the longest key text in the window's own font.
    const int keyWidth =
        qMax(80, fontMetrics().horizontalAdvance(QStringLiteral(" Key: Alt+0000")) + 12);
    StatusBarCharMap =
        new StatusBar(QStringLiteral("StatusBarCharMap"),
                      {{75, Qt::AlignLeft}, {keyWidth, Qt::AlignLeft}, {50, Qt::AlignLeft}});
    TabSheetCharMap->layout()->addWidget(PaintBox1);
    TabSheetCharMap->layout()->addWidget(StatusBarCharMap);

    auto *page = new PageEntry(this);
    page->sheetWidget = TabSheetCharMap;
    page->tabCaption = QStringLiteral("CharMap");
    page->band = ToolBar2;
    page->control = PaintBox1;
    page->settingsFlag = &Settings::ShowCharMapTab;
    page->menuName = QStringLiteral("CharMap1");
    page->menuCaption = QStringLiteral("CharMap");
    page->onShown = [this] { TabSheetCharMapShow(); };
    page->onChosen = [this] { CharMapAllClick(); };
    page->onRepaint = [this] { PaintBox1->repaintMap(); };
    addPage(page);
}

void TForm1::TabSheetCharMapShow() {}

void TForm1::CharMapAllClick()
{
    PageControl1->setActivePage(PageCharMap);
    focusPage(PageCharMap);
}

void TForm1::showCharMapKey()
{
    const QString keys = charMapKeyText(m_context->settings().SelectedChar);
    StatusBarCharMap->setPanelText(1, keys);
    // A screen reader announces the chosen character with the keys that type it.
    const QString description =
        m_context->settings().SelectedChar > 0 && m_context->settings().SelectedChar <= 255
            ? stringFromCodePage1252(quint8(m_context->settings().SelectedChar)) +
                  QLatin1Char(',') + keys
            : QString();
    if (PaintBox1->accessibleDescription() != description) {
        PaintBox1->setAccessibleDescription(description);
        QAccessibleEvent changed(PaintBox1, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&changed);
    }
}

CharMapState TForm1::charMapState() const
{
    CharMapState state;
    state.size = PaintBox1->size();
    // At the lists' size, whose fonts the table already holds.
    state.face = m_context->fontTable().sampleFont(m_context->currentFontName(),
                                                   m_context->settings().FontStyle,
                                                   m_context->settings().FontSize);
    state.regularFace = m_context->fontTable().sampleFont(m_context->currentFontName(), 0,
                                                          m_context->settings().FontSize);
    state.FontStyle = m_context->settings().FontStyle;
    state.TextColor = m_context->settings().TextColor;
    state.BackgroundColor = m_context->settings().BackgroundColor;
    state.CharNumbering = m_context->settings().CharNumbering;
    state.SelectedChar = m_context->settings().SelectedChar;
    return state;
}

void TForm1::PaintBox1Paint(QPainter &canvas)
{
    PaintBox1->mapPainter().paint(canvas, charMapState());
    showCharMapKey();
    StatusBarCharMap->setPanelText(2, charMapFamilyText(m_context->currentFontName()));
}

void TForm1::PaintBox1MouseDown(Qt::MouseButton button, int x, int y)
{
    if (button == Qt::RightButton) {
        m_context->settings().SelectedChar = -1;
        PaintBox1->repaintMap();
        showCharMapKey();
        return;
    }
    // A press that hits no cell leaves the box showing the background alone until its next
    // paint.
    PaintBox1->fillBackground(colorFromValue(m_context->settings().BackgroundColor));
    m_context->settings().SelectedChar = 0;
    if (const int code = CharMapGeometry(PaintBox1->size()).codeAt(qreal(x), qreal(y))) {
        m_context->settings().SelectedChar = qint16(code);
        PaintBox1->repaintMap();
    }
    showCharMapKey();
}

void TForm1::setCharNumbering(quint8 mode)
{
    m_context->settings().CharNumbering = mode;
    if (mode < m_numberingItems.size())
        m_numberingItems.at(mode)->setChecked(true);
    PaintBox1->repaintMap();
}

void TForm1::Off1Click()
{
    setCharNumbering(CharNumberingMode::Off);
}

void TForm1::Character1Click()
{
    setCharNumbering(CharNumberingMode::Character);
}

void TForm1::Decimal1Click()
{
    setCharNumbering(CharNumberingMode::Decimal);
}

void TForm1::Hexadecimal1Click()
{
    setCharNumbering(CharNumberingMode::Hexadecimal);
}

void TForm1::ToolButtonNumber2Click()
{
    setCharNumbering(nextCharNumbering(m_context->settings().CharNumbering));
}

void TForm1::ToolButtonCopyCharClick()
{
    // Code 0 is what a press beside every cell leaves: no character was chosen either.
    if (m_context->settings().SelectedChar == -1 || m_context->settings().SelectedChar == 0) {
        reportInformation(
            QStringLiteral("Previously it is necessary to select the character.\r"
                           "Press the left mouse button on the necessary character."));
        return;
    }
    // The page's hidden text box copies the character as formatted text in the family and as
    // plain text.
    QTextCharFormat format;
    format.setFontFamilies(QStringList{m_context->currentFontName()});
    format.setFontPointSize(14);
    format.setForeground(QColor(Qt::black));
    RichEdit1->clear();
    RichEdit1->setFocus();
    QTextCursor cursor = RichEdit1->textCursor();
    const int start = cursor.position();
    cursor.insertText(stringFromCodePage1252(quint8(m_context->settings().SelectedChar & 0xFF)),
                      format);
    cursor.setPosition(start, QTextCursor::KeepAnchor);
    RichEdit1->setTextCursor(cursor);
    RichEdit1->copy();
    cursor.clearSelection();
    RichEdit1->setTextCursor(cursor);
}

void TForm1::ToolButtonPreviousFont2Click()
{
    if (m_context->stepCurrentFont(-1))
        PaintBox1->repaintMap();
}

void TForm1::ToolButtonNextFont2Click()
{
    if (m_context->stepCurrentFont(1))
        PaintBox1->repaintMap();
}
