#include "platform/start_environment.h"

#include <QtGlobal>

namespace quorvel {

void StartEnvironment::Keep(const char* name)
{
    for (const auto& kept : kept_)
        if (qstrcmp(kept.first, name) == 0)
            return; // the first value kept is the user's
    kept_.emplace_back(name, qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt);
}

void StartEnvironment::Override(const char* name, const QByteArray& value)
{
    Keep(name);
    qputenv(name, value);
}

void StartEnvironment::Default(const char* name, const QByteArray& value)
{
    if (!qEnvironmentVariableIsSet(name))
        Override(name, value);
}

void StartEnvironment::Remove(const char* name)
{
    Keep(name);
    qunsetenv(name);
}

void StartEnvironment::HandBack()
{
    for (const auto& [name, value] : kept_) {
        if (value)
            qputenv(name, *value);
        else
            qunsetenv(name);
    }
    kept_.clear();
}

} // namespace quorvel
