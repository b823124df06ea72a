#pragma once

#include <QDialog>

class QLabel;
class QTimer;

// The about box: the program's picture without a frame, on top of other windows. Created
// hidden at start-up, after the main window, and kept for the whole run; its picture is read
// when it is first shown.
class TSplashForm : public QDialog
{
    Q_OBJECT
public:
    explicit TSplashForm(QWidget *parent);

    void Image1Click();
    void FormKeyDown(int key);

    QLabel *Image1 = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    // Fades the box out to fully transparent, one step of the alpha value at a time with the
    // events handled between the steps, and hides it; the next showing is opaque again.
    void fadeOut();
    void fadeStep();

    bool m_alphaBlend = false;
    int m_alphaBlendValue = 255;
    bool m_fading = false;
    QTimer *m_fadeTimer = nullptr;
};
