// A filter of the messages of every window of the program, installed for as
// long as it lives: how the Win32 side hears the messages that Qt turns into
// no event of its own (the end of the session, the wake from sleep).
#pragma once

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>

class TMessageWatch : public QAbstractNativeEventFilter {
public:
    TMessageWatch() { QCoreApplication::instance()->installNativeEventFilter(this); }

    ~TMessageWatch() override {
        if (QCoreApplication* application = QCoreApplication::instance()) {
            application->removeNativeEventFilter(this);
        }
    }

    TMessageWatch(const TMessageWatch&) = delete;
    TMessageWatch& operator=(const TMessageWatch&) = delete;
};
