/*
 * Keeps at most one Qt catalogue installed: the earlier translator is deleted first, then a new
 * one is loaded, and g_qtTexts points to it only once it is installed.
 */
#include "i18n/qttexts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

namespace velkaris {

namespace {

QPointer<QTranslator> g_qtTexts; // owned by the application object

} // namespace

bool InstallQtTexts(InterfaceLanguage language)
{
    // Deleting a translator uninstalls it and clears g_qtTexts.
    delete g_qtTexts.data();
    auto *translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(QStringLiteral("qtbase_") + CodeOfInterfaceLanguage(language),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))
        || !QCoreApplication::installTranslator(translator)) {
        delete translator;
        return false;
    }
    g_qtTexts = translator;
    return true;
}

} // namespace velkaris
