// Procedural picture of the moon's near side as seen from the earth, north up.
//
// The surface is an albedo map on the unit sphere (maria, bright highlands,
// ray craters), lit by a distant sun. Everything is computed from fixed tables
// and a hash-based noise, so the same build gives the same bytes every time.
#pragma once

#include <cstddef>
#include <vector>

namespace moon {

// Linear colour in 0..255 per channel.
struct TRgb {
    double R;
    double G;
    double B;
};

// Albedo of the visible hemisphere sampled at pixel centres of a square
// picture `size` pixels across whose disc touches all four edges. Values run
// from 0 (darkest mare) to about 1 (bright highland); pixels outside the disc
// take the value of the nearest point on the limb.
class TAlbedoMap {
public:
    explicit TAlbedoMap(int size);
    int Size() const { return size_; }
    double At(int x, int y) const { return albedo_[static_cast<std::size_t>(y * size_ + x)]; }

private:
    int size_;
    std::vector<double> albedo_;
};

// How one picture is lit and coloured.
struct TLighting {
    // Angle sun-moon-earth in degrees: 0 full, 90 quarter, 180 new. Positive
    // sine lights the right (western sky) side: the waxing moon.
    double PhaseAngle;
    // When true the whole disc is in shadow, whatever PhaseAngle says.
    bool Unlit;
    TRgb LitHighland;
    TRgb LitMare;
    TRgb DarkHighland;
    TRgb DarkMare;
};

// Colours of the panel pictures: pale yellowish-white highlands, grey maria,
// and a very dark grey night side on which the markings stay faintly visible.
TLighting PanelLighting(double phaseAngle, bool unlit);

// Renders the disc into `size * size` colours, row by row from the top-left.
// Outside the disc every colour is exactly 0; the limb and the terminator are
// anti-aliased by supersampling. `coverage`, when not null, receives the
// fraction of each pixel covered by the disc (for pictures with transparency).
// `scale` is how many times larger the picture is than its base size: the
// ragged terminator keeps its place on the disc at every scale.
std::vector<TRgb> RenderDisc(const TAlbedoMap& map, const TLighting& light,
                             std::vector<double>* coverage = nullptr, int scale = 1);

} // namespace moon
