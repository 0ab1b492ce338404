#include "Tidora_u.h"

#include <algorithm>
#include <array>
#include <optional>
#include <stdexcept>

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QDialog>
#include <QGuiApplication>
#include <QLocale>
#include <QMenu>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScopeGuard>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QToolTip>

#include "AboutPanel.h"
#include "Application.h"
#include "Controls.h"
#include "FormLayout.h"
#include "MonthCalendar.h"
#include "SaveFailureBox.h"
#include "TideWindow.h"
#include "alert_settings.h"
#include "alerts_dialog.h"
#include "colors.h"
#include "harbour_stations.h"
#include "harbour_texts.h"
#include "language_menu.h"
#include "language_settings.h"
#include "local_noon.h"
#include "platform.h"
#include "settings.h"
#include "tide_export.h"
#include "tide_panel.h"
#include "widget_alerts.h"
#include "window_fonts.h"

namespace {

constexpr std::array<TPlace, 1> FormLayout{{
    {"MonthCalendar1", {106, 8, 176, 183}, false},
}};

// The areas of the screens that the desktop leaves to windows.
QList<QRect> ScreenAreas() {
    QList<QRect> areas;
    for (const QScreen* screen : QGuiApplication::screens()) {
        areas.append(screen->availableGeometry());
    }
    return areas;
}

// The menu item that opens the tide window, which the hover hint names too.
// It and the favourites' item are the program's, not the widget's fixed
// texts: they speak the language in use.
QString TideGraphItem() {
    return QCoreApplication::translate("TForm1", "潮位グラフ(&G)");
}

QString FavouritesItem() {
    return QCoreApplication::translate("TForm1", "お気に入りの港(&H)");
}

} // namespace

TForm1::TForm1(const QString& iniPath, QWidget* parent)
    : QWidget(parent), IniPath(iniPath), DecimalSeparator(SystemDecimalSeparator()) {
    const TProfileFile file = ReadProfileFile(IniPath);
    FileUsable = SettingsUsable(IniPath, file);
    StartSettings = ReadSettings(file);
    Tide = ReadTideSettings(file);
    LanguageChoice = ReadLanguageChoice(file);
    // A tide window that will open at start has its harbour read while the
    // widget is being built.
    if (Tide.Open && !Tide.Station.isEmpty()) {
        HarbourPrepared = PrepareHarbour(Tide.Station.toStdString());
    }
    setObjectName(QStringLiteral("Form1"));
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setWindowTitle(QStringLiteral("タイドラ"));
    setAccessibleName(QStringLiteral("タイドラ"));
    setFixedSize(ClientWidth, ClientHeight);
    setFont(WindowFont(MinchoFace, 16, true));
    SetColors(this, clBlack, clWhite);
    BuildControls();
    PlaceControls(*this, FormLayout);
    Alerts = WidgetAlerts(
        IniPath, ReadAlertSettings(file), [this] { return Tide.Station; },
        [this] { return Tide.Favourites.value_or(QStringList()); });
}

TForm1::~TForm1() {
    TideWindow.reset();
}

void TForm1::BuildControls() {
    MonthCalendar1 = new TMonthCalendar(this);
    MonthCalendar1->setObjectName(QStringLiteral("MonthCalendar1"));
    connect(MonthCalendar1, &QCalendarWidget::clicked, this,
            [this] { MonthCalendar1Click(MonthCalendar1); });
    // The results column shows the selected date however it was chosen:
    // keys and the month arrows move the selection without a click.
    connect(MonthCalendar1, &QCalendarWidget::selectionChanged, this, [this] {
        DrawTidePanel();
        DescribeTidePanel();
    });
    MonthCalendar1->setAccessibleName(QStringLiteral("日付"));

    // The results column is painted on the window; for screen readers it is
    // this transparent child, which takes no mouse events and no focus.
    TidePanel = new QWidget(this);
    TidePanel->setObjectName(QStringLiteral("TidePanel"));
    TidePanel->setGeometry(TidePanelArea);
    TidePanel->setAttribute(Qt::WA_TransparentForMouseEvents);
    TidePanel->setAccessibleName(QStringLiteral("月齢と潮"));
}

