#include "platform/faceresolver.h"

#include "platform/familylist.h"
#include "platform/fontstyle.h"
#include "platform/patternstrings.h"

#include <QFontDatabase>
#include <QGuiApplication>

#include <fontconfig/fontconfig.h>

FaceResolver::FaceResolver(FontCatalogue &catalogue) : m_catalogue(catalogue)
{
    m_catalogue.addDerivedCache([this] { forget(); });
}

void FaceResolver::forget()
{
    m_faces.clear();
    m_checkedFaces.clear();
    m_qtKnown.clear();
}

FamilyFace FaceResolver::face(const QString &family, quint8 style, int pointSize)
{
    m_catalogue.families(); // the faces are known before the cache answers
    const QPair<QString, int> key(family, (pointSize << 8) | style);
    if (const auto cached = m_faces.constFind(key); cached != m_faces.constEnd())
        return *cached;

    FamilyFace result;
    if (family == QLatin1String(DefaultFamily)) {
        result.font = QGuiApplication::font();
    } else if (const FontCatalogue::Face *face = m_catalogue.faceFor(family, style)) {
        result = drawnFace(*face, family, style, pointSize);
    } else {
        result.font = QFont(family);
    }
    if (result.file.isEmpty()) {
        // A character the face lacks shows as the face's own missing-glyph box, never borrowed
        // from another font.
        result.font.setStyleStrategy(QFont::NoFontMerging);
        result.font.setPointSize(qMax(1, pointSize));
        applyFontStyle(result.font, style);
    }
    m_faces.insert(key, result);
    return result;
}

FamilyFace FaceResolver::fileFace(const QString &family, const QString &path, int index,
                                  quint8 style, int pointSize)
{
    if (const FontCatalogue::Face *face = m_catalogue.faceOfFile(family, path, index))
        return drawnFace(*face, family, style, pointSize);
    return this->face(family, style, pointSize);
}

FamilyFace FaceResolver::drawnFace(const FontCatalogue::Face &face, const QString &family,
                                   quint8 style, int pointSize)
{
    FamilyFace result;
    result.file = face.file;
    result.index = face.index;
    // The face itself; bold or italic that it lacks is drawn made bold or slanted.
    QFont &font = result.font;
    font = QFont(qtFamilyOf(face, m_catalogue.facesOf(family)));
    if (const QString styleName = ensureQtKnows(face); !styleName.isEmpty())
        font.setStyleName(styleName);
    font.setStyleStrategy(QFont::NoFontMerging);
    font.setPointSize(qMax(1, pointSize));
    applyFontStyle(font, style);
    checkOpened(result, family);
    return result;
}

QString FaceResolver::qtFamilyOf(const FontCatalogue::Face &face,
                                 const QList<FontCatalogue::Face> &faces)
{
    // The same fonts in two formats (Type 1 and OpenType) can share a family and style under two
    // foundries; Qt then opens either. Named with its foundry, the face is the one Qt opens.
    const QString foundry = patternString(const_cast<FcPattern *>(face.pattern), FC_FOUNDRY);
    for (const FontCatalogue::Face &other : faces) {
        if (other.qtFamily == face.qtFamily && other.pattern &&
            patternString(const_cast<FcPattern *>(other.pattern), FC_FOUNDRY) != foundry)
            return face.qtFamily + QStringLiteral(" [") + foundry + QLatin1Char(']');
    }
    return face.qtFamily;
}

QString FaceResolver::ensureQtKnows(const FontCatalogue::Face &face)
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

void FaceResolver::checkOpened(const FamilyFace &face, const QString &family)
{
    // Qt finds the face by its family and style names, which two files can share.
    const QPair<QString, int> key(face.file, face.index);
    if (m_checkedFaces.contains(key))
        return;
    m_checkedFaces.insert(key);
    OpenedFace opened = checkOpenedFace(face.font, face.file, face.index);
    if (opened == OpenedFace::Other && !m_applicationFonts.contains(face.file)) {
        // Qt registers each font under its names, a later one in place of an earlier one.
        m_applicationFonts.insert(face.file, QFontDatabase::addApplicationFont(face.file));
        opened = checkOpenedFace(face.font, face.file, face.index);
    }
    if (opened == OpenedFace::Other) {
        qWarning("The family %s is drawn in another face than its own, face %d of %s",
                 qPrintable(family), face.index, qPrintable(face.file));
    }
}

void FaceResolver::releaseFile(const QString &path)
{
    const auto it = m_applicationFonts.constFind(path);
    if (it == m_applicationFonts.constEnd())
        return;
    QFontDatabase::removeApplicationFont(*it);
    m_applicationFonts.erase(it);
    // What Qt can draw changed, and with it the faces drawn so far.
    m_catalogue.invalidate();
}
