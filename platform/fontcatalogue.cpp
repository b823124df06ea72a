#include "platform/fontcatalogue.h"

#include "platform/directfontmatch.h"
#include "platform/familylist.h"
#include "platform/familynames.h"
#include "platform/filekind.h"
#include "platform/patternstrings.h"
#include "platform/sfntface.h"
#include "platform/userfontfolder.h"

#include <QFile>
#include <QGuiApplication>
#include <QThread>

#include <fontconfig/fontconfig.h>
#include <sys/stat.h>

#include <algorithm>

namespace {

// Far above any real "head" table, and any naming table (65,535 records and their strings).
constexpr qint64 LargestHead = 1024;
constexpr qint64 LargestName = 16 * 1024 * 1024;

qint64 modificationTime(const QByteArray &path)
{
    struct stat st;
    if (::stat(path.constData(), &st) != 0)
        return -1;
    return qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
}

} // namespace

FontCatalogue::FontCatalogue(FamilyNames &names) : m_names(names)
{
    FcInit();
    // Qt draws each row in a new font engine; let its fontconfig match skip the search
    // through every installed face.
    enableDirectFontMatch();
}

FontCatalogue::~FontCatalogue()
{
    if (m_installedConfig)
        FcConfigDestroy(m_installedConfig);
}

const QStringList &FontCatalogue::families()
{
    if (!m_valid)
        build();
    return m_families;
}

QList<FontCatalogue::Face> FontCatalogue::facesOf(const QString &family)
{
    families();
    return m_faces.value(family);
}

void FontCatalogue::invalidate()
{
    // Two things outlive it, neither an answer from the catalogue: the installed faces, which are
    // fontconfig's own for the configuration they were read from, read again by build() from
    // any other one (each file the Browser previews would otherwise read every installed face
    // again); and the family names, each kept with its file's stamp.
    m_valid = false;
    // Every answer derived from the catalogue goes with it, at once: a face's pattern may be
    // about to be freed with the file it was added from.
    for (const std::function<void()> &clear : std::as_const(m_derivedCaches))
        clear();
}

void FontCatalogue::rereadInstalledFaces()
{
    if (m_installedConfig)
        FcConfigDestroy(m_installedConfig);
    m_installedConfig = nullptr;
    // The next build reads the folders' times with the faces; a change until then is in them.
    m_folderTimes.clear();
    invalidate();
}

void FontCatalogue::addDerivedCache(std::function<void()> clear)
{
    m_derivedCaches.append(std::move(clear));
}

void FontCatalogue::build()
{
    // The installed faces are read again only from another configuration of fontconfig (or when
    // their names were forgotten); the added files are put in front of them at each build,
    // which is all that a change of those files needs.
    FcInitBringUptoDate(); // as a listing of the current configuration would
    FcConfig *config = FcConfigReference(nullptr);
    if (!config || config != m_installedConfig)
        readInstalledFaces(config);
    else
        FcConfigDestroy(config);

    QHash<QString, QList<Face>> added;
    QStringList enumerated;
    for (const Added &file : std::as_const(m_added))
        readFaces(file.faces.get(), added, enumerated);
    m_faces = m_installedFaces;
    for (auto it = added.cbegin(); it != added.cend(); ++it) {
        // A face that is installed as well counts once.
        QList<Face> &faces = m_faces[it.key()];
        QList<Face> fresh;
        for (const Face &face : it.value())
            if (std::none_of(faces.cbegin(), faces.cend(),
                             [&](const Face &installed) { return installed.file == face.file; })) {
                fresh << face;
                fresh.last().added = true;
            }
        faces = fresh + faces;
    }
    m_families = buildFamilyList(enumerated + m_installedEnumerated);
    m_valid = true;
}

void FontCatalogue::readInstalledFaces(FcConfig *config)
{
    m_names.beginPass();
    m_installedFaces.clear();
    m_installedEnumerated.clear();
    if (m_installedConfig)
        FcConfigDestroy(m_installedConfig);
    m_installedConfig = config;
    if (const FcFontSet *set = config ? FcConfigGetFonts(config, FcSetSystem) : nullptr)
        readFaces(set, m_installedFaces, m_installedEnumerated);
    // Which named instances Qt draws from a twin file is asked only when a bold or italic face
    // is first wanted: asking Qt before the first paint would wait for its font database.
    m_instancesMarked = false;
    recordFolderTimes();
    // While Qt may still be reading its font database: the first row's engine then finds the
    // faces indexed.
    prepareDirectFontMatch();
}

void FontCatalogue::readFaces(const FcFontSet *set, QHash<QString, QList<Face>> &faces,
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
        const QString family = m_names.familyOf(face.file, index, pattern);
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
        FcPatternGetInteger(pattern, FC_FONTVERSION, 0, &face.version);
        FcBool variable = FcFalse;
        face.variable =
            FcPatternGetBool(pattern, FC_VARIABLE, 0, &variable) == FcResultMatch && variable;
        faces[family].append(face);
        enumerated << family;
    }
}

