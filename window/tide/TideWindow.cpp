#include "TideWindow.h"

#include <QAction>
#include <QActionGroup>
#include <QCompleter>
#include <QCoreApplication>
#include <QDateTime>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QShortcut>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>
#include <QVBoxLayout>

#include <algorithm>
#include <chrono>
#include <cmath>

#include "current_chart.h"
#include "harbour_stations.h"
#include "harbour_texts.h"
#include "month_table.h"
#include "station_search.h"
#include "tide_chart.h"
#include "tide_chart_view.h"
#include "tide_export.h"
#include "tide_map.h"
#include "tide_panel.h"
#include "tide_stage.h"
#include "window_fonts.h"

namespace {

constexpr int IdRole = Qt::UserRole;
constexpr std::size_t OfferedCount = 50;

// A text from the user or the settings file as a message quotes it: a long
// one is cut in the middle to some 30 characters, so that the message stays
// readable and can wrap.
QString Elided(const QString& text, const QFontMetrics& metrics) {
    return metrics.elidedText(text, Qt::ElideMiddle, 30 * metrics.averageCharWidth());
}

// The units of the menu's items, in their order.
constexpr THeightUnit MenuUnits[] = {THeightUnit::Cm, THeightUnit::M, THeightUnit::Ft};

QString StartNote() {
    return QCoreApplication::translate("TideWindow",
                                       "港を選んでください。名前の一部を入れると候補が出ます。");
}

QString ChooseNote() {
    return QCoreApplication::translate("TideWindow", "港を選んでください:");
}

// The day-count button's text.
QString DaysText(int days) {
    return QCoreApplication::translate("TideWindow", "%n日", nullptr, days);
}

} // namespace

TTideWindow::TTideWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("TideWindow"));
    resize(DefaultWidth, DefaultHeight);
    // The widget's own Japanese family, whose font file is read already,
    // drawn from its outlines as they are, as the printed page is: no
    // hinting pass for each glyph at each of the window's sizes, which took
    // a good part of the window's opening.
    QFont text = font();
    text.setFamily(WindowFont(PGothicFace, 16, false).family());
    text.setHintingPreference(QFont::PreferNoHinting);
    setFont(text);

    BuildSearch();
    BuildFavourites();
    QWidget* chooser = BuildChooser();
    QWidget* dayView = BuildDayView();
    BuildNowTimer();
    BuildLayout(chooser, dayView);
    BuildKeys();
    ShowFixedTexts();
    FitTexts();
    ShowChooser(StartNote);
}

// The search field: names as they are typed (the completer, made on first
// use), or names and positions listed with Enter.
void TTideWindow::BuildSearch() {
    Search = new QLineEdit(this);
    Search->setObjectName(QStringLiteral("TideSearch"));
    Search->setMinimumWidth(230);
    Search->installEventFilter(this);
    connect(Search, &QLineEdit::returnPressed, this, &TTideWindow::ShowMatches);
}

// The chooser: a note above the list of harbours found.
QWidget* TTideWindow::BuildChooser() {
    Note = new QLabel(this);
    Note->setObjectName(QStringLiteral("TideNote"));
    Note->setWordWrap(true);
    // Like the heading, the note never holds the window wider: it can quote
    // what the user typed.
    Note->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    Matches = new QListWidget(this);
    Matches->setObjectName(QStringLiteral("TideMatches"));
    connect(Matches, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { Choose(item->data(IdRole).toString()); });
    auto* chooser = new QWidget(this);
    auto* chooserLayout = new QVBoxLayout(chooser);
    chooserLayout->setContentsMargins(0, 0, 0, 0);
    chooserLayout->addWidget(Note);
    chooserLayout->addWidget(Matches, 1);
    return chooser;
}

