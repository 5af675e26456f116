#include "i18n/interfacelanguage.h"
#include "ui/form1.h"
#include "ui/programlook.h"
#include "version.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QLocale>

#include <cstdio>
#include <optional>
#include <span>

namespace velkaris {
namespace {

// An option of the command line: its names, its line in the help and, for
// an option that takes a value, the value's name and, when only some values
// are right, those.
struct Option {
    QStringList names;
    QString description;
    const char *valueName = nullptr;
    QStringList allowedValues = {};
};

// The codes of the languages of the interface, in alphabetical order.
QStringList LanguageCodes()
{
    QStringList codes;
    for (const InterfaceLanguage &language : InterfaceLanguage::All())
        codes << language.code();
    codes.sort();
    return codes;
}

// "en or ru"; "en, fr or ru".
QString Alternatives(const QStringList &values)
{
    return values.size() < 2 ? values.join(QString())
                             : values.first(values.size() - 1).join(QLatin1String(", ")) + QLatin1String(" or ")
            + values.last();
}

// The program's own options. They are read before the display is opened,
// so a wrong one is reported even where there is none.
const Option kOwnOptions[] = {
    {{"h", "help"}, QStringLiteral("Prints these options and ends, without opening a window.")},
    {{"help-all"}, QStringLiteral("Prints these options and those of Qt, and ends.")},
    {{"V", "version"}, QStringLiteral("Prints the version and ends, without opening a window.")},
    {{"language"},
     QStringLiteral("The language of the windows, %1, in place of the desktop's.").arg(Alternatives(LanguageCodes())),
     "code", LanguageCodes()},
};

// The options that Qt takes off the command line as it opens the display
// on Linux (X11 or Wayland). Known here, so that they are no unknown
// options, and listed by --help-all.
const Option kQtOptions[] = {
    {{"platform"}, "Qt: the platform plugin: xcb, wayland, offscreen, ...", "name"},
    {{"platformpluginpath"}, "Qt: the folder of the platform plugins.", "path"},
    {{"platformtheme"}, "Qt: the platform theme.", "name"},
    {{"plugin"}, "Qt: loads a generic plugin, an input device's.", "plugin"},
    {{"qwindowgeometry"}, "Qt: the main window's size and place, as 700x500+10+20.", "geometry"},
    {{"qwindowtitle"}, "Qt: the main window's caption.", "title"},
    {{"qwindowicon"}, "Qt: the main window's icon.", "file"},
    {{"style"}, "Qt: a widget style, which the windows leave for their own.", "style"},
    {{"stylesheet"}, "Qt: a style sheet for the windows.", "file"},
    {{"reverse"}, "Qt: lays the windows out from right to left."},
    {{"session"}, "Qt: restores a session of the session manager.", "id"},
    {{"widgetcount"}, "Qt: prints, at the end, how many widgets were left."},
    {{"testability"}, "Qt: loads the testability library."},
    {{"qmljsdebugger"}, "Qt: the settings of the QML debugger.", "settings"},
    {{"display"}, "Qt on X11: the X display, as :0.", "display"},
    {{"geometry"}, "Qt on X11: as --qwindowgeometry.", "geometry"},
    {{"title"}, "Qt on X11: as --qwindowtitle.", "title"},
    {{"icon"}, "Qt on X11: as --qwindowicon.", "file"},
    {{"name"}, "Qt on X11: the windows' instance name.", "name"},
    {{"visual"}, "Qt on X11: the id of the X visual.", "id"},
    {{"nograb"}, "Qt on X11: never grabs the mouse or the keyboard."},
    {{"dograb"}, "Qt on X11: grabs them even under a debugger."},
};

void AddOptions(QCommandLineParser &parser, std::span<const Option> options)
{
    for (const Option &option : options) {
        parser.addOption(QCommandLineOption(option.names, option.description,
                                            QString::fromUtf8(option.valueName)));
    }
}

// Prints the help, with Qt's options or without, as a parser with those
// options composes it. Needs the application object.
void PrintHelp(bool withQtOptions)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("The Sun's simple eccentric model (apogee and eccentricity) from the lengths of spring and summer.\n"
                       "velkaris-calc(1) makes the same calculations from the command line."));
    AddOptions(parser, kOwnOptions);
    if (withQtOptions)
        AddOptions(parser, kQtOptions);
    std::fputs(qPrintable(parser.helpText()), stdout);
}

int ReportUsageError(const QString &problem)
{
    std::fprintf(stderr, "velkaris: %s\nTry: velkaris --help\n", qPrintable(problem));
    return 1;
}

// Reads the command line into `parser`, before any application object or
// display exists. Returns the status to end the program with when the line
// asked only to print something (0, once printed) or is wrong (1, with the
// reason on standard error): an unknown option, an option without its
// value, a value that the option does not take, or an argument, which the
// program takes none of. Returns nothing when the program is to open its
// window; `parser` then holds the program's own options.
//   velkaris --version          -> 0, "Velkaris 1.00" printed
//   velkaris --bogus            -> 1, "velkaris: Unknown option 'bogus'."
//   velkaris -platform xcb      -> nothing: Qt's option, for QApplication
std::optional<int> ReadCommandLine(QCommandLineParser &parser, int argc, char *argv[])
{
    // Qt's options are words after one dash: "-platform", "-style".
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    AddOptions(parser, kOwnOptions);
    AddOptions(parser, kQtOptions);
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);

    if (!parser.parse(arguments))
        return ReportUsageError(parser.errorText());
    if (!parser.positionalArguments().isEmpty()) {
        return ReportUsageError(QStringLiteral("Takes no arguments, but was given '%1'.")
                                    .arg(parser.positionalArguments().constFirst()));
    }
    for (const Option &option : kOwnOptions) {
        if (option.allowedValues.isEmpty())
            continue;
        for (const QString &value : parser.values(option.names.constLast())) {
            if (!option.allowedValues.contains(value)) {
                return ReportUsageError(QStringLiteral("--%1 takes %2, not '%3'.")
                                            .arg(option.names.constLast(),
                                                 Alternatives(option.allowedValues), value));
            }
        }
    }

    const bool help = parser.isSet(QStringLiteral("help"));
    const bool helpAll = parser.isSet(QStringLiteral("help-all"));
    const bool version = parser.isSet(QStringLiteral("version"));
    if (!help && !helpAll && !version)
        return std::nullopt;
    // Only a QCoreApplication, which needs no display, to print.
    QCoreApplication app(argc, argv);
    if (help || helpAll)
        PrintHelp(helpAll);
    else
        std::printf("Velkaris %s\n", VELKARIS_VERSION);
    return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 1;
}

} // namespace
} // namespace velkaris

int main(int argc, char *argv[])
{
    using namespace velkaris;
    QCommandLineParser commandLine;
    if (const std::optional<int> status = ReadCommandLine(commandLine, argc, argv))
        return *status;

    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Velkaris"));
    QCoreApplication::setApplicationVersion(QStringLiteral(VELKARIS_VERSION));
    // The window's Wayland app_id: the name of the desktop entry.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.velkaris.Velkaris"));
    ApplyProgramLook();
    // English where the desktop speaks English, Russian elsewhere, unless
    // the command line says; the numbers follow the locale either way.
    const InterfaceLanguage language = ChooseInterfaceLanguage(
        QLocale::system().uiLanguages(), InterfaceLanguageOfCode(commandLine.value(QStringLiteral("language"))));
    InstallInterfaceLanguage(language);

    // The main window deletes itself when closed; the program ends when its
    // last window has closed.
    auto *mainWindow = new Form1;
    mainWindow->show();
    return app.exec();
}
