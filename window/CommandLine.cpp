#include "CommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

#include "language_settings.h"
#include "tidora_version.h"

namespace {

// The description --help gives, in the language of the installed
// translators; the man page tidora(1) is made from the English help text.
QString Description() {
    return QCoreApplication::translate(
        "CommandLine",
        "潮に合わせて予定を立てる人のための小さなデスクトップウィジェットです。月のカレンダーで\n"
        "選んだ日の月齢、旧暦の日、その日の潮名 (大潮, 中潮, 小潮, 長潮, 若潮) "
        "と月の形を示します。\n"
        "メニュー (右クリック) からは、選んだ港のその日の潮位曲線、満潮と干潮、日の出と日の入を\n"
        "示す潮位ウィンドウを開き、ウィジェットをほかのウィンドウの手前か背後に置き、バージョンを\n"
        "示し、終了します。黒い面をドラッグすると動き、ダブルクリックで終了します。\n"
        "\n"
        "--help と --version のほかの引数は無視します。");
}

} // namespace

std::optional<int> AnswerCommandLine(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments.append(QString::fromLocal8Bit(argv[i]));
    }
    QCommandLineParser parser;
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    // Unknown options make parse() fail but are ignored, as the widget has
    // always ignored its arguments; the known ones are still read.
    parser.parse(arguments);
    const bool helpAsked = parser.isSet(help) || parser.isSet(QStringLiteral("help-all"));
    if (!helpAsked && !parser.isSet(version)) {
        return std::nullopt;
    }
    // The help text names the program as the application object has it, and
    // speaks the language chosen in the menu, else the system's, as the
    // commands' help does.
    const QCoreApplication application(argc, argv);
    UseSavedLanguage();
    parser.setApplicationDescription(Description());
    const QString text = helpAsked
                             ? parser.helpText()
                             : QStringLiteral("tidora %1\n").arg(QLatin1StringView(FullVersion));
    std::fputs(text.toLocal8Bit().constData(), stdout);
    return std::fflush(stdout) == 0 ? 0 : 1;
}
