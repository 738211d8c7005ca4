#pragma once
// Statements over plain numeric variables, Strings and literals, compiled
// once per text into the tree the operator handlers would walk over it, and
// run from that tree. The tree is split by the handlers' own planning
// functions, so it binds as they bind; the names are read live, and a
// statement whose names are not plain variables right now takes the text
// path. A String is read and stored by its name, as the text path does.

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

namespace pinwright {

class Simulator;
struct CompiledStatement;

// The compiled form of a statement text, or none when the text is outside
// the compiled subset: a pure function of the text.
std::shared_ptr<const CompiledStatement> compile_statement(std::string_view statement);

// The statement's value when its compiled form ran; nothing when it has none
// or the tables do not allow it now (nothing has happened then).
std::optional<std::int64_t> run_compiled_statement(Simulator& sim, std::string_view statement);

}  // namespace pinwright
