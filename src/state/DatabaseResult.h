#pragma once

#include <QString>

// The outcome of a database call: its value, and the engine's error text when it failed.
template <typename T>
struct DatabaseResult {
    T value{};
    QString error;
    bool ok() const { return error.isEmpty(); }
};
