#include "language_menu.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QMessageBox>

QMenu* AddLanguageMenu(QWidget& window, std::optional<TLanguageChoice> current,
                       std::function<void(TLanguageChoice)> chosen) {
    auto* menu = new QMenu(QCoreApplication::translate("LanguageMenu", "言語 (Language)"), &window);
    menu->setObjectName(QStringLiteral("TideLanguageMenu"));
    auto* group = new QActionGroup(menu);
    // The languages are named in their own tongue, so that either reader
    // finds theirs.
    const struct {
        TLanguageChoice Choice;
        QString Text;
    } items[] = {
        {TLanguageChoice::Auto, QCoreApplication::translate("LanguageMenu", "自動")},
        {TLanguageChoice::Japanese, QStringLiteral("日本語")},
        {TLanguageChoice::English, QStringLiteral("English")},
    };
    for (const auto& item : items) {
        QAction* action = menu->addAction(item.Text);
        action->setCheckable(true);
        action->setChecked(item.Choice == current.value_or(TLanguageChoice::Auto));
        action->setData(LanguageChoiceKey(item.Choice));
        group->addAction(action);
        QObject::connect(action, &QAction::triggered, &window, [&window, chosen, item] {
            chosen(item.Choice);
            QMessageBox::information(
                &window, QCoreApplication::translate("LanguageMenu", "言語"),
                QCoreApplication::translate("LanguageMenu", "言語は次の起動から変わります。"));
        });
    }
    window.addAction(menu->menuAction());
    return menu;
}
