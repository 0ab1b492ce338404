// A main window for tests: starts with the layering marks it is given, and
// its settings step on close can be made to fail.
#pragma once

#include <stdexcept>

#include <QTest>

#include "Tidora_u.h"

class TTestForm : public TForm1 {
public:
    TTestForm(bool onStayTop = false, bool onStayBottom = false)
        : OnStayTop(onStayTop), OnStayBottom(onStayBottom) {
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
    bool OnStayTop;
    bool OnStayBottom;
};
