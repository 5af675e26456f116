// The language of the texts: which one the program speaks for the desktop's
// interface languages and the command line, that the English translation
// is complete and installed for the core's texts and the windows', and that
// Qt's own texts follow.

#include "i18n/interfacelanguage.h"
#include "ui/form1controls.h"
#include "ui/form3controls.h"
#include "ui/helptext.h"
#include "ui/windowmenu.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTest>
#include <QXmlStreamReader>

#include <optional>

using namespace velkaris;

namespace {

using L = InterfaceLanguage;

// One Cyrillic letter anywhere is enough, so an English text with a single word left in Russian
// still counts as Cyrillic. Digits, signs and an empty text do not.
bool HasCyrillic(const QString &text)
{
    // Static, so the pattern is compiled once and not again for each text that is checked.
    static const QRegularExpression cyrillic(QStringLiteral("\\p{Cyrillic}"));
    return text.contains(cyrillic);
}

// The places of a text, "%1", "%2", in their order.
QStringList PlacesOf(const QString &text)
{
    // One digit only: "%12" counts as "%1" followed by a 2. The callers compare whole lists, so a
    // translation that drops, doubles or reorders a place differs from its source: "%2 of %1"
    // gives %2, %1 and not %1, %2.
    static const QRegularExpression place(QStringLiteral("%\\d"));
    QStringList places;
    for (const QRegularExpressionMatch &match : place.globalMatch(text))
        places << match.captured();
    return places;
}

} // namespace

// The installed language is state of the whole process, which the tests here share: a test that
// needs English installs it, and cleanup() puts Russian back. A slot whose name ends in _data
// fills the rows for the slot of the same name, which Qt Test then runs once per row.
class LanguageTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void choosesTheLanguage_data();
    void choosesTheLanguage();
    void readsTheCodeOfTheCommandLine_data();
    void readsTheCodeOfTheCommandLine();
    void englishTranslatesTheTexts_data();
    void englishTranslatesTheTexts();
    void russianIsTheSourcesOwn();
    void everyCaptionAndHelpPieceIsEnglish_data();
    void everyCaptionAndHelpPieceIsEnglish();
    void translationLeavesNothingUnfinished_data();
    void translationLeavesNothingUnfinished();
    void qtsOwnTextsFollowTheLanguage();
    void windowMenuHasALetterForEachItem_data();
    void windowMenuHasALetterForEachItem();
};

// Qt Test calls this after each row, also after one that failed halfway, so a test that stops with
// English installed does not hand it on to the next.
void LanguageTest::cleanup()
{
    InstallInterfaceLanguage(L::Russian);
}

// The rows hold two rules: a language given on the command line wins over the desktop's list, and
// without one the first entry decides, English if it is English and Russian for anything else.
void LanguageTest::choosesTheLanguage_data()
{
    // The lists as QLocale::system().uiLanguages() gives them for LANGUAGE,
    // LC_ALL, LC_MESSAGES and LANG.
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<std::optional<L>>("override");
    QTest::addColumn<L>("expected");
    // The empty optional stands for a command line that names no language.
    const std::optional<L> none;
    QTest::newRow("system English, LANG=en_US") << QStringList{"en-US", "en-Latn-US", "en"} << none << L::English;
    QTest::newRow("British English") << QStringList{"en-GB", "en-Latn-GB"} << none << L::English;
    QTest::newRow("LANGUAGE=en on a Russian locale") << QStringList{"en", "en-Latn-US", "en-US"} << none
                                                     << L::English;
    QTest::newRow("English, then Russian") << QStringList{"en", "ru"} << none << L::English;
    QTest::newRow("system Russian, LANG=ru_RU") << QStringList{"ru-RU", "ru-Cyrl-RU", "ru"} << none << L::Russian;
    QTest::newRow("LANGUAGE=ru with LC_ALL=en_US, English numbers")
        << QStringList{"ru", "ru-Cyrl-RU", "ru-RU"} << none << L::Russian;
    QTest::newRow("German falls to Russian") << QStringList{"de-DE", "de-Latn-DE", "de"} << none << L::Russian;
    // English in second place does not count: the first entry is German, and that alone gives
    // Russian.
    QTest::newRow("German, then English") << QStringList{"de", "en"} << none << L::Russian;
    QTest::newRow("the C locale") << QStringList{"C"} << none << L::Russian;
    // There is no first entry to look at here, and the choice must still come out as Russian.
    QTest::newRow("no languages") << QStringList{} << none << L::Russian;
    QTest::newRow("--language en on a Russian desktop") << QStringList{"ru-RU", "ru"} << std::optional(L::English)
                                                        << L::English;
    QTest::newRow("--language en on a German desktop") << QStringList{"de-DE"} << std::optional(L::English)
                                                       << L::English;
    QTest::newRow("--language ru on an English desktop") << QStringList{"en-US", "en"}
                                                         << std::optional(L::Russian) << L::Russian;
}

