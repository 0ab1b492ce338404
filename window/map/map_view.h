// The map of harbours: Natural Earth's coasts with every listed station as
// a point, the chosen one and the favourites marked. The wheel zooms about
// the pointer, a drag pans, and a click on a point shows the harbour's name
// and chooses it. Nothing is read or projected until the map is first drawn.
#pragma once

#include <QPointF>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <optional>
#include <vector>

#include "projection.h"

namespace tides {
struct Station;
}

class TMapView : public QWidget {
    Q_OBJECT

public:
    static constexpr int DefaultWidth = 720;
    static constexpr int DefaultHeight = 420;
    // Within this many pixels of a point a click takes its harbour.
    static constexpr double PickRadius = 8;

    explicit TMapView(QWidget* parent = nullptr);
    ~TMapView() override;

    // The harbour marked as chosen; an id the data does not hold marks none.
    void SetChosen(const QString& id);
    QString Chosen() const { return ChosenId; }
    void SetFavourites(const QStringList& ids);
    // Centres the map on this harbour, zoomed in to a region at least.
    void CentreOn(const QString& id);

    const coasts::View& ViewShown() const { return Shown; }
    void SetView(const coasts::View& view);
    // Where the harbour's point is drawn, in the widget's pixels.
    std::optional<QPointF> StationPoint(const QString& id) const;
    // The detail drawn at the present scale: 50 or 10 (Natural Earth's
    // 1:50m or 1:10m).
    int DetailShown() const;

signals:
    // The user clicked a harbour's point.
    void StationChosen(const QString& id);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // A change of language sets the title and the tooltip again.
    void changeEvent(QEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    struct Box {
        coasts::WorldPoint least{1, 1};
        coasts::WorldPoint most{0, 0};
    };
    // A run of a ring's points, from `first` to `last` (which begins the
    // next run), and the box that holds them.
    struct Run {
        std::size_t first;
        std::size_t last;
        Box box;
    };
    struct Ring {
        std::vector<coasts::WorldPoint> points;
        std::vector<Run> runs;
        Box box;
    };
    struct Dot {
        const tides::Station* station;
        coasts::WorldPoint at;
    };

    const std::vector<Ring>& Rings(std::size_t level) const;
    std::size_t LevelFor(double scale) const;
    const std::vector<Dot>& Dots() const;
    void Click(QPointF at, QPoint global);
    void ShowTexts();

    coasts::View Shown;
    bool Placed = false; // the view has been set, by the user or a caller
    QString ChosenId;
    QStringList FavouriteIds;
    // Projected on first use, each level apart.
    mutable std::vector<std::optional<std::vector<Ring>>> Projected;
    mutable std::optional<std::vector<Dot>> StationDots;
    std::optional<QPointF> PressedAt;
    QPointF LastAt;
    bool Dragging = false;
};
