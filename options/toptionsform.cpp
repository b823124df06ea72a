/*
 * Builds the modeless options dialog and carries values between its controls and the context's
 * settings and sample texts. While the dialog is used, edits live only in the controls; the two
 * colours are kept in the palettes of their panels. OK checks the folder, writes and reloads the
 * sample texts, and only then replaces the settings and emits settingsApplied. Cancel goes back to
 * the saved colours and the applied settings, while the close button, and Esc typed in the memo,
 * just hide the window. The controls must exist before FormCreate fills them, and FormShow renews
 * some of them at each show.
 */
#include "options/toptionsform.h"

#include "context/fontcontext.h"
#include "context/statefiles.h"
#include "platform/colorvalue.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QColorDialog>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {
// Returns the same pointer with its own type, so a control can be created, named and assigned in
// one expression.
template <typename T> T *named(T *control, const char *name)
{
    control->setObjectName(QLatin1String(name));
    return control;
}

// A colour field that is clicked, or given Return or Space, to choose its colour; it takes the
// keyboard like a button and shows it by a plain border.
QFrame *colorPanel(QWidget *parent, const char *name, const QString &hint)
{
    auto *panel = named(new QFrame(parent), name);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // Without this the Window colour of the palette would not be painted, and that colour is the
    // panel's whole content: setPanelColor stores it there and panelColor reads it back.
    panel->setAutoFillBackground(true);
    panel->setFixedSize(60, 40);
    panel->setToolTip(hint);
    panel->setAccessibleName(hint);
    panel->setCursor(Qt::PointingHandCursor);
    // A plain frame takes no focus; this lets it be reached by Tab as well as by a click, which
    // the key handling in eventFilter depends on.
    panel->setFocusPolicy(Qt::StrongFocus);
    return panel;
}

// After a chooser of its own: a tool window is not given the keyboard back by the window manager
// on its own.
void takeTheKeyboardBack(QWidget *window, QWidget *focus)
{
    window->activateWindow();
    // The focus is null when no widget of the dialog had it before the chooser opened.
    if (focus)
        focus->setFocus(Qt::OtherFocusReason);
}

// An alignment picture in a sunken frame.
QLabel *alignPicture(QWidget *parent, const char *name, const char *file, const QString &hint)
{
    auto *picture = named(new QLabel(parent), name);
    picture->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // Drawn at the screen's device pixels, so that it stays sharp on a scaled screen.
    const QIcon drawing(QStringLiteral(":/options/pictures/") + QLatin1String(file));
    // At a ratio of 2 the picture is asked for at 160 by 62 pixels and still takes up 80 by 31 on
    // the label.
    picture->setPixmap(drawing.pixmap(QSize(80, 31), picture->devicePixelRatioF()));
    // The frame is added on both sides so that it does not cover the picture: with a frame 1 wide
    // the label is 82 by 33.
    picture->setFixedSize(80 + 2 * picture->frameWidth(), 31 + 2 * picture->frameWidth());
    picture->setAccessibleName(hint);
    return picture;
}
} // namespace

// With CustomizeWindowHint the title bar has only what is listed, here the title and the close
// button. The pages are built before FormCreate, which writes into their controls and into the
// colour choosers.
TOptionsForm::TOptionsForm(FontContext &context, QWidget *parent)
    : QDialog(parent, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_context(context)
{
    setObjectName(QStringLiteral("OptionsForm"));
    setWindowTitle(tr("Options"));
    setModal(false);
    buildPages();
    FormCreate();
}

void TOptionsForm::buildPages()
{
    TabPage = named(new QTabWidget(this), "TabPage");
    TabPage->setAccessibleName(tr("Options"));
    // Every page's tab stays in sight: the dialog grows to hold the tab row.
    TabPage->setUsesScrollButtons(false);
    // The pages are created without a parent; addTab makes them children of the tab widget, which
    // then owns them.
    TabPage->addTab(buildTabsPage(), tr("Tabs"));
    TabPage->addTab(buildTextPage(), tr("Text"));
    TabPage->addTab(buildAlignPage(), tr("Align"));
    TabPage->addTab(buildColorPage(), tr("Color"));
    TabPage->addTab(buildUninstallPage(), tr("Uninstall"));
    TabPage->addTab(buildMiscPage(), tr("Misc"));

    BitBtnOk = named(new QPushButton(tr("OK"), this), "BitBtnOk");
    BitBtnOk->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
    BitBtnOk->setDefault(true);
    BitBtnCancel = named(new QPushButton(tr("Cancel"), this), "BitBtnCancel");
    BitBtnCancel->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
    // A push button in a dialog is auto-default unless told otherwise, and would take over from OK
    // as the default button while it has the focus. The other buttons of the pages are set the
    // same way.
    BitBtnCancel->setAutoDefault(false);
    connect(BitBtnOk, &QPushButton::clicked, this, &TOptionsForm::BitBtnOkClick);
    connect(BitBtnCancel, &QPushButton::clicked, this, &TOptionsForm::BitBtnCancelClick);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BitBtnOk);
    buttons->addWidget(BitBtnCancel);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(TabPage, 1);
    layout->addLayout(buttons);
    resize(292, 219);

    // The choosers are made once and reused, so each keeps its state between openings. They have
    // to exist before setTextColor and setBackgroundColor are first called.
    TextColorDialog = named(new QColorDialog(this), "TextColorDialog");
    BkgColorDialog = named(new QColorDialog(this), "BkgColorDialog");
}

