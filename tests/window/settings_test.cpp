// The window's start and close with a settings file: where it opens, which
// layering it takes, and what a close writes back.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "test_form.h"

namespace {

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteAll(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

class WindowSettings : public testing::Test {
protected:
    QTemporaryDir Dir;
    QString Ini = Dir.filePath(QStringLiteral("Tidora.ini"));
};

TEST_F(WindowSettings, FirstStartOpensAtTheDefaultPlaceAndCloseCreatesTheFile) {
    TFileForm form(Ini);
    EXPECT_EQ(form.pos(), QPoint(300, 150));
    EXPECT_FALSE(form.PMfrt->isChecked());
    EXPECT_FALSE(form.PMbck->isChecked());
    EXPECT_EQ(form.FormStyle(), fsNormal);
    EXPECT_FALSE(form.StayBottom());
    EXPECT_FALSE(QFile::exists(Ini)) << "nothing is written at start";

    ASSERT_TRUE(form.close());
    EXPECT_EQ(ReadAll(Ini), "[Options]\nTop=150\nLeft=300\nOnStayTop=0\nOnStayBottom=0\n");
}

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
        {"hexadecimal place",
         "[Options]\nTop=0x20\nLeft=$20\n",
         {32, 32},
         false,
         false,
         "[Options]\nTop=32\nLeft=32\nOnStayTop=0\nOnStayBottom=0\n"},
        {"negative top",
         "[Options]\nTop=-40\nLeft=10\n",
         {10, -40},
         false,
         false,
         "[Options]\nTop=-40\nLeft=10\nOnStayTop=0\nOnStayBottom=0\n"},
        {"no integer",
         "[Options]\nTop=12abc\nLeft=\n",
         {300, 150},
         false,
         false,
         "[Options]\nTop=150\nLeft=300\nOnStayTop=0\nOnStayBottom=0\n"},
        {"mark as word",
         "[Options]\nOnStayTop=true\n",
         {300, 150},
         false,
         false,
         "[Options]\nOnStayTop=0\nTop=150\nLeft=300\nOnStayBottom=0\n"},
        {"mark as 2",
         "[options]\nonstaytop=2\n",
         {300, 150},
         true,
         false,
         "[options]\nOnStayTop=1\nTop=150\nLeft=300\nOnStayBottom=0\n"},
        {"both marks",
         "[Options]\nOnStayTop=1\nOnStayBottom=1\n",
         {300, 150},
         true,
         true,
         "[Options]\nOnStayTop=1\nOnStayBottom=1\nTop=150\nLeft=300\n"},
        {"other keys and sections kept",
         "; kept\n[Other]\nTop=7\n\n[Options]\nColour=blue\nLeft=40\n",
         {40, 150},
         false,
         false,
         "; kept\n[Other]\nTop=7\n\n[Options]\nColour=blue\nLeft=40\nTop=150\nOnStayTop=0\n"
         "OnStayBottom=0\n"},
        {"CRLF file",
         "[Options]\r\nTop=60\r\nLeft=70\r\n",
         {70, 60},
         false,
         false,
         "[Options]\r\nTop=60\r\nLeft=70\r\nOnStayTop=0\r\nOnStayBottom=0\r\n"},
    };
    for (const TStartCase& c : cases) {
        SCOPED_TRACE(c.Name);
        WriteAll(Ini, c.File);
        TFileForm form(Ini);
        EXPECT_EQ(form.pos(), c.Place);
        EXPECT_EQ(form.PMfrt->isChecked(), c.Front);
        EXPECT_EQ(form.PMbck->isChecked(), c.Behind);
        EXPECT_EQ(form.FormStyle(), c.Front ? fsStayOnTop : fsNormal);
        EXPECT_EQ(form.StayBottom(), c.Behind);
        ASSERT_TRUE(form.close());
        EXPECT_EQ(ReadAll(Ini), c.AfterClose);
    }
}

TEST_F(WindowSettings, CloseWritesThePlaceAndMarksOfThatMoment) {
    TFileForm form(Ini);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    form.move(420, 260);
    form.PMbck->trigger();
    ASSERT_TRUE(form.close());
    EXPECT_EQ(ReadAll(Ini), "[Options]\nTop=260\nLeft=420\nOnStayTop=0\nOnStayBottom=1\n");

    TFileForm again(Ini);
    EXPECT_EQ(again.pos(), QPoint(420, 260));
    EXPECT_TRUE(again.PMbck->isChecked());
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

} // namespace
