#include "Controls.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPalette>

TPanel::TPanel(QWidget* parent) : QFrame(parent) {
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(1);
}

void TPanel::mousePressEvent(QMouseEvent* event) {
    event->accept();
}

void TPanel::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
}

void TPanel::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
}

void TPanel::mouseDoubleClickEvent(QMouseEvent* event) {
    event->accept();
}

TBevel::TBevel(QWidget* parent) : QWidget(parent) {}

void TBevel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(QRect(0, 0, width(), 1), palette().color(QPalette::Dark));
    p.fillRect(QRect(0, 1, width(), 1), palette().color(QPalette::Light));
}
