#include "Application.h"

#include <QCalendarWidget>
#include <QIcon>
#include <QMessageBox>
#include <QPixmap>
#include <QProxyStyle>
#include <QWidget>

#include <cstdio>

#include "png_picture.h"
#include "tidora_version.h"
#include "window_fonts.h"

namespace {

// The application's style, with one change: no icons for the month arrows of
// a calendar, which the window draws as arrow types. The style would look
// them up in the system's icon theme and decode its own pictures at start.
class TApplicationStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option,
                       const QWidget* widget) const override {
        if ((icon == SP_ArrowLeft || icon == SP_ArrowRight) &&
            qobject_cast<const QCalendarWidget*>(widget) != nullptr) {
            return {};
        }
        return QProxyStyle::standardIcon(icon, option, widget);
    }
};

} // namespace

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName(QStringLiteral("tidora"));
    // No application display name: the window system would append it to
    // every window's title ("潮位 — Kagoshima — タイドラ計算"). The error box
    // takes the application title itself.
    setApplicationVersion(QString::fromUtf8(VersionText));
    setDesktopFileName(QStringLiteral("tidora"));
    setStyle(new TApplicationStyle(style()->name()));
    // The 32-pixel icon only: the window system would get every size set
    // here, decoded at start. Desktops take larger ones from the installed
    // icon theme.
    setWindowIcon(
        QIcon(QPixmap::fromImage(ReadPngPicture(QStringLiteral(":/icon/tidora-32.png")))));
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
