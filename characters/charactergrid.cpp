/*
 * Lays characters out as a wrapped, scrolling grid of equal cells, one per model row. To draw a
 * cell, the delegate asks the model for the code and its presence, and the grid for the raw face
 * and the guard's verdict. Setting a face or guard stores it and repaints the viewport. Moves of
 * the current cell leave through currentRowChanged; Return, Enter, the copy shortcut and a double
 * click leave through copyRequested.
 */
#include "characters/charactergrid.h"

#include "characters/characterlistmodel.h"

#include <QGlyphRun>
#include <QKeyEvent>
#include <QPainter>
#include <QStyledItemDelegate>

namespace {
// Shared by setFace and mayDraw, so the guard judges the size that is painted.
constexpr int GlyphPixels = 28;
const QSize CellSize(48, 48);

// Draws a cell: the glyph of the family's face, or the code point of a character it lacks.
class CharacterCellDelegate : public QStyledItemDelegate
{
public:
    explicit CharacterCellDelegate(CharacterGrid *grid) : QStyledItemDelegate(grid), m_grid(grid) {}

    QSize sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const override
    {
        return CellSize;
    }

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override
    {
        // drawRect's outline reaches one pixel past the rectangle's size, so a 48-pixel item gets
        // a 47-pixel cell to keep its border inside.
        const QRect cell = option.rect.adjusted(0, 0, -1, -1);
        const bool chosen = option.state & QStyle::State_Selected;
        const QPalette &palette = option.palette;
        // Straight from the model: a paint asks every visible cell.
        const CharacterListModel &model = *m_grid->characters();
        const bool present = model.isPresent(index.row());
        painter->fillRect(cell, chosen    ? palette.color(QPalette::Highlight)
                                : present ? palette.color(QPalette::Base)
                                          : palette.color(QPalette::Window));
        painter->setPen(palette.color(QPalette::Mid));
        painter->drawRect(cell);
        const QColor ink =
            chosen ? palette.color(QPalette::HighlightedText) : palette.color(QPalette::Text);
        const char32_t code = model.codeAt(index.row());
        const QRawFont &face = m_grid->rawFace();
        if (present && face.isValid()) {
            const QString text = QString::fromUcs4(&code, 1);
            const QList<quint32> glyphs = face.glyphIndexesForString(text);
            // Without a single real glyph the cell keeps its background and border but shows no
            // code, unlike one the guard refuses.
            if (glyphs.size() != 1 || glyphs.first() == 0)
                return;
            if (!m_grid->mayDraw(text)) {
                drawCode(painter, option, cell, code, chosen ? ink : dimmed(palette));
                return;
            }
            QGlyphRun run;
            run.setRawFont(face);
            run.setGlyphIndexes(glyphs);
            run.setPositions({QPointF(0, 0)});
            const qreal advance = face.advancesForGlyphIndexes(glyphs).value(0).x();
            const qreal height = face.ascent() + face.descent();
            painter->setPen(ink);
            // The origin lies on the baseline: with ascent 26 and descent 7 in a 47-pixel cell,
            // (47 - 33) / 2 + 26 = 33 below the top.
            painter->drawGlyphRun(
                QPointF(cell.left() + (cell.width() - advance) / 2,
                        cell.top() + (cell.height() - height) / 2 + face.ascent()),
                run);
            return;
        }
        // Reached for an absent character, and for a present one while the face is not valid.
        drawCode(painter, option, cell, code, chosen ? ink : dimmed(palette));
    }

private:
    static QColor dimmed(const QPalette &palette)
    {
        return palette.color(QPalette::Disabled, QPalette::Text);
    }
    // The code point in the window's own font, greyed: no glyph of another font stands in.
    static void drawCode(QPainter *painter, const QStyleOptionViewItem &option, const QRect &cell,
                         char32_t code, const QColor &color)
    {
        QFont small = option.font;
        small.setPixelSize(10);
        painter->setFont(small);
        painter->setPen(color);
        // Pads to four digits without cutting longer codes: 0x41 gives 0041, 0x1F600 stays 1F600.
        painter->drawText(cell, Qt::AlignCenter,
                          QString::number(uint(code), 16).toUpper().rightJustified(4, u'0'));
    }

    CharacterGrid *m_grid;
};
} // namespace

CharacterGrid::CharacterGrid(CharacterListModel *model, QWidget *parent)
    : QListView(parent), m_model(model)
{
    setObjectName(QStringLiteral("CharacterGrid"));
    setViewMode(QListView::ListMode);
    setFlow(QListView::LeftToRight);
    setWrapping(true);
    setResizeMode(QListView::Adjust);
    setMovement(QListView::Static);
    // One size for every cell: the layout never asks the delegate of each item.
    setUniformItemSizes(true);
    setGridSize(CellSize);
    setSpacing(0);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    // The view does not own its delegate; the grid, passed as parent, deletes it.
    setItemDelegate(new CharacterCellDelegate(this));
    setModel(model);
    connect(this, &QAbstractItemView::doubleClicked, this, &CharacterGrid::copyRequested);
}

void CharacterGrid::setFace(const FamilyFace &face)
{
    QFont sized = face.font;
    sized.setPixelSize(GlyphPixels);
    m_rawFace = QRawFont::fromFont(sized);
    m_file = face.file;
    m_index = face.index;
    viewport()->update();
}

void CharacterGrid::setGuard(GuardedText::TextGuard guard)
{
    m_guard = std::move(guard);
    viewport()->update();
}

// An empty answer from the guard means no; without a guard everything may be drawn. The size is in
// device pixels, 56 at a ratio of 2.
bool CharacterGrid::mayDraw(const QString &character) const
{
    return !m_guard ||
           !m_guard(m_file, m_index, GlyphPixels * viewport()->devicePixelRatioF(), character)
                .isEmpty();
}

int CharacterGrid::currentRow() const
{
    return currentIndex().isValid() ? currentIndex().row() : -1;
}

// With 10 rows, 0 to 9 are accepted; -1 or 10 leaves no current cell, which currentRow reports as
// -1.
void CharacterGrid::setCurrentRow(int row)
{
    if (row < 0 || row >= m_model->rowCount()) {
        setCurrentIndex({});
        return;
    }
    const QModelIndex index = m_model->index(row);
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    scrollTo(index);
}

void CharacterGrid::keyPressEvent(QKeyEvent *event)
{
    // Taken before the base class, whose own Copy would put the item's display text on the
    // clipboard. No row is checked or sent, so a receiver must expect currentRow to be -1.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter ||
        event->matches(QKeySequence::Copy)) {
        emit copyRequested();
        event->accept();
        return;
    }
    QListView::keyPressEvent(event);
}

void CharacterGrid::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    QListView::currentChanged(current, previous);
    emit currentRowChanged(current.isValid() ? current.row() : -1);
}
