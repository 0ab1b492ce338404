#include "Tidora_u.h"

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <stdexcept>
#include <string_view>

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QColor>
#include <QContextMenuEvent>
#include <QDate>
#include <QDateTime>
#include <QDialog>
#include <QFont>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPalette>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QShortcut>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>

#include "Application.h"
#include "Controls.h"
#include "MonthCalendar.h"
#include "TideWindow.h"
#include "alerts_dialog.h"
#include "colors.h"
#include "local_noon.h"
#include "platform.h"
#include "settings.h"
#include "tide_export.h"
#include "tide_panel.h"
#include "tidora_version.h"
#include "widget_alerts.h"
#include "window_fonts.h"

TForm1* Form1 = nullptr;

namespace {

// Where every control sits, in pixels at 96 dpi relative to its parent's
// client area. Controls sized to their text keep only their position.
struct TPlace {
    std::string_view Name;
    QRect Box;
    bool SizedToText;
};

constexpr std::array<TPlace, 1> FormLayout{{
    {"MonthCalendar1", {106, 8, 176, 183}, false},
}};

constexpr std::array<TPlace, 9> AboutPanelLayout{{
    {"Panel1", {24, 56, 241, 121}, false},
    {"Label1", {8, 8, 225, 25}, false},
    {"Label2", {8, 33, 225, 16}, false},
    {"Label5", {8, 49, 225, 11}, false},
    {"Label4", {7, 68, 165, 12}, true},
    {"Bevel1", {7, 85, 169, 10}, false},
    {"SpeedButton1", {184, 80, 49, 22}, false},
    {"Label3", {7, 91, 56, 12}, true},
    {"Edit1", {8, 104, 230, 16}, false},
}};

void SetColors(QWidget* widget, const QColor& back, const QColor& text) {
    QPalette pal = widget->palette();
    pal.setColor(QPalette::Window, back);
    pal.setColor(QPalette::Base, back);
    pal.setColor(QPalette::Button, back);
    pal.setColor(QPalette::WindowText, text);
    pal.setColor(QPalette::Text, text);
    pal.setColor(QPalette::ButtonText, text);
    widget->setPalette(pal);
    widget->setAutoFillBackground(true);
}

// Places the named controls below `owner` as `places` says.
void PlaceControls(const QWidget& owner, std::span<const TPlace> places) {
    for (const TPlace& place : places) {
        auto* control = owner.findChild<QWidget*>(
            QString::fromUtf8(place.Name.data(), static_cast<qsizetype>(place.Name.size())));
        control->setGeometry(place.Box);
        if (place.SizedToText) {
            control->adjustSize();
        }
    }
}

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& caption,
                  Qt::Alignment alignment, const QColor& back) {
    auto* label = new QLabel(caption, parent);
    label->setObjectName(QString::fromUtf8(name));
    label->setAlignment(alignment);
    SetColors(label, back, label->palette().color(QPalette::WindowText));
    return label;
}

// The areas of the screens that the desktop leaves to windows.
QList<QRect> ScreenAreas() {
    QList<QRect> areas;
    for (const QScreen* screen : QGuiApplication::screens()) {
        areas.append(screen->availableGeometry());
    }
    return areas;
}

// What to do after a close could not write the settings file.
enum class TSaveFailureChoice { Retry, QuitWithoutSaving, Stay };

// The box after a failed write: the error (which names the file) and three
// choices. 再試行 (the default, Enter) writes again, キャンセル (also Esc and
// the box's close button) keeps the window open, so that nothing is lost
// either way; 保存せずに終了 closes without writing.
TSaveFailureChoice AskAfterFailedSave(const std::exception& error, QWidget* parent) {
    QMessageBox box(QMessageBox::Critical, QString::fromUtf8(ApplicationTitle),
                    WithFullStop(QString::fromUtf8(error.what())),
                    QMessageBox::Retry | QMessageBox::Discard | QMessageBox::Cancel, parent);
    box.setObjectName(QStringLiteral("SaveFailureBox"));
    box.button(QMessageBox::Retry)->setText(QStringLiteral("再試行"));
    box.button(QMessageBox::Discard)->setText(QStringLiteral("保存せずに終了"));
    box.button(QMessageBox::Cancel)->setText(QStringLiteral("キャンセル"));
    box.setDefaultButton(QMessageBox::Retry);
    box.setEscapeButton(QMessageBox::Cancel);
    box.exec();
    if (box.clickedButton() == box.button(QMessageBox::Retry)) {
        return TSaveFailureChoice::Retry;
    }
    if (box.clickedButton() == box.button(QMessageBox::Discard)) {
        return TSaveFailureChoice::QuitWithoutSaving;
    }
    return TSaveFailureChoice::Stay;
}

