// A program that links the calendar engine and nothing else of the project,
// for the link check (check_links.py): what it records as needed is what the
// engine library brings.

#include "engine/DatePack.h"

int main() {
    TDatePack date;
    SetDatePack(2024, 3, 11, date);
    return date.Day == 11 ? 0 : 1;
}
