// libFuzzer target: a face's design (axes, named instances, layout features) read from arbitrary
// file contents, and a line drawn in it at the axes' ends with a few features. HarfBuzz and
// FreeType parse the tables; this checks what the program makes of their answers.
#include "fontmodel/facedesign.h"
#include "fontmodel/lineshaper.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

#include <sys/mman.h>
#include <unistd.h>

namespace {

// The shaper takes a path, so each input goes into an in-memory file opened through /proc.
struct InputFile
{
    int fd = memfd_create("facedesign-input", MFD_CLOEXEC);
    QString path = QStringLiteral("/proc/self/fd/%1").arg(fd);
};

void require(bool condition)
{
    if (!condition)
        std::abort();
}

void check(const FaceDesign &design)
{
    for (const FaceAxis &axis : design.axes) {
        require(axis.tag.size() == 4 && !axis.name.isEmpty());
        require(axis.minimum <= axis.defaultValue && axis.defaultValue <= axis.maximum);
        for (const double value : {-1e9, axis.minimum, axis.maximum, 1e9, double(NAN)}) {
            const double clamped = clampAxisValue(axis, value);
            require(clamped >= axis.minimum && clamped <= axis.maximum);
        }
    }
    for (const NamedInstance &instance : design.instances) {
        require(!instance.name.isEmpty());
        require(instance.coordinates.size() == design.axes.size());
    }
    for (qsizetype i = 0; i < design.features.size(); ++i) {
        const FaceFeature &feature = design.features[i];
        require(feature.tag.size() == 4 && !feature.name.isEmpty());
        require(feature.substitutes || feature.positions);
        require(i == 0 || design.features[i - 1].tag < feature.tag);
    }
    require(design.faceInstance < design.instances.size());
    require(design.startValues().size() == design.axes.size());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const InputFile input;
    require(input.fd >= 0);
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    // The first face, and the second named instance of the first face.
    for (const int index : {0, 2 << 16})
        check(FaceDesign::read(bytes, index));

    require(ftruncate(input.fd, 0) == 0 && pwrite(input.fd, data, size, 0) == ssize_t(size));
    const FaceDesign design = FaceDesign::read(input.path, 0);
    check(design);
    QList<AxisValue> low, high;
    for (const FaceAxis &axis : design.axes) {
        low.append({axis.tag, axis.minimum - 1});
        high.append({axis.tag, axis.maximum + 1});
    }
    QList<FeatureSetting> features;
    for (const FaceFeature &feature : design.features)
        features.append({feature.tag, feature.onByDefault ? 0u : 1u});
    // A shaper of its own for each input: the file keeps its name and may keep its size.
    LineShaper shaper;
    for (const QList<AxisValue> &axes : {low, high}) {
        const ShapedLine line =
            shaper.draw({input.path, 0, 13, axes, features,
                         QStringLiteral("Office fish 0123 سلام कि"), Qt::black, 1.5});
        require(line.image.isNull() || line.image.width() > 0);
        require(std::isfinite(line.advance));
    }
    return 0;
}
