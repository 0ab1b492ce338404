// The 36 moon-phase pictures, loaded from the embedded artwork resources.
#pragma once

#include <QImage>
#include <QPoint>

#include <array>

class QPainter;

// Registers the embedded artwork (":/phases/...", ":/icon/...") with Qt's
// resource system. The library is static, so the resource data is linked in
// only through this call; it is safe to call any number of times.
void InitArtworkResources();

// Holds the phase pictures in index order and draws them opaque, like an
// image list without a mask. Each picture is decoded on its first use: the
// window shows one at a time, and decoding all of them would hold up the
// start. Every picture is there at two sizes: the base one, and one of twice
// the pixels ("@2x") for screens scaled above 1, which Qt picks by the
// device pixel ratio.
class TImageList {
public:
    static constexpr int PictureCount = 36;
    static constexpr int PictureSize = 90;

    // Pictures ":/phases/phase-00.png" .. ":/phases/phase-35.png", and
    // ":/phases/phase-00@2x.png" .. at twice the size.
    TImageList();

    int Count() const { return PictureCount; }
    // Picture `index` for a device of the given pixel ratio, decoded now if
    // it is its first use: the base picture at ratio 1, the "@2x" one (its
    // own device pixel ratio 2) above. Throws std::out_of_range for an index
    // outside 0..35 and std::runtime_error when the picture is missing or has
    // the wrong size.
    const QImage& Image(int index, qreal devicePixelRatio = 1) const;

    // Draws picture `index` with its top-left corner at `at`, PictureSize
    // device-independent pixels square, in the picture that suits the
    // painter's device: every pixel of the picture replaces the one beneath
    // it.
    void Draw(QPainter& painter, QPoint at, int index) const;

private:
    mutable std::array<QImage, PictureCount> images_;
    mutable std::array<QImage, PictureCount> doubleImages_;
};
