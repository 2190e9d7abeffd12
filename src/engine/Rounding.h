#pragma once

#include <cmath>

// Floor, ceiling and truncation to a 32-bit integer, the only roundings the
// algorithms use. Inline: the month estimate alone calls them eight times a
// conversion.
inline int FloorInt(double X) {
    return static_cast<int>(std::floor(X));
}
inline int CeilInt(double X) {
    return static_cast<int>(std::ceil(X));
}
inline int TruncInt(double X) {
    return static_cast<int>(std::trunc(X));
}
