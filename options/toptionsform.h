#pragma once

#include <QDialog>
#include <QStringList>

class QCheckBox;
class QColorDialog;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class FontContext;
class QTabWidget;

// The options dialog: colours, sample texts and each family's own script, alignment, uninstall
// folder and confirmation, the tray option and the visible pages. Created hidden at start-up, after
// the main window, and kept for the whole run; it is modeless and only ever shown and hidden.
class TOptionsForm : public QDialog
{
    Q_OBJECT
public:
    TOptionsForm(FontContext &context, QWidget *parent);

    void FormCreate();
    void FormShow();
    void BitBtnOkClick();
    void BitBtnCancelClick();
    void Panel1Click();
    void Panel2Click();
    void BitBtn1Click();
    void BitBtn4Click();
    void Image4Click();
    void Image5Click();
    void BitBtnChangePathClick();
    // A character typed anywhere in the dialog, seen before the focused control; true when it
    // was swallowed.
    bool FormKeyPress(QChar key);

    // The colours Cancel goes back to, as colour values.
    quint32 SavedTextColor = 0;
    quint32 SavedBackgroundColor = 0;

    QTabWidget *TabPage = nullptr;
    QWidget *TabSheetTabs = nullptr, *TabSheetText = nullptr, *TabSheetAlign = nullptr,
            *TabSheetColor = nullptr, *TabSheetUninstall = nullptr, *TabSheetMisc = nullptr;
    QCheckBox *CheckBoxSel = nullptr, *CheckBoxZoom = nullptr, *CheckBoxCharMap = nullptr,
              *CheckBoxInfo = nullptr, *CheckBoxBrowser = nullptr;
    QPlainTextEdit *Memo1 = nullptr;
    QPushButton *BitBtn4 = nullptr;
    QCheckBox *ownScriptBox() const { return m_ownScriptBox; }
    QLabel *Image4 = nullptr, *Image5 = nullptr;
    QRadioButton *RadioButton4 = nullptr, *RadioButton5 = nullptr;
    QFrame *Panel1 = nullptr, *Panel2 = nullptr, *Panel3 = nullptr;
    QPushButton *BitBtn1 = nullptr;
    QLabel *Label1 = nullptr;
    QLineEdit *EditPath = nullptr;
    QPushButton *BitBtnChangePath = nullptr;
    QCheckBox *CheckBoxConf = nullptr;
    QCheckBox *CheckBox1 = nullptr;
    QPushButton *BitBtnOk = nullptr, *BitBtnCancel = nullptr;
    QColorDialog *TextColorDialog = nullptr, *BkgColorDialog = nullptr;

    // The memo's lines as the sample-text file takes them: a line break at the very end
    // starts no further line.
    QStringList memoLines() const;
    void setMemoLines(const QStringList &lines);
    static quint32 panelColor(const QWidget *panel);

signals:
    // OK wrote the settings: the window applies them.
    void settingsApplied();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    // Esc outside the memo: the Cancel button.
    void reject() override;

private:
    void buildPages();
    QWidget *buildTabsPage();
    QWidget *buildTextPage();
    QWidget *buildAlignPage();
    QWidget *buildColorPage();
    QWidget *buildUninstallPage();
    QWidget *buildMiscPage();
    static void setPanelColor(QWidget *panel, quint32 value);
    void setTextColor(quint32 value);
    void setBackgroundColor(quint32 value);
    // The controls that OK applies and Cancel restores, from the settings.
    void loadAppliedControls();

    FontContext &m_context;
    bool m_shownBefore = false;
    QCheckBox *m_ownScriptBox = nullptr;
};
