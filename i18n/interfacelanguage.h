#pragma once

#include <QStringList>
#include <QStringView>

#include <optional>

namespace velkaris {

// The language of the program's texts: the windows' captions, messages and
// help, and the names and formulas of the core. Russian is the language of
// the texts in the source; English comes from the compiled catalogues that
// the libraries with texts embed (velkaris_model_en, velkaris_report_en,
// velkaris_ui_en), each program those of the libraries it links. The language of the texts and the
// locale of the numbers are independent: numbers follow QLocale() whatever
// the language.
enum class InterfaceLanguage {
    Russian,
    English,
};

// The language of a code as the command line gives it, or nothing:
//   "en" -> English   "ru" -> Russian   "de", "EN", "english", "" -> nothing
std::optional<InterfaceLanguage> InterfaceLanguageOfCode(QStringView code);

// The code of the language: English -> "en", Russian -> "ru".
QString CodeOfInterfaceLanguage(InterfaceLanguage language);

// The language to speak: the override, when there is one; otherwise English
// when the first of the user's interface languages, as
// QLocale::system().uiLanguages() lists them (LANGUAGE, then LC_ALL,
// LC_MESSAGES and LANG), is English, and Russian in every other case.
//   {"en-US", "en-Latn-US", "en"} -> English    {"en-GB"} -> English
//   {"ru-RU"} -> Russian   {"de-DE", "en"} -> Russian   {"C"}, {} -> Russian
//   {"ru-RU"} with the override English -> English
InterfaceLanguage ChooseInterfaceLanguage(const QStringList &uiLanguages,
                                          std::optional<InterfaceLanguage> override = std::nullopt);

// Makes QCoreApplication::translate() answer in the language: installs the
// embedded English catalogues for English, and removes them again for
// Russian, whose texts are the source's own. Needs the application object;
// call it before the first text is translated (a window already built keeps
// its texts). Returns false, and leaves the language as it was, when the
// translation cannot be loaded or installed.
bool InstallInterfaceLanguage(InterfaceLanguage language);

// The language that InstallInterfaceLanguage installed last; Russian before
// it has run.
InterfaceLanguage InstalledInterfaceLanguage();

} // namespace velkaris