QWidget *TOptionsForm::buildTabsPage()
{
    TabSheetTabs = named(new QWidget, "TabSheetTabs");
    auto *layout = new QVBoxLayout(TabSheetTabs);
    layout->addWidget(new QLabel(tr("Visible tabs:"), TabSheetTabs));
    // Holds the addresses of the member pointers, so the loop can fill the members themselves.
    // QT_TR_NOOP only marks the texts for translation; tr in the loop looks them up.
    const std::pair<QCheckBox **, const char *> boxes[] = {
        {&CheckBoxSel, QT_TR_NOOP("Selected List")},
        {&CheckBoxZoom, QT_TR_NOOP("Zoom")},
        {&CheckBoxCharMap, QT_TR_NOOP("CharMap")},
        {&CheckBoxInfo, QT_TR_NOOP("Info")},
        {&CheckBoxBrowser, QT_TR_NOOP("Browser")}};
    // Runs parallel to the table above: index 2 is CheckBoxCharMap in both. A new box needs an
    // entry in each array and a higher loop bound, as well as its lines in FormShow and
    // BitBtnOkClick.
    const char *const names[] = {"CheckBoxSel", "CheckBoxZoom", "CheckBoxCharMap", "CheckBoxInfo",
                                 "CheckBoxBrowser"};
    for (int i = 0; i < 5; ++i) {
        *boxes[i].first = named(new QCheckBox(tr(boxes[i].second)), names[i]);
        // The box has no parent yet; adding it to the layout makes it a child of the page.
        layout->addWidget(*boxes[i].first);
    }
    layout->addStretch();
    return TabSheetTabs;
}

QWidget *TOptionsForm::buildTextPage()
{
    TabSheetText = named(new QWidget, "TabSheetText");
    auto *layout = new QVBoxLayout(TabSheetText);
    Memo1 = named(new QPlainTextEdit(TabSheetText), "Memo1");
    // Each line of the memo is one sample text, so a wrapped line would look like two samples.
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    // Otherwise Tab would put a tab character into the sample and the keyboard could not leave the
    // memo that way.
    Memo1->setTabChangesFocus(true);
    Memo1->setAccessibleName(tr("Sample texts"));
    BitBtn4 = named(new QPushButton(tr("Default text"), TabSheetText), "BitBtn4");
    BitBtn4->setAutoDefault(false);
    connect(BitBtn4, &QPushButton::clicked, this, &TOptionsForm::BitBtn4Click);
    // This choice is kept with the samples and not in the settings record, so it is loaded from
    // there and stored there separately.
    m_ownScriptBox = named(new QCheckBox(tr("Show each family in its own script"), TabSheetText),
                              "CheckBoxOwnScript");
    m_ownScriptBox->setToolTip(
        tr("A family that cannot draw the sample text shows a sample of a script it has"));
    layout->addWidget(Memo1, 1);
    layout->addWidget(BitBtn4, 0, Qt::AlignRight);
    layout->addWidget(m_ownScriptBox);
    return TabSheetText;
}

