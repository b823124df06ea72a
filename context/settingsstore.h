#pragma once

#include "context/settings.h"

#include <QObject>

// The fields of the settings record a change can name (its padding is carried, never changed).
enum class SettingsField {
    TextColor,
    BackgroundColor,
    MinimizeToTray,
    FontSize,
    FontStyle,
    TextAlignment,
    CharNumbering,
    SelectedChar,
    UninstallFolder,
    ConfirmUninstall,
    // The page flags, together and last.
    ShowSelectedTab,
    ShowZoomTab,
    ShowCharMapTab,
    ShowInfoTab,
    ShowBrowserTab,
};

// The settings record the pages share. They read it; it changes only through the setters here,
// each of which says which field changed, and says nothing when a value stays as it was.
class SettingsStore : public QObject
{
    Q_OBJECT
public:
    explicit SettingsStore(const ::Settings &settings, QObject *parent = nullptr);

    const ::Settings &settings() const { return m_settings; }

    // One field, named by its member: set(&Settings::ShowBrowserTab, 1).
    void set(quint32 Settings::*field, quint32 value);
    void set(quint16 Settings::*field, quint16 value);
    void set(qint16 Settings::*field, qint16 value);
    void set(quint8 Settings::*field, quint8 value);
    // False when the folder had to be cut to fit the record (it is stored cut).
    [[nodiscard]] bool setUninstallFolder(const QString &folder);
    // Every field at once (the options dialog, the settings file): a change for each field
    // that differs, after the whole record was taken.
    void replace(const ::Settings &settings);

signals:
    void changed(SettingsField field);

private:
    ::Settings m_settings;
};
