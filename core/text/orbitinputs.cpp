/*
 * Fills a mode's inputs in order; a failed text ends the reading, rethrown as its input's number.
 */
#include "core/text/orbitinputs.h"

#include "core/model/numbers/numbererror.h"
#include "core/text/fieldtext.h"

namespace velkaris {

void ReadOrbitInputs(SeasonMode mode, Param &param, const ReadField &read)
{
    const std::array<OrbitField, 3> fields = InputFields(mode);
    for (int i = 0; i < 3; ++i) {
        try {
            // A NumberError thrown by `read` itself is caught here too.
            InputSlot(mode, param, i) = TextToDouble(read(fields[i]));
        } catch (const NumberError &) {
            throw OrbitInputError(i);
        }
    }
}

} // namespace velkaris
