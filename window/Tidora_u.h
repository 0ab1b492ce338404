// The main window: a borderless black 289 x 199 panel with the results column
// on the left, the month calendar on the right, a context menu for layering,
// the about panel and quitting.
#pragma once

#include <future>
#include <memory>
#include <optional>

#include <QRect>
#include <QString>
#include <QWidget>

#include "Layering.h"
#include "WindowDrag.h"
#include "image_list.h"
#include "language.h"
#include "settings.h"
#include "tide_settings.h"

class QAction;
class QDateTime;
class QTimer;
class QCloseEvent;
class QContextMenuEvent;
class QEvent;
class QMenu;
class QMouseEvent;
class QPaintEvent;
class QPainter;
class TMonthCalendar;
class TAlertScheduler;
class TPanel;
class TTideWindow;

class TForm1 : public QWidget {
    Q_OBJECT

public:
    // Client size of the window, which has no frame.
    static constexpr int ClientWidth = 289;
    static constexpr int ClientHeight = 199;
    // The results column: x 8..97, y 8..189.
    static constexpr QRect TidePanelArea{8, 8, 90, 182};

    // Builds the window and its controls (hidden). `iniPath` is the settings
    // file that FormCreate reads and a close writes; it is read here, once.
    // The creator then runs FormCreate, which shows it. The context menu and
    // the about panel are made on first use.
    explicit TForm1(const QString& iniPath, QWidget* parent = nullptr);
    ~TForm1() override;

    // Makes the context menu and the about panel now, where they are not
    // made yet, and returns the window: for reaching their items by name.
    TForm1& Built();

    void FormCreate(QObject* Sender);
    void FormPaint(QObject* Sender);
    // Writes the settings; throws when they cannot be written.
    void FormClose(QObject* Sender);
    // Moves the calendar's today to the local date, and the selection with
    // it when it was on the old today, so the column follows. Runs at each
    // local midnight and once a minute, which also catches a change of the
    // clock or the time zone and a resume from suspend.
    void FollowToday();
    // The session ends (logout, SIGTERM, SIGHUP): dismisses any open box and
    // closes the window as the menu does, writing the settings; if the write
    // fails, the window closes all the same, without a box, and the file
    // stays as it was. A close already waiting on a box goes ahead.
    void EndSession();
    void MonthCalendar1Click(QObject* Sender);
    void PMqitClick(QObject* Sender);
    void PMabtClick(QObject* Sender);
    void PMfrtClick(QObject* Sender);
    void PMbckClick(QObject* Sender);
    void SpeedButton1Click(QObject* Sender);
    // "潮位グラフ(&G)" (in the language in use): shows the tide window, or raises it when it is
    // open.
    void PMgrfClick(QObject* Sender);
    // Makes the tide window where it is not made yet and shows it; a window
    // asked for takes the focus, one reopened at start shows beside the
    // widget without taking it.
    void ShowTideWindow(bool takeFocus);
    // A favourite harbour chosen from PMfav: the tide window shows it.
    void PMfavClick(const QString& id);

    // Paints the results column. Inside a paint it draws onto Canvas; called
    // from anywhere else it schedules a paint of the column's area.
    void DrawTidePanel();
    // Gives the column and the window the column's values as their
    // accessible description.
    void DescribeTidePanel();

    // The tide window; null until it is first shown.
    TTideWindow* TideWindow1() const { return TideWindow.get(); }
    // The chosen harbour, the tide window's place and its open state as the
    // next close writes them.
    TTideSettings TideSettings() const;

    TFormStyle FormStyle() const { return Layering.FormStyle; }
    bool StayBottom() const { return Layering.StayBottom; }

protected:
    // The local date and time; a test hook.
    virtual QDateTime LocalNow() const;

    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    // Start-up: places the window and sets the layering marks as the file
    // read at construction says. A refused file gives the defaults, and no
    // close writes it.
    void LoadSettings();
    // Runs FormClose; when the write fails, asks whether to write again,
    // quit without writing or stay open. True when the close may go ahead:
    // written, quitting without writing, or the session is ending.
    bool CloseMayGoAhead();
    // Close: writes the window's place, the layering marks and the tide
    // window's section to IniPath in one replacement. Throws when they cannot
    // be written; CloseMayGoAhead then asks what to do.
    void SaveSettings();

