#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <cstddef>
#include <iterator>
#include <optional>
#include <span>
#include <string_view>

namespace velkaris {

// The languages of the program's texts: the windows' captions, messages and
// help, and the names and formulas of the core. Russian is the language of
// the texts in the source; every other language comes from the compiled
// catalogues that the libraries with texts embed (velkaris_model_en,
// velkaris_report_en, velkaris_ui_en), each program those of the libraries
// it links. The language of the texts and the locale of the numbers are
// independent: numbers follow QLocale() whatever the language.

// One language: one row of kInterfaceLanguages. Adding a language is one row
// here, its catalogues, the diagram lettered in it and the desktop's texts.
struct LanguageRow {
    // The code that --language takes and QLocale knows: "en".
    const char *code;
    // Its name in itself: "English".
    const char *nativeName;
    // The ending of its catalogues' names, velkaris_LIBRARY_en.qm: "en";
    // nullptr for the language of the source texts, which needs none.
    const char *catalogues;
    // Qt's own catalogue of the language, among Qt's translations: "qtbase_ru";
    // nullptr for English, the language of Qt's source texts.
    const char *qtCatalogue;
    // The diagram lettered in it: assets/NAME.svg, rendered by the build as
    // NAME.bmp and NAME@2x.bmp: "eccentric-en".
    const char *diagram;
};

inline constexpr LanguageRow kInterfaceLanguages[] = {
    {"ru", "Русский", nullptr, "qtbase_ru", "eccentric"},
    {"en", "English", "en", nullptr, "eccentric-en"},
};

// A language of the interface, by its row of kInterfaceLanguages. The
// language of the source texts, Russian, is the first row and the one that a
// language made by default is.
class InterfaceLanguage
{
public:
    constexpr InterfaceLanguage() = default;

    static const InterfaceLanguage Russian;
    static const InterfaceLanguage English;

    // Every language, in the order of the table.
    static std::span<const InterfaceLanguage> All();

    const LanguageRow &row() const { return kInterfaceLanguages[index_]; }
    QString code() const { return QString::fromLatin1(row().code); }
    bool isSourceLanguage() const { return row().catalogues == nullptr; }
    bool operator==(const InterfaceLanguage &) const = default;

private:
    constexpr explicit InterfaceLanguage(std::size_t index) : index_(index) {}
    std::size_t index_ = 0;
};

inline constexpr InterfaceLanguage InterfaceLanguage::Russian{0};
inline constexpr InterfaceLanguage InterfaceLanguage::English{1};
static_assert(std::string_view(kInterfaceLanguages[0].code) == "ru" && !kInterfaceLanguages[0].catalogues,
              "the first language is the source texts' own");
static_assert(std::string_view(kInterfaceLanguages[1].code) == "en");

// The language of a code as the command line gives it, or nothing:
//   "en" -> English   "ru" -> Russian   "de", "EN", "english", "" -> nothing
std::optional<InterfaceLanguage> InterfaceLanguageOfCode(QStringView code);

// The code of the language: English -> "en", Russian -> "ru".
QString CodeOfInterfaceLanguage(InterfaceLanguage language);

// The language to speak: the override, when there is one; otherwise the
// language of the table that the first of the user's interface languages,
// as QLocale::system().uiLanguages() lists them (LANGUAGE, then LC_ALL,
// LC_MESSAGES and LANG), is, and Russian when it is none of them.
//   {"en-US", "en-Latn-US", "en"} -> English    {"en-GB"} -> English
//   {"ru-RU"} -> Russian   {"de-DE", "en"} -> Russian   {"C"}, {} -> Russian
//   {"ru-RU"} with the override English -> English
InterfaceLanguage ChooseInterfaceLanguage(const QStringList &uiLanguages,
                                          std::optional<InterfaceLanguage> override = std::nullopt);

// Which catalogues InstallInterfaceLanguage installs: the program's, and for
// a program with windows Qt's own too, so that what Qt itself writes (the
// text boxes' right-click menu, the buttons of message boxes) speaks the
// language of the rest: qtbase_ru in Russian; in English none, Qt's own
// texts being English.
enum class Catalogues { Program, ProgramAndQt };

// Makes QCoreApplication::translate() answer in the language: installs its
// embedded catalogues (none for Russian, whose texts are the source's own)
// and, with ProgramAndQt, Qt's catalogue of the language (none for English),
// in place of those of the language installed before. Needs the application object; call it
// before the first text is translated (a window already built keeps its
// texts). Returns false when a catalogue cannot be loaded or installed: the
// program's texts then stay in the language they were in, and Qt's own are
// in English, the language of its source.
bool InstallInterfaceLanguage(InterfaceLanguage language, Catalogues catalogues = Catalogues::ProgramAndQt);

// The language that InstallInterfaceLanguage installed last; Russian before
// it has run.
InterfaceLanguage InstalledInterfaceLanguage();

} // namespace velkaris
