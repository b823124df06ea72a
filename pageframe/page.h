#pragma once

#include "context/settings.h"

#include <QObject>

#include <optional>

class QMenu;
class QToolBar;
class QWidget;

// One page of the window: the sheet under its tab, its tool-bar band and the control that takes
// the keyboard. The window's page table holds one per tab and calls the hooks below; a page
// knows the shared context and its own widgets, never another page or the window.
class Page : public QObject
{
    Q_OBJECT
public:
    // The pages, in the order of their tabs.
    enum Id { PageAll, PageSel, PageScal, PageCharMap, PageCharacters, PageInfo, PageInstaller };
    Q_ENUM(Id)

    using QObject::QObject;

    virtual QWidget *sheet() const = 0;
    virtual QString caption() const = 0;
    // The band shown while the page is active (two pages may share one).
    virtual QToolBar *toolBar() const = 0;
    // The control that takes the keyboard when the program shows the page.
    virtual QWidget *mainControl() const = 0;
    // The page's flag in the settings and the object name of its item in the page menu; none
    // for a page whose tab is always shown.
    virtual quint8 Settings::*flag() const { return nullptr; }
    // A page whose flag the settings record has no room for keeps it itself, and has no flag().
    virtual std::optional<bool> ownFlag() const { return std::nullopt; }
    virtual void setOwnFlag(bool) {}
    // Whether the page's tab can be hidden, and whether it is shown.
    bool isHideable() const { return flag() || ownFlag(); }
    virtual QString menuItemName() const { return {}; }
    virtual QString menuItemCaption() const { return caption(); }

    // The page's own menus, for the window's main menu; each has a title.
    virtual QList<QMenu *> menus() const { return {}; }

    // Kept by the page table.
    bool isActive() const { return m_active; }
    void setActive(bool active) { m_active = active; }

    // Each time the page becomes active, however that came about, and when it stops being so.
    virtual void shown() {}
    virtual void hidden() {}
    // The user chose the page on the tab strip.
    virtual void chosen() {}
    // The program showed the page for the user (from another page's menu); by default its main
    // control takes the keyboard.
    virtual void opened();
    // While the page is active: the installed fonts changed...
    virtual void repaint() {}
    // ... the sample's style or colours changed (by default as for a font change)...
    virtual void restyle() { repaint(); }
    // ... the sample text changed.
    virtual void sampleTextChanged() {}
    // The user chose a page, this one or another, on the tab strip.
    virtual void pageChosen() {}
    // Esc was pressed in one of the window's controls while the page is active: true when the
    // page used it (closing a field of its own), so the window does not go to the first page.
    virtual bool escapePressed(QWidget *focus)
    {
        Q_UNUSED(focus);
        return false;
    }
    // The window closes: the page lets go of what it holds outside the program.
    virtual void windowClosed() {}

    // A sheet named `name` whose widgets stack from top to bottom.
    static QWidget *newSheet(const QString &name);

signals:
    // Asks the window to show another page for the user.
    void openRequested(Page::Id page);
    // Asks the window to show this page, with its tab when its flag was set meanwhile.
    void showRequested();

private:
    bool m_active = false;
};
