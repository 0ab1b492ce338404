#include "image_list.h"

#include <QPainter>

#include <stdexcept>

void InitArtworkResources() {
    static const bool registered = [] {
        Q_INIT_RESOURCE(artwork);
        return true;
    }();
    (void)registered;
}

TImageList::TImageList() {
    InitArtworkResources();
    images_.reserve(PictureCount);
    for (int k = 0; k < PictureCount; ++k) {
        const QString path =
            QStringLiteral(":/phases/phase-%1.png").arg(k, 2, 10, QLatin1Char('0'));
        QImage image(path);
        if (image.width() != PictureSize || image.height() != PictureSize) {
            throw std::runtime_error("phase picture missing or damaged: " + path.toStdString());
        }
        images_.push_back(image.convertToFormat(QImage::Format_RGB32));
    }
}

void TImageList::Draw(QPainter& painter, QPoint at, int index) const {
    painter.save();
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(at, Image(index));
    painter.restore();
}
