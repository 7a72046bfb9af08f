#pragma once

#include <functional>
#include <vector>

#include "api/Form.h"
#include "sample/Unit.h"

namespace mirea::server {

/// The search that a form asks for. A unit must meet every key that is not empty, and one of the codes within a key.
class Search {
public:
    /// Throws a Refusal for a code that no table has and for a malformed number.
    explicit Search(const Form& form);

    std::vector<const Unit*> results() const;

private:
    using Test = std::function<bool(const Unit&)>;

    template <class Table, class Column>
    void addCodes(const Form& form, std::string_view key, const Table& table, Column column,
                  std::string (*codeOf)(const Unit&));
    void addFlags(const Form& form);
    void addReform(const Form& form);
    void addAccess(const Form& form);
    void addRent(const Form& form);
    void addDistance(const Form& form);
    /// Adds a test that any one of `alternatives` passes; none when there are none.
    void addAnyOf(std::vector<Test> alternatives);

    std::vector<Test> _tests;
};

}  // namespace mirea::server
