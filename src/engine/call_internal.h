#pragma once
// Pieces of entering a sketch function shared by the call and its parameter binding.

#include "engine/call_records.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace pinwright {

class Simulator;
class VariableEntry;
struct Subroutine;

// The function's header, read without moving the position.
struct FunctionHeader {
    std::string text;     // joined with the next line when its ")" is there
    int extra_lines = 0;  // 1 when the header runs over two lines
    std::shared_ptr<const DeclaredHeader> declared;  // what the text declares, shared with the header memo

    const std::vector<std::string>& params() const { return declared->params; }
    int return_type() const { return declared->return_type; }
};
FunctionHeader read_header(Simulator& sim, const Subroutine& function);

// One argument, evaluated in the caller's context before the call is entered.
struct ArgumentValue {
    std::string text;        // as written in the call
    std::int64_t value = 0;
    double real = 0.0;
    std::string str;
    int type = 4;
    bool array = false;      // names an array: the elements are copied
    std::vector<std::string> element_leaves;  // an array of structures: its elements' members
    std::string target;      // the caller's variable a reference stands for
    std::string compound;    // the structure or class type of a parameter that takes a whole variable
};

// Evaluates the arguments for the parameters; false when an evaluation
// entered a sketch function (the call waits for that one's value).
bool evaluate_arguments(Simulator& sim, const FunctionHeader& header, const std::vector<std::string>& args,
                        std::vector<ArgumentValue>& values);
// Declares the parameters as locals of the level just entered, with their values.
void bind_parameters(Simulator& sim, const FunctionHeader& header, const std::vector<ArgumentValue>& values);

// Of the functions of one name that take the call's argument count, the one
// whose parameter types the arguments fit best (the first on a tie).
int choose_overload(Simulator& sim, const std::vector<int>& candidates, const std::vector<std::string>& args);

// The structure or class type a parameter is declared with, "" for others.
std::string compound_type_of_parameter(const Simulator& sim, std::string_view parameter);
// The name a parameter text declares: "int *p" gives p, "int a[]" gives a.
std::string parameter_name(std::string_view parameter);
// Value, float and text of one entry given to another.
void copy_entry_values(VariableEntry& to, const VariableEntry& from);
// The parameter text without a default value.
std::string without_default(std::string_view parameter);

}  // namespace pinwright