TForm1& TForm1::Built() {
    BuildPopupMenu();
    BuildAboutPanel();
    return *this;
}

void TForm1::BuildAboutPanel() {
    if (Panel1 == nullptr) {
        Panel1 = CreateAboutPanel(*this, [this] { SpeedButton1Click(this); });
    }
}

void TForm1::BuildPopupMenu() {
    if (PopupMenu1 != nullptr) {
        return;
    }
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));

    QMenu* options = PopupMenu1->addMenu(QStringLiteral("設定(&Option)"));
    PMopt = options->menuAction();
    PMfrt = options->addAction(QStringLiteral("常に手前に表示(&F)"));
    PMbck = options->addAction(QStringLiteral("常に背後に表示(&B)"));
    PMgrf = PopupMenu1->addAction(TideGraphItem());
    PMqit = PopupMenu1->addAction(QStringLiteral("終了(&Quit)"));
    PMbar = PopupMenu1->addSeparator();
    PMabt = PopupMenu1->addAction(QStringLiteral("情報(&About)"));
    auto* favourites = new QMenu(FavouritesItem(), PopupMenu1);
    PMfav = favourites->menuAction();
    connect(favourites, &QMenu::aboutToShow, this, &TForm1::ListFavourites);

    const std::array<std::pair<QAction*, const char*>, 8> names{{{PMopt, "PMopt"},
                                                                 {PMgrf, "PMgrf"},
                                                                 {PMfav, "PMfav"},
                                                                 {PMfrt, "PMfrt"},
                                                                 {PMbck, "PMbck"},
                                                                 {PMqit, "PMqit"},
                                                                 {PMbar, "PMbar"},
                                                                 {PMabt, "PMabt"}}};
    for (const auto& [action, name] : names) {
        action->setObjectName(QString::fromUtf8(name));
    }

    // A checkable QAction flips its own mark before it reports the trigger.
    // The layering handlers decide the marks from the form's, and show them.
    PMfrt->setCheckable(true);
    PMbck->setCheckable(true);
    ShowLayeringMarks();
    connect(PMfrt, &QAction::triggered, this, [this] { PMfrtClick(PMfrt); });
    connect(PMbck, &QAction::triggered, this, [this] { PMbckClick(PMbck); });
    connect(PMqit, &QAction::triggered, this, [this] { PMqitClick(PMqit); });
    connect(PMabt, &QAction::triggered, this, [this] { PMabtClick(PMabt); });
    connect(PMgrf, &QAction::triggered, this, [this] { PMgrfClick(PMgrf); });
    ShowFavouritesItem();
}

void TForm1::ShowFavouritesItem() {
    if (PopupMenu1 == nullptr) {
        return;
    }
    const bool listed = PopupMenu1->actions().contains(PMfav);
    const bool any = !Tide.Favourites.value_or(QStringList()).isEmpty();
    if (!any && listed) {
        PopupMenu1->removeAction(PMfav);
    } else if (any && !listed) {
        PopupMenu1->insertAction(PMqit, PMfav);
    }
}

void TForm1::ListFavourites() {
    QMenu* menu = PMfav->menu();
    menu->clear();
    for (const TChooserEntry& favourite :
         FavouriteEntries(Tide.Favourites.value_or(QStringList()), CurrentLanguage())) {
        const QString id = favourite.Id;
        QAction* item = menu->addAction(favourite.Label, this, [this, id] { PMfavClick(id); });
        item->setCheckable(true);
        item->setChecked(id == Tide.Station);
    }
}

void TForm1::ShowLayeringMarks() {
    if (PopupMenu1 != nullptr) {
        PMfrt->setChecked(Layering.FrontMark);
        PMbck->setChecked(Layering.BackMark);
    }
}

// ---------------------------------------------------------------------------
// Start and end

