// Tidora: the moon's age, the lunar day and the tide name for a date picked in
// a month calendar. --help and --version print their text; other command-line
// arguments are ignored; the exit code is 0.
#include <cstdio>
#include <exception>

#include "Application.h"
#include "CommandLine.h"
#include "SessionEnd.h"
#include "Tidora_u.h"
#include "language_settings.h"
#include "local_noon.h"
#include "platform.h"
#include "settings.h"

int main(int argc, char* argv[]) {
    if (const std::optional<int> status = AnswerCommandLine(argc, argv)) {
        return *status;
    }
    if (const TOutcome<> local = UseUtcForProblemZone(); !local) {
        std::fprintf(stderr, "tidora: %s; the dates are counted in UTC\n",
                     qPrintable(local.Error()));
    }
    ChooseWindowSystem();
    TApplication application(argc, argv);
    try {
        const QString settingsPath = SettingsFilePath();
        // The language chosen in the menu, else the system's.
        UseChosenLanguage(ReadLanguageChoice(settingsPath).value_or(TLanguageChoice::Auto));
        TForm1 form(settingsPath);
        // The end of the session (logout, SIGTERM or SIGHUP; WM_ENDSESSION on
        // Windows) closes the window as the menu does.
        TSessionEnd session;
        QObject::connect(&session, &TSessionEnd::Ended, &form, &TForm1::EndSession);
        form.FormCreate(&form);
        // A session that ended during the start-up box has closed the window
        // already, before there was a loop to end.
        if (form.isVisible()) {
            TApplication::exec();
        }
    } catch (const std::exception& error) {
        ShowException(error);
    }
    return 0;
}
