// The 36 moon-phase pictures, loaded from the embedded artwork resources.
#pragma once

#include <QImage>
#include <QPoint>

#include <vector>

class QPainter;

// Registers the embedded artwork (":/phases/...", ":/icon/...") with Qt's
// resource system. The library is static, so the resource data is linked in
// only through this call; it is safe to call any number of times.
void InitArtworkResources();

// Holds the phase pictures in index order and draws them opaque, like an
// image list without a mask.
class TImageList {
public:
    static constexpr int PictureCount = 36;
    static constexpr int PictureSize = 90;

    // Loads ":/phases/phase-00.png" .. ":/phases/phase-35.png"; throws
    // std::runtime_error when one is missing or has the wrong size.
    TImageList();

    int Count() const { return static_cast<int>(images_.size()); }
    const QImage& Image(int index) const { return images_.at(static_cast<std::size_t>(index)); }

    // Draws picture `index` with its top-left corner at `at`: every pixel of
    // the picture replaces the one beneath it.
    void Draw(QPainter& painter, QPoint at, int index) const;

private:
    std::vector<QImage> images_;
};
