// The table view both font lists are made of.
#include "app/mainwindow.h"

#include "app/fontcontext.h"

#include "lists/fontlistmodel.h"
#include "lists/samplecelldelegate.h"
#include "platform/colorvalue.h"
#include "platform/fonttable.h"

#include <QHeaderView>
#include <QMenu>
#include <QTableView>

namespace {
// A list of whole rows: Home and End go to the first and the last row, as in any list. The
// table's own Home and End would move along the row, and so leave the same row chosen.
class FontListView : public QTableView
{
protected:
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override
    {
        if (action == MoveHome || action == MoveEnd)
            modifiers |= Qt::ControlModifier;
        return QTableView::moveCursor(action, modifiers);
    }
};
} // namespace

QTableView *TForm1::createFontList(const QString &name, FontListModel *model, QMenu *menu)
{
    auto *list = new FontListView;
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
            return m_context->fontTable().sampleFont(family, m_context->settings().FontStyle,
                                                     m_context->settings().FontSize);
        },
        [this] {
            return SampleCellDelegate::Appearance{
                colorFromValue(m_context->settings().TextColor),
                colorFromValue(m_context->settings().BackgroundColor),
                m_context->settings().TextAlignment};
        },
        list);
    list->setItemDelegate(delegate);
    return list;
}
