/*
 * Turns the checkable menu items, the chosen language and the typed characters into one
 * FamilyFilter, and that filter into the rows the installed list shows. Whatever the user changes
 * edits m_filter and ends in apply(), which asks the families' traits for the matching rows,
 * stores them in the context's lists, brings the button up to date and emits rowsChanged(). The
 * filter controls start disabled; traitsArrived() enables them and fills the language menu. A new
 * sample text or new health results run apply() again only while the filter depends on them.
 */
#include "lists/installedfilter.h"

#include "context/fontcontext.h"
#include "context/fonthealthservice.h"
#include "fontmodel/familytraits.h"
#include "pageframe/toolbands.h"
#include "pageframe/toolicons.h"

#include <QAction>
#include <QActionGroup>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QSignalBlocker>
#include <QToolBar>
#include <QToolButton>

namespace {

// A language's name for the menu: the name Qt knows for fontconfig's tag, with the tag, or the
// tag alone.
QString languageCaption(const QString &code)
{
    QString tag = code;
    tag.replace(QLatin1Char('-'), QLatin1Char('_'));
    // QLocale falls back to the C locale for a tag it does not know; the test below then gives the
    // bare tag as the caption.
    const QLocale locale(tag);
    if (locale.language() == QLocale::C || locale.language() == QLocale::AnyLanguage)
        return code;
    QString name = QLocale::languageToString(locale.language());
    // QLocale fills in a likely territory even for a bare language, so the territory is named only
    // when the tag carries a second part: "de" gives "German (de)", "pt-br" gives "Portuguese,
    // Brazil (pt-br)".
    if (tag.contains(QLatin1Char('_')) && locale.territory() != QLocale::AnyTerritory)
        name += QStringLiteral(", ") + QLocale::territoryToString(locale.territory());
    return name + QStringLiteral(" (") + code + QLatin1Char(')');
}

} // namespace

InstalledFilter::InstalledFilter(FontContext &context, ToolBands &bands, QToolBar *bar,
                                 QObject *parent)
    : QObject(parent), m_context(context)
{
    m_filterMenu = ToolBands::newMenu(bar, QStringLiteral("PopupMenuFilter"));
    m_filterMenu->setTitle(tr("Filter"));
    m_notReadyItem = ToolBands::addMenuItem(m_filterMenu, QStringLiteral("FilterNotReady"),
                                            tr("Reading the fonts' properties..."));
    m_notReadyItem->setEnabled(false);
    m_monospacedItem = addFilterItem(QStringLiteral("FilterMonospaced"), tr("Monospaced"),
                                     &FamilyFilter::monospaced);
    m_coversSampleItem = addFilterItem(QStringLiteral("FilterCoversSample"),
                                       tr("Covers the sample text"), &FamilyFilter::coversSample);
    m_variableItem =
        addFilterItem(QStringLiteral("FilterVariable"), tr("Variable"), &FamilyFilter::variable);
    m_colourItem =
        addFilterItem(QStringLiteral("FilterColour"), tr("Colour"), &FamilyFilter::colour);
    m_boldItalicItem = addFilterItem(QStringLiteral("FilterBoldItalic"), tr("With bold and italic"),
                                     &FamilyFilter::boldAndItalic);
    m_damagedItem =
        addFilterItem(QStringLiteral("FilterDamaged"), tr("Damaged"), &FamilyFilter::damaged);
    m_languageMenu = m_filterMenu->addMenu(tr("Language"));
    m_languageMenu->setObjectName(QStringLiteral("MenuLanguage"));
    m_languageMenu->setEnabled(false);
    // Hundreds of languages: one scrolling column, rather than columns that run off the screen.
    m_languageMenu->setStyleSheet(QStringLiteral("QMenu { menu-scrollable: 1; }"));
    m_languages = new QActionGroup(this);
    // At most one language is checked, and choosing the checked one again unchecks it, which turns
    // the language filter off.
    m_languages->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    // triggered() comes from the user's choice and not from setChecked(), so fillLanguageMenu()
    // can check an item without starting languageChosen().
    connect(m_languages, &QActionGroup::triggered, this, &InstalledFilter::languageChosen);
    m_filterMenu->addSeparator();
    m_clearItem =
        ToolBands::addMenuItem(m_filterMenu, QStringLiteral("FilterClear"), tr("Clear filter"));
    connect(m_clearItem, &QAction::triggered, this, &InstalledFilter::ClearFilterClick);

    m_filterButton =
        bands.addButton(bar, QStringLiteral("ToolButtonFilter1"),
                        tr("Show only the families that fit"), QStringLiteral("view-filter"));
    m_filterButton->setAccessibleName(tr("Filter"));
    m_filterButton->setText(tr("Filter"));
    m_filterButton->setMenu(m_filterMenu);
    m_filterButton->setPopupMode(QToolButton::InstantPopup);
    // Checked while a filter is on; the menu, not a click, changes it.
    m_filterButton->setCheckable(true);

    m_containsLabel = new QLabel(tr("Contains"), bar);
    m_containsLabel->setObjectName(QStringLiteral("LabelContains"));
    m_containsLabel->setContentsMargins(6, 0, 4, 0);
    bar->addWidget(m_containsLabel);
    m_containsEdit = new QLineEdit(bar);
    m_containsEdit->setObjectName(QStringLiteral("EditContains"));
    m_containsEdit->setAccessibleName(tr("Contains"));
    m_containsEdit->setToolTip(tr("Only the families that have every character typed here"));
    m_containsEdit->setFixedWidth(90);
    m_containsEdit->setEnabled(false);
    m_containsLabel->setBuddy(m_containsEdit);
    bar->addWidget(m_containsEdit);
    // textChanged() is also emitted when code changes the text, so ClearFilterClick() has to block
    // it.
    connect(m_containsEdit, &QLineEdit::textChanged, this, [this](const QString &text) {
        m_filter.contains = text;
        apply();
    });

    connect(&m_context, &FontContext::familyTraitsChanged, this, &InstalledFilter::traitsArrived);
    connect(&m_context, &FontContext::sampleTextChanged, this, [this] {
        if (m_filter.coversSample)
            apply();
    });
    // The health check's results come in batches while the list is shown.
    connect(&m_context, &FontContext::fontHealthChanged, this, [this] {
        if (m_filter.damaged)
            apply();
    });
    showState();
}

