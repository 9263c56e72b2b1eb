// Failures raised by the run time, and the one way the program skips them.
#pragma once
#include <stdexcept>
#include <string>

namespace forms {

// Every failure the run time raises: a conversion that does not fit, a value a control
// rejects, a file that cannot be opened, a call into the platform that failed.
struct Failure : std::runtime_error {
    explicit Failure(const std::string& what) : std::runtime_error(what) {}
};

// Runs one statement of a procedure that skips failures: a failing statement does
// nothing further and the caller goes on with the next one.
template <class Statement>
void skip(Statement&& statement) {
    try {
        statement();
    } catch (const Failure&) {
    }
}

// Evaluates the condition of a statement in a procedure that skips failures: when the
// evaluation itself fails, the statement it guards runs, so this yields true.
template <class Condition>
bool holds(Condition&& condition) {
    try {
        return static_cast<bool>(condition());
    } catch (const Failure&) {
        return true;
    }
}

}  // namespace forms
