#pragma once

// The Hijri correction the user chose in the calendar's preferences, read
// from the same settings file, -2..2. Never writes the file.
int StoredCorrection();
