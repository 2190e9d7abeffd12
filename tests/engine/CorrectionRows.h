#pragma once

#include "engine/HijriConversion.h"

#include <QTest>

// One row for each correction the user can set, in the column "correction":
// for the sweeps that must hold whatever the correction.
inline void AddCorrectionRows() {
    QTest::addColumn<int>("correction");
    for (int c = -MaxHijriOffset; c <= MaxHijriOffset; ++c)
        QTest::addRow("correction %d", c) << c;
}
