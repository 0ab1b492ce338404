#include "AboutPanel.h"

#include <array>

#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QShortcut>
#include <QToolButton>

#include "Controls.h"
#include "FormLayout.h"
#include "colors.h"
#include "tidora_version.h"
#include "window_fonts.h"

namespace {

constexpr std::array<TPlace, 9> AboutPanelLayout{{
    {"Panel1", {24, 56, 241, 121}, false},
    {"Label1", {8, 8, 225, 25}, false},
    {"Label2", {8, 33, 225, 16}, false},
    {"Label5", {8, 49, 225, 11}, false},
    {"Label4", {7, 68, 165, 12}, true},
    {"Bevel1", {7, 85, 169, 10}, false},
    {"SpeedButton1", {184, 80, 49, 22}, false},
    {"Label3", {7, 91, 56, 12}, true},
    {"Edit1", {8, 104, 230, 16}, false},
}};

} // namespace

TPanel* CreateAboutPanel(QWidget& form, const std::function<void()>& close) {
    auto* panel = new TPanel(&form);
    panel->setObjectName(QStringLiteral("Panel1"));
    SetColors(panel, clBlack, clWhite);
    panel->hide();
    // Esc and Enter close the panel as its button does; the keys act only
    // while the panel is shown.
    auto* closeKeys = new QShortcut(panel);
    closeKeys->setKeys(
        {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
    QObject::connect(closeKeys, &QShortcut::activated, &form, close);

    MakeLabel(panel, "Label1", QStringLiteral("タイドラ計算プログラム"),
              Qt::AlignHCenter | Qt::AlignBottom, clNavy);
    MakeLabel(panel, "Label2", QStringLiteral("潮を読んで、海へ出よう"),
              Qt::AlignHCenter | Qt::AlignTop, clNavy);
    QLabel* version =
        MakeLabel(panel, "Label5", QStringLiteral("Version ") + QString::fromUtf8(VersionText),
                  Qt::AlignRight | Qt::AlignTop, clNavy);
    version->setFont(WindowFont(SerifFace, 11, false));
    QLabel* copyright = MakeLabel(panel, "Label4", QStringLiteral("© 2026 Tidora contributors"),
                                  Qt::AlignLeft | Qt::AlignTop, clBlack);
    copyright->setFont(WindowFont(SerifFace, 12, false));
    SetColors(copyright, clBlack, clYellow);

    auto* bevel = new TBevel(panel);
    bevel->setObjectName(QStringLiteral("Bevel1"));

    auto* button = new QToolButton(panel);
    button->setObjectName(QStringLiteral("SpeedButton1"));
    button->setText(QStringLiteral("了解"));
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setFont(WindowFont(MinchoFace, 13, false));
    SetColors(button, clBlack, clWhite);
    button->setAutoFillBackground(false);
    QObject::connect(button, &QToolButton::clicked, &form, close);

    QLabel* homePage = MakeLabel(panel, "Label3", QStringLiteral("HomePage:"),
                                 Qt::AlignLeft | Qt::AlignTop, clBlack);
    homePage->setFont(WindowFont(SerifFace, 12, false));
    SetColors(homePage, clBlack, clAqua);

    auto* address = new QLineEdit(QStringLiteral(TIDORA_HOMEPAGE), panel);
    address->setObjectName(QStringLiteral("Edit1"));
    address->setReadOnly(true);
    address->setFrame(false);
    // The address is there to be selected with the mouse and copied; Tab
    // passes it by.
    address->setFocusPolicy(Qt::ClickFocus);
    address->setTextMargins(0, 0, 0, 0);
    address->setFont(WindowFont(SerifFace, 12, false));
    SetColors(address, clBlack, clAqua);
    PlaceControls(form, AboutPanelLayout);
    return panel;
}
