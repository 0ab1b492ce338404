// The settings file on disk: reading and writing it back, failed writes, the
// replacement of the file, and where the window starts.
#include "ini_file.h"
#include "profile.h"
#include "profile_file.h"
#include "settings.h"

#include <climits>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <QByteArray>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <gtest/gtest.h>

// Printed by GoogleTest in failure messages; found by argument lookup.
static void PrintTo(const TSettings& s, std::ostream* os) {
    *os << "{Top " << s.Top << ", Left " << s.Left << ", OnStayTop " << s.OnStayTop
        << ", OnStayBottom " << s.OnStayBottom << "}";
}

namespace {

// Names the cases of a table after their Name field.
struct TCaseName {
    template <typename Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
        return info.param.Name;
    }
};

std::string Local(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

class SettingsFile : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(Dir.isValid()); }

    QString PathOf(const QString& name) const { return Dir.filePath(name); }

    static void WriteBytes(const QString& path, const QByteArray& bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }

    static QByteArray ReadBytes(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
    }

    static mode_t ModeOf(const QString& path) {
        struct stat st {};
        return ::stat(Local(path).c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
    }

    static void SetMode(const QString& path, mode_t mode) {
        ASSERT_EQ(::chmod(Local(path).c_str(), mode), 0);
    }

    // Every entry of `dir`, hidden ones included: a temporary file left behind
    // shows up here.
    static QStringList Entries(const QString& dir) {
        return QDir(dir).entryList(
            QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    }

    static std::string FailureMessage(const QString& path) {
        return path.toStdString() + " に書き込めません";
    }

    QTemporaryDir Dir;
};

// --- Reading and writing back ---------------------------------------------------

struct TRoundCase {
    const char* Name;
    std::optional<QByteArray> Before; // nullopt: no file
    TSettings Read;
    QByteArray After; // the file after writing back what was read
};

void PrintTo(const TRoundCase& c, std::ostream* os) {
    *os << c.Name;
}

class SettingsWriteBack : public SettingsFile, public ::testing::WithParamInterface<TRoundCase> {};

TEST_P(SettingsWriteBack, ReadsAndWritesBack) {
    const TRoundCase& c = GetParam();
    const QString path = PathOf("Tidora.ini");
    if (c.Before) {
        WriteBytes(path, *c.Before);
    }
    const TSettings read = ReadSettings(path);
    EXPECT_EQ(read, c.Read);
    EXPECT_TRUE(SettingsUsable(path)) << SettingsUsable(path).Error().toStdString();

    // The same values written one key per replacement, into a copy.
    const QString single = PathOf("single.ini");
    if (c.Before) {
        WriteBytes(single, *c.Before);
    }
    TIniFile ini(single);
    ini.WriteInteger("Options", "Top", read.Top);
    ini.WriteInteger("Options", "Left", read.Left);
    ini.WriteBool("Options", "OnStayTop", read.OnStayTop);
    ini.WriteBool("Options", "OnStayBottom", read.OnStayBottom);

    WriteSettings(path, read);
    EXPECT_EQ(ReadBytes(path), c.After);
    EXPECT_EQ(ReadBytes(single), c.After);
    EXPECT_EQ(ReadSettings(path), c.Read);
}

const QByteArray FiveLines = "[Options]\nTop=150\nLeft=300\nOnStayTop=0\nOnStayBottom=0\n";
const QByteArray FullFile = "[Options]\nTop=10\nLeft=20\nOnStayTop=0\nOnStayBottom=0\n";

INSTANTIATE_TEST_SUITE_P(
    Fixtures, SettingsWriteBack,
    ::testing::Values(
        TRoundCase{"NoFile", std::nullopt, {150, 300, false, false}, FiveLines},
        TRoundCase{"EmptyFile", QByteArray(""), {150, 300, false, false}, FiveLines},
        TRoundCase{"OnStayTopTrueIsNoInteger",
                   QByteArray("[Options]\nOnStayTop=true\n"),
                   {150, 300, false, false},
                   "[Options]\nOnStayTop=0\nTop=150\nLeft=300\nOnStayBottom=0\n"},
        TRoundCase{"OnStayTopTwo",
                   QByteArray("[Options]\nTop=10\nLeft=20\nOnStayTop=2\nOnStayBottom=0\n"),
                   {10, 20, true, false},
                   "[Options]\nTop=10\nLeft=20\nOnStayTop=1\nOnStayBottom=0\n"},
        TRoundCase{"OnStayBottomMinusOne",
                   QByteArray("[Options]\nTop=10\nLeft=20\nOnStayTop=0\nOnStayBottom=-1\n"),
                   {10, 20, false, true},
                   "[Options]\nTop=10\nLeft=20\nOnStayTop=0\nOnStayBottom=1\n"},
        TRoundCase{"TopZeroX",
                   QByteArray("[Options]\nTop=0x20\nLeft=20\nOnStayTop=0\nOnStayBottom=0\n"),
                   {32, 20, false, false},
                   "[Options]\nTop=32\nLeft=20\nOnStayTop=0\nOnStayBottom=0\n"},
        TRoundCase{"TopDollar",
                   QByteArray("[Options]\nTop=$20\nLeft=20\nOnStayTop=0\nOnStayBottom=0\n"),
                   {32, 20, false, false},
                   "[Options]\nTop=32\nLeft=20\nOnStayTop=0\nOnStayBottom=0\n"},
        TRoundCase{"TopNegative",
                   QByteArray("[Options]\nTop=-40\nLeft=20\nOnStayTop=0\nOnStayBottom=0\n"),
                   {-40, 20, false, false},
                   "[Options]\nTop=-40\nLeft=20\nOnStayTop=0\nOnStayBottom=0\n"},
        TRoundCase{"TopLettersAfterDigits",
                   QByteArray("[Options]\nTop=12abc\nLeft=20\nOnStayTop=0\nOnStayBottom=0\n"),
                   {150, 20, false, false},
                   "[Options]\nTop=150\nLeft=20\nOnStayTop=0\nOnStayBottom=0\n"},
        TRoundCase{"TopEmpty",
                   QByteArray("[Options]\nTop=\nLeft=20\nOnStayTop=0\nOnStayBottom=0\n"),
                   {150, 20, false, false},
                   "[Options]\nTop=150\nLeft=20\nOnStayTop=0\nOnStayBottom=0\n"},
        TRoundCase{"TopMissing",
                   QByteArray("[Options]\nLeft=20\nOnStayTop=0\nOnStayBottom=0\n"),
                   {150, 20, false, false},
                   "[Options]\nLeft=20\nOnStayTop=0\nOnStayBottom=0\nTop=150\n"},
        TRoundCase{"BothMarks",
                   QByteArray("[Options]\nTop=10\nLeft=20\nOnStayTop=1\nOnStayBottom=1\n"),
                   {10, 20, true, true},
                   "[Options]\nTop=10\nLeft=20\nOnStayTop=1\nOnStayBottom=1\n"},
        TRoundCase{"OtherKeysAndSectionsKept",
                   QByteArray("; my settings\n[Window]\nTop=7\n\n[Options]\nTop=10\nColour=red\n"
                              "Left=20\nOnStayTop=0\nOnStayBottom=1\n\n[Tail]\nX=1"),
                   {10, 20, false, true},
                   "; my settings\n[Window]\nTop=7\n\n[Options]\nTop=10\nColour=red\n"
                   "Left=20\nOnStayTop=0\nOnStayBottom=1\n\n[Tail]\nX=1"},
        TRoundCase{"OptionsAfterOtherSection",
                   QByteArray("[Window]\r\nTop=7\r\n"),
                   {150, 300, false, false},
                   "[Window]\r\nTop=7\r\n[Options]\r\nTop=150\r\nLeft=300\r\nOnStayTop=0\r\n"
                   "OnStayBottom=0\r\n"},
        TRoundCase{"CrLfKept",
                   QByteArray("[Options]\r\nTop=10\r\nLeft=20\r\n"),
                   {10, 20, false, false},
                   "[Options]\r\nTop=10\r\nLeft=20\r\nOnStayTop=0\r\nOnStayBottom=0\r\n"},
        TRoundCase{"LoneCrKept",
                   QByteArray("[Options]\rTop=10\rLeft=20\r"),
                   {10, 20, false, false},
                   "[Options]\rTop=10\rLeft=20\rOnStayTop=0\rOnStayBottom=0\r"},
        TRoundCase{"MixedLineEnds",
                   QByteArray("[Options]\r\nTop=10\rLeft=20\nOnStayTop=1"),
                   {10, 20, true, false},
                   "[Options]\r\nTop=10\rLeft=20\nOnStayTop=1\r\nOnStayBottom=0\r\n"},
        TRoundCase{"OrderMarkOnly",
                   QByteArray("\xEF\xBB\xBF"),
                   {150, 300, false, false},
                   "\xEF\xBB\xBF" + FiveLines},
        TRoundCase{"InvalidUtf8AndNulKept",
                   QByteArray("[Caf\xE9]\nA=\0\xFF\n[Options]\nTop=1\n", 28),
                   {1, 300, false, false},
                   QByteArray("[Caf\xE9]\nA=\0\xFF\n[Options]\nTop=1\nLeft=300\nOnStayTop=0\n"
                              "OnStayBottom=0\n",
                              64)},
        TRoundCase{"OrderMarkCaseAndBlanks",
                   QByteArray("\xEF\xBB\xBF[options]\n top = 5 \nLEFT=\"6\"\n"),
                   {5, 6, false, false},
                   "\xEF\xBB\xBF[options]\nTop=5\nLeft=6\nOnStayTop=0\nOnStayBottom=0\n"}),
    TCaseName());

TEST_F(SettingsFile, ExtremeValuesReadBack) {
    const QString path = PathOf("Tidora.ini");
    for (const TSettings& s :
         {TSettings{INT32_MIN, INT32_MAX, true, false},
          TSettings{INT32_MAX, INT32_MIN, false, true}, TSettings{0, -1, true, true}}) {
        WriteSettings(path, s);
        EXPECT_EQ(ReadSettings(path), s);
    }
    EXPECT_EQ(ReadBytes(path), "[Options]\nTop=0\nLeft=-1\nOnStayTop=1\nOnStayBottom=1\n");
}

TEST_F(SettingsFile, EveryCallGoesToTheFile) {
    const QString path = PathOf("Tidora.ini");
    TIniFile ini(path);
    EXPECT_EQ(ini.ReadInteger("Options", "Top", 150), 150);
    WriteBytes(path, "[Options]\nTop=5\n");
    EXPECT_EQ(ini.ReadInteger("Options", "Top", 150), 5);
    ini.WriteInteger("Options", "Left", 6);
    WriteBytes(path, "[Options]\nTop=7\n");
    ini.WriteBool("Options", "OnStayTop", true);
    EXPECT_EQ(ReadBytes(path), "[Options]\nTop=7\nOnStayTop=1\n");
}

// Other parts of the program add their own sections to the same replacement.
TEST_F(SettingsFile, OneBatchWritesSeveralSections) {
    const QString path = PathOf("Tidora.ini");
    WriteBytes(path, "[Tide]\nStation=Old\n");
    TIniBatch batch = SettingsBatch(TSettings{1, 2, false, true});
    batch.WriteString("Tide", "Station", QStringLiteral(" 東京 "));
    batch.WriteInteger("Tide", "Width", 640);
    EXPECT_THROW(batch.WriteString("Tide", "Station", "a\nb"), std::invalid_argument);
    TIniFile ini(path);
    ini.UpdateFile(batch);
    EXPECT_EQ(ReadBytes(path), "[Tide]\nStation=\" 東京 \"\nWidth=640\n[Options]\nTop=1\nLeft=2\n"
                               "OnStayTop=0\nOnStayBottom=1\n");
    EXPECT_EQ(ini.ReadString("Tide", "Station", "none"), QStringLiteral(" 東京 "));
    EXPECT_EQ(ini.ReadString("Tide", "Missing", "none"), "none");
}

// A string reads back whole, however long: nothing is written that reads
// back otherwise. The widget's integers are still read from their first
// 2,047 bytes.
TEST_F(SettingsFile, StringsReadBackWhole) {
    const QString path = PathOf("Tidora.ini");
    TIniFile ini(path);
    for (const qsizetype length : {2047, 2048, 10 * 1024, 512 * 1024}) {
        SCOPED_TRACE(length);
        const QString value = QString(length - 1, u'v') + u'w';
        TIniBatch batch;
        batch.WriteString("Tide", "Station", value);
        ini.UpdateFile(batch);
        EXPECT_EQ(ini.ReadString("Tide", "Station", "none"), value);
    }
    WriteBytes(path, "[Options]\nTop=\"" + QByteArray(2046, ' ') + "42\"\n");
    EXPECT_EQ(ini.ReadInteger("Options", "Top", 7), 4) << "the 2,047 bytes end in its first digit";
}

// --- The replaced file ------------------------------------------------------------

TEST_F(SettingsFile, NewFileFollowsTheUmask) {
    const QString path = PathOf("Tidora.ini");
    const mode_t old = ::umask(027);
    WriteSettings(path, TSettings{});
    ::umask(old);
    EXPECT_EQ(ModeOf(path), 0640u);
    EXPECT_EQ(Entries(Dir.path()), QStringList{"Tidora.ini"});
}

TEST_F(SettingsFile, ReplacementKeepsModeOwnerAndAttributes) {
    const QString path = PathOf("Tidora.ini");
    WriteBytes(path, FullFile);
    SetMode(path, 0604);
    // Where the file system takes user attributes, one must survive.
    const bool attributes = ::setxattr(Local(path).c_str(), "user.tidora", "kept", 4, 0) == 0;
    const bool root = ::geteuid() == 0;
    if (root) {
        ASSERT_EQ(::chown(Local(path).c_str(), 65534, 65534), 0);
    }
    WriteSettings(path, TSettings{1, 2, true, false});
    EXPECT_EQ(ModeOf(path), 0604u);
    if (root) {
        struct stat st {};
        ASSERT_EQ(::stat(Local(path).c_str(), &st), 0);
        EXPECT_EQ(st.st_uid, 65534u);
        EXPECT_EQ(st.st_gid, 65534u);
    }
    if (attributes) {
        char value[16] = {};
        EXPECT_EQ(::getxattr(Local(path).c_str(), "user.tidora", value, sizeof value), 4);
        EXPECT_STREQ(value, "kept");
    }
    EXPECT_EQ(ReadSettings(path), (TSettings{1, 2, true, false}));
    EXPECT_EQ(Entries(Dir.path()), QStringList{"Tidora.ini"});
}

TEST_F(SettingsFile, SymbolicLinkIsFollowed) {
    ASSERT_TRUE(QDir(Dir.path()).mkdir("real"));
    const QString target = PathOf("real/Tidora.ini");
    const QString link = PathOf("Tidora.ini");
    WriteBytes(target, FullFile);
    ASSERT_TRUE(QFile::link(target, link));
    WriteSettings(link, TSettings{1, 2, false, false});
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(ReadBytes(target), "[Options]\nTop=1\nLeft=2\nOnStayTop=0\nOnStayBottom=0\n");
    EXPECT_EQ(Entries(PathOf("real")), QStringList{"Tidora.ini"});
}

// --- Failed writes ------------------------------------------------------------------

class SettingsReadOnlyFile : public SettingsFile, public ::testing::WithParamInterface<mode_t> {};

// No write permission bit means read-only, for root as much as for anyone.
TEST_P(SettingsReadOnlyFile, FailsAndLeavesTheFile) {
    const QString path = PathOf("Tidora.ini");
    WriteBytes(path, FullFile);
    SetMode(path, GetParam());
    try {
        WriteSettings(path, TSettings{1, 2, true, true});
        ADD_FAILURE() << "the write did not fail";
    } catch (const EIniFileException& e) {
        EXPECT_EQ(std::string(e.what()), FailureMessage(path));
    }
    SetMode(path, 0600);
    EXPECT_EQ(ReadBytes(path), FullFile);
    EXPECT_EQ(Entries(Dir.path()), QStringList{"Tidora.ini"});
}

INSTANTIATE_TEST_SUITE_P(Modes, SettingsReadOnlyFile, ::testing::Values(0444, 0555, 0400, 0));

// --- Files that are not used -----------------------------------------------------

// The test folder's entries with what each holds: a link's target, a regular
// file's bytes, or its kind. Nothing is opened but regular files.
std::map<std::string, std::string> Snapshot(const QString& dir) {
    std::map<std::string, std::string> entries;
    for (const QString& name : QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                                   QDir::NoDotAndDotDot)) {
        const std::string path = Local(dir + "/" + name);
        struct stat st {};
        std::string& held = entries[name.toStdString()];
        if (::lstat(path.c_str(), &st) != 0) {
            held = "gone";
        } else if (S_ISLNK(st.st_mode)) {
            held = "link to " + QFile::symLinkTarget(QFile::decodeName(path.c_str())).toStdString();
        } else if (S_ISREG(st.st_mode)) {
            QFile file(QFile::decodeName(path.c_str()));
            held = file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : "unreadable";
        } else {
            held = "kind " + std::to_string(st.st_mode & S_IFMT);
        }
    }
    return entries;
}

