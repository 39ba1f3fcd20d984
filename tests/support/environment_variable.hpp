#pragma once

#include <cstdlib>
#include <optional>
#include <string>

namespace qm {

/// Sets a variable of the environment, or with null removes it, while this object lives.
class EnvironmentVariable {
public:
    EnvironmentVariable(const char* name, const char* value) : name_{name} {
        if (const char* before = std::getenv(name)) before_ = before;
        Set(value);
    }
    EnvironmentVariable(const EnvironmentVariable&) = delete;
    EnvironmentVariable& operator=(const EnvironmentVariable&) = delete;
    ~EnvironmentVariable() { Set(before_ ? before_->c_str() : nullptr); }

private:
    void Set(const char* value) const { value ? setenv(name_, value, 1) : unsetenv(name_); }

    const char* name_;
    std::optional<std::string> before_;
};

}  // namespace qm