// The harbour's day: the graph or the month table, the waters with the
// buttons of the views, the sun, the moon and the data's source.
QWidget* TTideWindow::BuildDayView() {
    Heading = new QLabel(this);
    Heading->setObjectName(QStringLiteral("TideHeading"));
    // Texts never hold the window wider than the user makes it; FitTexts
    // gives them the least width their longest day needs.
    Heading->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    Chart = new TTideChartView(this);
    Chart->setObjectName(QStringLiteral("TideChart"));
    Chart->Now = [this] { return Clock(); };
    Chart->HeightAt = [this](std::int64_t time) {
        return Predictor->heightAt(tides::Instant(std::chrono::seconds(time))) * 100.0;
    };
    Waters = new QLabel(this);
    Waters->setObjectName(QStringLiteral("TideWaters"));
    Waters->setTextInteractionFlags(Qt::TextSelectableByMouse);
    Waters->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    Sun = new QLabel(this);
    Sun->setObjectName(QStringLiteral("TideSun"));
    Moon = new QLabel(this);
    Moon->setObjectName(QStringLiteral("TideMoon"));
    Mazume = new QLabel(this);
    Mazume->setObjectName(QStringLiteral("TideMazume"));
    Foot = new QLabel(this);
    Foot->setObjectName(QStringLiteral("TideFoot"));
    Foot->setTextFormat(Qt::RichText);
    Foot->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    connect(Foot, &QLabel::linkActivated, this, [this] {
        if (Shown != nullptr) {
            QMessageBox::information(this,
                                     QCoreApplication::translate("TideWindow", "データについて"),
                                     FootNotice(*Shown));
        }
    });
    auto* dayView = new QWidget(this);
    auto* dayLayout = new QVBoxLayout(dayView);
    dayLayout->setContentsMargins(0, 0, 0, 0);
    dayLayout->setSpacing(2);
    Views = new QStackedWidget(this);
    Views->addWidget(Chart);
    CurrentChart = new TCurrentChartView(this);
    CurrentChart->setObjectName(QStringLiteral("CurrentChart"));
    CurrentChart->Now = [this] { return Clock(); };
    Views->addWidget(CurrentChart);
    QLayout* bar = BuildViewButtons();
    dayLayout->addWidget(Views, 1);
    dayLayout->addLayout(bar);
    dayLayout->addWidget(Sun);
    dayLayout->addWidget(Moon);
    dayLayout->addWidget(Mazume);
    dayLayout->addWidget(Foot);
    return dayView;
}

// The month table's toggle and the graph's day count, right of the day's
// waters.
QLayout* TTideWindow::BuildViewButtons() {
    MonthAction = new QAction(this);
    MonthAction->setObjectName(QStringLiteral("TideMonthAction"));
    MonthAction->setCheckable(true);
    MonthAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_M));
    connect(MonthAction, &QAction::toggled, this, &TTideWindow::ShowMonth);
    auto* spans = new QActionGroup(this);
    auto* spanMenu = new QMenu(this);
    for (const int count : {1, 3, 7}) {
        auto* action = new QAction(spans);
        action->setData(count);
        action->setCheckable(true);
        action->setChecked(count == 1);
        connect(action, &QAction::triggered, this, [this, count] { SetDayCount(count); });
        spanMenu->addAction(action);
        DayCountActions.append(action);
    }
    DaysButton = new QToolButton(this);
    DaysButton->setObjectName(QStringLiteral("TideDaysButton"));
    DaysButton->setMenu(spanMenu);
    DaysButton->setPopupMode(QToolButton::InstantPopup);
    DaysButton->setFocusPolicy(Qt::NoFocus);
    auto* monthButton = new QToolButton(this);
    monthButton->setObjectName(QStringLiteral("TideMonthToggle"));
    monthButton->setDefaultAction(MonthAction);
    monthButton->setFocusPolicy(Qt::NoFocus);
    // Under the graph, the day's waters and the buttons of the views, which
    // the top row has no room for.
    auto* bar = new QHBoxLayout;
    bar->setSpacing(4);
    bar->addWidget(Waters, 1);
    bar->addStretch(); // holds the buttons right while the waters are hidden
    bar->addWidget(DaysButton, 0, Qt::AlignBottom);
    bar->addWidget(monthButton, 0, Qt::AlignBottom);
    return bar;
}

void TTideWindow::BuildNowTimer() {
    Clock = [] { return QDateTime::currentSecsSinceEpoch(); };
    NowTimer = new QTimer(this);
    NowTimer->setObjectName(QStringLiteral("TideNowTimer"));
    NowTimer->setSingleShot(true);
    NowTimer->setTimerType(Qt::CoarseTimer);
    connect(NowTimer, &QTimer::timeout, this, &TTideWindow::NowPassed);
}

// The chooser and the day as pages below the top row.
void TTideWindow::BuildLayout(QWidget* chooser, QWidget* dayView) {
    Pages = new QStackedWidget(this);
    Pages->addWidget(chooser);
    Pages->addWidget(dayView);
    // The heading belongs to the day; the chooser has the top row to itself.
    Heading->hide();
    connect(Pages, &QStackedWidget::currentChanged, Heading,
            [this](int page) { Heading->setVisible(Pages->widget(page) != Pages->widget(0)); });
    connect(Pages, &QStackedWidget::currentChanged, this, &TTideWindow::ShowTitle);

    // The heading and the search field share the top row.
    auto* top = new QHBoxLayout;
    top->addWidget(Heading, 1);
    top->addWidget(Search);
    top->addWidget(FavouritesButton);
    top->addWidget(CreateMapButton(this));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSpacing(4);
    layout->addLayout(top);
    layout->addWidget(Pages, 1);
}

