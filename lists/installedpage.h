#pragma once

#include "lists/fontlistpage.h"

class HtmlExport;
class InstalledFilter;
class QAction;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QuickSearch;
class TProgressForm;
class ToolBands;

// The Installed page: every installed family in its own face with the sample text, the band
// of the two list pages (sample size, style, text, options, the HTML table), adding a family to
// the selected ones, the quick search, and the filters over the families.
class InstalledPage : public FontListPage
{
    Q_OBJECT
public:
    InstalledPage(FontContext &context, ToolBands &bands, InstallCommands &installCommands,
                  QObject *parent = nullptr);

    QString caption() const override { return tr("Installed"); }
    void chosen() override;
    QList<QMenu *> menus() const override { return {PopupMenuAll}; }

    // The window that shows the HTML export's progress.
    void setProgressForm(TProgressForm *form);

    void ListView1SelectItem(int row);
    void SelectFont();
    void ToolButtonIncSize1Click() { FontReSize(2); }
    void ToolButtonDecSize1Click() { FontReSize(-2); }
    void FontReSize(qint8 step);
    void ZoomAllClick() { emit openRequested(PageScal); }
    void AddtoselectedAllClick();
    void PopupMenuAllPopup();
    // Marks the current row again, after the options changed.
    void WinVisibleExecute();
    void SearchDialogExecute();

    QWidget *TabSheetAll = nullptr;
    QToolBar *ToolBar1 = nullptr;
    QComboBox *ComboBox1 = nullptr;
    QTableView *ListView1 = nullptr;
    FontListModel *ListView1Data = nullptr;
    StatusBar *StatusBarAll = nullptr;
    QMenu *PopupMenuAll = nullptr;
    QAction *AddtoselectedAll = nullptr, *SearchDialog = nullptr, *WinVisible = nullptr;
    QGroupBox *GroupBoxSearchAll = nullptr;
    QLineEdit *Edit1 = nullptr;
    QAction *incSizeAction() const { return m_incSizeAction; }
    QAction *decSizeAction() const { return m_decSizeAction; }
    QAction *htmlTableAction() const { return m_htmlTableAction; }

    QuickSearch *quickSearch() const { return m_quickSearch; }
    HtmlExport *htmlExport() const { return m_htmlExport; }
    InstalledFilter *installedFilter() const { return m_installedFilter; }

protected:
    int familyCount() const override;
    bool listKeyPress(QChar key) override;
    void rowChosen(int row) override { ListView1SelectItem(row); }

private:
    void showFamilies();
    // The rows shown are others now: the current family's row is chosen when it is among them,
    // otherwise the first row.
    void showFilteredRows();
    void showQuantity();
    QuickSearch *m_quickSearch = nullptr;
    HtmlExport *m_htmlExport = nullptr;
    InstalledFilter *m_installedFilter = nullptr;
    QAction *m_incSizeAction = nullptr;
    QAction *m_decSizeAction = nullptr;
    QAction *m_htmlTableAction = nullptr;
};
