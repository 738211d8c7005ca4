#include "engine/simulator.h"

#include <filesystem>

namespace pinwright {

Simulator::Simulator(Host& host_) : host(host_)
{
    std::error_code ec;
    current_folder = std::filesystem::current_path(ec).string();
    StartFolder = current_folder;
    includes.ProgramFolder = current_folder;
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
