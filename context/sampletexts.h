#pragma once

#include <QObject>
#include <QStringList>

class FontTable;
class ProgramSettings;

// The texts of the sample boxes, the text the samples show, and whether a family whose face
// cannot draw it shows a sample of its own script instead.
class SampleTexts : public QObject
{
    Q_OBJECT
public:
    static constexpr int TestTextLimit = 298;

    // The own-script switch is kept in `programSettings`.
    SampleTexts(FontTable &table, ProgramSettings &programSettings, QObject *parent = nullptr);

    const QStringList &sampleTexts() const { return m_sampleTexts; }
    // The lines of the sample-text file: the first always, even empty, and of the others only
    // those with a text; the first becomes the text the samples show.
    void setSampleTexts(const QStringList &lines);
    const QString &testText() const { return m_testText; }
    // Kept to TestTextLimit characters.
    void setTestText(const QString &text);

    // On unless the user turned it off.
    bool showsOwnScript() const;
    void setShowsOwnScript(bool show);
    // The text a family's sample shows: the sample text, or, when its face lacks characters of
    // it and showsOwnScript(), the sample the face draws in its stead (FontTable::sampleFor()).
    QString sampleFor(const QString &family, quint8 style) const;

signals:
    // The boxes' texts were read again.
    void sampleTextsLoaded();
    void sampleTextChanged();

private:
    FontTable &m_table;
    ProgramSettings &m_programSettings;
    QStringList m_sampleTexts;
    QString m_testText;
};
