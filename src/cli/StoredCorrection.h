#pragma once

// The Hijri correction the user chose in the calendar's preferences, read
// from the same settings file, -MaxHijriOffset..+MaxHijriOffset. Never
// writes the file.
int StoredCorrection();
