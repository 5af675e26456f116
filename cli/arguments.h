#pragma once

#include "cli/output.h"
#include "core/model/numbers/numbererror.h"

#include <QString>
#include <QStringView>

#include <optional>
#include <type_traits>

namespace velkaris {

// An argument of a command by the name that the usage gives it, for reading
// it and for the message that says why it cannot be read:
//   NamedArgument{"YEAR", text}.read(TextToInt32, u" is not a whole number", problem)
//     with the text abc -> nothing, problem = YEAR "abc" is not a whole number
struct NamedArgument {
    const char *name;   // "YEAR", "STEP", "KEY"
    const QString &text; // as given

    // `read(text)`, or nothing when it throws NumberError, with `problem` set
    // to the name, the text as Named quotes it, and `why`.
    template <typename Read>
    auto read(Read read, QStringView why, QString &problem) const
        -> std::optional<std::decay_t<std::invoke_result_t<Read &, const QString &>>>
    {
        try {
            return read(text);
        } catch (const NumberError &) {
            problem = Named(name, text);
            problem += why;
            return std::nullopt;
        }
    }

    // A whole number from `least` to `most` (the text read as
    // TextToInt32 reads it: "1e3" is 1000), or nothing with `problem` set
    // to the name, the text as Named quotes it, and why:
    //   "abc", "1,5"      -> YEAR "abc" is not a whole number
    //   "5000", "1e20"    -> YEAR "5000" is outside the years -1000 to 3000
    // with `range` "the years". A text of digits alone, too long for any
    // number, is outside the range too.
    std::optional<int> readWhole(int least, int most, QStringView range, QString &problem) const;

    // The message that names the argument: NAME "TEXT" and `why`.
    QString problem(QStringView why) const { return Named(name, text).append(why); }
};

} // namespace velkaris
