/*
 * Rates the contrast of two colours by luminance, and moves a colour stepwise towards black or
 * white until it stands out enough.
 */
#include "platform/colorcontrast.h"

#include <algorithm>
#include <cmath>

namespace {
// Undoes the sRGB gamma curve, as the luminance weights need linear light.
double channel(int value)
{
    const double c = value / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(const QColor &color)
{
    return 0.2126 * channel(color.red()) + 0.7152 * channel(color.green()) +
           0.0722 * channel(color.blue());
}

// The colour mixed with `towards` by `amount` (0 to 1).
QColor mixed(const QColor &color, const QColor &towards, double amount)
{
    const auto mix = [amount](int a, int b) { return int(std::lround(a + (b - a) * amount)); };
    return QColor(mix(color.red(), towards.red()), mix(color.green(), towards.green()),
                  mix(color.blue(), towards.blue()));
}
} // namespace

double contrastRatio(const QColor &a, const QColor &b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    // Lighter over darker, so the argument order doesn't matter; black and white give 1.05 / 0.05
    // = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor readableShade(const QColor &wanted, const QColor &background, double minimum)
{
    if (contrastRatio(wanted, background) >= minimum)
        return wanted;
    // Darker on a light background, lighter on a dark one; the first step that is enough.
    const bool lightBackground = luminance(background) > 0.18;
    const QColor end = lightBackground ? QColor(Qt::black) : QColor(Qt::white);
    // Step 20 is `end` itself, so leaving the loop means even full black or white missed the
    // minimum.
    for (int step = 1; step <= 20; ++step) {
        const QColor shade = mixed(wanted, end, step / 20.0);
        if (contrastRatio(shade, background) >= minimum)
            return shade;
    }
    const QColor other = lightBackground ? QColor(Qt::white) : QColor(Qt::black);
    // The 0.18 split only approximates the luminance where black and white contrast equally, about
    // 0.179, so both are compared.
    return contrastRatio(end, background) >= contrastRatio(other, background) ? end : other;
}
