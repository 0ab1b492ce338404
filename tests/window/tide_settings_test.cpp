// The [Tide] section as it is read back: yes-or-no words for Open, a
// Station whose bytes are not UTF-8, the graph's number of days and the
// favourite harbours.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "station_data.h"
#include "tide_settings.h"

namespace {

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TTideSettings ReadFrom(const QByteArray& text) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Tidora.ini"));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
    file.close();
    return ReadTideSettings(path);
}

TEST(TideSettings, OpenTakesTheUsualSpellingsOfYesAndNo) {
    const struct {
        const char* Value;
        bool Open;
    } cases[] = {
        {"1", true},   {"-1", true},     {"true", true},   {"True", true},   {"YES", true},
        {"on", true},  {" true ", true}, {"0", false},     {"false", false}, {"FALSE", false},
        {"no", false}, {"Off", false},   {"maybe", false}, {"", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ReadFrom(QByteArray("[Tide]\nStation=x/1\nOpen=") + c.Value + "\n").Open, c.Open)
            << c.Value;
    }
}

TEST(TideSettings, StationThatIsNotUtf8IsNoStation) {
    EXPECT_EQ(ReadFrom("[Tide]\nStation=noaa/94\xff\xfe"
                       "14290\nOpen=1\n")
                  .Station,
              QString());
    EXPECT_EQ(ReadFrom("[Tide]\nStation=\xe3\x81\n").Station, QString()); // cut short
    EXPECT_EQ(ReadFrom("[Tide]\nStation=kartverket/TOS\n").Station,
              QStringLiteral("kartverket/TOS"));
    EXPECT_EQ(ReadFrom("[Tide]\nStation=Tromsø\n").Station, QStringLiteral("Tromsø"));
}

TEST(TideSettings, DaysAreOneThreeOrSeven) {
    const struct {
        const char* Line; // empty: no Days key
        std::optional<int> Days;
    } cases[] = {
        {"", std::nullopt}, {"Days=1\n", 1}, {"Days=3\n", 3},  {"Days=7\n", 7},
        {"Days=5\n", 1},    {"Days=0\n", 1}, {"Days=-3\n", 1}, {"Days=seven\n", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ReadFrom(QByteArray("[Tide]\nStation=x/1\n") + c.Line).Days, c.Days) << c.Line;
    }
}

// A file of an older version has no Favourites; a list keeps its order and
// loses its blanks and repeats. Ids the data does not hold are kept here:
// reading the file reads no station data.
TEST(TideSettings, FavouritesAreIdsInTheirOrder) {
    const struct {
        QByteArray Line; // empty: no Favourites key
        std::optional<QStringList> Favourites;
    } cases[] = {
        {"", std::nullopt},
        {"Favourites=\n", std::nullopt},
        {"Favourites=jma/KG\n", QStringList{"jma/KG"}},
        {"Favourites=jma/TK,jma/KG,gone/1\n", QStringList{"jma/TK", "jma/KG", "gone/1"}},
        {"Favourites= jma/KG ,,jma/TK,jma/KG,\n", QStringList{"jma/KG", "jma/TK"}},
        {"Favourites=Tromsø,jma/KG\n", QStringList{"Tromsø", "jma/KG"}},
        {"Favourites=jma/KG,\xff\xfe\n", std::nullopt},
    };
    for (const auto& c : cases) {
        const TTideSettings read =
            ReadFrom("[Tide]\nStation=jma/MJ\nOpen=1\n" + c.Line + "Days=3\n");
        EXPECT_EQ(read.Favourites, c.Favourites) << c.Line.toStdString();
        EXPECT_EQ(read.Station, QStringLiteral("jma/MJ")) << c.Line.toStdString();
        EXPECT_EQ(read.Days, 3) << c.Line.toStdString();
    }
}

// What is written reads back the same, the favourites' order included; a
// list the user emptied is written empty, and an unset one not at all.
TEST(TideSettings, WrittenFavouritesReadBack) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Tidora.ini"));
    TTideSettings settings{.Station = QStringLiteral("jma/KG"),
                           .Place = QPoint(10, 20),
                           .Size = QSize(700, 400),
                           .Open = true,
                           .Days = 7,
                           .Favourites = QStringList{"jma/TK", "jma/KG", "noaa/9414290"},
                           .SaveFolder = QString(),
                           .Units = THeightUnit::Ft};
    const auto write = [&path](const TTideSettings& written) {
        TIniBatch batch;
        AddTideSettings(batch, written);
        TIniFile(path).UpdateFile(batch);
        return ReadAll(path);
    };
    EXPECT_TRUE(write(settings).contains("\nFavourites=jma/TK,jma/KG,noaa/9414290\n"));
    EXPECT_EQ(ReadTideSettings(path), settings);

    settings.Favourites = QStringList();
    EXPECT_TRUE(write(settings).contains("\nFavourites=\n"));
    settings.Favourites.reset();
    EXPECT_EQ(ReadTideSettings(path), settings);
    const QByteArray emptied = ReadAll(path);
    EXPECT_EQ(write(settings), emptied);
}

