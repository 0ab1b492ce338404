// The pixels the panel leaves on the window.
#include "image_list.h"
#include "tide_panel.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <functional>

#include <gtest/gtest.h>

namespace {

// Stands for whatever the window showed before the draw.
const QRgb Old = qRgb(255, 0, 255);

class PanelPaint : public ::testing::Test {
protected:
    static void SetUpTestSuite() { images_ = new TImageList; }
    static void TearDownTestSuite() {
        delete images_;
        images_ = nullptr;
    }

    static QFont CanvasFont() {
        QFont font(QStringLiteral("ＭＳ 明朝"));
        font.setPixelSize(16);
        font.setBold(true);
        return font;
    }

    static QImage Window() {
        QImage image(289, 199, QImage::Format_RGB32);
        image.fill(Old);
        return image;
    }

    static void Draw(QImage& window, QDate date) {
        QPainter painter(&window);
        PaintTidePanel(painter, date, 0.0f, QStringLiteral("."), CanvasFont(), *images_);
    }

    static QImage Drawn(QDate date) {
        QImage window = Window();
        Draw(window, date);
        return window;
    }

    static TImageList* images_;
};

TImageList* PanelPaint::images_ = nullptr;

TEST_F(PanelPaint, TouchesOnlyThePictureAndTheTextArea) {
    const QImage window = Drawn(QDate(2000, 1, 14));
    const QRect picture(8, 8, 90, 90);
    const QRect text(8, 102, 90, 88);
    for (int y = 0; y < window.height(); ++y) {
        for (int x = 0; x < window.width(); ++x) {
            const bool inside = picture.contains(x, y) || text.contains(x, y);
            ASSERT_EQ(window.pixel(x, y) == Old, !inside) << x << "," << y;
        }
    }
}

TEST_F(PanelPaint, PictureOfTheDateAtEightEightInThePicturesOfTheDevice) {
    // At ratio 2 the 90 x 90 device-independent square holds the picture of
    // twice the pixels, one to one; at ratio 1 the base picture, as ever.
    const struct {
        QDate Date;
        int Frame;
    } dates[] = {{QDate(2000, 1, 6), 18}, {QDate(2000, 1, 14), 9}, {QDate(2000, 1, 21), 0}};
    for (const int ratio : {1, 2}) {
        for (const auto& c : dates) {
            QImage window(289 * ratio, 199 * ratio, QImage::Format_RGB32);
            window.setDevicePixelRatio(ratio);
            window.fill(Old);
            Draw(window, c.Date);
            const QImage& picture = images_->Image(c.Frame, ratio);
            ASSERT_EQ(picture.size(), QSize(90, 90) * ratio);
            EXPECT_EQ(window.copy(8 * ratio, 8 * ratio, 90 * ratio, 90 * ratio), picture)
                << "ratio " << ratio << ", " << qPrintable(c.Date.toString(Qt::ISODate));
        }
    }
}

TEST_F(PanelPaint, RedrawLeavesThePixelsOfOneDraw) {
    QImage twice = Window();
    Draw(twice, QDate(2000, 1, 21));
    Draw(twice, QDate(2000, 1, 14));
    EXPECT_EQ(twice, Drawn(QDate(2000, 1, 14)));

    QImage same = Drawn(QDate(2000, 1, 6));
    Draw(same, QDate(2000, 1, 6));
    EXPECT_EQ(same, Drawn(QDate(2000, 1, 6)));
}

// One line of text drawn as a shadow and then a bright copy `offset` pixels
// up and left of it. Fully covered pixels of either copy keep its exact
// colour; a pixel of the bright copy laid over the shadow blends the two.
// The copy of a shadow pixel lies `offset` up and left in the bright text.
struct TLine {
    const char* Name;
    QRect Band;
    int Offset;
    QRgb Shadow;
    QRgb Bright;
    std::function<bool(QRgb)> OfTheLine; // the hue both copies share
};

TEST_F(PanelPaint, ShadowsSitBelowRightOfTheBrightText) {
    const QImage window = Drawn(QDate(2000, 1, 14));
    const TLine lines[] = {
        {"age", QRect(8, 102, 90, 27), 1, qRgb(128, 128, 0), qRgb(255, 255, 0),
         [](QRgb c) { return qRed(c) == qGreen(c) && qBlue(c) == 0; }},
        {"lunar day", QRect(8, 129, 90, 23), 1, qRgb(128, 128, 128), qRgb(255, 255, 255),
         [](QRgb c) { return qRed(c) == qGreen(c) && qGreen(c) == qBlue(c); }},
        {"tide", QRect(8, 152, 90, 38), 2, qRgb(0, 128, 128), qRgb(0, 255, 255),
         [](QRgb c) { return qRed(c) == 0 && qGreen(c) == qBlue(c); }},
    };
    for (const TLine& line : lines) {
        int shadows = 0;
        int shadowsUnderText = 0;
        int brights = 0;
        int brightsOverShadow = 0;
        for (int y = line.Band.top(); y <= line.Band.bottom(); ++y) {
            for (int x = line.Band.left(); x <= line.Band.right(); ++x) {
                const QRgb c = window.pixel(x, y) | 0xff000000u;
                EXPECT_TRUE(line.OfTheLine(c)) << line.Name << " stray colour at " << x << "," << y;
                if (c == line.Shadow) {
                    ++shadows;
                    const QRgb above = window.pixel(x - line.Offset, y - line.Offset);
                    shadowsUnderText += line.OfTheLine(above) && qGreen(above) >= 192 ? 1 : 0;
                } else if (c == line.Bright) {
                    ++brights;
                    const QRgb below = window.pixel(x + line.Offset, y + line.Offset);
                    brightsOverShadow += line.OfTheLine(below) && qGreen(below) >= 96 ? 1 : 0;
                }
            }
        }
        // The rasteriser does not cover a glyph identically at every position,
        // so a few pixels may miss their partner.
        EXPECT_GE(shadows, 5) << line.Name;
        EXPECT_GE(brights, 20) << line.Name;
        EXPECT_GE(shadowsUnderText, shadows - std::max(1, shadows / 10)) << line.Name;
        EXPECT_GE(brightsOverShadow, brights * 9 / 10) << line.Name;
    }
}

TEST_F(PanelPaint, CharacterCellsStartAtTheirPoints) {
    // The inked area of each line, shadow included, is where the font puts
    // the strokes of a character cell whose top-left corner is the point.
    const QImage window = Drawn(QDate(2000, 1, 14));
    const TPanelContent content =
        ComputePanelContent(QDate(2000, 1, 14), 0.0f, QStringLiteral("."));
    const struct {
        const char* Name;
        QString Text;
        QPoint At;
        int PixelSize;
        int Offset;
        QRect Band;
    } lines[] = {
        {"age", content.AgeLine, QPoint(13, 110), 16, 1, QRect(8, 102, 90, 27)},
        {"lunar day", content.LunarDayLine, QPoint(14, 132), 16, 1, QRect(8, 129, 90, 23)},
        {"tide", content.TideName, QPoint(18, 154), 32, 2, QRect(8, 152, 90, 38)},
    };
    for (const auto& line : lines) {
        QFont font = CanvasFont();
        font.setPixelSize(line.PixelSize);
        const QFontMetrics metrics(font);
        const QRect glyphs = metrics.tightBoundingRect(line.Text).translated(
            line.At.x(), line.At.y() + metrics.ascent());
        QRect inked;
        for (int y = line.Band.top(); y <= line.Band.bottom(); ++y) {
            for (int x = line.Band.left(); x <= line.Band.right(); ++x) {
                if ((window.pixel(x, y) & 0xffffffu) != 0) {
                    inked |= QRect(x, y, 1, 1);
                }
            }
        }
        EXPECT_NEAR(inked.top(), glyphs.top(), 1) << line.Name;
        EXPECT_NEAR(inked.left(), glyphs.left(), 1) << line.Name;
        EXPECT_NEAR(inked.bottom(), glyphs.bottom() + line.Offset, 1) << line.Name;
        EXPECT_NEAR(inked.right(), glyphs.right() + line.Offset, 1) << line.Name;
    }
}

TEST_F(PanelPaint, LeavesThePainterAsItWas) {
    QImage window = Window();
    QPainter painter(&window);
    const QFont font = CanvasFont();
    painter.setFont(font);
    painter.setPen(Qt::red);
    painter.setBrush(Qt::green);
    PaintTidePanel(painter, QDate(2000, 1, 14), 0.0f, QStringLiteral("."), font, *images_);
    EXPECT_EQ(painter.font(), font);
    EXPECT_EQ(painter.pen().color(), QColor(Qt::red));
    EXPECT_EQ(painter.brush().color(), QColor(Qt::green));
    EXPECT_EQ(painter.compositionMode(), QPainter::CompositionMode_SourceOver);
}

} // namespace
