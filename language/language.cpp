#include "language.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

TLanguage current = TLanguage::Japanese;

// The translators installed by UseLanguage, kept for the next call to
// remove.
QTranslator& ProgramTranslator() {
    static QTranslator translator;
    return translator;
}

QTranslator& QtTranslator() {
    static QTranslator translator;
    return translator;
}

bool IsJapanese(const QString& uiLanguage) {
    return uiLanguage.compare(u"ja", Qt::CaseInsensitive) == 0 ||
           uiLanguage.startsWith(u"ja-", Qt::CaseInsensitive) ||
           uiLanguage.startsWith(u"ja_", Qt::CaseInsensitive);
}

bool LoadQtCatalogue(QTranslator& translator, TLanguage language) {
    const QString name = QStringLiteral("qtbase_") + LanguageCode(language);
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
    QCoreApplication::removeTranslator(&program);
    QCoreApplication::removeTranslator(&qt);
    current = language;
    if (LoadQtCatalogue(qt, language)) {
        QCoreApplication::installTranslator(&qt);
    }
    if (!program.load(QStringLiteral(":/i18n/tidora_") + LanguageCode(language) +
                      QStringLiteral(".qm"))) {
        return false;
    }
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
