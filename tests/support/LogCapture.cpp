/*
 * Swaps the log's sink for one that stores each line with its type, and puts the former sink back
 * on destruction.
 */
#include "tests/support/LogCapture.h"

namespace Engine {

LogCapture::LogCapture() {
    ++alive;
    previous = Debug::SetSink([this](LogType type, std::string_view text) {
        lines.push_back({type, std::string(text)});
    });
}

LogCapture::~LogCapture() {
    // The sink found at construction returns, so nested captures must end in reverse order;
    // otherwise a sink that points to a destroyed capture would be installed again.
    Debug::SetSink(std::move(previous));
    --alive;
}

std::vector<std::string> LogCapture::Errors() const {
    std::vector<std::string> out;
    for (const Line& line : lines)
        if (line.type == LogType::Error) out.push_back(line.text);
    return out;
}

std::vector<std::string> LogCapture::Infos() const {
    std::vector<std::string> out;
    for (const Line& line : lines)
        if (line.type == LogType::Info) out.push_back(line.text);
    return out;
}

bool LogCapture::Contains(std::string_view text) const {
    for (const Line& line : lines)
        if (line.text.find(text) != std::string::npos) return true;
    return false;
}

}  // namespace Engine
