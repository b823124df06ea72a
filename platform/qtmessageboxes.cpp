#include "platform/qtmessageboxes.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

namespace {
// Messages break their lines with CR, as the program's texts were written; a box shows only LF
// as a line break.
QString withLineBreaks(QString text)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

// A message box's label is as tall as its text: a message longer than this (a list of files)
// gets a box whose list scrolls.
constexpr int LongMessageLines = 20;
constexpr int LongMessageCharacters = 2000;

bool isLong(const QString &text)
{
    return text.count(QLatin1Char('\n')) >= LongMessageLines || text.size() > LongMessageCharacters;
}

// A long message: its first line as the text, the rest in a list that scrolls, so that the box
// and its OK button fit on the screen however long the list is.
void showLong(QWidget *parent, bool error, const QString &text)
{
    QDialog box(parent);
    box.setObjectName(QStringLiteral("LongMessageBox"));
    box.setWindowTitle(QApplication::applicationName());
    const qsizetype lineEnd = text.indexOf(QLatin1Char('\n'));
    const QString lead = lineEnd < 0 ? QString() : text.left(lineEnd);
    const QString rest = lineEnd < 0 ? text : text.mid(lineEnd + 1);

    auto *icon = new QLabel;
    const QStyle *style = box.style();
    const int iconSize = style->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, &box);
    icon->setPixmap(
        style
            ->standardIcon(error ? QStyle::SP_MessageBoxCritical : QStyle::SP_MessageBoxInformation,
                           nullptr, &box)
            .pixmap(iconSize, iconSize));
    icon->setAlignment(Qt::AlignTop);
    auto *label = new QLabel(lead);
    label->setObjectName(QStringLiteral("MessageText"));
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label->setVisible(!lead.isEmpty());
    auto *list = new QPlainTextEdit;
    list->setObjectName(QStringLiteral("MessageList"));
    list->setReadOnly(true);
    // A list of files keeps a file a line; one long text wraps.
    list->setLineWrapMode(lineEnd < 0 ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
    list->setPlainText(rest);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &box, &QDialog::accept);

    auto *top = new QHBoxLayout;
    top->addWidget(icon, 0, Qt::AlignTop);
    auto *texts = new QVBoxLayout;
    texts->addWidget(label);
    texts->addWidget(list, 1);
    top->addLayout(texts, 1);
    auto *layout = new QVBoxLayout(&box);
    layout->addLayout(top, 1);
    layout->addWidget(buttons);

    // Twenty lines of the list, ninety characters wide, where the screen has room; never more
    // than the screen, less the window manager's title and borders.
    const QScreen *screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    const QRect available = screen ? screen->availableGeometry() : QRect(0, 0, 800, 600);
    constexpr int Frame = 60;
    const QFontMetrics metrics = list->fontMetrics();
    list->setMinimumHeight(metrics.lineSpacing() * 3);
    box.setMaximumSize(available.width() - Frame, available.height() - Frame);
    const QSize listHint(metrics.averageCharWidth() * 90, metrics.lineSpacing() * LongMessageLines);
    const QSize around = box.sizeHint() - list->sizeHint(); // the box without its list
    box.resize((around + listHint).boundedTo(box.maximumSize()).expandedTo(box.minimumSizeHint()));
    const QPoint centre = parent ? parent->frameGeometry().center() : available.center();
    QRect placed(QPoint(), box.size());
    placed.moveCenter(centre);
    placed.moveLeft(qBound(available.left(), placed.left(), available.right() - placed.width()));
    placed.moveTop(
        qBound(available.top(), placed.top(), available.bottom() - placed.height() - Frame));
    box.move(placed.topLeft());
    buttons->button(QDialogButtonBox::Ok)->setFocus();
    box.exec();
}
} // namespace

bool QtMessageBoxes::holdUntilTheWindowShows(bool error, const QString &text)
{
    if (m_parent && m_parent->isVisible())
        return false;
    m_held.append({error, text});
    return true;
}

void QtMessageBoxes::showHeld()
{
    const auto held = std::exchange(m_held, {});
    for (const auto &[error, text] : held)
        error ? showError(text) : showInformation(text);
}

void QtMessageBoxes::showError(const QString &text)
{
    if (holdUntilTheWindowShows(true, text))
        return;
    const QString shown = withLineBreaks(text);
    if (isLong(shown))
        showLong(m_parent, true, shown);
    else
        QMessageBox::critical(m_parent, QApplication::applicationName(), shown);
}

void QtMessageBoxes::showInformation(const QString &text)
{
    if (holdUntilTheWindowShows(false, text))
        return;
    const QString shown = withLineBreaks(text);
    if (isLong(shown))
        showLong(m_parent, false, shown);
    else
        QMessageBox::information(m_parent, QApplication::applicationName(), shown);
}

bool QtMessageBoxes::askAfterError(const QString &text, const QString &defaultChoice,
                                   const QString &otherChoice)
{
    QMessageBox box(QMessageBox::Critical, QApplication::applicationName(), withLineBreaks(text),
                    QMessageBox::NoButton, m_parent);
    QPushButton *keep = box.addButton(defaultChoice, QMessageBox::RejectRole);
    QPushButton *other = box.addButton(otherChoice, QMessageBox::DestructiveRole);
    box.setDefaultButton(keep);
    box.setEscapeButton(keep);
    box.exec();
    return box.clickedButton() == other;
}