TTideWindow::~TTideWindow() = default;

const tides::Station* TTideWindow::Station() const {
    return Shown;
}

void TTideWindow::SetStation(const QString& id) {
    Id = id;
    Shown = nullptr;
    Predictor.reset();
    if (ShownCurrent != nullptr) {
        ShownCurrent = nullptr;
        CurrentDay.reset();
        CurrentChart->SetDay(nullptr);
        Views->setCurrentWidget(Chart);
        MonthAction->setEnabled(true);
        DaysButton->setEnabled(true);
        Moon->show();
        Mazume->show();
    }
    Chart->SetDay(nullptr);
    Span.reset();
    Day.reset();
    if (Month) {
        Month->Clear();
    }
    if (id.isEmpty()) {
        ShowChooser(StartNote);
        return;
    }
    const tides::Station* station = tides::findStation(id.toStdString());
    if (station == nullptr) {
        if (const tides::CurrentStation* current = tides::findCurrentStation(id.toStdString())) {
            ShowCurrent(*current);
            return;
        }
        ShowChooser([this, id] {
            return QCoreApplication::translate(
                       "TideWindow", "港「%1」は潮位データにありません (データの更新で無くなった"
                                     "ようです)。別の港を選んでください。")
                .arg(Elided(id, Note->fontMetrics()));
        });
        return;
    }
    Shown = station;
    Predictor = std::make_unique<tides::Predictor>(*station);
    ShowStationTexts();
    Pages->setCurrentIndex(1);
    // The day takes the keys, also when the window opens with it.
    Chart->setFocus();
    Refresh();
}

void TTideWindow::SetDate(QDate date) {
    Selected = date;
    Refresh();
}

void TTideWindow::SetDayCount(int count) {
    Days = count == 3 || count == 7 ? count : 1;
    DaysButton->setText(DaysText(Days));
    for (QAction* action : DayCountActions) {
        action->setChecked(action->data().toInt() == Days);
    }
    Refresh();
}

void TTideWindow::ShowMonth(bool shown) {
    MonthAction->setChecked(shown);
    if (shown && !Month) {
        // Made on first use: most sessions never show it, and its
        // columns cost the window's opening a few milliseconds.
        Month = new TMonthTable(this);
        connect(Month, &QTableWidget::cellClicked, this, &TTideWindow::MonthRowClicked);
        Views->addWidget(Month);
    }
    Views->setCurrentWidget(shown ? static_cast<QWidget*>(Month) : Chart);
    // The table has the days' waters and sun in its columns.
    Waters->setVisible(!shown);
    Sun->setVisible(!shown);
    Moon->setVisible(!shown);
    Mazume->setVisible(!shown);
    FillMonth();
}

TTidePage TTideWindow::PageShown() const {
    if (MonthShown()) {
        return {Shown,           Day.get(),           GraphShown(), &Month->ShownDays(),
                font().family(), Month->MarkedToday()};
    }
    return {Shown, Day.get(), GraphShown(), nullptr, font().family(), QDate()};
}

bool TTideWindow::MonthShown() const {
    return Month && Views->currentWidget() == Month;
}

// The month table is filled while it is shown, on the harbour's clock.
void TTideWindow::FillMonth() {
    if (!MonthShown() || !Day) {
        return;
    }
    const QDate today = QDateTime::fromSecsSinceEpoch(Clock(), Day->Zone).date();
    Month->Show(*Shown, Day->Date, today);
}

// A day of the table: its graph, and the calendar moved to it.
void TTideWindow::MonthRowClicked(int row) {
    const QDate date = Month->RowDate(row);
    ShowMonth(false);
    SetDate(date);
    emit DateRequested(date);
}

void TTideWindow::Refresh() {
    if (ShownCurrent != nullptr) {
        RefreshCurrent();
        return;
    }
    if (!Predictor || !Selected.isValid()) {
        return;
    }
    Day = std::make_unique<THarbourDay>(ComputeHarbourDay(*Shown, *Predictor, Selected));
    ShowDayTexts();
    Span = Days > 1
               ? std::make_unique<THarbourDay>(ComputeHarbourDays(*Shown, *Predictor, *Day, Days))
               : nullptr;
    Chart->SetDay(GraphShown());
    ShowHeading();
    FillMonth();
    ScheduleNow();
}

void TTideWindow::ShowDayTexts() {
    const THarbourDay& day = *Day;
    Waters->setText(HighWaterLine(day) + QLatin1Char('\n') + LowWaterLine(day));
    const QString zone = ZoneText(day.Date, day.Zone);
    Sun->setText(zone.isEmpty() ? SunLine(day) : SunLine(day) + QStringLiteral("    ") + zone);
    Moon->setText(MoonLine(*Shown, day));
    Mazume->setText(MazumeLine(*Shown, day));
}

