#include "tide_map.h"

#include <QAction>
#include <QToolButton>

#include "TideWindow.h"
#include "language.h"
#include "map_view.h"

namespace {

TMapView* OpenMap(TTideWindow* window) {
    TMapView* map = MapOf(window);
    if (map == nullptr) {
        map = new TMapView(window);
        map->setWindowFlag(Qt::Window);
        // Drawn in the tide window's own font.
        map->setAttribute(Qt::WA_WindowPropagation);
        map->setFont(window->font());
        map->SetFavourites(window->Favourites());
        QObject::connect(map, &TMapView::StationChosen, window, [window](const QString& id) {
            window->SetStation(id);
            emit window->StationChosen(id);
        });
        // A harbour chosen in the window (by its search or its favourites)
        // is marked and centred on the map.
        QObject::connect(window, &TTideWindow::StationChosen, map, [map](const QString& id) {
            if (map->Chosen() != id) {
                map->SetChosen(id);
                map->CentreOn(id);
            }
        });
        QObject::connect(window, &TTideWindow::FavouritesChanged, map, &TMapView::SetFavourites);
    }
    map->SetChosen(window->StationId());
    map->SetFavourites(window->Favourites());
    if (window->Station() != nullptr && !map->isVisible()) {
        map->CentreOn(window->StationId());
    }
    map->show();
    map->raise();
    map->activateWindow();
    return map;
}

} // namespace

QToolButton* CreateMapButton(TTideWindow* window) {
    auto* action = new QAction(window);
    action->setObjectName(QStringLiteral("TideMapAction"));
    action->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_G));
    QObject::connect(action, &QAction::triggered, window, [window] { OpenMap(window); });
    auto* button = new QToolButton(window);
    button->setObjectName(QStringLiteral("TideMapButton"));
    button->setDefaultAction(action);
    button->setFocusPolicy(Qt::NoFocus);
    // The button's own text after the action's, which the button takes
    // each time the action changes.
    const auto showTexts = [action, button] {
        action->setText(QObject::tr("地図で選ぶ(&G)…"));
        action->setToolTip(QObject::tr("地図の上で港を選びます (Ctrl+G)"));
        button->setText(QObject::tr("地図"));
        button->setAccessibleName(QObject::tr("地図で港を選ぶ"));
    };
    showTexts();
    FollowLanguage(*button, showTexts);
    return button;
}

TMapView* MapOf(const TTideWindow* window) {
    return window->findChild<TMapView*>(QString(), Qt::FindDirectChildrenOnly);
}
