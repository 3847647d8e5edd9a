#pragma once

#include <string>

namespace engine {

/// A shared library that the program loads when it first needs it, and not at its launch. Every
/// library loaded with the program lengthens the launch, and also each symbol lookup of the
/// libraries loaded after it, such as the graphics driver's as the window is made; this one is
/// loaded into a scope of its own. It stays loaded until the end, since the libraries that it
/// brings may keep threads and handlers of their own.
class LateLibrary {
public:
    /// `file` is the library's name as the system's loader finds it, such as its soname.
    explicit LateLibrary(const char* file);

    /// Points `function` at the library's function `name`, and says whether it was there.
    template <class Function>
    bool find(const char* name, Function& function)
    {
        function = reinterpret_cast<Function>(lookUp(name));
        return function != nullptr;
    }

    /// Why the library, or the last function that could not be found, is missing.
    const std::string& failure() const { return failure_; }

private:
    void* lookUp(const char* name);

    void* handle_;
    std::string failure_;
};

} // namespace engine
