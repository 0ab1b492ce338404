// The map of harbours opened from the tide window: the button and the menu
// item, choosing a harbour by clicking its point, zooming about the pointer,
// panning, following the window's search, and what it draws.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QToolTip>
#include <QWheelEvent>

#include <cmath>

#include "TideWindow.h"
#include "coast_data.h"
#include "map_view.h"
#include "scoped_language.h"
#include "tide_map.h"
#include "tides.h"

namespace {

using coasts::GeoPoint;

QString Id(const tides::Station& station) {
    return QString::fromUtf8(station.id.data(), static_cast<qsizetype>(station.id.size()));
}

QString NearestId(double latitude, double longitude) {
    return Id(*tides::nearestStations(latitude, longitude, 1).front().station);
}

TMapView* OpenMap(TTideWindow& window) {
    auto* button = window.findChild<QToolButton*>(QStringLiteral("TideMapButton"));
    if (button == nullptr) {
        return nullptr;
    }
    button->click();
    return MapOf(&window);
}

// A view of this size centred on the harbour at `scale`.
coasts::View CentredOn(const QString& id, double scale) {
    const tides::Station& station = *tides::findStation(id.toStdString());
    return {TMapView::DefaultWidth, TMapView::DefaultHeight,
            coasts::project({station.longitude, station.latitude}), scale};
}

void SendMouse(QWidget* widget, QEvent::Type type, QPointF at, Qt::MouseButtons buttons) {
    QMouseEvent event(type, at, widget->mapToGlobal(at), Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

void SendWheel(QWidget* widget, QPointF at, int delta) {
    QWheelEvent event(at, widget->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget, &event);
}

QImage Drawn(QWidget* widget) {
    QImage image(widget->size(), QImage::Format_ARGB32_Premultiplied);
    widget->render(&image);
    return image;
}

TEST(MapView, OpensFromTheButtonAndTheMenuOnTheHarbourShown) {
    TTideWindow window;
    const QString kagoshima = NearestId(31.6, 130.6);
    window.SetStation(kagoshima);
    EXPECT_EQ(MapOf(&window), nullptr) << "made when first opened";

    QAction* action = window.findChild<QAction*>(QStringLiteral("TideMapAction"));
    ASSERT_NE(action, nullptr);
    EXPECT_TRUE(window.actions().contains(action)) << "in the window's menu";
    EXPECT_FALSE(action->text().isEmpty());

    TMapView* map = OpenMap(window);
    ASSERT_NE(map, nullptr);
    EXPECT_TRUE(map->isVisible());
    EXPECT_TRUE(map->isWindow());
    EXPECT_EQ(map->Chosen(), kagoshima);
    const QPointF at = *map->StationPoint(kagoshima);
    EXPECT_NEAR(at.x(), map->width() / 2.0, 1);
    EXPECT_NEAR(at.y(), map->height() / 2.0, 1);

    map->close();
    action->trigger();
    EXPECT_EQ(MapOf(&window), map) << "the same map again";
    EXPECT_TRUE(map->isVisible());
}

TEST(MapView, ClickOnAPointShowsThatHarbourInTheTideWindow) {
    TTideWindow window;
    window.SetStation(NearestId(31.6, 130.6));
    TMapView* map = OpenMap(window);
    ASSERT_NE(map, nullptr);
    QSignalSpy chosen(&window, &TTideWindow::StationChosen);

    for (const auto& [latitude, longitude] :
         {std::pair{37.8, -122.5}, {-33.86, 151.2}, {35.45, 139.65}, {51.5, 0.5}}) {
        const QString id = NearestId(latitude, longitude);
        map->SetView(CentredOn(id, 1 << 22));
        const QPointF at = *map->StationPoint(id);
        QTest::mouseClick(map, Qt::LeftButton, Qt::NoModifier, at.toPoint());
        EXPECT_EQ(window.StationId(), id);
        EXPECT_EQ(map->Chosen(), id);
        ASSERT_FALSE(chosen.isEmpty());
        EXPECT_EQ(chosen.takeLast().at(0).toString(), id);
        EXPECT_NEAR(map->StationPoint(id)->x(), at.x(), 1e-6) << "the map stays where it was";
    }

    // A click on the open sea, far from every point, chooses nothing.
    const QString before = window.StationId();
    map->SetView(CentredOn(NearestId(31.6, 130.6), 1024));
    map->SetView(
        {TMapView::DefaultWidth, TMapView::DefaultHeight, coasts::project({-140, -40}), 1 << 16});
    QTest::mouseClick(map, Qt::LeftButton, Qt::NoModifier, map->rect().center());
    EXPECT_EQ(window.StationId(), before);
    EXPECT_TRUE(chosen.isEmpty());
}

// The point clicked is named as the language knows the harbour.
TEST(MapView, ClickNamesTheHarbourAsTheLanguageKnowsIt) {
    const struct {
        const char* Id;
        TLanguage Language;
        const char* Name;
    } cases[] = {
        {"jma/KG", TLanguage::Japanese, "鹿児島"},
        {"jma/KG", TLanguage::English, "Kagoshima"},
        {"kartverket/TOS", TLanguage::Japanese, "Tromsø"},
    };
    for (const auto& c : cases) {
        const TScopedLanguage spoken(c.Language);
        TTideWindow window;
        window.SetStation(NearestId(0, 0));
        TMapView* map = OpenMap(window);
        ASSERT_NE(map, nullptr);
        const QString id = QString::fromUtf8(c.Id);
        map->SetView(CentredOn(id, 1 << 22));
        QTest::mouseClick(map, Qt::LeftButton, Qt::NoModifier, map->StationPoint(id)->toPoint());
        ASSERT_EQ(map->Chosen(), id);
        EXPECT_TRUE(QToolTip::isVisible()) << c.Id;
        EXPECT_EQ(QToolTip::text(), QString::fromUtf8(c.Name));
    }
}

TEST(MapView, WheelZoomsAboutThePointer) {
    TTideWindow window;
    const QString id = NearestId(31.6, 130.6);
    window.SetStation(id);
    TMapView* map = OpenMap(window);
    ASSERT_NE(map, nullptr);
    // The pointer over the harbour's point and elsewhere: the world under it
    // stays under it, in and out.
    const QPointF pointers[] = {*map->StationPoint(id) + QPointF(70, -40), QPointF(12, 400),
                                QPointF(700, 15)};
    for (const QPointF& pointer : pointers) {
        map->SetView(CentredOn(id, 4000));
        for (const int delta : {120, 240, -120, -360}) {
            const coasts::View before = map->ViewShown();
            const coasts::WorldPoint held = before.toWorld({pointer.x(), pointer.y()});
            SendWheel(map, pointer, delta);
            const coasts::View after = map->ViewShown();
            EXPECT_NEAR(after.scale / before.scale, std::pow(2.0, delta / 240.0), 1e-9);
            const coasts::ScreenPoint back = after.toScreen(held);
            EXPECT_NEAR(back.x, pointer.x(), 1e-6) << delta;
            EXPECT_NEAR(back.y, pointer.y(), 1e-6) << delta;
        }
    }
}

TEST(MapView, DragPansWithoutChoosing) {
    TTideWindow window;
    const QString id = NearestId(31.6, 130.6);
    window.SetStation(id);
    TMapView* map = OpenMap(window);
    ASSERT_NE(map, nullptr);
    map->SetView(CentredOn(id, 8000));
    const QPointF start = *map->StationPoint(id);
    QSignalSpy chosen(&window, &TTideWindow::StationChosen);

    // Pressed on the harbour's own point: a drag is not a click.
    SendMouse(map, QEvent::MouseButtonPress, start, Qt::LeftButton);
    SendMouse(map, QEvent::MouseMove, start + QPointF(20, 5), Qt::LeftButton);
    SendMouse(map, QEvent::MouseMove, start + QPointF(-60, 45), Qt::LeftButton);
    SendMouse(map, QEvent::MouseButtonRelease, start + QPointF(-60, 45), Qt::NoButton);
    const QPointF moved = *map->StationPoint(id);
    EXPECT_NEAR(moved.x(), start.x() - 60, 1e-6);
    EXPECT_NEAR(moved.y(), start.y() + 45, 1e-6);
    EXPECT_TRUE(chosen.isEmpty());
}

TEST(MapView, FollowsTheHarbourChosenByTheSearch) {
    TTideWindow window;
    window.SetStation(NearestId(31.6, 130.6));
    TMapView* map = OpenMap(window);
    ASSERT_NE(map, nullptr);
    map->SetView(coasts::worldView(map->width(), map->height()));

    auto* search = window.findChild<QLineEdit*>(QStringLiteral("TideSearch"));
    auto* matches = window.findChild<QListWidget*>(QStringLiteral("TideMatches"));
    search->setText(QStringLiteral("35.45, 139.65"));
    QTest::keyClick(search, Qt::Key_Return);
    ASSERT_GT(matches->count(), 0);
    emit matches->itemActivated(matches->item(0));
    const QString id = window.StationId();
    EXPECT_EQ(id, NearestId(35.45, 139.65));

    EXPECT_EQ(map->Chosen(), id);
    const QPointF at = *map->StationPoint(id);
    EXPECT_NEAR(at.x(), map->width() / 2.0, 1);
    EXPECT_NEAR(at.y(), map->height() / 2.0, 1);
    EXPECT_GT(map->ViewShown().scale, 1000) << "zoomed in from the whole world";
}

// Land and sea where they are, the finer coasts when zoomed in, and the
// marks of the chosen harbour and of a favourite.
TEST(MapView, DrawsCoastsAndMarks) {
    TMapView map;
    map.resize(TMapView::DefaultWidth, TMapView::DefaultHeight);
    map.SetView(coasts::worldView(map.width(), map.height()));
    EXPECT_EQ(map.DetailShown(), 50);
    const QImage world = Drawn(&map);
    const auto pixelAt = [&map](const QImage& image, double longitude, double latitude) {
        const coasts::ScreenPoint at =
            map.ViewShown().toScreen(coasts::project({longitude, latitude}));
        return image.pixelColor(static_cast<int>(at.x), static_cast<int>(at.y));
    };
    const QColor sea = pixelAt(world, -150, -30); // the South Pacific
    const QColor land = pixelAt(world, 134, -25); // central Australia
    EXPECT_NE(sea, land);
    EXPECT_EQ(pixelAt(world, 20, 20), land);   // the Sahara
    EXPECT_EQ(pixelAt(world, 100, 60), land);  // Siberia
    EXPECT_EQ(pixelAt(world, -100, 40), land); // the Great Plains
    EXPECT_EQ(pixelAt(world, -30, 20), sea);   // the Atlantic
    EXPECT_EQ(pixelAt(world, 80, -20), sea);   // the Indian Ocean

    map.SetView(CentredOn(NearestId(31.6, 130.6), 1 << 16));
    EXPECT_EQ(map.DetailShown(), 10);

    // Zoomed in, where most of a continent's coast lies outside the window
    // and is drawn short: land and sea where they are still.
    struct Place {
        GeoPoint centre;
        double zoom; // times the whole world
        GeoPoint at;
        bool land;
    };
    const Place places[] = {
        {{138.5, 35.5}, 40, {138.5, 35.5}, true},    // Honshu, Yamanashi
        {{138.5, 35.5}, 40, {138.5, 33.0}, false},   // the Pacific south of it
        {{138.5, 35.5}, 40, {135.5, 38.5}, false},   // the Sea of Japan
        {{138.5, 35.5}, 40, {140.0, 37.5}, true},    // Tohoku
        {{15.0, 40.0}, 25, {12.5, 42.5}, true},      // central Italy
        {{15.0, 40.0}, 25, {18.0, 36.5}, false},     // the Ionian Sea
        {{15.0, 40.0}, 25, {9.0, 36.0}, true},       // Tunisia
        {{15.0, 40.0}, 25, {6.0, 39.0}, false},      // the western Mediterranean
        {{-74.0, 40.7}, 300, {-74.4, 40.6}, true},   // New Jersey
        {{-74.0, 40.7}, 300, {-73.6, 40.35}, false}, // the Atlantic off Long Island
    };
    for (const Place& place : places) {
        map.SetView({map.width() * 1.0, map.height() * 1.0, coasts::project(place.centre),
                     coasts::minimumScale(map.width(), map.height()) * place.zoom});
        const QImage image = Drawn(&map);
        EXPECT_EQ(pixelAt(image, place.at.longitude, place.at.latitude), place.land ? land : sea)
            << place.at.longitude << ' ' << place.at.latitude;
    }

    const QString chosen = NearestId(31.6, 130.6);
    const QString favourite = NearestId(31.25, 130.2);
    map.SetChosen(chosen);
    map.SetFavourites({favourite});
    map.SetView(CentredOn(chosen, 1 << 14));
    const QImage marked = Drawn(&map);
    const QColor chosenMark = marked.pixelColor(map.StationPoint(chosen)->toPoint());
    const QColor favouriteMark = marked.pixelColor(map.StationPoint(favourite)->toPoint());
    EXPECT_GT(chosenMark.red(), 150);
    EXPECT_LT(chosenMark.green(), 100);
    EXPECT_GT(favouriteMark.red(), 150);
    EXPECT_GT(favouriteMark.green(), 120);
    EXPECT_LT(favouriteMark.blue(), 80);
}

} // namespace
