#pragma once

#include <QChar>
#include <QString>

// The character map shows codes 128 to 255 as the Western Windows code page draws them (128 is
// the euro sign), not as C1 control codes. Codes the code page leaves undefined (129, 141, 143,
// 144, 157) map to the code points of the same value; codes below 128 are ASCII and Latin-1.
QChar charFromCodePage1252(quint8 code);

// The one-character string of a code, as the character map draws and copies it.
QString stringFromCodePage1252(quint8 code);
