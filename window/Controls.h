// Small controls of the about panel that Qt has no exact match for.
#pragma once

#include <QFrame>
#include <QWidget>

class QMouseEvent;
class QPaintEvent;

// A panel with a one-pixel raised bevel. It is a window of its own for the
// mouse: presses on it or on its labels never reach the form, so they do not
// move the window; right clicks are passed on to the form's context menu.
class TPanel : public QFrame {
    Q_OBJECT

public:
    explicit TPanel(QWidget* parent);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};

// An etched line along the top edge of its box: a shadow line above a
// highlight line.
class TBevel : public QWidget {
    Q_OBJECT

public:
    explicit TBevel(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};
