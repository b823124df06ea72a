#pragma once

#include <QTextEdit>

// The Browser's preview control: a read-only rich text whose samples of a file that is not
// installed are objects drawn from the file's face (FileFaceTextObject). Copied, such a sample
// is its text.
class PreviewEdit : public QTextEdit
{
    Q_OBJECT
public:
    using QTextEdit::QTextEdit;

protected:
    QMimeData *createMimeDataFromSelection() const override;
};
