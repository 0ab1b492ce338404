// The tide window's alerts: a dialog that lists the alerts set, sets one
// (the event, how long before it, the harbour on show or each favourite)
// and clears one or all.
#pragma once

#include <QDialog>

class QAction;
class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class TAlertScheduler;

class TAlertsDialog : public QDialog {
    Q_OBJECT

public:
    TAlertsDialog(TAlertScheduler& scheduler, QWidget* parent = nullptr);

protected:
    // A change of language sets the texts again; the choices made stay.
    void changeEvent(QEvent* event) override;

private:
    void Fill();
    void ShowTexts();

    TAlertScheduler& Scheduler;
    QListWidget* List = nullptr;
    QComboBox* Kind = nullptr;
    QComboBox* Lead = nullptr;
    QComboBox* Scope = nullptr;
    QPushButton* Set = nullptr;
    QPushButton* Remove = nullptr;
    QPushButton* RemoveAll = nullptr;
    QLabel* Caution = nullptr;
};

// Adds "通知…" to the window's menu; it opens the dialog.
QAction* AddAlertsAction(QWidget& window, TAlertScheduler& scheduler);