void TTideWindow::SetClock(std::function<std::int64_t()> clock) {
    Clock = std::move(clock);
    ScheduleNow();
}

void TTideWindow::ScheduleNow() {
    NowTimer->stop();
    if ((!Day && !CurrentDay) || !isVisible()) {
        return;
    }
    const std::int64_t start = Day ? Day->Start : CurrentDay->Start;
    const std::int64_t end = Day ? Day->End : CurrentDay->End;
    const std::int64_t now = Clock();
    if (now >= end) {
        return;
    }
    const std::int64_t next = now < start ? start : (now / 60 + 1) * 60;
    NowTimer->start(std::chrono::seconds(std::min<std::int64_t>(next - now, 24 * 3600)));
}

// The minute has turned: the now-line moves; when the day shown was under
// way and has ended, the calendar moves on to the next one.
void TTideWindow::NowPassed() {
    const std::int64_t end = Day ? Day->End : CurrentDay ? CurrentDay->End : 0;
    if ((Day || CurrentDay) && Clock() >= end && Clock() - end < 3600) {
        emit DateStepRequested(1);
    } else {
        Chart->update();
        CurrentChart->update();
        ShowHeading();
    }
    ScheduleNow();
}

void TTideWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    ScheduleNow();
}

void TTideWindow::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    NowTimer->stop();
    // The list is a window of its own, which would stay on the desktop.
    CloseMatches();
}

void TTideWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    FitTexts();
    ShowHeading();
}

// The date, the moon's age and the tide name; on today's date also the
// present height and stage, on a second line when the row is too narrow.
void TTideWindow::ShowHeading() {
    if (CurrentDay) {
        const TCurrentDay& day = *CurrentDay;
        const QString date = HeadingText(day.Date, day.Zone, SystemDecimalSeparator());
        const std::int64_t now = Clock();
        const QString present =
            now < day.Start || now >= day.End
                ? QString()
                : QStringLiteral("  ") + QCoreApplication::translate("TideWindow", "現在 ") +
                      KnotsText(tides::CurrentPredictor(*ShownCurrent)
                                    .knotsAt(tides::Instant(std::chrono::seconds(now))));
        Heading->setText(date + present);
        return;
    }
    if (!Day) {
        return;
    }
    const QString date = HeadingText(Day->Date, Day->Zone, SystemDecimalSeparator());
    const std::int64_t now = Clock();
    if (now < Day->Start || now >= Day->End) {
        Heading->setText(date);
        return;
    }
    const QString present = QCoreApplication::translate("TideWindow", "現在 ") +
                            ReadingText(*Day, now, Chart->HeightAt(now));
    const QString line = date + QStringLiteral("  ") + present;
    const bool fits = Heading->fontMetrics().horizontalAdvance(line) + 4 <= Heading->width();
    Heading->setText(fits ? line : date + QLatin1Char('\n') + present);
}

// The texts grow with a window larger than the default one, as the chart's
// do, and each gets the least width its longest form needs, so that none is
// cut or drawn over another at any size the window accepts.
void TTideWindow::FitTexts() {
    const double grow = std::min(width() / double(DefaultWidth), height() / double(DefaultHeight));
    const double scale = std::clamp(std::floor(grow * 4) / 4, 1.0, 2.5);
    if (scale == TextScale) {
        return;
    }
    TextScale = scale;
    const QFont base = font();
    const auto sized = [&base, scale](double factor, bool bold) {
        QFont f = base;
        f.setPointSizeF(base.pointSizeF() * factor * scale);
        f.setBold(bold);
        return f;
    };
    Heading->setFont(sized(1.2, true));
    Waters->setFont(sized(1, false));
    Sun->setFont(sized(1, false));
    Moon->setFont(sized(1, false));
    Mazume->setFont(sized(1, false));
    Foot->setFont(sized(0.8, false));
    Heading->setMinimumWidth(QFontMetrics(Heading->font())
                                 .horizontalAdvance(QCoreApplication::translate(
                                     "TideWindow", "2026年12月31日(水) 現地  月齢 "
                                                   "29.9  大潮")) +
                             4);
    // Three waters of the widest height the unit shows.
    const QString height = ShownHeightUnit() == THeightUnit::Ft
                               ? QStringLiteral("-88.8ft")
                               : HeightText(-8.88, ShownHeightUnit());
    Waters->setMinimumWidth(
        QFontMetrics(Waters->font())
            .horizontalAdvance(
                QCoreApplication::translate("TideWindow", "満潮 00:00 %1 00:00 %1 00:00 %1")
                    .arg(height)) +
        4);
}

// The least widths measured anew at the same scale, for texts of another
// language or unit.
void TTideWindow::RefitTexts() {
    TextScale = 0;
    FitTexts();
}

