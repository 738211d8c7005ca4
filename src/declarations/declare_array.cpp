// Declaring arrays: one entry per element, named "a[3]" or "m[1][2]".

#include "declarations/declarations.h"

#include "declarations/array_elements.h"
#include "declarations/declaration_internal.h"
#include "declarations/variable_table.h"
#include "engine/simulator.h"
#include "evaluation/evaluator.h"
#include "evaluation/text_scanners.h"
#include "source/string_pool.h"

#include <algorithm>
#include <cstdint>
#include <string>

namespace pinwright {

namespace {

struct ArrayShape {
    std::string name;
    std::int64_t size1 = -1;  // -1 for empty brackets
    std::int64_t size2 = 0;   // 0 for one dimension
};

// The value of the text between the brackets that open at `open`; -1 when empty.
std::int64_t bracket_size(Simulator& sim, std::string_view text, std::size_t open, std::size_t& close)
{
    close = text.find(']', open);
    const std::size_t end = close == std::string_view::npos ? text.size() : close;
    const std::string inside = trim(text.substr(open + 1, end - open - 1));
    return inside.empty() ? -1 : evaluate_argument(sim, inside);
}

// Name and sizes from the declarator part, in front of any initialiser.
ArrayShape read_shape(Simulator& sim, std::string_view declarator)
{
    ArrayShape shape;
    const std::size_t open = declarator.find('[');
    shape.name = trim(declarator.substr(0, open));
    if (open == std::string_view::npos) return shape;
    std::size_t close = 0;
    shape.size1 = bracket_size(sim, declarator, open, close);
    if (close != std::string_view::npos && declarator.substr(close).starts_with("][")) {
        std::size_t second_close = 0;
        shape.size2 = std::max<std::int64_t>(bracket_size(sim, declarator, close + 1, second_close), 0);
    }
    return shape;
}

// Sizes left open ("a[]", "a[0]") are taken from the initialiser.
void size_from_initialiser(ArrayShape& shape, const ArrayInitialiser& init)
{
    if (shape.size1 > 0) return;
    const std::int64_t n = static_cast<std::int64_t>(init.elements.size());
    if (shape.size2 > 0 && !init.nested)
        shape.size1 = (n + shape.size2 - 1) / shape.size2;  // a short last row still counts
    else
        shape.size1 = n;
}

void declare_from_shape(Simulator& sim, ArrayShape shape, int row, const ArrayInitialiser& init)
{
    if (row == kCharRow && shape.size2 > 0 && init.holds_strings()) {
        // Rows of text: one String per row.
        row = kStringRow;
        shape.size2 = 0;
    }
    if (row == kCharRow && shape.size2 == 0 && init.text_literal) {
        declare_char_text(sim, shape.name, shape.size1, row, *init.text_literal, init.quoted);
        return;
    }
    size_from_initialiser(shape, init);
    const ArrayExtent extent{shape.name, shape.size1, shape.size2};
    if (!fits_in_row(sim, row, extent)) return;
    if (!init.present)
        declare_elements(sim, extent, row);
    else
        append_initialised_elements(sim, extent, row, init);
}

}  // namespace

void declare_array(Simulator& sim, std::string_view declarator, int row)
{
    std::string text = trim(declarator);
    // An initialiser in braces may run over the following lines.
    if (text.find('{') != std::string::npos) join_until_char(sim, text, '}', "");
    const Split assign = split_at("=", text);
    const std::string declarator_part = assign.position > 0 ? assign.before : split_at("{", text).before;
    const ArrayShape shape = read_shape(sim, declarator_part);
    sim.declarations.ArrayDeclaring = 1;

    if (!sim.declarations.MembersDeclaring) text = join_statement(sim, text);
    text = pool_literals(sim, text);
    if (sim.blocks.BlockLevel > 0)
        sim.registers.DeclFlags =
            (sim.registers.DeclFlags & ~static_cast<int>(kFlagLevelMask)) | current_level_bits(sim);
    const ArrayInitialiser init = read_initialiser(sim, before_statement_end(text));
    declare_from_shape(sim, shape, row, init);

    if (init.present) sim.registers.StringResultFlag = 1;
    sim.declarations.ArrayDeclaring = 0;
    sim.registers.DeclFlags = 0;
}

}  // namespace pinwright
