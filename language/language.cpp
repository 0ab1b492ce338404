/*
 * Switches the application's language by swapping two long-lived translators, one for the
 * program's texts and one for Qt's own. A choice, from the settings or the system's UI languages,
 * is first reduced to one of two languages, whose code then names the catalogues to load. The
 * language in use is kept in a variable of this file, and objects that must set their texts again
 * are told through an event filter.
 */
#include "language.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <utility>

namespace {

TLanguage current = TLanguage::Japanese;

// The translators installed by UseLanguage, kept for the next call to
// remove.
QTranslator& ProgramTranslator() {
    // Created on first use and then reused, so that the object removed is the one installed
    // before.
    static QTranslator translator;
    return translator;
}

QTranslator& QtTranslator() {
    static QTranslator translator;
    return translator;
}

// The separator is part of the test, so that a longer code that merely begins with "ja" does not
// match.
bool IsJapanese(const QString& uiLanguage) {
    return uiLanguage.compare(u"ja", Qt::CaseInsensitive) == 0 ||
           uiLanguage.startsWith(u"ja-", Qt::CaseInsensitive) ||
           uiLanguage.startsWith(u"ja_", Qt::CaseInsensitive);
}

// Watches an object for a change of language; a child of the object it
// watches, so that it goes with it.
class TLanguageFollower : public QObject {
public:
    TLanguageFollower(QObject& watched, std::function<void()> retranslate)
        : QObject(&watched), Retranslate(std::move(retranslate)) {
        watched.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::LanguageChange) {
            Retranslate();
        }
        // The base class returns false, so the event still reaches the watched object after
        // Retranslate has run.
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> Retranslate;
};

bool LoadQtCatalogue(QTranslator& translator, TLanguage language) {
    const QString name = QStringLiteral("qtbase_") + LanguageCode(language);
    // The second folder is tried only when the first load fails.
    return translator.load(name, QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
           translator.load(name, QCoreApplication::applicationDirPath() +
                                     QStringLiteral("/translations"));
}

} // namespace

TLanguage ChosenLanguage(TLanguageChoice choice, const QStringList& uiLanguages) {
    switch (choice) {
    case TLanguageChoice::Japanese:
        return TLanguage::Japanese;
    case TLanguageChoice::English:
        return TLanguage::English;
    case TLanguageChoice::Auto:
        break;
    }
    // Only the first entry counts: "en-US" before "ja-JP" gives English.
    return !uiLanguages.isEmpty() && IsJapanese(uiLanguages.first()) ? TLanguage::Japanese
                                                                     : TLanguage::English;
}

QString LanguageChoiceKey(TLanguageChoice choice) {
    switch (choice) {
    case TLanguageChoice::Japanese:
        return QStringLiteral("ja");
    case TLanguageChoice::English:
        return QStringLiteral("en");
    case TLanguageChoice::Auto:
        break;
    }
    return QStringLiteral("auto");
}

std::optional<TLanguageChoice> LanguageChoiceFromKey(QStringView key) {
    for (const TLanguageChoice choice :
         {TLanguageChoice::Auto, TLanguageChoice::Japanese, TLanguageChoice::English}) {
        // Compares with the keys LanguageChoiceKey writes, so each written key reads back as its
        // choice; " JA " is Japanese too.
        if (key.trimmed().compare(LanguageChoiceKey(choice), Qt::CaseInsensitive) == 0) {
            return choice;
        }
    }
    return std::nullopt;
}

QString LanguageCode(TLanguage language) {
    return language == TLanguage::Japanese ? QStringLiteral("ja") : QStringLiteral("en");
}

bool UseLanguage(TLanguage language) {
    QTranslator& program = ProgramTranslator();
    QTranslator& qt = QtTranslator();
    // Both are removed before loading, so a catalogue that then fails to load leaves no texts of
    // the earlier language installed.
    QCoreApplication::removeTranslator(&program);
    QCoreApplication::removeTranslator(&qt);
    // Set before the loads, so CurrentLanguage gives the new language even when this returns
    // false.
    current = language;
    if (LoadQtCatalogue(qt, language)) {
        QCoreApplication::installTranslator(&qt);
    }
    if (!program.load(QStringLiteral(":/i18n/tidora_") + LanguageCode(language) +
                      QStringLiteral(".qm"))) {
        return false;
    }
    // Qt searches the translator installed last first, so the program's catalogue comes before
    // Qt's.
    QCoreApplication::installTranslator(&program);
    return true;
}

TLanguage UseChosenLanguage(TLanguageChoice choice) {
    const TLanguage language = ChosenLanguage(choice, QLocale::system().uiLanguages());
    UseLanguage(language);
    return language;
}

TLanguage CurrentLanguage() {
    return current;
}

void FollowLanguage(QObject& watched, std::function<void()> retranslate) {
    // The watched object owns the follower as its parent and deletes it; each call adds another
    // follower beside those already there.
    new TLanguageFollower(watched, std::move(retranslate));
}
