/*
 * Builds an expanded copy of a tree by recursion, leaving the source as it is. `Value` handles any
 * node: scalars have their parameters substituted, lists have their repeated items multiplied, and
 * maps are merged with the file they use, which is itself expanded through `Value`. Parameters are
 * handed down and copied wherever a scope adds some, so nothing leaks to siblings. New nodes keep
 * the file and line of their source, so later errors still point at the text that was written.
 */
#include "engine/core/data_expansion.hpp"

#include <algorithm>
#include <array>
#include <cctype>

#include <fmt/core.h>

#include "engine/core/formula.hpp"

namespace qm {
namespace {

// Keys that steer the expansion; they are dropped from every map that is copied, so none can serve
// as an ordinary key.
constexpr std::array<std::string_view, 6> kDirectives{"use", "with", "params", "repeat", "each", "as"};
constexpr int kDeepestInclusion = 32;

/// The same place in the same file, with nothing in it yet.
DataTree Shell(const DataTree& source) {
    return {.kind = source.kind, .key = source.key, .file = source.file, .line = source.line};
}

DataTree Scalar(const DataTree& place, std::string text) {
    DataTree scalar = Shell(place);
    scalar.kind = DataTree::Kind::Scalar;
    scalar.text = std::move(text);
    return scalar;
}

const DataTree& Lookup(const DataTree& place, const Parameters& parameters, std::string_view name) {
    const auto found = parameters.find(name);
    if (found == parameters.end()) place.Fail(fmt::format("unknown parameter '{}'", name));
    return found->second;
}

/// The length of the name or the bracketed formula that a text begins with.
std::size_t ReferenceLength(std::string_view text) {
    std::size_t length = 0;
    for (int depth = 0; length < text.size(); ++length) {
        if (text[length] == '(') ++depth;
        // Outside brackets only letters belong to a name, so `$i2` is the parameter `i` followed
        // by the text 2.
        if (depth == 0 && !std::isalpha(static_cast<unsigned char>(text[length]))) break;
        if (text[length] == ')' && --depth == 0) return length + 1;
    }
    return length;
}

std::string Calculate(const DataTree& place, const Parameters& parameters, std::string_view formula) {
    try {
        const auto valueOf = [&](std::string_view name) {
            return Lookup(place, parameters, name).As<float>();
        };
        // Seven significant digits hide the rounding of a float: 0.1 is written as 0.1, and 3 as
        // 3, which can still be read as an int.
        return fmt::format("{:.7g}", Evaluate(formula, valueOf));
    } catch (const std::invalid_argument& error) {
        place.Fail(error.what());
    }
}

DataTree Substitute(const DataTree& source, const Parameters& parameters) {
    std::string result;
    std::string_view rest = source.text;
    for (std::size_t dollar = 0; (dollar = rest.find('$')) != std::string_view::npos;) {
        result += rest.substr(0, dollar);
        rest.remove_prefix(dollar + 1);
        const std::string_view reference = rest.substr(0, ReferenceLength(rest));
        rest.remove_prefix(reference.size());

        if (reference.starts_with('(')) {
            result += Calculate(source, parameters, reference);
        } else if (reference.size() + 1 < source.text.size()) {
            // The inserted text goes to the result and not back into `rest`, so a `$` inside a
            // parameter's value is not expanded again.
            result += Lookup(source, parameters, reference).As<std::string>();
        } else {
            // The reference is the whole text, as in `$rows`, so the parameter's tree is returned
            // as it is, be it a list or a map. Only the key is changed, to that of the place it
            // fills.
            DataTree whole = Lookup(source, parameters, reference);
            whole.key = source.key;
            return whole;
        }
    }
    return Scalar(source, result.append(rest));
}

// Keys that `base` has keep their position and new ones follow: {a: 1, b: 2} under {b: 3, c: 4}
// gives {a: 1, b: 3, c: 4}.
void LayOver(DataTree& base, DataTree top) {
    for (DataTree& value : top.items) {
        const auto under = std::ranges::find(base.items, value.key, &DataTree::key);
        if (under == base.items.end()) {
            base.items.push_back(std::move(value));
        } else if (under->IsMap() && value.IsMap()) {
            LayOver(*under, std::move(value));
        } else if (value.key == "children") {
            std::ranges::move(value.items, std::back_inserter(under->items));
        } else {
            *under = std::move(value);
        }
    }
}

class Expander {
public:
    explicit Expander(const IncludeLoader& load) : load_{load} {}