QByteArray Utf16(const QString& text, bool bigEndian) {
    QByteArray bytes = bigEndian ? QByteArray("\xFE\xFF") : QByteArray("\xFF\xFE");
    for (const QChar c : text) {
        const char high = static_cast<char>(c.unicode() >> 8);
        const char low = static_cast<char>(c.unicode() & 0xFF);
        bytes.append(bigEndian ? high : low).append(bigEndian ? low : high);
    }
    return bytes;
}

// What a test plants in place of the settings file, in the folder `dir`.
struct TRefusedCase {
    const char* Name;
    std::function<void(const QString& dir, const QString& path)> Plant;
    const char* Reason;     // as the message names it
    bool NeedsRoot = false; // to give a link to another user
};

void PrintTo(const TRefusedCase& c, std::ostream* os) {
    *os << c.Name;
}

class SettingsRefusedFile : public SettingsFile,
                            public ::testing::WithParamInterface<TRefusedCase> {};

// A file that is refused gives the defaults, is reported, and is never
// written: neither it nor anything it leads to changes.
TEST_P(SettingsRefusedFile, IsNeitherReadNorWritten) {
    const TRefusedCase& c = GetParam();
    if (c.NeedsRoot && ::geteuid() != 0) {
        GTEST_SKIP() << "only root can plant a link owned by another user";
    }
    const QString path = PathOf("Tidora.ini");
    c.Plant(Dir.path(), path);
    const auto before = Snapshot(Dir.path());

    EXPECT_EQ(ReadSettings(path), TSettings{});
    const TOutcome<> usable = SettingsUsable(path);
    EXPECT_FALSE(usable);
    EXPECT_EQ(usable.Error(), path + " を使えません (" + QString::fromUtf8(c.Reason) +
                                  ")。既定の設定で始め、このファイルには書き込みません");
    try {
        WriteSettings(path, TSettings{1, 2, true, true});
        ADD_FAILURE() << "the write did not fail";
    } catch (const EIniFileException& e) {
        EXPECT_EQ(std::string(e.what()), FailureMessage(path));
    }
    EXPECT_EQ(Snapshot(Dir.path()), before);
}

