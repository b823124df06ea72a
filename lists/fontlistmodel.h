#pragma once

#include <QAbstractTableModel>

#include <functional>
#include <optional>

// The rows of a font list: the model holds only a row count and asks for each row's family
// name when the view needs it. Column 0 is the family, column 1 the sample the row draws.
class FontListModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    // Every cell of a row answers this role with the row's family.
    static constexpr int FamilyRole = Qt::UserRole + 1;

    // The family of a row, or nothing for a row the source no longer has.
    using CaptionSource = std::function<std::optional<QString>(int row)>;
    // The sample a family's row draws.
    using TextSource = std::function<QString(const QString &family)>;

    // Whether a family has a damaged face: its row is marked.
    using DamageSource = std::function<bool(const QString &family)>;

    FontListModel(CaptionSource caption, TextSource sampleText, QObject *parent = nullptr);
    void setDamageSource(DamageSource damaged) { m_damaged = std::move(damaged); }

    // Sets the number of rows; rows are added or taken away at the end, so the selection of
    // the remaining rows stays.
    void setRowCount(int rows);
    // Sets the number of rows when all of them may be other families now; the selection goes.
    void resetRows(int rows);
    // Tells the views that every row may show something else now.
    void refreshAll();

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

private:
    CaptionSource m_caption;
    TextSource m_sampleText;
    DamageSource m_damaged;
    int m_rows = 0;
};
