#pragma once
// Calls a math built-in the way a step does: literals pooled first, then the
// handler given the text its table scan hands over.

#include "evaluation/evaluator_fixture.h"
#include "runtime/math_builtins.h"
#include "runtime/builtin_handler.h"

#include <string>
#include <string_view>

namespace pinwright::testing {

class MathFixture : public EvaluatorFixture {
protected:
    std::int64_t call(BuiltinHandler handler, std::string_view text)
    {
        new_step();
        reg.Declined = 0;
        const std::string pooled = pool_literals(sim, text);
        return handler(sim, pooled);
    }
    // A char array of `size` elements, all 0.
    void make_char_array(const std::string& name, int size)
    {
        for (int k = 0; k < size; ++k) make(kCharRow, name + "[" + std::to_string(k) + "]", 0);
    }
    std::string chars_of(const std::string& name, int size)
    {
        std::string text;
        for (int k = 0; k < size; ++k) text += static_cast<char>(var(name + "[" + std::to_string(k) + "]").Value);
        return text;
    }
};

}  // namespace pinwright::testing
