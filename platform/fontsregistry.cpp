#include "platform/fontsregistry.h"

#include "platform/checkedsave.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>


namespace {
// A key of tens of thousands of fonts stays far below this; anything larger is not ours.
constexpr qint64 MaximumFileSize = 16 * 1024 * 1024;

QString notAKeyFile(const QString &path, const QString &why)
{
    return QStringLiteral("\"%1\" is not a fonts registry file (%2); it is left as it is.")
        .arg(path, why);
}
} // namespace

FontsRegistry::FontsRegistry(const QString &path) : m_path(path) {}

QString FontsRegistry::defaultPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/quillory/fonts.json");
}

QString FontsRegistry::open()
{
    m_values.clear();
    m_open = false;
    m_error.clear();

    const QFileInfo info(m_path);
    if (!info.exists() && !info.isSymLink()) {
        m_open = true;
        return {};
    }
    QFile file(m_path);
    if (!info.isFile()) {
        m_error = notAKeyFile(m_path, QStringLiteral("not a regular file"));
        return m_error;
    }
    if (info.size() > MaximumFileSize) {
        m_error = notAKeyFile(m_path, QStringLiteral("too large"));
        return m_error;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        m_error = QStringLiteral("Cannot open \"%1\": %2").arg(m_path, file.errorString());
        return m_error;
    }
    const QByteArray content = file.read(MaximumFileSize + 1);
    if (file.error() != QFileDevice::NoError) {
        m_error = QStringLiteral("Cannot read \"%1\": %2").arg(m_path, file.errorString());
        return m_error;
    }

    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(content, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        m_error = notAKeyFile(
            m_path,
            QStringLiteral("%1 at byte %2").arg(parseError.errorString()).arg(parseError.offset));
        return m_error;
    }
    if (!document.isObject()) {
        m_error = notAKeyFile(m_path, QStringLiteral("no object of values"));
        return m_error;
    }
    const QJsonObject object = document.object();
    QMap<QString, QString> values;
    for (auto it = object.constBegin(); it != object.constEnd(); ++it) {
        if (!it.value().isString()) {
            m_error = notAKeyFile(
                m_path, QStringLiteral("the value \"%1\" is not a file name").arg(it.key()));
            return m_error;
        }
        values.insert(it.key(), it.value().toString());
    }
    m_values = values;
    m_open = true;
    return {};
}

QString FontsRegistry::setValue(const QString &valueName, const QString &fileName)
{
    if (!m_open)
        return m_error.isEmpty() ? QStringLiteral("The fonts registry is not open") : m_error;
    QMap<QString, QString> values = m_values;
    values.insert(valueName, fileName);
    if (QString error = save(values); !error.isEmpty())
        return error;
    m_values = values;
    return {};
}

QString FontsRegistry::deleteValue(const QString &valueName)
{
    if (!m_open)
        return m_error.isEmpty() ? QStringLiteral("The fonts registry is not open") : m_error;
    if (!m_values.contains(valueName))
        return {};
    QMap<QString, QString> values = m_values;
    values.remove(valueName);
    if (QString error = save(values); !error.isEmpty())
        return error;
    m_values = values;
    return {};
}

QString FontsRegistry::save(const QMap<QString, QString> &values)
{
    const QString folder = QFileInfo(m_path).absolutePath();
    if (const QString error = createFolders(folder); !error.isEmpty())
        return QStringLiteral("Cannot create \"%1\": %2").arg(folder, error);
    QJsonObject object;
    for (auto it = values.constBegin(); it != values.constEnd(); ++it)
        object.insert(it.key(), it.value());
    if (const QString error =
            saveFileChecked(m_path, QJsonDocument(object).toJson(QJsonDocument::Indented));
        !error.isEmpty()) {
        return QStringLiteral("Cannot write \"%1\": %2").arg(m_path, error);
    }
    return {};
}
