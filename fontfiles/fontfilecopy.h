#pragma once

#include <QString>

// Copies a font file. The target is replaced only after every byte was written and flushed, and
// the copy is checked to have the source's size; otherwise the target stays as it was. Returns an
// empty string on success, else the reason in the system's words.
QString copyFontFile(const QString &source, const QString &target);
