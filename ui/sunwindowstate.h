#pragma once

#include "core/model/sun/solartheory.h"
#include "core/model/time/instant.h"

#include <string>
#include <vector>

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
    // The theories opened from files, in the order they were opened, and
    // the keys of those checked in the list ("model": the current
    // calculation, where there is one) and of the one whose steps are shown.
    std::vector<SolarTheory> opened;
    std::vector<std::string> checked;
    std::string stepsTheory;
};

} // namespace velkaris
