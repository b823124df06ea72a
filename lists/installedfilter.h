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

    QToolButton *ToolButtonFilter = nullptr;
    QMenu *PopupMenuFilter = nullptr;
    QMenu *MenuLanguage = nullptr;
    QAction *FilterNotReady = nullptr, *FilterMonospaced = nullptr, *FilterCoversSample = nullptr,
            *FilterVariable = nullptr, *FilterColour = nullptr, *FilterBoldItalic = nullptr,
            *FilterClear = nullptr;
    QLabel *LabelContains = nullptr;
    QLineEdit *EditContains = nullptr;

signals:
    // The rows shown changed.
    void rowsChanged();

private:
    QAction *addFilterItem(const QString &name, const QString &caption, bool FamilyFilter::*part);
    void traitsArrived();
    void fillLanguageMenu();
    void languageChosen(QAction *item);
    void showState();

    FontContext &m_context;
    FamilyFilter m_filter;
    QActionGroup *m_languages = nullptr;
};