// The list and the override are passed in as arguments, so the rows can stand for desktops other
// than the one the test runs on.
void LanguageTest::choosesTheLanguage()
{
    QFETCH(QStringList, uiLanguages);
    QFETCH(std::optional<L>, override);
    QTEST(ChooseInterfaceLanguage(uiLanguages, override), "expected");
}

// A code counts only when it is exactly "en" or "ru". Upper case, a territory, the language's full
// name and an empty text all give the empty optional.
void LanguageTest::readsTheCodeOfTheCommandLine_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<std::optional<L>>("expected");
    QTest::newRow("en") << "en" << std::optional(L::English);
    QTest::newRow("ru") << "ru" << std::optional(L::Russian);
    QTest::newRow("de") << "de" << std::optional<L>();
    QTest::newRow("EN") << "EN" << std::optional<L>();
    QTest::newRow("en_US") << "en_US" << std::optional<L>();
    QTest::newRow("english") << "english" << std::optional<L>();
    QTest::newRow("empty") << "" << std::optional<L>();
}

void LanguageTest::readsTheCodeOfTheCommandLine()
{
    QFETCH(QString, code);
    QFETCH(std::optional<L>, expected);
    QCOMPARE(InterfaceLanguageOfCode(code), expected);
    // Only a code that was read can be turned back, and dereferencing an empty optional would be
    // undefined. For "en" the round is "en", English, "en".
    if (expected)
        QCOMPARE(CodeOfInterfaceLanguage(*expected), code);
}

// Context and source together are the key of a translation, so the rows must spell both just as
// the program does, with the "&" and the run of spaces before "OA=1". For a key that is not found
// translate() returns the source, which fails each row whose English differs from it.
void LanguageTest::englishTranslatesTheTexts_data()
{
    QTest::addColumn<QString>("context");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("english");
    QTest::newRow("a caption") << "velkaris::Form1" << "Рассчитать параметры для" << "Calculate for";
    // Source and English are equal here, so this row holds that English leaves the name alone; it
    // would also pass with no entry for it.
    QTest::newRow("a caption in Latin letters") << "velkaris::Form1" << "AlfaA" << "AlfaA";
    QTest::newRow("a legend that keeps its OA=1") << "velkaris::Form1" << "T- центр мира (Земля)       OA=1"
                                                  << "T: world centre (Earth)       OA=1";
    QTest::newRow("a menu item") << "velkaris::Form1" << "&Копировать все значения" << "&Copy all values";
    QTest::newRow("the message") << "FailureTrap" << "Введите правильно данные" << "Enter the data correctly";
    QTest::newRow("the message's title") << "FailureTrap" << "Dovan" << "Dovan";
    QTest::newRow("the help's title") << "velkaris::Form3" << "Справка по работе программы Velkaris1"
                                      << "Help on using Velkaris1";
    QTest::newRow("a step's name") << "OrbitSteps" << "Дуга весны 1-2, град" << "Arc of spring 1-2, degrees";
    QTest::newRow("a formula") << "OrbitSteps" << "Alfa+ = (весна + лето − 180°) / 2"
                               << "Alfa+ = (spring + summer − 180°) / 2";
    QTest::newRow("a step of Ptolemy's route") << "PtolemyRoute" << "Долгота апогея" << "Longitude of the apogee";
    QTest::newRow("a data set") << "DataSets" << "Гиппарх, II в. до н. э. (Альмагест III.4)"
                                << "Hipparchus, 2nd century BC (Almagest III.4)";
}

void LanguageTest::englishTranslatesTheTexts()
{
    QFETCH(QString, context);
    QFETCH(QString, source);
    QVERIFY(InstallInterfaceLanguage(L::English));
    QCOMPARE(InstalledInterfaceLanguage(), L::English);
    // translate() takes UTF-8 as plain char pointers. The named arrays own those bytes and keep
    // them alive through the call.
    const QByteArray contextBytes = context.toUtf8(), sourceBytes = source.toUtf8();
    QTEST(QCoreApplication::translate(contextBytes.constData(), sourceBytes.constData()), "english");
}