void TTideWindow::ShowChooser(std::function<QString()> note) {
    NoteText = std::move(note);
    Note->setText(NoteText());
    Pages->setCurrentIndex(0);
    ShowTitle();
}

void TTideWindow::ShowTitle() {
    if (Pages->currentIndex() == 0 || !Showing()) {
        setWindowTitle(QCoreApplication::translate("TideWindow", "潮位"));
    } else if (ShownCurrent != nullptr) {
        setWindowTitle(QCoreApplication::translate("TideWindow", "潮流 — ") +
                       Utf8(ShownCurrent->name));
    } else {
        setWindowTitle(QCoreApplication::translate("TideWindow", "潮位 — ") +
                       ShownName(*Shown, CurrentLanguage()));
    }
}

void TTideWindow::ShowStationTexts() {
    if (ShownCurrent != nullptr) {
        Foot->setText(QCoreApplication::translate("TideWindow",
                                                  "データ: %1 (%2) ・ 予測値: 航海には使えません")
                          .arg(Utf8(ShownCurrent->attribution), Utf8(ShownCurrent->licence))
                          .toHtmlEscaped());
        Foot->setToolTip(QString());
    } else if (Shown != nullptr) {
        Chart->DatumName = DatumLabel(*Shown);
        Chart->DatumHint = DatumExplanation(*Shown);
        Foot->setText(
            FootText(*Shown).toHtmlEscaped() +
            QCoreApplication::translate("TideWindow", " ・ <a href=\"#\">データについて</a>"));
        Foot->setToolTip(FootNotice(*Shown));
    }
    ShowTitle();
}

void TTideWindow::ShowFixedTexts() {
    Search->setPlaceholderText(
        QCoreApplication::translate("TideWindow", "港を検索: 名前 / 緯度, 経度"));
    Search->setToolTip(QCoreApplication::translate(
        "TideWindow", "港の名前の一部 (例: 鹿児島, かごしま, kago) で候補が出ます。\n"
                      "緯度, 経度 (例: 31.6, 130.6 や 31°36′N 130°36′E) と Enter で\n"
                      "近くの港を探します。"));
    FavouritesButton->setToolTip(
        QCoreApplication::translate("TideWindow", "お気に入りの港: 選ぶ・追加・外す・並べ替え"));
    FavouritesButton->setAccessibleName(
        QCoreApplication::translate("TideWindow", "お気に入りの港"));
    Heading->setToolTip(
        QCoreApplication::translate("TideWindow", "月齢と潮名は、港の時計で 12:00 のものです。"));
    MonthAction->setText(QCoreApplication::translate("TideWindow", "月の表(&M)"));
    MonthAction->setToolTip(
        QCoreApplication::translate("TideWindow", "月の表とその日のグラフを切り替えます (Ctrl+M)"));
    for (QAction* action : DayCountActions) {
        action->setText(
            QCoreApplication::translate("TideWindow", "%n日分", nullptr, action->data().toInt()));
    }
    DaysButton->setText(DaysText(Days));
    DaysButton->setToolTip(QCoreApplication::translate("TideWindow", "グラフに並べる日数"));
    for (qsizetype i = 0; i < UnitActions.size(); ++i) {
        const THeightUnit unit = MenuUnits[i];
        UnitActions[i]->setText(QCoreApplication::translate("TideWindow", "高さ %1・距離 %2")
                                    .arg(HeightUnitName(unit), DistanceUnitName(unit)));
    }
    for (const auto& [action, source] : KeyTexts) {
        action->setText(QCoreApplication::translate("TideWindow", source));
    }
}

void TTideWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        Retranslate();
    }
    QWidget::changeEvent(event);
}

// Every text again from the state shown; nothing is computed anew but the
// texts, so that the day, the cursor and the lists stay as they are.
void TTideWindow::Retranslate() {
    ShowFixedTexts();
    Note->setText(NoteText());
    if (!ListedQuery.isEmpty()) {
        const int row = Matches->currentRow();
        ListMatches(ListedQuery);
        Matches->setCurrentRow(row);
    }
    if (Completer != nullptr && Completer->popup()->isVisible()) {
        OfferMatches(Search->text());
    }
    ShowStationTexts();
    RefitTexts();
    if (CurrentDay) {
        ShowCurrentTexts();
    } else if (Day) {
        ShowDayTexts();
    }
    ShowHeading();
}

