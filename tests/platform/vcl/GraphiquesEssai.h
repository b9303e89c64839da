#pragma once
// Readable rectangles and points in test failures.

#include "platform/vcl/Graphiques.h"

#include <ostream>

namespace vsm::vcl {
inline void PrintTo(const TRect& ARect, std::ostream* AFlux) {
    *AFlux << "{" << ARect.Left << ", " << ARect.Top << ", " << ARect.Right << ", " << ARect.Bottom << "}";
}
inline void PrintTo(const TPoint& APoint, std::ostream* AFlux) {
    *AFlux << "(" << APoint.X << ", " << APoint.Y << ")";
}
} // namespace vsm::vcl