QWidget *TOptionsForm::buildAlignPage()
{
    TabSheetAlign = named(new QWidget, "TabSheetAlign");
    auto *layout = new QGridLayout(TabSheetAlign);
    Image4 = alignPicture(TabSheetAlign, "Image4", "alignleft.svg", tr("Left"));
    Image5 = alignPicture(TabSheetAlign, "Image5", "aligncenter.svg", tr("Center"));
    // The two buttons share a parent, which makes them exclusive: checking one, also through its
    // picture, clears the other.
    RadioButton4 = named(new QRadioButton(tr("Left"), TabSheetAlign), "RadioButton4");
    RadioButton5 = named(new QRadioButton(tr("Center"), TabSheetAlign), "RadioButton5");
    // A label has no clicked signal, so presses on the pictures are caught in eventFilter.
    for (QLabel *picture : {Image4, Image5})
        picture->installEventFilter(this);
    layout->addWidget(Image4, 0, 0, Qt::AlignHCenter);
    layout->addWidget(Image5, 0, 1, Qt::AlignHCenter);
    layout->addWidget(RadioButton4, 1, 0, Qt::AlignHCenter);
    layout->addWidget(RadioButton5, 1, 1, Qt::AlignHCenter);
    layout->setRowStretch(2, 1);
    return TabSheetAlign;
}

QWidget *TOptionsForm::buildColorPage()
{
    TabSheetColor = named(new QWidget, "TabSheetColor");
    auto *layout = new QGridLayout(TabSheetColor);
    Panel1 = colorPanel(TabSheetColor, "Panel1", tr("Color of test text"));
    Panel2 = colorPanel(TabSheetColor, "Panel2", tr("Color of test text background"));
    // The panels get their clicks, keys and focus frame from eventFilter too.
    for (QFrame *panel : {Panel1, Panel2})
        panel->installEventFilter(this);
    BitBtn1 = named(new QPushButton(tr("To swap colors"), TabSheetColor), "BitBtn1");
    BitBtn1->setToolTip(tr("To swap colors"));
    BitBtn1->setAutoDefault(false);
    connect(BitBtn1, &QPushButton::clicked, this, &TOptionsForm::BitBtn1Click);

    // The preview: setBackgroundColor colours this panel and setTextColor the label on it, so a
    // pair of colours can be judged before OK.
    Panel3 = named(new QFrame(TabSheetColor), "Panel3");
    Panel3->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Panel3->setAutoFillBackground(true);
    Label1 = named(new QLabel(tr("Example"), Panel3), "Label1");
    QFont example(QStringLiteral("Arial"));
    example.setPixelSize(27);
    example.setBold(true);
    Label1->setFont(example);
    Label1->setAlignment(Qt::AlignCenter);
    // Transparent, so the panel's colour shows behind the text.
    Label1->setAutoFillBackground(false);
    auto *preview = new QVBoxLayout(Panel3);
    preview->addWidget(Label1);

    layout->addWidget(Panel1, 0, 0);
    layout->addWidget(Panel2, 0, 1);
    layout->addWidget(BitBtn1, 0, 2);
    layout->addWidget(Panel3, 1, 0, 1, 3);
    layout->setRowStretch(1, 1);
    return TabSheetColor;
}

QWidget *TOptionsForm::buildUninstallPage()
{
    TabSheetUninstall = named(new QWidget, "TabSheetUninstall");
    auto *layout = new QGridLayout(TabSheetUninstall);
    auto *label = new QLabel(tr("Uninstall fonts to folder:"), TabSheetUninstall);
    EditPath = named(new QLineEdit(TabSheetUninstall), "EditPath");
    label->setBuddy(EditPath);
    BitBtnChangePath = named(new QPushButton(tr(">>"), TabSheetUninstall), "BitBtnChangePath");
    BitBtnChangePath->setToolTip(tr("To change folder"));
    BitBtnChangePath->setAccessibleName(tr("To change folder"));
    BitBtnChangePath->setAutoDefault(false);
    // Measured from the text, so the button stays narrow and still fits its caption in another
    // font.
    BitBtnChangePath->setFixedWidth(
        BitBtnChangePath->fontMetrics().horizontalAdvance(BitBtnChangePath->text()) + 24);
    connect(BitBtnChangePath, &QPushButton::clicked, this, &TOptionsForm::BitBtnChangePathClick);
    CheckBoxConf = named(new QCheckBox(tr("Confirmation"), TabSheetUninstall), "CheckBoxConf");
    layout->addWidget(label, 0, 0, 1, 2);
    layout->addWidget(EditPath, 1, 0);
    layout->addWidget(BitBtnChangePath, 1, 1);
    layout->addWidget(CheckBoxConf, 2, 0, 1, 2);
    layout->setRowStretch(3, 1);
    return TabSheetUninstall;
}

