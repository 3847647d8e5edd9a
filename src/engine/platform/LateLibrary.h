#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// A shared library that the program loads when it first needs it, and not at its launch. Every
/// library loaded with the program lengthens the launch, and also each symbol lookup of the
/// libraries loaded after it, such as the graphics driver's as the window is made; this one is
/// loaded into a scope of its own. It stays loaded until the end, since the libraries that it
/// brings may keep threads and handlers of their own.
class LateLibrary {
public:
    /// `file` is the library's name as the system's loader finds it, such as its soname.
    explicit LateLibrary(const std::string& file);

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

/// The file of SDL's companion library `name`, such as "SDL2_mixer", as this system's loader finds
/// it.
std::string companionLibraryFile(std::string_view name);

/// The functions `Functions` of a `LateLibrary`, found together: none when the library or one of
/// them is missing, and then the reason why.
template <class Functions>
class LateFunctions {
public:
    /// Loads `file` and has `findAll(library, functions)` point each of the functions at the
    /// library's, saying whether it found them all.
    template <class FindAll>
    LateFunctions(const std::string& file, FindAll findAll)
    {
        LateLibrary library(file);
        Functions functions;
        if (findAll(library, functions))
            functions_ = functions;
        else
            failure_ = library.failure();
    }

    /// The functions, or nothing, when `failure` is set to why.
    const Functions* get(std::string& failure) const
    {
        failure = failure_;
        return functions_ ? &*functions_ : nullptr;
    }

private:
    std::optional<Functions> functions_;
    std::string failure_;
};

/// Loads the companion library of `Functions` the first time, from any thread, and answers its
/// functions, or nothing when the library or one of them cannot be found; `failure` then says why.
/// `Functions` names the library in `companion` and finds its functions with `findAll`.
template <class Functions>
const Functions* loadLate(std::string& failure)
{
    static const LateFunctions<Functions> loaded(companionLibraryFile(Functions::companion),
                                                 &Functions::findAll);
    return loaded.get(failure);
}

} // namespace engine
