#pragma once

// The conversions done by QLocale alone. They serve locales whose digits are
// not the ASCII ones and are the reference that the quick conversions of
// numbertext.cpp are tested against. Same contract as numbertext.h.

#include <QString>

double QtTextToDouble(const QString &text);
QString QtDoubleToText(double x);
