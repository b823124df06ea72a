#pragma once

#include <QDialog>

class QCheckBox;
class QLabel;
class FontContext;
class QPushButton;

// The question before an uninstall. Created hidden at start-up, after the main window, and kept
// for the whole run; it is accepted with Yes and rejected with No, and its check box sets the
// setting ConfirmUninstall.
class TConfForm : public QDialog
{
    Q_OBJECT
public:
    TConfForm(FontContext &context, QWidget *parent);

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

    FontContext &m_context;
};