void LanguageTest::russianIsTheSourcesOwn()
{
    // Nothing has been installed by this test yet: Russian is in force either from the start of
    // the process or because cleanup() put it back.
    QCOMPARE(InstalledInterfaceLanguage(), L::Russian);
    QVERIFY(InstallInterfaceLanguage(L::English));
    QVERIFY(InstallInterfaceLanguage(L::English)); // twice, and one translator still
    QVERIFY(InstallInterfaceLanguage(L::Russian));
    QCOMPARE(InstalledInterfaceLanguage(), L::Russian);
    // Russian needs no entry of its own, since translate() returns the source where no translator
    // knows it. If one of the two English installs were still in place, English would come back
    // here.
    QCOMPARE(QCoreApplication::translate("velkaris::Form1", "Весна, дни"), QString("Весна, дни"));
    QCOMPARE(QCoreApplication::translate("OrbitSteps", "дано"), QString("дано"));
}

void LanguageTest::everyCaptionAndHelpPieceIsEnglish_data()
{
    // The texts in the source are Russian but for those that the design
    // writes in Latin letters, which English keeps as they are.
    QTest::addColumn<QString>("context");
    // The rows are made from the tables of controls and the help's pieces, so a control added to a
    // table is tested without a change here.
    QTest::addColumn<QString>("source");
    for (const ControlRow &row : kForm1Controls) {
        // A text box holds a value and not a caption, and a control with an empty text has nothing
        // to translate. Dereferencing row.text needs a pointer that is not null.
        if (row.kind != ControlKind::TextBox && *row.text)
            QTest::addRow("Form1 %s", row.name) << "velkaris::Form1" << QString::fromUtf8(row.text);
    }
    for (const ControlRow &row : kForm3Controls) {
        // Trimming also leaves out a control whose text is only blanks. The multi-line box is
        // skipped, and the help's paragraphs get rows of their own below.
        if (row.kind != ControlKind::MultiLineText && QByteArray(row.text).trimmed().size() > 0)
            QTest::addRow("Form3 %s", row.name) << "velkaris::Form3" << QString::fromUtf8(row.text);
    }
    int paragraph = 0;
    for (const char *text : kHelpParagraphs)
        QTest::addRow("help paragraph %d", ++paragraph) << "velkaris::Form3" << QString::fromUtf8(text);
    QTest::newRow("closing line") << "velkaris::Form3" << QString::fromUtf8(kHelpClosingLine);
    QTest::newRow("notice") << "velkaris::Form3" << QString::fromUtf8(kHelpNotice);
    QTest::newRow("contact line") << "velkaris::Form3" << QString::fromUtf8(kHelpContactLine);
}

void LanguageTest::everyCaptionAndHelpPieceIsEnglish()
{
    QFETCH(QString, context);
    QFETCH(QString, source);
    QVERIFY(InstallInterfaceLanguage(L::English));
    const QByteArray contextBytes = context.toUtf8(), sourceBytes = source.toUtf8();
    const QString english = QCoreApplication::translate(contextBytes.constData(), sourceBytes.constData());
    QVERIFY2(!HasCyrillic(english), qPrintable(english));
    // A missing translation of a Russian source comes back in Russian and fails the check above. A
    // source in Latin letters would pass that check whatever became of it, so it must come back
    // unchanged.
    if (!HasCyrillic(source))
        QCOMPARE(english, source);
    // A place lost in translation would leave the value meant for it out of the text, and one too
    // many would show as a bare "%2".
    QCOMPARE(PlacesOf(english), PlacesOf(source));
}

void LanguageTest::translationLeavesNothingUnfinished_data()
{
    QTest::addColumn<QString>("catalogue");
    // Each library with texts, and the program's command line, has a
    // catalogue of every language but Russian.
    const QDir folder(QStringLiteral(VELKARIS_TRANSLATION_FOLDER));
    // A check that fails in this function stops the making of rows, and Qt Test then counts the
    // test as failed.
    for (const InterfaceLanguage &language : InterfaceLanguage::All()) {
        if (language.isSourceLanguage())
            continue;
        // These five are required by name, for example "velkaris_ui_en.ts" for the code "en".
        // Without this check a catalogue that is gone would just have no row, and nothing would
        // fail.
        for (const char *library : {"model", "text", "report", "ui", "app"}) {
            const QString name = QStringLiteral("velkaris_%1_%2.ts").arg(library, language.code());
            QVERIFY2(folder.exists(name), qPrintable(name));
        }
        // and any other that a library of texts brings
        const QString pattern = QStringLiteral("velkaris_*_%1.ts").arg(language.code());
        // The five from above match the pattern too, so each catalogue gets its row here, once, in
        // order of name.
        for (const QString &name : folder.entryList({pattern}, QDir::Files, QDir::Name))
            QTest::newRow(qPrintable(name)) << folder.filePath(name);
    }
}

