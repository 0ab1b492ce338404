// The [Alerts] section: what is written reads back, entries that cannot be
// read are left out, and a writer that knows nothing of the section leaves
// its lines as they were.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "alert_settings.h"

namespace {

class AlertSettings : public testing::Test {
protected:
    // The file is closed when the function ends, so the bytes are written out before the settings
    // are read. It is opened without text translation, which keeps LF and CRLF as the case gives
    // them.
    void Write(const QByteArray& text) {
        QFile file(Path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
    }
    QByteArray Text() const {
        QFile file(Path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir Dir;
    // Dir has to stand above Path: members are initialised in the order of their declaration, and
    // Path is made from Dir.
    const QString Path = Dir.filePath(QStringLiteral("Tidora.ini"));
};

TEST_F(AlertSettings, WrittenReadsBack) {
    Write("[Options]\nOnStayTop=1\n");
    const TAlertSettings settings{{{TAlertKind::HighWater, 30, TAlertScope::Shown, 1798889400},
                                   {TAlertKind::EveningMazume, 120, TAlertScope::Favourites, -5}},
                                  {QStringLiteral("high 30 noaa/9450158 1798891200"),
                                   QStringLiteral("evening 120 jma/KG 1798920000")}};
    TIniBatch batch;
    AddAlertSettings(batch, settings);
    TIniFile(Path).UpdateFile(batch);
    EXPECT_EQ(ReadAlertSettings(Path), settings);
    // Compared byte for byte: the section already there stays first and the new one is appended.
    // Entries are parted by commas, their fields by spaces, and both lists keep their order.
    EXPECT_EQ(Text(), QByteArray("[Options]\nOnStayTop=1\n[Alerts]\n"
                                 "Set=high 30 shown 1798889400,evening 120 favourites -5\n"
                                 "Fired=high 30 noaa/9450158 1798891200,evening 120 jma/KG "
                                 "1798920000\n"));

    // Empty settings have to replace the earlier lines; if an empty list wrote nothing, the old
    // alerts would be read back.
    TIniBatch cleared;
    AddAlertSettings(cleared, {});
    TIniFile(Path).UpdateFile(cleared);
    EXPECT_EQ(ReadAlertSettings(Path), TAlertSettings{});
}

TEST_F(AlertSettings, UnreadableEntriesAndRepeatsLeftOut) {
    // A lead of 1440 minutes is still taken, while 1441, 0 and -30 are not. An entry needs four
    // fields, no more and no fewer, but extra spaces do no harm. A repeat has the same kind, lead
    // and scope, whatever its Since: of the two "high 30 shown" the first stays, with 0, while the
    // one for favourites is an alert of its own.
    const struct {
        const char* Set;
        std::vector<TAlert> Alerts;
    } cases[] = {
        {"low 15 shown 7", {{TAlertKind::LowWater, 15, TAlertScope::Shown, 7}}},
        {" morning  60  favourites  7 ",
         {{TAlertKind::MorningMazume, 60, TAlertScope::Favourites, 7}}},
        {"high 1440 shown 0", {{TAlertKind::HighWater, 1440, TAlertScope::Shown, 0}}},
        {"high 1441 shown 0", {}},
        {"high 0 shown 0", {}},
        {"high -30 shown 0", {}},
        {"tide 30 shown 0", {}},
        {"high 30 here 0", {}},
        {"high 30 shown", {}},
        {"high 30 shown 0 extra", {}},
        {"high thirty shown 0", {}},
        {"high 30 shown 0,high 30 shown 9,high 30 favourites 9",
         {{TAlertKind::HighWater, 30, TAlertScope::Shown, 0},
          {TAlertKind::HighWater, 30, TAlertScope::Favourites, 9}}},
        {",,low 30 shown 1,", {{TAlertKind::LowWater, 30, TAlertScope::Shown, 1}}},
        {"\xff\xfe", {}},
    };
    for (const auto& c : cases) {
        Write(QByteArray("[Alerts]\nSet=") + c.Set + "\n");
        EXPECT_EQ(ReadAlertSettings(Path).Alerts, c.Alerts) << c.Set;
    }
}

// What an older widget writes on closing, its own sections, leaves the
// alerts' lines byte for byte.
TEST_F(AlertSettings, OtherSectionsWrittenLeaveTheAlertsAsTheyWere) {
    const QByteArray alerts = "[Alerts]\r\nSet=high 30 shown 1\r\nFired=high 30 x/1 1800\r\n";
    Write("[Options]\r\nTop=10\r\n" + alerts + "[Tide]\r\nStation=jma/KG\r\n");
    // The batch changes one value and adds one line in the section before [Alerts] as well as in
    // the one after it, so the alerts' lines are shifted within the file and must still keep their
    // CRLF ends.
    TIniBatch batch;
    batch.WriteInteger(QStringLiteral("Options"), QStringLiteral("Top"), 20);
    batch.WriteInteger(QStringLiteral("Options"), QStringLiteral("Left"), 30);
    batch.WriteString(QStringLiteral("Tide"), QStringLiteral("Station"), QStringLiteral("jma/MJ"));
    batch.WriteBool(QStringLiteral("Tide"), QStringLiteral("Open"), true);
    TIniFile(Path).UpdateFile(batch);
    EXPECT_TRUE(Text().contains(alerts)) << Text().toStdString();
    EXPECT_EQ(ReadAlertSettings(Path).Alerts.size(), 1U);
}

TEST_F(AlertSettings, MissingFileReadsAsNoneSet) {
    EXPECT_EQ(ReadAlertSettings(Path), TAlertSettings{});
    // Reading alone must not create the file.
    EXPECT_FALSE(QFile::exists(Path));
}

} // namespace
