/*
 * Holds the sample lines and the text that samples show, and picks a family's sample from that
 * text or from the font table. The own-script switch is read from the program settings at each
 * call, not cached.
 */
#include "context/sampletexts.h"

#include "context/programsettings.h"
#include "fontmodel/sampletextlimit.h"
#include "platform/fonttable.h"

namespace {
const QString OwnScriptKey = QStringLiteral("samples/ownScript");
} // namespace

SampleTexts::SampleTexts(FontTable &table, ProgramSettings &programSettings, QObject *parent)
    : QObject(parent), m_table(table), m_programSettings(programSettings)
{
}

void SampleTexts::setSampleTexts(const QStringList &lines)
{
    // value(0) gives an empty string for an empty list, so first() below has an entry.
    QStringList entries{lines.value(0)};
    for (int i = 1; i < 5; ++i)
        if (!lines.value(i).isEmpty())
            entries << lines[i];
    m_sampleTexts = entries;
    // Sent before the shown text changes: a receiver still reads the old testText() here.
    emit sampleTextsLoaded();
    setTestText(entries.first());
}

void SampleTexts::setTestText(const QString &text)
{
    m_testText = limitSampleText(text, TestTextLimit);
    emit sampleTextChanged();
}

bool SampleTexts::showsOwnScript() const
{
    return m_programSettings.boolValue(OwnScriptKey, true);
}

void SampleTexts::setShowsOwnScript(bool show)
{
    m_programSettings.setBoolValue(OwnScriptKey, show);
}

QString SampleTexts::sampleFor(const QString &family, quint8 style) const
{
    if (!showsOwnScript())
        return m_testText;
    return m_table.sampleFor(family, style, m_testText).text;
}