void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        ADD_FAILURE() << "cannot write " << path.toStdString();
    }
}

void Link(const QString& target, const QString& link) {
    EXPECT_EQ(::symlink(Local(target).c_str(), Local(link).c_str()), 0);
}

const QByteArray Settings5 = "[Options]\nTop=5\n";

INSTANTIATE_TEST_SUITE_P(
    Kinds, SettingsRefusedFile,
    ::testing::Values(
        TRefusedCase{"Fifo",
                     [](const QString&, const QString& path) {
                         EXPECT_EQ(::mkfifo(Local(path).c_str(), 0644), 0);
                     },
                     "通常のファイルではありません"},
        TRefusedCase{"DeviceThroughOwnLink",
                     [](const QString&, const QString& path) { Link("/dev/zero", path); },
                     "通常のファイルではありません"},
        TRefusedCase{
            "Directory",
            [](const QString& dir, const QString&) { EXPECT_TRUE(QDir(dir).mkdir("Tidora.ini")); },
            "通常のファイルではありません"},
        TRefusedCase{"LinkLoop",
                     [](const QString&, const QString& path) { Link("Tidora.ini", path); },
                     "読み取れません"},
        TRefusedCase{"OverOneMebibyte",
                     [](const QString&, const QString& path) {
                         WriteFile(path,
                                   Settings5 + QByteArray((1 << 20) + 1 - Settings5.size(), '\n'));
                     },
                     "1 MiB を超えています"},
        TRefusedCase{"Utf16LittleEndian",
                     [](const QString&, const QString& path) {
                         WriteFile(path, Utf16("[Options]\r\nTop=5\r\n", false));
                     },
                     "UTF-16 で書かれています"},
        TRefusedCase{"Utf16BigEndian",
                     [](const QString&, const QString& path) {
                         WriteFile(path, Utf16("[Options]\nTop=5\n", true));
                     },
                     "UTF-16 で書かれています"},
        TRefusedCase{"HardLink",
                     [](const QString& dir, const QString& path) {
                         WriteFile(dir + "/other.ini", Settings5);
                         EXPECT_EQ(::link(Local(dir + "/other.ini").c_str(), Local(path).c_str()),
                                   0);
                     },
                     "ほかの名前 (ハードリンク) があります"},
        // Another user's link in a shared folder, to a file of the user.
        TRefusedCase{"AnotherUsersLink",
                     [](const QString& dir, const QString& path) {
                         WriteFile(dir + "/mine.ini", Settings5);
                         Link(dir + "/mine.ini", path);
                         EXPECT_EQ(::lchown(Local(path).c_str(), 65534, 65534), 0);
                     },
                     "ほかのユーザーのシンボリックリンクです", true},
        TRefusedCase{"AnotherUsersLinkFurtherOn",
                     [](const QString& dir, const QString& path) {
                         WriteFile(dir + "/mine.ini", Settings5);
                         Link(dir + "/mine.ini", dir + "/theirs");
                         EXPECT_EQ(::lchown(Local(dir + "/theirs").c_str(), 65534, 65534), 0);
                         Link("theirs", path);
                     },
                     "ほかのユーザーのシンボリックリンクです", true}),
    TCaseName());

