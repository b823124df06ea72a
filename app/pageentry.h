/*
 * Answers the page interface from public fields and passes page events on to stored functions, so
 * a page can be put together by filling in an object instead of writing a subclass.
 */
#pragma once

#include "app/page.h"

#include <functional>

// A page whose handlers are still the window's: the page table calls them through these.
class PageEntry : public Page
{
    Q_OBJECT
public:
    using Page::Page;

    QWidget *sheet() const override { return sheetWidget; }
    QString caption() const override { return tabCaption; }
    QToolBar *toolBar() const override { return band; }
    QWidget *mainControl() const override { return control; }
    quint8 Settings::*flag() const override { return settingsFlag; }
    QString menuItemName() const override { return menuName; }
    QString menuItemCaption() const override { return menuCaption; }
    void shown() override { run(onShown); }
    void hidden() override { run(onHidden); }
    void chosen() override { run(onChosen); }
    void repaint() override { run(onRepaint); }
    // Without an onRestyle hook a restyle falls back to repaint(), and so to onRepaint if that is
    // set.
    void restyle() override { onRestyle ? onRestyle() : repaint(); }
    void sampleTextChanged() override { run(onSampleTextChanged); }

    QWidget *sheetWidget = nullptr;
    QString tabCaption;
    QToolBar *band = nullptr;
    // Page::opened() focuses this control; null leaves the focus where it is.
    QWidget *control = nullptr;
    quint8 Settings::*settingsFlag = nullptr;
    QString menuName, menuCaption;
    std::function<void()> onShown, onHidden, onChosen, onRepaint, onRestyle, onSampleTextChanged;

private:
    static void run(const std::function<void()> &hook)
    {
        // Calling an empty std::function throws, so a hook left unset is skipped.
        if (hook)
            hook();
    }
};