void FontCatalogue::markShadowedInstances(QHash<QString, QList<Face>> &faces)
{
    // Qt's font database is the interface thread's.
    const QCoreApplication *app = QCoreApplication::instance();
    if (!qobject_cast<const QGuiApplication *>(app) || QThread::currentThread() != app->thread())
        return;
    const auto isInstance = [](const Face &face) { return !face.variable && face.index >> 16; };
    const auto foundry = [](const Face &face) {
        return patternString(const_cast<FcPattern *>(face.pattern), FC_FOUNDRY);
    };
    for (QList<Face> &family : faces) {
        for (Face &face : family) {
            if (!isInstance(face))
                continue;
            QList<const Face *> twins;
            for (const Face &other : std::as_const(family)) {
                if (isInstance(other) && other.file != face.file &&
                    other.qtFamily == face.qtFamily && other.qtStyle == face.qtStyle &&
                    other.version == face.version && foundry(other) == foundry(face))
                    twins << &other;
            }
            if (twins.isEmpty())
                continue;
            QFont font(face.qtFamily);
            font.setStyleName(face.qtStyle);
            font.setStyleStrategy(QFont::NoFontMerging);
            face.style.reset(); // the choice's description of the face follows the mark
            face.shadowed =
                checkOpenedFace(font, face.file, face.index) == OpenedFace::Other &&
                std::any_of(twins.cbegin(), twins.cend(), [&](const Face *twin) {
                    return checkOpenedFace(font, twin->file, twin->index) == OpenedFace::Same;
                });
        }
    }
}

const FontCatalogue::Face *FontCatalogue::faceFor(const QString &family, quint8 style)
{
    families();
    // Only a bold or italic style can choose a named instance; a regular one draws face 0.
    if ((style & 3) != 0 && !m_instancesMarked) {
        m_instancesMarked = true;
        markShadowedInstances(m_installedFaces);
        markShadowedInstances(m_faces);
    }
    const auto it = m_faces.find(family);
    if (it == m_faces.end() || it->isEmpty())
        return nullptr;
    if (it->size() == 1)
        return &it->first();
    return &it->at(chooseFace(*it, style));
}

qsizetype FontCatalogue::chooseFace(QList<Face> &faces, quint8 style)
{
    QList<FaceStyle> styles;
    styles.reserve(faces.size());
    for (Face &face : faces) {
        if (!face.style) {
            face.style = describeFaceStyle({face.file, face.index, face.subfamily, face.qtStyle,
                                            face.slant, face.weight, face.version, face.variable,
                                            face.added, face.shadowed});
        }
        styles.append(*face.style);
    }
    return ::chooseFace(styles, style);
}

const FontCatalogue::Face *FontCatalogue::faceOfFile(const QString &family, const QString &path,
                                                     int index)
{
    families();
    const auto it = m_faces.constFind(family);
    if (it == m_faces.constEnd())
        return nullptr;
    const auto same = std::find_if(it->cbegin(), it->cend(), [&](const Face &face) {
        return face.file == path && face.index == index;
    });
    if (same != it->cend())
        return &*same;
    const SfntFace wanted(path, index);
    const QByteArray head = wanted.table("head", LargestHead);
    const QByteArray name = wanted.table("name", LargestName);
    if (head.isEmpty() || name.isEmpty())
        return nullptr;
    // The same index in the copy: a variable font's instances share their file's tables.
    const auto copy = std::find_if(it->cbegin(), it->cend(), [&](const Face &face) {
        if (face.index != index)
            return false;
        const SfntFace candidate(face.file, face.index);
        return candidate.table("head", LargestHead) == head &&
               candidate.table("name", LargestName) == name;
    });
    return copy != it->cend() ? &*copy : nullptr;
}

FontCatalogue::FaceSnapshot FontCatalogue::snapshot()
{
    FaceSnapshot snapshot;
    snapshot.families = families();
    // Copies that share the data: the catalogue may change its own while the snapshot is read.
    snapshot.faces = m_faces;
    if (m_installedConfig)
        snapshot.config.reset(FcConfigReference(m_installedConfig), FcConfigDestroy);
    for (const Added &file : std::as_const(m_added))
        snapshot.addedFaces.append(file.faces);
    return snapshot;
}

bool FontCatalogue::addFile(const QString &path)
{
    if (std::any_of(m_added.cbegin(), m_added.cend(),
                    [&](const Added &file) { return file.file == path; }))
        return true;
    // FcFileScan reads the file: a FIFO would block the window, a device might never end.
    if (fileKind(path) != FileKind::Regular)
        return false;
    // The faces as fontconfig reads a file, kept by the catalogue alone: fontconfig's
    // application set does not change.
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
    m_added.append({path, std::move(faces)});
    invalidate();
    return true;
}

bool FontCatalogue::removeFile(const QString &path)
{
    const auto file = std::find_if(m_added.begin(), m_added.end(),
                                   [&](const Added &added) { return added.file == path; });
    if (file == m_added.end())
        return false;
    // Its faces' descriptions go with it: nothing may use them again.
    invalidate();
    m_added.erase(file);
    return true;
}

void FontCatalogue::recordFolderTimes()
{
    m_folderTimes.clear();
    if (FcStrList *dirs = FcConfigGetFontDirs(nullptr)) {
        while (FcChar8 *dir = FcStrListNext(dirs)) {
            const QByteArray path(reinterpret_cast<const char *>(dir));
            m_folderTimes.insert(QString::fromUtf8(path), modificationTime(path));
        }
        FcStrListDone(dirs);
    }
    if (const QString user = userFontFolder(); !user.isEmpty())
        m_folderTimes.insert(user, modificationTime(QFile::encodeName(user)));
}

bool FontCatalogue::foldersChanged() const
{
    return std::any_of(
        m_folderTimes.keyValueBegin(), m_folderTimes.keyValueEnd(), [](const auto &folder) {
            return modificationTime(QFile::encodeName(folder.first)) != folder.second;
        });
}
