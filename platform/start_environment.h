#pragma once

#include <optional>
#include <utility>
#include <vector>

#include <QByteArray>

namespace quorvel {

// Environment variables that Qt reads while the application object starts, changed for that moment only and
// handed back as they were, so that programs started later (a browser, a mail program) get the user's own.
class StartEnvironment {
public:
    // Sets the variable for the start, whatever the user gave.
    void Override(const char* name, const QByteArray& value);
    // Sets the variable for the start unless the user gave it: the user's own choice stands.
    void Default(const char* name, const QByteArray& value);
    // Keeps the variable from Qt for the start.
    void Remove(const char* name);
    // Puts every variable changed here back as it was.
    void HandBack();

private:
    void Keep(const char* name);

    std::vector<std::pair<const char*, std::optional<QByteArray>>> kept_;
};

} // namespace quorvel
