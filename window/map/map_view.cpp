#include "map_view.h"

#include <QApplication>
#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QToolTip>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

#include "coast_data.h"
#include "harbour_stations.h"
#include "station_data.h"
#include "tides.h"

namespace {

// At and above this many pixels per world unit the finer coasts are drawn:
// about 10 km a pixel at the equator.
constexpr double FineScale = 4096;
// A centred harbour is shown at no less than this: a region some hundreds
// of kilometres across.
constexpr double RegionScale = 16384;
// The points of a ring in one run, which is left out as a whole where it
// lies outside the window.
constexpr std::size_t RunLength = 64;
// Points of a coast closer than this to the last one drawn are left out:
// they would fall on the same pixel.
constexpr double CoastStep = 0.75;

const QColor SeaColour(0xc9, 0xdd, 0xee);
const QColor LandColour(0xec, 0xe4, 0xcc);
const QColor DotColour(0x2a, 0x6f, 0xb0);
const QColor FavouriteColour(0xf0, 0xb4, 0x00);
const QColor ChosenColour(0xd0, 0x20, 0x20);

// Grows a box to hold this point.
template <typename Box> void Extend(Box& box, coasts::WorldPoint at) {
    box.least = {std::min(box.least.x, at.x), std::min(box.least.y, at.y)};
    box.most = {std::max(box.most.x, at.x), std::max(box.most.y, at.y)};
}

template <typename Box> bool Meets(const Box& a, const Box& b) {
    return a.least.x <= b.most.x && b.least.x <= a.most.x && a.least.y <= b.most.y &&
           b.least.y <= a.most.y;
}

QPointF ToQt(coasts::ScreenPoint point) {
    return {point.x, point.y};
}

// A round dot of this diameter in logical pixels, with a one-pixel edge,
// drawn once for all the dots of its kind: thousands of points stamped are
// far quicker than as many circles filled.
QPixmap DotStamp(const QColor& fill, const QColor& edge, double diameter, double ratio) {
    const int side = static_cast<int>(std::ceil((diameter + 1) * ratio));
    QPixmap dot(side, side);
    dot.fill(Qt::transparent);
    dot.setDevicePixelRatio(ratio);
    QPainter painter(&dot);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(edge, 1));
    painter.setBrush(fill);
    const double centre = side / ratio / 2;
    painter.drawEllipse(QPointF(centre, centre), diameter / 2 - 0.5, diameter / 2 - 0.5);
    return dot;
}

void DrawDots(QPainter& painter, const QPolygonF& at, const QPixmap& dot) {
    QList<QPainter::PixmapFragment> fragments;
    fragments.reserve(at.size());
    // The stamp's pixels, drawn at its size in logical pixels.
    const QRectF source(QPointF(0, 0), dot.size());
    const double scale = 1 / dot.devicePixelRatio();
    for (const QPointF& point : at) {
        fragments.append(QPainter::PixmapFragment::create(point, source, scale, scale));
    }
    painter.drawPixmapFragments(fragments.constData(), static_cast<int>(fragments.size()), dot);
}

} // namespace

TMapView::TMapView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("TideMap"));
    ShowTexts();
    setMinimumSize(240, 160);
    resize(DefaultWidth, DefaultHeight);
    Shown = coasts::worldView(width(), height());
}

TMapView::~TMapView() = default;

void TMapView::ShowTexts() {
    setWindowTitle(tr("地図で港を選ぶ"));
    setToolTip(tr("ホイールで拡大・縮小、ドラッグで移動、点をクリックでその港を選びます。"));
}

void TMapView::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        ShowTexts();
    }
    QWidget::changeEvent(event);
}

void TMapView::SetChosen(const QString& id) {
    ChosenId = id;
    update();
}

void TMapView::SetFavourites(const QStringList& ids) {
    FavouriteIds = ids;
    update();
}

void TMapView::CentreOn(const QString& id) {
    const tides::Station* station = tides::findStation(id.toStdString());
    if (station == nullptr) {
        return;
    }
    SetView(coasts::centredOn(Shown, coasts::project({station->longitude, station->latitude}),
                              RegionScale));
}

void TMapView::SetView(const coasts::View& view) {
    Shown = coasts::clamped(view);
    Placed = true;
    update();
}

