// The Browser page's handlers: its list, its folder tree and the preview of a font file.
#include "fontfiles/browserpage.h"

#include "context/fontcontext.h"

#include "fontfiles/browserlistmodel.h"
#include "fontfiles/browsertarget.h"
#include "fontfiles/filefacetextobject.h"
#include "fontmodel/fontfileformat.h"
#include "fontmodel/fontfilenames.h"
#include "fontmodel/installplan.h"
#include "fontmodel/readnametable.h"
#include "pageframe/guardedtext.h"
#include "pageframe/statusbar.h"
#include "platform/colorcontrast.h"
#include "platform/colorvalue.h"
#include "platform/filekind.h"
#include "platform/fontsregistry.h"
#include "platform/fonttable.h"
#include "platform/messageboxes.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QMenu>
#include <QRawFont>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextEdit>
#include <QTreeView>

namespace {
BrowserListModel *listModel(QTreeView *list)
{
    return static_cast<BrowserListModel *>(list->model());
}

QModelIndex firstSelectedItem(QTreeView *list)
{
    return listModel(list)->firstSelectedItem(list->rootIndex(), list->selectionModel());
}

QTextCharFormat regularFormat(const QColor &color, qreal pointSize)
{
    QTextCharFormat format;
    format.setFontWeight(QFont::Normal);
    format.setFontItalic(false);
    format.setFontUnderline(false);
    format.setFontStrikeOut(false);
    format.setFontPointSize(pointSize);
    format.setForeground(color);
    return format;
}

// The face of a font file from its bytes; only a regular file is read (a FIFO would block).
QRawFont fileFace(const QString &path)
{
    if (!QFileInfo(path).isFile())
        return {};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QRawFont(file.readAll(), 12);
}

// The preview shows at most this many faces of a collection.
constexpr int MostPreviewFaces = 32;

struct CollectionFace
{
    QString family;
    QString fullName;
};

// The faces of a collection after the first, with the names each gives itself; empty for any
// other file.
QList<CollectionFace> laterCollectionFaces(const QString &path)
{
    QList<CollectionFace> faces;
    if (fontFileFormat(path) != FontFileFormat::Collection)
        return faces;
    static const QSet<quint16> ids{1, 4};
    for (int face = 1; face < MostPreviewFaces; ++face) {
        const NameTableStrings names =
            ReadFontNames(path, ids, NameTable::BrowserLargestString, face);
        if (names.isEmpty())
            break; // past the collection's last face
        CollectionFace read;
        for (const NameTableString &name : names)
            (name.nameId == 1 ? read.family : read.fullName) = name.text;
        faces.append(read);
    }
    return faces;
}
} // namespace

bool BrowserPage::ShellListView1AddFolder(const QString &path, bool isFolder)
{
    return isFolder || isFontFile(path);
}

void BrowserPage::FileParserExecute()
{
    BrowserCopyright.clear();
    BrowserFamily.clear();
    BrowserFullName.clear();
    BrowserVersion.clear();
    const NameTableStrings names =
        ReadFontNames(BrowserPath, NameTable::browserIds(), NameTable::BrowserLargestString);
    // A later record with the same ID wins.
    for (const NameTableString &name : names) {
        switch (name.nameId) {
        case 0:
            BrowserCopyright = name.text;
            break;
        case 1:
            BrowserFamily = name.text;
            break;
        case 4:
            BrowserFullName = name.text;
            break;
        case 5:
            BrowserVersion = name.text;
            break;
        }
    }
}

bool BrowserPage::isBrowserFileInstalled() const
{
    // A key that cannot be read makes the file count as not installed, unless fontconfig
    // lists the file itself or has the font from the user's font folder; an install tells why.
    FontsRegistry key;
    static_cast<void>(key.open());
    return isInstalledFont(BrowserPath, BrowserFullName, key, m_context.fontTable(),
                           m_context.fontsFolder());
}

