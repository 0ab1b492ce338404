// The yardstick of the start-up benchmark (bench/run-startup.sh): a bare
// frameless Qt window of the widget's size and place, filled with one colour.
#include <QApplication>
#include <QPalette>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget window(nullptr, Qt::Window | Qt::FramelessWindowHint);
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, QColor(0, 128, 128));
    window.setPalette(palette);
    window.setAutoFillBackground(true);
    window.setFixedSize(289, 199);
    window.move(300, 150);
    window.show();
    return QApplication::exec();
}