// The bound on reading is 1 MiB, and a write never makes a file that the
// next start would refuse.
TEST_F(SettingsFile, OneMebibyteIsReadAndKeptWithin) {
    const QString path = PathOf("Tidora.ini");
    const QByteArray keys = "[Options]\nTop=5\nLeft=6\nOnStayTop=1\nOnStayBottom=0\n";
    const QByteArray full = keys + QByteArray((1 << 20) - keys.size(), '\n');
    WriteBytes(path, full);
    EXPECT_EQ(ReadSettings(path), (TSettings{5, 6, true, false}));
    WriteSettings(path, TSettings{7, 8, false, true});
    EXPECT_EQ(ReadBytes(path).size(), 1 << 20);
    EXPECT_EQ(ReadSettings(path), (TSettings{7, 8, false, true}));
    EXPECT_THROW(WriteSettings(path, TSettings{1000, 8, false, true}), EIniFileException);
    EXPECT_EQ(ReadSettings(path), (TSettings{7, 8, false, true}));
}

// A write killed half-way leaves its temporary file behind; the next write
// removes such files when they are the program's own and no writer holds
// their lock, whatever their times say: far in the past or far in the
// future of any clock. A locked one is being written by a running copy; an
// unlocked one as new as the settings file may be an older, lockless
// version's write in progress. No case reads a clock.
TEST_F(SettingsFile, NextWriteRemovesStaleTemporaryFiles) {
    enum class TTime { AsMade, FarPast, FarFuture };
    struct TEntry {
        const char* Name;
        TTime Time;
        bool Locked;
        bool Foreign;
        bool Removed;
    };
    const TEntry entries[] = {
        {"Tidora.ini.Ab3xY9", TTime::FarPast, false, false, true},
        {"Tidora.ini.Ab3xY8", TTime::FarFuture, false, false, true},
        {".Tidora.ini.123456789.tmp", TTime::FarPast, false, false, true},
        {".Tidora.ini.987654321.tmp", TTime::FarFuture, false, false, true},
        {"Tidora.ini.Ab3xY7", TTime::FarPast, true, false, false},   // a copy writing now
        {"Tidora.ini.Ab3xY6", TTime::FarFuture, true, false, false}, // on a far-off clock
        {"Tidora.ini.Ab3xY0", TTime::AsMade, false, false, false},   // an older copy writing now
        {"Tidora.ini.Zz9zZ9", TTime::FarPast, false, true, false},   // another user's
        {"Tidora.ini.Ab3xY", TTime::FarPast, false, false, false},
        {"Tidora.ini.bak", TTime::FarPast, false, false, false},
        {"Other.ini.Ab3xY9", TTime::FarPast, false, false, false},
        {".Tidora.ini.12a.tmp", TTime::FarPast, false, false, false},
    };
    const bool root = ::geteuid() == 0;
    const QString path = PathOf("Tidora.ini");
    WriteBytes(path, FullFile);
    std::vector<std::unique_ptr<QFile>> writers; // their locks held until the end
    for (const TEntry& e : entries) {
        if (e.Foreign && !root) {
            continue;
        }
        const QString name = PathOf(e.Name);
        WriteBytes(name, "partial");
        if (e.Time != TTime::AsMade) {
            // 2001-09-09 and 2096-10-02, in seconds since 1970.
            const timespec when{e.Time == TTime::FarPast ? 1000000000 : 4000000000, 0};
            const timespec times[2] = {when, when};
            ASSERT_EQ(::utimensat(AT_FDCWD, Local(name).c_str(), times, 0), 0);
        }
        if (e.Locked) {
            writers.push_back(std::make_unique<QFile>(name));
            ASSERT_TRUE(writers.back()->open(QIODevice::ReadWrite));
            ASSERT_EQ(::flock(writers.back()->handle(), LOCK_EX | LOCK_NB), 0);
        }
        if (e.Foreign) {
            ASSERT_EQ(::chown(Local(name).c_str(), 65534, 65534), 0);
        }
    }
    WriteSettings(path, TSettings{});
    for (const TEntry& e : entries) {
        if (!e.Foreign || root) {
            EXPECT_EQ(QFileInfo::exists(PathOf(e.Name)), !e.Removed) << e.Name;
        }
    }

    // Once its writer is gone, the locked file is stale too.
    writers.clear();
    WriteSettings(path, TSettings{});
    EXPECT_FALSE(QFileInfo::exists(PathOf("Tidora.ini.Ab3xY7")));
    EXPECT_FALSE(QFileInfo::exists(PathOf("Tidora.ini.Ab3xY6")));
}