std::optional<QPointF> TMapView::StationPoint(const QString& id) const {
    const tides::Station* station = tides::findStation(id.toStdString());
    if (station == nullptr) {
        return std::nullopt;
    }
    return ToQt(Shown.toScreen(coasts::project({station->longitude, station->latitude})));
}

int TMapView::DetailShown() const {
    return coasts::builtInCoasts().levels[LevelFor(Shown.scale)].scaleDenominator;
}

std::size_t TMapView::LevelFor(double scale) const {
    const std::size_t levels = coasts::builtInCoasts().levels.size();
    return scale >= FineScale ? levels - 1 : 0;
}

const std::vector<TMapView::Ring>& TMapView::Rings(std::size_t level) const {
    const coasts::CoastData& data = coasts::builtInCoasts();
    Projected.resize(data.levels.size());
    if (!Projected[level]) {
        std::vector<Ring> rings;
        rings.reserve(data.levels[level].rings.size());
        for (const coasts::Ring& source : data.levels[level].rings) {
            Ring ring;
            ring.points.reserve(source.size());
            for (const coasts::GeoPoint& point : source) {
                const coasts::WorldPoint at = coasts::project(point);
                ring.points.push_back(at);
                Extend(ring.box, at);
            }
            for (std::size_t first = 0; first + 1 < ring.points.size(); first += RunLength) {
                Run run{first, std::min(first + RunLength, ring.points.size() - 1), {}};
                for (std::size_t k = run.first; k <= run.last; ++k) {
                    Extend(run.box, ring.points[k]);
                }
                ring.runs.push_back(run);
            }
            rings.push_back(std::move(ring));
        }
        Projected[level] = std::move(rings);
    }
    return *Projected[level];
}

const std::vector<TMapView::Dot>& TMapView::Dots() const {
    if (!StationDots) {
        std::vector<Dot> dots;
        for (const tides::Station& station : tides::stationTable().stations()) {
            if (station.listed) {
                dots.push_back({&station, coasts::project({station.longitude, station.latitude})});
            }
        }
        StationDots = std::move(dots);
    }
    return *StationDots;
}

void TMapView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (Placed) {
        Shown.width = width();
        Shown.height = height();
        Shown = coasts::clamped(Shown);
    } else {
        Shown = coasts::worldView(width(), height());
    }
}

