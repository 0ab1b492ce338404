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
}

const QImage& TImageList::Image(int index) const {
    QImage& image = images_.at(static_cast<std::size_t>(index));
    if (image.isNull()) {
        const QString path =
            QStringLiteral(":/phases/phase-%1.png").arg(index, 2, 10, QLatin1Char('0'));
        const QImage decoded(path);
        if (decoded.width() != PictureSize || decoded.height() != PictureSize) {
            throw std::runtime_error("phase picture missing or damaged: " + path.toStdString());
        }
        image = decoded.convertToFormat(QImage::Format_RGB32);
    }
    return image;
}

void TImageList::Draw(QPainter& painter, QPoint at, int index) const {
    painter.save();
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(at, Image(index));
    painter.restore();
}
