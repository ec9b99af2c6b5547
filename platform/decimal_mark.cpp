/*
 * Keeps one decimal mark for the whole process. Reading the locale takes only the first byte of
 * its mark and falls back to a point when there is none.
 */
#include "platform/decimal_mark.h"

#include <clocale>

namespace quorvel {

namespace {

char CurrentMark = '.';

} // namespace

char DecimalMark()
{
    return CurrentMark;
}

void ReadDecimalMark()
{
    const std::lconv* conventions = std::localeconv();
    const bool readable
        = conventions != nullptr && conventions->decimal_point != nullptr && conventions->decimal_point[0] != '\0';
    CurrentMark = readable ? conventions->decimal_point[0] : '.';
}

void SetDecimalMark(char mark)
{
    CurrentMark = mark;
}

} // namespace quorvel
