#include "platform/fonttable.h"

#include "platform/directfontmatch.h"
#include "platform/familylist.h"
#include "platform/familynamecache.h"
#include "platform/filekind.h"
#include "platform/fontstyle.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QStandardPaths>

#include <fontconfig/fontconfig.h>
#include <sys/stat.h>

#include <algorithm>

namespace {

QString patternString(FcPattern *pattern, const char *object, int n)
{
    FcChar8 *value = nullptr;
    if (FcPatternGetString(pattern, object, n, &value) != FcResultMatch || !value)
        return {};
    return QString::fromUtf8(reinterpret_cast<const char *>(value));
}

// fontconfig lists a face's family names in the order: WWS family, typographic family, and
// then the family name proper; in English that last one is the Microsoft family name. Its style
// names follow the same order, the last English one being the naming table's subfamily.
QString lastEnglishName(FcPattern *pattern, const char *object, const char *langObject)
{
    QString first, lastEnglish;
    for (int n = 0;; ++n) {
        const QString name = patternString(pattern, object, n);
        if (name.isEmpty())
            break;
        if (n == 0)
            first = name;
        if (patternString(pattern, langObject, n).startsWith(QLatin1String("en")))
            lastEnglish = name;
    }
    return lastEnglish.isEmpty() ? first : lastEnglish;
}

QString englishFamilyName(FcPattern *pattern)
{
    return lastEnglishName(pattern, FC_FAMILY, FC_FAMILYLANG);
}

bool isSfntFile(const QString &file)
{
    return file.endsWith(QLatin1String(".ttf"), Qt::CaseInsensitive) ||
           file.endsWith(QLatin1String(".otf"), Qt::CaseInsensitive);
}

qint64 modificationTime(const QByteArray &path)
{
    struct stat st;
    if (::stat(path.constData(), &st) != 0)
        return -1;
    return qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
}

QString userFontFolderPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/fonts");
}

} // namespace

FontTable::FontTable(FamilyNameReader readFamilyName, QObject *parent)
    : QObject(parent), m_readFamilyName(std::move(readFamilyName))
{
    FcInit();
    // Qt draws each row in a new font engine; let its fontconfig match skip the search
    // through every installed face.
    enableDirectFontMatch();
}

FontTable::~FontTable()
{
    if (m_installedConfig)
        FcConfigDestroy(m_installedConfig);
}

int FontTable::count()
{
    return int(families().size());
}

QString FontTable::family(int index)
{
    const QStringList &all = families();
    return index >= 0 && index < all.size() ? all.at(index) : QString();
}

const QStringList &FontTable::families()
{
    if (!m_valid)
        build();
    return m_families;
}

void FontTable::build()
{
    // The installed faces are read again only from another configuration of fontconfig (or when
    // their names were forgotten); the files added with addFontResource() are put in front of
    // them at each build, which is all that a change of those files needs.
    FcInitBringUptoDate(); // as a listing of the current configuration would
    FcConfig *config = FcConfigReference(nullptr);
    if (!config || config != m_installedConfig)
        readInstalledFaces(config);
    else
        FcConfigDestroy(config);

    QHash<QString, QList<Face>> added;
    QStringList enumerated;
    for (const Resource &resource : std::as_const(m_resources))
        readFaces(resource.faces.get(), added, enumerated);
    m_faces = m_installedFaces;
    for (auto it = added.cbegin(); it != added.cend(); ++it) {
        // A face that is installed as well counts once.
        QList<Face> &faces = m_faces[it.key()];
        QList<Face> fresh;
        for (const Face &face : it.value())
            if (std::none_of(faces.cbegin(), faces.cend(),
                             [&](const Face &installed) { return installed.file == face.file; }))
                fresh << face;
        faces = fresh + faces;
    }
    m_families = buildFamilyList(enumerated + m_installedEnumerated);
    m_fontCache.clear();
    m_faceCharacters.clear();
    m_ownSamples.clear();
    m_valid = true;
}

