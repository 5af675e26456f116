#pragma once

#include "core/model/time/instant.h"

namespace velkaris {

// What "Солнце на дату" shows and has chosen, which the next such window of
// the run takes up where the last one was closed.
struct SunWindowState {
    Instant instant;
    Instant eventAt;       // the instant of the event that fixes the model
    int civilCalendar = 0; // the indexes of the choices
    int era = 0;
    int eventCalendar = 0;
    int event = 0;
    int places = 0;
    int rounding = 0;
    int tab = 0;
    bool currentModel = false; // the current calculation, where there is one
};

} // namespace velkaris
