// The functions that libstdc++'s headers call to throw the exceptions of
// the library (std::__throw_out_of_range from std::array::at,
// std::__throw_length_error from a container that cannot grow, ...).
// Without exceptions each ends the program with std::abort, as libstdc++'s
// own definitions do when they are built without exceptions; defined here
// so that the archive does not need the exception classes of <stdexcept>,
// <system_error> and <future> (std::string, iostreams, threads).

#include <bits/functexcept.h>
#include <cstdlib>

namespace std _GLIBCXX_VISIBILITY(default) {
_GLIBCXX_BEGIN_NAMESPACE_VERSION

void __throw_bad_exception() { std::abort(); }
void __throw_bad_alloc() { std::abort(); }
void __throw_bad_array_new_length() { std::abort(); }
void __throw_bad_cast() { std::abort(); }
void __throw_bad_typeid() { std::abort(); }
void __throw_logic_error(const char *) { std::abort(); }
void __throw_domain_error(const char *) { std::abort(); }
void __throw_invalid_argument(const char *) { std::abort(); }
void __throw_length_error(const char *) { std::abort(); }
void __throw_out_of_range(const char *) { std::abort(); }
void __throw_out_of_range_fmt(const char *, ...) { std::abort(); }
void __throw_runtime_error(const char *) { std::abort(); }
void __throw_range_error(const char *) { std::abort(); }
void __throw_overflow_error(const char *) { std::abort(); }
void __throw_underflow_error(const char *) { std::abort(); }
void __throw_ios_failure(const char *) { std::abort(); }
void __throw_ios_failure(const char *, int) { std::abort(); }
void __throw_system_error(int) { std::abort(); }
void __throw_future_error(int) { std::abort(); }
void __throw_bad_function_call() { std::abort(); }

_GLIBCXX_END_NAMESPACE_VERSION
} // namespace std
