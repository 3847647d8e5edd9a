#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

/// A dictionary of an XML property list. A value of the wrong type throws, naming its key.
class PropertyList {
public:
    /// Throws when `xml` is not a property list with a dictionary at its top.
    explicit PropertyList(const std::string& xml);

    std::vector<std::string> keys() const;
    bool has(const std::string& key) const;

    PropertyList dictionary(const std::string& key) const;
    std::string text(const std::string& key) const;
    /// The texts of an array.
    std::vector<std::string> texts(const std::string& key) const;
    double number(const std::string& key, double fallback = 0) const;
    bool flag(const std::string& key) const;

    /// The numbers of a text such as "{{2,4},{60,80}}".
    std::vector<double> numbers(const std::string& key) const;
    /// The same, which must be `count` numbers.
    std::vector<double> numbers(const std::string& key, std::size_t count) const;

private:
    PropertyList(std::shared_ptr<void> document, void* node);

    std::shared_ptr<void> document_;
    void* node_ = nullptr;
};

} // namespace engine