QWidget *TOptionsForm::buildMiscPage()
{
    TabSheetMisc = named(new QWidget, "TabSheetMisc");
    auto *layout = new QVBoxLayout(TabSheetMisc);
    auto *heading = new QHBoxLayout;
    heading->addWidget(new QLabel(tr("System tray"), TabSheetMisc));
    auto *rule = new QFrame(TabSheetMisc);
    rule->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    heading->addWidget(rule, 1);
    layout->addLayout(heading);
    CheckBox1 = named(new QCheckBox(tr("Move icon to system tray when minimized"), TabSheetMisc),
                      "CheckBox1");
    layout->addWidget(CheckBox1);
    layout->addStretch();
    return TabSheetMisc;
}

// The palette is the only place where an edited colour is kept until OK, so this reads the working
// value and not the applied one.
quint32 TOptionsForm::panelColor(const QWidget *panel)
{
    return valueFromColor(panel->palette().color(QPalette::Window));
}

void TOptionsForm::setPanelColor(QWidget *panel, quint32 value)
{
    // Changes a copy, so the panel's other palette roles stay as they were.
    QPalette palette = panel->palette();
    palette.setColor(QPalette::Window, colorFromValue(value));
    panel->setPalette(palette);
}

// Keeps the chooser, the panel and the example text on one colour. Change the colour through this
// method only, or the chooser opens on a different one. The settings are not touched.
void TOptionsForm::setTextColor(quint32 value)
{
    TextColorDialog->setCurrentColor(colorFromValue(value));
    setPanelColor(Panel1, value);
    QPalette palette = Label1->palette();
    palette.setColor(QPalette::WindowText, colorFromValue(value));
    Label1->setPalette(palette);
}

// The counterpart for the background, which shows on its own panel and behind the example.
void TOptionsForm::setBackgroundColor(quint32 value)
{
    BkgColorDialog->setCurrentColor(colorFromValue(value));
    setPanelColor(Panel2, value);
    setPanelColor(Panel3, value);
}

