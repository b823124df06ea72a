#pragma once

#include "lists/fontlistmodel.h"
#include "pageframe/page.h"

#include <functional>

class FontContext;
class InstallCommands;
class QAction;
class QMenu;
class QTableView;
class StatusBar;

// What the Installed and the Selected page share: a list of families drawn in their own faces
// with the sample text, its status bar (count, size, family), the size and alignment of its
// samples, the commands that show the current family on another page, and uninstalling the
// family of the chosen row.
class FontListPage : public Page
{
    Q_OBJECT
public:
    QWidget *sheet() const override { return m_sheet; }
    QToolBar *toolBar() const override { return m_toolBar; }
    QWidget *mainControl() const override;
    void repaint() override { m_model->refreshAll(); }

    void CharMapAllClick() { emit openRequested(PageCharMap); }
    void CharactersAllClick() { emit openRequested(PageCharacters); }
    void InfoAllClick() { emit openRequested(PageInfo); }

protected:
    // The page's sheet is `sheetName`; uninstalling goes through `installCommands`.
    FontListPage(FontContext &context, const QString &sheetName, QToolBar *toolBar,
                 InstallCommands &installCommands, QObject *parent);

    // The list `listName` over the status bar `statusName`; each row shows the family `caption`
    // gives it.
    void buildList(const QString &listName, const QString &statusName,
                   FontListModel::CaptionSource caption, QMenu *menu,
                   const QString &accessibleName);
    // The menu's "Uninstall" item and the Del key uninstall the family of the chosen row.
    void connectUninstall(QAction *menuItem);
    // A key of the list's menu, handled while the list has the focus.
    void addListKey(const QKeySequence &key, const std::function<void()> &handler);
    // The number of families the list shows.
    virtual int familyCount() const = 0;
    // A character typed in the list; true when it was taken.
    virtual bool listKeyPress(QChar key) = 0;
    // The row the user chose, however that came about.
    virtual void rowChosen(int row) = 0;
    // The list takes the number of its families and goes back to its first row, as after a new
    // size of its samples.
    void showFirstRow();
    bool eventFilter(QObject *watched, QEvent *event) override;

    FontContext &m_context;
    InstallCommands &m_installCommands;
    QWidget *m_sheet = nullptr;
    QToolBar *m_toolBar = nullptr;
    QTableView *m_list = nullptr;
    FontListModel *m_model = nullptr;
    StatusBar *m_status = nullptr;

private:
    // The sample size and alignment of the settings.
    void applySettings();
};
