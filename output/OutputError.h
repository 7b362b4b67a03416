#pragma once
// A failure of a picture writer: a number and a description, shown to the
// user as "number, description".

#include <QString>

#include <stdexcept>

namespace vh::output {

constexpr int kJpegError = 26001;

struct OutputError : std::runtime_error {
    OutputError(int n, const QString& d) : std::runtime_error(d.toStdString()), number(n), description(d) {}
    int number;
    QString description;
};

} // namespace vh::output
