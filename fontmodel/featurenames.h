#pragma once

#include <QByteArray>
#include <QString>

// Readable, translatable names of OpenType layout features and design axes.
namespace FeatureNames {

// "Small capitals (smcp)"; for a stylistic set or character variant the font's own name when
// it gives one ("Open digits (ss01)"), else "Stylistic set 1 (ss01)"; the bare tag for a tag
// without a registered name.
QString feature(const QByteArray &tag, const QString &fontName = {});
// Whether HarfBuzz applies the feature when shaping unless it is switched off.
bool onByDefault(const QByteArray &tag);
// "Weight" for wght and the other registered axes; empty for others.
QString axis(const QByteArray &tag);

} // namespace FeatureNames