// The completer is made on the first use of the search field, and so is the
// clear button, whose picture would have Qt load every image-format plugin
// while the window opens. The completer's list is the search's best matches
// for what has been typed, refilled on every edit, with the first entry
// highlighted: Enter takes the highlighted entry.
void TTideWindow::BuildCompleter() {
    Search->setClearButtonEnabled(true);
    Completer = new QCompleter(new QStandardItemModel(this), this);
    Completer->setCompletionMode(QCompleter::UnfilteredPopupCompletion);
    Completer->setMaxVisibleItems(12);
    Completer->setWidget(Search);
    // The list chooses only for the window on show: it closes with the
    // window and never outlives it.
    connect(Completer, qOverload<const QModelIndex&>(&QCompleter::activated), this,
            [this](const QModelIndex& index) {
                if (isVisible()) {
                    Choose(index.data(IdRole).toString());
                }
            });
    connect(Search, &QLineEdit::textEdited, this, &TTideWindow::OfferMatches);
    // A field emptied in any way (Esc, the clear button, a choice) offers
    // nothing.
    connect(Search, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (text.isEmpty()) {
            CloseMatches();
        }
    });
}

// Closes the completion list and forgets its entries.
void TTideWindow::CloseMatches() {
    if (Completer == nullptr) {
        return;
    }
    Completer->popup()->hide();
    static_cast<QStandardItemModel*>(Completer->model())->clear();
}

// Positions are not offered as they are typed: Enter lists the harbours
// nearest to them.
void TTideWindow::OfferMatches(const QString& text) {
    auto* model = static_cast<QStandardItemModel*>(Completer->model());
    model->clear();
    const std::string query = text.trimmed().toStdString();
    if (!query.empty() && !tides::parseCoordinates(query)) {
        const auto found = tides::stationSearch().find(query, JapaneseLocale());
        for (std::size_t i = 0; i < std::min(found.size(), OfferedCount); ++i) {
            auto* item = new QStandardItem(StationLabel(*found[i].station, CurrentLanguage()));
            item->setData(Utf8(found[i].station->id), IdRole);
            model->appendRow(item);
        }
        for (const tides::CurrentStation* current :
             FindCurrentStations(text, OfferedCount - std::min(found.size(), OfferedCount))) {
            auto* item = new QStandardItem(CurrentStationLabel(*current));
            item->setData(Utf8(current->id), IdRole);
            model->appendRow(item);
        }
    }
    if (model->rowCount() == 0) {
        Completer->popup()->hide();
        return;
    }
    Completer->complete();
    Completer->popup()->setCurrentIndex(Completer->completionModel()->index(0, 0));
}

void TTideWindow::ShowMatches() {
    if (Search->text().trimmed().isEmpty() || (Completer && Completer->popup()->isVisible())) {
        return;
    }
    const QString query = Search->text();
    if (!ListMatches(query)) {
        const auto note = [this, query] {
            return QCoreApplication::translate("TideWindow", "「%1」に合う港はありません。")
                .arg(Elided(query, Note->fontMetrics()));
        };
        if (Showing()) {
            // The harbour on show stays, with its graph.
            QToolTip::showText(Search->mapToGlobal(QPoint(0, Search->height())), note(), Search);
        } else {
            ShowChooser(note);
        }
        return;
    }
    ShowChooser(ChooseNote);
    Matches->setCurrentRow(0);
    Matches->setFocus();
}

bool TTideWindow::ListMatches(const QString& query) {
    const std::vector<TStationMatch> found =
        FindStations(query, JapaneseLocale(), CurrentLanguage(), ShownHeightUnit());
    const std::vector<const tides::CurrentStation*> currents =
        tides::parseCoordinates(query.trimmed().toStdString())
            ? std::vector<const tides::CurrentStation*>()
            : FindCurrentStations(query, OfferedCount);
    if (found.empty() && currents.empty()) {
        return false;
    }
    Matches->clear();
    for (const TStationMatch& match : found) {
        auto* item = new QListWidgetItem(match.Label, Matches);
        item->setData(IdRole, Utf8(match.Station->id));
    }
    for (const tides::CurrentStation* current : currents) {
        auto* item = new QListWidgetItem(CurrentStationLabel(*current), Matches);
        item->setData(IdRole, Utf8(current->id));
    }
    ListedQuery = query;
    return true;
}

void TTideWindow::Choose(const QString& id) {
    if (id.isEmpty()) {
        return;
    }
    Search->clear();
    SetStation(id);
    Views->currentWidget()->setFocus();
    emit StationChosen(id);
}

