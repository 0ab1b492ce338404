#include "map_view.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolTip>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

#include "coast_data.h"
#include "station_data.h"
#include "tides.h"

namespace {

// At and above this many pixels per world unit the finer coasts are drawn:
// about 10 km a pixel at the equator.
constexpr double FineScale = 4096;
// A centred harbour is shown at no less than this: a region some hundreds
// of kilometres across.
constexpr double RegionScale = 16384;
// Points of a coast closer than this to the last one drawn are left out:
// they would fall on the same pixel.
constexpr double CoastStep = 0.75;

const QColor SeaColour(0xd6, 0xe6, 0xf2);
const QColor LandColour(0xf1, 0xee, 0xe3);
const QColor DotColour(0x2a, 0x6f, 0xb0);
const QColor FavouriteColour(0xf0, 0xb4, 0x00);
const QColor ChosenColour(0xd0, 0x20, 0x20);

QString Utf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// "鹿児島 Kagoshima", or the romanised name alone where there is no other.
QString Name(const tides::Station& station) {
    const QString name = Utf8(station.name);
    return station.localName.empty() || station.localName == station.name
               ? name
               : Utf8(station.localName) + QLatin1Char(' ') + name;
}

QPointF ToQt(coasts::ScreenPoint point) {
    return {point.x, point.y};
}

} // namespace

TMapView::TMapView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("TideMap"));
    setWindowTitle(tr("地図で港を選ぶ"));
    setToolTip(tr("ホイールで拡大・縮小、ドラッグで移動、点をクリックでその港を選びます。"));
    setMinimumSize(240, 160);
    resize(DefaultWidth, DefaultHeight);
    Shown = coasts::worldView(width(), height());
}

TMapView::~TMapView() = default;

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
            ring.least = {1, 1};
            ring.most = {0, 0};
            for (const coasts::GeoPoint& point : source) {
                const coasts::WorldPoint at = coasts::project(point);
                ring.points.push_back(at);
                ring.least = {std::min(ring.least.x, at.x), std::min(ring.least.y, at.y)};
                ring.most = {std::max(ring.most.x, at.x), std::max(ring.most.y, at.y)};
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
    // would not fall on the last one's pixel.
    const coasts::WorldPoint least = Shown.toWorld({0, 0});
    const coasts::WorldPoint most = Shown.toWorld({Shown.width, Shown.height});
    QPainterPath land;
    land.setFillRule(Qt::OddEvenFill);
    QPolygonF polygon;
    for (const Ring& ring : Rings(LevelFor(Shown.scale))) {
        if (ring.most.x < least.x || ring.least.x > most.x || ring.most.y < least.y ||
            ring.least.y > most.y) {
            continue;
        }
        polygon.clear();
        QPointF last;
        for (const coasts::WorldPoint& point : ring.points) {
            const QPointF at = ToQt(Shown.toScreen(point));
            if (!polygon.isEmpty() && std::abs(at.x() - last.x()) < CoastStep &&
                std::abs(at.y() - last.y()) < CoastStep) {
                continue;
            }
            polygon.append(at);
            last = at;
        }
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
    painter.setPen(QPen(DotColour, 4, Qt::SolidLine, Qt::RoundCap));
    painter.drawPoints(plain);
    painter.setPen(QPen(Qt::black, 9, Qt::SolidLine, Qt::RoundCap));
    painter.drawPoints(marked);
    painter.setPen(QPen(FavouriteColour, 7, Qt::SolidLine, Qt::RoundCap));
    painter.drawPoints(marked);
    if (chosen != nullptr) {
        const QPointF at =
            ToQt(Shown.toScreen(coasts::project({chosen->longitude, chosen->latitude})));
        painter.setPen(QPen(Qt::white, 2));
        painter.setBrush(ChosenColour);
        painter.drawEllipse(at, 6, 6);
        const QString name = Name(*chosen);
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
    QToolTip::showText(global, Name(station), this);
    emit StationChosen(id);
}
