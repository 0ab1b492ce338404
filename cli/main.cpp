// tidora-table: the tide days of a date range as a text table, CSV or JSON.
// Exit status: 0 done, 1 the output could not be written, 2 bad arguments.
#include <QCoreApplication>
#include <QString>

#include <cstdio>

#include "console.h"
#include "language_settings.h"
#include "system_zone.h"
#include "tidora_table.h"

namespace {

// A line on stderr: "tidora-table: <message>".
void Report(const QString& message) {
    WriteText(stderr, (QStringLiteral("tidora-table: ") + message + u'\n').toUtf8().toStdString());
}

} // namespace

int main(int argc, char* argv[]) {
    PrepareConsoleOutput();
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tidora-table"));
    // The widget's choice, else Japanese when the system's UI languages put
    // it first, English otherwise.
    UseSavedLanguage();

    const TTableCommand command =
        ParseTableCommand(QCoreApplication::arguments(), QDate::currentDate());
    switch (command.Action) {
    case TTableCommand::TAction::Fail:
        WriteText(stderr, (command.Text + u'\n').toUtf8().toStdString());
        return 2;
    case TTableCommand::TAction::Help:
        if (!WriteText(stdout, command.Text.toUtf8().toStdString()) || std::fflush(stdout) != 0) {
            Report(QCoreApplication::translate("TidoraTable", "cannot write the help"));
            return 1;
        }
        return 0;
    case TTableCommand::TAction::Run:
        break;
    }

    // After the command line, whose check of the local zone wants TZ as the
    // user set it.
    PinLocalTimeZone();
    const bool written =
        WriteTable(command.Request, [](std::string_view text) { return WriteText(stdout, text); });
    if (!written || std::fflush(stdout) != 0) {
        Report(QCoreApplication::translate("TidoraTable", "cannot write the table"));
        return 1;
    }
    return 0;
}
