#include "engine/simulator.h"

#include "runtime/serial_input.h"

#include <filesystem>
#include <string>

namespace pinwright {

Simulator::Simulator(Host& host_) : host(host_)
{
    std::error_code ec;
    current_folder = std::filesystem::current_path(ec).string();
    StartFolder = current_folder;
    includes.ProgramFolder = current_folder;
    // The bit trace draws what Serial sends on its TX pin.
    on_serial_byte([this](int member, unsigned char byte) {
        if (member == 0 && trace.TraceOn && serial.TraceSerial) trace_serial_byte(*this, "write", std::to_string(byte));
    });
}

void Simulator::on_serial_byte(SerialByteObserver observer) { serial_byte_observers_.push_back(std::move(observer)); }

void Simulator::send_serial_byte(int member, unsigned char byte)
{
    for (const SerialByteObserver& observer : serial_byte_observers_) observer(member, byte);
}

void Simulator::set_window_title(const std::string& title)
{
    window_title = title;
    host.set_title(title);
}

std::string Simulator::resolve_path(const std::string& name) const
{
    std::filesystem::path path(name);
    if (path.is_absolute() || current_folder.empty()) return path.string();
    return (std::filesystem::path(current_folder) / path).string();
}

}  // namespace pinwright