void FontTable::readInstalledFaces(FcConfig *config)
{
    if (m_nameCache)
        m_nameCache->beginPass();
    m_installedFaces.clear();
    m_installedEnumerated.clear();
    m_qtKnown.clear();
    m_checkedFaces.clear();
    // The configuration is kept, so that a later one is told apart even at the same address.
    if (m_installedConfig)
        FcConfigDestroy(m_installedConfig);
    m_installedConfig = config;
    if (const FcFontSet *set = config ? FcConfigGetFonts(config, FcSetSystem) : nullptr)
        readFaces(set, m_installedFaces, m_installedEnumerated);
    recordFolderTimes();
    // While Qt may still be reading its font database: the first row's engine then finds the
    // faces indexed.
    prepareDirectFontMatch();
}

void FontTable::forgetInstalledFaces()
{
    if (m_installedConfig)
        FcConfigDestroy(m_installedConfig);
    m_installedConfig = nullptr;
    broadcastFontChange();
}

void FontTable::readFaces(const FcFontSet *set, QHash<QString, QList<Face>> &faces,
                          QStringList &enumerated)
{
    // The faces straight from the font set: a listing would copy every face's pattern first.
    enumerated.reserve(enumerated.size() + set->nfont);
    for (int i = 0; i < set->nfont; ++i) {
        FcPattern *pattern = set->fonts[i];
        Face face;
        face.file = patternString(pattern, FC_FILE, 0);
        int index = 0;
        FcPatternGetInteger(pattern, FC_INDEX, 0, &index);
        const QString family = familyName(face.file, index, pattern);
        if (family.isEmpty())
            continue;
        face.index = index;
        face.pattern = pattern;
        face.qtFamily = patternString(pattern, FC_FAMILY, 0);
        face.qtStyle = patternString(pattern, FC_STYLE, 0);
        face.subfamily = lastEnglishName(pattern, FC_STYLE, FC_STYLELANG);
        face.weight = FC_WEIGHT_REGULAR;
        face.slant = FC_SLANT_ROMAN;
        FcPatternGetInteger(pattern, FC_WEIGHT, 0, &face.weight);
        FcPatternGetInteger(pattern, FC_SLANT, 0, &face.slant);
        face.pattern = pattern;
        faces[family].append(face);
        enumerated << family;
    }
}

QString FontTable::familyName(const QString &file, int index, FcPattern *pattern)
{
    // The Microsoft English family name from the file itself, as the index of the font folder
    // reads it; fontconfig's choice for collections and for fonts without such a name.
    if (index == 0 && isSfntFile(file)) {
        auto cached = m_fileFamilies.constFind(file);
        if (cached != m_fileFamilies.constEnd()) {
            if (m_nameCache)
                m_nameCache->keep(file);
        } else {
            cached = m_fileFamilies.insert(file, readFamilyName(file));
        }
        if (!cached->isEmpty())
            return *cached;
    }
    return englishFamilyName(pattern);
}

QString FontTable::readFamilyName(const QString &file)
{
    if (!m_nameCache)
        return m_readFamilyName ? m_readFamilyName(file) : QString();
    const FileStamp stamp = stampOfFile(file);
    if (std::optional<QString> known = m_nameCache->find(file, stamp))
        return *known;
    const QString name = m_readFamilyName ? m_readFamilyName(file) : QString();
    m_nameCache->insert(file, stamp, name);
    return name;
}

void FontTable::keepFamilyNamesIn(const QString &cacheFile)
{
    m_nameCache = std::make_unique<FamilyNameCache>(cacheFile);
    m_nameCache->load();
    m_fileFamilies.clear();
    forgetInstalledFaces();
}

QString FontTable::saveFamilyNames()
{
    return m_nameCache ? m_nameCache->save() : QString();
}

void FontTable::recordFolderTimes()
{
    m_folderTimes.clear();
    if (FcStrList *dirs = FcConfigGetFontDirs(nullptr)) {
        while (FcChar8 *dir = FcStrListNext(dirs)) {
            const QByteArray path(reinterpret_cast<const char *>(dir));
            m_folderTimes.insert(QString::fromUtf8(path), modificationTime(path));
        }
        FcStrListDone(dirs);
    }
    const QString user = userFontFolderPath();
    m_folderTimes.insert(user, modificationTime(user.toUtf8()));
}

