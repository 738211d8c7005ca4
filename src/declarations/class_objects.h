#pragma once
// The sketch's own classes and their instances. A class keeps its member
// declarations; each method becomes the sketch function "Class.method". An
// instance declares "object.member" entries and queues its constructor; a
// method runs with its object as receiver, so bare member names inside it
// name that object's members.

#include <string>
#include <string_view>

namespace pinwright {

class Simulator;

// "Led { ... };" (the text after "class"): the class slot and its methods.
void declare_class(Simulator& sim, std::string_view rest);
// "Counter a(1), b(5);", "Led leds[3] = {Led(3), Led(5), Led(6)};" and the
// like, the text after the class name. False when the class is none.
bool declare_objects(Simulator& sim, std::string_view text);

// The slot of a class by its name, -1 when the name is no class.
int class_slot_of(const Simulator& sim, std::string_view class_name);
// Makes a name (a parameter standing for an object) an object of the class,
// so its methods can be called; nothing when the class is none.
void alias_object(Simulator& sim, const std::string& name, const std::string& class_name);
// The class slot of an object, -1 when the name is no object.
int class_of_object(const Simulator& sim, std::string_view object);
// The receiver of the method running now, "" outside methods.
const std::string& current_receiver(const Simulator& sim);
// The entry name that a name read or written stands for: a bare member name
// inside a method names the receiver's member (locals hide members), and
// "object.member" of a static member names "Class.member".
std::string object_member_name(Simulator& sim, const std::string& name);
// "this->x" inside a method and "Class::member" written out as entry names.
std::string with_object_names(const Simulator& sim, std::string_view text);

// The next queued constructor entered at the start of setup(); false when none is left.
bool run_queued_constructor(Simulator& sim);
// A constructor's initialiser list ("Led(int p) : pin(p), on(false) {") stored into the members.
void run_member_initialisers(Simulator& sim, std::string_view header);

}  // namespace pinwright
