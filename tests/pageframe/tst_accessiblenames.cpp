// A screen reader can name every control of the main window and its secondary windows.
#include "formfixture.h"
#include "pageframe/accessiblenames.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QComboBox>
#include <QToolButton>
#include <QtTest>

namespace {

// Controls a user can reach with the keyboard or click, leaving out the parts Qt builds inside
// its own widgets (scroll bars, viewports, a combo box's editor), which Qt names itself.
bool isControl(const QWidget *widget)
{
    if (widget->objectName().startsWith(QLatin1String("qt_")))
        return false;
    for (const QWidget *up = widget->parentWidget(); up; up = up->parentWidget())
        if (qobject_cast<const QComboBox *>(up) || qobject_cast<const QAbstractItemView *>(up))
            return false; // the box or list speaks for the parts Qt builds inside it
    return widget->focusPolicy() != Qt::NoFocus || qobject_cast<const QAbstractButton *>(widget);
}

QStringList unnamedControls(const QList<QWidget *> &windows)
{
    QStringList unnamed;
    for (QWidget *window : windows) {
        QList<QWidget *> widgets = window->findChildren<QWidget *>();
        widgets.prepend(window);
        for (QWidget *widget : widgets) {
            if (!isControl(widget) || (widget->isWindow() && widget != window))
                continue;
            QAccessibleInterface *face = QAccessible::queryAccessibleInterface(widget);
            if (!face || face->text(QAccessible::Name).trimmed().isEmpty())
                unnamed << QStringLiteral("%1 (%2)").arg(widget->objectName(),
                                                         widget->metaObject()->className());
        }
    }
    return unnamed;
}

} // namespace

class TstAccessibleNames : public QObject
{
    Q_OBJECT
    FormFixture f;

private slots:
    void init() { f.clearProgramFolder(); }
    void cleanup() { f.finish(); }
    void hintsBecomeNames();
    void everyControlHasAName();
};

void TstAccessibleNames::hintsBecomeNames()
{
    QWidget root;
    auto *picture = new QToolButton(&root);
    picture->setToolTip(
        QStringLiteral("Open HTML fonts list.\r\nConveniently for viewing and printing."));
    auto *named = new QToolButton(&root);
    named->setToolTip(QStringLiteral("Bold"));
    named->setAccessibleName(QStringLiteral("Kept"));
    nameControlsForScreenReaders(&root);
    QCOMPARE(picture->accessibleName(), QStringLiteral("Open HTML fonts list."));
    QCOMPARE(picture->accessibleDescription(),
             QStringLiteral("Open HTML fonts list.\nConveniently for viewing and printing."));
    QCOMPARE(named->accessibleName(), QStringLiteral("Kept"));
}

void TstAccessibleNames::everyControlHasAName()
{
    TForm1 &form = f.start();
    QList<QWidget *> windows{&form};
    for (QWidget *secondary : form.findChildren<QWidget *>())
        if (secondary->isWindow())
            windows << secondary;
    const QStringList unnamed = unnamedControls(windows);
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QLatin1String(", "))));
    QCOMPARE(form.findChild<QToolButton *>(QStringLiteral("ToolButtonBold1"))->accessibleName(),
             QStringLiteral("Bold"));
}

QUILLORY_TEST_MAIN(TstAccessibleNames)
#include "tst_accessiblenames.moc"
