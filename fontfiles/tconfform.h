#pragma once

#include <QDialog>

class QCheckBox;
class QLabel;
class QPushButton;
class TForm1;

// The question before an uninstall. Created hidden at start-up, after the main window, and kept
// for the whole run; its buttons set the main window's UninstallConfirmed and, through the check
// box, the setting ConfirmUninstall.
class TConfForm : public QDialog
{
    Q_OBJECT
public:
    explicit TConfForm(TForm1 *mainWindow);

    void FormCreate();
    void FormShow();
    void BitBtnYesClick();
    void BitBtnNoClick();
    // The question names the family it is about.
    void setFamily(const QString &family);

    QLabel *Label1 = nullptr;
    QLabel *Image1 = nullptr;
    QPushButton *BitBtnYes = nullptr;
    QPushButton *BitBtnNo = nullptr;
    QCheckBox *CheckBoxNotShow = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void answer(bool confirmed);

    TForm1 *m_mainWindow;
};
