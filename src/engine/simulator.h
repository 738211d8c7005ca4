#pragma once
// One simulated board with its interpreter. Every piece of interpreter state is
// a member here; the procedures of each subsystem reach each other through it.

#include "board/board_lights.h"
#include "board/board_state.h"
#include "board/pin_table.h"
#include "board/port_panes.h"
#include "declarations/declaration_state.h"
#include "declarations/include_loader.h"
#include "declarations/preprocessor_state.h"
#include "declarations/subroutine_table.h"
#include "declarations/variable_table.h"
#include "engine/block_records.h"
#include "engine/breakpoints.h"
#include "engine/call_records.h"
#include "engine/error_report.h"
#include "engine/executor_state.h"
#include "engine/hidden_commands.h"
#include "engine/host.h"
#include "engine/interrupt_timers.h"
#include "engine/run_state.h"
#include "engine/stimulus_schedule.h"
#include "engine/trace_log.h"
#include "evaluation/expression_cache.h"
#include "evaluation/store_state.h"
#include "evaluation/value_registers.h"
#include "runtime/bus_objects.h"
#include "runtime/eeprom.h"
#include "runtime/graphics_state.h"
#include "runtime/random_numbers.h"
#include "runtime/interrupt_table.h"
#include "runtime/lcd_state.h"
#include "runtime/library_objects.h"
#include "runtime/motor_objects.h"
#include "runtime/network_objects.h"
#include "runtime/sd_card.h"
#include "runtime/serial_state.h"
#include "runtime/time_library.h"
#include "source/program_lines.h"
#include "source/statement_splitter.h"
#include "source/string_pool.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace pinwright {

// A byte a serial object sends, in the order the board sends it; `member`
// is the serial object (0 for Serial, see SerialState).
using SerialByteObserver = std::function<void(int member, unsigned char byte)>;

class Simulator {
public:
    explicit Simulator(Host& host);
    Simulator(const Simulator&) = delete;
    Simulator& operator=(const Simulator&) = delete;

    Host& host;

    // Sketch source
    ProgramLines lines;
    bool InBlockComment = false;
    StringPool pool;
    SplitterState splitter;

    // Preprocessor and declarations
    IncludeState includes;
    PreprocessorState preprocessor;
    VariableTable variables;
    DeclarationState declarations;
    SubroutineTable subroutines;

    // Expression evaluation
    ValueRegisters registers;
    StoreState store;
    RandomGenerator random_generator;

    // Execution engine
    BlockRecords blocks;
    ExecutorState executor;
    CallRecords calls;
    RunState run;
    BreakpointTable breakpoints;
    TimerTable timers;
    ErrorState errors;
    TraceState trace;
    HiddenCommandState hidden;
    StimulusSchedule stimulus;

    // Board and pin model
    BoardState board;
    PinTable pins;
    BoardLightCounters lights;
    PortPanes panes;  // the Input / Output window's output panes

    // External interrupts, sleep state and the pin built-ins' window values
    InterruptState interrupts;

    // Library objects addressed by name (Serial, Wire, declared lcd, servos ...)
    LibraryObjectState library_objects;

    // The character LCD and the drawing surface of the board area
    LcdDevice lcd;
    GraphicsSurface graphics;

    // The EEPROM: erased in a new simulator, kept across resets of the sketch
    EepromMemory eeprom;

    // Serial objects, their panes and options; the input event they feed
    SerialState serial;
    InputEvent input_event;

    // The Time library's clock
    SketchTime sketch_time;

    // Wire and SPI: their panes, options and the seven-segment digits
    BusState bus;

    // Servo pulses and the stepper motor
    MotorState motors;

    // The network objects' panes and fixed answers; the SD card, whose files
    // outlive resets, and its File objects
    NetworkState network;
    SdState sd;

    // The interpreter's working folder: relative file names resolve against it.
    std::string current_folder;
    // The working folder at start-up: error logs and traces go there.
    std::string StartFolder;
    // The main window's title: the loaded sketch's file name.
    std::string window_title;

    // Sees every pooled statement text handed to the executor from outside it
    // (texts the executor passes on to itself are not shown again).
    std::function<void(std::string_view)> statement_observer;
    int pooled_depth = 0;

    // What the evaluator works out from an expression text alone, kept per
    // text; emptied on reset and load.
    ExpressionCache expression_cache;

private:
    std::vector<SerialByteObserver> serial_byte_observers_;

public:

    // Every byte a serial object writes reaches each observer, one call per
    // byte: the runner's output, the trace and the desktop listen here.
    void on_serial_byte(SerialByteObserver observer);
    void send_serial_byte(int member, unsigned char byte);

    void set_window_title(const std::string& title);
    std::string resolve_path(const std::string& name) const;
};

}  // namespace pinwright
