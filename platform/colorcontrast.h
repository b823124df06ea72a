#pragma once

#include <QColor>

// The contrast ratio of two colours by the WCAG formula: from 1 (the same) to 21 (black on
// white), from their relative luminances.
double contrastRatio(const QColor &a, const QColor &b);

// `wanted`, or the nearest shade of it (the same hue, darker or lighter) that stands out from
// `background` by at least `minimum`; black or white when no shade does.
QColor readableShade(const QColor &wanted, const QColor &background, double minimum = 4.5);
