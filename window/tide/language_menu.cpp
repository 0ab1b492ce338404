/*
 * Builds a menu of exclusive, checkable language actions and hangs it on the window's action list.
 * Triggering an action puts the language into use and then reports it to the caller, while the
 * menu's own translated texts are renewed through FollowLanguage.
 */
#include "language_menu.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>

QMenu* AddLanguageMenu(QWidget& window, std::optional<TLanguageChoice> current,
                       std::function<void(TLanguageChoice)> chosen) {
    auto* menu = new QMenu(&window);
    menu->setObjectName(QStringLiteral("TideLanguageMenu"));
    auto* group = new QActionGroup(menu);
    // The languages are named in their own tongue, so that either reader
    // finds theirs; only the menu's title and 自動 are translated.
    const struct {
        TLanguageChoice Choice;
        QString Text;
    } items[] = {
        {TLanguageChoice::Auto, QString()},
        {TLanguageChoice::Japanese, QStringLiteral("日本語")},
        {TLanguageChoice::English, QStringLiteral("English")},
    };
    QAction* automatic = nullptr;
    for (const auto& item : items) {
        QAction* action = menu->addAction(item.Text);
        action->setCheckable(true);
        action->setChecked(item.Choice == current.value_or(TLanguageChoice::Auto));
        action->setData(LanguageChoiceKey(item.Choice));
        group->addAction(action);
        // Captures by copy, since the action outlives this call and its local table. The language
        // is in use before the callback runs.
        QObject::connect(action, &QAction::triggered, &window, [chosen, item] {
            UseChosenLanguage(item.Choice);
            chosen(item.Choice);
        });
        if (item.Choice == TLanguageChoice::Auto) {
            automatic = action;
        }
    }
    const auto showTexts = [menu, automatic] {
        menu->setTitle(QCoreApplication::translate("LanguageMenu", "言語 (Language)"));
        automatic->setText(QCoreApplication::translate("LanguageMenu", "自動"));
    };
    // Called once directly to fill in the title and the automatic item.
    showTexts();
    FollowLanguage(*menu, showTexts);
    window.addAction(menu->menuAction());
    return menu;
}
