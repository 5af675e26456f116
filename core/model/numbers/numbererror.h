#pragma once

// How a failure is reported, in every layer:
// - Bad input to a calculation (a text that is no number, a step that is
//   invalid, divides by zero or overflows, a value beyond a table, a date or
//   an instant that is none, a model that is none) throws NumberError, or a
//   subclass that names what failed: OrbitStepError the field of the step,
//   OrbitInputError the input, ChordError and FixedError the operation
//   (model); DateError what is wrong with a date or an instant, a year
//   outside those that hold an instant among them (calendar.h); SunModelError
//   the figure of a Sun's model (eccentricsun.h); InstantTextError what is
//   wrong with the text of an instant (text layer, instanttext.h). The
//   action that the user started catches it and reports it. A calculation
//   whose steps are shown (Ptolemy's route) catches it itself and returns
//   the steps before it with the failed step's name.
// - A year outside the range of a table of modern theory (equinoxes.h,
//   epochmodel.h) is no failure of arithmetic: the function gives no value
//   (std::optional), and its caller says so with the range, as the
//   velkaris-calc commands and the year dialog do.
// - A reader that can tell which of its inputs is wrong returns that
//   (std::optional<int> of ReadOrbitArguments) rather than a count.
// - A shipped table that does not read is a fault of the build: its parser
//   throws ShippedTableError naming the line, and ParseShippedFile ends the
//   program with qFatal (shippedtable.h).
// - A precondition that only a bug of the caller can break is an
//   assertion (Q_ASSERT), not an exception.

#include <exception>

namespace velkaris {

// The one failure of the calculations: a text that is no number or does not
// fit its type, or a floating-point step that is invalid, divides a non-zero
// number by zero or overflows. It carries nothing; the action that the user
// started catches it and reports it.
class NumberError : public std::exception
{
public:
    const char *what() const noexcept override { return "not a valid number"; }
};

} // namespace velkaris
