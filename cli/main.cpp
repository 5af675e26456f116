// velkaris-calc: the calculations of the Velkaris window from the command
// line, printing exactly the texts that the window shows.

#include "cli/commandline.h"
#include "cli/commandparser.h"
#include "cli/output.h"
#include "cli/run.h"
#include "core/text/numbersymbols.h"
#include "i18n/interfacelanguage.h"

#include <QCoreApplication>
#include <QLocale>
#include <QString>
#include <QStringList>

#include <cerrno>
#include <clocale>
#include <cstdio>
#include <exception>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace velkaris {
namespace {

// Qt's event loop opens descriptors of its own when the application object
// is made, which would take the number of a standard stream that the caller
// closed: a write to a closed standard output would then go astray instead
// of failing. Opens /dev/null in each closed one, to close again once the
// application object exists, and returns those.
std::vector<int> HoldClosedStandardStreams()
{
    std::vector<int> held;
    for (int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        if (::fcntl(stream, F_GETFD) != -1 || errno != EBADF)
            continue;
        const int descriptor = ::open("/dev/null", O_RDWR | O_CLOEXEC);
        if (descriptor == stream)
            held.push_back(descriptor);
        else if (descriptor != -1)
            ::close(descriptor);
    }
    return held;
}

} // namespace
} // namespace velkaris

// Whatever the command printed must reach its destination: a write that
// failed, now or earlier, turns success into failure with a message, as in
// the tools of coreutils. (With SIGPIPE at its default, a closed pipe has
// ended the program quietly before this.)
int main(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    // The texts of the core (names of steps and of data sets) in the language
    // that the window would speak; the program's own messages stay English.
    // Qt is given no arguments to read, and the C library keeps its "C"
    // locale, which Qt sets from the environment, so that strerror's
    // messages stay English too.
    int qtArgc = 1;
    const std::vector<int> heldStreams = velkaris::HoldClosedStandardStreams();
    QCoreApplication app(qtArgc, argv);
    for (int descriptor : heldStreams)
        ::close(descriptor);
    std::setlocale(LC_ALL, "C");
    velkaris::InstallInterfaceLanguage(velkaris::ChooseInterfaceLanguage(QLocale::system().uiLanguages()),
                                       velkaris::Catalogues::Program);
    // Nothing in a run changes the locale: its number symbols are looked up
    // once, not at every number written.
    const velkaris::FixedNumberLocale oneLocaleThroughout;
    int status = velkaris::kFailure;
    try {
        status = velkaris::Run(velkaris::ParseCommandLine(arguments));
    } catch (const std::exception &failure) {
        // A failure that no command caught is still a message and a status,
        // never an abort.
        status = velkaris::ReportFailure(QStringLiteral("internal error: ") + QString::fromUtf8(failure.what()));
    }
    if (velkaris::CloseStandardOutput())
        return velkaris::kFailure;
    return status;
}
