#pragma once

#include <QObject>

class FontContext;
class QGroupBox;
class QLineEdit;
class QTableView;

// The quick search of the installed list: a small box over the list, opened by a character
// typed in the list, that chooses the first family beginning with what is typed in it. It
// closes on Esc and when it loses the keyboard.
class QuickSearch : public QObject
{
    Q_OBJECT
public:
    QuickSearch(FontContext &context, QTableView *list, QWidget *sheet);

    // Opens the box, empty.
    void SearchDialogExecute();
    // A character typed in the list; true when it was taken for the search.
    bool ListView1KeyPress(QChar key);
    void Edit1Change();
    // A character typed in the box; true when it was swallowed.
    bool Edit1KeyPress(QChar key);
    void Edit1Exit();
    int ListView1DataFind(const QString &findString, int startIndex);

    QGroupBox *GroupBoxSearchAll = nullptr;
    QLineEdit *Edit1 = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void open();

    FontContext &m_context;
    QTableView *m_list;
};