bool FontTable::pollSystemChanges()
{
    if (!m_valid)
        return false;
    for (auto it = m_folderTimes.cbegin(); it != m_folderTimes.cend(); ++it) {
        if (modificationTime(it.key().toUtf8()) != it.value()) {
            FcInitReinitialize();
            m_fileFamilies.clear();
            forgetInstalledFaces();
            return true;
        }
    }
    return false;
}

FontTable::FaceSnapshot FontTable::faceSnapshot()
{
    FaceSnapshot snapshot;
    snapshot.families = families();
    // Copies that share the data: the table may change its own while the snapshot is read.
    snapshot.faces = m_faces;
    if (m_installedConfig)
        snapshot.config.reset(FcConfigReference(m_installedConfig), FcConfigDestroy);
    for (const Resource &resource : std::as_const(m_resources))
        snapshot.addedFaces.append(resource.faces);
    return snapshot;
}

void FontTable::broadcastFontChange()
{
    m_valid = false;
}

const FontTable::Face *FontTable::chooseFace(const QString &family, quint8 style)
{
    const auto it = m_faces.find(family);
    if (it == m_faces.end() || it->isEmpty())
        return nullptr;
    if (it->size() == 1)
        return &it->first();
    QList<FaceStyle> styles;
    styles.reserve(it->size());
    for (Face &face : *it) {
        if (!face.style) {
            face.style = describeFaceStyle(
                {face.file, face.index, face.subfamily, face.qtStyle, face.slant, face.weight});
        }
        styles.append(*face.style);
    }
    return &it->at(::chooseFace(styles, style));
}

QString FontTable::qtFamilyOf(const Face &face, const QList<Face> &faces)
{
    // The same fonts in two formats (Type 1 and OpenType) can share a family and style under two
    // foundries; Qt then opens either. Named with its foundry, the face is the one Qt opens.
    const QString foundry = patternString(const_cast<FcPattern *>(face.pattern), FC_FOUNDRY, 0);
    for (const Face &other : faces) {
        if (other.qtFamily == face.qtFamily && other.pattern &&
            patternString(const_cast<FcPattern *>(other.pattern), FC_FOUNDRY, 0) != foundry)
            return face.qtFamily + QStringLiteral(" [") + foundry + QLatin1Char(']');
    }
    return face.qtFamily;
}

QString FontTable::ensureQtKnows(const Face &face)
{
    const QString key = face.qtFamily + QLatin1Char('\n') + face.qtStyle;
    auto known = m_qtKnown.constFind(key);
    if (known == m_qtKnown.constEnd()) {
        bool ok = QFontDatabase::styles(face.qtFamily).contains(face.qtStyle);
        if (!ok && !m_applicationFonts.contains(face.file)) {
            // A face that appeared after Qt read the font folders: load it from its own file
            // rather than let Qt draw the row in some other face.
            m_applicationFonts.insert(face.file, QFontDatabase::addApplicationFont(face.file));
            ok = QFontDatabase::styles(face.qtFamily).contains(face.qtStyle);
        }
        known = m_qtKnown.insert(key, ok);
    }
    return *known ? face.qtStyle : QString();
}

FamilyFace FontTable::face(const QString &family, quint8 style, int pointSize)
{
    families(); // make sure the faces are known
    const QPair<QString, int> key(family, (pointSize << 8) | style);
    if (const auto cached = m_fontCache.constFind(key); cached != m_fontCache.constEnd())
        return *cached;

    FamilyFace result;
    QFont &font = result.font;
    if (family == QLatin1String(DefaultFamily)) {
        font = QGuiApplication::font();
    } else if (const Face *face = chooseFace(family, style)) {
        result.file = face->file;
        result.index = face->index;
        // The face itself; bold or italic that it lacks is drawn made bold or slanted.
        font = QFont(qtFamilyOf(*face, m_faces.value(family)));
        if (const QString styleName = ensureQtKnows(*face); !styleName.isEmpty())
            font.setStyleName(styleName);
    } else {
        font = QFont(family);
    }
    // A character the face lacks shows as the face's own missing-glyph box, never borrowed from
    // another font.
    font.setStyleStrategy(QFont::NoFontMerging);
    font.setPointSize(qMax(1, pointSize));
    applyFontStyle(font, style);
    if (!result.file.isEmpty())
        checkOpened(result, family);
    m_fontCache.insert(key, result);
    return result;
}

