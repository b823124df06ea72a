#pragma once

#include "fontmodel/familyfilter.h"

#include <QObject>

class FontContext;
class QAction;
class QActionGroup;
class QLabel;
class QLineEdit;
class QMenu;
class QToolBar;
class QToolButton;
class ToolBands;

// The filters of the installed list: the "Filter" button with its menu of checkable filters
// (also offered in the list's own menu) and the "Contains" field, in the Installed page's band.
// It works out the rows the filter keeps and hands them to the context; until the families'
// traits have been read, the menu says so and its filters cannot be chosen.
class InstalledFilter : public QObject
{
    Q_OBJECT
public:
    InstalledFilter(FontContext &context, ToolBands &bands, QToolBar *bar,
                    QObject *parent = nullptr);

    const FamilyFilter &filter() const { return m_filter; }
    bool isOn() const { return m_filter.isOn(); }
    // Drops every filter; the list shows every family again.
    void ClearFilterClick();
    // Works out the rows again, as after a change of the installed families.
    void apply();

    QToolButton *filterButton() const { return m_filterButton; }
    QMenu *filterMenu() const { return m_filterMenu; }
    QMenu *languageMenu() const { return m_languageMenu; }
    QAction *notReadyItem() const { return m_notReadyItem; }
    QAction *monospacedItem() const { return m_monospacedItem; }
    QAction *coversSampleItem() const { return m_coversSampleItem; }
    QAction *variableItem() const { return m_variableItem; }
    QAction *colourItem() const { return m_colourItem; }
    QAction *boldItalicItem() const { return m_boldItalicItem; }
    QAction *damagedItem() const { return m_damagedItem; }
    QAction *clearItem() const { return m_clearItem; }
    QLabel *containsLabel() const { return m_containsLabel; }
    QLineEdit *containsEdit() const { return m_containsEdit; }

signals:
    // The rows shown changed.
    void rowsChanged();

private:
    QAction *addFilterItem(const QString &name, const QString &caption, bool FamilyFilter::*part);
    void traitsArrived();
    void fillLanguageMenu();
    void languageChosen(QAction *item);
    void showState();
    QList<QAction *> filterItems() const;

    FontContext &m_context;
    FamilyFilter m_filter;
    QActionGroup *m_languages = nullptr;
    QToolButton *m_filterButton = nullptr;
    QMenu *m_filterMenu = nullptr;
    QMenu *m_languageMenu = nullptr;
    QAction *m_notReadyItem = nullptr;
    QAction *m_monospacedItem = nullptr;
    QAction *m_coversSampleItem = nullptr;
    QAction *m_variableItem = nullptr;
    QAction *m_colourItem = nullptr;
    QAction *m_boldItalicItem = nullptr;
    QAction *m_damagedItem = nullptr;
    QAction *m_clearItem = nullptr;
    QLabel *m_containsLabel = nullptr;
    QLineEdit *m_containsEdit = nullptr;
};
