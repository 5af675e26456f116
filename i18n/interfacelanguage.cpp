/*
 * Switches the interface language by installing translators on the application object.
 * InstallInterfaceLanguage brings in the program's catalogues first and Qt's after them, and
 * g_installed keeps what is active so that the next switch can take it out. Lookup by code and the
 * choice from a list of preferred languages both walk InterfaceLanguage::All().
 */
#include "i18n/interfacelanguage.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QList>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

#include <array>

namespace velkaris {

namespace {

// Each library that has texts embeds its compiled catalogue of a language
// here, as velkaris_LIBRARY_CODE.qm: a program has the catalogues of the
// libraries that it links, and no others.
const char kCatalogueFolder[] = ":/i18n";

// The translators installed, owned by the application object: the
// program's catalogues and Qt's.
struct Installed {
    InterfaceLanguage language;
    // QPointer, since the application object may delete its translators first; the pointers then
    // read as null.
    QList<QPointer<QTranslator>> program;
    QPointer<QTranslator> qt;
};
Installed g_installed;

void Remove(QList<QPointer<QTranslator>> &translators)
{
    // Deleting a translator also uninstalls it, and deleting null does nothing.
    for (const QPointer<QTranslator> &translator : std::as_const(translators))
        delete translator.data();
    translators.clear();
}

// Loads and installs each file; on a failure removes what it installed.
bool InstallEach(const QStringList &files, const QString &folder, QList<QPointer<QTranslator>> &installed)
{
    for (const QString &file : files) {
        auto *translator = new QTranslator(QCoreApplication::instance());
        // Listed before loading, so that a failure removes this one too.
        installed.append(translator);
        if (!translator->load(file, folder) || !QCoreApplication::installTranslator(translator)) {
            Remove(installed);
            return false;
        }
    }
    return true;
}

bool InstallProgramCatalogues(InterfaceLanguage language)
{
    QList<QPointer<QTranslator>> installed;
    // The source language needs no catalogue: the list stays empty and the old translators are
    // just removed.
    if (!language.isSourceLanguage()) {
        const QDir folder(QString::fromLatin1(kCatalogueFolder));
        const QString pattern = QStringLiteral("velkaris_*_%1.qm").arg(QLatin1String(language.row().catalogues));
        const QStringList files = folder.entryList({pattern}, QDir::Files, QDir::Name);
        if (files.isEmpty() || !InstallEach(files, folder.path(), installed))
            return false;
    }
    // The old catalogues go only once all the new ones are in, so a failure above leaves the
    // previous language working.
    Remove(g_installed.program);
    g_installed.program = installed;
    return true;
}

bool InstallQtCatalogue(InterfaceLanguage language)
{
    // Unlike the program's catalogues, the old one goes first: after a failed load Qt's texts have
    // no translator from here.
    delete g_installed.qt.data();
    if (!language.row().qtCatalogue)
        return true;
    QList<QPointer<QTranslator>> installed;
    if (!InstallEach({QString::fromLatin1(language.row().qtCatalogue)},
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath), installed))
        return false;
    g_installed.qt = installed.constFirst();
    return true;
}

} // namespace

std::span<const InterfaceLanguage> InterfaceLanguage::All()
{
    // Built once, at the first call; being static, it outlives every span returned.
    static const std::array<InterfaceLanguage, std::size(kInterfaceLanguages)> all = [] {
        std::array<InterfaceLanguage, std::size(kInterfaceLanguages)> languages;
        for (std::size_t i = 0; i < languages.size(); ++i)
            languages[i] = InterfaceLanguage(i);
        return languages;
    }();
    return all;
}

std::optional<InterfaceLanguage> InterfaceLanguageOfCode(QStringView code)
{
    for (const InterfaceLanguage &language : InterfaceLanguage::All()) {
        if (code == QLatin1String(language.row().code))
            return language;
    }
    return std::nullopt;
}

QString CodeOfInterfaceLanguage(InterfaceLanguage language)
{
    return language.code();
}

InterfaceLanguage ChooseInterfaceLanguage(const QStringList &uiLanguages,
                                          std::optional<InterfaceLanguage> override)
{
    if (override)
        return *override;
    if (uiLanguages.isEmpty())
        return InterfaceLanguage::Russian;
    // Only the first preference counts, and only its language: "en_GB" and "en_US" both compare as
    // English, whatever the territory.
    const QLocale::Language first = QLocale(uiLanguages.constFirst()).language();
    for (const InterfaceLanguage &language : InterfaceLanguage::All()) {
        if (QLocale(language.code()).language() == first)
            return language;
    }
    return InterfaceLanguage::Russian;
}

bool InstallInterfaceLanguage(InterfaceLanguage language, Catalogues catalogues)
{
    // The translators need the application object as their parent.
    if (!QCoreApplication::instance())
        return false;
    if (!InstallProgramCatalogues(language))
        return false;
    // Recorded before Qt's catalogue is tried, so a false from that step still leaves the
    // program's texts in the new language.
    g_installed.language = language;
    return catalogues == Catalogues::Program || InstallQtCatalogue(language);
}

InterfaceLanguage InstalledInterfaceLanguage()
{
    return g_installed.language;
}

} // namespace velkaris
