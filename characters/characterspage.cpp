/*
 * Ties the character view to the program: it builds the tool band and the view, follows the
 * current family and style, and starts the reading of the character names. What the view shows of
 * a family goes through showFamily(), which asks the context afresh, so changes that arrive while
 * the page is hidden can be ignored and are caught up by shown(). The name index takes a path of
 * its own: a background job builds it, and the result is kept here, shared with the view and
 * announced by a signal.
 */
#include "characters/characterspage.h"

#include "characters/charactergrid.h"
#include "characters/charactersview.h"
#include "context/fontcontext.h"
#include "context/programsettings.h"
#include "fontmodel/characternameindex.h"
#include "pageframe/guardedtext.h"
#include "pageframe/toolbands.h"
#include "platform/fonttable.h"

#include <QAction>
#include <QLayout>
#include <QShortcut>
#include <QToolBar>
#include <QToolButton>

#include <tuple>

namespace {
const QString ShowTabKey = QStringLiteral("characters/showTab");
}

CharactersPage::CharactersPage(FontContext &context, ToolBands &bands, QObject *parent)
    : Page(parent), m_context(context)
{
    m_tabSheet = newSheet(QStringLiteral("TabSheetCharacters"));
    m_toolBar = bands.addToolBand(6);
    bands.addStyleButtons(m_toolBar, QStringLiteral("6"));
    bands.addOptionsButton(m_toolBar, QStringLiteral("6"));
    QToolButton *copy = bands.addButton(m_toolBar, QStringLiteral("ToolButtonCopyCharacter"),
                                        tr("Copy"), QStringLiteral("edit-copy"));
    connect(copy, &QToolButton::clicked, this, &CharactersPage::ToolButtonCopyCharacterClick);
    copy->setProperty("menuKey", QKeySequence(QKeySequence::Copy)); // in the grid, for the menu
    connect(bands.addButton(m_toolBar, QStringLiteral("ToolButtonPreviousFont6"),
                            tr("Previous font"), QStringLiteral("go-previous")),
            &QToolButton::clicked, this, &CharactersPage::ToolButtonPreviousFont6Click);
    connect(bands.addButton(m_toolBar, QStringLiteral("ToolButtonNextFont6"), tr("Next font"),
                            QStringLiteral("go-next")),
            &QToolButton::clicked, this, &CharactersPage::ToolButtonNextFont6Click);

    m_view = new CharactersView;
    // The guard is in place before showFamily() hands over the first face.
    m_view->setGuard(GuardedText::textGuard(m_context.fontHealth()));
    m_tabSheet->layout()->addWidget(m_view);

    // Ctrl+F searches on every page: where the window already takes the key, the page follows
    // it while it shows.
    const QKeySequence find(Qt::CTRL | Qt::Key_F);
    QAction *windowFind = nullptr;
    for (QAction *action : bands.windowActions())
        if (action->shortcut() == find)
            windowFind = action;
    // Two owners of one key sequence make it ambiguous in Qt and neither fires, so the page adds a
    // shortcut of its own only when no window action has the key. The action can fire while
    // another page shows, hence the isActive() test.
    if (windowFind) {
        connect(windowFind, &QAction::triggered, this, [this] {
            if (isActive())
                m_view->focusSearch();
        });
    } else {
        auto *shortcut = new QShortcut(find, m_tabSheet);
        // Limited to focus inside the tab sheet, so this branch needs no isActive() test.
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        connect(shortcut, &QShortcut::activated, m_view, &CharactersView::focusSearch);
    }

    connect(&m_context, &FontContext::currentFamilyChanged, this, [this] {
        if (isActive())
            showFamily();
    });
    connect(&m_context, &FontContext::styleChanged, this, [this] {
        if (isActive())
            showFamily();
    });
}

QWidget *CharactersPage::mainControl() const
{
    return m_view->grid();
}

std::optional<bool> CharactersPage::ownFlag() const
{
    // The tab shows by default: true is the fallback for the key.
    return m_context.programSettings().boolValue(ShowTabKey, true);
}

void CharactersPage::setOwnFlag(bool shown)
{
    m_context.programSettings().setBoolValue(ShowTabKey, shown);
}

void CharactersPage::shown()
{
    buildNameIndex();
    showFamily();
}

void CharactersPage::showFamily()
{
    const QString &family = m_context.currentFontName();
    const ::Settings &settings = m_context.settings();
    // Called for a change of style or size as well; setFamily() decides whether the font file must
    // be read again.
    m_view->setFamily(family,
                      m_context.fontTable().face(family, settings.FontStyle, settings.FontSize));
}

void CharactersPage::buildNameIndex()
{
    // A finished index serves each family, since the build takes nothing from the current one.
    if (m_index)
        return;
    // Refused while a build runs, which delivers here as well.
    std::ignore = m_indexJob.start(
        [](const JobControl &control) {
            return CharacterNameIndex::build([&control] { return control.isCancelled(); });
        },
        [this](std::shared_ptr<const CharacterNameIndex> index) {
            m_index = std::move(index);
            m_view->setNameIndex(m_index);
            emit nameIndexRead();
        });
}

void CharactersPage::ToolButtonCopyCharacterClick()
{
    m_view->copyChosen();
}

void CharactersPage::ToolButtonPreviousFont6Click()
{
    // The step comes first, as showFamily() reads the family from the context; on false the view
    // is left alone.
    if (m_context.stepCurrentFont(-1))
        showFamily();
}

void CharactersPage::ToolButtonNextFont6Click()
{
    if (m_context.stepCurrentFont(1))
        showFamily();
}
