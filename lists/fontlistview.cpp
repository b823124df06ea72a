/*
 * Sets up a read-only table that behaves like a plain list, and holds two helpers for the code
 * that drives such lists. selectRow() goes through the selection model, so the handlers connected
 * there run, while typedCharacter() sorts typed text from commands and navigation.
 */
#include "lists/fontlistview.h"

#include "lists/fontlistmodel.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>

FontListView::FontListView(const QString &name, FontListModel *model, QMenu *menu)
{
    setObjectName(name);
    setModel(model);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setShowGrid(true);
    setFrameShape(QFrame::NoFrame);
    setWordWrap(false);
    // Tab leaves the list for the next control instead of walking through its cells.
    setTabKeyNavigation(false);
    verticalHeader()->hide();
    // Rows cannot be dragged taller; their height follows the default section size alone.
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    QHeaderView *header = horizontalHeader();
    header->setSectionsClickable(false);
    header->setHighlightSections(false);
    header->setMinimumSectionSize(50);
    header->resizeSection(0, 200);
    header->setStretchLastSection(true);
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setContextMenuPolicy(Qt::CustomContextMenu);
    // A scroll area reports this position relative to its viewport, so the viewport does the
    // mapping.
    connect(this, &QWidget::customContextMenuRequested, menu,
            [this, menu](const QPoint &pos) { menu->popup(viewport()->mapToGlobal(pos)); });
}

QModelIndex FontListView::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers)
{
    // With Ctrl, QTableView takes Home and End to the first and last row.
    if (action == MoveHome || action == MoveEnd)
        modifiers |= Qt::ControlModifier;
    return QTableView::moveCursor(action, modifiers);
}

void selectRow(QTableView *list, int row)
{
    // This also covers an empty list, where even row 0 does not exist.
    if (row < 0 || row >= list->model()->rowCount())
        return;
    const QModelIndex index = list->model()->index(row, 0);
    list->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect |
                                                       QItemSelectionModel::Rows);
}

std::optional<QChar> typedCharacter(const QKeyEvent *key)
{
    const QString text = key->text();
    // Tab does carry text, a tab character, so it needs a test of its own.
    if (text.isEmpty() || key->modifiers() & (Qt::ControlModifier | Qt::AltModifier) ||
        key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab)
        return std::nullopt;
    return text.at(0);
}
