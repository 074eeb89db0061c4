/*
 * Error types that each derive directly from std::runtime_error, so a handler for that base or for
 * std::exception catches any of them, while a handler for one type does not catch another. They
 * carry just a message, apart from ArgumentOutOfRangeException, which also keeps the parameter
 * name.
 */
#pragma once
// The exception types game code throws and catches by name.
#include <stdexcept>
#include <string>

namespace Engine {

class ArgumentOutOfRangeException : public std::runtime_error {
public:
    // Takes the parameter's name, not a message: passing "month" makes what() end in (Parameter
    // 'month').
    explicit ArgumentOutOfRangeException(const std::string& paramName)
        : std::runtime_error("Specified argument was out of the range of valid values. (Parameter '" + paramName + "')"),
          _paramName(paramName) {}
    // The reference lives as long as the exception object; copy the name if it is needed after the
    // handler.
    const std::string& ParamName() const { return _paramName; }

private:
    std::string _paramName;
};

class KeyNotFoundException : public std::runtime_error {
public:
    explicit KeyNotFoundException(const std::string& what = "The given key was not present in the dictionary.")
        : std::runtime_error(what) {}
};

class NotSupportedException : public std::runtime_error {
public:
    explicit NotSupportedException(const std::string& what = "Specified method is not supported.")
        : std::runtime_error(what) {}
};

class NotImplementedException : public std::runtime_error {
public:
    explicit NotImplementedException(const std::string& what = "The method or operation is not implemented.")
        : std::runtime_error(what) {}
};

class InvalidOperationException : public std::runtime_error {
public:
    explicit InvalidOperationException(const std::string& what = "Operation is not valid due to the current state of the object.")
        : std::runtime_error(what) {}
};

class NullReferenceException : public std::runtime_error {
public:
    explicit NullReferenceException(const std::string& what = "Object reference not set to an instance of an object.")
        : std::runtime_error(what) {}
};

class FormatException : public std::runtime_error {
public:
    // A message passed in replaces the default text entirely, as DateTime::Parse does to quote its
    // input.
    explicit FormatException(const std::string& what = "Input string was not in a correct format.")
        : std::runtime_error(what) {}
};

class OverflowException : public std::runtime_error {
public:
    explicit OverflowException(const std::string& what = "Arithmetic operation resulted in an overflow.")
        : std::runtime_error(what) {}
};

} // namespace Engine