// The menu item that opens the tide window, which the hover hint names too.
QString TideGraphItem() {
    return QStringLiteral("潮位グラフ(&G)");
}

} // namespace

TForm1::TForm1(const QString& iniPath, QWidget* parent)
    : QWidget(parent), IniPath(iniPath), DecimalSeparator(SystemDecimalSeparator()) {
    Form1 = this;
    // A tide window that will open at start has its harbour read while the
    // widget is being built.
    if (const TTideSettings tide = ReadTideSettings(IniPath);
        tide.Open && !tide.Station.isEmpty()) {
        HarbourPrepared = PrepareHarbour(tide.Station.toStdString());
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
        IniPath, [this] { return Tide.Station; },
        [this] { return Tide.Favourites.value_or(QStringList()); });
}

TForm1::~TForm1() {
    TideWindow.reset();
    if (Form1 == this) {
        Form1 = nullptr;
    }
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
    if (Panel1 != nullptr) {
        return;
    }
    Panel1 = new TPanel(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    SetColors(Panel1, clBlack, clWhite);
    Panel1->hide();
    // Esc and Enter close the about panel as its button does; the keys act
    // only while the panel is shown.
    auto* closeAbout = new QShortcut(Panel1);
    closeAbout->setKeys(
        {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
    connect(closeAbout, &QShortcut::activated, this, [this] { SpeedButton1Click(SpeedButton1); });

    Label1 = MakeLabel(Panel1, "Label1", QStringLiteral("タイドラ計算プログラム"),
                       Qt::AlignHCenter | Qt::AlignBottom, clNavy);
    Label2 = MakeLabel(Panel1, "Label2", QStringLiteral("潮を読んで、海へ出よう"),
                       Qt::AlignHCenter | Qt::AlignTop, clNavy);
    Label5 =
        MakeLabel(Panel1, "Label5", QStringLiteral("Version ") + QString::fromUtf8(VersionText),
                  Qt::AlignRight | Qt::AlignTop, clNavy);
    Label5->setFont(WindowFont(SerifFace, 11, false));
    Label4 = MakeLabel(Panel1, "Label4", QStringLiteral("© 2026 Tidora contributors"),
                       Qt::AlignLeft | Qt::AlignTop, clBlack);
    Label4->setFont(WindowFont(SerifFace, 12, false));
    SetColors(Label4, clBlack, clYellow);

    Bevel1 = new TBevel(Panel1);
    Bevel1->setObjectName(QStringLiteral("Bevel1"));

    SpeedButton1 = new QToolButton(Panel1);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setText(QStringLiteral("了解"));
    SpeedButton1->setAutoRaise(true);
    SpeedButton1->setFocusPolicy(Qt::NoFocus);
    SpeedButton1->setFont(WindowFont(MinchoFace, 13, false));
    SetColors(SpeedButton1, clBlack, clWhite);
    SpeedButton1->setAutoFillBackground(false);
    connect(SpeedButton1, &QToolButton::clicked, this, [this] { SpeedButton1Click(SpeedButton1); });

    Label3 = MakeLabel(Panel1, "Label3", QStringLiteral("HomePage:"), Qt::AlignLeft | Qt::AlignTop,
                       clBlack);
    Label3->setFont(WindowFont(SerifFace, 12, false));
    SetColors(Label3, clBlack, clAqua);

    Edit1 = new QLineEdit(QStringLiteral(TIDORA_HOMEPAGE), Panel1);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setReadOnly(true);
    Edit1->setFrame(false);
    // The address is there to be selected with the mouse and copied; Tab
    // passes it by.
    Edit1->setFocusPolicy(Qt::ClickFocus);
    Edit1->setTextMargins(0, 0, 0, 0);
    Edit1->setFont(WindowFont(SerifFace, 12, false));
    SetColors(Edit1, clBlack, clAqua);
    PlaceControls(*this, AboutPanelLayout);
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
    auto* favourites = new QMenu(QStringLiteral("お気に入りの港(&H)"), PopupMenu1);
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
    connect(PMopt, &QAction::triggered, this, [this] { PMoptClick(PMopt); });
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
    for (const TStationMatch& favourite :
         FavouriteStations(Tide.Favourites.value_or(QStringList()))) {
        const QString id = QString::fromUtf8(favourite.Station->id);
        QAction* item = menu->addAction(favourite.Label, this, [this, id] { PMfavClick(id); });
        item->setCheckable(true);
        item->setChecked(id == Tide.Station);
    }
}

void TForm1::ShowLayeringMarks() {
    if (PopupMenu1 != nullptr) {
        PMfrt->setChecked(FrontMark);
        PMbck->setChecked(BackMark);
    }
}

// ---------------------------------------------------------------------------
// Start and end

void TForm1::FormCreate(QObject*) {
    const std::optional<QString> refusal = LoadSettings();
    MonthCalendar1->setSelectedDate(LocalNow().date());
    MonthCalendar1->showSelectedDate();
    DescribeTidePanel();
    MidnightTimer = new QTimer(this);
    MidnightTimer->setSingleShot(true);
    MidnightTimer->setTimerType(Qt::PreciseTimer);
    connect(MidnightTimer, &QTimer::timeout, this, &TForm1::FollowToday);
    DayCheckTimer = new QTimer(this);
    DayCheckTimer->setTimerType(Qt::VeryCoarseTimer);
    connect(DayCheckTimer, &QTimer::timeout, this, &TForm1::FollowToday);
    DayCheckTimer->start(60 * 1000);
    FollowToday();
    show();
    raise();
    activateWindow();
    if (FrontMark) {
        SetFormStyle(fsStayOnTop);
    }
    if (BackMark) {
        Bottom = true;
        BottomRuleDeferred = true;
    }
    if (Tide.Open && !Tide.Station.isEmpty()) {
        ShowTideWindow(false);
    }
    // The drawing surface of every paint starts with the window's font, so
    // the results column is drawn in "ＭＳ 明朝", 16 pixels, bold.
    if (refusal) {
        ShowException(std::runtime_error(refusal->toStdString()));
    }
}

std::optional<QString> TForm1::LoadSettings() {
    std::optional<QString> refusal = SettingsRefusal(IniPath);
    SettingsRefused = refusal.has_value();
    const TSettings settings = ReadSettings(IniPath);
    move(StartPosition(settings, size(), ScreenAreas()));
    FrontMark = settings.OnStayTop;
    BackMark = settings.OnStayBottom;
    Tide = ReadTideSettings(IniPath);
    SetLastTideSaveFolder(Tide.SaveFolder);
    return refusal;
}

void TForm1::SaveSettings() {
    if (SettingsRefused) {
        return;
    }
    TIniBatch batch = SettingsBatch(
        TSettings{.Top = y(), .Left = x(), .OnStayTop = FrontMark, .OnStayBottom = BackMark});
    AddTideSettings(batch, TideSettings());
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
        TideWindow = std::make_unique<TTideWindow>();
        // The window system's frame is not known before the window is shown;
        // it is taken to be the frame the style draws around a window of its
        // own (an MDI window): its border and title bar.
        const QStyle* style = TideWindow->style();
        const int border =
            style->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, TideWindow.get());
        const int titleBar =
            style->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, TideWindow.get());
        const TTideSettings fitted = FittedToScreens(
            Tide, QMargins(border, titleBar + border, border, border), ScreenAreas());
        if (fitted.Place) {
            PrepareScreenFor(*TideWindow, QRect(*fitted.Place, fitted.Size));
            TideWindow->move(*fitted.Place);
        }
        TideWindow->resize(fitted.Size);
        TideWindow->SetDayCount(Tide.Days.value_or(1));
        TideWindow->SetStation(Tide.Station);
        TideWindow->SetDate(MonthCalendar1->selectedDate());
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
        // The favourites the station data does not hold are left out from
        // now on.
        if (Tide.Favourites) {
            TideWindow->SetFavourites(*Tide.Favourites);
            Tide.Favourites = TideWindow->Favourites();
        }
        connect(TideWindow.get(), &TTideWindow::FavouritesChanged, this,
                [this](const QStringList& ids) {
                    Tide.Favourites = ids;
                    ShowFavouritesItem();
                    Alerts->Run();
                });
        ShowFavouritesItem();
        AddAlertsAction(*TideWindow, *Alerts);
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
        return QStringLiteral("右クリックして「%1」を選ぶと、港の潮位グラフが開きます。")
            .arg(TideGraphItem().remove(QLatin1Char('&')));
    }
    const tides::Station* station = tides::findStation(Tide.Station.toStdString());
    if (station == nullptr) {
        return QString();
    }
    const tides::Predictor predictor(*station);
    return WaterHint(ComputeHarbourWaters(*station, predictor, MonthCalendar1->selectedDate()),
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

void TForm1::PMoptClick(QObject*) {}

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
    if (FrontMark) {
        FrontMark = false;
        ShowLayeringMarks();
        SetFormStyle(fsNormal);
    } else if (BackMark) {
        BackMark = false;
        FrontMark = true;
        ShowLayeringMarks();
        SetStayBottom(false);
        SetFormStyle(fsStayOnTop);
    } else {
        FrontMark = true;
        ShowLayeringMarks();
        SetFormStyle(fsStayOnTop);
    }
}

void TForm1::PMbckClick(QObject*) {
    if (FrontMark) {
        FrontMark = false;
        BackMark = true;
        ShowLayeringMarks();
        SetFormStyle(fsNormal);
        SetStayBottom(true);
    } else if (BackMark) {
        BackMark = false;
        ShowLayeringMarks();
        SetFormStyle(fsNormal);
        SetStayBottom(false);
    } else {
        BackMark = true;
        ShowLayeringMarks();
        SetStayBottom(true);
    }
}

void TForm1::SetFormStyle(TFormStyle style) {
    if (style == Style) {
        return;
    }
    Style = style;
    BottomRuleDeferred = false;
    UpdateWindowLayer();
}

void TForm1::SetStayBottom(bool stayBottom) {
    Bottom = stayBottom;
    BottomRuleDeferred = false;
    UpdateWindowLayer();
    if (Bottom) {
        LowerWindow(*this);
    }
}

// While the bottom rule holds the window is kept below all others, which
// also ends its always-in-front standing; otherwise FormStyle decides.
void TForm1::UpdateWindowLayer() {
    const bool onBottom = Bottom && !BottomRuleDeferred;
    const bool onTop = Style == fsStayOnTop && !onBottom;
    SetWindowLayer(*this, onTop, onBottom);
}

void TForm1::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LocaleChange) {
        DecimalSeparator = SystemDecimalSeparator();
        update(TidePanelArea);
        DescribeTidePanel();
    } else if (event->type() == QEvent::ActivationChange) {
        if (!isActiveWindow()) {
            WasDeactivated = true;
        } else if (Bottom && (!BottomRuleDeferred || WasDeactivated)) {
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
// Dragging
//
// A left press on the window's own surface moves the window with the mouse
// until the button is released. Nothing moves within the drag distance, so
// clicks and double clicks stay clicks. Beyond it the window follows the
// mouse itself, to the release: every position is the window's place at the
// press plus the pointer's travel since, so the point grabbed stays under the
// pointer whatever the size of the steps. Where the platform layer hands the
// drag to the window system's own move (Win32, Wayland), the move goes on
// there to the release.

void TForm1::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        WMLButtonDown(event);
    }
}

void TForm1::WMLButtonDown(QMouseEvent* event) {
    Drag = TDrag::Pressed;
    PressGlobal = event->globalPosition().toPoint();
    PressWindowPos = pos();
}

void TForm1::mouseMoveEvent(QMouseEvent* event) {
    if (Drag == TDrag::None || !(event->buttons() & Qt::LeftButton)) {
        return;
    }
    const QPoint moved = event->globalPosition().toPoint() - PressGlobal;
    if (Drag == TDrag::Pressed) {
        if (moved.manhattanLength() < QApplication::startDragDistance()) {
            return;
        }
        Drag = TDrag::Following;
        if (MoveWithSystem(*this, PressWindowPos + moved)) {
            Drag = TDrag::None;
            return;
        }
    }
    move(PressWindowPos + moved);
}

void TForm1::mouseReleaseEvent(QMouseEvent* event) {
    if (Drag == TDrag::Following) {
        move(PressWindowPos + event->globalPosition().toPoint() - PressGlobal);
    }
    Drag = TDrag::None;
}
