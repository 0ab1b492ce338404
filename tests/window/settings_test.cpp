// The window's start and close with a settings file: where it opens, which
// layering it takes, and what a close writes back.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "scoped_language.h"
#include "station_data.h"
#include "test_form.h"
#include "tide_export.h"

namespace {

class WindowSettings : public testing::Test {
protected:
    QTemporaryDir Dir;
    QString Ini = Dir.filePath(QStringLiteral("Tidora.ini"));
};

TEST_F(WindowSettings, FirstStartOpensAtTheDefaultPlaceAndCloseCreatesTheFile) {
    TFileForm form(Ini);
    EXPECT_EQ(form.pos(), QPoint(300, 150));
    EXPECT_FALSE(Made<QAction>(form, "PMfrt")->isChecked());
    EXPECT_FALSE(Made<QAction>(form, "PMbck")->isChecked());
    EXPECT_EQ(form.FormStyle(), fsNormal);
    EXPECT_FALSE(form.StayBottom());
    EXPECT_FALSE(QFile::exists(Ini)) << "nothing is written at start";

    ASSERT_TRUE(form.close());
    EXPECT_EQ(ReadAll(Ini), "[Options]\nTop=150\nLeft=300\nOnStayTop=0\nOnStayBottom=0\n");
}

// The parsing of the file has its own tests; these rows check what the
// window makes of the values: its place and its layering state, and that a
// close writes them back.
struct TStartCase {
    const char* Name;
    QByteArray File;
    QPoint Place;
    bool Front;
    bool Behind;
    QByteArray AfterClose;
};

TEST_F(WindowSettings, StartsFromTheFileAndWritesItBack) {
    const TStartCase cases[] = {
        {"place only",
         "[Options]\nTop=40\nLeft=10\n",
         {10, 40},
         false,
         false,
         "[Options]\nTop=40\nLeft=10\nOnStayTop=0\nOnStayBottom=0\n"},
        {"partly above the screen",
         "[Options]\nTop=-40\nLeft=10\n",
         {10, 0},
         false,
         false,
         "[Options]\nTop=0\nLeft=10\nOnStayTop=0\nOnStayBottom=0\n"},
        {"in front",
         "[Options]\nOnStayTop=2\n",
         {300, 150},
         true,
         false,
         "[Options]\nOnStayTop=1\nTop=150\nLeft=300\nOnStayBottom=0\n"},
        {"behind",
         "[Options]\nTop=60\nLeft=70\nOnStayBottom=1\n",
         {70, 60},
         false,
         true,
         "[Options]\nTop=60\nLeft=70\nOnStayBottom=1\nOnStayTop=0\n"},
        {"both marks",
         "[Options]\nOnStayTop=1\nOnStayBottom=1\n",
         {300, 150},
         true,
         true,
         "[Options]\nOnStayTop=1\nOnStayBottom=1\nTop=150\nLeft=300\n"},
    };
    for (const TStartCase& c : cases) {
        SCOPED_TRACE(c.Name);
        WriteAll(Ini, c.File);
        TFileForm form(Ini);
        EXPECT_EQ(form.pos(), c.Place);
        EXPECT_EQ(form.FormStyle(), c.Front ? fsStayOnTop : fsNormal);
        EXPECT_EQ(form.StayBottom(), c.Behind);
        // The menu is made on first use: the marks are the window's own, and
        // are written back without it.
        EXPECT_EQ(Named<QMenu>(form, "PopupMenu1"), nullptr);
        ASSERT_TRUE(form.close());
        EXPECT_EQ(ReadAll(Ini), c.AfterClose);
        EXPECT_EQ(Made<QAction>(form, "PMfrt")->isChecked(), c.Front);
        EXPECT_EQ(Made<QAction>(form, "PMbck")->isChecked(), c.Behind);
    }
}

TEST_F(WindowSettings, CloseWritesThePlaceAndMarksOfThatMoment) {
    TFileForm form(Ini);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    form.move(420, 260);
    Made<QAction>(form, "PMbck")->trigger();
    ASSERT_TRUE(form.close());
    EXPECT_EQ(ReadAll(Ini), "[Options]\nTop=260\nLeft=420\nOnStayTop=0\nOnStayBottom=1\n");

    TFileForm again(Ini);
    EXPECT_EQ(again.pos(), QPoint(420, 260));
    EXPECT_TRUE(Made<QAction>(again, "PMbck")->isChecked());
    EXPECT_TRUE(again.StayBottom());
    again.close();
}

TEST_F(WindowSettings, PlaceOnNoScreenOpensAtTheDefaultPlace) {
    const QByteArray saved = "[Options]\nTop=-5000\nLeft=90000\n";
    WriteAll(Ini, saved);
    TFileForm form(Ini);
    EXPECT_EQ(form.pos(), QPoint(300, 150));
    EXPECT_EQ(ReadAll(Ini), saved) << "the saved values stay until a close";
    ASSERT_TRUE(form.close());
    EXPECT_EQ(ReadAll(Ini), "[Options]\nTop=150\nLeft=300\nOnStayTop=0\nOnStayBottom=0\n");
}

// The tide window's values go through a start and a close unchanged,
// however long: the favourites and the harbour (one the data does not
// hold stays as it was, as no other was chosen).
TEST_F(WindowSettings, LongTideValuesAreWrittenBackWhole) {
    QStringList ticon;
    for (const tides::Station& station : tides::stationTable().stations()) {
        if (station.id.starts_with("ticon/")) {
            ticon << QString::fromUtf8(station.id);
        }
    }
    ASSERT_GE(ticon.size(), 500);
    const struct {
        const char* Name;
        QByteArray Station;
        QStringList Favourites;
    } cases[] = {
        {"100 favourites", "jma/KG", ticon.mid(0, 100)},
        {"500 favourites", "jma/KG", ticon.mid(0, 500)},
        {"a 10 KB station", QByteArray(10 * 1024, 'x'), ticon.mid(0, 2)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const QByteArray file = "[Options]\nTop=150\nLeft=300\nOnStayTop=0\nOnStayBottom=0\n"
                                "[Tide]\nStation=" +
                                c.Station + "\nWidth=640\nHeight=360\nOpen=0\nFavourites=" +
                                c.Favourites.join(u',').toUtf8() + "\n";
        WriteAll(Ini, file);
        TFileForm form(Ini);
        ASSERT_TRUE(form.close());
        EXPECT_EQ(ReadAll(Ini), file);
    }
}

// The folder of the last save is kept across a restart: read at start,
// written on close as the last save left it.
TEST_F(WindowSettings, LastSaveFolderIsKeptAcrossARestart) {
    const QByteArray before = "[Tide]\nStation=jma/KG\nSaveFolder=/srv/tides\n";
    WriteAll(Ini, before);
    {
        TFileForm form(Ini);
        EXPECT_EQ(LastTideSaveFolder(), QStringLiteral("/srv/tides"));
        SetLastTideSaveFolder(Dir.path()); // as a save there does
        ASSERT_TRUE(form.close());
    }
    EXPECT_TRUE(ReadAll(Ini).contains("\nSaveFolder=" + QFile::encodeName(Dir.path()) + "\n"))
        << ReadAll(Ini).toStdString();
    SetLastTideSaveFolder(QString());
    TFileForm again(Ini);
    EXPECT_EQ(LastTideSaveFolder(), Dir.path());
    EXPECT_EQ(TideSaveStartFolder(), Dir.path());
    ASSERT_TRUE(again.close());
    SetLastTideSaveFolder(QString());
}

TEST_F(WindowSettings, ReadOnlyFileRefusesTheCloseAndIsKept) {
    const QByteArray saved = "[Options]\nTop=10\nLeft=20\n";
    WriteAll(Ini, saved);
    ASSERT_TRUE(QFile::setPermissions(Ini, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    TFileForm form(Ini);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    form.move(30, 40);

    TErrorBox box;
    box.CloseWhenShown();
    EXPECT_FALSE(form.close());
    EXPECT_TRUE(box.Shown);
    EXPECT_EQ(box.Text, Ini + QStringLiteral(" に書き込めません."));
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(ReadAll(Ini), saved);

    // Once the file can be written, the next close goes through.
    ASSERT_TRUE(QFile::setPermissions(Ini, QFile::ReadOwner | QFile::WriteOwner));
    EXPECT_TRUE(form.close());
    EXPECT_EQ(ReadAll(Ini), "[Options]\nTop=40\nLeft=30\nOnStayTop=0\nOnStayBottom=0\n");
}

// A file the program will not use is reported once, in the error box at
// start; the window opens at the default place and its closes go through
// without touching the file.
// The message is in the language in use; the box's caption is the
// widget's own.
TEST_F(WindowSettings, RefusedFileIsReportedAtStartAndNeverWritten) {
    const struct {
        TLanguage Language;
        const char* Message; // after the file's path
    } cases[] = {
        {TLanguage::Japanese,
         " を使えません (UTF-16 で書かれています)。既定の設定で始め、このファイ"
         "ルには書き込みません."},
        {TLanguage::English, " cannot be used (it is written in UTF-16). Starting with the default "
                             "settings; this file will not be written to."},
    };
    const QByteArray utf16("\xFF\xFE[\0O\0]\0\n\0", 10);
    for (const auto& c : cases) {
        const TScopedLanguage spoken(c.Language);
        WriteAll(Ini, utf16);
        TErrorBox box;
        box.CloseWhenShown();
        TFileForm form(Ini);
        EXPECT_TRUE(box.Shown);
        EXPECT_EQ(box.Text, Ini + QString::fromUtf8(c.Message));
        EXPECT_EQ(box.Title, QStringLiteral("タイドラ計算"));
        EXPECT_EQ(form.pos(), QPoint(300, 150));

        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        form.move(30, 40);
        Made<QAction>(form, "PMfrt")->trigger();
        EXPECT_TRUE(form.close());
        EXPECT_EQ(ReadAll(Ini), utf16);
    }
}

} // namespace
