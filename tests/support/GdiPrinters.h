#pragma once
// How a failed expectation prints the drawing types. Every file of a test program that
// compares them includes this, so that the program prints them one way throughout.

#include "gdi/GdiTypes.h"

#include <ostream>

namespace gdi {

inline void PrintTo(const POINT& p, std::ostream* os) { *os << "(" << p.x << ", " << p.y << ")"; }

inline void PrintTo(const RECT& r, std::ostream* os)
{
    *os << "{" << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << "}";
}

} // namespace gdi
