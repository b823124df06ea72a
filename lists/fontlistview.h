#pragma once

#include <QTableView>

#include <optional>

class FontListModel;
class QKeyEvent;
class QMenu;

// A list of families, one whole row each, with `menu` as its context menu. Home and End go to
// the first and the last row, as in any list; the table's own would move along the row, and so
// leave the same row chosen.
class FontListView : public QTableView
{
    Q_OBJECT
public:
    FontListView(const QString &name, FontListModel *model, QMenu *menu);

protected:
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
};

// Selects a row of a list from the program; the list's selection handler runs as for a click.
// A row beyond the list selects nothing.
void selectRow(QTableView *list, int row);

// The character a key press types, when the lists' keys take it: none for a key without text,
// with Ctrl or Alt, or Tab.
std::optional<QChar> typedCharacter(const QKeyEvent *key);