FontFileNames BrowserPage::browserFileNames() const
{
    const bool anyName = !(BrowserCopyright.isEmpty() && BrowserFamily.isEmpty() &&
                           BrowserFullName.isEmpty() && BrowserVersion.isEmpty());
    return {BrowserFamily, BrowserFullName, anyName};
}

void BrowserPage::UnloadPreviewFont()
{
    if (!PreviewLoaded)
        return;
    // The preview was loaded, so the table has the file.
    if (!m_context.fontTable().removeFontResource(PreviewFile))
        qWarning("The preview font %s was not loaded", qPrintable(PreviewFile));
    m_context.fontTable().broadcastFontChange();
    PreviewLoaded = false;
    PreviewFile.clear();
}

void BrowserPage::TabSheetInstallerShow()
{
    if (!m_browserOpened) {
        // At the first showing the tree opens at the user's home folder. The tree may already
        // have a current row: a view that takes the keyboard focus makes its first row current.
        m_browserOpened = true;
        showBrowserFolder(QDir::homePath());
    }
    ShellListView1Click();
}

void BrowserPage::showBrowserFolder(const QString &folder)
{
    const auto *folders = static_cast<QFileSystemModel *>(ShellTreeView1->model());
    const QModelIndex index = folders->index(folder);
    ShellTreeView1->setCurrentIndex(index);
    for (QModelIndex open = index; open.isValid(); open = open.parent())
        ShellTreeView1->expand(open);
    ShellTreeView1->scrollTo(index, QAbstractItemView::PositionAtTop);
}

void BrowserPage::openInBrowser(const QString &argument, const QString &currentFolder)
{
    const BrowserTarget target = resolveBrowserTarget(argument, currentFolder);
    if (!target.error.isEmpty()) {
        m_context.reportError(target.error);
        return;
    }
    m_context.settingsStore().set(&Settings::ShowBrowserTab, 1);
    m_browserOpened = true; // the folder asked for, not the home folder
    emit showRequested();
    showBrowserFolder(target.folder);
    ShellListView1->setFocus(Qt::OtherFocusReason);
    if (!target.listed) {
        m_context.reportInformation(
            tr("\"%1\" is not a font file the Browser lists: it lists TrueType, OpenType and web "
               "font files (.ttf, .otf, .ttc, .otc, .woff, .woff2).")
                .arg(target.file));
        return;
    }
    m_browserFileToChoose = target.file;
    chooseBrowserFileWhenListed();
}

void BrowserPage::chooseBrowserFileWhenListed()
{
    if (m_browserFileToChoose.isEmpty())
        return;
    BrowserListModel *model = listModel(ShellListView1);
    const QString folder = QFileInfo(m_browserFileToChoose).absolutePath();
    if (model->path(ShellListView1->rootIndex()) != folder) {
        m_browserFileToChoose.clear(); // the user went elsewhere first
        return;
    }
    const QModelIndex item = model->mapFromSource(model->files()->index(m_browserFileToChoose));
    if (!item.isValid() || item.parent() != ShellListView1->rootIndex())
        return; // not read yet
    m_browserFileToChoose.clear();
    ShellListView1->selectionModel()->setCurrentIndex(item, QItemSelectionModel::ClearAndSelect |
                                                                QItemSelectionModel::Rows);
    ShellListView1->scrollTo(item);
    ShellListView1Click();
}