void TMapView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), SeaColour);

    // The coasts of the rings that reach into the window, each point that
    // would not fall on the last one's pixel. A run of points wholly outside
    // the window (and a margin for the edge's smoothing) lies in a half-plane
    // beside it, so the straight line from its first point to its last
    // leaves the filled area within the window as it is.
    const double margin = 2 / Shown.scale;
    const Box window{{Shown.toWorld({0, 0}).x - margin, Shown.toWorld({0, 0}).y - margin},
                     {Shown.toWorld({Shown.width, Shown.height}).x + margin,
                      Shown.toWorld({Shown.width, Shown.height}).y + margin}};
    const coasts::WorldPoint least = window.least;
    const coasts::WorldPoint most = window.most;
    QPainterPath land;
    land.setFillRule(Qt::OddEvenFill);
    QPolygonF polygon;
    QPointF last;
    const auto add = [&](const coasts::WorldPoint& point) {
        const QPointF at = ToQt(Shown.toScreen(point));
        if (polygon.isEmpty() || std::abs(at.x() - last.x()) >= CoastStep ||
            std::abs(at.y() - last.y()) >= CoastStep) {
            polygon.append(at);
            last = at;
        }
    };
    for (const Ring& ring : Rings(LevelFor(Shown.scale))) {
        if (!Meets(ring.box, window)) {
            continue;
        }
        polygon.clear();
        for (const Run& run : ring.runs) {
            if (Meets(run.box, window)) {
                for (std::size_t k = run.first; k < run.last; ++k) {
                    add(ring.points[k]);
                }
            } else {
                add(ring.points[run.first]);
            }
        }
        add(ring.points.back());
        if (polygon.size() >= 3) {
            land.addPolygon(polygon);
            land.closeSubpath();
        }
    }
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(land, LandColour);

    // Every harbour as a dot; the favourites larger, the chosen one ringed
    // and named.
    const tides::Station* chosen =
        ChosenId.isEmpty() ? nullptr : tides::findStation(ChosenId.toStdString());
    std::vector<const tides::Station*> favourites;
    for (const QString& id : FavouriteIds) {
        if (const tides::Station* station = tides::findStation(id.toStdString())) {
            favourites.push_back(station);
        }
    }
    const auto shown = [&least, &most](coasts::WorldPoint at) {
        return at.x >= least.x && at.x <= most.x && at.y >= least.y && at.y <= most.y;
    };
    QPolygonF plain;
    for (const Dot& dot : Dots()) {
        if (shown(dot.at) && dot.station != chosen &&
            std::find(favourites.begin(), favourites.end(), dot.station) == favourites.end()) {
            plain.append(ToQt(Shown.toScreen(dot.at)));
        }
    }
    // A favourite or the chosen harbour is drawn even where it is not
    // listed (another entry stands for its place).
    QPolygonF marked;
    for (const tides::Station* station : favourites) {
        const coasts::WorldPoint at = coasts::project({station->longitude, station->latitude});
        if (shown(at) && station != chosen) {
            marked.append(ToQt(Shown.toScreen(at)));
        }
    }
    DrawDots(painter, plain,
             DotStamp(DotColour, DotColour, 4, painter.device()->devicePixelRatioF()));
    DrawDots(painter, marked,
             DotStamp(FavouriteColour, Qt::black, 9, painter.device()->devicePixelRatioF()));
    if (chosen != nullptr) {
        const QPointF at =
            ToQt(Shown.toScreen(coasts::project({chosen->longitude, chosen->latitude})));
        painter.setPen(QPen(Qt::white, 2));
        painter.setBrush(ChosenColour);
        painter.drawEllipse(at, 6, 6);
        const QString name = ShownName(*chosen, CurrentLanguage());
        const QFontMetricsF metrics(painter.font());
        const QRectF box(at.x() + 10, at.y() - metrics.height() / 2,
                         metrics.horizontalAdvance(name), metrics.height());
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(255, 255, 255, 220));
        painter.drawRoundedRect(box.adjusted(-3, -1, 3, 1), 3, 3);
        painter.setPen(Qt::black);
        painter.drawText(box, Qt::AlignLeft | Qt::AlignVCenter, name);
    }

    painter.setPen(QColor(0x55, 0x55, 0x55));
    painter.drawText(rect().adjusted(4, 4, -4, -4), Qt::AlignRight | Qt::AlignBottom,
                     tr("地図: Natural Earth"));
}

void TMapView::wheelEvent(QWheelEvent* event) {
    // One notch of a wheel (120) zooms by √2.
    const double factor = std::pow(2.0, event->angleDelta().y() / 240.0);
    const QPointF at = event->position();
    SetView(coasts::zoomedAbout(Shown, {at.x(), at.y()}, factor));
    event->accept();
}

void TMapView::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    PressedAt = event->position();
    LastAt = event->position();
    Dragging = false;
}

void TMapView::mouseMoveEvent(QMouseEvent* event) {
    if (!PressedAt || !(event->buttons() & Qt::LeftButton)) {
        return;
    }
    const QPointF at = event->position();
    if (!Dragging && (at - *PressedAt).manhattanLength() >= QApplication::startDragDistance()) {
        Dragging = true;
        setCursor(Qt::ClosedHandCursor);
    }
    if (Dragging) {
        SetView(coasts::panned(Shown, at.x() - LastAt.x(), at.y() - LastAt.y()));
        LastAt = at;
    }
}

void TMapView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !PressedAt) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    if (Dragging) {
        unsetCursor();
    } else {
        Click(event->position(), event->globalPosition().toPoint());
    }
    PressedAt.reset();
    Dragging = false;
}

// Chooses the harbour whose point is nearest the click, and names it.
void TMapView::Click(QPointF at, QPoint global) {
    const std::vector<Dot>& dots = Dots();
    std::vector<coasts::ScreenPoint> points;
    points.reserve(dots.size());
    for (const Dot& dot : dots) {
        points.push_back(Shown.toScreen(dot.at));
    }
    const auto nearest = coasts::nearestWithin(points, {at.x(), at.y()}, PickRadius);
    if (!nearest) {
        return;
    }
    const tides::Station& station = *dots[*nearest].station;
    const QString id = Utf8(station.id);
    SetChosen(id);
    QToolTip::showText(global, ShownName(station, CurrentLanguage()), this);
    emit StationChosen(id);
}
