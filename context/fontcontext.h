#pragma once

#include "context/familylists.h"
#include "context/fonthealthservice.h"
#include "context/fontindexservice.h"
#include "context/formenvironment.h"
#include "context/sampletexts.h"
#include "context/settingsstore.h"
#include "context/statestore.h"

#include <QObject>

#include <memory>

class FontTable;

// The composition root of what the pages share: it owns the settings store, the sample texts,
// the family lists, the state store and the font index service, the installed families' font
// table and the seams for messages and the desktop. The pages reach each part through it, and
// hear of changes by its signals; what many pages use is forwarded here.
class FontContext : public QObject
{
    Q_OBJECT
public:
    explicit FontContext(const FormEnvironment &environment, QObject *parent = nullptr);
    ~FontContext() override;

    SettingsStore &settingsStore() const { return *m_settings; }
    SampleTexts &samples() const { return *m_samples; }
    FamilyLists &lists() const { return *m_lists; }
    StateStore &state() const { return *m_state; }
    FontIndexService &fontIndexService() const { return *m_fontIndex; }
    // The installed files' health, and the guard of every view that draws a family.
    FontHealthService &fontHealth() const { return *m_health; }
    // The installed families; the refresh runs once a second and after an uninstall.
    FontTable &fontTable() const { return *m_fontTable; }

    // Folders (with a trailing slash) and seams.
    const QString &programFolder() const { return m_env.programFolder; }
    const QString &fontsFolder() const { return m_fontsFolder; }
    void reportError(const QString &text) const;
    void reportInformation(const QString &text) const;
    // An error with a choice of two: true when the user chose `otherChoice` over the default.
    [[nodiscard]] bool askAfterError(const QString &text, const QString &defaultChoice,
                                     const QString &otherChoice) const;
    // Hands a document or an address to the desktop; false when it has no application for it.
    bool execute(const QString &verb, const QString &target) const;

    // The settings record, read-only: it changes through settingsStore(). After a change of
    // many fields applySettings() has every page take them again.
    const ::Settings &settings() const { return m_settings->settings(); }
    void applySettings() { emit settingsChanged(); }
    void setFontSize(quint16 size);
    void toggleStyle(quint8 bit);
    // The lists and the map repaint as after a font change; the Zoom page and the browser's
    // preview are rebuilt.
    void StyleChangeExecute() { emit styleChanged(); }
    ProgramSettings &programSettings() const { return m_state->programSettings(); }

    // The state files, loaded into the parts and saved from them (StateStore).
    [[nodiscard]] bool loadSettings();
    [[nodiscard]] bool loadSampleTexts();
    [[nodiscard]] bool loadSelectedList();
    // The error of the first state file that could not be written, not reported.
    [[nodiscard]] QString saveState();

    const QString &testText() const { return m_samples->testText(); }
    QString sampleFor(const QString &family) const;
    const QString &currentFontName() const { return m_lists->currentFontName(); }
    void setCurrentFontName(const QString &family) { m_lists->setCurrentFontName(family); }
    bool currentListIsAll() const { return m_lists->currentListIsAll(); }
    bool stepCurrentFont(int step) { return m_lists->stepCurrentFont(step); }
    QStringList currentListFamilies() const { return m_lists->currentListFamilies(); }
    TFontCorrespondenceCol &fontIndex() const { return m_fontIndex->fontIndex(); }
    void ScanFontFolder() { m_fontIndex->ScanFontFolder(); }
    void completeFontIndex() { m_fontIndex->completeFontIndex(); }

    void RefreshExecute();
    // After the close nothing may read the state any more, and the background work stops.
    void close();
    bool isClosed() const { return m_closed; }
    // Long work with a progress window (an install, an export): while it runs, the refresh
    // waits and the work cannot be started a second time.
    bool isBusy() const { return m_busy; }
    void setBusy(bool busy) { m_busy = busy; }

signals:
    void settingsChanged();
    void fontSizeChanged();
    void styleChanged();
    void sampleTextsLoaded();
    void sampleTextChanged();
    // The installed families changed.
    void fontsChanged();
    void selectedFontsChanged();
    void currentFamilyChanged();
    void currentListChanged();
    // New traits of the installed families are in familyTraits().
    void familyTraitsChanged();
    // New health results: families may be marked damaged.
    void fontHealthChanged();

private:
    FormEnvironment m_env;
    QString m_fontsFolder;
    std::unique_ptr<FontTable> m_fontTable;
    std::unique_ptr<SettingsStore> m_settings;
    std::unique_ptr<StateStore> m_state;
    std::unique_ptr<SampleTexts> m_samples;
    std::unique_ptr<FamilyLists> m_lists;
    std::unique_ptr<FontIndexService> m_fontIndex;
    std::unique_ptr<FontHealthService> m_health;
    int m_lastFontCount = 0;
    bool m_busy = false;
    bool m_closed = false;
};
