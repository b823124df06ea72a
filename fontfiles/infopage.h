#pragma once

#include "fontmodel/facedetails.h"
#include "pageframe/page.h"

#include <QHash>

class FontContext;
class QTextEdit;
class ToolBands;

// The Info page: the current family's font files, each face's details and languages, and the
// strings of their naming tables.
class InfoPage : public Page
{
    Q_OBJECT
public:
    InfoPage(FontContext &context, ToolBands &bands, QObject *parent = nullptr);

    QWidget *sheet() const override { return TabSheetInfo; }
    QString caption() const override { return tr("Info"); }
    QToolBar *toolBar() const override { return ToolBar3; }
    QWidget *mainControl() const override;
    quint8 Settings::*flag() const override { return &Settings::ShowInfoTab; }
    QString menuItemName() const override { return QStringLiteral("Info1"); }
    void chosen() override { showInfo(); }
    void opened() override { showInfo(); }

    // Searches every font folder again and describes the current family, from the top.
    void showInfo();

    QWidget *TabSheetInfo = nullptr;
    QToolBar *ToolBar3 = nullptr;
    QTextEdit *RichEditInfo = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // A face's details, read once per file, face and version of the file.
    const FaceDetails &details(const QString &path, int faceIndex);

    FontContext &m_context;
    QHash<QString, FaceDetails> m_details;
    QWidget *m_infoViewport = nullptr; // the page's text box's, which its clicks reach
    // The family shown was known to be damaged then.
    bool m_shownDamaged = false;
};
