#pragma once

#include "context/formenvironment.h"
#include "context/programsettings.h"
#include "context/settings.h"
#include "fontmodel/fontfolderscanner.h"

#include <QObject>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

class FamilyTraits;
class FontTable;
class QThread;
class TFontCorrespondenceCol;
class TFontSelectedCol;

// What the pages share: the settings record, the sample texts and the current one, the style,
// the installed and the selected families, the font folder index, the current family of each
// list, and the seams for messages and the desktop. A change another page must see is made
// here and announced by a signal; the state files load into it and save from it.
class FontContext : public QObject
{
    Q_OBJECT
public:
    static constexpr int TestTextLimit = 298;

    explicit FontContext(const FormEnvironment &environment, QObject *parent = nullptr);
    ~FontContext() override;

    static QString MakeItAString(qint32 value) { return QString::number(value); }

    // Folders (with a trailing slash) and seams.
    const QString &programFolder() const { return m_programFolder; }
    const QString &fontsFolder() const { return m_fontsFolder; }
    // A state file (QLV.cfg, TestText.txt...) in the program's folder.
    QString stateFile(const char *name) const { return m_programFolder + QLatin1String(name); }
    void reportError(const QString &text) const;
    void reportInformation(const QString &text) const;
    // Hands a document or an address to the desktop.
    // False when the desktop has no application for it.
    bool execute(const QString &verb, const QString &target) const;

    // The settings record. Whoever changes it tells the pages: applySettings() after a change of
    // many fields, the setters below for one.
    ::Settings &settings() { return m_settings; }
    const ::Settings &settings() const { return m_settings; }
    void applySettings() { emit settingsChanged(); }
    void setFontSize(quint16 size);
    void toggleStyle(quint8 bit);
    // The lists and the map repaint as after a font change; the Zoom page and the browser's
    // preview are rebuilt.
    void StyleChangeExecute() { emit styleChanged(); }

    // The program's own settings file, beside the settings record: each feature keeps its keys
    // there. Loaded with the settings and saved with the state; a feature may save at once.
    ProgramSettings &programSettings() { return m_programSettings; }
    const ProgramSettings &programSettings() const { return m_programSettings; }
    const QString &programSettingsFile() const { return m_programSettingsFile; }
    bool saveProgramSettings();

    // The state files. Each load reports its own error; false when it failed.
    bool loadSettings();
    bool loadSampleTexts();
    bool loadSelectedList();
    // Saves the settings and the selected list; false when a save failed (it was reported).
    bool saveState();

    // The sample texts of the boxes and the text the samples show.
    const QStringList &sampleTexts() const { return m_sampleTexts; }
    const QString &testText() const { return m_testText; }
    void setTestText(const QString &text);
    // Whether a family whose face cannot draw the sample text shows a sample of its own script
    // instead (on unless the user turned it off); kept in the program's settings.
    bool showsOwnScript() const;
    void setShowsOwnScript(bool show);
    // The text a family's sample shows: the sample text, or, when its face lacks characters of
    // it and showsOwnScript(), the sample the face draws in its stead (FontTable::sampleFor()).
    QString sampleFor(const QString &family) const;

    // The installed families; the refresh runs once a second and after an uninstall.
    FontTable &fontTable() const { return *m_fontTable; }
    void RefreshExecute();
    // After the close nothing may read the state any more.
    void close();
    bool isClosed() const { return m_closed; }

    // The selected families.
    TFontSelectedCol &selectedFonts() const { return *m_selectedFonts; }
    std::optional<QString> selectedCaption(int row) const;
    bool IsInSelectedList() const;
    void addSelectedFamily(const QString &family);
    void removeSelectedFamily(int index);

    // What the filters of the installed list need to know of every family: none until the
    // first collection, made on another thread, has delivered (familyTraitsChanged()). A
    // collection asked for while one runs follows it.
    const std::shared_ptr<const FamilyTraits> &familyTraits() const { return m_familyTraits; }
    void collectFamilyTraitsInTheBackground();

