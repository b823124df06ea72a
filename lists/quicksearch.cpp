#include "lists/quicksearch.h"

#include "context/fontcontext.h"
#include "fontmodel/prefixsearch.h"
#include "lists/fontlistview.h"
#include "platform/fonttable.h"

#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStyle>
#include <QTableView>

QuickSearch::QuickSearch(FontContext &context, QTableView *list, QWidget *sheet)
    : QObject(sheet), m_context(context), m_list(list)
{
    GroupBoxSearchAll = new QGroupBox(tr("Search"), sheet);
    GroupBoxSearchAll->setObjectName(QStringLiteral("GroupBoxSearchAll"));
    GroupBoxSearchAll->setGeometry(120, 72, 185, 65);
    GroupBoxSearchAll->setAutoFillBackground(true);
    Edit1 = new QLineEdit(GroupBoxSearchAll);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setGeometry(16, 22, 153, 21);
    GroupBoxSearchAll->hide();
    connect(Edit1, &QLineEdit::textChanged, this, &QuickSearch::Edit1Change);
    Edit1->installEventFilter(this);
}

void QuickSearch::open()
{
    // The box keeps its place from the edge the list starts at: the right one in a
    // right-to-left language.
    QWidget *sheet = GroupBoxSearchAll->parentWidget();
    GroupBoxSearchAll->setGeometry(
        QStyle::visualRect(sheet->layoutDirection(), sheet->rect(), QRect(120, 72, 185, 65)));
    GroupBoxSearchAll->show();
    GroupBoxSearchAll->raise();
    Edit1->setFocus();
    Edit1->clear();
}

void QuickSearch::SearchDialogExecute()
{
    open();
}

bool QuickSearch::ListView1KeyPress(QChar key)
{
    // Printable characters and Backspace and Enter start a search; Esc and Del (which the X
    // server sends as the character 0x7F) do not.
    if (!key.isPrint() && key != QChar(8) && key != QChar(13))
        return false;
    open();
    Edit1->setText(QString(key));
    Edit1->setCursorPosition(1);
    return true;
}

void QuickSearch::Edit1Change()
{
    const QString text = Edit1->text();
    if (text.isEmpty())
        return;
    const int row = ListView1DataFind(text, 0);
    if (row >= 0)
        selectRow(m_list, row);
    const QModelIndexList selected = m_list->selectionModel()->selectedRows();
    if (!selected.isEmpty())
        m_list->scrollTo(selected.first(), QAbstractItemView::EnsureVisible);
}

bool QuickSearch::Edit1KeyPress(QChar key)
{
    if (key != QChar(27))
        return false;
    GroupBoxSearchAll->hide();
    return true;
}

void QuickSearch::Edit1Exit()
{
    GroupBoxSearchAll->hide();
}

int QuickSearch::ListView1DataFind(const QString &findString, int startIndex)
{
    // The rows shown: a filtered list is searched as it stands.
    return findFamilyByPrefix(m_context.lists().installedFamilies(), findString, startIndex);
}

bool QuickSearch::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != Edit1)
        return QObject::eventFilter(watched, event);
    if (event->type() == QEvent::FocusOut) {
        // A menu or another window taking the keyboard for a while leaves the box open.
        const auto reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason)
            Edit1Exit();
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return false;
    const std::optional<QChar> typed = typedCharacter(static_cast<QKeyEvent *>(event));
    return typed && Edit1KeyPress(*typed);
}
