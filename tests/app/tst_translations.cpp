#include "formfixture.h"
#include "widgets/pagecontrol.h"
#include "widgets/statusbar.h"

#include <QAbstractButton>
#include <QAction>
#include <QDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QTabBar>
#include <QTabWidget>
#include <QTranslator>
#include <QtTest>

namespace {
// A catalogue that marks every text it is asked for, so that a text shown without the mark did
// not go through the program's catalogue.
class MarkingTranslator : public QTranslator
{
public:
    static constexpr QChar Mark = u'\u2039';

    QString translate(const char *, const char *sourceText, const char *, int) const override
    {
        const QString text = QString::fromUtf8(sourceText);
        return text.isEmpty() ? text : Mark + text;
    }
    bool isEmpty() const override { return false; }
};

bool marked(const QString &text)
{
    return text.contains(MarkingTranslator::Mark);
}
} // namespace

// Every text the window and its dialogs show goes through the catalogue of the user's language.
class TstTranslations : public QObject
{
    Q_OBJECT
    FormFixture f;
    MarkingTranslator m_marks;
    QStringList m_unmarked;

    void check(const QString &what, const QString &text)
    {
        if (!text.trimmed().isEmpty() && !marked(text))
            m_unmarked << what + QStringLiteral(": ") + text;
    }
    // The texts of the controls under `root`, but for the status bars, which show data too.
    void checkControls(QWidget *root)
    {
        for (QAbstractButton *button : root->findChildren<QAbstractButton *>()) {
            check(button->objectName(), button->text());
            check(button->objectName() + QStringLiteral(" hint"), button->toolTip());
        }
        for (QLabel *label : root->findChildren<QLabel *>())
            if (!qobject_cast<StatusBar *>(label->parentWidget()))
                check(label->objectName(), label->text());
        for (QGroupBox *box : root->findChildren<QGroupBox *>())
            check(box->objectName(), box->title());
        for (QTabWidget *tabs : root->findChildren<QTabWidget *>())
            for (int i = 0; i < tabs->count(); ++i)
                check(tabs->objectName(), tabs->tabText(i));
        for (QMenu *menu : root->findChildren<QMenu *>())
            for (QAction *item : menu->actions())
                if (!item->isSeparator())
                    check(menu->objectName() + QLatin1Char('/') + item->objectName(), item->text());
    }

private slots:
    void initTestCase() { QCoreApplication::installTranslator(&m_marks); }
    void cleanupTestCase() { QCoreApplication::removeTranslator(&m_marks); }
    void init() { f.clearProgramFolder(); }
    void cleanup() { f.finish(); }

    void everyShownTextIsTranslated();
    void catalogueIsBuiltIn();
};

void TstTranslations::everyShownTextIsTranslated()
{
    TForm1 &form = f.start();
    m_unmarked.clear();
    QTabBar *tabs = form.PageControl1->tabBar();
    for (int i = 0; i < tabs->count(); ++i)
        check(QStringLiteral("tab"), tabs->tabText(i));
    checkControls(&form);
    for (QWidget *dialog : form.findChildren<QDialog *>(Qt::FindDirectChildrenOnly)) {
        if (dialog->objectName() == QLatin1String("SplashForm"))
            continue; // the product's picture and name
        check(dialog->objectName(), dialog->windowTitle());
        checkControls(dialog);
    }
    // The fixed texts of the status bars, before the number or family they name.
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(TForm1::PageScal).center());
    for (const auto &[bar, panel] : {std::pair{form.page<InstalledPage>().StatusBarAll, 0},
                                     {form.page<InstalledPage>().StatusBarAll, 1},
                                     {form.page<SelectedPage>().StatusBarSel, 0},
                                     {form.page<ZoomPage>().StatusBarScal, 0},
                                     {form.page<CharMapPage>().StatusBarCharMap, 1}})
        check(bar->objectName(), bar->panelText(panel));
    QVERIFY2(m_unmarked.isEmpty(), qPrintable(m_unmarked.join(QLatin1Char('\n'))));
}

void TstTranslations::catalogueIsBuiltIn()
{
    // The program finds its catalogue for the user's language among its resources.
    QTranslator catalogue;
    QVERIFY(catalogue.load(QLocale(QLocale::English, QLocale::UnitedStates),
                           QStringLiteral("quillory"), QStringLiteral("_"),
                           QStringLiteral(":/translations")));
    QCOMPARE(QFileInfo(catalogue.filePath()).fileName(), QStringLiteral("quillory_en.qm"));
}

QUILLORY_TEST_MAIN(TstTranslations)
#include "tst_translations.moc"
