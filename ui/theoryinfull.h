#pragma once

#include "core/model/sun/solartheory.h"

#include <QString>

namespace velkaris {

// A solar theory shown in full, as the Sun window's saved tables and
// pictures head it: its name, key and source, the era, the mean Sun and
// the apogee with their motions (the rate, or each period sum), and the
// equation (the eccentricity, or the table and its rule).
//   "Маймонид, Мишне Тора (ключ maimonides, ...): эпоха 1178-03-22 15:39:04
//   (юлианский), JD 2151403,1521296296 UT, дни от эпохи считаются целыми; ..."
QString TheoryInFull(const SolarTheory &theory);

} // namespace velkaris
