/*
 * Reads one instant from a text and prints it as a Julian Day, in two calendars and in two
 * Egyptian eras. All the lines come from the same parsed instant, so they describe one moment, and
 * they are written together at the end.
 */
#include "cli/datecommand.h"

#include "cli/instantargument.h"
#include "cli/output.h"
#include "core/model/numbers/truncation.h"

#include <string>

namespace velkaris {

namespace {

void AppendTextLine(std::string &out, const char *key, const QString &text)
{
    out += key;
    out += '\t';
    AppendUtf8(out, text);
    out += '\n';
}

} // namespace

int RunDate(const QString &text, Calendar calendar)
{
    QString problem;
    const std::optional<InstantOfText> instant = ReadInstantArgument("TEXT", text, calendar, problem);
    if (!instant)
        return ReportFailure(problem);
    // `calendar` matters only to the reading above; both calendars are printed whichever it was.
    const Instant &at = instant->instant;
    std::string out;
    out += "jd\t";
    AppendNumberText(out, TruncateForDisplay(at.julianDay));
    out += '\n';
    AppendTextLine(out, "julian", CalendarInstantText(at, Calendar::Julian));
    AppendTextLine(out, "gregorian", CalendarInstantText(at, Calendar::Gregorian));
    AppendTextLine(out, "nabonassar", EgyptianInstantText(at, EgyptianEra::Nabonassar));
    AppendTextLine(out, "philip", EgyptianInstantText(at, EgyptianEra::Philip));
    return WriteStandardOutputNow(out);
}

} // namespace velkaris
