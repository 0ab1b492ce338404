// The application object: title, icon, font substitutes, and the error box
// for exceptions that escape an event handler.
#pragma once

#include <exception>

#include <QApplication>
#include <QString>

// The application's title, shown in the error box and the task bar.
inline constexpr const char* ApplicationTitle = "タイドラ計算";

class TApplication : public QApplication {
    Q_OBJECT

public:
    TApplication(int& argc, char** argv);

    // Delivers every event; an exception escaping a handler is shown in the
    // error box and the program goes on.
    bool notify(QObject* receiver, QEvent* event) override;
};

// The message as the error box shows it: a full stop is added when the last
// character sorts after ".".
QString WithFullStop(const QString& message);

// Shows the error box: the exception's message with its full stop, captioned
// with the application title, an error icon and one OK button.
void ShowException(const std::exception& error);