void TForm1::FormCreate(QObject*) {
    LoadSettings();
    MonthCalendar1->setSelectedDate(LocalNow().date());
    MonthCalendar1->showSelectedDate();
    DescribeTidePanel();
    BuildDayTimers();
    FollowToday();
    show();
    raise();
    activateWindow();
    if (Layering.FrontMark) {
        SetFormStyle(fsStayOnTop);
    }
    if (Layering.BackMark) {
        Layering.StayBottom = true;
        BottomRuleDeferred = true;
    }
    if (Tide.Open && !Tide.Station.isEmpty()) {
        ShowTideWindow(false);
    }
    // The drawing surface of every paint starts with the window's font, so
    // the results column is drawn in "ＭＳ 明朝", 16 pixels, bold.
    if (!FileUsable) {
        ShowException(std::runtime_error(FileUsable.Error().toStdString()));
    }
}

void TForm1::LoadSettings() {
    move(StartPosition(StartSettings, size(), ScreenAreas()));
    Layering.FrontMark = StartSettings.OnStayTop;
    Layering.BackMark = StartSettings.OnStayBottom;
    SetLastTideSaveFolder(Tide.SaveFolder);
    SetShownHeightUnit(
        Tide.Units.value_or(DefaultHeightUnit(QLocale::system().measurementSystem())));
}

void TForm1::BuildDayTimers() {
    MidnightTimer = new QTimer(this);
    MidnightTimer->setSingleShot(true);
    MidnightTimer->setTimerType(Qt::PreciseTimer);
    connect(MidnightTimer, &QTimer::timeout, this, &TForm1::FollowToday);
    DayCheckTimer = new QTimer(this);
    DayCheckTimer->setTimerType(Qt::VeryCoarseTimer);
    connect(DayCheckTimer, &QTimer::timeout, this, &TForm1::FollowToday);
    DayCheckTimer->start(60 * 1000);
}

void TForm1::SaveSettings() {
    if (!FileUsable) {
        return;
    }
    TIniBatch batch = SettingsBatch(TSettings{.Top = y(),
                                              .Left = x(),
                                              .OnStayTop = Layering.FrontMark,
                                              .OnStayBottom = Layering.BackMark});
    AddTideSettings(batch, TideSettings());
    AddLanguageChoice(batch, LanguageChoice);
    TIniFile(IniPath).UpdateFile(batch);
}

QDateTime TForm1::LocalNow() const {
    return QDateTime::currentDateTime();
}

void TForm1::FollowToday() {
    const QDateTime now = LocalNow();
    const QDate today = now.date();
    const QDate shown = MonthCalendar1->Today();
    if (today != shown) {
        MonthCalendar1->SetToday(today);
        if (MonthCalendar1->selectedDate() == shown) {
            MonthCalendar1->setSelectedDate(today);
        }
    }
    MidnightTimer->start(std::max<qint64>(1, now.msecsTo(today.addDays(1).startOfDay())));
}

void TForm1::FormClose(QObject*) {
    SaveSettings();
}

bool TForm1::CloseMayGoAhead() {
    for (;;) {
        try {
            FormClose(this);
            return true;
        } catch (const std::exception& error) {
            if (SessionEnding) {
                return true;
            }
            const TSaveFailureChoice choice = AskAfterFailedSave(error, this);
            if (SessionEnding || choice == TSaveFailureChoice::QuitWithoutSaving) {
                return true;
            }
            if (choice == TSaveFailureChoice::Stay) {
                return false;
            }
        }
    }
}

void TForm1::closeEvent(QCloseEvent* event) {
    if (!CloseMayGoAhead()) {
        event->ignore();
        return;
    }
    // The tide window goes with the main window, so that the program ends,
    // whether the settings were written or not.
    if (TideWindow) {
        TideWindow->hide();
    }
    event->accept();
}

void TForm1::EndSession() {
    SessionEnding = true;
    // Nobody answers a box at the end of the session: every open one is
    // dismissed, and a close that waits on one goes ahead once it returns.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->isVisible() || !window->isModal()) {
            continue;
        }
        if (auto* dialog = qobject_cast<QDialog*>(window)) {
            dialog->reject();
        } else {
            window->close();
        }
    }
    close();
}

void TForm1::PMqitClick(QObject*) {
    close();
}

void TForm1::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        PMqitClick(this);
    }
}