// Child exit codes of the forked cases.
enum : int { ChildThrew = 0, ChildNoThrow = 1, ChildWrongMessage = 2, ChildCannotDrop = 77 };

// Runs `body` in a child process, as user nobody when `asNobody` and the
// test runs as root (root may write anywhere), and returns its exit code:
// ChildCannotDrop when it cannot switch, -1 when the child died.
int RunInChild(bool asNobody, const std::function<int()>& body) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        if (asNobody && ::geteuid() == 0) {
            const passwd* nobody = ::getpwnam("nobody");
            const uid_t uid = nobody ? nobody->pw_uid : 65534;
            const gid_t gid = nobody ? nobody->pw_gid : 65534;
            if (::setgroups(0, nullptr) != 0 || ::setresgid(gid, gid, gid) != 0 ||
                ::setresuid(uid, uid, uid) != 0 || ::geteuid() == 0) {
                ::_exit(ChildCannotDrop);
            }
        }
        ::_exit(body());
    }
    int status = 0;
    if (pid < 0 || ::waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) {
        return -1;
    }
    return WEXITSTATUS(status);
}

// Runs a settings write in a child process and reports how it ended.
int WriteInChild(const QString& path, bool dropPrivileges,
                 const std::function<void()>& prepare = {},
                 const TSettings& settings = TSettings{1, 2, true, true}) {
    return RunInChild(dropPrivileges, [&] {
        if (prepare) {
            prepare();
        }
        try {
            WriteSettings(path, settings);
        } catch (const EIniFileException& e) {
            return e.what() == path.toStdString() + " に書き込めません" ? ChildThrew
                                                                        : ChildWrongMessage;
        }
        return ChildNoThrow;
    });
}

