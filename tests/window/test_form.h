// Main windows for tests, and a catcher for the error box.
#pragma once

#include <stdexcept>

#include <QApplication>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "Tidora_u.h"

// A main window that starts at the default place with the layering marks it
// is given; its settings step on close writes nothing and can be made to fail.
class TTestForm : public TForm1 {
public:
    TTestForm(bool onStayTop = false, bool onStayBottom = false)
        : OnStayTop(onStayTop), OnStayBottom(onStayBottom) {
        IniPath = Scratch.filePath(QStringLiteral("Tidora.ini"));
        FormCreate(this);
    }

    bool FailSave = false;
    int Saves = 0;

protected:
    void LoadSettings() override {
        TForm1::LoadSettings();
        PMfrt->setChecked(OnStayTop);
        PMbck->setChecked(OnStayBottom);
    }
    void SaveSettings() override {
        if (FailSave) {
            throw std::runtime_error("/opt/tidora/Tidora.ini に書き込めません");
        }
        ++Saves;
    }

private:
    QTemporaryDir Scratch;
    bool OnStayTop;
    bool OnStayBottom;
};

// A main window that reads and writes the settings file it is given.
class TFileForm : public TForm1 {
public:
    explicit TFileForm(const QString& iniPath) {
        IniPath = iniPath;
        FormCreate(this);
    }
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