// ---------------------------------------------------------------------------
// Painting
//
// Qt paints only inside a paint event. DrawTidePanel outside one (from a
// calendar click or a change of the selected date) therefore schedules a
// paint of the results column's rectangle: the paint runs FormPaint clipped
// to that rectangle, and since the frame lines lie outside it, only the
// column is drawn again. A click on a new day reports both the click and the
// change of selection; the two requests make one paint. Children are never
// painted over by the window.

void TForm1::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    Canvas = &painter;
    const auto release = qScopeGuard([this] { Canvas = nullptr; });
    FormPaint(this);
}

void TForm1::FormPaint(QObject*) {
    const int w = ClientWidth;
    const int h = ClientHeight;
    // A one-pixel raised frame: white top row and left column, gray bottom
    // row and right column; the top corners white, the bottom corners gray.
    Canvas->fillRect(QRect(1, 0, w - 1, 1), clWhite);
    Canvas->fillRect(QRect(0, 0, 1, h - 1), clWhite);
    Canvas->fillRect(QRect(0, h - 1, w - 1, 1), clGray);
    Canvas->fillRect(QRect(w - 1, 1, 1, h - 1), clGray);
    DrawTidePanel();
}

void TForm1::DrawTidePanel() {
    if (Canvas == nullptr) {
        update(TidePanelArea);
        return;
    }
    const QDate date = MonthCalendar1->selectedDate();
    PaintTidePanel(*Canvas, date, LocalNoonLongitude(date), DecimalSeparator, font(), ImageList1);
}

// The column's values as one line of text, e.g.
// "2026年12月15日: 月齢 6.5, 旧暦 7日, 小潮", for the column and the window.
void TForm1::DescribeTidePanel() {
    const QDate date = MonthCalendar1->selectedDate();
    const TPanelContent content =
        ComputePanelContent(date, LocalNoonLongitude(date), DecimalSeparator);
    const QString text = date.toString(QStringLiteral("yyyy年M月d日")) + QStringLiteral(": ") +
                         content.AgeLine.simplified() + QStringLiteral(", ") +
                         content.LunarDayLine.simplified() + QStringLiteral(", ") +
                         content.TideName;
    TidePanel->setAccessibleDescription(text);
    setAccessibleDescription(text);
}

void TForm1::MonthCalendar1Click(QObject*) {
    DrawTidePanel();
}

// ---------------------------------------------------------------------------
// Tide window
//
// The window and the station data are made on first use: a widget whose tide
// window stays closed reads no tide data at all.

void TForm1::PMgrfClick(QObject*) {
    ShowTideWindow(true);
}

void TForm1::ShowTideWindow(bool takeFocus) {
    if (!TideWindow) {
        BuildTideWindow();
        ConnectTideWindow();
        ShowFavouritesItem();
        AddAlertsAction(*TideWindow, *Alerts);
        AddLanguageMenu(*TideWindow, LanguageChoice,
                        [this](TLanguageChoice choice) { LanguageChoice = choice; });
    }
    // Not taking the focus also spares the window system passing it back and
    // forth between the two new windows, each pass repainting them.
    TideWindow->setAttribute(Qt::WA_ShowWithoutActivating, !takeFocus);
    TideWindow->show();
    if (takeFocus) {
        TideWindow->raise();
        TideWindow->activateWindow();
    }
}

void TForm1::BuildTideWindow() {
    TideWindow = std::make_unique<TTideWindow>();
    // The window system's frame is not known before the window is shown; it
    // is taken to be the frame the style draws around a window of its own
    // (an MDI window): its border and title bar.
    const QStyle* style = TideWindow->style();
    const int border =
        style->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, TideWindow.get());
    const int titleBar = style->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, TideWindow.get());
    const TTideSettings fitted =
        FittedToScreens(Tide, QMargins(border, titleBar + border, border, border), ScreenAreas());
    if (fitted.Place) {
        PrepareScreenFor(*TideWindow, QRect(*fitted.Place, fitted.Size));
        TideWindow->move(*fitted.Place);
    }
    TideWindow->resize(fitted.Size);
    TideWindow->SetDayCount(Tide.Days.value_or(1));
    TideWindow->SetStation(Tide.Station);
    TideWindow->SetDate(MonthCalendar1->selectedDate());
    // The favourites the station data does not hold are left out from now
    // on.
    if (Tide.Favourites) {
        TideWindow->SetFavourites(*Tide.Favourites);
        Tide.Favourites = TideWindow->Favourites();
    }
}

