// Sample text and style.
#include "app/mainwindow.h"

#include "app/statefiles.h"
#include "lists/sampletextlimit.h"

#include <QComboBox>
#include <QSignalBlocker>

void TForm1::setTestText(const QString &text)
{
    TestText = limitSampleText(text, TestTextLimit);
}

void TForm1::loadSampleTexts()
{
    QStringList lines;
    if (const QString error = StateFiles::readSampleTexts(stateFile(StateFiles::SampleTextFile), lines);
        !error.isEmpty()) {
        reportError(error);
        return;
    }
    QStringList entries{lines.value(0)};
    for (int i = 1; i < 5; ++i)
        if (!lines.value(i).isEmpty())
            entries << lines[i];
    for (QComboBox *box : {ComboBox1, ComboBox4, ComboBox5}) {
        const QSignalBlocker blocker(box);
        box->clear();
        box->addItems(entries);
        box->setCurrentIndex(0);
    }
    setTestText(ComboBox1->currentText());
}