void BrowserPage::ShellListView1Click()
{
    // The preview exists only on its page: a font loaded for it while another page is shown
    // would stay in the installed list, even after its family was uninstalled.
    if (!isActive())
        return;
    const QModelIndex selected = firstSelectedItem(ShellListView1);
    if (!selected.isValid())
        return;
    BrowserPath = listModel(ShellListView1)->path(selected);
    StatusBarInstaller->setPanelText(0, BrowserPath);
    if (PreviewLoaded && PreviewFile != BrowserPath) {
        UnloadPreviewFont();
        RichEdit2->clear();
    }
    // A FIFO, device or socket named like a font is listed, with its kind, but never opened:
    // reading it could block the window.
    if (!isFontFile(BrowserPath) || fileKind(BrowserPath) != FileKind::Regular) {
        RichEdit2->clear();
        return;
    }
    FileParserExecute();
    // Without a family there is no face to draw the samples in, only some other font.
    if (const QString reason = unusableFontReason(BrowserPath, browserFileNames());
        !reason.isEmpty()) {
        writeUnusablePreview(reason);
        return;
    }
    const bool installed = isBrowserFileInstalled();
    // A file without a face fontconfig reads has nothing to unload; its samples are drawn in
    // whatever stands in for its family.
    if (!installed && !PreviewLoaded && m_context.fontTable().addFontResource(BrowserPath)) {
        PreviewLoaded = true;
        PreviewFile = BrowserPath;
        m_context.fontTable().broadcastFontChange();
    }
    writeBrowserPreview(installed);
}

void BrowserPage::writeBrowserPreview(bool installed)
{
    const QColor textColor = colorFromValue(m_context.settings().TextColor);
    RichEdit2->clear();
    QPalette palette = RichEdit2->palette();
    palette.setColor(QPalette::Base, colorFromValue(m_context.settings().BackgroundColor));
    RichEdit2->setPalette(palette);

    QTextCursor cursor(RichEdit2->document());
    // The document is laid out once, at the end, not after each change of format.
    cursor.beginEditBlock();
    bool firstLine = true;
    // Adds a line in the control's own format and returns the position where it starts.
    const auto addLine = [&](const QString &text) {
        if (!firstLine)
            cursor.insertBlock(QTextBlockFormat(), QTextCharFormat());
        firstLine = false;
        const int start = cursor.position();
        cursor.insertText(text, QTextCharFormat());
        return start;
    };
    const auto format = [&](int from, int to, const QTextCharFormat &charFormat) {
        QTextCursor part(RichEdit2->document());
        part.setPosition(from);
        part.setPosition(to, QTextCursor::KeepAnchor);
        part.mergeCharFormat(charFormat);
    };
    const auto addHeader = [&](const QString &text, const QColor &color, int pointSize) {
        const int start = addLine(text);
        format(start, cursor.position(), regularFormat(color, pointSize));
    };

    addHeader(tr("Font: ") + BrowserFullName, textColor, 12);
    if (installed)
        // Red, in a shade that stays readable on the user's background.
        addHeader(
            tr("Status: Installed"),
            readableShade(QColor(255, 0, 0), colorFromValue(m_context.settings().BackgroundColor)),
            12);
    else
        addHeader(tr("Status: Not installed"), textColor, 12);
    addHeader(tr("Version: ") + BrowserVersion, textColor, 12);
    addHeader(BrowserCopyright, textColor, 10);
    addLine(QStringLiteral(" "));

    QTextCharFormat label = regularFormat(textColor, 8);
    label.setFontFamilies({QStringLiteral("Arial")});
    // A file that is not installed shows the samples in its own face, read from its bytes: Qt
    // is not given the file, so its font database is not rebuilt when the preview moves on.
    const QRawFont face = installed ? QRawFont() : fileFace(BrowserPath);
    if (face.isValid())
        FileFaceTextObject::install(RichEdit2->document());
    // The samples at each size, in `rawFace` when it is valid, otherwise in the face at `index`
    // of the file as the font table draws it (an installed Bold file in its own face, not in its
    // family's regular one); either without the characters FreeType cannot render at the size.
    const auto addSamples = [&](const QRawFont &rawFace, const QString &family, int index) {
        for (const int size : {12, 18, 36, 60}) {
            const QString prefix = QString::number(size) + QStringLiteral("  ");
            const FamilyFace installedFace =
                rawFace.isValid() ? FamilyFace()
                                  : m_context.fontTable().fileFace(
                                        family, BrowserPath, index, m_context.settings().FontStyle,
                                        size);
            const int start = addLine(
                rawFace.isValid() ? prefix
                                  : prefix + GuardedText::drawableText(m_context.fontHealth(),
                                                                       installedFace,
                                                                       *RichEdit2->viewport(),
                                                                       m_context.testText()));
            format(start, start + 3, label);
            // The sample in the file's own family and the list's style; the fourth character
            // keeps the control's format.
            if (rawFace.isValid()) {
                QRawFont sized = rawFace;
                sized.setPixelSize(size * RichEdit2->logicalDpiY() / 72.0);
                QFont sizedFont;
                sizedFont.setPointSize(size);
                const QString text = GuardedText::drawableText(
                    m_context.fontHealth(), FamilyFace{BrowserPath, index, sizedFont},
                    *RichEdit2->viewport(), m_context.testText());
                cursor.insertText(QString(QChar::ObjectReplacementCharacter),
                                  FileFaceTextObject::format(sized, text,
                                                             m_context.settings().FontStyle,
                                                             textColor));
            } else {
                QTextCharFormat sample;
                sample.setFont(installedFace.font, QTextCharFormat::FontPropertiesAll);
                sample.setForeground(textColor);
                format(start + 4, cursor.position(), sample);
            }
            addLine(QString());
        }
    };
    // A collection shows each face by its index, the later ones drawn from the file the preview
    // gave the font table (or from the installed file).
    const QList<CollectionFace> laterFaces = laterCollectionFaces(BrowserPath);
    if (!laterFaces.isEmpty()) {
        addHeader(tr("Face %1: %2").arg(0).arg(BrowserFullName), textColor, 12);
        addLine(QStringLiteral(" "));
    }
    addSamples(face, BrowserFamily, 0);
    for (int i = 0; i < laterFaces.size(); ++i) {
        addHeader(tr("Face %1: %2").arg(i + 1).arg(laterFaces.at(i).fullName), textColor, 12);
        addLine(QStringLiteral(" "));
        addSamples(QRawFont(), laterFaces.at(i).family, i + 1);
    }
    cursor.endEditBlock();
    RichEdit2->moveCursor(QTextCursor::Start);
    RichEdit2->verticalScrollBar()->setValue(0);
}

