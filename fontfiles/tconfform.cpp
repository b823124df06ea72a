#include "fontfiles/tconfform.h"

#include "context/fontcontext.h"

#include <QCheckBox>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

TConfForm::TConfForm(FontContext &context, QWidget *parent) : QDialog(parent), m_context(context)
{
    setObjectName(QStringLiteral("ConfForm"));
    setWindowTitle(tr("Quillory"));
    // A dialog frame without title-bar buttons; the dialog is answered with its own buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(303, 111);
    // The places below read from the left edge; a right-to-left language reads them from the
    // right one, as Qt's layouts do for every other window.
    const auto place = [this](QWidget *control, const QRect &where) {
        control->setGeometry(QStyle::visualRect(layoutDirection(), rect(), where));
    };

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    place(Image1, QRect(16, 16, 32, 32));
    const QIcon fallback(QStringLiteral(":/fontfiles/confremove.png"));
    Image1->setPixmap(QIcon::fromTheme(QStringLiteral("dialog-question"), fallback)
                          .pixmap(QSize(32, 32), devicePixelRatio()));
    Image1->setAttribute(Qt::WA_TranslucentBackground);

    Label1 = new QLabel(tr("Do you really want to uninstall the font?"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    QFont labelFont = Label1->font();
    labelFont.setPixelSize(13);
    Label1->setFont(labelFont);
    Label1->setTextFormat(Qt::PlainText); // a family name is never markup
    Label1->setWordWrap(true);            // the question keeps to the dialog's width in any face
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    place(Label1, QRect(60, 8, 235, 40));

    BitBtnYes = new QPushButton(tr("&Yes"), this);
    BitBtnYes->setObjectName(QStringLiteral("BitBtnYes"));
    place(BitBtnYes, QRect(60, 52, 75, 25));
    BitBtnYes->setDefault(true);
    BitBtnNo = new QPushButton(tr("&No"), this);
    BitBtnNo->setObjectName(QStringLiteral("BitBtnNo"));
    place(BitBtnNo, QRect(145, 52, 75, 25));

    CheckBoxNotShow = new QCheckBox(tr("Don't show this message again"), this);
    CheckBoxNotShow->setObjectName(QStringLiteral("CheckBoxNotShow"));
    place(CheckBoxNotShow, QRect(60, 84, 235, 20));

    for (QWidget *control :
         {static_cast<QWidget *>(Label1), static_cast<QWidget *>(BitBtnYes),
          static_cast<QWidget *>(BitBtnNo), static_cast<QWidget *>(CheckBoxNotShow)})
        control->setAccessibleName(control->property("text").toString().remove(QLatin1Char('&')));
    Image1->setAccessibleName(tr("Uninstall"));

    connect(BitBtnYes, &QPushButton::clicked, this, &TConfForm::BitBtnYesClick);
    connect(BitBtnNo, &QPushButton::clicked, this, &TConfForm::BitBtnNoClick);
    FormCreate();
}

void TConfForm::setFamily(const QString &family)
{
    // A long name is shortened in its middle, so the question keeps to its two lines.
    const QString shown =
        Label1->fontMetrics().elidedText(family, Qt::ElideMiddle, Label1->width());
    Label1->setText(tr("Uninstall the font family \"%1\"?").arg(shown));
    Label1->setAccessibleName(Label1->text());
}

void TConfForm::FormCreate()
{
    // The box has the opposite sense of the setting: 0 gives a ticked box, any other value an
    // unticked one.
    CheckBoxNotShow->setChecked(!m_context.settings().ConfirmUninstall);
}

void TConfForm::FormShow()
{
    // Drops a tick left from an earlier showing that ended without an answer, and picks up a
    // setting changed elsewhere since.
    CheckBoxNotShow->setChecked(!m_context.settings().ConfirmUninstall);
    BitBtnYes->setFocus();
}

void TConfForm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    FormShow();
}

void TConfForm::keyPressEvent(QKeyEvent *event)
{
    // Esc is the No button; closing the window any other way answers nothing.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        // QDialog's own Esc handling would reject without going through answer(), and the check
        // box would not be saved.
        BitBtnNo->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TConfForm::BitBtnYesClick()
{
    answer(true);
}

void TConfForm::BitBtnNoClick()
{
    answer(false);
}

void TConfForm::answer(bool confirmed)
{
    m_context.settingsStore().set(&Settings::ConfirmUninstall,
                                  CheckBoxNotShow->isChecked() ? 0 : 1);
    if (confirmed)
        accept();
    else
        reject();
}
