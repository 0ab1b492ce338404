#include "alerts_dialog.h"

#include <QAction>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "alert_scheduler.h"
#include "alert_text.h"

namespace {

constexpr TAlertKind Kinds[] = {TAlertKind::HighWater, TAlertKind::LowWater,
                                TAlertKind::MorningMazume, TAlertKind::EveningMazume};

} // namespace

TAlertsDialog::TAlertsDialog(TAlertScheduler& scheduler, QWidget* parent)
    : QDialog(parent), Scheduler(scheduler) {
    setObjectName(QStringLiteral("AlertsDialog"));
    setWindowTitle(tr("通知"));
    auto* layout = new QVBoxLayout(this);

    List = new QListWidget(this);
    List->setObjectName(QStringLiteral("AlertsList"));
    layout->addWidget(List);

    auto* add = new QHBoxLayout;
    Kind = new QComboBox(this);
    Kind->setObjectName(QStringLiteral("AlertKind"));
    for (const TAlertKind kind : Kinds) {
        Kind->addItem(AlertKindName(kind), int(kind));
    }
    Lead = new QComboBox(this);
    Lead->setObjectName(QStringLiteral("AlertLead"));
    for (const int minutes : AlertLeadChoices) {
        Lead->addItem(tr("%1分前").arg(minutes), minutes);
    }
    Lead->setCurrentIndex(1);
    Scope = new QComboBox(this);
    Scope->setObjectName(QStringLiteral("AlertScope"));
    Scope->addItem(tr("表示中の港"), int(TAlertScope::Shown));
    Scope->addItem(tr("お気に入りの各港"), int(TAlertScope::Favourites));
    auto* set = new QPushButton(tr("追加"), this);
    set->setObjectName(QStringLiteral("AlertAdd"));
    add->addWidget(Kind);
    add->addWidget(Lead);
    add->addWidget(Scope);
    add->addWidget(set);
    layout->addLayout(add);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    Remove = buttons->addButton(tr("解除"), QDialogButtonBox::ActionRole);
    Remove->setObjectName(QStringLiteral("AlertRemove"));
    RemoveAll = buttons->addButton(tr("すべて解除"), QDialogButtonBox::ActionRole);
    RemoveAll->setObjectName(QStringLiteral("AlertRemoveAll"));
    layout->addWidget(new QLabel(tr("予測値による通知です。航海には使えません。"), this));
    layout->addWidget(buttons);

    connect(set, &QPushButton::clicked, this, [this] {
        Scheduler.Add(TAlertKind(Kind->currentData().toInt()), Lead->currentData().toInt(),
                      TAlertScope(Scope->currentData().toInt()));
        Fill();
    });
    connect(Remove, &QPushButton::clicked, this, [this] {
        const int row = List->currentRow();
        if (row >= 0 && std::size_t(row) < Scheduler.Alerts().size()) {
            Scheduler.Remove(Scheduler.Alerts()[std::size_t(row)]);
            Fill();
        }
    });
    connect(RemoveAll, &QPushButton::clicked, this, [this] {
        Scheduler.Clear();
        Fill();
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    Fill();
}

void TAlertsDialog::Fill() {
    List->clear();
    for (const TAlert& alert : Scheduler.Alerts()) {
        List->addItem(AlertLabel(alert));
    }
    List->setCurrentRow(List->count() - 1);
    Remove->setEnabled(List->count() > 0);
    RemoveAll->setEnabled(List->count() > 0);
}

QAction* AddAlertsAction(QWidget& window, TAlertScheduler& scheduler) {
    auto* action = new QAction(QObject::tr("通知…"), &window);
    action->setObjectName(QStringLiteral("TideAlertsAction"));
    QObject::connect(action, &QAction::triggered, &window, [&window, &scheduler] {
        auto* dialog = new TAlertsDialog(scheduler, &window);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->open();
    });
    window.addAction(action);
    return action;
}