class SettingsUnwritable : public SettingsFile {
protected:
    void SetUp() override {
        SettingsFile::SetUp();
        // The unprivileged child must be able to reach the fixture.
        SetMode(Dir.path(), 0755);
        ASSERT_TRUE(QDir(Dir.path()).mkdir("app"));
        AppDir = PathOf("app");
        Path = AppDir + "/Tidora.ini";
        WriteBytes(Path, FullFile);
    }
    void TearDown() override { SetMode(AppDir, 0755); }

    void ExpectFailureLeavesFile(int childCode) {
        if (childCode == ChildCannotDrop) {
            GTEST_SKIP() << "running as root and cannot switch to user nobody, so a directory or "
                            "file that root may write cannot be tested";
        }
        EXPECT_EQ(childCode, ChildThrew) << "1: no exception, 2: wrong message, -1: child died";
        SetMode(AppDir, 0755);
        SetMode(Path, 0644);
        EXPECT_EQ(ReadBytes(Path), FullFile);
        EXPECT_EQ(Entries(AppDir), QStringList{"Tidora.ini"});
    }

    QString AppDir;
    QString Path;
};

TEST_F(SettingsUnwritable, DirectoryThatCannotBeWritten) {
    SetMode(Path, 0666);
    SetMode(AppDir, 0555);
    ExpectFailureLeavesFile(WriteInChild(Path, true));
}