void TForm1::ConnectTideWindow() {
    connect(MonthCalendar1, &QCalendarWidget::selectionChanged, TideWindow.get(),
            [this] { TideWindow->SetDate(MonthCalendar1->selectedDate()); });
    connect(TideWindow.get(), &TTideWindow::DateStepRequested, this, [this](int days) {
        MonthCalendar1->setSelectedDate(MonthCalendar1->selectedDate().addDays(days));
    });
    connect(TideWindow.get(), &TTideWindow::MonthStepRequested, this, [this](int months) {
        MonthCalendar1->setSelectedDate(MonthCalendar1->selectedDate().addMonths(months));
    });
    connect(TideWindow.get(), &TTideWindow::TodayRequested, this,
            [this] { MonthCalendar1->setSelectedDate(MonthCalendar1->Today()); });
    connect(TideWindow.get(), &TTideWindow::DateRequested, MonthCalendar1,
            &QCalendarWidget::setSelectedDate);
    connect(TideWindow.get(), &TTideWindow::StationChosen, this, [this](const QString& id) {
        Tide.Station = id;
        Alerts->Run();
    });
    connect(TideWindow.get(), &TTideWindow::UnitsChosen, this,
            [this](THeightUnit unit) { Tide.Units = unit; });
    connect(TideWindow.get(), &TTideWindow::FavouritesChanged, this,
            [this](const QStringList& ids) {
                Tide.Favourites = ids;
                ShowFavouritesItem();
                Alerts->Run();
            });
}

void TForm1::PMfavClick(const QString& id) {
    const bool made = TideWindow != nullptr;
    Tide.Station = id;
    Alerts->Run();
    PMgrfClick(PMfav);
    if (made) {
        TideWindow->SetStation(id);
    }
}

TTideSettings TForm1::TideSettings() const {
    TTideSettings settings = Tide;
    settings.SaveFolder = LastTideSaveFolder();
    if (TideWindow) {
        settings.Place = TideWindow->pos();
        settings.Size = TideWindow->size();
        settings.Open = TideWindow->isVisible();
        if (settings.Days || TideWindow->DayCount() != 1) {
            settings.Days = TideWindow->DayCount();
        }
    }
    return settings;
}

QString TForm1::TidePanelHint() const {
    // Until a harbour is chosen the hint tells where the tide graph is.
    if (Tide.Station.isEmpty()) {
        return QCoreApplication::translate(
                   "TForm1", "右クリックして「%1」を選ぶと、港の潮位グラフが開きます。")
            .arg(TideGraphItem().remove(QLatin1Char('&')));
    }
    return HarbourWatersHint(Tide.Station);
}

QString TForm1::HarbourWatersHint(const QString& id) const {
    const tides::Station* station = tides::findStation(id.toStdString());
    if (station == nullptr) {
        return QString();
    }
    return WaterHint(
        ComputeHarbourWaters(*station, *HarbourPredictor(*station), MonthCalendar1->selectedDate()),
        *station);
}

bool TForm1::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        const QString hint = TidePanelArea.contains(help->pos()) ? TidePanelHint() : QString();
        if (hint.isEmpty()) {
            QToolTip::hideText();
            event->ignore();
        } else {
            QToolTip::showText(help->globalPos(), hint, this, TidePanelArea);
        }
        return true;
    }
    return QWidget::event(event);
}

// ---------------------------------------------------------------------------
// About panel and menu

void TForm1::PMabtClick(QObject*) {
    BuildAboutPanel();
    Panel1->show();
}

void TForm1::SpeedButton1Click(QObject*) {
    if (Panel1 != nullptr) {
        Panel1->hide();
    }
}

