#include "SaveFailureBox.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

#include "Application.h"

TSaveFailureChoice AskAfterFailedSave(const std::exception& error, QWidget* parent) {
    QMessageBox box(QMessageBox::Critical, QString::fromUtf8(ApplicationTitle),
                    WithFullStop(QString::fromUtf8(error.what())),
                    QMessageBox::Retry | QMessageBox::Discard | QMessageBox::Cancel, parent);
    box.setObjectName(QStringLiteral("SaveFailureBox"));
    box.button(QMessageBox::Retry)
        ->setText(QCoreApplication::translate("SaveFailureBox", "再試行"));
    box.button(QMessageBox::Discard)
        ->setText(QCoreApplication::translate("SaveFailureBox", "保存せずに終了"));
    box.button(QMessageBox::Cancel)
        ->setText(QCoreApplication::translate("SaveFailureBox", "キャンセル"));
    box.setDefaultButton(QMessageBox::Retry);
    box.setEscapeButton(QMessageBox::Cancel);
    box.exec();
    if (box.clickedButton() == box.button(QMessageBox::Retry)) {
        return TSaveFailureChoice::Retry;
    }
    if (box.clickedButton() == box.button(QMessageBox::Discard)) {
        return TSaveFailureChoice::QuitWithoutSaving;
    }
    return TSaveFailureChoice::Stay;
}