    DataTree Value(const DataTree& source, const Parameters& parameters) {
        if (source.IsScalar()) return Substitute(source, parameters);
        if (source.IsList()) return List(source, parameters);

        const DataTree* defaults = source.Find("params");
        if (!defaults) return Map(source, parameters);
        Parameters all = parameters;
        for (const DataTree& value : defaults->items) {
            // Defaults are resolved in order and see those before them. With {w: 10, half: $(w /
            // 2)}, `half` is 5, or 20 when the includer gives a `w` of 40.
            if (!all.contains(value.key)) all[value.key] = Value(value, all);
        }
        return Map(source, all);
    }

private:
    DataTree List(const DataTree& source, const Parameters& parameters) {
        DataTree list = Shell(source);
        for (const DataTree& item : source.items) {
            if (item.IsMap() && (item.Find("repeat") || item.Find("each"))) {
                AppendCopies(list, item, parameters);
                continue;
            }
            DataTree value = Value(item, parameters);
            // Only a reference is spliced, not a list written in place. An empty list passes the
            // test too and adds nothing, while a list of numbers stays a single item.
            if (item.IsScalar() && value.IsList() && std::ranges::all_of(value.items, &DataTree::IsMap)) {
                std::ranges::move(value.items, std::back_inserter(list.items));
            } else {
                list.items.push_back(std::move(value));
            }
        }
        return list;
    }

    void AppendCopies(DataTree& list, const DataTree& item, const Parameters& outer) {
        const DataTree* each = item.Find("each");
        const DataTree rows = Value(each ? *each : item["repeat"], outer);
        const auto count = each ? std::ssize(rows.List()) : rows.As<int>();
        const auto counter = item.Get<std::string>("as", "i");
        for (int i = 0; i < count; ++i) {
            // Starts afresh from the outer scope for each copy, so a key that only one row has
            // does not carry over to the next.
            Parameters parameters = outer;
            parameters[counter] = Scalar(item, std::to_string(i));
            if (each) {
                // Set after the counter, so a row's own key of the same name wins.
                for (const DataTree& value : rows.items[i].items) parameters[value.key] = value;
            }
            list.items.push_back(Value(item, parameters));
        }
    }

    DataTree Map(const DataTree& source, const Parameters& parameters) {
        DataTree map = Shell(source);
        for (const DataTree& value : source.items) {
            if (std::ranges::count(kDirectives, value.key) == 0)
                map.items.push_back(Value(value, parameters));
        }
        if (!source.Find("use")) return map;

        DataTree base = Include(source, parameters);
        // The root of a file has no key of its own, so the result takes the key under which the
        // includer holds it.
        base.key = source.key;
        LayOver(base, std::move(map));
        return base;
    }

    DataTree Include(const DataTree& source, const Parameters& parameters) {
        // Starts empty: the included file sees nothing of the includer's parameters but what
        // `with` passes on, as in `with: {i: $i}`. Those values are worked out in the includer's
        // scope.
        Parameters given;
        if (const DataTree* with = source.Find("with")) {
            for (const DataTree& value : with->items) given[value.key] = Value(value, parameters);
        }
        if (++depth_ > kDeepestInclusion) source.Fail("a file includes itself");
        // The loaded tree is still being read while inclusions inside it call the loader again, so
        // the loader must keep earlier trees where they are.
        DataTree included = Value(load_(Value(source["use"], parameters)), given);
        --depth_;
        return included;
    }

    // Only a reference, which is enough because `Expand` makes an expander for a single call.
    const IncludeLoader& load_;
    int depth_ = 0;
};

}  // namespace

DataTree Expand(const DataTree& source, const Parameters& parameters, const IncludeLoader& load) {
    return Expander{load}.Value(source, parameters);
}

}  // namespace qm
