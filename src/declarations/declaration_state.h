#pragma once
// State kept while declarations are read. The qualifier bits of the
// declaration in progress (DeclFlags) and CastType live in the value registers.

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace pinwright {

constexpr int kMaxClasses = 110;          // class slots
constexpr int kMaxObjects = 110;          // class instances, each with a constructor call
constexpr int kMaxTypedefs = 200;         // typedefs recorded before the limit message
constexpr int kMaxStructMembers = 200;    // members of one structure, union or class

// One member declaration of a structure or class: "unsigned long t = 5" has
// the type "unsigned long" and the declarator "t = 5".
struct MemberDeclaration {
    std::string type;
    std::string declarator;
};

struct ClassRecord {
    std::string name;
    std::vector<MemberDeclaration> members;  // per-instance members; statics live as "Class.member"
    std::string base;                        // the class it derives from, "" for none
};

struct ObjectRecord {
    std::string name;
    int class_slot = 0;
};

struct EnumRecord {
    std::string name;
    bool scoped = false;  // "enum class": its enumerators are read as Name::Value only
};

// A constructor waiting for setup() to begin: the receiver and the call text.
struct QueuedConstructor {
    std::string object;
    std::string call;  // "Class.Class(arguments)"
};

// A member of the structure a function returned, kept until the caller takes it.
struct KeptMember {
    std::string leaf;  // ".x", ".pos.y"
    std::int64_t value = 0;
    double real = 0.0;
    std::string text;
};

struct DeclarationState {
    // Set while an array's element entries are created, so each element
    // declarator is taken as a plain name; every line dispatch clears it.
    int ArrayDeclaring = 0;
    // Set while a structure's member declarations are dispatched: each is a
    // whole text, and an array member takes in no lines after the current one.
    bool MembersDeclaring = false;
    // The class instance whose member declarations are being dispatched;
    // their entries are named "instance.member". Empty otherwise.
    std::string ClassPrefix;

    std::vector<EnumRecord> EnumTypes;
    std::unordered_map<std::string, int> enum_slots;    // enumeration name -> EnumTypes slot
    std::vector<std::string> TypedefNames;
    std::vector<std::string> TypedefDefinitions;
    std::vector<ClassRecord> ClassTable;
    std::unordered_map<std::string, int> class_slots;   // class name -> ClassTable slot
    std::vector<ObjectRecord> ObjectTable;
    std::unordered_map<std::string, int> object_slots;  // object name -> ObjectTable slot
    // Union variables and their member names, so a write reaches the others.
    std::unordered_map<std::string, std::vector<std::string>> union_members;
    std::vector<KeptMember> ReturnedStructure;
    std::vector<QueuedConstructor> ConstructorQueue;
    std::size_t ConstructorIndex = 0;  // the next queued constructor to run
    int nesting = 0;                   // structure levels being declared or measured, one inside the other

    // What a sketch reset starts again: types, classes, objects and constructors.
    void clear_types()
    {
        EnumTypes.clear();
        enum_slots.clear();
        TypedefNames.clear();
        TypedefDefinitions.clear();
        ClassTable.clear();
        class_slots.clear();
        ObjectTable.clear();
        object_slots.clear();
        union_members.clear();
        ConstructorQueue.clear();
        ConstructorIndex = 0;
        ClassPrefix.clear();
    }
};

}  // namespace pinwright
