#include "i18n/interfacelanguage.h"

#include <QCoreApplication>
#include <QDir>
#include <QList>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

namespace velkaris {

namespace {

// Each library that has texts embeds its compiled English catalogue here,
// as velkaris_LIBRARY_en.qm: a program has the catalogues of the libraries
// that it links, and no others.
const char kCatalogueFolder[] = ":/i18n";
const char kEnglishCatalogues[] = "velkaris_*_en.qm";

InterfaceLanguage g_installed = InterfaceLanguage::Russian;
QList<QPointer<QTranslator>> g_translators; // owned by the application object

void RemoveTranslators()
{
    for (const QPointer<QTranslator> &translator : std::as_const(g_translators))
        delete translator.data();
    g_translators.clear();
}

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
        RemoveTranslators();
        g_installed = language;
        return true;
    }
    if (g_translators.isEmpty()) {
        const QDir folder(QString::fromLatin1(kCatalogueFolder));
        const QStringList names =
            folder.entryList({QString::fromLatin1(kEnglishCatalogues)}, QDir::Files, QDir::Name);
        if (names.isEmpty())
            return false;
        QList<QPointer<QTranslator>> installed;
        for (const QString &name : names) {
            auto *translator = new QTranslator(app);
            installed.append(translator);
            if (!translator->load(folder.filePath(name)) || !QCoreApplication::installTranslator(translator)) {
                for (const QPointer<QTranslator> &done : std::as_const(installed))
                    delete done.data();
                return false;
            }
        }
        g_translators = installed;
    }
    g_installed = language;
    return true;
}

InterfaceLanguage InstalledInterfaceLanguage()
{
    return g_installed;
}

} // namespace velkaris
