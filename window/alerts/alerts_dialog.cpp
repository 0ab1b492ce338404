/*
 * Lets the user view and edit the alerts held by the scheduler. The dialog keeps no copy of them:
 * each button changes the scheduler, and the list is then filled again from it. The controls are
 * made without texts, which are set in one place, so that a change of language can set them again.
 */
#include "alerts_dialog.h"

#include <QAction>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "alert_scheduler.h"
#include "alert_text.h"
#include "language.h"

namespace {

// The order of the entries in the Kind box. Each entry carries its kind as data, so reordering
// them does not change what gets set.
constexpr TAlertKind Kinds[] = {TAlertKind::HighWater, TAlertKind::LowWater,
                                TAlertKind::MorningMazume, TAlertKind::EveningMazume};

} // namespace

TAlertsDialog::TAlertsDialog(TAlertScheduler& scheduler, QWidget* parent)
    : QDialog(parent), Scheduler(scheduler) {
    setObjectName(QStringLiteral("AlertsDialog"));
    auto* layout = new QVBoxLayout(this);

    List = new QListWidget(this);
    List->setObjectName(QStringLiteral("AlertsList"));
    layout->addWidget(List);

    auto* add = new QHBoxLayout;
    Kind = new QComboBox(this);
    Kind->setObjectName(QStringLiteral("AlertKind"));
    for (const TAlertKind kind : Kinds) {
        Kind->addItem(QString(), int(kind));
    }
    Lead = new QComboBox(this);
    Lead->setObjectName(QStringLiteral("AlertLead"));
    for (const int minutes : AlertLeadChoices) {
        Lead->addItem(QString(), minutes);
    }
    Lead->setCurrentIndex(1);
    Scope = new QComboBox(this);
    Scope->setObjectName(QStringLiteral("AlertScope"));
    Scope->addItem(QString(), int(TAlertScope::Shown));
    Scope->addItem(QString(), int(TAlertScope::Favourites));
    Set = new QPushButton(this);
    Set->setObjectName(QStringLiteral("AlertAdd"));
    add->addWidget(Kind);
    add->addWidget(Lead);
    add->addWidget(Scope);
    add->addWidget(Set);
    layout->addLayout(add);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    Remove = buttons->addButton(QString(), QDialogButtonBox::ActionRole);
    Remove->setObjectName(QStringLiteral("AlertRemove"));
    RemoveAll = buttons->addButton(QString(), QDialogButtonBox::ActionRole);
    RemoveAll->setObjectName(QStringLiteral("AlertRemoveAll"));
    Caution = new QLabel(this);
    layout->addWidget(Caution);
    layout->addWidget(buttons);
    // Needs every control above to exist, since it writes to them all, Caution included.
    ShowTexts();

    connect(Set, &QPushButton::clicked, this, [this] {
        Scheduler.Add(TAlertKind(Kind->currentData().toInt()), Lead->currentData().toInt(),
                      TAlertScope(Scope->currentData().toInt()));
        Fill();
    });
    connect(Remove, &QPushButton::clicked, this, [this] {
        const int row = List->currentRow();
        // The row is -1 when nothing is selected. Rows match indexes in the scheduler's alerts
        // because Fill lists them in that order.
        if (row >= 0 && std::size_t(row) < Scheduler.Alerts().size()) {
            Scheduler.Remove(Scheduler.Alerts()[std::size_t(row)]);
            Fill();
        }
    });
    connect(RemoveAll, &QPushButton::clicked, this, [this] {
        Scheduler.Clear();
        Fill();
    });
    // The Close button has the reject role, so pressing it arrives here.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    Fill();
}

void TAlertsDialog::ShowTexts() {
    setWindowTitle(tr("通知"));
    for (int i = 0; i < Kind->count(); ++i) {
        Kind->setItemText(i, AlertKindName(TAlertKind(Kind->itemData(i).toInt())));
    }
    for (int i = 0; i < Lead->count(); ++i) {
        // Built from the stored minutes, so an entry holding 30 reads "30分前" in the source
        // language.
        Lead->setItemText(i, tr("%1分前").arg(Lead->itemData(i).toInt()));
    }
    Scope->setItemText(0, tr("表示中の港"));
    Scope->setItemText(1, tr("お気に入りの各港"));
    Set->setText(tr("追加"));
    Remove->setText(tr("解除"));
    RemoveAll->setText(tr("すべて解除"));
    Caution->setText(tr("予測値による通知です。航海には使えません。"));
}

void TAlertsDialog::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        ShowTexts();
        // Fill selects the last row, so the user's row is kept and put back.
        const int row = List->currentRow();
        Fill();
        List->setCurrentRow(row);
    }
    QDialog::changeEvent(event);
}

void TAlertsDialog::Fill() {
    List->clear();
    for (const TAlert& alert : Scheduler.Alerts()) {
        List->addItem(AlertLabel(alert));
    }
    // Selects the last entry; with no alerts this is 0 - 1 = -1, which means no selection, and
    // both buttons are disabled.
    List->setCurrentRow(List->count() - 1);
    Remove->setEnabled(List->count() > 0);
    RemoveAll->setEnabled(List->count() > 0);
}

// The action belongs to the window and holds a reference to the scheduler, which must therefore
// still exist whenever the action is triggered.
QAction* AddAlertsAction(QWidget& window, TAlertScheduler& scheduler) {
    auto* action = new QAction(&window);
    action->setObjectName(QStringLiteral("TideAlertsAction"));
    const auto showText = [action] { action->setText(QObject::tr("通知…")); };
    showText();
    FollowLanguage(window, showText);
    QObject::connect(action, &QAction::triggered, &window, [&window, &scheduler] {
        auto* dialog = new TAlertsDialog(scheduler, &window);
        // A new dialog is made at each trigger and deletes itself when closed; open() returns at
        // once, so it cannot live on the stack.
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->open();
    });
    window.addAction(action);
    return action;
}