// The first `count` TICON station ids of the table, in its order.
QStringList TiconIds(qsizetype count) {
    QStringList ids;
    for (const tides::Station& station : tides::stationTable().stations()) {
        if (ids.size() < count && station.id.starts_with("ticon/")) {
            ids << QString::fromUtf8(station.id);
        }
    }
    EXPECT_EQ(ids.size(), count);
    return ids;
}

// Values longer than the widget's own keys may be (2,047 bytes) are read
// whole, so that what is written reads back the same: a long favourites
// list as an older version wrote it, the lists this one writes, and a long
// station id the data does not know, which stays as it was.
TEST(TideSettings, LongValuesReadBackWhole) {
    const struct {
        const char* Name;
        QString Station;
        QStringList Favourites;
    } cases[] = {
        {"100 favourites", QStringLiteral("jma/KG"), TiconIds(100)},
        {"500 favourites", QStringLiteral("jma/KG"), TiconIds(500)},
        {"a 10 KB station", QString(10 * 1024, u'x'), TiconIds(3)},
        {"a 10 KB station of words",
         (QStringLiteral("ticon/") + QString(2041, u'y') + u' ').repeated(5).trimmed(),
         {QStringLiteral("jma/TK")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const QByteArray station = c.Station.toUtf8();
        const QByteArray favourites = c.Favourites.join(u',').toUtf8();
        ASSERT_TRUE(station.size() > 2047 || favourites.size() > 2047);
        const QByteArray file = "[Options]\nTop=1\n[Tide]\nStation=" + station +
                                "\nWidth=640\nHeight=360\nOpen=0\nFavourites=" + favourites +
                                "\n[Later]\nKey=1\n";
        const TTideSettings read = ReadFrom(file);
        EXPECT_EQ(read.Station, c.Station);
        EXPECT_EQ(read.Favourites, c.Favourites);

        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("Tidora.ini"));
        QFile written(path);
        ASSERT_TRUE(written.open(QIODevice::WriteOnly));
        written.write(file);
        written.close();
        TIniBatch batch;
        AddTideSettings(batch, read);
        TIniFile(path).UpdateFile(batch);
        EXPECT_EQ(ReadAll(path), file) << "written back as it was";
        EXPECT_EQ(ReadTideSettings(path), read);
    }
}

// The folder of the last save is kept as it was given, blanks and all; a
// file without it, or a value that is not UTF-8, gives none, and none is
// not written.
TEST(TideSettings, SaveFolderReadsBack) {
    const struct {
        QByteArray Line; // empty: no SaveFolder key
        QString Folder;
    } cases[] = {
        {"", QString()},
        {"SaveFolder=\n", QString()},
        {"SaveFolder=/home/u/Pictures\n", QStringLiteral("/home/u/Pictures")},
        {"SaveFolder=\" /home/u/潮 の図 \"\n", QStringLiteral(" /home/u/潮 の図 ")},
        {"SaveFolder=/home/u/\xff\n", QString()},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ReadFrom("[Tide]\nStation=jma/KG\n" + c.Line).SaveFolder, c.Folder)
            << c.Line.toStdString();
    }
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Tidora.ini"));
    for (const QString& saved : {QStringLiteral(" /home/u/潮 の図 "), QString()}) {
        TTideSettings settings;
        settings.Station = QStringLiteral("jma/KG");
        settings.SaveFolder = saved;
        QFile::remove(path);
        TIniBatch batch;
        AddTideSettings(batch, settings);
        TIniFile(path).UpdateFile(batch);
        EXPECT_EQ(ReadTideSettings(path), settings);
        EXPECT_EQ(ReadAll(path).contains("SaveFolder"), !saved.isEmpty());
    }
}

// The list is kept with commas between the ids, so that no id may hold one.
TEST(TideSettings, NoStationIdHoldsAComma) {
    for (const tides::Station& station : tides::stationTable().stations()) {
        EXPECT_EQ(station.id.find(','), std::string::npos) << station.id;
    }
}

} // namespace
