/*
 * Switches the application's texts between Russian and English and remembers the language in
 * force. Russian is the state without a translator; English adds one, loaded from the embedded
 * resource. The application object must exist first, and a switch that fails leaves the remembered
 * language as it was.
 */
#include "core/interfacelanguage.h"

#include <QCoreApplication>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

namespace {

// The compiled English texts, where the build embeds them.
const char kEnglishTranslation[] = ":/i18n/velkaris_en.qm";

InterfaceLanguage g_installed = InterfaceLanguage::Russian;
QPointer<QTranslator> g_translator; // owned by the application object

} // namespace

std::optional<InterfaceLanguage> InterfaceLanguageOfCode(QStringView code)
{
    if (code == u"en")
        return InterfaceLanguage::English;
    if (code == u"ru")
        return InterfaceLanguage::Russian;
    return std::nullopt;
}

QString CodeOfInterfaceLanguage(InterfaceLanguage language)
{
    return language == InterfaceLanguage::English ? QStringLiteral("en") : QStringLiteral("ru");
}

InterfaceLanguage ChooseInterfaceLanguage(const QStringList &uiLanguages,
                                          std::optional<InterfaceLanguage> override)
{
    if (override)
        return *override;
    // Only the first preference counts: "en-GB", "ru" gives English, while "de", "en" gives
    // Russian.
    if (!uiLanguages.isEmpty() && QLocale(uiLanguages.constFirst()).language() == QLocale::English)
        return InterfaceLanguage::English;
    return InterfaceLanguage::Russian;
}

bool InstallInterfaceLanguage(InterfaceLanguage language)
{
    QCoreApplication *app = QCoreApplication::instance();
    if (!app)
        return false;
    if (language == InterfaceLanguage::Russian) {
        // Deleting the translator also removes it from the application and turns the QPointer
        // null, so a later switch to English loads a new one.
        delete g_translator.data();
        g_installed = language;
        return true;
    }
    if (!g_translator) {
        auto *translator = new QTranslator(app);
        if (!translator->load(QString::fromLatin1(kEnglishTranslation))
            || !QCoreApplication::installTranslator(translator)) {
            delete translator;
            return false;
        }
        g_translator = translator;
    }
    g_installed = language;
    return true;
}

InterfaceLanguage InstalledInterfaceLanguage()
{
    return g_installed;
}
