// Main windows for tests, and a catcher for the error box.
#pragma once

#include <stdexcept>

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QByteArray>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "Controls.h"
#include "MonthCalendar.h"
#include "Tidora_u.h"

// The whole content of a file; empty when it cannot be read.
inline QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline void WriteAll(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// The window's control or menu item of this object name; null while it is
// not made (the context menu and the about panel are made on first use).
template <class T = QWidget> T* Named(const TForm1& form, const char* name) {
    return form.findChild<T*>(QString::fromUtf8(name));
}

// The same, once the context menu and the about panel are made.
template <class T = QWidget> T* Made(TForm1& form, const char* name) {
    return Named<T>(form.Built(), name);
}

inline TMonthCalendar* Calendar(const TForm1& form) {
    return Named<TMonthCalendar>(form, "MonthCalendar1");
}

// A settings file in a scratch folder holding only the two layering marks,
// made before the window that reads it.
class TScratchSettings {
public:
    TScratchSettings(bool onStayTop, bool onStayBottom)
        : Initial(QByteArray("[Options]\nOnStayTop=") + (onStayTop ? "1" : "0") +
                  "\nOnStayBottom=" + (onStayBottom ? "1" : "0") + "\n") {
        QFile file(Path);
        if (!file.open(QIODevice::WriteOnly) || file.write(Initial) != Initial.size()) {
            throw std::runtime_error("cannot write the scratch settings file");
        }
    }

protected:
    QTemporaryDir Dir;
    const QString Path = Dir.filePath(QStringLiteral("Tidora.ini"));
    const QByteArray Initial;
};

// A main window that starts at the default place with the layering marks it
// is given, from a settings file of its own.
class TTestForm : private TScratchSettings, public TForm1 {
public:
    TTestForm(bool onStayTop = false, bool onStayBottom = false)
        : TScratchSettings(onStayTop, onStayBottom), TForm1(Path) {
        FormCreate(this);
    }

    const QString& SettingsPath() const { return Path; }

    // Whether a close has written the settings file.
    bool SettingsWritten() const {
        QFile file(Path);
        return !file.open(QIODevice::ReadOnly) || file.readAll() != Initial;
    }

    // A settings file without write permission refuses every close, for root
    // as well.
    void SetSettingsReadOnly(bool readOnly) {
        QFile::setPermissions(Path,
                              readOnly ? QFile::ReadOwner : QFile::ReadOwner | QFile::WriteOwner);
    }
};

// A main window that reads and writes the settings file it is given.
class TFileForm : public TForm1 {
public:
    explicit TFileForm(const QString& iniPath) : TForm1(iniPath) { FormCreate(this); }
};

// Closes the error box that the next event loop shows, keeping its texts.
struct TErrorBox {
    QString Title;
    QString Text;
    QMessageBox::Icon Icon = QMessageBox::NoIcon;
    bool Shown = false;

    void CloseWhenShown() {
        QTimer::singleShot(0, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr) {
                CloseWhenShown();
                return;
            }
            Shown = true;
            Title = box->windowTitle();
            Text = box->text();
            Icon = box->icon();
            box->accept();
        });
    }
};
