/*
 * Builds and runs a list of families for the pages derived from it. A derived page calls
 * buildList() first, since the other methods use the list, model and status bar it creates. From
 * then on the context's signals drive the page: new settings restyle the list, a new size also
 * returns it to the first row, and changed samples or damage redraw it. In the other direction,
 * selection and typed characters reach the derived page through rowChosen() and listKeyPress().
 */
#include "lists/fontlistpage.h"

#include "context/fontcontext.h"
#include "lists/fontlistview.h"
#include "lists/samplecelldelegate.h"
#include "pageframe/installcommands.h"
#include "pageframe/statusbar.h"
#include "platform/colorvalue.h"
#include "platform/fonttable.h"

#include <QAction>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLayout>
#include <QShortcut>

FontListPage::FontListPage(FontContext &context, const QString &sheetName, QToolBar *toolBar,
                           InstallCommands &installCommands, QObject *parent)
    : Page(parent), m_context(context), m_installCommands(installCommands),
      m_sheet(newSheet(sheetName)), m_toolBar(toolBar)
{
}

// Null until buildList() has run.
QWidget *FontListPage::mainControl() const
{
    return m_list;
}

void FontListPage::buildList(const QString &listName, const QString &statusName,
                             FontListModel::CaptionSource caption, QMenu *menu,
                             const QString &accessibleName)
{
    // The model belongs to the sheet, and the caption source decides which family each row stands
    // for. Samples are looked up at the moment a cell is asked for, so none can go stale here.
    m_model = new FontListModel(
        std::move(caption), [this](const QString &family) { return m_context.sampleFor(family); },
        m_sheet);
    m_list = new FontListView(listName, m_model, menu);
    m_list->setAccessibleName(accessibleName);
    // The Font column keeps the width the user gave it, from one run to the next.
    const QString widthKey = QStringLiteral("lists/%1/fontColumnWidth").arg(listName);
    QHeaderView *header = m_list->horizontalHeader();
    // The program's settings are read after the pages are made, and then announced.
    connect(&m_context, &FontContext::settingsChanged, header, [this, header, widthKey] {
        // Without a stored width the column gets 200 pixels. A stored one is held between the
        // header's minimum, which FontListView sets to 50, and 2000: 10 becomes 50, and 5000
        // becomes 2000.
        header->resizeSection(0, qBound(header->minimumSectionSize(),
                                        m_context.programSettings().intValue(widthKey, 200), 2000));
    });
    // Connected only after the view's constructor has set its starting width, so that width does
    // not overwrite the stored one. Column 1 is left out because it stretches with the window and
    // its width is no choice of the user.
    connect(header, &QHeaderView::sectionResized, this,
            [this, widthKey](int section, int, int width) {
                if (section == 0)
                    m_context.programSettings().setIntValue(widthKey, width);
            });
    // The delegate gets functions instead of values, so it needs no notice when the style, size or
    // colours change.
    m_list->setItemDelegate(new SampleCellDelegate(
        [this](const QString &family) {
            return m_context.fontTable().face(family, m_context.settings().FontStyle,
                                              m_context.settings().FontSize);
        },
        [this] {
            const ::Settings &settings = m_context.settings();
            return SampleCellDelegate::Appearance{colorFromValue(settings.TextColor),
                                                  colorFromValue(settings.BackgroundColor),
                                                  settings.TextAlignment};
        },
        m_context.fontHealth(), m_list));
    m_model->setDamageSource(
        [this](const QString &family) { return m_context.fontHealth().isFamilyDamaged(family); });
    // A family found damaged is marked at once.
    connect(&m_context, &FontContext::fontHealthChanged, this, [this] {
        m_model->refreshAll();
        m_list->viewport()->update();
    });
    m_status = new StatusBar(
        statusName, {{80, Qt::AlignHCenter}, {50, Qt::AlignHCenter}, {150, Qt::AlignLeft}});
    m_sheet->layout()->addWidget(m_list);
    m_sheet->layout()->addWidget(m_status);
    // The filter sees key presses before the table does, so a derived page can take typed
    // characters that would otherwise start the table's own keyboard search.
    m_list->installEventFilter(this);

    connect(m_list->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this](const QItemSelection &selected) {
                const QModelIndexList rows = m_list->selectionModel()->selectedRows();
                // A change that only deselects, as when the chosen row is removed, brings an empty
                // `selected` and is not reported as a choice.
                if (!selected.isEmpty() && rows.size() == 1)
                    rowChosen(rows.first().row());
            });
    connect(&m_context, &FontContext::settingsChanged, this, &FontListPage::applySettings);
    // The row count and selection are brought up to date first, and the new font and row height
    // then apply to the final rows.
    connect(&m_context, &FontContext::fontSizeChanged, this, [this] {
        showFirstRow();
        applySettings();
    });
    // The samples show the text and style of the moment, on whichever page it was chosen.
    connect(&m_context, &FontContext::sampleTextChanged, this, &FontListPage::repaint);
}

void FontListPage::connectUninstall(QAction *menuItem)
{
    const auto uninstall = [this] {
        const QModelIndexList rows = m_list->selectionModel()->selectedRows();
        if (rows.isEmpty())
            return;
        // The install commands act on the context's current family, so the chosen row's family has
        // to become current before they are called.
        m_context.setCurrentFontName(
            m_model->index(rows.first().row(), 0).data(FontListModel::FamilyRole).toString());
        m_installCommands.uninstallCurrentFamily();
    };
    connect(menuItem, &QAction::triggered, this, uninstall);
    addListKey(QKeySequence(Qt::Key_Delete), uninstall);
}

void FontListPage::addListKey(const QKeySequence &key, const std::function<void()> &handler)
{
    auto *shortcut = new QShortcut(key, m_list);
    // With this context the key works only while the list itself has the focus, so Delete pressed
    // in another field of the window keeps its usual meaning there.
    shortcut->setContext(Qt::WidgetShortcut);
    connect(shortcut, &QShortcut::activated, this, handler);
}

void FontListPage::showFirstRow()
{
    // The count must be set before the selection, because selectRow() ignores a row the model does
    // not have. With no families the list ends up empty and nothing is selected.
    m_model->setRowCount(familyCount());
    selectRow(m_list, 0);
}

void FontListPage::applySettings()
{
    QFont font = m_list->font();
    // Qt accepts only point sizes above 0, so a setting of 0 is raised to 1.
    font.setPointSize(qMax(1, int(m_context.settings().FontSize)));
    m_list->setFont(font);
    // Rows take their height from the list's own font, so the sample grows with it.
    m_list->verticalHeader()->setDefaultSectionSize(QFontMetrics(font).height() + 6);
    // The sample cells read the colours and the alignment from the settings when they draw; the
    // samples themselves may change with the options.
    m_model->refreshAll();
    m_list->viewport()->update();
    // Panels count from 0, so this is the middle one of the three made in buildList().
    m_status->setPanelText(1, tr("Size ") + QString::number(m_context.settings().FontSize));
}

bool FontListPage::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_list || event->type() != QEvent::KeyPress)
        return Page::eventFilter(watched, event);
    // Arrows and other keys that type nothing give no character; the result is then false and the
    // table handles them as usual. True ends the event here.
    const std::optional<QChar> typed = typedCharacter(static_cast<QKeyEvent *>(event));
    return typed && listKeyPress(*typed);
}