QFont FontTable::sampleFont(const QString &family, quint8 style, int pointSize)
{
    return face(family, style, pointSize).font;
}

DrawnSample FontTable::sampleFor(const QString &family, quint8 style, const QString &text)
{
    families(); // make sure the faces are known
    const QPair<QString, int> key(family, style);
    auto known = m_faceCharacters.find(key);
    if (known == m_faceCharacters.end()) {
        FaceCharacters characters;
        const Face *face =
            family == QLatin1String(DefaultFamily) ? nullptr : chooseFace(family, style);
        FcCharSet *charset = nullptr;
        if (face && face->pattern &&
            FcPatternGetCharSet(face->pattern, FC_CHARSET, 0, &charset) == FcResultMatch) {
            characters.charset = charset;
            characters.face = {face->file, face->index};
        }
        known = m_faceCharacters.insert(key, characters);
    }
    FaceCharacters &characters = *known;
    if (!characters.charset)
        return {text, {}};
    // The rows ask again at each paint, mostly for the same text.
    if (!characters.checked || characters.text != text) {
        characters.text = text;
        characters.checked = true;
        characters.covers = coversText(characters.charset, text);
    }
    if (characters.covers)
        return {text, {}};
    auto own = m_ownSamples.constFind(characters.face);
    if (own == m_ownSamples.constEnd())
        own = m_ownSamples.insert(characters.face,
                                  ScriptSamples::builtIn().sampleFor(characters.charset));
    return own->text.isEmpty() ? DrawnSample{text, {}} : *own;
}

void FontTable::checkOpened(const FamilyFace &face, const QString &family)
{
    // Qt finds the face by its family and style names, which two files can share.
    const QPair<QString, int> key(face.file, face.index);
    if (m_checkedFaces.contains(key))
        return;
    m_checkedFaces.insert(key);
    if (checkOpenedFace(face.font, face.file, face.index) == OpenedFace::Other) {
        qWarning("The family %s is drawn in another face than its own, face %d of %s",
                 qPrintable(family), face.index, qPrintable(face.file));
    }
}

bool FontTable::addFontResource(const QString &path)
{
    if (std::any_of(m_resources.cbegin(), m_resources.cend(),
                    [&](const Resource &resource) { return resource.file == path; }))
        return true;
    // FcFileScan reads the file: a FIFO would block the window, a device might never end.
    if (fileKind(path) != FileKind::Regular)
        return false;
    // The faces as fontconfig reads a file, kept by the table alone: neither Qt's font database
    // nor fontconfig's application set changes (Qt would rebuild its whole database when the
    // file is removed again), and the next build puts them in front of the installed faces.
    // Qt is given the file only if something draws one of its faces (ensureQtKnows()).
    FcFontSet *set = FcFontSetCreate();
    FcStrSet *folders = FcStrSetCreate();
    if (!set || !folders) {
        if (set)
            FcFontSetDestroy(set);
        if (folders)
            FcStrSetDestroy(folders);
        return false;
    }
    std::shared_ptr<FcFontSet> faces(set, FcFontSetDestroy);
    const QByteArray file = QFile::encodeName(path);
    FcFileScan(set, folders, nullptr, nullptr, reinterpret_cast<const FcChar8 *>(file.constData()),
               FcFalse);
    FcStrSetDestroy(folders);
    if (set->nfont == 0)
        return false;
    m_resources.append({path, std::move(faces)});
    return true;
}

