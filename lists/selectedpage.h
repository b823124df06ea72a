#pragma once

#include "lists/fontlistpage.h"

#include <QList>

class QAction;

// The Selected page: the families the user chose, in the order chosen, kept in "Selected.cfg".
class SelectedPage : public FontListPage
{
    Q_OBJECT
public:
    // The page shows the installed list's band.
    SelectedPage(FontContext &context, QToolBar *toolBar, InstallCommands &installCommands,
                 QObject *parent = nullptr);

    QString caption() const override { return tr("Selected"); }
    quint8 Settings::*flag() const override { return &Settings::ShowSelectedTab; }
    QString menuItemName() const override { return QStringLiteral("Selectedlist1"); }
    QString menuItemCaption() const override { return tr("Selected List"); }
    void chosen() override;
    QList<QMenu *> menus() const override { return {PopupMenuSel}; }

    void ListViewSel1SelectItem(int row);
    void SelectFontSel();
    void ZoomSelClick() { emit openRequested(PageScal); }
    void DeselectClick();
    void PopupMenuSelPopup();

    QWidget *TabSheetSel = nullptr;
    QTableView *ListViewSel1 = nullptr;
    FontListModel *ListViewSel1Data = nullptr;
    StatusBar *StatusBarSel = nullptr;
    QMenu *PopupMenuSel = nullptr;
    QAction *Deselect = nullptr;

protected:
    int familyCount() const override;
    bool listKeyPress(QChar key) override;
    void rowChosen(int row) override { ListViewSel1SelectItem(row); }

private:
    // Removes the entry at the current row and brings the list up to date.
    void removeSelectedEntry();
    void showNoSelectedFonts();
    void showCount();
    // A family that is no longer installed leaves the list, one per font change.
    void dropMissingFamily();

    // The commands that need an entry to act on.
    QList<QAction *> m_selectedEntryCommands;
};
