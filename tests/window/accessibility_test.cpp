// The window for screen readers and the keyboard: accessible names, the
// column's values as text, the about panel's keys and the tab order.
#include <gtest/gtest.h>

#include <optional>

#include <QApplication>
#include <QLineEdit>
#include <QTableView>
#include <QTest>

#include "Controls.h"
#include "MonthCalendar.h"
#include "test_form.h"
#include "tide_panel.h"

namespace {

// Runs with the local zone set to UTC, so that the dates' values are those of
// Greenwich, and the old zone back afterwards.
class TUtcZone {
public:
    TUtcZone() {
        if (qEnvironmentVariableIsSet("TZ")) {
            Saved = qgetenv("TZ");
        }
        qputenv("TZ", "UTC");
        tzset();
    }
    ~TUtcZone() {
        if (Saved) {
            qputenv("TZ", *Saved);
        } else {
            qunsetenv("TZ");
        }
        tzset();
    }
    TUtcZone(const TUtcZone&) = delete;
    TUtcZone& operator=(const TUtcZone&) = delete;

private:
    std::optional<QByteArray> Saved;
};

TEST(Accessibility, WindowCalendarAndColumnAreNamedAndTheColumnReadsAsText) {
    const TUtcZone utc;
    TTestForm form;
    auto* column = form.findChild<QWidget*>(QStringLiteral("TidePanel"));
    ASSERT_NE(column, nullptr);
    EXPECT_EQ(form.accessibleName(), QStringLiteral("タイドラ"));
    EXPECT_FALSE(Calendar(form)->accessibleName().isEmpty());
    EXPECT_FALSE(column->accessibleName().isEmpty());
    // The column's child takes no clicks: presses there still drag the window.
    EXPECT_EQ(form.childAt(50, 150), nullptr);

    const QString point = SystemDecimalSeparator();
    const std::pair<QDate, QString> cases[] = {
        {QDate(2000, 1, 21), QStringLiteral("2000年1月21日: 月齢 14.7, 旧暦 16日, 大潮")},
        {QDate(2000, 1, 14), QStringLiteral("2000年1月14日: 月齢 7.7, 旧暦 9日, 小潮")},
        {QDate(2000, 1, 6), QStringLiteral("2000年1月6日: 月齢 29.6, 旧暦 1日, 大潮")},
    };
    for (auto [date, text] : cases) {
        text.replace(u'.', point);
        Calendar(form)->setSelectedDate(date);
        EXPECT_EQ(column->accessibleDescription(), text);
        EXPECT_EQ(form.accessibleDescription(), text);
    }
    // A change by the keyboard is described too.
    auto* view = Calendar(form)->findChild<QTableView*>();
    view->setFocus();
    QTest::keyClick(view, Qt::Key_Right);
    EXPECT_TRUE(column->accessibleDescription().startsWith(QStringLiteral("2000年1月7日: ")));
}

TEST(Accessibility, AboutPanelClosesWithEscAndEnter) {
    for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter}) {
        SCOPED_TRACE(key);
        TTestForm form;
        form.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
        Made<QAction>(form, "PMabt")->trigger();
        ASSERT_TRUE(Made<TPanel>(form, "Panel1")->isVisible());
        auto* view = Calendar(form)->findChild<QTableView*>();
        view->setFocus();
        QTest::keyClick(view, key);
        EXPECT_FALSE(Made<TPanel>(form, "Panel1")->isVisible());
    }
}

TEST(Accessibility, TabPassesTheAddressBoxBy) {
    TTestForm form;
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    Made<QAction>(form, "PMabt")->trigger();
    Calendar(form)->findChild<QTableView*>()->setFocus();
    for (int press = 0; press < 6; ++press) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_NE(QApplication::focusWidget(), Made<QLineEdit>(form, "Edit1"))
            << "after Tab " << press + 1;
    }
    // Clicked into for copying, it lets Tab take the focus on.
    Made<QLineEdit>(form, "Edit1")->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(Made<QLineEdit>(form, "Edit1"), Qt::Key_Tab);
    EXPECT_NE(QApplication::focusWidget(), Made<QLineEdit>(form, "Edit1"));
}

} // namespace
