#pragma once

#include <cmath>
#include <cstdint>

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

// Integer division rounded toward minus infinity, for counts that may be
// negative (the months before the Hijri era).
constexpr int64_t FloorDiv(int64_t A, int64_t B) {
    return A / B - ((A % B != 0) && ((A < 0) != (B < 0)));
}
