#include "i18n/interfacelanguage.h"
#include "ui/form1.h"
#include "ui/programlook.h"
#include "version.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <span>
#include <vector>

namespace velkaris {
namespace {

// The context of the command line's texts in the catalogues.
const char kContext[] = "velkaris::CommandLine";

// An option of the command line: its names, its line in the help (a text to
// translate, with the place %1 for the values where it has one) and, for an
// option that takes a value, the value's name and, when only some values are
// right, those.
struct Option {
    QStringList names;
    const char *description;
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
    {{"h", "help"}, QT_TRANSLATE_NOOP("velkaris::CommandLine", "Печатает эти параметры и завершается, не открывая окна.")},
    {{"help-all"}, QT_TRANSLATE_NOOP("velkaris::CommandLine", "Печатает эти параметры и параметры Qt и завершается.")},
    {{"V", "version"}, QT_TRANSLATE_NOOP("velkaris::CommandLine", "Печатает версию и завершается, не открывая окна.")},
    {{"language"}, QT_TRANSLATE_NOOP("velkaris::CommandLine", "Язык окон, %1, вместо языка рабочего стола."), "code",
     LanguageCodes()},
};

// The options that Qt takes off the command line as it opens the display
// on Linux (X11 or Wayland). Known here, so that they are no unknown
// options, and listed by --help-all.
const Option kQtOptions[] = {
    {{"platform"}, QT_TRANSLATE_NOOP("velkaris::CommandLine", "Qt: модуль платформы: xcb, wayland, offscreen, ..."), "name"},
    {{"platformpluginpath"}, QT_TRANSLATE_NOOP("velkaris::CommandLine", "Qt: папка модулей платформы."), "path"},
    {{"platformtheme"}, QT_TRANSLATE_NOOP("velkaris::CommandLine", "Qt: тема платформы."), "name"},
    {{"plugin"}, QT_TRANSLATE_NOOP("velkaris::CommandLine", "Qt: загружает общий модуль, например устройства ввода."), "plugin"},
    {{"qwindowgeometry"}, QT_TRANSLATE_NOOP("velkaris::CommandLine", "Qt: размер и место главного окна, как 700x500+10+20."), "geometry"},
    {{"qwindowtitle"}, QT_TRANSLATE_NOOP("velkaris::CommandLine", "Qt: заголовок главного окна."), "title"},
    {{"qwindowicon"}, QT_TRANSLATE_NOOP("velkaris::CommandLine", "Qt: значок главного окна."), "file"},
    {{"style"}, QT_TRANSLATE_NOOP("velkaris::CommandLine", "Qt: стиль элементов, который окна заменяют своим."), "style"},
    {{"stylesheet"}, QT_TRANSLATE_NOOP("velkaris::CommandLine", "Qt: таблица стилей для окон."), "file"},
    {{"reverse"}, QT_TRANSLATE_NOOP("velkaris::CommandLine", "Qt: располагает окна справа налево.")},
    {{"session"}, QT_TRANSLATE_NOOP("velkaris::CommandLine", "Qt: восстанавливает сеанс диспетчера сеансов."), "id"},
    {{"widgetcount"}, QT_TRANSLATE_NOOP("velkaris::CommandLine", "Qt: печатает в конце, сколько элементов осталось.")},
    {{"testability"}, QT_TRANSLATE_NOOP("velkaris::CommandLine", "Qt: загружает библиотеку testability.")},
    {{"qmljsdebugger"}, QT_TRANSLATE_NOOP("velkaris::CommandLine", "Qt: настройки отладчика QML."), "settings"},
    {{"display"}, QT_TRANSLATE_NOOP("velkaris::CommandLine", "Qt в X11: дисплей X, как :0."), "display"},
    {{"geometry"}, QT_TRANSLATE_NOOP("velkaris::CommandLine", "Qt в X11: то же, что --qwindowgeometry."), "geometry"},
    {{"title"}, QT_TRANSLATE_NOOP("velkaris::CommandLine", "Qt в X11: то же, что --qwindowtitle."), "title"},
    {{"icon"}, QT_TRANSLATE_NOOP("velkaris::CommandLine", "Qt в X11: то же, что --qwindowicon."), "file"},
    {{"name"}, QT_TRANSLATE_NOOP("velkaris::CommandLine", "Qt в X11: имя экземпляра окон."), "name"},
    {{"visual"}, QT_TRANSLATE_NOOP("velkaris::CommandLine", "Qt в X11: номер визуала X."), "id"},
    {{"nograb"}, QT_TRANSLATE_NOOP("velkaris::CommandLine", "Qt в X11: никогда не захватывает мышь и клавиатуру.")},
    {{"dograb"}, QT_TRANSLATE_NOOP("velkaris::CommandLine", "Qt в X11: захватывает их и под отладчиком.")},
};

// The options in the parser, each described in the language installed.
void AddOptions(QCommandLineParser &parser, std::span<const Option> options)
{
    for (const Option &option : options) {
        QString description = QCoreApplication::translate(kContext, option.description);
        if (!option.allowedValues.isEmpty()) {
            const QStringList &values = option.allowedValues;
            description = description.arg(
                values.size() < 2 ? values.join(QString())
                                  : QCoreApplication::translate("velkaris::CommandLine", "%1 или %2")
                                        .arg(values.first(values.size() - 1).join(QLatin1String(", ")), values.last()));
        }
        parser.addOption(QCommandLineOption(option.names, description, QString::fromUtf8(option.valueName)));
    }
}

// Prints the help, with Qt's options or without, as a parser with those
// options composes it, in the language installed. Needs the application
// object, whose first argument the usage line names.
void PrintHelp(bool withQtOptions)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QCoreApplication::translate(
        "velkaris::CommandLine", "Модель простого эксцентра Солнца (апогей и эксцентриситет) по продолжительности весны и лета.\n"
                  "Те же расчёты в командной строке делает velkaris-calc(1)."));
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

// Reads the command line into `parser`, and the language to speak into
// `language`, before any application object or display exists. Returns the status to end the program with when the line
// asked only to print something (0, once printed) or is wrong (1, with the
// reason on standard error): an unknown option, an option without its
// value, a value that the option does not take, or an argument, which the
// program takes none of. Returns nothing when the program is to open its
// window; `parser` then holds the program's own options.
//   velkaris --version          -> 0, "Velkaris 1.00" printed
//   velkaris --bogus            -> 1, "velkaris: Unknown option 'bogus'."
//   velkaris -platform xcb      -> nothing: Qt's option, for QApplication
std::optional<int> ReadCommandLine(QCommandLineParser &parser, InterfaceLanguage &language, int argc, char *argv[])
{
    // Qt's options are words after one dash: "-platform", "-style".
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    for (std::span<const Option> options : {std::span<const Option>(kOwnOptions), std::span<const Option>(kQtOptions)}) {
        for (const Option &option : options)
            parser.addOption(QCommandLineOption(option.names, QString(), QString::fromUtf8(option.valueName)));
    }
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

    // English where the desktop speaks English, Russian elsewhere, unless
    // the command line says; the numbers follow the locale either way.
    language = ChooseInterfaceLanguage(QLocale::system().uiLanguages(),
                                       InterfaceLanguageOfCode(parser.value(QStringLiteral("language"))));

    const bool help = parser.isSet(QStringLiteral("help"));
    const bool helpAll = parser.isSet(QStringLiteral("help-all"));
    const bool version = parser.isSet(QStringLiteral("version"));
    if (!help && !helpAll && !version)
        return std::nullopt;
    // Only a QCoreApplication, which needs no display, to print; its first
    // argument is the program's name, not the path that started it, for the
    // usage line.
    QByteArray name("velkaris");
    std::vector<char *> named(argv, argv + argc);
    named.front() = name.data();
    int namedCount = argc;
    QCoreApplication app(namedCount, named.data());
    InstallInterfaceLanguage(language);
    if (help || helpAll)
        PrintHelp(helpAll);
    else
        std::printf("Velkaris %s\n", VELKARIS_VERSION);
    return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 1;
}

// What the program says where it cannot open a display, in the language:
// one line, from the catalogue read directly, as there is no application
// object yet to install it in.
QString NoDisplayText(InterfaceLanguage language)
{
    static const char text[] = QT_TRANSLATE_NOOP(
        "velkaris::CommandLine",
        "velkaris: нет дисплея, на котором открыть окно (DISPLAY и WAYLAND_DISPLAY пусты или недоступны); "
        "те же расчёты в терминале делает velkaris-calc.");
    QTranslator catalogue;
    if (!language.isSourceLanguage()
        && catalogue.load(QStringLiteral("velkaris_app_%1").arg(QLatin1String(language.row().catalogues)),
                          QStringLiteral(":/i18n"))) {
        const QString translated = catalogue.translate(kContext, text);
        if (!translated.isEmpty())
            return translated;
    }
    return QString::fromUtf8(text);
}

// While the application object opens the display, Qt's messages are held
// back: where it cannot, Qt ends the program with a fatal message that
// suggests reinstalling it and aborts; the trap prints the one line of
// NoDisplayText instead and ends with status 1. Once the display is open,
// the messages held back are passed on.
struct DisplayTrap {
    QtMessageHandler previous = nullptr;
    QByteArray text;
    QList<std::pair<QtMsgType, QString>> held;
};
DisplayTrap g_displayTrap;

void TrapFailureToOpenDisplay(const QString &noDisplay)
{
    g_displayTrap.text = noDisplay.toLocal8Bit() + '\n';
    g_displayTrap.previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &message) {
        if (type == QtFatalMsg) {
            std::fputs(g_displayTrap.text.constData(), stderr);
            std::fflush(stderr);
            std::_Exit(1);
        }
        g_displayTrap.held.append({type, message});
    });
}

void ReleaseDisplayTrap()
{
    qInstallMessageHandler(g_displayTrap.previous);
    for (const auto &[type, message] : std::as_const(g_displayTrap.held)) {
        const QMessageLogContext context;
        qt_message_output(type, context, message);
    }
    g_displayTrap.held.clear();
}

} // namespace
} // namespace velkaris

int main(int argc, char *argv[])
{
    using namespace velkaris;
    QCommandLineParser commandLine;
    InterfaceLanguage language;
    if (const std::optional<int> status = ReadCommandLine(commandLine, language, argc, argv))
        return *status;

    TrapFailureToOpenDisplay(NoDisplayText(language));
    QApplication app(argc, argv);
    ReleaseDisplayTrap();
    QCoreApplication::setApplicationName(QStringLiteral("Velkaris"));
    QCoreApplication::setApplicationVersion(QStringLiteral(VELKARIS_VERSION));
    // The window's Wayland app_id: the name of the desktop entry.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.velkaris.Velkaris"));
    ApplyProgramLook();
    InstallInterfaceLanguage(language);

    // The main window deletes itself when closed; the program ends when its
    // last window has closed.
    auto *mainWindow = new Form1;
    mainWindow->show();
    return app.exec();
}
