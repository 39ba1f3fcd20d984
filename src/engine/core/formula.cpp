/*
 * Evaluates a formula by recursive descent, computing as it reads and building no tree. Sum calls
 * Product, which calls Factor, so the deeper the method, the tighter its operators bind, and a
 * bracket leads back to Sum. They all consume the same `rest` from the front.
 */
#include "engine/core/formula.hpp"

#include <cctype>
#include <charconv>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

#include "engine/core/strings.hpp"

namespace qm {
namespace {

// Both members refer to the caller's data, so a Parser must not outlive the Evaluate call that
// makes it.
struct Parser {
    std::string_view rest;
    const std::function<double(std::string_view)>& valueOf;

    bool Take(char symbol) {
        // Blanks go even when the symbol does not match; Number and the end check in Evaluate rely
        // on that.
        rest = Trim(rest);
        if (!rest.starts_with(symbol)) return false;
        rest.remove_prefix(1);
        return true;
    }

    double Sum() {
        for (double value = Product();;) {
            if (Take('+')) {
                value += Product();
            } else if (Take('-')) {
                // Folding as it goes groups from the left: 8 - 3 - 2 is 5 - 2 = 3.
                value -= Product();
            } else {
                return value;
            }
        }
    }

    double Product() {
        for (double value = Factor();;) {
            if (Take('*')) {
                value *= Factor();
            } else if (Take('/')) {
                value /= Factor();
            } else if (Take('%')) {
                value = std::fmod(value, Factor());
            } else {
                return value;
            }
        }
    }

    double Factor() {
        // The minus binds before the other operators, so -7 % 4 is fmod(-7, 4) = -3.
        if (Take('-')) return -Factor();
        if (Take('(')) return Bracketed();

        std::size_t length = 0;
        while (length < rest.size() && std::isalpha(static_cast<unsigned char>(rest[length]))) ++length;
        // Names are letters only: "x1" gives the name x and leaves the 1, which Evaluate rejects.
        if (length == 0) return Number();

        const std::string_view name = rest.substr(0, length);
        rest.remove_prefix(length);
        return Take('(') ? Call(name, Bracketed()) : valueOf(name);
    }

    double Bracketed() {
        const double value = Sum();
        if (!Take(')')) throw std::invalid_argument{"a bracket is not closed"};
        return value;
    }

    double Number() {
        double value = 0;
        const auto [stop, error] = std::from_chars(rest.data(), rest.data() + rest.size(), value);
        if (error != std::errc{}) throw std::invalid_argument{"a number is missing"};
        rest.remove_prefix(stop - rest.data());
        return value;
    }

    static double Call(std::string_view function, double argument) {
        constexpr double kDegree = std::numbers::pi / 180;
        if (function == "sin") return std::sin(argument * kDegree);
        if (function == "cos") return std::cos(argument * kDegree);
        if (function == "floor") return std::floor(argument);
        throw std::invalid_argument{"unknown function '" + std::string{function} + "'"};
    }
};

}  // namespace

double Evaluate(std::string_view formula, const std::function<double(std::string_view)>& valueOf) {
    Parser parser{formula, valueOf};
    const double value = parser.Sum();
    if (!parser.rest.empty()) throw std::invalid_argument{"unexpected '" + std::string{parser.rest} + "'"};
    return value;
}

}  // namespace qm
