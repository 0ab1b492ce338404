#include "Application.h"

#include <QIcon>
#include <QMessageBox>
#include <QWidget>

#include <cstdio>

#include "tidora_version.h"
#include "window_fonts.h"

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName(QStringLiteral("tidora"));
    setApplicationDisplayName(QString::fromUtf8(ApplicationTitle));
    setApplicationVersion(QString::fromUtf8(VersionText));
    setDesktopFileName(QStringLiteral("tidora"));
    QIcon icon;
    icon.addFile(QStringLiteral(":/icon/tidora-32.png"), QSize(32, 32));
    icon.addFile(QStringLiteral(":/icon/tidora-256.png"), QSize(256, 256));
    setWindowIcon(icon);
    if (!RegisterFontSubstitutes()) {
        std::fprintf(stderr,
                     "tidora: no installed font has Japanese characters; install the Debian "
                     "package %s\n",
                     JapaneseFontPackage);
    }
}

bool TApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        ShowException(error);
        return false;
    }
}

void PreferX11OnWayland() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") &&
        !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
        !qEnvironmentVariableIsEmpty("DISPLAY")) {
        qputenv("QT_QPA_PLATFORM", "xcb");
    }
}

QString WithFullStop(const QString& message) {
    if (!message.isEmpty() && message.back() > u'.') {
        return message + u'.';
    }
    return message;
}

void ShowException(const std::exception& error) {
    QMessageBox box(QMessageBox::Critical, QString::fromUtf8(ApplicationTitle),
                    WithFullStop(QString::fromUtf8(error.what())), QMessageBox::Ok,
                    QApplication::activeWindow());
    box.exec();
}
