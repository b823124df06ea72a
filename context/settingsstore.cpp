/*
 * Guards the shared settings record and announces each change by field. The tables pair a member
 * pointer with the name sent in the signal, one table per member type. A single set() looks its
 * member up there, while replace() walks all the tables to compare the old record with the new.
 * The uninstall folder is in no table, since it is compared as decoded text.
 */
#include "context/settingsstore.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace {

// A new field needs a row in the table of its type: without one, set() does not store it, and
// replace() takes it over without a signal.
template <typename T> struct Member
{
    T Settings::*member;
    SettingsField field;
};

constexpr Member<quint32> Words[] = {
    {&::Settings::TextColor, SettingsField::TextColor},
    {&::Settings::BackgroundColor, SettingsField::BackgroundColor},
};
constexpr Member<quint16> Halves[] = {
    {&::Settings::FontSize, SettingsField::FontSize},
};
constexpr Member<qint16> SignedHalves[] = {
    {&::Settings::SelectedChar, SettingsField::SelectedChar},
};
constexpr Member<quint8> Bytes[] = {
    {&::Settings::MinimizeToTray, SettingsField::MinimizeToTray},
    {&::Settings::FontStyle, SettingsField::FontStyle},
    {&::Settings::TextAlignment, SettingsField::TextAlignment},
    {&::Settings::CharNumbering, SettingsField::CharNumbering},
    {&::Settings::ConfirmUninstall, SettingsField::ConfirmUninstall},
    {&::Settings::ShowSelectedTab, SettingsField::ShowSelectedTab},
    {&::Settings::ShowZoomTab, SettingsField::ShowZoomTab},
    {&::Settings::ShowCharMapTab, SettingsField::ShowCharMapTab},
    {&::Settings::ShowInfoTab, SettingsField::ShowInfoTab},
    {&::Settings::ShowBrowserTab, SettingsField::ShowBrowserTab},
};

// Stores the value and names its field, or nothing when it stays as it was (or the member is
// padding, which has no field).
template <typename T, std::size_t N>
std::optional<SettingsField> store(::Settings &settings, const Member<T> (&members)[N],
                                   T Settings::*member, T value)
{
    const auto *found = std::find_if(std::begin(members), std::end(members),
                                     [member](const Member<T> &m) { return m.member == member; });
    // Stops a build with assertions on; in other builds the test below makes the call do nothing.
    Q_ASSERT_X(found != std::end(members), "SettingsStore::set", "padding has no field");
    if (found == std::end(members) || settings.*member == value)
        return std::nullopt;
    settings.*member = value;
    return found->field;
}

template <typename T, std::size_t N>
void addChanges(const ::Settings &before, const ::Settings &after, const Member<T> (&members)[N],
                std::vector<SettingsField> &changes)
{
    for (const Member<T> &m : members)
        if (before.*m.member != after.*m.member)
            changes.push_back(m.field);
}

} // namespace

SettingsStore::SettingsStore(const ::Settings &settings, QObject *parent)
    : QObject(parent), m_settings(settings)
{
}

void SettingsStore::set(quint32 Settings::*field, quint32 value)
{
    // The value is already stored when the signal goes out, so a receiver reads the new one from
    // settings().
    if (const auto changedField = store(m_settings, Words, field, value))
        emit changed(*changedField);
}

void SettingsStore::set(quint16 Settings::*field, quint16 value)
{
    if (const auto changedField = store(m_settings, Halves, field, value))
        emit changed(*changedField);
}

void SettingsStore::set(qint16 Settings::*field, qint16 value)
{
    if (const auto changedField = store(m_settings, SignedHalves, field, value))
        emit changed(*changedField);
}

void SettingsStore::set(quint8 Settings::*field, quint8 value)
{
    if (const auto changedField = store(m_settings, Bytes, field, value))
        emit changed(*changedField);
}

bool SettingsStore::setUninstallFolder(const QString &folder)
{
    const QString before = m_settings.uninstallFolder();
    const bool whole = m_settings.setUninstallFolder(folder);
    // Compared after storing, because a cut can lead to the same text: setting the same overlong
    // folder twice signals once, yet returns false both times.
    if (m_settings.uninstallFolder() != before)
        emit changed(SettingsField::UninstallFolder);
    return whole;
}

void SettingsStore::replace(const ::Settings &settings)
{
    // The old record is copied and the new one taken whole before any signal, so that no receiver
    // sees a mixture of the two.
    const ::Settings before = m_settings;
    m_settings = settings;
    std::vector<SettingsField> changes;
    addChanges(before, m_settings, Words, changes);
    addChanges(before, m_settings, Halves, changes);
    addChanges(before, m_settings, SignedHalves, changes);
    addChanges(before, m_settings, Bytes, changes);
    // The bytes after the folder's terminator are carried, not shown: only the folder counts.
    if (before.uninstallFolder() != m_settings.uninstallFolder())
        changes.push_back(SettingsField::UninstallFolder);
    // Signals follow the order of the enum, not of the tables. If the text colour, the zoom page
    // flag and the folder differ, they are collected in that order, but the folder is announced
    // before the flag, as the page flags come last.
    std::sort(changes.begin(), changes.end());
    // The list is local, so a receiver that calls set() meanwhile does not alter it; that call
    // sends its own signal at once, in between these.
    for (const SettingsField field : changes)
        emit changed(field);
}