    void BuildControls();
    // Make the context menu and the about panel where they are not made yet.
    void BuildPopupMenu();
    void BuildAboutPanel();
    // The timers that run FollowToday: at the next local midnight, and once
    // a minute.
    void BuildDayTimers();
    // Shows the layering marks in the menu, when it is made.
    void ShowLayeringMarks();
    // Puts PMfav in the menu while there are favourites, and takes it out
    // when there are none, so that the menu is as it always was without them.
    void ShowFavouritesItem();
    // Fills PMfav's submenu as it opens.
    void ListFavourites();

    // The tide window at the place and size of the settings, fitted onto the
    // screens, showing their harbour, day count and favourites.
    void BuildTideWindow();
    // The tide window and the calendar follow each other's date; the harbour
    // and the favourites chosen there go into the settings.
    void ConnectTideWindow();

    // The chosen layering item: the choice's one transition, put into effect.
    void ChooseLayeringItem(TLayeringItem item);
    void SetFormStyle(TFormStyle style);
    void SetStayBottom(bool stayBottom);
    void UpdateWindowLayer();
    void WMLButtonDown(QMouseEvent* event);
    void WMWindowPosChanging();

    // The hover hint over the results column: the chosen harbour's high and
    // low waters on the selected date, or where to choose a harbour while
    // none is chosen.
    QString TidePanelHint() const;
    // The high and low waters of the harbour with this id on the selected
    // date, as the hint shows them; empty when the station data does not
    // hold it.
    QString HarbourWatersHint(const QString& id) const;

    TMonthCalendar* MonthCalendar1 = nullptr;
    // The context menu, made on first use.
    QMenu* PopupMenu1 = nullptr;
    QAction* PMopt = nullptr;
    QAction* PMqit = nullptr;
    QAction* PMbar = nullptr;
    QAction* PMabt = nullptr;
    QAction* PMgrf = nullptr;
    // "お気に入りの港(&H)" (in the language in use): a submenu of the
    // favourite harbours, under PMgrf while there are any; its entries are
    // made each time it opens.
    QAction* PMfav = nullptr;
    QAction* PMfrt = nullptr;
    QAction* PMbck = nullptr;
    // The about panel, made on first use.
    TPanel* Panel1 = nullptr;
    TImageList ImageList1;
    // The results column for screen readers; painting stays the window's.
    QWidget* TidePanel = nullptr;

    // The drawing surface of the paint in progress; null outside a paint.
    QPainter* Canvas = nullptr;

    bool SessionEnding = false;

    // The settings file read at start and written on close, unless it was
    // refused at start.
    const QString IniPath;
    // The window's settings as read at construction, for FormCreate; whether
    // the file can be used, or the message for the error box when it was
    // refused.
    TSettings StartSettings;
    TOutcome<> FileUsable;

    // The [Tide] section as read at start, updated by the tide window.
    TTideSettings Tide;
    // The language chosen in the tide window's menu; unset until one is.
    std::optional<TLanguageChoice> LanguageChoice;
    // The alerts before the tide's events at those harbours.
    std::unique_ptr<TAlertScheduler> Alerts;
    std::unique_ptr<TTideWindow> TideWindow;
    // The harbour of a tide window that opens at start, read meanwhile.
    std::future<void> HarbourPrepared;

    // The decimal separator of the age line, from the user's locale.
    QString DecimalSeparator;

    // Fire at the next local midnight, and once a minute.
    QTimer* MidnightTimer = nullptr;
    QTimer* DayCheckTimer = nullptr;

    // Read at start, changed by the layering items, the marks written on
    // close.
    TLayering Layering;
    // StayBottom set at start-up takes effect at the window's next change of
    // place in the z-order, not at the activation that showing it brings.
    bool BottomRuleDeferred = false;
    bool WasDeactivated = false;

    TWindowDrag Drag;
};
