#pragma once

#include <QKeySequence>
#include <QList>
#include <QObject>

#include <array>

class FontContext;
class QAction;
class QComboBox;
class QMenu;
class QToolBar;
class QToolButton;
class QWidget;

// The commands every page's band offers (help, the sample's style, the clipboard's text, the
// options) and the pieces the bands are made of. The style buttons and sample boxes of all the
// bands follow the shared context.
class ToolBands : public QObject
{
    Q_OBJECT
public:
    // `coolBar` of `window` holds the bands; every band starts with `help` and its drop-down
    // `helpMenu`, and offers `options`. The window-wide actions are children of `actions`.
    ToolBands(FontContext &context, QWidget *window, QWidget *coolBar, QAction *help,
              QMenu *helpMenu, QAction *options, QObject *actions);

    static QAction *newAction(QObject *parent, const QString &name, const QString &caption,
                              const QString &hint = QString(),
                              const QKeySequence &shortcut = QKeySequence());
    // A key of the window, seen before the focused control; a text box does not take it.
    void addWindowAction(QAction *action);
    const QList<QAction *> &windowActions() const { return m_windowActions; }

    // The band "ToolBar<number>" under the others, starting with the help drop-down.
    QToolBar *addToolBand(int number);
    QToolButton *addActionButton(QToolBar *bar, QAction *action, const QString &name);
    QToolButton *addButton(QToolBar *bar, const QString &name, const QString &hint,
                           const QString &iconName);
    void addStyleButtons(QToolBar *bar, const QString &suffix);
    void addGetTextButton(QToolBar *bar, const QString &suffix);
    // A box of the sample texts; what is typed there becomes the sample text of every page.
    QComboBox *addSampleBox(QToolBar *bar, const QString &name);
    void addOptionsButton(QToolBar *bar, const QString &suffix);

    static QMenu *newMenu(QWidget *parent, const QString &name);
    // A menu item; a shortcut is shown in the menu, and handled where the menu's control has the
    // focus.
    static QAction *addMenuItem(QMenu *menu, const QString &name, const QString &caption,
                                const QKeySequence &shortcut = {});

    void BoldExecute();
    void ItalicExecute();
    void UnderLineExecute();
    void StrikeOutExecute();
    void GetTestTextExecute();

    QAction *Bold = nullptr, *Italic = nullptr, *UnderLine = nullptr, *StrikeOut = nullptr,
            *GetTestText = nullptr, *StyleChange = nullptr;

private:
    void showStyle();
    void fillSampleBoxes();
    void showSampleText();

    FontContext &m_context;
    QWidget *m_window;
    QWidget *m_coolBar;
    QAction *m_help;
    QMenu *m_helpMenu;
    QAction *m_options;
    // The style buttons of every band, by style bit 1, 2, 4, 8.
    std::array<QList<QToolButton *>, 4> m_styleButtons;
    QList<QComboBox *> m_sampleBoxes;
    QComboBox *m_editedBox = nullptr; // the box whose text is being taken
    QList<QAction *> m_windowActions;
};
