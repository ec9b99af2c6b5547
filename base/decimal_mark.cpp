#include "base/decimal_mark.h"

#include <clocale>
#include <cstring>
#include <cwchar>
#include <locale.h>

namespace quorvel {

namespace {

std::string CurrentMark = ".";

std::string Utf8(char32_t character)
{
    std::string text;
    if (character < 0x80) {
        text.push_back(static_cast<char>(character));
    } else if (character < 0x800) {
        text.push_back(static_cast<char>(0xC0 | (character >> 6)));
        text.push_back(static_cast<char>(0x80 | (character & 0x3F)));
    } else if (character < 0x10000) {
        text.push_back(static_cast<char>(0xE0 | (character >> 12)));
        text.push_back(static_cast<char>(0x80 | ((character >> 6) & 0x3F)));
        text.push_back(static_cast<char>(0x80 | (character & 0x3F)));
    } else {
        text.push_back(static_cast<char>(0xF0 | (character >> 18)));
        text.push_back(static_cast<char>(0x80 | ((character >> 12) & 0x3F)));
        text.push_back(static_cast<char>(0x80 | ((character >> 6) & 0x3F)));
        text.push_back(static_cast<char>(0x80 | (character & 0x3F)));
    }
    return text;
}

// The first character of a text of the numeric locale, decoded in that locale's own character set (the
// separator of ps_AF.UTF-8 is one character of two bytes); empty when it cannot be decoded.
std::string FirstCharacter(const char* text)
{
    const char* numericName = std::setlocale(LC_NUMERIC, nullptr);
    if (numericName == nullptr)
        return {};
    const locale_t numeric = newlocale(LC_CTYPE_MASK, numericName, static_cast<locale_t>(0));
    if (numeric == static_cast<locale_t>(0))
        return {};
    const locale_t previous = uselocale(numeric);
    const std::size_t available = std::strlen(text);
    std::mbstate_t state {};
    wchar_t character = 0;
    const std::size_t length = std::mbrtowc(&character, text, available, &state);
    uselocale(previous);
    freelocale(numeric);
    // 0 for an empty text, and (size_t)-1 or -2 for bytes that are no character.
    if (length == 0 || length > available)
        return {};
    return Utf8(static_cast<char32_t>(character));
}

} // namespace

std::string DecimalMark()
{
    return CurrentMark;
}

void ReadDecimalMark()
{
    const std::lconv* conventions = std::localeconv();
    const std::string mark = conventions != nullptr && conventions->decimal_point != nullptr
        ? FirstCharacter(conventions->decimal_point)
        : std::string();
    CurrentMark = mark.empty() ? "." : mark;
}

void SetDecimalMark(std::string_view mark)
{
    CurrentMark = mark;
}

} // namespace quorvel