TEST_F(SettingsUnwritable, MissingFileInDirectoryThatCannotBeWritten) {
    ASSERT_TRUE(QFile::remove(Path));
    SetMode(AppDir, 0555);
    const int code = WriteInChild(Path, true);
    if (code == ChildCannotDrop) {
        GTEST_SKIP() << "running as root and cannot switch to user nobody";
    }
    EXPECT_EQ(code, ChildThrew);
    SetMode(AppDir, 0755);
    EXPECT_EQ(Entries(AppDir), QStringList{});
}

// A file that can be written but not read cannot be rewritten without losing
// its other lines.
TEST_F(SettingsUnwritable, FileThatCannotBeRead) {
    SetMode(AppDir, 0777);
    SetMode(Path, 0222);
    ExpectFailureLeavesFile(WriteInChild(Path, true));
}

// Replacing another user's file would make it the writer's own: only root
// can give it back, so anyone else is refused.
TEST_F(SettingsUnwritable, AnotherUsersFileIsNotTakenOver) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "needs root to make a file of another user";
    }
    SetMode(AppDir, 0777);
    SetMode(Path, 0666);
    ExpectFailureLeavesFile(WriteInChild(Path, true));
}

// The four keys go in one replacement: a write stopped part-way leaves the
// old place, never a new top edge beside an old left edge. The size limit
// lets the file grow by one key's worth, not by two.
TEST_F(SettingsUnwritable, StoppedWriteLeavesNoMixedPlace) {
    const int code = WriteInChild(
        Path, false,
        [] {
            ::signal(SIGXFSZ, SIG_IGN);
            const rlimit limit{57, 57};
            ::setrlimit(RLIMIT_FSIZE, &limit);
        },
        TSettings{1000000, 2000000, false, false});
    EXPECT_EQ(code, ChildThrew);
    EXPECT_EQ(ReadBytes(Path), FullFile);
    EXPECT_EQ(Entries(AppDir), QStringList{"Tidora.ini"});
}

// A disk that fills up half-way through the temporary file: the size limit
// makes the write fail after the temporary file was created.
TEST_F(SettingsUnwritable, WriteThatFailsHalfWay) {
    QByteArray big = "[Options]\nTop=10\n[Padding]\n";
    big.append(QByteArray(64 * 1024, 'p')).append("\n");
    WriteBytes(Path, big);
    const int code = WriteInChild(Path, false, [] {
        ::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{4096, 4096};
        ::setrlimit(RLIMIT_FSIZE, &limit);
    });
    EXPECT_EQ(code, ChildThrew);
    EXPECT_EQ(ReadBytes(Path), big);
    EXPECT_EQ(Entries(AppDir), QStringList{"Tidora.ini"});
}

// --- Location and start position ----------------------------------------------------

TEST(SettingsLocation, BesideTheExecutableUnderAFixedName) {
    int argc = 1;
    char name[] = "some-other-name";
    char* argv[] = {name, nullptr};
    const QCoreApplication app(argc, argv);
    const QString executableDir = QFileInfo(QFile::symLinkTarget("/proc/self/exe")).absolutePath();
    EXPECT_EQ(SettingsFilePath(), executableDir + "/Tidora.ini");
}

struct TLocationCase {
    const char* Name;
    QByteArray Folder; // the executable's folder, in the test's folder
    bool FileThere;
    bool FolderWritable;
    bool Beside; // else in the configuration folder
};

void PrintTo(const TLocationCase& c, std::ostream* os) {
    *os << c.Name;
}

class SettingsPlace : public SettingsFile, public ::testing::WithParamInterface<TLocationCase> {};