bool FontTable::removeFontResource(const QString &path)
{
    const auto resource =
        std::find_if(m_resources.begin(), m_resources.end(),
                     [&](const Resource &resource) { return resource.file == path; });
    const bool removed = resource != m_resources.end();
    if (removed) {
        m_resources.erase(resource);
        // Its faces' descriptions went with it: the list is read again before any is used.
        m_valid = false;
    }
    // A face Qt loaded for drawing goes too: its file may be about to disappear.
    if (const auto it = m_applicationFonts.constFind(path); it != m_applicationFonts.constEnd()) {
        QFontDatabase::removeApplicationFont(*it);
        m_applicationFonts.erase(it);
        m_qtKnown.clear();
    }
    m_fontCache.clear();
    m_faceCharacters.clear();
    m_ownSamples.clear();
    m_checkedFaces.clear();
    return removed;
}

bool FontTable::isSystemFontFile(const QString &path) const
{
    const QString canonical = QFileInfo(path).canonicalFilePath();
    FcFontSet *set = FcConfigGetFonts(nullptr, FcSetSystem);
    if (!set)
        return false;
    for (int i = 0; i < set->nfont; ++i) {
        const QString file = patternString(set->fonts[i], FC_FILE, 0);
        if (file == path || (!canonical.isEmpty() && file == canonical))
            return true;
    }
    return false;
}

QList<SystemFontFile> FontTable::systemFontFilesIn(const QString &folder) const
{
    QList<SystemFontFile> files;
    FcFontSet *set = FcConfigGetFonts(nullptr, FcSetSystem);
    if (!set)
        return files;
    // fontconfig keeps a folder's files under the path its configuration names, which may be
    // the folder itself or where its links lead.
    QList<QByteArray> prefixes = {QFile::encodeName(QDir::cleanPath(folder)) + '/'};
    if (const QString canonical = QFileInfo(folder).canonicalFilePath(); !canonical.isEmpty())
        prefixes.append(QFile::encodeName(canonical) + '/');
    QHash<QString, qsizetype> seen; // file -> its entry; a collection has a pattern per face
    for (int i = 0; i < set->nfont; ++i) {
        FcChar8 *value = nullptr;
        if (FcPatternGetString(set->fonts[i], FC_FILE, 0, &value) != FcResultMatch || !value)
            continue;
        const QByteArray file(reinterpret_cast<const char *>(value));
        if (std::none_of(prefixes.cbegin(), prefixes.cend(),
                         [&file](const QByteArray &prefix) { return file.startsWith(prefix); }))
            continue;
        const QString path = QFile::decodeName(file);
        const auto found = seen.constFind(path);
        const qsizetype at = found != seen.constEnd() ? *found : files.size();
        if (at == files.size()) {
            seen.insert(path, at);
            files.append({path, {}});
        }
        for (int n = 0;; ++n) {
            const QString name = patternString(set->fonts[i], FC_FULLNAME, n);
            if (name.isEmpty())
                break;
            files[at].fullNames.append(name);
        }
    }
    return files;
}

void FontTable::refreshFontFolder(const QString &folder)
{
    const QString clean = QDir::cleanPath(folder);
    const QByteArray encoded = QFile::encodeName(clean);
    // A cache that no longer matches the folder is rebuilt and written; a current one is only
    // read.
    if (FcCache *cache = FcDirCacheRead(reinterpret_cast<const FcChar8 *>(encoded.constData()),
                                        FcFalse, nullptr))
        FcDirCacheUnload(cache);
    FcInitReinitialize();
    // A new file may carry the name of a removed one.
    const QString prefix = clean + QLatin1Char('/');
    for (auto it = m_fileFamilies.begin(); it != m_fileFamilies.end();)
        it = it.key().startsWith(prefix) ? m_fileFamilies.erase(it) : std::next(it);
    m_qtKnown.clear();
    forgetInstalledFaces();
}

QFont resolvedApplicationFont()
{
    QFont font = QGuiApplication::font();
    FcPattern *pattern = FcPatternCreate();
    const QByteArray family = font.family().toUtf8();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8 *>(family.constData()));
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    if (FcPattern *match = FcFontMatch(nullptr, pattern, &result)) {
        const QString resolved = patternString(match, FC_FAMILY, 0);
        if (!resolved.isEmpty())
            font.setFamily(resolved);
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    return font;
}