void BrowserPage::writeUnusablePreview(const QString &reason)
{
    RichEdit2->clear();
    QPalette palette = RichEdit2->palette();
    palette.setColor(QPalette::Base, colorFromValue(m_context.settings().BackgroundColor));
    RichEdit2->setPalette(palette);
    QTextCursor cursor(RichEdit2->document());
    cursor.insertText(tr("This file is not a usable font. %1.").arg(reason),
                      regularFormat(colorFromValue(m_context.settings().TextColor), 12));
}

void BrowserPage::ShellListView1KeyUp()
{
    ShellListView1Click();
}

void BrowserPage::ShellTreeView1Change()
{
    RichEdit2->clear();
    const auto *folders = static_cast<QFileSystemModel *>(ShellTreeView1->model());
    BrowserPath = folders->filePath(ShellTreeView1->currentIndex());
    StatusBarInstaller->setPanelText(0, BrowserPath);
    UnloadPreviewFont();
}

void BrowserPage::PopupMenuInstallPopup()
{
    QAction *install = m_installItem;
    install->setEnabled(true);
    const QModelIndex selected = firstSelectedItem(ShellListView1);
    if (selected.isValid())
        BrowserPath = listModel(ShellListView1)->path(selected);
    if (!isFontFile(BrowserPath)) {
        install->setEnabled(false);
        return;
    }
    FileParserExecute();
    if (isBrowserFileInstalled() &&
        listModel(ShellListView1)
                ->selectedCount(ShellListView1->rootIndex(), ShellListView1->selectionModel()) == 1)
        install->setEnabled(false);
}

void BrowserPage::SelectAllClick()
{
    ShellListView1->selectionModel()->select(
        listModel(ShellListView1)->fontFileRows(ShellListView1->rootIndex()),
        QItemSelectionModel::ClearAndSelect);
}
