#include "characters/characterspage.h"

#include "characters/charactergrid.h"
#include "characters/charactersview.h"
#include "context/fontcontext.h"
#include "context/programsettings.h"
#include "fontmodel/characternameindex.h"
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
    TabSheetCharacters = newSheet(QStringLiteral("TabSheetCharacters"));
    ToolBar6 = bands.addToolBand(6);
    bands.addStyleButtons(ToolBar6, QStringLiteral("6"));
    bands.addOptionsButton(ToolBar6, QStringLiteral("6"));
    QToolButton *copy = bands.addButton(ToolBar6, QStringLiteral("ToolButtonCopyCharacter"),
                                        tr("Copy"), QStringLiteral("edit-copy"));
    connect(copy, &QToolButton::clicked, this, &CharactersPage::ToolButtonCopyCharacterClick);
    copy->setProperty("menuKey", QKeySequence(QKeySequence::Copy)); // in the grid, for the menu
    connect(bands.addButton(ToolBar6, QStringLiteral("ToolButtonPreviousFont6"),
                            tr("Previous font"), QStringLiteral("go-previous")),
            &QToolButton::clicked, this, &CharactersPage::ToolButtonPreviousFont6Click);
    connect(bands.addButton(ToolBar6, QStringLiteral("ToolButtonNextFont6"), tr("Next font"),
                            QStringLiteral("go-next")),
            &QToolButton::clicked, this, &CharactersPage::ToolButtonNextFont6Click);

    View = new CharactersView;
    TabSheetCharacters->layout()->addWidget(View);

    // Ctrl+F searches on every page: where the window already takes the key, the page follows
    // it while it shows.
    const QKeySequence find(Qt::CTRL | Qt::Key_F);
    QAction *windowFind = nullptr;
    for (QAction *action : bands.windowActions())
        if (action->shortcut() == find)
            windowFind = action;
    if (windowFind) {
        connect(windowFind, &QAction::triggered, this, [this] {
            if (isActive())
                View->focusSearch();
        });
    } else {
        auto *shortcut = new QShortcut(find, TabSheetCharacters);
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        connect(shortcut, &QShortcut::activated, View, &CharactersView::focusSearch);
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
    return View->Grid;
}

std::optional<bool> CharactersPage::ownFlag() const
{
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
    View->setFamily(family,
                    m_context.fontTable().face(family, settings.FontStyle, settings.FontSize));
}

void CharactersPage::buildNameIndex()
{
    if (m_index)
        return;
    // Refused while a build runs, which delivers here as well.
    std::ignore = m_indexJob.start(
        [](const JobControl &control) {
            return CharacterNameIndex::build([&control] { return control.isCancelled(); });
        },
        [this](std::shared_ptr<const CharacterNameIndex> index) {
            m_index = std::move(index);
            View->setNameIndex(m_index);
            emit nameIndexRead();
        });
}

void CharactersPage::ToolButtonCopyCharacterClick()
{
    View->copyChosen();
}

void CharactersPage::ToolButtonPreviousFont6Click()
{
    if (m_context.stepCurrentFont(-1))
        showFamily();
}

void CharactersPage::ToolButtonNextFont6Click()
{
    if (m_context.stepCurrentFont(1))
        showFamily();
}