bool TTideWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Search && Completer == nullptr &&
        (event->type() == QEvent::FocusIn || event->type() == QEvent::KeyPress)) {
        BuildCompleter();
    }
    if (watched == Search && event->type() == QEvent::ShortcutOverride) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // The arrows, Page Up, Page Down and Home move the field's cursor,
        // not the calendar.
        if (key->modifiers() == Qt::NoModifier &&
            (key->key() == Qt::Key_Left || key->key() == Qt::Key_Right ||
             key->key() == Qt::Key_PageUp || key->key() == Qt::Key_PageDown ||
             key->key() == Qt::Key_Home)) {
            event->accept();
            return true;
        }
        // Ctrl+C copies the field's selection; with none it copies the
        // days, as elsewhere in the window.
        if (key->matches(QKeySequence::Copy) && !Search->hasSelectedText()) {
            event->ignore();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// The date keys, printing, saving and copying, and closing, as window-wide
// shortcuts that the context menu shows as well. All but closing act while
// a harbour's day is shown, wherever the focus is; in the search field the
// field keeps the keys it edits with (see eventFilter).
void TTideWindow::BuildKeys() {
    const auto add = [this](const char* source, const QKeySequence& key, auto handler) {
        auto* action = new QAction(this);
        action->setShortcut(key);
        connect(action, &QAction::triggered, this, handler);
        addAction(action);
        KeyTexts.emplace_back(action, source);
        return action;
    };
    DateKeys = {
        add(QT_TRANSLATE_NOOP("TideWindow", "前の日(&P)"), QKeySequence(Qt::Key_Left),
            [this] { emit DateStepRequested(-1); }),
        add(QT_TRANSLATE_NOOP("TideWindow", "次の日(&N)"), QKeySequence(Qt::Key_Right),
            [this] { emit DateStepRequested(1); }),
        add(QT_TRANSLATE_NOOP("TideWindow", "前の月"), QKeySequence(Qt::Key_PageUp),
            [this] { emit MonthStepRequested(-1); }),
        add(QT_TRANSLATE_NOOP("TideWindow", "次の月"), QKeySequence(Qt::Key_PageDown),
            [this] { emit MonthStepRequested(1); }),
        add(QT_TRANSLATE_NOOP("TideWindow", "今日(&T)"), QKeySequence(Qt::Key_Home),
            [this] { emit TodayRequested(); }),
    };
    auto* separator = new QAction(this);
    separator->setSeparator(true);
    addAction(separator);
    addAction(MonthAction);
    addActions(DayCountActions);
    auto* unitSeparator = new QAction(this);
    unitSeparator->setSeparator(true);
    addAction(unitSeparator);
    auto* units = new QActionGroup(this);
    for (const THeightUnit unit : MenuUnits) {
        auto* action = new QAction(units);
        action->setObjectName(QStringLiteral("TideUnit_") + HeightUnitName(unit));
        action->setCheckable(true);
        action->setChecked(unit == ShownHeightUnit());
        connect(action, &QAction::triggered, this, [this, unit] {
            SetShownHeightUnit(unit);
            RefitTexts();
            if (Month) {
                Month->Clear();
            }
            Refresh();
            emit UnitsChosen(unit);
        });
        UnitActions.append(action);
    }
    addActions(UnitActions);
    addAction(findChild<QAction*>(QStringLiteral("TideMapAction")));
    const auto onPage = [this](void (*command)(QWidget*, const TTidePage&)) {
        return [this, command] {
            if (Day) {
                command(this, PageShown());
            }
        };
    };
    DateKeys += {
        add(QT_TRANSLATE_NOOP("TideWindow", "印刷(&R)…"), QKeySequence(Qt::CTRL | Qt::Key_P),
            onPage(PrintTidePageWithDialog)),
        add(QT_TRANSLATE_NOOP("TideWindow", "画像か PDF に保存(&S)…"),
            QKeySequence(Qt::CTRL | Qt::Key_S), onPage(SaveTidePageWithDialog)),
        add(QT_TRANSLATE_NOOP("TideWindow", "表をコピー(&Y)"), QKeySequence(Qt::CTRL | Qt::Key_C),
            onPage([](QWidget*, const TTidePage& page) { CopyTideDays(page); })),
    };
    PageKeys = DateKeys.mid(DateKeys.size() - 3);
    add(QT_TRANSLATE_NOOP("TideWindow", "閉じる(&C)"), QKeySequence(Qt::CTRL | Qt::Key_W),
        [this] { close(); });
    setContextMenuPolicy(Qt::ActionsContextMenu);

    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &TTideWindow::Escape);

    connect(Pages, &QStackedWidget::currentChanged, this, &TTideWindow::EnableDateKeys);
    EnableDateKeys();
}

void TTideWindow::EnableDateKeys() {
    const bool enabled = Showing() && Pages->currentIndex() == 1;
    for (QAction* action : DateKeys) {
        action->setEnabled(enabled && (Predictor || !PageKeys.contains(action)));
    }
}

