#include "app/tsplashform.h"

#include "app/aboutpicture.h"
#include "quilloryversion.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

TSplashForm::TSplashForm(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("SplashForm"));
    setWindowTitle(tr("About"));
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setFixedSize(300, 188);
    Image1->setAccessibleName(QStringLiteral("Quillory " QUILLORY_VERSION));
    Image1->installEventFilter(this);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Image1);
    setFixedSize(300, 188);

    m_fadeTimer = new QTimer(this);
    m_fadeTimer->setInterval(0);
    connect(m_fadeTimer, &QTimer::timeout, this, &TSplashForm::fadeStep);
}

void TSplashForm::Image1Click()
{
    fadeOut();
}

void TSplashForm::FormKeyDown(int key)
{
    if (key == Qt::Key_Escape)
        fadeOut();
}

void TSplashForm::fadeOut()
{
    // A click during a fade changes nothing: the running fade ends with the box hidden.
    if (m_fading)
        return;
    m_fading = true;
    // A Wayland compositor takes no opacity from its clients: the box could not fade there, and
    // Qt would warn at each of the steps.
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        hide();
        m_fading = false;
        return;
    }
    if (!m_alphaBlend) {
        m_alphaBlendValue = 255;
        m_alphaBlend = true;
    }
    setWindowOpacity(m_alphaBlendValue / 255.0);
    // One step down each time the event loop has handled what is pending, without a delay of
    // its own: the window keeps redrawing and reacting between the steps.
    m_fadeTimer->start();
}

void TSplashForm::fadeStep()
{
    if (m_alphaBlendValue > 0) {
        --m_alphaBlendValue;
        setWindowOpacity(m_alphaBlendValue / 255.0);
        return;
    }
    m_fadeTimer->stop();
    hide();
    m_alphaBlend = false;
    setWindowOpacity(1.0);
    m_fading = false;
}

bool TSplashForm::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Image1 && event->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        Image1Click();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TSplashForm::keyPressEvent(QKeyEvent *event)
{
    // Esc fades the box out; no other key does anything, not even the dialog's own keys.
    FormKeyDown(event->key());
    event->accept();
}

void TSplashForm::showEvent(QShowEvent *event)
{
    // The picture is drawn when the box is first shown (most runs never open it), and again
    // when the box comes up on a screen of another scale.
    const qreal ratio = devicePixelRatioF();
    if (Image1->pixmap().isNull() || Image1->pixmap().devicePixelRatio() != ratio)
        Image1->setPixmap(AboutPicture::render(ratio));
    // Centred on the screen, not over the main window.
    if (QScreen *screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
    QDialog::showEvent(event);
}
