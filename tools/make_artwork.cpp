// Writes the widget's artwork into a resources directory:
//   phases/phase-00.png .. phase-35.png  the moon-phase pictures, 90 x 90
//   phases/phase-00@2x.png .. -35@2x.png the same at 180 x 180, which Qt
//                                        picks on screens scaled above 1
//   icon/tidora-32.png                   the application icon, 256 colours
//   icon/tidora-256.png                  the same for desktops, true colour
//   icon/tidora.ico                      both sizes for Windows builds
// Usage: tidora-make-artwork <resources-dir>
//
// The output is byte-for-byte reproducible. The icon text is set in IPAGothic
// (Debian package fonts-ipafont-gothic); without that face the tool refuses
// to run rather than write a different icon.
#include "moon_surface.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>

namespace {

constexpr int PhaseSize = 90;
constexpr int PhaseCount = 36;
constexpr int PhaseScales[] = {1, 2};
const QString IconFace = QStringLiteral("IPAGothic");
const QString IconText = QStringLiteral("大潮");

// Channel value 0..255 to 5 bits and back, the way 16-bit colour widens to
// 24 bits (the top bits repeated in the low ones), so 0 stays 0.
int Quantise5(double value) {
    const long q = std::clamp(std::lround(value * 31.0 / 255.0), 0L, 31L);
    return static_cast<int>((q << 3) | (q >> 2));
}

// Picture k shows the moon at elongation 180 - 10k degrees: phase angle 10k.
// The three pictures around new moon are the same unlit disc, and 14 and 15
// share one thin crescent between their two phases.
moon::TLighting PhaseLighting(int k) {
    if (k >= 17 && k <= 19) {
        return moon::PanelLighting(180.0, true);
    }
    if (k == 14 || k == 15) {
        return moon::PanelLighting(143.0, false);
    }
    return moon::PanelLighting(10.0 * k, false);
}

QImage PhasePicture(const moon::TAlbedoMap& map, int scale, int k) {
    const int size = map.Size();
    const std::vector<moon::TRgb> pixels = moon::RenderDisc(map, PhaseLighting(k), nullptr, scale);
    QImage image(size, size, QImage::Format_RGB32);
    for (int y = 0; y < size; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < size; ++x) {
            const moon::TRgb& c = pixels[static_cast<std::size_t>(y * size + x)];
            line[x] = qRgb(Quantise5(c.R), Quantise5(c.G), Quantise5(c.B));
        }
    }
    return image;
}

// A grey full moon, transparent outside the disc.
QImage GreyMoon(int size) {
    const moon::TAlbedoMap map(size);
    const moon::TLighting light{
        0.0, false, {212.0, 212.0, 212.0}, {112.0, 112.0, 112.0}, {0.0, 0.0, 0.0}, {0.0, 0.0, 0.0}};
    std::vector<double> coverage;
    const std::vector<moon::TRgb> pixels = moon::RenderDisc(map, light, &coverage);
    QImage image(size, size, QImage::Format_ARGB32);
    for (int y = 0; y < size; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < size; ++x) {
            const std::size_t i = static_cast<std::size_t>(y * size + x);
            const double alpha = coverage[i];
            if (alpha <= 0.0) {
                line[x] = qRgba(0, 0, 0, 0);
                continue;
            }
            const auto channel = [alpha](double v) {
                return static_cast<int>(std::clamp(std::lround(v / alpha), 0L, 255L));
            };
            line[x] = qRgba(channel(pixels[i].R), channel(pixels[i].G), channel(pixels[i].B),
                            static_cast<int>(std::lround(alpha * 255.0)));
        }
    }
    return image;
}

QFont IconFont(int pixelSize) {
    QFont font(IconFace);
    font.setPixelSize(pixelSize);
    return font;
}

// "大潮" in blue across the moon, as outlines thickened by a stroke; the
// large icon adds a light rim so the text reads on the grey.
QImage Icon(int size) {
    QImage image = GreyMoon(size);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath text;
    text.addText(0.0, 0.0, IconFont(size * 15 / 32), IconText);
    const QRectF bounds = text.boundingRect();
    text.translate((size - bounds.width()) / 2.0 - bounds.left(),
                   (size - bounds.height()) / 2.0 - bounds.top());
    const QColor blue(16, 64, 232);
    const auto pen = [](const QColor& colour, double width) {
        return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    };
    if (size >= 64) {
        painter.strokePath(text, pen(QColor(235, 240, 255), size / 16.0));
    }
    painter.strokePath(text, pen(blue, std::max(size / 45.0, 0.8)));
    painter.fillPath(text, blue);
    painter.end();
    return image;
}

