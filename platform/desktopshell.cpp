#include "platform/shell.h"

#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

#include <memory>
#include <vector>

// GIO's D-Bus introspection structures have members named "signals", which Qt defines as a
// keyword.
#pragma push_macro("signals")
#undef signals
#include <gio/gio.h>
#pragma pop_macro("signals")

namespace {

struct GObjectUnref
{
    void operator()(gpointer object) const { g_object_unref(object); }
};
using AppInfo = std::unique_ptr<GAppInfo, GObjectUnref>;

// The desktop's applications for a type, its default first: the first entry of the
// association lists' defaults that is installed and can run, then the other applications
// associated with the type (added in the lists or declared by the entries) that were not removed.
std::vector<AppInfo> applicationsFor(const char *contentType)
{
    std::vector<AppInfo> apps;
    if (GAppInfo *app = g_app_info_get_default_for_type(contentType, FALSE))
        apps.emplace_back(app);
    GList *all = g_app_info_get_all_for_type(contentType);
    for (GList *item = all; item; item = item->next) {
        AppInfo app(G_APP_INFO(item->data));
        if (apps.empty() || !g_app_info_equal(app.get(), apps.front().get()))
            apps.push_back(std::move(app));
    }
    g_list_free(all);
    return apps;
}

// Starts the first of the applications that can be started with the file: one that needs a
// terminal runs in one, and is passed over when the desktop has none.
[[nodiscard]] bool launchWithFirstThatStarts(const char *contentType, const QString &path)
{
    const std::unique_ptr<GFile, GObjectUnref> file(
        g_file_new_for_path(QFile::encodeName(path).constData()));
    GList files{file.get(), nullptr, nullptr};
    for (const AppInfo &app : applicationsFor(contentType)) {
        GError *error = nullptr;
        if (g_app_info_launch(app.get(), &files, nullptr, &error))
            return true;
        g_clear_error(&error);
    }
    return false;
}

} // namespace

bool DesktopShell::execute(const QString &verb, const QString &target)
{
    const QUrl url = QFileInfo(target).isAbsolute() || QFileInfo::exists(target)
                         ? QUrl::fromLocalFile(QFileInfo(target).absoluteFilePath())
                         : QUrl(target);
    if (verb == QLatin1String("Edit") && url.isLocalFile()) {
        // The desktop's application for plain text, whatever the file's own type would open.
        // GIO gives the file to the program as one argument of its own, so its name can never
        // become part of a command.
        return launchWithFirstThatStarts("text/plain", url.toLocalFile());
    }
    return QDesktopServices::openUrl(url);
}
