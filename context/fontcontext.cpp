#include "context/fontcontext.h"

#include "fontmodel/fonthealthcache.h"
#include "fontmodel/readnametable.h"
#include "fontmodel/tfontselectedcol.h"
#include "platform/familynamecache.h"
#include "platform/fontfolders.h"
#include "platform/fonttable.h"
#include "platform/messageboxes.h"
#include "platform/shell.h"
#include "platform/userfontfolder.h"

FontContext::FontContext(const FormEnvironment &environment, QObject *parent)
    : QObject(parent), m_env(environment), m_fontsFolder(userFontFolder() + QLatin1Char('/')),
      m_fontTable(std::make_unique<FontTable>(&ReadFamilyName)),
      m_settings(std::make_unique<SettingsStore>(::Settings::defaults(m_env.programFolder))),
      m_state(std::make_unique<StateStore>(m_env.programFolder, ProgramSettings::defaultPath(),
                                           [this](const QString &error) { reportError(error); })),
      m_samples(std::make_unique<SampleTexts>(*m_fontTable, m_state->programSettings())),
      m_lists(std::make_unique<FamilyLists>(*m_fontTable)),
      m_fontIndex(std::make_unique<FontIndexService>(
          m_fontsFolder, [folder = m_fontsFolder] { return fontIndexFolders(folder); },
          *m_fontTable)),
      m_health(std::make_unique<FontHealthService>(*m_fontTable, userFontHealthCacheFile()))
{
    m_fontTable->keepFamilyNamesIn(userFamilyNameCacheFile());
    // The families first, while Qt may still be reading the fonts into its own database on
    // another core: nothing needs the list before a widget needs that database.
    m_lastFontCount = m_fontTable->count();

    // The pages hear of the parts' changes from here.
    connect(m_settings.get(), &SettingsStore::changed, this, [this](SettingsField field) {
        if (field == SettingsField::FontSize)
            emit fontSizeChanged();
        else if (field == SettingsField::FontStyle)
            emit styleChanged();
    });
    connect(m_samples.get(), &SampleTexts::sampleTextsLoaded, this,
            &FontContext::sampleTextsLoaded);
    connect(m_samples.get(), &SampleTexts::sampleTextChanged, this,
            &FontContext::sampleTextChanged);
    connect(m_lists.get(), &FamilyLists::selectedFontsChanged, this,
            &FontContext::selectedFontsChanged);
    connect(m_lists.get(), &FamilyLists::currentFamilyChanged, this,
            &FontContext::currentFamilyChanged);
    connect(m_lists.get(), &FamilyLists::currentListChanged, this,
            &FontContext::currentListChanged);
    connect(m_fontIndex.get(), &FontIndexService::familyTraitsChanged, this,
            &FontContext::familyTraitsChanged);
    connect(m_health.get(), &FontHealthService::healthChanged, this,
            &FontContext::fontHealthChanged);
    // The first rows drawn look their faces up in the last run's findings.
    m_health->readCacheInTheBackground();
}

// The font index service, the last member, goes first: its jobs are cancelled, then waited
// for, while everything else is still there.
FontContext::~FontContext() = default;

void FontContext::reportError(const QString &text) const
{
    if (m_env.messages)
        m_env.messages->showError(text);
}

void FontContext::reportInformation(const QString &text) const
{
    if (m_env.messages)
        m_env.messages->showInformation(text);
}

bool FontContext::askAfterError(const QString &text, const QString &defaultChoice,
                                const QString &otherChoice) const
{
    return m_env.messages && m_env.messages->askAfterError(text, defaultChoice, otherChoice);
}

bool FontContext::execute(const QString &verb, const QString &target) const
{
    return m_env.shell && m_env.shell->execute(verb, target);
}

void FontContext::setFontSize(quint16 size)
{
    // A press at the smallest size changes nothing, yet the lists go back to their first row as
    // after every size step.
    if (size == settings().FontSize)
        emit fontSizeChanged();
    else
        m_settings->set(&::Settings::FontSize, size);
}

void FontContext::toggleStyle(quint8 bit)
{
    m_settings->set(&::Settings::FontStyle, quint8(settings().FontStyle ^ bit));
}

bool FontContext::loadSettings()
{
    // A file that cannot be read leaves the defaults.
    ::Settings loaded = settings();
    const bool read = m_state->loadSettings(loaded);
    m_settings->replace(loaded);
    return read;
}

bool FontContext::loadSampleTexts()
{
    QStringList lines;
    if (!m_state->loadSampleTexts(lines))
        return false;
    m_samples->setSampleTexts(lines);
    return true;
}

bool FontContext::loadSelectedList()
{
    QStringList selected;
    const bool read = m_state->loadSelectedList(selected);
    m_lists->addSelectedFamilies(selected);
    return read;
}

QString FontContext::saveState()
{
    return m_state->saveState(settings(), m_lists->selectedFonts().families());
}

QString FontContext::sampleFor(const QString &family) const
{
    return m_samples->sampleFor(family, settings().FontStyle);
}

void FontContext::RefreshExecute()
{
    if (m_closed)
        return;
    // Font folders changed by other programs count as a font change of the system.
    m_fontTable->pollSystemChanges();
    const int count = m_fontTable->count();
    if (count == m_lastFontCount)
        return;
    m_lastFontCount = count;
    emit fontsChanged();
    m_fontIndex->fontsChanged();
    if (m_health->checkedFiles() > 0 || m_health->isChecking())
        m_health->checkInTheBackground();
}

void FontContext::close()
{
    m_closed = true;
    m_fontIndex->close();
    m_health->close();
}
