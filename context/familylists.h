#pragma once

#include <QList>
#include <QObject>
#include <QStringList>

#include <memory>
#include <optional>

class FontTable;
class TFontSelectedCol;

// The two lists of families, installed and selected: the rows of the installed list a filter
// keeps, the selected families, the current family and its row in each list, and stepping from
// family to family through the current list.
class FamilyLists : public QObject
{
    Q_OBJECT
public:
    explicit FamilyLists(FontTable &table, QObject *parent = nullptr);
    ~FamilyLists() override;

    // The selected families.
    TFontSelectedCol &selectedFonts() const { return *m_selectedFonts; }
    std::optional<QString> selectedCaption(int row) const;
    bool IsInSelectedList() const;
    void addSelectedFamily(const QString &family);
    // Appends every family, with one change signal (the list read from its file).
    void addSelectedFamilies(const QStringList &families);
    void removeSelectedFamily(int index);

    // The rows the Installed page shows: every family, or those a filter kept (indexes into the
    // installed list, ascending). The current family's index stays an index into the whole
    // list; stepping from family to family and the HTML table go through the rows shown.
    void setInstalledFilterRows(std::optional<QList<int>> rows);
    bool isInstalledListFiltered() const { return m_installedRows.has_value(); }
    int installedRowCount() const;
    // The index into the whole list of a row shown, or -1.
    int installedFamilyIndex(int row) const;
    // The row that shows the family at `index` of the whole list, or -1 when it is not shown.
    int installedRowOf(int index) const;
    // The families shown, in their order.
    const QStringList &installedFamilies() const;

    // The current family, and its row in each list.
    const QString &currentFontName() const { return m_currentFontName; }
    void setCurrentFontName(const QString &family);
    bool currentListIsAll() const { return m_currentListIsAll; }
    void setCurrentListIsAll(bool all);
    int currentFontIndex() const { return m_currentFontIndex; }
    void setCurrentFontIndex(int row) { m_currentFontIndex = row; }
    int currentSelectedIndex() const { return m_currentSelectedIndex; }
    void setCurrentSelectedIndex(int row) { m_currentSelectedIndex = row; }
    // Keeps the installed row inside the list, which may have shrunk since it was chosen.
    void clampCurrentFontIndex();
    // Moves the current family one entry back (-1) or on (+1) in the current list; false at
    // either end.
    bool stepCurrentFont(int step);
    // The families of the current list, in list order.
    QStringList currentListFamilies() const;

signals:
    void selectedFontsChanged();
    void currentFamilyChanged();
    void currentListChanged();

private:
    FontTable &m_table;
    std::unique_ptr<TFontSelectedCol> m_selectedFonts;
    std::optional<QList<int>> m_installedRows;
    QStringList m_installedFamilies; // the families of m_installedRows
    QString m_currentFontName;
    int m_currentFontIndex = 0;
    int m_currentSelectedIndex = 0;
    bool m_currentListIsAll = true;
};