// One handler serves all the plain filters: `part` points to the bool of FamilyFilter that the
// item switches. The item stays disabled until traitsArrived().
QAction *InstalledFilter::addFilterItem(const QString &name, const QString &caption,
                                        bool FamilyFilter::*part)
{
    QAction *item = ToolBands::addMenuItem(m_filterMenu, name, caption);
    item->setCheckable(true);
    item->setEnabled(false);
    connect(item, &QAction::toggled, this, [this, part](bool on) {
        if (m_filter.*part == on)
            return;
        m_filter.*part = on;
        apply();
    });
    return item;
}

void InstalledFilter::traitsArrived()
{
    m_notReadyItem->setVisible(false);
    for (QAction *item : filterItems())
        item->setEnabled(true);
    m_containsEdit->setEnabled(true);
    // Must come before apply(): it may drop a language from m_filter, and the rows have to be
    // worked out from what remains.
    fillLanguageMenu();
    apply();
}

QList<QAction *> InstalledFilter::filterItems() const
{
    return {m_monospacedItem, m_coversSampleItem, m_variableItem,
            m_colourItem,     m_boldItalicItem,   m_damagedItem};
}

// Rebuilds the menu from the current traits and checks the chosen language again. The traits are
// used without a null test, so they must have been read before this is called.
void InstalledFilter::fillLanguageMenu()
{
    const std::shared_ptr<const FamilyTraits> traits = m_context.fontIndexService().familyTraits();
    // actions() returns a list of its own, so deleting an item, which also takes it out of the
    // group, does not disturb the loop.
    for (QAction *item : m_languages->actions())
        delete item;
    m_languageMenu->clear();
    bool chosenFound = false;
    for (const FamilyTraits::Language &language : traits->languages()) {
        // The text after the tab, here the number of families, is drawn in the menu's shortcut
        // column.
        QAction *item = m_languageMenu->addAction(
            tr("%1\t%2").arg(languageCaption(language.code)).arg(language.families));
        item->setObjectName(QStringLiteral("FilterLanguage_") + language.code);
        item->setData(language.code);
        item->setCheckable(true);
        item->setActionGroup(m_languages);
        if (language.code == m_filter.language) {
            item->setChecked(true);
            chosenFound = true;
        }
    }
    // A language that no installed font has any more keeps no family; the filter drops it.
    if (!chosenFound)
        m_filter.language.clear();
    m_languageMenu->setEnabled(!traits->languages().empty());
}

void InstalledFilter::languageChosen(QAction *item)
{
    // An item that was just unchecked leaves the language empty, meaning no language filter.
    m_filter.language = item->isChecked() ? item->data().toString() : QString();
    apply();
}

void InstalledFilter::ClearFilterClick()
{
    if (!m_filter.isOn() && m_filter.contains.isEmpty())
        return;
    // The filter is reset before the controls, so the single apply() at the end sees it empty.
    m_filter = FamilyFilter();
    for (QAction *item : filterItems()) {
        const QSignalBlocker block(item);
        item->setChecked(false);
    }
    if (QAction *language = m_languages->checkedAction()) {
        const QSignalBlocker block(m_languages);
        language->setChecked(false);
    }
    {
        // Without the block, clearing a field that holds text would run apply() an extra time.
        const QSignalBlocker block(m_containsEdit);
        m_containsEdit->clear();
    }
    apply();
}

void InstalledFilter::apply()
{
    const std::shared_ptr<const FamilyTraits> &traits = m_context.fontIndexService().familyTraits();
    // A filter that keeps no family still hands over a set of rows, an empty one; std::nullopt
    // means that the list is not filtered at all. The latter is also passed while the traits are
    // not there, even if a filter is set.
    if (m_filter.isOn() && traits)
        m_context.lists().setInstalledFilterRows(
            traits->rowsMatching(m_context.fontTable().families(), m_filter, m_context.testText(),
                                 m_context.fontHealth().damagedFamilies()));
    else
        m_context.lists().setInstalledFilterRows(std::nullopt);
    // The rows are stored first, because both showState() and the receivers of rowsChanged() read
    // them back from the context's lists.
    showState();
    emit rowsChanged();
}

void InstalledFilter::showState()
{
    // Asks the lists and not m_filter, so the button shows what was really applied: it stays
    // unchecked when a filter is set but the traits are not there yet.
    const bool on = m_context.lists().isInstalledListFiltered();
    m_filterButton->setChecked(on);
    m_filterButton->setToolTip(on ? tr("Filter (on): only the families that fit are shown")
                                  : tr("Show only the families that fit"));
    m_clearItem->setEnabled(on);
}