void TForm1::contextMenuEvent(QContextMenuEvent* event) {
    QPoint at = event->globalPos();
    if (event->reason() == QContextMenuEvent::Keyboard) {
        QWidget* focus = QApplication::focusWidget();
        const bool onCalendar =
            focus != nullptr && (focus == MonthCalendar1 || MonthCalendar1->isAncestorOf(focus));
        at = (onCalendar ? static_cast<QWidget*>(MonthCalendar1) : this)->mapToGlobal(QPoint(0, 0));
    }
    BuildPopupMenu();
    PopupMenu1->popup(at);
}

// ---------------------------------------------------------------------------
// Layering
//
// Always-in-front and always-behind are put into effect by the platform layer
// (SetWindowLayer): the window manager's above and below states under X11,
// the topmost band and a hold on the bottom of the z-order under Win32.

void TForm1::PMfrtClick(QObject*) {
    ChooseLayeringItem(TLayeringItem::Front);
}

void TForm1::PMbckClick(QObject*) {
    ChooseLayeringItem(TLayeringItem::Back);
}

void TForm1::ChooseLayeringItem(TLayeringItem item) {
    const TLayeringStep step = ChooseLayering(Layering, item);
    Layering.FrontMark = step.After.FrontMark;
    Layering.BackMark = step.After.BackMark;
    ShowLayeringMarks();
    const bool toFront = step.After.FormStyle == fsStayOnTop;
    if (step.SetsStayBottom && toFront) {
        SetStayBottom(step.After.StayBottom);
    }
    SetFormStyle(step.After.FormStyle);
    if (step.SetsStayBottom && !toFront) {
        SetStayBottom(step.After.StayBottom);
    }
}

void TForm1::SetFormStyle(TFormStyle style) {
    if (style == Layering.FormStyle) {
        return;
    }
    Layering.FormStyle = style;
    BottomRuleDeferred = false;
    UpdateWindowLayer();
}

void TForm1::SetStayBottom(bool stayBottom) {
    Layering.StayBottom = stayBottom;
    BottomRuleDeferred = false;
    UpdateWindowLayer();
    if (Layering.StayBottom) {
        LowerWindow(*this);
    }
}

// While the bottom rule holds the window is kept below all others, which
// also ends its always-in-front standing; otherwise FormStyle decides.
void TForm1::UpdateWindowLayer() {
    const bool onBottom = Layering.StayBottom && !BottomRuleDeferred;
    const bool onTop = Layering.FormStyle == fsStayOnTop && !onBottom;
    SetWindowLayer(*this, onTop, onBottom);
}

void TForm1::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange && PopupMenu1 != nullptr) {
        PMgrf->setText(TideGraphItem());
        PMfav->setText(FavouritesItem());
    } else if (event->type() == QEvent::LocaleChange) {
        DecimalSeparator = SystemDecimalSeparator();
        update(TidePanelArea);
        DescribeTidePanel();
    } else if (event->type() == QEvent::ActivationChange) {
        if (!isActiveWindow()) {
            WasDeactivated = true;
        } else if (Layering.StayBottom && (!BottomRuleDeferred || WasDeactivated)) {
            WMWindowPosChanging();
        }
    }
    QWidget::changeEvent(event);
}

// The window was activated while StayBottom holds: back to the bottom.
void TForm1::WMWindowPosChanging() {
    BottomRuleDeferred = false;
    UpdateWindowLayer();
    LowerWindow(*this);
}

// ---------------------------------------------------------------------------
// Dragging: a left press on the window's own surface moves the window with
// the mouse until the button is released (TWindowDrag).

void TForm1::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        WMLButtonDown(event);
    }
}

void TForm1::WMLButtonDown(QMouseEvent* event) {
    Drag.Press(event->globalPosition().toPoint(), pos());
}

void TForm1::mouseMoveEvent(QMouseEvent* event) {
    if (!(event->buttons() & Qt::LeftButton)) {
        return;
    }
    if (const std::optional<QPoint> place = Drag.Moved(*this, event->globalPosition().toPoint())) {
        move(*place);
    }
}

void TForm1::mouseReleaseEvent(QMouseEvent* event) {
    if (const std::optional<QPoint> place = Drag.Released(event->globalPosition().toPoint())) {
        move(*place);
    }
}