// An empty memo gives an empty list, where split alone would give one empty line.
QStringList TOptionsForm::memoLines() const
{
    const QString text = Memo1->toPlainText();
    if (text.isEmpty())
        return {};
    QStringList lines = text.split(QLatin1Char('\n'));
    // A final line break ends the last sample and does not start another: "abc" with one break
    // after it gives one line, and with two breaks it gives "abc" and an empty line. Empty lines
    // further up are kept.
    if (lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

void TOptionsForm::setMemoLines(const QStringList &lines)
{
    Memo1->setPlainText(lines.join(QLatin1Char('\n')));
}

// Shared by FormCreate and Cancel. The colours are left to those callers, and the tab boxes to
// FormShow.
void TOptionsForm::loadAppliedControls()
{
    const ::Settings &settings = m_context.settings();
    CheckBox1->setChecked(settings.MinimizeToTray);
    CheckBoxConf->setChecked(settings.ConfirmUninstall);
    // Only 0 and 2 have a button here; a stored 1 changes neither of them.
    if (settings.TextAlignment == 0)
        RadioButton4->setChecked(true);
    if (settings.TextAlignment == 2)
        RadioButton5->setChecked(true);
    setMemoLines(m_context.samples().sampleTexts());
    m_ownScriptBox->setChecked(m_context.samples().showsOwnScript());
    EditPath->setText(settings.uninstallFolder());
}

// Runs once, from the constructor, and gives the colour panels their first values. The saved
// colours are set as well, so they are valid before the first show.
void TOptionsForm::FormCreate()
{
    const ::Settings &settings = m_context.settings();
    setTextColor(settings.TextColor);
    setBackgroundColor(settings.BackgroundColor);
    SavedTextColor = settings.TextColor;
    SavedBackgroundColor = settings.BackgroundColor;
    loadAppliedControls();
}

void TOptionsForm::FormShow()
{
    const ::Settings &settings = m_context.settings();
    // Taken from the panels and not from the settings: colours edited before the dialog was closed
    // by its close button are still there, and Cancel then returns to them.
    SavedTextColor = panelColor(Panel1);
    SavedBackgroundColor = panelColor(Panel2);
    // This box and the tab boxes are read from the settings at each show, so unapplied changes to
    // them do not outlast hiding the dialog. The other controls keep their contents.
    CheckBoxConf->setChecked(settings.ConfirmUninstall);
    CheckBoxSel->setChecked(settings.ShowSelectedTab);
    CheckBoxZoom->setChecked(settings.ShowZoomTab);
    CheckBoxCharMap->setChecked(settings.ShowCharMapTab);
    CheckBoxInfo->setChecked(settings.ShowInfoTab);
    CheckBoxBrowser->setChecked(settings.ShowBrowserTab);
}

// Also reached through reject. The colours come from the values saved at the last show, the rest
// from the applied settings; the tab boxes are left as they are because FormShow sets them anyway.
void TOptionsForm::BitBtnCancelClick()
{
    hide();
    setTextColor(SavedTextColor);
    setBackgroundColor(SavedBackgroundColor);
    loadAppliedControls();
}

void TOptionsForm::BitBtnOkClick()
{
    // A folder the settings record cannot hold whole is refused rather than cut.
    const QString folder = EditPath->text();
    // Tried on a throwaway record first, so that a refusal comes before the sample file is written
    // or any setting has changed.
    if (::Settings trial; !trial.setUninstallFolder(folder)) {
        m_context.reportInformation(
            tr("The folder name is too long: at most %1 bytes of it can be kept.")
                .arg(::Settings::UninstallFolderSize - 1));
        return;
    }

    // A failed write or read of the sample texts ends OK here, with the dialog still open and
    // nothing applied.
    if (const QString error = StateFiles::writeSampleTexts(
            m_context.state().stateFile(StateFiles::SampleTextFile), memoLines());
        !error.isEmpty()) {
        m_context.reportError(error);
        return;
    }
    // Reads the file just written, so it has to follow the write, and the samples in use then
    // match the file.
    if (!m_context.loadSampleTexts())
        return;
    hide();
    ::Settings settings = m_context.settings();
    // The record is a copy of the current settings, so fields without a control here keep their
    // values. The saved colours move along with the applied ones.
    settings.TextColor = SavedTextColor = panelColor(Panel1);
    settings.BackgroundColor = SavedBackgroundColor = panelColor(Panel2);
    settings.MinimizeToTray = CheckBox1->isChecked();
    // With neither button checked the copied value stays, so a stored alignment of 1 survives OK.
    if (RadioButton4->isChecked())
        settings.TextAlignment = 0;
    if (RadioButton5->isChecked())
        settings.TextAlignment = 2;
    settings.ConfirmUninstall = CheckBoxConf->isChecked();
    // The result needs no check, as the same folder was accepted by the trial record above.
    settings.setUninstallFolder(folder);
    settings.ShowSelectedTab = CheckBoxSel->isChecked();
    settings.ShowZoomTab = CheckBoxZoom->isChecked();
    settings.ShowCharMapTab = CheckBoxCharMap->isChecked();
    settings.ShowInfoTab = CheckBoxInfo->isChecked();
    settings.ShowBrowserTab = CheckBoxBrowser->isChecked();
    // The whole record is replaced in one go, after all fields are set.
    m_context.settingsStore().replace(settings);
    m_context.samples().setShowsOwnScript(m_ownScriptBox->isChecked());
    // Comes last, so that whoever handles the signal finds both the new settings and the new
    // samples choice in place.
    emit settingsApplied();
}

void TOptionsForm::BitBtnChangePathClick()
{
    const QString current = EditPath->text();
    // Remembered before the chooser opens, because the chooser takes the focus away.
    QWidget *focus = focusWidget();
    const QString chosen =
        QFileDialog::getExistingDirectory(this, tr("Select folder for uninstalled fonts"),
                                          QFileInfo(current).isDir() ? current : QString());
    // An empty result means the chooser was cancelled, and the path stays. Otherwise it gets one
    // closing slash: "/home/fonts" becomes "/home/fonts/", while "/" is left alone.
    if (!chosen.isEmpty())
        EditPath->setText(chosen.endsWith(QLatin1Char('/')) ? chosen : chosen + QLatin1Char('/'));
    takeTheKeyboardBack(this, focus);
}

void TOptionsForm::Panel1Click()
{
    QWidget *focus = focusWidget();
    // A cancelled chooser changes neither the panel nor the example. An accepted colour still
    // waits for OK before it reaches the settings.
    if (TextColorDialog->exec() == QDialog::Accepted)
        setTextColor(valueFromColor(TextColorDialog->currentColor()));
    takeTheKeyboardBack(this, focus);
}

void TOptionsForm::Panel2Click()
{
    QWidget *focus = focusWidget();
    if (BkgColorDialog->exec() == QDialog::Accepted)
        setBackgroundColor(valueFromColor(BkgColorDialog->currentColor()));
    takeTheKeyboardBack(this, focus);
}

void TOptionsForm::BitBtn1Click()
{
    // Both colours are read before either is set, since setTextColor overwrites the first panel.
    // Black on white becomes white on black; reading late would give the same colour twice.
    const quint32 text = panelColor(Panel1);
    const quint32 background = panelColor(Panel2);
    setTextColor(background);
    setBackgroundColor(text);
}

void TOptionsForm::BitBtn4Click()
{
    // Replaces only what the memo shows; the sample file is written by OK, and Cancel brings the
    // applied texts back.
    setMemoLines(StateFiles::defaultSampleTexts());
}

void TOptionsForm::Image4Click()
{
    RadioButton4->setChecked(true);
}

void TOptionsForm::Image5Click()
{
    RadioButton5->setChecked(true);
}

// Takes Esc, character 27, and hides the dialog without restoring anything, unlike Cancel. True
// tells the caller that the key has been dealt with.
bool TOptionsForm::FormKeyPress(QChar key)
{
    if (key != QChar(27))
        return false;
    hide();
    return true;
}

bool TOptionsForm::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Panel1 || watched == Panel2) {
        auto *panel = static_cast<QFrame *>(watched);
        // Focus events are only observed: they go on to the base class and the panel. The panel's
        // fixed size keeps the layout still while the frame changes.
        if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
            const bool focused = event->type() == QEvent::FocusIn;
            panel->setFrameStyle(focused ? QFrame::Box | QFrame::Plain
                                         : QFrame::Panel | QFrame::Sunken);
            panel->setLineWidth(focused ? 2 : 1);
        } else if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            // Returning true ends the key here; otherwise Return would travel on to the dialog and
            // press OK.
            if (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) {
                watched == Panel1 ? Panel1Click() : Panel2Click();
                return true;
            }
        }
    }
    // The type is tested first, which makes the cast to a mouse event valid. Other buttons and
    // other watched objects fall through to the base class.
    if (event->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        if (watched == Panel1)
            Panel1Click();
        else if (watched == Panel2)
            Panel2Click();
        else if (watched == Image4)
            Image4Click();
        else if (watched == Image5)
            Image5Click();
        else
            return QDialog::eventFilter(watched, event);
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TOptionsForm::keyPressEvent(QKeyEvent *event)
{
    // The memo keeps Enter for a new line; Esc typed there only hides the dialog. Elsewhere
    // Enter and Esc are the OK and Cancel buttons.
    if (event->key() == Qt::Key_Escape && focusWidget() == Memo1 && FormKeyPress(QChar(27)))
        return;
    // Here Esc leads to reject, and so to the Cancel handling, and Enter presses the default
    // button.
    QDialog::keyPressEvent(event);
}

// Overridden so that Esc also restores the controls; the base method would only close the dialog.
void TOptionsForm::reject()
{
    BitBtnCancelClick();
}

// The base handler is not called on purpose of this: it would call reject on a visible dialog, and
// that discards the edits.
void TOptionsForm::closeEvent(QCloseEvent *event)
{
    // The close button hides the dialog and keeps what was edited.
    event->accept();
}

void TOptionsForm::showEvent(QShowEvent *event)
{
    // Only the first show places the dialog, opens the first tab and focuses OK. Later shows keep
    // the position and the tab the user left.
    if (!m_shownBefore) {
        m_shownBefore = true;
        // The difference of the two centres is the top left corner: on a free area of 1920 by 1040
        // at 0, 0 a dialog of 292 by 219 goes to 959 - 145 = 814 and 519 - 109 = 410.
        if (QScreen *screen = this->screen())
            move(screen->availableGeometry().center() - rect().center());
        TabPage->setCurrentIndex(0);
        BitBtnOk->setFocus();
    }
    QDialog::showEvent(event);
    // Outside the condition above, so the saved colours and the boxes are renewed at later shows
    // too.
    FormShow();
}