void LanguageTest::translationLeavesNothingUnfinished()
{
    // What lupdate gathered is all translated: a new text of the source,
    // once gathered, fails here until it has its English.
    QFETCH(QString, catalogue);
    QFile file(catalogue);
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
    QXmlStreamReader ts(&file);
    int messages = 0;
    // Kept from one element to the next: in a .ts file the source of a message stands before its
    // translation, so this is the text that the translation belongs to.
    QString source;
    while (!ts.atEnd()) {
        if (ts.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (ts.name() == u"source") {
            source = ts.readElementText();
        } else if (ts.name() == u"translation") {
            ++messages;
            // The attributes belong to the start of the element, so they must be read before
            // readElementText() moves the reader on to its end.
            const QString type = ts.attributes().value(QLatin1String("type")).toString();
            const QString english = ts.readElementText();
            // Any type at all fails, "unfinished" as well as the marks for texts that have left
            // the source.
            QVERIFY2(type.isEmpty(), qPrintable(QString("%1 (%2)").arg(source, type)));
            QVERIFY2(!english.isEmpty() && !HasCyrillic(english), qPrintable(source));
            QVERIFY2(PlacesOf(english) == PlacesOf(source), qPrintable(source));
        }
    }
    // A malformed file also ends the loop, since atEnd() is true after an error; this tells it
    // from a file read to its end.
    QVERIFY2(!ts.hasError(), qPrintable(ts.errorString()));
    // Without this a catalogue with no messages would pass, as no check in the loop would have
    // run.
    QVERIFY(messages > 0);
}

void LanguageTest::qtsOwnTextsFollowTheLanguage()
{
    // The text boxes' menu: in Russian from Qt's Russian catalogue, in
    // English with no Russian catalogue left behind.
    QVERIFY2(InstallInterfaceLanguage(L::Russian), "Qt's Russian catalogue is not installed");
    QVERIFY(HasCyrillic(QCoreApplication::translate("QLineEdit", "&Undo")));
    QVERIFY(InstallInterfaceLanguage(L::English));
    // Qt's own source texts are English, so getting the key back unchanged means that no
    // translator answers for it. Russian was installed just before, which makes this a check of
    // its removal.
    QCOMPARE(QCoreApplication::translate("QLineEdit", "&Undo"), QString("&Undo"));
    QCOMPARE(QCoreApplication::translate("QLineEdit", "Select All"), QString("Select All"));
}

void LanguageTest::windowMenuHasALetterForEachItem_data()
{
    QTest::addColumn<L>("language");
    for (const InterfaceLanguage &language : InterfaceLanguage::All())
        QTest::newRow(qPrintable(language.code())) << language;
}

// Each item of the window's own menu has a letter of its own, in every
// language: the letter alone chooses it.
void LanguageTest::windowMenuHasALetterForEachItem()
{
    QFETCH(L, language);
    QVERIFY(InstallInterfaceLanguage(language));
    QStringList letters;
    for (const WindowMenuEntry &entry : WindowMenuEntries()) {
        // A separator has no text and so no letter.
        if (entry.kind == WindowMenuEntry::Kind::Separator)
            continue;
        const QString text = QCoreApplication::translate("velkaris::Form1", entry.text);
        // The letter is the one after the first "&": "&Copy all values" gives 0 here and then "c".
        // Without an "&" this is -1, and an "&" at the very end has no letter after it; both fail.
        const qsizetype amp = text.indexOf('&');
        QVERIFY2(amp >= 0 && amp + 1 < text.size(), qPrintable(text));
        // Lower case, because the key is the same for both: "C" in one item and "c" in another
        // would clash.
        const QString letter = text.at(amp + 1).toLower();
        QVERIFY2(!letters.contains(letter), qPrintable(text + " takes " + letter + " from another item"));
        letters << letter;
    }
}

// Only a QCoreApplication is made, so these tests need no display, and what they call must do
// without widgets.
QTEST_GUILESS_MAIN(LanguageTest)
#include "tst_language.moc"