// Worked out by user nobody where the test runs as root, who may write any
// folder.
TEST_P(SettingsPlace, BesideTheExecutableOrInTheConfigurationFolder) {
    const TLocationCase& c = GetParam();
    SetMode(Dir.path(), 0755);
    const QByteArray base = QFile::encodeName(Dir.path());
    const QByteArray folder = base + "/" + c.Folder;
    ASSERT_EQ(::mkdir(folder.constData(), 0777), 0);
    ASSERT_EQ(::chmod(folder.constData(), 0777), 0);
    if (c.FileThere) {
        const int fd = ::open((folder + "/Tidora.ini").constData(), O_WRONLY | O_CREAT, 0666);
        ASSERT_GE(fd, 0);
        ::close(fd);
    }
    if (!c.FolderWritable) {
        SetMode(QFile::decodeName(folder), 0555);
    }
    ASSERT_TRUE(QDir(Dir.path()).mkdir("config"));
    SetMode(PathOf("config"), 0777);
    const QString config = PathOf("config/tidora");
    const QString expected =
        c.Beside ? QFile::decodeName(folder) + "/Tidora.ini" : config + "/Tidora.ini";

    // A reader finds the same file without creating the folder; the widget
    // creates it when the file is to be there.
    const int code = RunInChild(true, [&] {
        const QString toRead = SettingsFilePathToReadFor(folder + "/tidora", config);
        if (toRead != expected || QFileInfo::exists(config)) {
            return 1;
        }
        const QString found = SettingsFilePathFor(folder + "/tidora", config);
        return found == expected && QFileInfo(config).isDir() == !c.Beside ? 0 : 1;
    });
    if (code == ChildCannotDrop) {
        GTEST_SKIP() << "running as root and cannot switch to user nobody";
    }
    EXPECT_EQ(code, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Folders, SettingsPlace,
    ::testing::Values(TLocationCase{"WritableFolder", "app", false, true, true},
                      TLocationCase{"FileInUnwritableFolder", "app", true, false, true},
                      TLocationCase{"UnwritableFolder", "app", false, false, false},
                      TLocationCase{"NameNotUtf8", "caf\xE9", false, true, false},
                      TLocationCase{"NameNotUtf8WithFile", "caf\xE9", true, true, false}),
    TCaseName());

// An installed widget keeps its settings in the user's folder even when root,
// who may write the system's program folders, runs it: removing the package
// must not leave a Tidora.ini beside the executable.
TEST_F(SettingsFile, NeverInTheSystemsProgramFolders) {
    const QString config = PathOf("config/tidora");
    // The commands installed beside the widget find its file there too.
    const QByteArray executables[] = {"/usr/bin/tidora", "/usr/local/bin/tidora", "/bin/tidora",
                                      "/opt/tidora/tidora", "/usr/bin/tidora-tides"};
    for (const QByteArray& executable : executables) {
        EXPECT_EQ(SettingsFilePathToReadFor(executable, config).toStdString(),
                  (config + "/Tidora.ini").toStdString())
            << executable.constData();
    }
    EXPECT_FALSE(QFileInfo::exists(config)) << "made for a reader";
    for (const QByteArray& executable : executables) {
        EXPECT_EQ(SettingsFilePathFor(executable, config).toStdString(),
                  (config + "/Tidora.ini").toStdString())
            << executable.constData();
    }
}

struct TStartCase {
    const char* Name;
    QPoint Saved;
    QList<QRect> Screens;
    QPoint Expected;
};

void PrintTo(const TStartCase& c, std::ostream* os) {
    *os << c.Name;
}

class StartPlace : public ::testing::TestWithParam<TStartCase> {};

TEST_P(StartPlace, SavedPlaceMovedWhollyOntoItsScreen) {
    const TStartCase& c = GetParam();
    TSettings s;
    s.Left = c.Saved.x();
    s.Top = c.Saved.y();
    EXPECT_EQ(StartPosition(s, QSize(289, 199), c.Screens), c.Expected);
}

const QList<QRect> OneScreen{QRect(0, 0, 1920, 1080)};
const QList<QRect> TwoScreens{QRect(0, 0, 1920, 1080), QRect(1920, -200, 1280, 1024)};
// A 1600 x 1000 screen at scale factor 2, in the window's pixels.
const QList<QRect> HalfScale{QRect(0, 0, 800, 500)};
const QList<QRect> Tiny{QRect(0, 0, 200, 150)};
const QPoint DefaultPlace(300, 150);

INSTANTIATE_TEST_SUITE_P(
    Screens, StartPlace,
    ::testing::Values(TStartCase{"Inside", {10, 20}, OneScreen, {10, 20}},
                      TStartCase{"OnePixelLeft", {-288, 0}, OneScreen, {0, 0}},
                      TStartCase{"JustOffLeft", {-289, 0}, OneScreen, DefaultPlace},
                      TStartCase{"OnePixelTop", {0, -198}, OneScreen, {0, 0}},
                      TStartCase{"JustOffTop", {0, -199}, OneScreen, DefaultPlace},
                      TStartCase{"OnePixelBottomRight", {1919, 1079}, OneScreen, {1631, 881}},
                      TStartCase{"JustOffRight", {1920, 0}, OneScreen, DefaultPlace},
                      TStartCase{"JustOffBottom", {0, 1080}, OneScreen, DefaultPlace},
                      TStartCase{"SecondScreen", {2500, -150}, TwoScreens, {2500, -150}},
                      TStartCase{"MostlyOnTheSecondScreen", {1800, 600}, TwoScreens, {1920, 600}},
                      TStartCase{"MostlyOnTheFirstScreen", {1700, 600}, TwoScreens, {1631, 600}},
                      TStartCase{"GapBetweenScreens", {2000, 900}, TwoScreens, DefaultPlace},
                      TStartCase{"SavedAtScaleOne", {1239, 820}, HalfScale, DefaultPlace},
                      TStartCase{"PartlyOnAtScaleTwo", {700, 400}, HalfScale, {511, 301}},
                      TStartCase{"ScreenSmallerThanTheWindow", {10, 10}, Tiny, {0, 0}},
                      TStartCase{"DefaultPlaceOffATinyScreen", {5000, 5000}, Tiny, {0, 0}},
                      TStartCase{"LargestCorner", {INT_MAX, INT_MAX}, OneScreen, DefaultPlace},
                      TStartCase{"SmallestCorner", {INT_MIN, INT_MIN}, OneScreen, DefaultPlace},
                      TStartCase{"NoScreens", {10, 20}, {}, DefaultPlace}),
    TCaseName());

} // namespace
