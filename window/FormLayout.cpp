#include "FormLayout.h"

#include <QLabel>
#include <QPalette>
#include <QWidget>

void PlaceControls(const QWidget& owner, std::span<const TPlace> places) {
    for (const TPlace& place : places) {
        auto* control = owner.findChild<QWidget*>(
            QString::fromUtf8(place.Name.data(), static_cast<qsizetype>(place.Name.size())));
        control->setGeometry(place.Box);
        if (place.SizedToText) {
            control->adjustSize();
        }
    }
}

void SetColors(QWidget* widget, const QColor& back, const QColor& text) {
    QPalette pal = widget->palette();
    pal.setColor(QPalette::Window, back);
    pal.setColor(QPalette::Base, back);
    pal.setColor(QPalette::Button, back);
    pal.setColor(QPalette::WindowText, text);
    pal.setColor(QPalette::Text, text);
    pal.setColor(QPalette::ButtonText, text);
    widget->setPalette(pal);
    widget->setAutoFillBackground(true);
}

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& caption,
                  Qt::Alignment alignment, const QColor& back) {
    auto* label = new QLabel(caption, parent);
    label->setObjectName(QString::fromUtf8(name));
    label->setAlignment(alignment);
    SetColors(label, back, label->palette().color(QPalette::WindowText));
    return label;
}
