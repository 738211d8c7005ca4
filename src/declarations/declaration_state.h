#pragma once
// State kept while declarations are read. The qualifier bits of the
// declaration in progress (DeclFlags) and CastType live in the value registers.

#include <string>

namespace pinwright {

struct DeclarationState {
    // Set while an array's element entries are created, so each element
    // declarator is taken as a plain name; every line dispatch clears it.
    int ArrayDeclaring = 0;
    // The class instance whose member declarations are being dispatched;
    // their entries are named "instance.member". Empty otherwise.
    std::string ClassPrefix;
};

}  // namespace pinwright
