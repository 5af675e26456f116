/*
 * Splits the circle into season arcs whose opposites add up to 180 degrees, and turns arcs into
 * days by checked operations in a fixed order.
 */
#include "core/model/orbit/seasons.h"

#include "core/model/numbers/checked.h"

namespace velkaris {

SeasonArcs SeasonArcsOf(double alfaPlus, double alfaMinus)
{
    SeasonArcs arcs;
    arcs.spring = Add(Add(90.0, alfaPlus), alfaMinus);
    arcs.summer = Sub(Add(90.0, alfaPlus), alfaMinus);
    arcs.autumn = Sub(Sub(90.0, alfaPlus), alfaMinus);
    arcs.winter = Add(Sub(90.0, alfaPlus), alfaMinus);
    return arcs;
}

double DaysOfArc(double arc, double yearDays)
{
    return Div(Mul(yearDays, arc), 360.0);
}

} // namespace velkaris
