// Compares a rendered screen with its reference: fails when more than a small share of pixels
// differ clearly, and then writes an image marking them. Usage: image_diff REF ACTUAL DIFF
#include <QColor>
#include <QGuiApplication>
#include <QImage>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {
// A channel moving by more than this is a difference a player could see, not a rounding.
constexpr int kChannelTolerance = 40;
// The share of pixels that may differ: a stray line of the chart across the screen is more.
constexpr double kShareTolerance = 0.0002;
}  // namespace

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: image_diff REFERENCE ACTUAL DIFF\n");
        return 2;
    }
    const QImage ref = QImage(QString::fromLocal8Bit(argv[1])).convertToFormat(QImage::Format_RGB32);
    const QImage act = QImage(QString::fromLocal8Bit(argv[2])).convertToFormat(QImage::Format_RGB32);
    if (ref.isNull() || act.isNull()) {
        std::fprintf(stderr, "image_diff: cannot read %s\n", ref.isNull() ? argv[1] : argv[2]);
        return 2;
    }
    if (ref.size() != act.size()) {
        std::fprintf(stderr, "image_diff: %s is %dx%d, the reference %dx%d\n", argv[2], act.width(), act.height(),
                     ref.width(), ref.height());
        return 1;
    }
    QImage diff = ref.convertToFormat(QImage::Format_Grayscale8).convertToFormat(QImage::Format_RGB32);
    long long differing = 0;
    for (int y = 0; y < ref.height(); ++y) {
        const auto* a = reinterpret_cast<const QRgb*>(ref.constScanLine(y));
        const auto* b = reinterpret_cast<const QRgb*>(act.constScanLine(y));
        auto* d = reinterpret_cast<QRgb*>(diff.scanLine(y));
        for (int x = 0; x < ref.width(); ++x) {
            const int delta = std::max({std::abs(qRed(a[x]) - qRed(b[x])), std::abs(qGreen(a[x]) - qGreen(b[x])),
                                        std::abs(qBlue(a[x]) - qBlue(b[x]))});
            if (delta > kChannelTolerance) {
                ++differing;
                d[x] = qRgb(255, 0, 0);
            }
        }
    }
    const double share = static_cast<double>(differing) / (static_cast<double>(ref.width()) * ref.height());
    if (share <= kShareTolerance) return 0;
    diff.save(QString::fromLocal8Bit(argv[3]), "PNG");
    std::fprintf(stderr, "image_diff: %lld pixels (%.3f%%) of %s differ from the reference; marked in %s\n", differing,
                 share * 100, argv[2], argv[3]);
    return 1;
}
