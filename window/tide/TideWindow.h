// The tide window: the chosen harbour's tide curve, high and low waters and
// sun for the date selected in the main window's calendar, and the harbour
// chooser. The station data is loaded when the window first needs it.
#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "current_day.h"
#include "harbour_day.h"
#include "harbour_stations.h"
#include "height_units.h"

class QCompleter;
class QAction;
class QLabel;
class QLayout;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QStackedWidget;
class QTimer;
class QToolButton;
class TCurrentChartView;
class TTideChartView;
class TMonthTable;
struct TTidePage;

class TTideWindow : public QWidget {
    Q_OBJECT

public:
    static constexpr int DefaultWidth = 640;
    static constexpr int DefaultHeight = 360;

    explicit TTideWindow(QWidget* parent = nullptr);
    ~TTideWindow() override;

    // Shows the harbour with this station id. An empty id shows the chooser
    // alone; an id the data does not hold shows the chooser with a note.
    void SetStation(const QString& id);
    QString StationId() const { return Id; }
    // The loaded station, null while none is shown.
    const tides::Station* Station() const;
    // The tidal current station shown instead of a tide station, and its
    // day; null while none is shown.
    const tides::CurrentStation* CurrentStation() const { return ShownCurrent; }
    const TCurrentDay* CurrentShown() const { return CurrentDay.get(); }

    void SetDate(QDate date);
    QDate Date() const { return Selected; }
    // How many days the graph shows side by side, from the date on: 1, 3
    // or 7 (another count reads as 1).
    void SetDayCount(int count);
    int DayCount() const { return Days; }
    // What the graph shows: the day, or the span of days.
    const THarbourDay* GraphShown() const { return Span ? Span.get() : Day.get(); }

    // What Ctrl+P prints, Ctrl+S saves and Ctrl+C copies: the graph or the
    // month table, whichever is shown.
    TTidePage PageShown() const;

    // Shows the month table instead of the day graph, or the graph again.
    void ShowMonth(bool shown);
    bool MonthShown() const;

    // The present moment in seconds since 1970 UTC: the system clock unless
    // replaced (for tests).
    void SetClock(std::function<std::int64_t()> clock);

    // The favourite harbours, in the user's order: those of `ids` that the
    // station data holds, each once. The ★ button next to the search field
    // lists them to choose from, adds or removes the harbour on show and
    // moves it up or down the list.
    void SetFavourites(const QStringList& ids);
    QStringList Favourites() const { return FavouriteIds; }

signals:
    // The user chose a harbour in the chooser.
    void StationChosen(const QString& id);
    // ← or → was pressed: the calendar should move by this many days.
    void DateStepRequested(int days);
    // Page Up or Page Down was pressed: the calendar should move by this
    // many months.
    void MonthStepRequested(int months);
    // Home was pressed: the calendar should select today.
    void TodayRequested();
    // A day of the month table was clicked: the calendar should select it.
    void DateRequested(QDate date);
    // The user changed the favourite harbours or their order.
    void FavouritesChanged(const QStringList& ids);
    // The user chose the unit of heights and distances in the menu.
    void UnitsChosen(THeightUnit unit);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    // A change of language sets every text of the window again, and keeps
    // what it shows: the harbour, the day, the listed matches, the cursor.
    void changeEvent(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildSearch();
    QWidget* BuildChooser();
    QWidget* BuildDayView();
    QLayout* BuildViewButtons();
    void BuildNowTimer();
    void BuildLayout(QWidget* chooser, QWidget* dayView);
    void BuildKeys();
    void EnableDateKeys();
    void Escape();
    void BuildCompleter();
    void OfferMatches(const QString& text);
    void CloseMatches();
    void ShowMatches();
    // Lists the harbours that match `query`; false, with the list left as
    // it was, when none does.
    bool ListMatches(const QString& query);
    void Choose(const QString& id);
    // The chooser with the note that `note` gives, in the language in use.
    void ShowChooser(std::function<QString()> note);
    // The texts that depend on nothing but the language: names of actions
    // and buttons, tooltips, the search field's placeholder.
    void ShowFixedTexts();
    // The title: the harbour's name while its day is shown.
    void ShowTitle();
    // The title, the datum's name and the foot of the station on show.
    void ShowStationTexts();
    // The lines of waters, sun, moon and まずめ of the day computed.
    void ShowDayTexts();
    // The lines of slacks, streams and bearings of the current's day.
    void ShowCurrentTexts();
    void Retranslate();
    void Refresh();
    void FitTexts();
    void RefitTexts();
    void ShowHeading();
    void FillMonth();
    void MonthRowClicked(int row);
    void ScheduleNow();
    void NowPassed();
    void BuildFavourites();
    void ChangeFavourites(const QStringList& ids);
    void ShowFavourites();
    void ShowCurrent(const tides::CurrentStation& station);
    void RefreshCurrent();
    // Whether a harbour's day is shown, of a tide or a current station.
    bool Showing() const { return Predictor || ShownCurrent; }

    QString Id;
    // The date selected in the main window's calendar: the day, the span of
    // days and the month are computed from it alone.
    QDate Selected;
    const tides::Station* Shown = nullptr;
    std::unique_ptr<tides::Predictor> Predictor;
    std::unique_ptr<THarbourDay> Day;
    std::unique_ptr<THarbourDay> Span; // of several days, when the graph shows them
    int Days = 1;
    const tides::CurrentStation* ShownCurrent = nullptr;
    std::unique_ptr<TCurrentDay> CurrentDay;

    QLineEdit* Search = nullptr;
    QCompleter* Completer = nullptr;
    QStackedWidget* Pages = nullptr;
    QLabel* Note = nullptr;
    std::function<QString()> NoteText;
    // The search whose matches the chooser lists; empty before the first.
    QString ListedQuery;
    QListWidget* Matches = nullptr;
    QLabel* Heading = nullptr;
    TTideChartView* Chart = nullptr;
    TCurrentChartView* CurrentChart = nullptr;
    QStackedWidget* Views = nullptr; // the day graph or the month table
    TMonthTable* Month = nullptr;
    QAction* MonthAction = nullptr;
    QList<QAction*> DayCountActions;
    QList<QAction*> UnitActions; // cm, m, ft
    QToolButton* DaysButton = nullptr;
    QLabel* Waters = nullptr;
    QLabel* Sun = nullptr;
    QLabel* Moon = nullptr;
    QLabel* Mazume = nullptr;
    QLabel* Foot = nullptr;
    QList<QAction*> DateKeys;
    // The window-wide keys' actions with the source texts of their names.
    std::vector<std::pair<QAction*, const char*>> KeyTexts;
    QList<QAction*> PageKeys; // printing, saving and copying: a tide station's only
    QStringList FavouriteIds;
    QToolButton* FavouritesButton = nullptr;
    // Wakes the window when the now-line is to move: at the next minute
    // while the shown day is under way, at its start while it is to come.
    QTimer* NowTimer = nullptr;
    std::function<std::int64_t()> Clock;
    double TextScale = 0;
};