    // The rows the Installed page shows: every family, or those a filter kept (indexes into the
    // installed list, ascending). The current family's index stays an index into the whole
    // list; stepping from family to family and the HTML table go through the rows shown.
    void setInstalledFilterRows(std::optional<QList<int>> rows);
    bool isInstalledListFiltered() const { return m_installedRows.has_value(); }
    int installedRowCount() const;
    // The index into the whole list of a row shown, or -1.
    int installedFamilyIndex(int row) const;
    // The row that shows the family at `index` of the whole list, or -1 when it is not shown.
    int installedRowOf(int index) const;
    // The families shown, in their order.
    const QStringList &installedFamilies() const;

    // The current family, and its row in each list.
    const QString &currentFontName() const { return m_currentFontName; }
    void setCurrentFontName(const QString &family);
    bool currentListIsAll() const { return m_currentListIsAll; }
    void setCurrentListIsAll(bool all);
    int currentFontIndex() const { return m_currentFontIndex; }
    void setCurrentFontIndex(int row) { m_currentFontIndex = row; }
    int currentSelectedIndex() const { return m_currentSelectedIndex; }
    void setCurrentSelectedIndex(int row) { m_currentSelectedIndex = row; }
    // Keeps the installed row inside the list, which may have shrunk since it was chosen.
    void clampCurrentFontIndex();
    // Moves the current family one entry back (-1) or on (+1) in the current list; false at
    // either end.
    bool stepCurrentFont(int step);
    // The families of the current list, in list order.
    QStringList currentListFamilies() const;

    // The font folder index.
    TFontCorrespondenceCol &fontIndex() const { return *m_fontIndex; }
    // Rebuilds the index from every font folder.
    void ScanFontFolder();
    // At start-up: indexes the user's font folder now; the others follow in the background.
    void startFontIndex();
    void indexEveryFolderInTheBackground();
    // Completes the index at once when the background search has not delivered yet.
    void completeFontIndex();
    bool isFontIndexComplete() const { return m_fontIndexComplete; }
    // Writes the family names read from font files for the next start, when they changed.
    void saveFamilyNameCache();

    // Long work with a progress window (an install, an export): while it runs, the refresh
    // waits and the work cannot be started a second time.
    bool isBusy() const { return m_busy; }
    void setBusy(bool busy) { m_busy = busy; }

signals:
    void settingsChanged();
    void fontSizeChanged();
    void styleChanged();
    // The boxes' texts were read again.
    void sampleTextsLoaded();
    void sampleTextChanged();
    // The installed families changed.
    void fontsChanged();
    void selectedFontsChanged();
    void currentFamilyChanged();
    void currentListChanged();
    // New traits of the installed families are in familyTraits().
    void familyTraitsChanged();
    // The traits of the families, from the collecting thread.
    void familyTraitsCollected(std::shared_ptr<const FamilyTraits> traits);
    // The search of every font folder, from the search's thread.
    void backgroundIndexFound(std::vector<FoundFontFile> files);

private:
    void takeFamilyTraits(std::shared_ptr<const FamilyTraits> traits);
    void takeBackgroundIndex(std::vector<FoundFontFile> files);

    FormEnvironment m_env;
    QString m_programFolder;
    QString m_fontsFolder;
    ::Settings m_settings;
    ProgramSettings m_programSettings;
    QString m_programSettingsFile;
    QStringList m_sampleTexts;
    QString m_testText;
    std::unique_ptr<FontTable> m_fontTable;
    std::unique_ptr<TFontSelectedCol> m_selectedFonts;
    std::unique_ptr<TFontCorrespondenceCol> m_fontIndex;
    QString m_currentFontName;
    int m_currentFontIndex = 0;
    int m_currentSelectedIndex = 0;
    bool m_currentListIsAll = true;
    int m_lastFontCount = 0;
    bool m_selectedListLoaded = false;
    bool m_fontIndexComplete = false;
    QThread *m_indexScan = nullptr;
    std::shared_ptr<const FamilyTraits> m_familyTraits;
    QThread *m_traitsCollection = nullptr;
    bool m_traitsWanted = false; // asked for again while a collection runs
    std::optional<QList<int>> m_installedRows;
    QStringList m_installedFamilies; // the families of m_installedRows
    bool m_busy = false;
    bool m_closed = false;
};