// Reduces a picture to at most 256 colours (with alpha): every channel keeps
// its top `bits` bits, as few bits taken away as it needs.
QImage ToIndexed(const QImage& image) {
    for (int bits = 8; bits >= 3; --bits) {
        const int drop = 8 - bits;
        const auto reduce = [drop, bits](int v) {
            const int top = v >> drop;
            int widened = top << drop;
            for (int shift = drop - bits; shift > -bits; shift -= bits) {
                widened |= shift >= 0 ? top << shift : top >> -shift;
            }
            return std::min(widened, 255);
        };
        std::map<QRgb, int> palette;
        QImage reduced(image.size(), QImage::Format_ARGB32);
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QRgb c = image.pixel(x, y);
                const QRgb r = qAlpha(c) == 0 ? qRgba(0, 0, 0, 0)
                                              : qRgba(reduce(qRed(c)), reduce(qGreen(c)),
                                                      reduce(qBlue(c)), reduce(qAlpha(c)));
                reduced.setPixel(x, y, r);
                palette.emplace(r, 0);
            }
        }
        if (palette.size() > 256) {
            continue;
        }
        QList<QRgb> table;
        for (auto& [colour, index] : palette) {
            index = static_cast<int>(table.size());
            table.append(colour);
        }
        QImage indexed(image.size(), QImage::Format_Indexed8);
        indexed.setColorTable(table);
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                indexed.setPixel(x, y, static_cast<uint>(palette.at(reduced.pixel(x, y))));
            }
        }
        return indexed;
    }
    return {};
}

QByteArray Png(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

void AppendLe(QByteArray& out, quint32 value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out.append(static_cast<char>((value >> (8 * i)) & 0xff));
    }
}

// A Windows icon file whose entries hold PNG images.
QByteArray Ico(const QList<QPair<QImage, QByteArray>>& entries) {
    QByteArray out;
    AppendLe(out, 0, 2);
    AppendLe(out, 1, 2);
    AppendLe(out, static_cast<quint32>(entries.size()), 2);
    quint32 offset = 6 + 16 * static_cast<quint32>(entries.size());
    for (const auto& [image, png] : entries) {
        const bool palette = image.format() == QImage::Format_Indexed8;
        AppendLe(out, image.width() >= 256 ? 0 : static_cast<quint32>(image.width()), 1);
        AppendLe(out, image.height() >= 256 ? 0 : static_cast<quint32>(image.height()), 1);
        AppendLe(out, 0, 1);
        AppendLe(out, 0, 1);
        AppendLe(out, 1, 2);
        AppendLe(out, palette ? 8 : 32, 2);
        AppendLe(out, static_cast<quint32>(png.size()), 4);
        AppendLe(out, offset, 4);
        offset += static_cast<quint32>(png.size());
    }
    for (const auto& entry : entries) {
        out.append(entry.second);
    }
    return out;
}

bool Write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // Fontconfig names and ranks the faces by the locale's language (IPAゴシック
    // under Japanese): the artwork is made under one locale on every machine.
    for (const char* name : {"LC_ALL", "LC_CTYPE", "LC_MESSAGES", "LANGUAGE"}) {
        qunsetenv(name);
    }
    qputenv("LANG", "C.UTF-8");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <resources-dir>\n", argv[0]);
        return 2;
    }
    if (QFontInfo(IconFont(15)).family() != IconFace) {
        std::fprintf(stderr, "the icon needs the font %s (package fonts-ipafont-gothic)\n",
                     qPrintable(IconFace));
        return 1;
    }
    const QDir root(QString::fromLocal8Bit(argv[1]));
    if (!root.mkpath(QStringLiteral("phases")) || !root.mkpath(QStringLiteral("icon"))) {
        std::fprintf(stderr, "cannot create the output directories under %s\n", argv[1]);
        return 1;
    }

    for (const int scale : PhaseScales) {
        const moon::TAlbedoMap map(PhaseSize * scale);
        const QString suffix = scale == 1 ? QString() : QStringLiteral("@%1x").arg(scale);
        for (int k = 0; k < PhaseCount; ++k) {
            const QString name =
                QStringLiteral("phases/phase-%1%2.png").arg(k, 2, 10, QLatin1Char('0')).arg(suffix);
            if (!Write(root.filePath(name), Png(PhasePicture(map, scale, k)))) {
                return 1;
            }
        }
    }

    const QImage small = ToIndexed(Icon(32));
    const QImage large = Icon(256);
    const QByteArray smallPng = Png(small);
    const QByteArray largePng = Png(large);
    if (!Write(root.filePath(QStringLiteral("icon/tidora-32.png")), smallPng) ||
        !Write(root.filePath(QStringLiteral("icon/tidora-256.png")), largePng) ||
        !Write(root.filePath(QStringLiteral("icon/tidora.ico")),
               Ico({{small, smallPng}, {large, largePng}}))) {
        return 1;
    }
    return 0;
}