// Esc first leaves the search: it clears the field and goes back to the
// harbour's day where one is chosen. With no search to leave it closes the
// window.
void TTideWindow::Escape() {
    const bool searching = !Search->text().isEmpty() ||
                           (Showing() && (Search->hasFocus() || Pages->currentIndex() == 0));
    if (!searching) {
        close();
        return;
    }
    CloseMatches();
    Search->clear();
    if (Showing()) {
        Pages->setCurrentIndex(1);
        Views->currentWidget()->setFocus();
    }
}

// The ★ button beside the search field. Its menu is made each time it opens,
// from the favourites and the harbour on show then.
void TTideWindow::BuildFavourites() {
    FavouritesButton = new QToolButton(this);
    FavouritesButton->setObjectName(QStringLiteral("TideFavourites"));
    FavouritesButton->setText(QStringLiteral("★"));
    auto* menu = new QMenu(FavouritesButton);
    menu->setObjectName(QStringLiteral("TideFavouritesMenu"));
    connect(menu, &QMenu::aboutToShow, this, &TTideWindow::ShowFavourites);
    FavouritesButton->setMenu(menu);
    FavouritesButton->setPopupMode(QToolButton::InstantPopup);
    FavouritesButton->setFocusPolicy(Qt::NoFocus);
}

void TTideWindow::SetFavourites(const QStringList& ids) {
    FavouriteIds.clear();
    for (const TChooserEntry& favourite : FavouriteEntries(ids, CurrentLanguage())) {
        FavouriteIds << favourite.Id;
    }
}

void TTideWindow::ChangeFavourites(const QStringList& ids) {
    FavouriteIds = ids;
    emit FavouritesChanged(ids);
}

// The favourites to choose from, the one on show checked; then adding the
// harbour on show, removing it and moving it up or down the list.
void TTideWindow::ShowFavourites() {
    QMenu* menu = FavouritesButton->menu();
    menu->clear();
    for (const TChooserEntry& favourite : FavouriteEntries(FavouriteIds, CurrentLanguage())) {
        const QString id = favourite.Id;
        QAction* pick = menu->addAction(favourite.Label, this, [this, id] { Choose(id); });
        pick->setCheckable(true);
        pick->setChecked(Showing() && id == Id);
    }
    if (!FavouriteIds.isEmpty()) {
        menu->addSeparator();
    }
    const qsizetype at = Showing() ? FavouriteIds.indexOf(Id) : -1;
    const auto change = [this, menu](const QString& text, bool enabled, auto edit) {
        QAction* action = menu->addAction(text, this, [this, edit] {
            QStringList ids = FavouriteIds;
            edit(ids);
            ChangeFavourites(ids);
        });
        action->setEnabled(enabled);
    };
    change(QCoreApplication::translate("TideWindow", "この港を追加(&A)"), Showing() && at < 0,
           [this](QStringList& ids) { ids << Id; });
    change(QCoreApplication::translate("TideWindow", "この港を外す(&R)"), at >= 0,
           [at](QStringList& ids) { ids.removeAt(at); });
    change(QCoreApplication::translate("TideWindow", "上へ(&U)"), at > 0,
           [at](QStringList& ids) { ids.move(at, at - 1); });
    change(QCoreApplication::translate("TideWindow", "下へ(&D)"),
           at >= 0 && at + 1 < FavouriteIds.size(),
           [at](QStringList& ids) { ids.move(at, at + 1); });
}

// A current station's day: the graph of its speed, its slacks and
// strongest streams, their bearings and the clock. It has no month table,
// no span of days and no page to print: those are a tide station's.
void TTideWindow::ShowCurrent(const tides::CurrentStation& station) {
    ShownCurrent = &station;
    ShowMonth(false);
    MonthAction->setEnabled(false);
    DaysButton->setEnabled(false);
    Views->setCurrentWidget(CurrentChart);
    Moon->hide();
    Mazume->hide();
    ShowStationTexts();
    Pages->setCurrentIndex(1);
    CurrentChart->setFocus();
    Refresh();
}

void TTideWindow::RefreshCurrent() {
    if (!Selected.isValid()) {
        return;
    }
    CurrentDay = std::make_unique<TCurrentDay>(ComputeCurrentDay(*ShownCurrent, Selected));
    ShowCurrentTexts();
    CurrentChart->SetDay(CurrentDay.get());
    ShowHeading();
    ScheduleNow();
}

void TTideWindow::ShowCurrentTexts() {
    const TCurrentDay& day = *CurrentDay;
    Waters->setText(SlackLine(day) + QLatin1Char('\n') + FloodLine(day) + QLatin1Char('\n') +
                    EbbLine(day));
    const QString zone = ZoneText(day.Date, day.Zone);
    Sun->setText(zone.isEmpty() ? BearingLine(*ShownCurrent)
                                : BearingLine(*ShownCurrent) + QStringLiteral("    ") + zone);
}
